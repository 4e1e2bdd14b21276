#!/usr/bin/env bash
# Every C++ source of the tree is laid out as .clang-format says; prints what is not.
# Usage: format_check.sh CLANG_FORMAT SOURCE_DIR
set -euo pipefail
clang_format=$1
cd "$2"
mapfile -t sources < <(find src tests fuzz bench -name '*.cpp' -o -name '*.h' | sort)
"$clang_format" --dry-run --Werror "${sources[@]}"

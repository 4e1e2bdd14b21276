#!/usr/bin/env bash
# The include check itself, on small source trees made to measure: each case is the includes of
# one tree, FILE>INCLUDED, and whether the check lets the tree through (pass), stops it for its
# first include (fail), or stops it for the first file, which is host code in no platform's
# folder (misplaced).
# Usage: include_layers_test.sh INCLUDE_LAYERS_SH
set -euo pipefail
check=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cases=(
  "pass conversion/run.cpp>errors/error.h conversion/run.cpp>files/table.h
        conversion/run.cpp>console/console.h"
  "pass files/table.cpp>errors/error.h console/console.cpp>errors/error.h"
  "pass view/font.cpp>conversion/packer.h view/font.cpp>console/keys.h pfn/sheet.cpp>files/table.h"
  "pass main.cpp>console/host/posix/streams.h main.cpp>files/host/posix/fs.h main.cpp>conversion/run.h"
  "pass windows_main.cpp>console/host/windows/keyboard.h windows_main.cpp>files/host/windows/fs.h"
  "pass view/main.cpp>files/host/posix/fs.h"
  "pass view/font.cpp>toolkit/kind.h pfn/main.cpp>toolkit/failure.h main.cpp>toolkit/kind.h"
  "pass toolkit/kind.cpp>conversion/layouts.h toolkit/kind.cpp>files/table.h"
  "pass toolkit/text.cpp>console/keys.h toolkit/text.cpp>errors/error.h"
  "pass console/host/posix/streams.cpp>console/console_host.h
        console/host/posix/streams.cpp>console/host/posix/raw.h"
  "pass console/host/windows/keyboard.cpp>console/terminal/keys.h
        console/host/windows/keyboard.cpp>console/host/windows/records.h"
  "pass console/console.cpp>console/terminal/line.h console/terminal/line.cpp>console/terminal/line.h"
  "pass files/table.cpp>table.h files/table.cpp>version.h"
  "fail errors/error.h>files/table.h"
  "fail errors/error.h>conversion/sites.h"
  "fail files/table.h>console/console.h"
  "fail console/console.cpp>files/table.h"
  "fail conversion/run.cpp>view/font.h"
  "fail view/font.cpp>pfn/sheet.h"
  "fail toolkit/kind.cpp>view/font.h"
  "fail toolkit/failure.cpp>pfn/options.h"
  "fail conversion/run.cpp>toolkit/kind.h"
  "fail main.cpp>view/font.h"
  "fail conversion/run.cpp>console/host/posix/streams.h"
  "fail console/console.cpp>console/host/posix/streams.h"
  "fail files/host/posix/fs.cpp>console/host/posix/streams.h"
  "fail main.cpp>console/host/windows/keyboard.h"
  "fail windows_main.cpp>files/host/posix/fs.h"
  "fail console/host/windows/keyboard.cpp>console/host/posix/raw.h"
  "fail main.cpp>console/host/streams.h"
  "fail main.cpp>files/host/beos/fs.h"
  "misplaced console/host/streams.cpp>console/console_host.h"
  "fail console/console.cpp>console/terminal/line.h console/terminal/line.h>console/keys.h"
  "fail console/a/x.h>console/b/y.h console/b/y.h>console/c/z.h console/c/z.h>console/a/w.h"
  "pass toolkit/fonts/readers/hex.cpp>toolkit/fonts/face/face.h
        toolkit/fonts/face/face.cpp>toolkit/files/file.h"
  "fail toolkit/fonts/face/face.cpp>toolkit/fonts/readers/hex.h
        toolkit/fonts/readers/hex.cpp>toolkit/fonts/face/face.h"
)

failures=0
for case in "${cases[@]}"; do
  read -ra words <<<"${case//$'\n'/ }"
  case="${words[*]}"
  read -r expected includes <<<"$case"
  tree=$scratch/tree
  rm -rf "$tree"
  for include in $includes; do
    file=${include%%>*} included=${include#*>}
    mkdir -p "$tree/src/$(dirname "$file")"
    echo "#include \"$included\"" >>"$tree/src/$file"
    # A bare name is beside its includer; version.h, generated, is nowhere in the tree.
    [[ $included == */* ]] || included=$(dirname "$file")/$included
    [[ $included == */version.h ]] && continue
    mkdir -p "$tree/src/$(dirname "$included")"
    touch "$tree/src/$included"
  done
  if output=$("$check" "$tree/src" 2>&1); then verdict=pass; else verdict=fail; fi
  # A tree that fails, fails for its first include, or for its first file where that is host code
  # out of place; the check names it.
  first=${includes%% *}
  if [[ $verdict == fail ]] &&
    grep -qF "${first%%>*}: host code in no platform's folder" <<<"$output"; then
    verdict=misplaced
  elif [[ $verdict == fail ]] && ! grep -qF "${first%%>*}: includes \"${first#*>}\"" <<<"$output"
  then
    verdict="fail, not naming $first"
  fi
  if [[ $verdict == "$expected" ]]; then
    echo "ok   $case"
  else
    echo "FAIL $case: the check says $verdict"
    echo "$output" | sed 's/^/     /'
    failures=$((failures + 1))
  fi
done

((failures == 0)) || { echo "$failures case(s) judged wrongly"; exit 1; }

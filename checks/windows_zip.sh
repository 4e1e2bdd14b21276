#!/usr/bin/env bash
# The Windows zip holds what its README says it holds: the program, the README for Windows and the
# manual as text (both with Windows line ends, and no line end without its carriage return), and
# the example font with the CPF korvane makes of it, byte for byte as in the tree.
# Usage: windows_zip.sh ZIP SOURCE_DIR
set -euo pipefail
zip=$(realpath "$1")
source_dir=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
cmake -E tar xf "$zip"
top=$(basename "$zip" .zip)
[[ -d $top ]] || { echo "$zip: no folder $top at its top" >&2; exit 1; }
cd "$top"

expected=$'README.txt\nexamples/korvane-expected.cpf\nexamples/korvane.pfn\nkorvane.exe\nkorvane.txt'
held=$(find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[[ $held == "$expected" ]] ||
  { diff <(echo "$expected") <(echo "$held") >&2 || true; echo "$zip holds other files" >&2; exit 1; }

for text in README.txt korvane.txt; do
  lines=$(tr -cd '\n' < "$text" | wc -c)
  crlf=$(grep -c $'\r$' "$text" || true)
  [[ $lines -gt 0 && $lines == "$crlf" ]] ||
    { echo "$text: $crlf of its $lines lines end with CR LF" >&2; exit 1; }
done
grep -q 'fc /b KORVANE.CPF korvane-expected.cpf' README.txt
for font in korvane.pfn korvane-expected.cpf; do cmp "examples/$font" "$source_dir/examples/$font"; done
[[ $(head -c 2 korvane.exe) == MZ ]] || { echo "korvane.exe is not a Windows program" >&2; exit 1; }
echo "$zip holds its README, manual, program and examples"

#!/usr/bin/env bash
# Runs of the built korvane-view under valgrind's memcheck, from a good sheet and image to bad
# input: no invalid access, no use of undefined values, no leak, no file left open, and the
# expected exit status.
# Usage: valgrind_view_runs.sh VALGRIND KORVANE_VIEW EXAMPLES KORVANE FONT_LAYOUT
set -euo pipefail
source "$(dirname "$0")/memcheck_judge.sh"
valgrind=$1
view=$(realpath "$2")
examples=$(realpath "$3")
korvane=$(realpath "$4")
source "$5"  # header_length

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$examples/korvane.pfn" "$scratch"
cd "$scratch"
# The CPF korvane writes of the example, in the layout the build defines.
printf 'korvane.pfn\r\nkorvane.cpf\r\n' | "$korvane" >/dev/null
printf 'KORV' >tiny.cpf
{ cat KORVANE.CPF; printf 'abc'; } >odd.cpf
# A hex font of two glyphs, and a sheet of the example's letters, compressed.
printf '0041:000018244242%s\n00E9:000810003C427E40403C000000000000\n' 7E424242420000000000 >two.hex
{ printf 'korvane-pfn sheet\nheader'
  head -c "$header_length" KORVANE.CPF | od -An -v -tx1 | tr -d '\n' | tr a-f A-F
  printf '\nletter 0x41\n'
  for _ in $(seq 16); do printf '#......#\n'; done; } | gzip >font.sheet.gz

run() { memcheck_run "$valgrind" "$view" "$@"; }

run sheet 0 KORVANE.CPF
run ascii-pfn 0 --ascii korvane.pfn
run letter 0 --letter 0x3 korvane.pfn
run letter-range-past-the-end 0 --letter 5-0x41 korvane.pfn
run png 0 --png out.png --scale 3 korvane.pfn
run png-range 0 --png out.png --letter 1-3 korvane.pfn
run compare-same 0 korvane.pfn KORVANE.CPF
run compare-different 1 korvane.pfn odd.cpf
run compare-missing 2 korvane.pfn missing.cpf
run missing 1 missing.cpf
run directory 1 .
run short 1 tiny.cpf
run left-over 1 odd.cpf
run unknown-option 2 --codepage CP850 korvane.pfn
run value-like-an-option 2 --png --scale 4 korvane.pfn
run png-into-directory 1 --png . korvane.pfn
run hex-font 0 --code-page CP850 two.hex
run hex-letter 0 --letter U+00E9 two.hex
run hex-png 0 --png out.png two.hex
run sheet-gzip 0 font.sheet.gz
run hex-compare 1 two.hex KORVANE.CPF
run unknown-code-page 1 --code-page NO-SUCH two.hex

((memcheck_failures == 0)) || { echo "$memcheck_failures run(s) not clean under memcheck"; exit 1; }

#!/usr/bin/env bash
# Runs of the built korvane-pfn under valgrind's memcheck, each job from good input and from bad:
# no invalid access, no use of undefined values, no leak, no file left open, and the expected
# exit status.
# Usage: valgrind_pfn_runs.sh VALGRIND KORVANE_PFN EXAMPLES KORVANE
set -euo pipefail
source "$(dirname "$0")/memcheck_judge.sh"
valgrind=$1
pfn=$(realpath "$2")
examples=$(realpath "$3")
korvane=$(realpath "$4")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$examples/korvane.pfn" "$scratch"
cd "$scratch"
# The CPF korvane writes of the example, and the sheet of that, in the layout the build defines.
printf 'korvane.pfn\r\nkorvane.cpf\r\n' | "$korvane" >/dev/null
"$pfn" --sheet KORVANE.CPF korvane.sheet
printf 'korvane-pfn sheet\nheader 00\n' >bad.sheet
"$pfn" --psf KORVANE.CPF font.psf
gzip -c font.psf >font.psf.gz
head -c 20 font.psf.gz >cut.psf.gz

run() { memcheck_run "$valgrind" "$pfn" "$@"; }

run compile 0 korvane.sheet out.pfn
run sheet 0 --sheet KORVANE.CPF
run psf 0 --psf korvane.pfn out.psf
run from-gzip 0 font.psf.gz out.pfn
run bad-sheet 1 bad.sheet out.pfn
run cut-gzip 1 cut.psf.gz out.pfn
run missing 1 --sheet missing.cpf
run into-directory 1 korvane.sheet .
run unknown-option 1 --colour korvane.pfn

((memcheck_failures == 0)) || { echo "$memcheck_failures run(s) not clean under memcheck"; exit 1; }

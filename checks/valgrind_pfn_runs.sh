#!/usr/bin/env bash
# Runs of the built korvane-pfn under valgrind's memcheck, each job from good input and from bad:
# no invalid access, no use of undefined values, no leak, no file left open, and the expected
# exit status.
# Usage: valgrind_pfn_runs.sh VALGRIND KORVANE_PFN EXAMPLES
set -euo pipefail
source "$(dirname "$0")/memcheck_judge.sh"
valgrind=$1
pfn=$(realpath "$2")
examples=$(realpath "$3")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$examples/korvane.pfn" "$examples/korvane-expected.cpf" "$examples/korvane.sheet" "$scratch"
cd "$scratch"
printf 'korvane-pfn sheet\nheader 00\n' >bad.sheet
"$pfn" --psf korvane-expected.cpf font.psf
gzip -c font.psf >font.psf.gz
head -c 20 font.psf.gz >cut.psf.gz

run() { memcheck_run "$valgrind" "$pfn" "$@"; }

run compile 0 korvane.sheet out.pfn
run sheet 0 --sheet korvane-expected.cpf
run psf 0 --psf korvane.pfn out.psf
run from-gzip 0 font.psf.gz out.pfn
run bad-sheet 1 bad.sheet out.pfn
run cut-gzip 1 cut.psf.gz out.pfn
run missing 1 --sheet missing.cpf
run into-directory 1 korvane.sheet .
run unknown-option 1 --colour korvane.pfn

((memcheck_failures == 0)) || { echo "$memcheck_failures run(s) not clean under memcheck"; exit 1; }

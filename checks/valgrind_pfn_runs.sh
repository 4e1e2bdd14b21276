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
# Bitmap fonts read by Unicode: a BDF of two glyphs through FreeType, cut short too, and a hex
# font; CP437 lacks the rest of their characters, which makes status 1.
{
  printf 'STARTFONT 2.1\nFONT -t-t-medium-r-normal--16-160-75-75-c-80-iso10646-1\n'
  printf 'SIZE 16 75 75\nFONTBOUNDINGBOX 8 16 0 -4\nSTARTPROPERTIES 4\nFONT_ASCENT 12\n'
  printf 'FONT_DESCENT 4\nCHARSET_REGISTRY "ISO10646"\nCHARSET_ENCODING "1"\nENDPROPERTIES\n'
  printf 'CHARS 2\n'
  for code in 65 9786; do
    printf 'STARTCHAR c%s\nENCODING %s\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 4 0 0\n' "$code" "$code"
    printf 'BITMAP\nFF\n81\n81\nFF\nENDCHAR\n'
  done
  printf 'ENDFONT\n'
} >two.bdf
head -c 300 two.bdf >cut.bdf
printf '0041:000018244242%s\n00E9:000810003C427E40403C000000000000\n' 7E424242420000000000 >two.hex

run() { memcheck_run "$valgrind" "$pfn" "$@"; }

run compile 0 korvane.sheet out.pfn
run sheet 0 --sheet KORVANE.CPF
run psf 0 --psf korvane.pfn out.psf
run from-gzip 0 font.psf.gz out.pfn
run bdf 1 two.bdf out.pfn
run bdf-sheet 1 --sheet --code-page CP850 two.bdf
run bdf-psf 1 --psf two.bdf out.psf
run merged 1 two.bdf+two.hex out.pfn
run cut-bdf 1 cut.bdf out.pfn
run own-order 0 --first 0 font.psf.gz out.pfn
run bad-sheet 1 bad.sheet out.pfn
run cut-gzip 1 cut.psf.gz out.pfn
run missing 1 --sheet missing.cpf
run into-directory 1 korvane.sheet .
run unknown-option 2 --codepage CP850 korvane.pfn
# An outline font rendered, its letters filled by look-alikes from the user's file, and a file of
# look-alikes with a line that is none.
printf '# look-alikes\nU+0410 U+0041\n' >good.eq
printf 'U+0410 U+0041\nA B\n' >bad.eq
outline=/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
if [[ -f $outline ]]; then
  run outline 0 --code-page ISO-8859-5 --look-alikes good.eq "$outline" out.pfn
fi
run bad-look-alikes 1 --look-alikes bad.eq two.bdf out.pfn

((memcheck_failures == 0)) || { echo "$memcheck_failures run(s) not clean under memcheck"; exit 1; }

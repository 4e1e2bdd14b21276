#!/usr/bin/env bash
# Extracts the package into a scratch directory and converts the example font with the program
# as the package holds it: the result must be the expected font, byte for byte, and the packaged
# viewer draws it, and the packaged font maker makes the example font of its sheet and a console
# font of the CPF.
set -euo pipefail
deb=$1 examples=$2 scratch=$3

rm -rf "$scratch"
mkdir -p "$scratch/root" "$scratch/work"
dpkg-deb -x "$deb" "$scratch/root"
cp "$examples/korvane.pfn" "$scratch/work/"
cd "$scratch/work"
printf 'korvane.pfn\r\nkorvane.cpf\r\n' | "$scratch/root/usr/bin/korvane" > dialog.txt
printf '\r\nKORVANE ver.1.0\r\n\r\nOld file  : korvane.pfn\r\nNew file  : korvane.cpf\r\n\r\n  7 Letters converted\r\n\r\n' > expected.txt
cmp dialog.txt expected.txt
cmp KORVANE.CPF "$examples/korvane-expected.cpf"
"$scratch/root/usr/bin/korvane-view" --ascii KORVANE.CPF > sheet.txt
grep -q '^CPF, 8 letters of 16 bytes$' sheet.txt
"$scratch/root/usr/bin/korvane-pfn" "$examples/korvane.sheet" made.pfn
cmp made.pfn "$examples/korvane.pfn"
"$scratch/root/usr/bin/korvane-pfn" --psf KORVANE.CPF font.psf
[[ $(head -c 4 font.psf | od -An -tx1 | tr -d ' ') == 72b54a86 && $(stat -c %s font.psf) == 4128 ]]

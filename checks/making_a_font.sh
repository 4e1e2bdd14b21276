#!/usr/bin/env bash
# The README's walk through making a font, run as it is written there in a copy of examples/:
# the sheet it shows is the one korvane-pfn writes, the steps make a CPF of the example's
# letters and the box, the console font holds the CPF's letters as its glyphs, and the mistake
# it shows gets the message it shows.
# Usage: making_a_font.sh KORVANE KORVANE_PFN KORVANE_VIEW SOURCE_DIR FONT_LAYOUT
set -euo pipefail
source "$5"  # header_length, cpf_letter_length
bin=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$bin" "$scratch"' EXIT
for program in "$1" "$2" "$3"; do ln -s "$(realpath "$program")" "$bin/"; done
source_dir=$(realpath "$4")
readme=$source_dir/README.md

# The block of text after the line `start`, up to the fence that ends it.
block() {
  awk -v start="$1" '$0 == start { on = 1; next } on && /^```$/ { exit } on' "$readme"
}
section=$(awk '/^## Making a font$/ { on = 1; next } on && /^## / { exit } on' "$readme")
[[ -n $section ]] || { echo "no section 'Making a font' in the README" >&2; exit 1; }

cp -r "$source_dir/examples" "$scratch/examples"
cd "$scratch/examples"
rm -f mine.* MINE.CPF

# The steps, each binary taken from the build instead of build/release/.
steps=$(echo "$section" | awk '/^```sh$/ { on = 1; next } on && /^```$/ { exit } on')
[[ -n $steps ]] || { echo "no steps in the README's section" >&2; exit 1; }
steps=${steps//..\/build\/release\//$bin/}
printed=$(bash -euo pipefail -c "$steps")
# The comparison says the PFN and the CPF korvane made of it hold the same letters.
grep -qx same <<<"$printed" || { echo "the walk did not print same:" >&2; echo "$printed" >&2; exit 1; }

# The sheet begins as the README shows, and is the example's.
shown=$(echo "$section" | awk '/^```$/ && !on { on = 1; next } on && /^```$/ { exit } on')
head -n "$(echo "$shown" | wc -l)" mine.sheet | diff <(echo "$shown") - >&2
cmp <(head -c "$(wc -c < korvane.sheet)" mine.sheet) korvane.sheet

# The CPF: the example's seven letters, the box (a full row, fourteen of its two sides, a
# full row), the empty letter.
box=$(printf '\\377'; for _ in $(seq 14); do printf '\\201'; done; printf '\\377')
expected=$scratch/expected.cpf
{ head -c $((header_length + 7 * cpf_letter_length)) "$source_dir/examples/korvane-expected.cpf"
  printf "$box"; head -c "$cpf_letter_length" /dev/zero; } > "$expected"
cmp MINE.CPF "$expected"

# The console font: a PSF2 header of 256 glyphs of 16 bytes, 8 wide and 16 high, then the
# CPF's eight letters and 248 empty glyphs.
{ printf '\x72\xb5\x4a\x86\0\0\0\0\x20\0\0\0\0\0\0\0\0\x01\0\0\x10\0\0\0\x10\0\0\0\x08\0\0\0'
  tail -c +$((header_length + 1)) "$expected" | head -c $((8 * cpf_letter_length))
  head -c $((248 * 16)) /dev/zero; } \
  > "$scratch/expected.psf"
cmp mine.psf "$scratch/expected.psf"

# The mistake the README shows, made in the line it names.
mistake=$(echo "$section" | grep -o 'typed `[^`]*`' | sed 's/typed `\(.*\)`/\1/')
message=$(echo "$section" | grep '^korvane-pfn: mine.sheet:')
line=$(echo "$message" | cut -d: -f3)
[[ $(sed -n "${line}p" mine.sheet) == '#......#' ]] ||
  { echo "line $line of mine.sheet is not a row of the box" >&2; exit 1; }
sed -i "${line}s/.*/$mistake/" mine.sheet
rm -f mine.pfn
status=0
said=$("$bin/korvane-pfn" mine.sheet mine.pfn 2>&1) || status=$?
[[ $status == 1 && $said == "$message" && ! -e mine.pfn ]] ||
  { echo "the mistake: status $status, '$said', not '$message'" >&2; exit 1; }

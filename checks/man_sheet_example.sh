#!/usr/bin/env bash
# The sheet that korvane-pfn's manual page shows, as man shows it, makes the font the page says:
# letter 0 and letter 2 as drawn, letter 1 left out and clear. Its two letters are the first two
# glyphs of the tests' console font of 16 x 8, whose PFN is in the tests' data.
# Usage: man_sheet_example.sh MAN KORVANE_PFN SOURCE_DIR FONT_LAYOUT
set -euo pipefail
man=$1
pfn=$(realpath "$2")
source_dir=$(realpath "$3")
source "$4"  # header_length, pfn_letter_length
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

LC_ALL=C.UTF-8 MANWIDTH=100 "$man" -l "$source_dir/man/korvane-pfn.1" 2>/dev/null |
  awk '/^ *korvane-pfn sheet$/ { on = 1 } /Letter 1 is left out/ { exit } on' |
  sed 's/^ *//' > example.sheet
[[ $(head -n 1 example.sheet) == 'korvane-pfn sheet' ]] ||
  { echo "no sheet in the manual page" >&2; exit 1; }
"$pfn" example.sheet example.pfn

wide=$source_dir/tests/pfn/data/wide.pfn
# Letter $1 of the tests' PFN.
letter() {
  tail -c +$((header_length + $1 * pfn_letter_length + 1)) "$wide" | head -c "$pfn_letter_length"
}
{ head -c "$header_length" "$wide"; letter 1
  head -c "$pfn_letter_length" /dev/zero | tr '\0' 0; letter 0; } > expected.pfn
cmp example.pfn expected.pfn

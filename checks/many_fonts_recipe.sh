#!/usr/bin/env bash
# Runs the README's recipe for converting many fonts, as it is written there, on a directory of
# example fonts (one broken, one with a name too long), and checks that it prints what the README
# says it prints and that the fonts it reports as converted are right.
# Usage: many_fonts_recipe.sh KORVANE SOURCE_DIR FONT_LAYOUT
set -euo pipefail
korvane=$(realpath "$1")
source_dir=$(realpath "$2")
source "$3"  # header_length, pfn_letter_length

# The section's fenced blocks: the first is the recipe, the second what it prints.
block() {
  awk -v want="$1" '/^## Converting many fonts/ { on = 1; next } /^## / { on = 0 }
    on && /^```/ { if (inside) { inside = 0 } else { inside = 1; n++ }; next }
    on && inside && n == want' "$source_dir/README.md"
}
recipe=$(block 1)
printed=$(block 2)
[[ -n $recipe && -n $printed ]] || { echo "no recipe found in the README" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin" "$scratch/fonts"
ln -s "$korvane" "$scratch/bin/korvane"
cp "$source_dir/examples/korvane.pfn" "$scratch/fonts/a.pfn"
# A letter whose pixels are 9s cannot be packed into its 16 bytes.
{ head -c "$header_length" /dev/zero | tr '\0' H; printf "%0${pfn_letter_length}d" 0 | tr 0 9; } \
  >"$scratch/fonts/b.pfn"
cp "$source_dir/examples/korvane.pfn" "$scratch/fonts/longfontname.pfn"

actual=$(cd "$scratch/fonts" && PATH="$scratch/bin:$PATH" bash -c "$recipe")
if [[ $actual != "$printed" ]]; then
  printf 'the recipe printed:\n%s\nthe README says:\n%s\n' "$actual" "$printed" >&2
  exit 1
fi
cmp "$scratch/fonts/A.CPF" "$source_dir/examples/korvane-expected.cpf"

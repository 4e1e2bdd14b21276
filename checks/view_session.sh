#!/usr/bin/env bash
# The README's drawing of the example font is what korvane-view prints for the font that korvane
# makes of it.
# Usage: view_session.sh KORVANE KORVANE_VIEW SOURCE_DIR
set -euo pipefail
korvane=$(realpath "$1")
view=$(realpath "$2")
source_dir=$(realpath "$3")

command='$ ../build/release/korvane-view KORVANE.CPF'
shown=$(awk -v command="$command" '$0 == command { on = 1; next } on && /^```$/ { exit } on' \
          "$source_dir/README.md")
[[ -n $shown ]] || { echo "no drawing after '$command' in the README" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$source_dir/examples/korvane.pfn" "$scratch/"
cd "$scratch"
printf 'korvane.pfn\r\nkorvane.cpf\r\n' | "$korvane" >/dev/null
drawn=$("$view" KORVANE.CPF)
if [[ $drawn != "$shown" ]]; then
  diff <(echo "$shown") <(echo "$drawn") >&2 || true
  exit 1
fi

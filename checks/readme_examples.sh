#!/usr/bin/env bash
# Every example the README gives, run as it is written there in a copy of the tree's examples/
# that git keeps, twice in a row from the top: each command succeeds both times, and afterwards
# git shows nothing that was not there before. The examples are the commands of the sessions
# shown (a line beginning with `$ `, answered as the session shows), the indented commands that
# run a program of the build, and the steps of making a font. A font the README names that is
# not installed leaves its command (or its block of steps) out. Each command, a step's too, is
# followed by `|| exit 1`, since a failure within a list (`mkdir fonts && ...`, `korvane-view
# a b && echo same`) does not end a shell under `set -e`; the lines of a here-document are not
# commands and are left as they are.
# Usage: readme_examples.sh GIT KORVANE KORVANE_PFN KORVANE_VIEW SOURCE_DIR
set -euo pipefail
git=$1
bin=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$bin" "$scratch"' EXIT
for program in "$2" "$3" "$4"; do ln -s "$(realpath "$program")" "$bin/"; done
source_dir=$(realpath "$5")

# The examples in the README's order, as one script.
examples=$(awk '
  /^```/ && fence && block {
    fence = 0
    printf "%s", guard == "" ? lines : "if [[ " substr(guard, 5) " ]]; then\n" lines "fi\n"
    next
  }
  /^```/ && fence { fence = 0; if (command != "") print command " || exit 1"; command = ""; next }
  /^```sh$/ && steps { fence = 1; block = 1; lines = ""; guard = ""; here = ""; next }
  /^```/ { fence = 1; block = 0; first = 1; next }
  fence && block && here != "" { lines = lines $0 "\n"; if ($0 == here) here = ""; next }
  fence && block {
    # A blank line, a comment and a line that goes on in the next are no whole command.
    whole = $0 !~ /^[[:space:]]*(#|$)/ && $0 !~ /(\\|\||&&)[[:space:]]*$/
    lines = lines $0 (whole ? " || exit 1" : "") "\n"
    if (match($0, /<<-?\047?[A-Za-z_]+\047?/)) {
      here = substr($0, RSTART, RLENGTH)
      sub(/^<<-?\047?/, "", here)
      sub(/\047$/, "", here)
    }
    rest = $0
    while (match(rest, /\/usr\/share\/(consolefonts|fonts|unifont)\/[^ +]*/)) {
      guard = guard " && -e " substr(rest, RSTART, RLENGTH)
      rest = substr(rest, RSTART + RLENGTH)
    }
    next
  }
  fence && first && /^\$ / { command = "{ " substr($0, 3) "; }"; first = 0; next }
  fence && command != "" && /^Old file  : / { old = substr($0, 13) }
  fence && command != "" && /^New file  : / {
    command = command " < <(printf \"%s\\r\\n%s\\r\\n\" \"" old "\" \"" substr($0, 13) "\")" }
  fence { first = 0; next }
  /^## Making a font$/ { steps = 1 } /^## / && !/^## Making a font$/ { steps = 0 }
  /^    (\.\.\/build\/release\/|printf )/ {
    line = substr($0, 5)
    if (match(line, /\/usr\/share\/consolefonts\/[^ ]*/)) {
      font = substr(line, RSTART, RLENGTH)
      line = "if [[ -e " font " ]]; then " line "; fi"
    }
    print line " || exit 1"
  }' "$source_dir/README.md")
examples=${examples//..\/build\/release\//$bin/}
grep -q 'korvane-pfn .*ter850.pfn' <<<"$examples" && grep -q 'mkdir' <<<"$examples" &&
  grep -q 'korvane-view KORVANE.CPF' <<<"$examples" && grep -q 'mine.sheet' <<<"$examples" &&
  grep -q -- '--png sheet.png' <<<"$examples" ||
  { echo "the README's examples were not all found:" >&2; echo "$examples" >&2; exit 1; }

mkdir "$scratch/tree"
cp -r "$source_dir/examples" "$source_dir/.gitignore" "$scratch/tree/"
cd "$scratch/tree"
"$git" init --quiet
"$git" add --all
before=$("$git" status --porcelain --untracked-files=all)
for run in 1 2; do
  bash -euo pipefail -c "$examples" > "$scratch/run-$run.txt" 2>&1 ||
    { echo "run $run of the README's examples failed:" >&2; cat "$scratch/run-$run.txt" >&2
      echo "the examples:" >&2; echo "$examples" >&2; exit 1; }
done
after=$("$git" status --porcelain --untracked-files=all)
[[ $after == "$before" ]] ||
  { echo "the README's examples left what git shows:" >&2; diff <(echo "$before") <(echo "$after") >&2
    exit 1; }

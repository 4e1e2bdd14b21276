#!/usr/bin/env bash
# Every example of the manual pages of section 1 runs as man prints it, the examples of a page
# in their order, in an empty folder of its own. An example is a line of the EXAMPLES section
# indented as a display; a line that ends in '|', '\' or '&&' goes on in the next. A display
# whose first line begins with `$ ` is a session: each command after its `$ ` prints what the
# lines under it show (standard output and standard error together), whatever its status; one
# that shows korvane's dialog is answered as the dialog shows. Every other command succeeds.
# The package's folder of examples, /usr/share/doc/korvane/examples/, is read as the tree's
# examples/; `editor` leaves the file as it was (the user's edit), and `setfont` takes a PSF2
# font without loading it. A system font that an example names and that is not installed
# skips the test, naming it.
# Usage: man_examples.sh MAN KORVANE KORVANE_PFN KORVANE_VIEW SOURCE_DIR
set -euo pipefail
man=$1
source_dir=$(realpath "$5")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
for program in "$2" "$3" "$4"; do ln -s "$(realpath "$program")" "$scratch/bin/"; done
cat > "$scratch/bin/editor" <<'EOF'
#!/bin/sh
test -f "$1"
EOF
cat > "$scratch/bin/setfont" <<'EOF'
#!/bin/sh
test "$(head -c 4 "$1" | od -An -tx1 | tr -d ' ')" = 72b54a86
EOF
chmod +x "$scratch/bin/editor" "$scratch/bin/setfont"
export PATH=$scratch/bin:$PATH

for page in korvane korvane-view korvane-pfn; do
  mkdir "$scratch/$page" "$scratch/$page-expected"
  # The page's examples as one script; what a session shows, in files beside it.
  LC_ALL=C.UTF-8 MANWIDTH=1000 "$man" -l "$source_dir/man/$page.1" 2>/dev/null |
    awk -v shown="$scratch/$page-expected" '
      function endCommand() {
        if (command == "") return
        if (answers != "") print "{ " command "; } " answers " > /dev/null || exit 1"
        else if (session) print "compare " n " \"$({ " command "; } 2>&1 || true)\""
        else print command " || exit 1"
        command = ""; answers = ""
      }
      /^EXAMPLES$/ { on = 1; next }
      /^[A-Z]/ { on = 0 }
      !on { next }
      substr($0, 1, 14) == "              " {
        line = substr($0, 15)
        if (!inDisplay) { inDisplay = 1; session = line ~ /^\$ /; }
        if (session && line ~ /^\$ /) {
          endCommand(); command = substr(line, 3); ++n; printf "" > (shown "/" n); next
        }
        if (session) {
          if (line ~ /^Old file  : /) old = substr(line, 13)
          if (line ~ /^New file  : /)
            answers = "< <(printf \"%s\\r\\n%s\\r\\n\" \"" old "\" \"" substr(line, 13) "\")"
          print line >> (shown "/" n)
          next
        }
        command = command (command == "" ? "" : "\n") line
        if (line !~ /(\||\\|&&)[[:space:]]*$/) endCommand()
        next
      }
      /^$/ { if (session && inDisplay && n > 0) print "" >> (shown "/" n); next }
      { endCommand(); inDisplay = 0; session = 0 }
      END { endCommand() }' > "$scratch/$page.sh"
  examples=$(<"$scratch/$page.sh")
  [[ -n $examples ]] || { echo "no examples found in $page(1)" >&2; exit 1; }
  for font in $(grep -o '/usr/share/\(consolefonts\|fonts\|unifont\)/[^ +]*' <<<"$examples"); do
    [[ -e $font ]] || { echo "SKIP: $font, which $page(1) names, is not installed"; exit 77; }
  done
  examples=${examples//\/usr\/share\/doc\/korvane\/examples\//$source_dir/examples/}
  # compare N OUTPUT: the output of session command N is what the page shows under it.
  compare() {
    if ! diff -u <(sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$scratch/$page-expected/$1") \
        <(printf '%s\n' "$2" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'); then
      echo "$page(1): session command $1 printed otherwise than the page shows" >&2
      exit 1
    fi
  }
  export -f compare
  export page scratch
  (cd "$scratch/$page" && bash -euo pipefail -c "$examples") > "$scratch/$page.out" 2>&1 ||
    { echo "the examples of $page(1) failed:" >&2; cat "$scratch/$page.out" >&2
      echo "the examples:" >&2; echo "$examples" >&2; exit 1; }
done
echo "every example of the manual pages ran as printed"

#!/usr/bin/env bash
# The README's two set-up commands, as written there, in a fresh copy of the tree and in one
# shell: the start command, the test command, and the start command again, so that each runs
# after the other. The converter's answers come from a pipe; it must convert the example font.
# Usage: setup_commands.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
readme=$source_dir/README.md

# The indented command after the line that introduces it.
command_after() {
  awk -v intro="$1" '$0 == intro { on = 1; next } on && /^    / { sub(/^    /, ""); print; exit }' \
    "$readme"
}
start=$(command_after 'Build and start the converter in `examples/`, where the example font is:')
test=$(command_after 'Build and pass every test:')
[[ -n $start && -n $test ]] || { echo "no set-up commands found in the README" >&2; exit 1; }

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# As a clone would be: other users may reach it, as the tests that run a program as another user
# need.
chmod 755 "$copy"
# A fresh copy: what git keeps or would keep, and none of the build's output.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
     xargs -0 tar -cf - --no-recursion) | tar -xf - -C "$copy"
else
  cp -a "$source_dir/." "$copy"
  rm -rf "$copy/build"
fi

printf 'korvane.pfn\r\nkorvane.cpf\r\n' > "$copy/answers.txt"
# The copy's own test run leaves this check out, so that it does not run itself again.
export KORVANE_SETUP_COPY=1
cd "$copy"
# Not in a pipeline, which would run each command in a shell of its own: a `cd` of one command
# stays for the next, as when a user types them.
bash -euo pipefail -c "
  { $start; } < '$copy/answers.txt' > '$copy/start-1.txt'
  { $test; } > '$copy/test.txt' 2>&1 || { tail -n 40 '$copy/test.txt' >&2; exit 1; }
  { $start; } < '$copy/answers.txt' > '$copy/start-2.txt'
"
for run in start-1.txt start-2.txt; do
  grep -q '7 Letters converted' "$run" || { echo "$run: no conversion:" >&2; cat "$run" >&2; exit 1; }
done
cmp examples/KORVANE.CPF examples/korvane-expected.cpf

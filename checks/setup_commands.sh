#!/usr/bin/env bash
# The README's two set-up commands, as written there, in a fresh clone of the checkout and in one
# shell: the start command, the test command, and the start command again, so that each runs
# after the other. The converter's answers come from a pipe; it must convert the example font,
# the build the start command makes must print no compiler warning (the first build a user makes
# stays free of them), and the clone must show git nothing new afterwards.
#
# Without a user, root runs them in a clone inside a directory that only root may enter. With
# one, that user runs them in a clone in a directory of its own in its home, which is made mode
# 750 as a user's home often is (the user is made with useradd where it is missing); then root runs the test command again
# in the same clone, which no one else may enter either, so that one build serves the tests as a
# normal user and as root. The test command prints as it goes.
# Usage: setup_commands.sh SOURCE_DIR [USER]
set -euo pipefail
source_dir=$(realpath "$1")
user=${2:-}
readme=$source_dir/README.md

# The indented command after the line that introduces it.
command_after() {
  awk -v intro="$1" '$0 == intro { on = 1; next } on && /^    / { sub(/^    /, ""); print; exit }' \
    "$readme"
}
start=$(command_after 'Build and start the converter in `examples/`, where the example font is:')
test=$(command_after 'Build and pass every test:')
[[ -n $start && -n $test ]] || { echo "no set-up commands found in the README" >&2; exit 1; }

# A directory of this run's own (mode 700), so that two runs on one machine keep apart.
if [[ -z $user ]]; then
  place=$(mktemp -d)
else
  id "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
  home=$(getent passwd "$user" | cut -d: -f6)
  mkdir -p "$home"
  chown "$user:" "$home"
  chmod 750 "$home"
  place=$(mktemp -d -p "$home" korvane-setup.XXXXXX)
  chown "$user:" "$place"
fi
clone=$place/korvane
trap 'rm -rf "$place"' EXIT
git clone --quiet --no-hardlinks "$source_dir" "$clone"
printf 'korvane.pfn\r\nkorvane.cpf\r\n' > "$place/answers.txt"

# One script, not a pipeline, which would run each command in a shell of its own: a `cd` of one
# command stays for the next, as when a user types them.
cat > "$place/setup.sh" <<END
cd '$clone'
{ $start; } < '$place/answers.txt' > '$place/start-1.txt'
{ $test; }
{ $start; } < '$place/answers.txt' > '$place/start-2.txt'
git status --porcelain --untracked-files=all > '$place/left.txt'
END
if [[ -z $user ]]; then
  bash -euo pipefail "$place/setup.sh"
else
  chown -R "$user:" "$clone" "$place/answers.txt" "$place/setup.sh"
  runuser --login "$user" -c "bash -euo pipefail '$place/setup.sh'"
  # Root in the user's clone: git takes a repository of another owner only where told to.
  cat > "$place/setup-root.sh" <<END
export GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0='$clone'
cd '$clone'
{ $test; }
git status --porcelain --untracked-files=all > '$place/left-root.txt'
END
  bash -euo pipefail "$place/setup-root.sh"
fi

for run in start-1.txt start-2.txt; do
  grep -q '7 Letters converted' "$place/$run" ||
    { echo "$run: no conversion:" >&2; cat "$place/$run" >&2; exit 1; }
done
! grep -E '(warning|error): ' "$place/start-1.txt" >&2 ||
  { echo "the start command's build printed the warnings above" >&2; exit 1; }
cmp "$clone/examples/KORVANE.CPF" "$clone/examples/korvane-expected.cpf"
for left in "$place"/left{,-root}.txt; do
  [[ ! -s $left ]] ||
    { echo "the set-up commands left what git shows:" >&2; cat "$left" >&2; exit 1; }
done
echo "the set-up commands pass in $clone${user:+ as $user, and the tests as root}"

#!/usr/bin/env bash
# Checks that the package holds exactly the listed files and directories, each owned by root with
# the listed mode, and that its control fields are the ones a user of the archive expects.
set -euo pipefail
deb=$1 expected=$2

# dpkg-deb -c prints "mode owner/group size date time ./path"; keep mode, owner and path.
actual=$(dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }' | sort -k3)
if ! diff -u <(sort -k3 "$expected") <(echo "$actual"); then
  echo "the package's contents differ from $expected" >&2
  exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == korvane ]]
[[ $(field Section) == utils ]]
[[ $(field Priority) == optional ]]
for dependency in libc6 libpng16-16 zlib1g libfreetype6 libicu; do
  [[ $(field Depends) == *$dependency* ]] ||
    { echo "no $dependency dependency: $(field Depends)" >&2; exit 1; }
done
[[ $(field Description) == *$'\n'* ]] || { echo "no long description" >&2; exit 1; }

# The programs are stripped: no symbol table left.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
for program in usr/bin/korvane usr/bin/korvane-view usr/bin/korvane-pfn; do
  if file "$scratch/$program" | grep -q 'not stripped'; then
    echo "$program is not stripped" >&2
    exit 1
  fi
done
# The manual page and the changelog are compressed without a name or a time stamp.
for compressed in usr/share/man/man1/korvane.1.gz usr/share/man/man1/korvane-view.1.gz \
                  usr/share/man/man1/korvane-pfn.1.gz usr/share/doc/korvane/changelog.gz; do
  if [[ $(od -An -tu4 -j4 -N4 "$scratch/$compressed" | tr -d ' ') != 0 ]]; then
    echo "$compressed carries a time stamp" >&2
    exit 1
  fi
done

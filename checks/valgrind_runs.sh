#!/usr/bin/env bash
# Whole runs of the built program with both streams redirected, each under valgrind's memcheck:
# no invalid access, no use of undefined values, no leak, no file left open at the end, and the
# exit status 0 that every end gives.
# Usage: valgrind_runs.sh VALGRIND KORVANE FONT_LAYOUT
set -euo pipefail
source "$(dirname "$0")/memcheck_judge.sh"
valgrind=$1
korvane=$(realpath "$2")
source "$3"  # header_length, pfn_letter_length

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A font of $1 letters: the header, then the pixel characters of each letter.
font() {
  head -c "$header_length" /dev/zero | tr '\0' H
  for ((i = 0; i < $1; ++i)); do
    printf "%0${pfn_letter_length}d" 0 | tr 0 "$((i % 2))"
  done
}

failures=0
run() {
  local name=$1 input=$2
  local dir=$scratch/$name
  mkdir -p "$dir"
  font 3 >"$dir/SRC.PFN"
  mkdir "$dir/ADIR"
  printf "$input" >"$dir/stdin"
  local status=0
  (cd "$dir" && "$valgrind" -q --error-exitcode=1 --leak-check=full --track-fds=yes \
    --log-file="$dir/valgrind.log" "$korvane" <stdin >stdout) || status=$?
  if ((status != 0)) || [[ -n $(memcheck_faults "$dir/valgrind.log") ]]; then
    echo "FAIL $name (exit $status)"
    cat "$dir/valgrind.log"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

run empty-answers '\r\r'
run redo-from-start 'a,b\r"x"y\r\r\r'
run input-past-end ''
run input-past-end-second 'src.pfn\r'
run break '\003'
run bad-file-name 'fo+o\rx.cpf\r'
run directory-target 'src.pfn\radir\r'
run conversion 'src.pfn\rdst.cpf\r'
run same-file 'src.pfn\rsrc.pfn\r'

((failures == 0)) || { echo "$failures run(s) not clean under memcheck"; exit 1; }

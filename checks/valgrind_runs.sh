#!/usr/bin/env bash
# Whole runs of the built program with both streams redirected, each under valgrind's memcheck:
# no invalid access, no use of undefined values, no leak, no file left open at the end, and the
# exit status 0 that every end gives.
# Usage: valgrind_runs.sh VALGRIND KORVANE
set -euo pipefail
valgrind=$1
korvane=$(realpath "$2")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A font of three letters: a 9-byte header and 128 pixel characters a letter.
font() {
  printf 'HEADER-9B'
  for ((i = 0; i < $1; ++i)); do
    printf '%0128d' 0 | tr 0 "$((i % 2))"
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
  # Descriptors that the program opened and left open: valgrind lists them with the call that
  # opened them, the inherited ones with "<inherited from parent>".
  local open
  open=$(awk '/Open .*descriptor [0-9]+:/ { fd = $0; next }
              fd != "" { if ($0 !~ /inherited from parent/) print fd; fd = "" }' "$dir/valgrind.log")
  if ((status != 0)) || [[ -n $open ]] ||
    grep -qE 'ERROR SUMMARY: [1-9]|Invalid|uninitialised|definitely lost' "$dir/valgrind.log"; then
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

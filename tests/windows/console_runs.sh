#!/usr/bin/env bash
# Interactive runs of korvane.exe on wine's console, in tmux panes: typing, an edited line,
# Ctrl+C at a prompt, a run-time error with the end prompt, and typing shown on the screen while
# standard output is redirected.
# Usage: console_runs.sh WINE64 KORVANE_EXE EXAMPLES_DIR SCRATCH_DIR VERSION
set -euo pipefail
wine=$1 exe=$2 examples=$3 scratch=$4 version=$5
# tmux's socket lies in the scratch directory, not under /tmp, and goes with it: kill-server
# leaves the socket's file behind.
rm -rf "$scratch"
mkdir -p "$scratch"
socket=$scratch/tmux.socket
tmux_() { tmux -S "$socket" "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -f "$socket"' EXIT
failures=0
session=

fail() {
  echo "$session: $*"
  tmux_ capture-pane -p -t "$session" | sed 's/^/  | /'
  failures=$((failures + 1))
}

# start NAME [REDIRECT]: korvane.exe in a fresh directory holding the example font, in a pane of
# 80 by 24; the pane tells the exit status when the program has ended.
start() {
  session=$1
  mkdir "$scratch/$session"
  cp "$examples/korvane.pfn" "$scratch/$session/"
  tmux_ new-session -d -s "$session" -x 80 -y 24 \
    "cd '$scratch/$session' && '$wine' '$exe' ${2:-}; echo EXIT=\$?; sleep 600"
}

screen() { tmux_ capture-pane -p -t "$session"; }

# Waits up to 20 s for a text on the screen (where a line's blanks at its end are not kept).
await() {
  local text="${1%"${1##*[! ]}"}"
  for _ in $(seq 200); do
    screen | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  fail "never showed: $1"
  return 1
}

# Keys one at a time, as typed: wine's console drops the keys typed just before a Ctrl+C.
type_keys() {
  for k in "$@"; do
    tmux_ send-keys -t "$session" "$k"
    sleep 0.05
  done
}
type_text() { tmux_ send-keys -t "$session" -l "$1"; sleep 0.2; }

expect_line() { screen | grep -qxF -- "$1" || fail "no line: $1"; }

expect_files() {
  local listed
  listed=$(cd "$scratch/$session" && ls | tr '\n' ' ')
  [[ $listed == "$1" ]] || fail "files: $listed instead of $1"
}

start typing
await "Old file  : " && type_text korvane.pfn && type_keys Enter
await "New file  : " && type_text korvane.cpf && type_keys Enter
if await "EXIT=0"; then
  expect_line "  7 Letters converted"
  cmp "$scratch/typing/KORVANE.CPF" "$examples/korvane-expected.cpf" || fail "KORVANE.CPF differs"
fi

# Esc empties the line; Left, Backspace and overwriting mend a name; Ins inserts. (Home and End
# are not among the keys: wine's console knows no key for tmux's sequences of them.)
start edited_line
await "Old file  : " && type_text zzz && type_keys Escape && type_text korvxye.pfn
type_keys Left Left Left Left Left Left BSpace a IC n
await "Old file  : korvane.pfn" && type_keys Enter
await "New file  : " && type_text ot.cpf && type_keys Left Left Left Left Left IC u Enter
if await "EXIT=0"; then
  expect_line "Old file  : korvane.pfn"
  expect_line "New file  : out.cpf"
  cmp "$scratch/edited_line/OUT.CPF" "$examples/korvane-expected.cpf" || fail "OUT.CPF differs"
fi

start break_at_the_prompt
await "Old file  : " && type_text abc && sleep 0.3 && type_keys C-c
if await "Hit any key to return to system"; then
  expect_line "Old file  : abc*Break*"
  sleep 1  # the end prompt drops the keys typed during its pause
  type_keys x
  await "EXIT=0" && expect_files "korvane.pfn "
fi

start error_report
mkdir "$scratch/error_report/fonts"
await "Old file  : " && type_text korvane.pfn && type_keys Enter
await "New file  : " && type_text fonts && type_keys Enter
if await "Hit any key to return to system"; then
  expect_line "Path/File access error in module KORVANE  at address 0013:0001"
  sleep 1
  screen | grep -q "EXIT=" && fail "ended before a key was pressed"
  type_keys Space
  await "EXIT=0"
fi

# The typing on the screen, the dialog in the file; Alt+x and Up beep (the byte 7 lands in the
# file), F1 is ignored and Ctrl+Left moves the cursor.
start output_redirected "> out.txt"
sleep 2 && type_text korvane.pfn
await "korvane.pfn" && type_keys M-x Up F1 C-Left Enter && type_text korvane.cpf && type_keys Enter
if await "EXIT=0"; then
  expected=$'\r\nKORVANE ver.'"$version"$'\r\n\r\nOld file  : \a\akorvane.pfn\r\nNew file  : korvane.cpf\r\n\r\n  7 Letters converted\r\n\r\n'
  [[ $(cat "$scratch/output_redirected/out.txt"; echo .) == "$expected." ]] ||
    fail "out.txt: $(od -c "$scratch/output_redirected/out.txt" | head -5)"
fi

if ((failures > 0)); then
  echo "$failures failures"
  exit 1
fi
echo "every console run as expected"

#!/usr/bin/env bash
# Whole-process benchmark: korvane converts a 256-letter font with both streams redirected,
# paired run for run with `cp` of the same source file. Prints the median ratio of the wall
# times, the system calls of one run (strace -c -f) and its peak memory.
#
# Usage: bench/whole_run.sh [KORVANE] [RUNS]
#   KORVANE  the program to measure (default build/bench/korvane, built by
#            `cmake --workflow --preset bench`)
#   RUNS     number of paired runs (default 200)
# Targets: ratio at most 1.2, at most 900 system calls.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/timing.sh
korvane=$(realpath "${1:-build/bench/korvane}")
runs=${2:-200}
enterScratch

# 9 header bytes, then 256 letters of 128 pixel characters in a varied pattern.
{
  printf 'HEADER-9B'
  for ((i = 0; i < 256; ++i)); do
    printf '%0128d' 0 | tr 0 "$((i % 2))"
  done
} >SRC.PFN
printf 'src.pfn\r\ndst.cpf\r\n' >answers

convert() { "$korvane" <answers >dialog; }

# One run first, to check the conversion and to warm the caches.
convert
if ! grep -q '256 Letters converted' dialog; then
  echo "the run did not convert:"
  cat -A dialog
  exit 1
fi
[[ $(stat -c %s DST.CPF) -eq $((9 + 16 * 257)) ]] || { echo "DST.CPF has the wrong size"; exit 1; }

ratios=()
korvaneTimes=()
cpTimes=()
for ((run = 0; run < runs; ++run)); do
  rm -f DST.CPF COPY.PFN
  timeOnce convert
  k=$took
  timeOnce cp SRC.PFN COPY.PFN
  c=$took
  korvaneTimes+=("$k")
  cpTimes+=("$c")
  ratios+=("$(awk -v k="$k" -v c="$c" 'BEGIN { printf "%.4f", k / c }')")
done

echo "paired runs:            $runs"
echo "median korvane:         $(median "${korvaneTimes[@]}") us"
echo "median cp:              $(median "${cpTimes[@]}") us"
echo "median ratio korvane/cp: $(median "${ratios[@]}") (target: at most 1.2)"

if command -v strace >/dev/null; then
  rm -f DST.CPF
  strace -c -f -o syscalls.txt "$korvane" <answers >dialog
  total=$(awk '$NF == "total" { print $(NF - 2) + 0 }' syscalls.txt)
  echo "system calls of one run: $total (target: at most 900)"
  sed 's/^/  /' syscalls.txt
else
  echo "system calls of one run: strace not installed"
fi

if [[ -x /usr/bin/time ]]; then
  rm -f DST.CPF
  /usr/bin/time -f '%M' -o peak.txt "$korvane" <answers >dialog
  echo "peak memory of one run: $(cat peak.txt) KiB (maximum resident set size)"
fi

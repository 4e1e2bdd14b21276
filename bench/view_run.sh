#!/usr/bin/env bash
# Whole-process benchmark of korvane-view on a 257-letter CPF font, as korvane writes one from
# 256 letters: the sheet drawn into a file, the --ascii sheet, and the PNG written. Prints the
# median and the slowest wall time of each, start to end of the process.
#
# Usage: bench/view_run.sh [KORVANE_VIEW] [RUNS]
#   KORVANE_VIEW  the program to measure (default build/bench/korvane-view, built by
#                 `cmake --workflow --preset bench`)
#   RUNS          runs of each (default 200)
# Target: each median under 10 ms.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/timing.sh
view=$(realpath "${1:-build/bench/korvane-view}")
runs=${2:-200}
enterScratch

# 9 header bytes, then 257 letters of 16 bytes in a varied pattern.
python3 -c '
import sys
sys.stdout.buffer.write(b"HEADER-9B" + bytes(i * 37 % 251 for i in range(257 * 16)))' >font.cpf
"$view" font.cpf >sheet
grep -q '^CPF, 257 letters of 16 bytes$' sheet || { echo "the sheet was not drawn"; exit 1; }

measure() {
  local what=$1
  shift
  local times=()
  for ((run = 0; run < runs; ++run)); do
    timeOnce "$@"
    times+=("$took")
  done
  printf '%-22s median %6s ms   slowest %6s ms\n' "$what" \
    "$(milliseconds "$(median "${times[@]}")")" "$(milliseconds "$(slowest "${times[@]}")")"
}

sheet() { "$view" font.cpf >sheet; }
ascii() { "$view" --ascii font.cpf >sheet; }
png() { "$view" --png font.png font.cpf; }
png4() { "$view" --png font.png --scale 4 font.cpf; }
measure "sheet" sheet
measure "--ascii sheet" ascii
measure "--png" png
measure "--png --scale 4" png4

#!/usr/bin/env bash
# Whole-process benchmark of korvane-view on a 257-letter CPF font, as korvane writes one from
# 256 letters: the sheet drawn into a file, the --ascii sheet, the PNG written, and the CPF
# compared with a 256-letter PFN. Prints the median and the slowest wall time of each, start to
# end of the process; then the peak resident memory of the runs on the largest file the viewer
# takes (a 16 MiB CPF) and of the largest image it writes.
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
# And a PFN of 256 letters beside it, which the CPF is not what korvane makes of.
python3 -c '
import sys
sys.stdout.buffer.write(b"HEADER-9B" + bytes(48 + (i * 37 % 251) % 2 for i in range(256 * 128)))' >font.pfn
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
png() { "$view" --png font.png font.cpf >notes; }
png4() { "$view" --png font.png --scale 4 font.cpf >notes; }
measure "sheet" sheet
measure "--ascii sheet" ascii
measure "--png" png
measure "--png --scale 4" png4
compare() { "$view" font.pfn font.cpf >compared || true; }
measure "compare PFN with CPF" compare

# The largest file the viewer takes, 16 MiB of letters after the header.
python3 -c '
import sys
sys.stdout.buffer.write(b"HEADER-9B" + bytes(i * 37 % 251 for i in range(16)) * ((16 << 20) // 16 - 1))' >big.cpf
# GNU time tells a child's own peak, as a small process that forks it.
peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
if [[ ! -x /usr/bin/time ]]; then
  echo "no /usr/bin/time (GNU time) to measure the peak memory with"
  exit 0
fi
printf '%-38s %6d KiB\n' "peak, sheet of a 16 MiB CPF" "$(peak "$view" big.cpf)"
printf '%-38s %6d KiB\n' "peak, --ascii sheet of a 16 MiB CPF" "$(peak "$view" --ascii big.cpf)"
printf '%-38s %6d KiB\n' "peak, largest image (2335 x 999841)" \
  "$(peak "$view" --png big.png --scale 16 --letter 0-62239 big.cpf)"

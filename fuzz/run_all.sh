#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, from the seeds in
# fuzz/corpus/<target>/, as many at a time as there are processors to run them on (each target
# takes one), so that each still fuzzes its whole time. FUZZ_JOBS sets how many at a time.
# New inputs go to a scratch corpus, never into the repository. Fails on any finding and shows
# the input that caused it.
# Usage: fuzz/run_all.sh [BUILD_DIR] [SECONDS] [extra libFuzzer flags...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build/fuzz}")
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
at_a_time=${FUZZ_JOBS:-$(nproc)}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One target for its time; its log and its exit status in its scratch directory.
fuzz_one() {
  local binary=$1 target=${1##*/fuzz_}
  local status=0
  "$binary" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$scratch/$target/artifacts/" "${@:2}" \
    "$scratch/$target/corpus" "$here/corpus/$target" >"$scratch/$target/log" 2>&1 || status=$?
  echo "$status" >"$scratch/$target/status"
}

targets=()
for binary in "$build"/fuzz/fuzz_*; do
  [[ -x $binary ]] || continue
  target=${binary##*/fuzz_}
  targets+=("$target")
  mkdir -p "$scratch/$target/corpus" "$scratch/$target/artifacts"
  while (($(jobs -rp | wc -l) >= at_a_time)); do wait -n || true; done
  echo "== $target: $seconds s"
  fuzz_one "$binary" "$@" &
done
wait

found=0
for target in "${targets[@]}"; do
  echo "== $target"
  grep -E '^(Done|stat::number_of_executed_units)' "$scratch/$target/log" || true
  status=$(cat "$scratch/$target/status")
  if ((status != 0)); then
    found=1
    echo "!! $target found a fault (exit $status):"
    tail -n 60 "$scratch/$target/log"
    for artifact in "$scratch/$target/artifacts"/*; do
      [[ -f $artifact ]] || continue
      echo "input $artifact:"
      od -A d -t x1z "$artifact" | head -n 40
    done
  fi
done
exit "$found"

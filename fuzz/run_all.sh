#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, from the seeds in fuzz/corpus/<target>/.
# New inputs go to a scratch corpus, never into the repository. Fails on the first finding and
# shows the input that caused it.
# Usage: fuzz/run_all.sh [BUILD_DIR] [SECONDS] [extra libFuzzer flags...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build/fuzz}")
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

found=0
for binary in "$build"/fuzz/fuzz_*; do
  [[ -x $binary ]] || continue
  target=${binary##*/fuzz_}
  mkdir -p "$scratch/$target/corpus" "$scratch/$target/artifacts"
  echo "== $target: $seconds s"
  status=0
  "$binary" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$scratch/$target/artifacts/" "$@" \
    "$scratch/$target/corpus" "$here/corpus/$target" >"$scratch/$target/log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units)' "$scratch/$target/log" || true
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

# Sourced by the whole-process benchmarks: a scratch directory to run in, and the wall times of
# commands run in this shell, in microseconds.

# Makes a scratch directory, removed when the benchmark ends, and goes into it.
enterScratch() {
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  cd "$scratch"
}

# Times one command into `took` (microseconds), in this shell: no subshell adds to its time.
took=0
timeOnce() {
  local start=$EPOCHREALTIME
  "$@"
  local end=$EPOCHREALTIME
  took=$((${end/./} - ${start/./}))
}

# The median of the numbers given, the mean of the middle two for an even count.
median() {
  printf '%s\n' "$@" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The largest of the numbers given.
slowest() { printf '%s\n' "$@" | sort -g | tail -n 1; }

# Microseconds as milliseconds with two decimals.
milliseconds() { awk -v us="$1" 'BEGIN { printf "%.2f", us / 1000 }'; }

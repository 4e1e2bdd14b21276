# Sourced by the memcheck runs: what makes a run under valgrind's memcheck unclean, and one run
# of a program judged so.

# Prints the faults that the log of one run shows: each descriptor the program opened and left
# open (valgrind lists the inherited ones with "<inherited from parent>"), and every line of an
# invalid access, a use of undefined values, a leak or a non-zero error count. Clean: nothing.
memcheck_faults() {
  awk '/Open .*descriptor [0-9]+:/ { fd = $0; next }
       fd != "" { if ($0 !~ /inherited from parent/) print fd; fd = "" }' "$1"
  grep -E 'ERROR SUMMARY: [1-9]|Invalid|uninitialised|definitely lost' "$1" || true
}

# Runs PROGRAM under VALGRIND with the arguments after NAME and EXPECTED, in the current
# directory, its log and streams in NAME.log, NAME.out and NAME.err; prints "ok   NAME", or
# "FAIL NAME" with the log and the errors when it is unclean or its exit status is not EXPECTED,
# counting it in memcheck_failures.
memcheck_failures=0
memcheck_run() {
  local valgrind=$1 program=$2 name=$3 expected=$4
  shift 4
  local status=0
  "$valgrind" -q --error-exitcode=99 --leak-check=full --track-fds=yes \
    --log-file="$name.log" "$program" "$@" >"$name.out" 2>"$name.err" || status=$?
  if ((status != expected)) || [[ -n $(memcheck_faults "$name.log") ]]; then
    echo "FAIL $name (exit $status, expected $expected)"
    cat "$name.log" "$name.err"
    memcheck_failures=$((memcheck_failures + 1))
  else
    echo "ok   $name"
  fi
}

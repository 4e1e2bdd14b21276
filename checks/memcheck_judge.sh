# Sourced by the memcheck runs: what makes a run under valgrind's memcheck unclean.

# Prints the faults that the log of one run shows: each descriptor the program opened and left
# open (valgrind lists the inherited ones with "<inherited from parent>"), and every line of an
# invalid access, a use of undefined values, a leak or a non-zero error count. Clean: nothing.
memcheck_faults() {
  awk '/Open .*descriptor [0-9]+:/ { fd = $0; next }
       fd != "" { if ($0 !~ /inherited from parent/) print fd; fd = "" }' "$1"
  grep -E 'ERROR SUMMARY: [1-9]|Invalid|uninitialised|definitely lost' "$1" || true
}

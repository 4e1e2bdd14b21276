#!/usr/bin/env bash
# The line that ends the tests counts the skipped ones by reason, from ctest's log: GoogleTest's
# skips by the line after "Skipped", a script's by its "SKIP:" line; a passed test counts not.
# Usage: skip_summary_check.sh SKIP_SUMMARY
set -euo pipefail
log=$(mktemp)
trap 'rm -f "$log" "$log.tmp"' EXIT
cat > "$log" <<'LOG'
1/5 Testing: A.B
Output:
----------------------------------------------------------
[ RUN      ] A.B
/x/y.cpp:12: Skipped
need root to change the user

[  SKIPPED ] A.B (0 ms)
<end of output>
Test Pass Reason:
Skip regular expression found in output. Regex=[\[  SKIPPED \]]
2/5 Testing: A.C
/x/y.cpp:15: Skipped
need root to change the user; and more
[  SKIPPED ] A.C (0 ms)
Skip regular expression found in output. Regex=[\[  SKIPPED \]]
3/5 Testing: man.examples
SKIP: /usr/share/unifont/unifont.hex, which korvane-pfn(1) names, is not installed
Test Passed.
4/5 Testing: A.D
[  PASSED  ] 1 test.
Test Passed.
5/5 Testing: A.E
/x/y.cpp:15: Skipped

[  SKIPPED ] A.E
Skip regular expression found in output. Regex=[\[  SKIPPED \]]
LOG
expected='skipped: 1 need root to change the user; 1 need root to change the user; and more; 1 /usr/share/unifont/unifont.hex, which korvane-pfn(1) names, is not installed; 1 without a reason given'
got=$(sh "$1" "$log")
[[ $got == "$expected" ]] || { echo "got:      $got" >&2; echo "expected: $expected" >&2; exit 1; }
# While ctest runs, which is when it runs the summary, its log is the one with .tmp after it.
mv "$log" "$log.tmp"
printf '1/1 Testing: A.D\nTest Passed.\n' > "$log"
got=$(sh "$1" "$log")
[[ $got == "$expected" ]] || { echo "the log of the run going on was not read: $got" >&2; exit 1; }
rm "$log.tmp"
[[ -z $(sh "$1" "$log") ]] || { echo "a run without skips is said to have some" >&2; exit 1; }

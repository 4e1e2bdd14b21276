#!/bin/sh
# After the tests, one line that counts the skipped tests by their reason, which ctest itself
# keeps in its log: "skipped: 8 need root to change the user; 1 ...". A GoogleTest test gives
# its reason on the line after the one that says "Skipped"; a script, on a line "SKIP: reason"
# before it exits with the status that skips it. Nothing is said when no test was skipped.
# Usage: skip_summary.sh LAST_TEST_LOG
# While ctest runs, and so when it runs this, its log is still LAST_TEST_LOG.tmp.
log=$1
[ -r "$log.tmp" ] && log=$log.tmp
[ -r "$log" ] || exit 0
awk '
  function endTest() {
    if (skipped) { if (!(reason in count)) order[++reasons] = reason; ++count[reason]; ++total }
    skipped = 0; reason = ""; reasonNext = 0
  }
  /^[0-9]+\/[0-9]+ Testing: / { endTest(); next }
  reasonNext {
    reasonNext = 0
    if ($0 !~ /^\[  SKIPPED \]/ && $0 != "") reason = $0
    next
  }
  /: Skipped$/ { reasonNext = 1; next }
  /^SKIP: / { reason = substr($0, 7); skipped = 1; next }
  /^Skip regular expression found in output/ { skipped = 1; next }
  END {
    endTest()
    if (total == 0) exit
    line = "skipped: "
    for (i = 1; i <= reasons; ++i) {
      text = order[i] == "" ? "without a reason given" : order[i]
      line = line (i > 1 ? "; " : "") count[order[i]] " " text
    }
    print line
  }' "$log"

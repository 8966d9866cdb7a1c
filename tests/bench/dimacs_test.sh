#!/bin/sh
# bench/dimacs.sh runs end to end on two small graphs (MoMC left out): it
# prints each graph's size and count, and fails when a published size
# disagrees with teamplan's.
# Usage: tests/bench/dimacs_test.sh SOURCE_DIR BUILD_DIR
set -u
src=$1
build=$2
command -v bc >/dev/null && command -v python3 >/dev/null || {
  echo "dimacs_test: bc or python3 missing"
  exit 77
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {
  SHARED_DIR=$work/none CAP=20 REPEAT=1 NODES=1 \
    bash "$src/bench/dimacs.sh" "$1" "$build" >"$work/table" 2>"$work/err"
}
run "$src/tests/bench/graphs" || {
  echo "dimacs_test: dimacs.sh failed on sound graphs"
  cat "$work/table" "$work/err"
  exit 1
}
# graph n dens omega size count ...
for want in "ring5 5 0.500 2 2 5" "fourpath 8 0.357 4 4 1"; do
  set -- $want
  got=$(awk -v g="$1" '$1 == g { print $1, $2, $3, $4, $5, $6 }' "$work/table")
  if [ "$got" != "$want" ]; then
    echo "dimacs_test: wanted '$want', table has '$got'"
    cat "$work/table" "$work/err"
    exit 1
  fi
done
# Every timing column holds a time: no run failed or timed out.
if awk '$1 == "ring5" || $1 == "fourpath" { for (i = 7; i <= 8; i++) if ($i == "-") bad = 1 } END { exit !bad }' "$work/table"; then
  echo "dimacs_test: a run gave no time"
  cat "$work/table"
  exit 1
fi
mkdir "$work/wrong"
cp "$src/tests/bench/graphs/ring5.clq" "$work/wrong/"
echo "ring5 3" >"$work/wrong/omega.txt"
if run "$work/wrong"; then
  echo "dimacs_test: a wrong published size was let through"
  exit 1
fi
grep -q "ring5: published 3, teamplan 2" "$work/err" || {
  echo "dimacs_test: no message for the wrong size"
  cat "$work/err"
  exit 1
}
echo "dimacs_test: ok"

#!/bin/sh
# Runs fuzz targets for a while on demand and prints how many inputs each
# survived and how fast. Usage: fuzz/run-long.sh [seconds] [processes per
# target] [build folder] [target...]. Needs a build with -DTEAMPICK_FUZZ=ON
# (default build-fuzz); without targets it runs all of them at once.
# New corpus entries and any crash land in <build>/fuzz-long/<target>/.
set -eu
secs=${1:-600}
procs=${2:-2}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${3:-$root/build-fuzz}
if [ $# -gt 3 ]; then
  shift 3
else
  set -- fuzz_extract fuzz_run fuzz_csv fuzz_import fuzz_league fuzz_best
fi
status=0
for target in "$@"; do
  work=$build/fuzz-long/$target
  mkdir -p "$work/corpus" "$work/crashes"
  i=1
  while [ "$i" -le "$procs" ]; do
    "$build/$target" -max_total_time="$secs" -max_len=8192 -timeout=10 \
      -seed="$i" -print_final_stats=1 -artifact_prefix="$work/crashes/" \
      "$work/corpus" "$root/fuzz/corpus/$target" >"$work/log.$i" 2>&1 &
    i=$((i + 1))
  done
done
wait || true
for target in "$@"; do
  work=$build/fuzz-long/$target
  runs=$(cat "$work"/log.* | sed -n 's/^stat::number_of_executed_units: *//p' |
    awk '{ n += $1 } END { print n + 0 }')
  rate=$(cat "$work"/log.* | sed -n 's/^stat::average_exec_per_sec: *//p' |
    awk '{ n += $1 } END { print n + 0 }')
  crashes=$(find "$work/crashes" -type f | wc -l)
  echo "$target: $runs inputs in $secs s x $procs processes ($rate/s)," \
    "$crashes crashes"
  if [ "$crashes" -ne 0 ]; then status=1; fi
done
exit $status

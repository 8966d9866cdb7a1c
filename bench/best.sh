#!/bin/bash
# Figures for the largest-set search: per league the largest size, how many
# sets have it, the in-process search time of findbest (size and count;
# fastest of a few runs) on one thread and on all workers, and the whole
# `teamplan best --count` process time. The R200 leagues run once, capped.
# Usage: bench/best.sh [BUILD_DIR]   (default build; run from the repo)
# CAP=seconds sets the cap (default 60); TEAMPLAN_THREADS lowers the workers.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
gen=${GEN_SEASON:-$here/../shared/bench/gen_season.py}
cap=${CAP:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ ! -f "$gen" ]; then
  echo "best.sh: no league generator at $gen" >&2
  exit 1
fi
bench=$build/bestbench
if [ ! -x "$bench" ]; then
  # Not built by CMake: build it here the same way.
  bench=$work/bestbench
  ${CXX:-c++} -std=c++17 -O2 -pthread -I"$here/teamplan/search" \
    "$here/bench/bestbench.cc" "$here"/teamplan/search/[!m]*.cc \
    -o "$bench" || exit 1
fi
tp=$build/teamplan
[ -x "$tp" ] || tp=
leagues="R30-k12:random:-k:12:30 R30-k16:random:-k:16:30 D30-d12:division:-c:8:30
R64-k12:random:-k:12:64 R64-k16:random:-k:16:64 R64-k32:random:-k:32:64
D64-d12:division:-c:8:64 R130-k12:random:-k:12:130 R130-k16:random:-k:16:130
D130-d12:division:-c:8:130 D130-d16:division:-c:12:130
D200-d16:division:-c:12:200 R200-k12:random:-k:12:200 R200-k16:random:-k:16:200"
cores=$(nproc 2>/dev/null || echo "?")
echo "cores: $cores; workers: ${TEAMPLAN_THREADS:-all}; cap ${cap} s"
printf '%-10s %5s %10s %14s %14s %12s\n' league size count \
  "1-thread_ms" "workers_ms" "process_ms"
# The fastest findbest time of bestbench's output line, or "-".
field() { awk 'NR == 2 { print $'"$1"' }' "$2"; }
for l in $leagues; do
  IFS=: read -r name model flag value n <<<"$l"
  python3 "$gen" "$model" -n "$n" "$flag" "$value" --seed 1 >"$work/$name.edges"
  mkdir -p "$work/$name"
  python3 "$gen" "$model" -n "$n" "$flag" "$value" --seed 1 -f dat -o "$work/$name"
  repeat=5
  case $name in R200*) repeat=1 ;; esac
  one=-
  if TEAMPLAN_THREADS=1 timeout "$cap" "$bench" --count --repeat=$repeat \
    "$work/$name.edges" >"$work/one"; then
    one=$(field 4 "$work/one")
  fi
  size=- count=- many=-
  if timeout "$cap" "$bench" --count --repeat=$repeat "$work/$name.edges" \
    >"$work/many"; then
    size=$(field 2 "$work/many")
    count=$(field 3 "$work/many")
    many=$(field 4 "$work/many")
  fi
  proc=-
  if [ -n "$tp" ]; then
    start=$(date +%s%N)
    if out=$(timeout "$cap" "$tp" best --count "$work/$name"); then
      end=$(date +%s%N)
      proc=$(echo "scale=3; ($end - $start) / 1000000" | bc -l)
      [ "$out" = "$size $count" ] || [ "$size" = - ] ||
        echo "best.sh: $name: teamplan says '$out'" >&2
    fi
  fi
  printf '%-10s %5s %10s %14s %14s %12s\n' "$name" "$size" "$count" "$one" \
    "$many" "$proc"
done
echo "(- : not done within ${cap} s)"

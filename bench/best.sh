#!/bin/bash
# `teamplan best --count` against MoMC, a public maximum-clique solver run on
# the complement of each league (it proves the size only), whole process
# each, on leagues made by ../shared/bench/gen_season.py (seed 1): per league
# the largest size and number of sets, teamplan on one thread, on two and on
# all workers, MoMC on its one thread, and the ratios MoMC time / teamplan
# time (above 1: teamplan is faster). MoMC is built from ../shared/bench/peers
# and left out, with a message, when that folder is absent.
# Usage: bench/best.sh [BUILD_DIR] [LEAGUE...]   (default build; all leagues)
# CAP=seconds caps each run (default 120); REPEAT=n takes the fastest of n
# runs on leagues under a second (default 3).
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift || true
shared=${SHARED_DIR:-$here/../shared}
gen=$shared/bench/gen_season.py
peers=$shared/bench/peers
cap=${CAP:-120}
repeat=${REPEAT:-3}
tp=$build/teamplan
if [ ! -x "$tp" ]; then
  echo "best.sh: no teamplan at $tp (build it first)" >&2
  exit 1
fi
if [ ! -f "$gen" ]; then
  echo "best.sh: no league generator at $gen" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
momc=
if [ -f "$peers/MoMC2016.c" ]; then
  if gcc -O3 -DMOMC -w -o "$work/MoMC" "$peers/MoMC2016.c" -lm; then
    momc=$work/MoMC
  else
    echo "best.sh: MoMC did not build; its columns are left out" >&2
  fi
else
  echo "best.sh: no MoMC source in $peers; its columns are left out" >&2
fi
all="R130-k12:random:-k:12:130 R130-k16:random:-k:16:130
D130-d12:division:-c:8:130 D200-d16:division:-c:12:200
R200-k16:random:-k:16:200 R200-k12:random:-k:12:200
D400-d16:division:-c:12:400 R300-k12:random:-k:12:300"
wanted=${*:-}
# Seconds a command takes (whole process), "-" past the cap (or when it
# fails: MoMC exits with 1 when done, so only timeout's 124 counts there);
# its standard output goes to $work/out.
seconds() {
  local start end status
  start=$(date +%s%N)
  timeout "$cap" "$@" >"$work/out" 2>/dev/null
  status=$?
  if [ $status = 124 ] || { [ $status != 0 ] && [ "$1" = "$tp" ]; }; then
    echo -
    return
  fi
  end=$(date +%s%N)
  echo "scale=3; ($end - $start) / 1000000000" | bc -l | sed 's/^\./0./'
}
# The fastest of up to $repeat runs (one when the first takes a second).
fastest() {
  local best t i
  best=$(seconds "$@")
  for ((i = 1; i < repeat; i++)); do
    case $best in - | [1-9]*) break ;; esac
    t=$(seconds "$@")
    [ "$t" != - ] && [ "$(echo "$t < $best" | bc -l)" = 1 ] && best=$t
  done
  echo "$best"
}
ratio() {
  if [ "$1" = - ] || [ "$2" = - ]; then
    echo -
  else
    echo "scale=3; $1 / $2" | bc -l | sed 's/^\./0./'
  fi
}
cores=$(nproc 2>/dev/null || echo "?")
echo "cores: $cores; cap ${cap} s; times in seconds, whole process"
printf '%-9s %4s %9s %8s %8s %8s %8s %7s %7s\n' league size sets \
  tp-1 tp-2 tp-all momc ratio-1 ratio-all
for l in $all; do
  IFS=: read -r name model flag value n <<<"$l"
  if [ -n "$wanted" ] && [[ " $wanted " != *" $name "* ]]; then continue; fi
  mkdir -p "$work/$name"
  python3 "$gen" "$model" -n "$n" "$flag" "$value" --seed 1 -f dat \
    -o "$work/$name"
  one=$(TEAMPLAN_THREADS=1 fastest "$tp" best --count --quiet "$work/$name")
  answer=$(cat "$work/out")
  two=$(TEAMPLAN_THREADS=2 fastest "$tp" best --count --quiet "$work/$name")
  many=$(fastest "$tp" best --count --quiet "$work/$name")
  [ -z "$answer" ] && answer=$(cat "$work/out")
  size=${answer% *} count=${answer#* }
  [ -z "$answer" ] && size=- count=-
  peer=-
  if [ -n "$momc" ]; then
    python3 "$peers/complement.py" "$work/$name" "$work/$name.clq"
    peer=$(fastest "$momc" "$work/$name.clq")
    clique=$(awk '/Max_CLQ/ { for (i = 1; i < NF; i++) if ($i == "Max_CLQ") print $(i + 1) }' "$work/out")
    if [ "$peer" != - ] && [ "$size" != - ] && [ "$clique" != "$size" ]; then
      echo "best.sh: $name: MoMC says $clique, teamplan $size" >&2
    fi
  fi
  printf '%-9s %4s %9s %8s %8s %8s %8s %7s %7s\n' "$name" "$size" "$count" \
    "$one" "$two" "$many" "$peer" "$(ratio "$peer" "$one")" \
    "$(ratio "$peer" "$many")"
done
echo "(- : not done within ${cap} s; ratio: MoMC time / teamplan time)"

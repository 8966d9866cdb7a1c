#!/bin/bash
# `teamplan best --count` and `--one` against MoMC, a public maximum-clique
# solver run on the complement of each league (it proves the size only),
# whole process each, on leagues made by ../shared/bench/gen_season.py
# (seed 1): per league the largest size and number of sets; teamplan --count
# and --one on one thread and MoMC on its one thread in CPU seconds (user +
# system: the machine may be shared); teamplan --count on two and on all
# workers in wall seconds; and the ratios teamplan CPU time / MoMC CPU time
# (below 1: teamplan is faster). MoMC is built from ../shared/bench/peers and
# left out, with a message, when that folder is absent.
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
# Seconds a command takes (whole process): wall, or with CPU=1 user +
# system; "-" past the cap (or when it fails: MoMC exits with 1 when done,
# so only timeout's 124 counts there); its standard output goes to
# $work/out.
seconds() {
  local status wall cpu
  /usr/bin/time -f '%e %U %S' -o "$work/time" timeout "$cap" "$@" \
    >"$work/out" 2>/dev/null
  status=$?
  if [ $status = 124 ] || { [ $status != 0 ] && [ "$1" = "$tp" ]; }; then
    echo -
    return
  fi
  # time says first when the command's status was not 0 (MoMC's is 1).
  read -r wall user system < <(tail -n 1 "$work/time")
  if [ "${CPU:-0}" = 1 ]; then
    echo "$user + $system" | bc -l | sed 's/^\./0./'
  else
    echo "$wall"
  fi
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
# $1 / $2, a time under 0.01 s (the clock's step) taken as 0.01.
ratio() {
  if [ "$1" = - ] || [ "$2" = - ]; then
    echo -
  else
    echo "scale=3; $1 / ($2 + ($2 < 0.01) * (0.01 - $2))" | bc -l |
      sed 's/^\./0./'
  fi
}
cores=$(nproc 2>/dev/null || echo "?")
echo "cores: $cores; cap ${cap} s; whole process; 1-thread and MoMC columns"
echo "in CPU seconds (user + system), 2 and all workers in wall seconds"
printf '%-9s %4s %9s %8s %8s %8s %8s %8s %7s %7s %7s\n' league size sets \
  count-1 one-1 count-2 count-all momc ratio-c ratio-1 ratio-a
for l in $all; do
  IFS=: read -r name model flag value n <<<"$l"
  if [ -n "$wanted" ] && [[ " $wanted " != *" $name "* ]]; then continue; fi
  mkdir -p "$work/$name"
  python3 "$gen" "$model" -n "$n" "$flag" "$value" --seed 1 -f dat \
    -o "$work/$name"
  one=$(CPU=1 TEAMPLAN_THREADS=1 fastest "$tp" best --count --quiet "$work/$name")
  answer=$(cat "$work/out")
  single=$(CPU=1 TEAMPLAN_THREADS=1 fastest "$tp" best --one --quiet "$work/$name")
  oneline=$(head -1 "$work/out")
  two=$(TEAMPLAN_THREADS=2 fastest "$tp" best --count --quiet "$work/$name")
  [ -z "$answer" ] && answer=$(cat "$work/out")
  many=$(fastest "$tp" best --count --quiet "$work/$name")
  [ -z "$answer" ] && answer=$(cat "$work/out")
  size=${answer% *} count=${answer#* }
  if [ -z "$answer" ]; then
    count=-
    size=${oneline##*: }
    [ -z "$oneline" ] && size=-
  fi
  peer=-
  if [ -n "$momc" ]; then
    python3 "$peers/complement.py" "$work/$name" "$work/$name.clq"
    peer=$(CPU=1 fastest "$momc" "$work/$name.clq")
    clique=$(awk '/Max_CLQ/ { for (i = 1; i < NF; i++) if ($i == "Max_CLQ") print $(i + 1) }' "$work/out")
    if [ "$peer" != - ] && [ "$size" != - ] && [ "$clique" != "$size" ]; then
      echo "best.sh: $name: MoMC says $clique, teamplan $size" >&2
    fi
  fi
  printf '%-9s %4s %9s %8s %8s %8s %8s %8s %7s %7s %7s\n' "$name" "$size" \
    "$count" "$one" "$single" "$two" "$many" "$peer" "$(ratio "$one" "$peer")" \
    "$(ratio "$single" "$peer")" "$(ratio "$many" "$peer")"
done
echo "(- : not done within ${cap} s; ratio-c: teamplan --count on one thread /"
echo "MoMC, ratio-1: --one on one thread / MoMC, ratio-a: --count on all"
echo "workers (wall) / MoMC (CPU); below 1: teamplan is faster)"

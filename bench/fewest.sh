#!/bin/bash
# Figures for the fewest-games search: per league and K, the fewest games,
# how many sets play them, and the whole `teamplan fewest K --count`
# process time (fastest of three runs). Leagues: generated ones (every
# pair that meets plays 1 game), the same with 1 to 4 games a pair, the
# example season, and the real seasons in tests/realdata.
# Usage: bench/fewest.sh [BUILD_DIR]   (default build; run from the repo)
# CAP=seconds caps each run (default 60).
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
gen=${GEN_SEASON:-$here/../shared/bench/gen_season.py}
real=${REALDATA:-$here/../tests/realdata}
cap=${CAP:-60}
tp=$build/teamplan
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ ! -x "$tp" ]; then
  echo "fewest.sh: no teamplan at $tp; build it first" >&2
  exit 1
fi
if [ ! -f "$gen" ]; then
  echo "fewest.sh: no league generator at $gen" >&2
  exit 1
fi
# name:model:flag:value:teams:K values
leagues="R30-k12:random:-k:12:30:4,6,8,10
R30-k16:random:-k:16:30:4,6,8,10
D30-d12:division:-c:8:30:4,6,8,10
RR30:roundrobin:-k:29:30:4,8,12
R200-k12:random:-k:12:200:3,4,5,6
R200-k16:random:-k:16:200:3,4,5,6
D200-d16:division:-c:12:200:3,4,5,6
R200-k180:random:-k:180:200:4,6"
# The fastest of three runs of one command, in milliseconds, or "-".
fastest() {
  local best=- start end ms
  for _ in 1 2 3; do
    start=$(date +%s%N)
    timeout "$cap" "$@" >"$work/out" || { echo -; return; }
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 ))
    if [ "$best" = - ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$best"
}
row() { # league folder, K list
  local name=$1 dir=$2 ks=$3 k ms
  for k in ${ks//,/ }; do
    ms=$(fastest "$tp" fewest "$k" "$dir" --count)
    if [ "$ms" = - ]; then
      printf '%-14s %3s %8s %14s %10s\n' "$name" "$k" - - "over ${cap}s"
    else
      read -r games count <"$work/out"
      printf '%-14s %3s %8s %14s %10s\n' "$name" "$k" "$games" "$count" "$ms"
    fi
  done
}
printf '%-14s %3s %8s %14s %10s\n' league K games sets process_ms
for l in $leagues; do
  IFS=: read -r name model flag value n ks <<<"$l"
  mkdir -p "$work/$name" "$work/W$name"
  python3 "$gen" "$model" -n "$n" "$flag" "$value" --seed 1 -f dat \
    -o "$work/$name"
  row "$name" "$work/$name" "$ks"
  # The same league with 1 to 4 games a pair (fixed seed).
  cp "$work/$name/teams.dat" "$work/W$name/"
  awk 'BEGIN { srand(7) } { for (i = 1; i <= NF; i++) if ($i != 0)
    $i = 1 + int(rand() * 4); print }' "$work/$name/numbers.dat" \
    >"$work/W$name/numbers.dat"
  row "$name-w1..4" "$work/W$name" "$ks"
done
row season "$here/examples/season" 4,6,8,10,12
for d in "$real"/*/; do
  [ -f "$d/numbers.dat" ] && row "$(basename "$d")" "$d" 4,6,8,10
done

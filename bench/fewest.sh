#!/bin/bash
# Figures for the fewest-games search: per league and K, the fewest games,
# how many sets play them, the search's nodes on one worker (with those of
# its counts in bulk; bench/fewestnodes), `teamplan fewest K --count` on
# one thread (TEAMPLAN_THREADS=1) and on all workers (CPU seconds of the
# whole process, and wall seconds on all workers), and, where the fewest
# is 0, the plain bitset counter bench/plaincount (it closes the last two
# picks) on the same count, with its count beside teamplan's. Leagues:
# those of the fewest notes (random with 12, n/2 and 0.9n opponents, an
# all-meet round robin, "-w14" with 1 to 4 games a pair; seed 1), the
# example season and the real seasons in tests/realdata. The machine's
# load shows in the wall times; the CPU times and nodes move less.
# Usage: bench/fewest.sh [BUILD_DIR] [LEAGUE...]  (default build; all)
# CAP=seconds caps each run (default 60); KS="6 8" overrides the K values;
# SHARED_DIR (default ../shared) holds bench/gen_season.py.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift || true
shared=${SHARED_DIR:-$here/../shared}
gen=${GEN_SEASON:-$shared/bench/gen_season.py}
real=${REALDATA:-$here/tests/realdata}
cap=${CAP:-60}
tp=$build/teamplan
plain=$build/plaincount
nodes=$build/fewestnodes
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in "$tp" "$plain" "$nodes"; do
  if [ ! -x "$f" ]; then
    echo "fewest.sh: no $f; build it first" >&2
    exit 1
  fi
done
if [ ! -f "$gen" ]; then
  echo "fewest.sh: no league generator at $gen" >&2
  exit 1
fi
# name:model:flag:value:teams:weights (w14: 1 to 4 games a pair)
leagues="R60-k12:random:-k:12:60:1
R60-k30:random:-k:30:60:1
R60-k54:random:-k:54:60:1
R60-k54-w14:random:-k:54:60:w14
A60-w14:roundrobin:-k:59:60:w14
R100-k12:random:-k:12:100:1
R100-k50:random:-k:50:100:1
R100-k90:random:-k:90:100:1
A100-w14:roundrobin:-k:99:100:w14
R200-k12:random:-k:12:200:1
R200-k100:random:-k:100:200:1
R200-k180:random:-k:180:200:1
A200-w14:roundrobin:-k:199:200:w14"
ks=${KS:-6 8 10 12}
# Runs a command under the cap: sets out (its first line), cpu and wall
# (seconds), or out "-" when it failed or ran out of time.
measure() {
  local started ended
  started=$(date +%s%N)
  if /usr/bin/time -f '%U %S' -o "$work/time" timeout "$cap" "$@" \
    >"$work/out" 2>/dev/null; then
    ended=$(date +%s%N)
    out=$(head -n 1 "$work/out")
    cpu=$(awk '{ printf "%.2f", $1 + $2 }' "$work/time")
    wall=$(awk -v ns=$((ended - started)) 'BEGIN { printf "%.2f", ns / 1e9 }')
  else
    out=- cpu=- wall=-
  fi
}
row() { # league name, folder
  local name=$1 dir=$2 k games count one all allwall plainfig searched
  for k in $ks; do
    measure "$nodes" "$dir" "$k"
    searched=$(awk '{ print $3 }' <<<"$out")
    TEAMPLAN_THREADS=1 measure "$tp" fewest "$k" "$dir" --count
    one=$cpu
    read -r games count <<<"$out"
    measure "$tp" fewest "$k" "$dir" --count
    all=$cpu allwall=$wall
    if [ "$games" = - ]; then
      read -r games count <<<"$out"
    fi
    plainfig=
    if [ "$games" = 0 ]; then
      measure "$plain" "$dir" "$k"
      if [ "$out" = - ]; then
        plainfig="over ${cap}s"
      else
        read -r pcount pms <<<"$out"
        plainfig="$cpu s ($([ "$pcount" = "$count" ] && echo same ||
          echo "DIFFERS: $pcount"))"
      fi
    fi
    printf '%-12s %3s %6s %24s %12s %9s %9s %8s  %s\n' "$name" "$k" \
      "${games:--}" "${count:--}" "${searched:--}" "$one" "$all" "$allwall" \
      "$plainfig"
  done
}
printf '%-12s %3s %6s %24s %12s %9s %9s %8s  %s\n' league K games sets \
  nodes one_cpu all_cpu all_wall "plain counter cpu (its count)"
for l in $leagues; do
  IFS=: read -r name model flag value n weights <<<"$l"
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$name"; then continue; fi
  mkdir -p "$work/$name"
  python3 "$gen" "$model" -n "$n" "$flag" "$value" --seed 1 -f dat \
    -o "$work/$name" >/dev/null
  if [ "$weights" = w14 ]; then # 1 to 4 games a pair (fixed seed)
    awk 'BEGIN { srand(7) } { for (i = 1; i <= NF; i++) if ($i != 0)
      $i = 1 + int(rand() * 4); print }' "$work/$name/numbers.dat" \
      >"$work/$name/w" && mv "$work/$name/w" "$work/$name/numbers.dat"
  fi
  row "$name" "$work/$name"
done
if [ $# -eq 0 ]; then
  row season "$here/examples/season"
  for d in "$real"/*/; do
    [ -f "$d/numbers.dat" ] && row "$(basename "$d")" "$d"
  done
fi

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
# Every league of ../shared/bench/KNOWN.md is here with its known answer
# (largest size, and the number of sets where an exact count finished),
# and the "known" column says whether teamplan agrees ("ok"), does not
# ("WRONG", with a message), or the league has no exact answer ("-").
# Usage: bench/best.sh [BUILD_DIR] [LEAGUE... | all]   (default build; the
# eight leagues of the README's table; `all`: every league of KNOWN.md)
# CAP=seconds caps each run (default 120); REPEAT=n takes the fastest of n
# runs on leagues under a second (default 3). Exits with 1 when a size or
# count differs from the known one or a size from MoMC's.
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
# name:model:flag:value:teams:largest:sets (an empty field: not known).
known="R30-k12:random:-k:12:30:6:28 R30-k16:random:-k:16:30:5:5
R30-k15:random:-k:15:30:6:3 R64-k12:random:-k:12:64:15:3
R64-k16:random:-k:16:64:13:1 R64-k32:random:-k:32:64:7:14
R130-k12:random:-k:12:130:32:71 R130-k16:random:-k:16:130:28:6
R200-k12:random:-k:12:200:50: R200-k16:random:-k:16:200:43:
R300-k12:random:-k:12:300:: R400-k12:random:-k:12:400::
R1000-k12:random:-k:12:1000:: R400-k16:random:-k:16:400::
D30-d12:division:-c:8:30:6:11 D30-d16:division:-c:12:30:5:5
D64-d12:division:-c:8:64:13:389 D64-d16:division:-c:12:64:12:64
D130-d12:division:-c:8:130:26:2891232 D130-d16:division:-c:12:130:25:69
D200-d12:division:-c:8:200:40: D200-d16:division:-c:12:200:39:940
D400-d12:division:-c:8:400:80: D400-d16:division:-c:12:400:79:
D1000-d16:division:-c:12:1000::"
default="R130-k12 R130-k16 D130-d12 D200-d16 R200-k16 R200-k12 D400-d16
R300-k12"
wanted=${*:-$default}
[ "$wanted" = all ] && wanted=$(for l in $known; do echo "${l%%:*}"; done)
for name in $wanted; do
  if [[ " $(for l in $known; do echo "${l%%:*}"; done | tr '\n' ' ') " != *" $name "* ]]; then
    echo "best.sh: no league $name in KNOWN.md's list" >&2
    exit 2
  fi
done
# The leagues asked for, in the order asked.
all=$(for name in $wanted; do
  for l in $known; do [ "${l%%:*}" = "$name" ] && echo "$l"; done
done)
# seconds, fastest and ratio.
. "$here/bench/timing.sh"
cores=$(nproc 2>/dev/null || echo "?")
echo "cores: $cores; cap ${cap} s; whole process; 1-thread and MoMC columns"
echo "in CPU seconds (user + system), 2 and all workers in wall seconds"
printf '%-9s %4s %9s %8s %8s %8s %8s %8s %7s %7s %7s %5s\n' league size sets \
  count-1 one-1 count-2 count-all momc ratio-c ratio-1 ratio-a known
wrong=0
for l in $all; do
  IFS=: read -r name model flag value n largest sets <<<"$l"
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
      wrong=1
    fi
  fi
  agrees=-
  if [ -n "$largest" ] && [ "$size" != - ]; then
    agrees=ok
    [ "$size" != "$largest" ] && agrees=WRONG
    [ -n "$sets" ] && [ "$count" != - ] && [ "$count" != "$sets" ] &&
      agrees=WRONG
    if [ $agrees = WRONG ]; then
      echo "best.sh: $name: KNOWN.md says $largest ($sets sets), teamplan $size ($count)" >&2
      wrong=1
    fi
  fi
  printf '%-9s %4s %9s %8s %8s %8s %8s %8s %7s %7s %7s %5s\n' "$name" "$size" \
    "$count" "$one" "$single" "$two" "$many" "$peer" "$(ratio "$one" "$peer")" \
    "$(ratio "$single" "$peer")" "$(ratio "$many" "$peer")" "$agrees"
done
echo "(- : not done within ${cap} s; ratio-c: teamplan --count on one thread /"
echo "MoMC, ratio-1: --one on one thread / MoMC, ratio-a: --count on all"
echo "workers (wall) / MoMC (CPU); below 1: teamplan is faster)"
exit "$wrong"

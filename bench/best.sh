#!/bin/bash
# Figures for the largest-set search: per league the largest size, how many
# sets have it, the search time (fastest of a few runs, in process) and,
# when build/teamplan has the best command, the whole `teamplan best
# --count` process time. R200 leagues get the size-only proof, capped.
# Usage: bench/best.sh [BUILD_DIR]   (default build; run from the repo)
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
gen=${GEN_SEASON:-$here/../shared/bench/gen_season.py}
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
  ${CXX:-c++} -std=c++17 -O2 -I"$here/teamplan" "$here/bench/bestbench.cc" \
    "$here"/teamplan/mis.cc "$here"/teamplan/mislocal.cc "$here"/teamplan/missearch.cc -o "$bench" || exit 1
fi
leagues="R30-k12:random:-k:12:30 R30-k16:random:-k:16:30 D30-d12:division:-c:8:30
R64-k12:random:-k:12:64 R64-k16:random:-k:16:64 R64-k32:random:-k:32:64
D64-d12:division:-c:8:64 R130-k12:random:-k:12:130 R130-k16:random:-k:16:130
D130-d12:division:-c:8:130 D130-d16:division:-c:12:130
D200-d16:division:-c:12:200"
hard="R200-k12:random:-k:12:200 R200-k16:random:-k:16:200"
make() { # name model flag value n
  python3 "$gen" "$2" -n "$5" "$3" "$4" --seed 1 >"$work/$1.edges"
  mkdir -p "$work/$1"
  python3 "$gen" "$2" -n "$5" "$3" "$4" --seed 1 -f dat -o "$work/$1"
}
files=()
for l in $leagues; do
  IFS=: read -r name model flag value n <<<"$l"
  make "$name" "$model" "$flag" "$value" "$n"
  files+=("$work/$name.edges")
done
echo "== size and count (count_ms: whole findbest; size_ms: size proof alone)"
"$bench" --repeat=5 "${files[@]}"
echo "== size only, ${CAP:-60} s cap each"
for l in $hard; do
  IFS=: read -r name model flag value n <<<"$l"
  make "$name" "$model" "$flag" "$value" "$n"
  timeout "${CAP:-60}" "$bench" --size "$work/$name.edges" >"$work/out" ||
    echo "$name: no proof within ${CAP:-60} s"
  tail -n +2 "$work/out"
done
tp=$build/teamplan
if [ -x "$tp" ] && "$tp" best --count "$work/R30-k12" >/dev/null 2>&1; then
  echo "== teamplan best --count, whole process"
  for l in $leagues; do
    name=${l%%:*}
    start=$(date +%s%N)
    out=$("$tp" best --count "$work/$name")
    end=$(date +%s%N)
    printf '%-12s %-20s %10.3f ms\n' "$name" "$out" \
      "$(echo "($end - $start) / 1000000" | bc -l)"
  done
else
  echo "== no teamplan best --count in $build yet: process times skipped"
fi

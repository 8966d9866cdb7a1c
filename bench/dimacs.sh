#!/bin/bash
# `teamplan best --one` and `--count` against MoMC on a folder of DIMACS
# clique graphs (FILE.clq: "p edge N M", then "e U V" lines from 1), side
# by side, one thread each, whole process: each graph becomes a season in
# which two teams meet exactly where the graph has no edge, so the largest
# sets are the graph's largest cliques. Per graph: teams, density, the
# published clique number when DIR/omega.txt has it ("NAME OMEGA" lines),
# teamplan's size and count, --one and --count on one thread and MoMC (size
# only) in CPU seconds (user + system: the machine may be shared), and the
# ratios teamplan / MoMC with MoMC's time floored at 0.02 s (below 1:
# teamplan is faster). MoMC is built from ../shared/bench/peers and left
# out, with a message, when that folder is absent. With NODES=1 the search
# nodes of both modes are printed too (build/bestbench, in-process).
# Usage: bench/dimacs.sh DIR [BUILD_DIR] [GRAPH...]  (GRAPH: a name without
# .clq; default every .clq in DIR, smallest file first)
# CAP=seconds caps each run (default 60); REPEAT=n takes the fastest of n
# runs on graphs under a second (default 3). Exits with 1 when a size
# differs from the published one or from MoMC's.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  echo "usage: bench/dimacs.sh DIR [BUILD_DIR] [GRAPH...]" >&2
  exit 2
fi
dir=$1
shift
build=${1:-$here/build}
shift || true
shared=${SHARED_DIR:-$here/../shared}
peers=$shared/bench/peers
cap=${CAP:-60}
repeat=${REPEAT:-3}
tp=$build/teamplan
bench=$build/bestbench
if [ ! -x "$tp" ]; then
  echo "dimacs.sh: no teamplan at $tp (build it first)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
momc=
if [ -f "$peers/MoMC2016.c" ]; then
  if gcc -O3 -DMOMC -w -o "$work/MoMC" "$peers/MoMC2016.c" -lm; then
    momc=$work/MoMC
  else
    echo "dimacs.sh: MoMC did not build; its columns are left out" >&2
  fi
else
  echo "dimacs.sh: no MoMC source in $peers; its columns are left out" >&2
fi
# seconds, fastest and ratio, in CPU seconds here (user + system: the
# machine may be shared).
CPU=1
. "$here/bench/timing.sh"
# The season of graph $1 in folder $2: "meets" is the complement.
toseason() {
  mkdir -p "$2"
  awk -v dir="$2" '
    $1 == "p" { n = $3 }
    $1 == "e" && $2 != $3 { edge[$2, $3] = 1; edge[$3, $2] = 1 }
    END {
      for (i = 1; i <= n; i++) {
        line = ""
        for (j = 1; j <= n; j++)
          line = line (j > 1 ? " " : "") ((i == j || (i, j) in edge) ? 0 : 1)
        print line > (dir "/numbers.dat")
        print "T" i > (dir "/teams.dat")
      }
    }' "$1"
}
graphs=()
if [ $# -gt 0 ]; then
  for name in "$@"; do graphs+=("$dir/$name.clq"); done
else
  while read -r _ f; do graphs+=("$f"); done < <(
    for f in "$dir"/*.clq; do [ -f "$f" ] && echo "$(wc -c <"$f") $f"; done |
      sort -n)
fi
if [ ${#graphs[@]} = 0 ]; then
  echo "dimacs.sh: no .clq graphs in $dir" >&2
  exit 1
fi
nodes=${NODES:-0}
[ "$nodes" = 1 ] && [ ! -x "$bench" ] && {
  echo "dimacs.sh: no bestbench at $bench: nodes left out" >&2
  nodes=0
}
echo "cap ${cap} s; whole process, one thread, CPU seconds (user + system)"
header='%-16s %4s %5s %5s %5s %9s %8s %8s %8s %7s %7s'
line='%-16s %4s %5s %5s %5s %9s %8s %8s %8s %7s %7s'
if [ "$nodes" = 1 ]; then
  header="$header %10s %10s"
  line="$line %10s %10s"
fi
names=(graph n dens omega size count one-1 count-1 momc ratio-1 ratio-c)
[ "$nodes" = 1 ] && names+=(nodes-1 nodes-c)
# shellcheck disable=SC2059
printf "$header\n" "${names[@]}"
wrong=0
for f in "${graphs[@]}"; do
  name=$(basename "$f" .clq)
  if [ ! -f "$f" ]; then
    echo "dimacs.sh: no graph $f" >&2
    continue
  fi
  read -r n m < <(awk '$1 == "p" { print $3, $4; exit }' "$f")
  density=$(echo "scale=3; 2 * $m / ($n * ($n - 1))" | bc -l | sed 's/^\./0./')
  omega=$(awk -v g="$name" '$1 == g { print $2 }' "$dir/omega.txt" 2>/dev/null)
  toseason "$f" "$work/$name"
  single=$(TEAMPLAN_THREADS=1 fastest "$tp" best --one --quiet "$work/$name")
  oneline=$(head -1 "$work/out")
  counted=$(TEAMPLAN_THREADS=1 fastest "$tp" best --count --quiet "$work/$name")
  answer=$(cat "$work/out")
  size=- count=-
  if [ -n "$answer" ]; then
    size=${answer% *} count=${answer#* }
  elif [ -n "$oneline" ]; then
    size=${oneline##*: }
  fi
  peer=-
  if [ -n "$momc" ]; then
    peer=$(fastest "$momc" "$f")
    clique=$(awk '/Max_CLQ/ { for (i = 1; i < NF; i++) if ($i == "Max_CLQ") print $(i + 1) }' "$work/out")
    if [ "$peer" != - ] && [ "$size" != - ] && [ "$clique" != "$size" ]; then
      echo "dimacs.sh: $name: MoMC says $clique, teamplan $size" >&2
      wrong=1
    fi
  fi
  if [ -n "$omega" ] && [ "$size" != - ] && [ "$omega" != "$size" ]; then
    echo "dimacs.sh: $name: published $omega, teamplan $size" >&2
    wrong=1
  fi
  extra=()
  if [ "$nodes" = 1 ]; then
    read -r c z < <(TEAMPLAN_THREADS=1 timeout "$cap" "$bench" "$f" |
      awk 'NR == 2 { print $5, $9 }')
    extra=("${z:--}" "${c:--}")
  fi
  # shellcheck disable=SC2059
  printf "$line\n" "$name" "$n" "$density" "${omega:--}" "$size" "$count" \
    "$single" "$counted" "$peer" "$(ratio "$single" "$peer")" \
    "$(ratio "$counted" "$peer")" "${extra[@]}"
done
echo "(- : not done within ${cap} s; ratio-1: --one / MoMC, ratio-c: --count /"
echo "MoMC, MoMC's time floored at 0.02 s; below 1: teamplan is faster)"
exit "$wrong"

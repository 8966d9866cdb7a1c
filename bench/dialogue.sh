#!/usr/bin/env bash
# Prints the whole-process time and peak memory of teampick for one run and
# for a scripted 1,000-run session through a pipe, on the example season.
# usage: bench/dialogue.sh [BUILD_DIR]   (default: build; needs /usr/bin/time)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
exe=$build/teampick
[ -x "$exe" ] || { echo "bench: build $exe first" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "bench: needs /usr/bin/time (apt-get install time)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top"/examples/season/numbers.dat "$top"/examples/season/teams.dat "$work"
run="7\n4\n10\n11\ny\n24\n"
printf "${run}n\n" >"$work/one"
{ for _ in $(seq 999); do printf "${run}y\n"; done; printf "${run}n\n"; } >"$work/many"

measure() { # label input-file
  local best=""
  for _ in 1 2 3 4 5; do
    ( cd "$work" && /usr/bin/time -f '%e %M' -o "$work/t" "$exe" <"$2" | cat >"$work/out" )
    read -r secs kib <"$work/t"
    if [ -z "$best" ] || awk "BEGIN{exit !($secs < ${best%% *})}"; then best="$secs $kib"; fi
  done
  printf '%-22s %8s s  %6s KiB peak  %8s bytes out\n' "$1" ${best} "$(wc -c <"$work/out")"
}
echo "teampick ($exe), best of 5"
measure "one run" "$work/one"
measure "1,000 runs (pipe)" "$work/many"

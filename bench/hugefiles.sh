#!/bin/sh
# Prints the peak memory and time of one run of build/teampick on huge
# data files (a numbers.dat whose first value has 512 MiB of digits, a
# teams.dat whose first name is one 512 MiB word), next to the example
# season. Usage: bench/hugefiles.sh [build folder]. The files are made in
# a temporary folder and removed at the end.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build}/teampick
season=$root/examples/season
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
size=$((512 * 1024 * 1024))
session='1
2
3
5
y
n
n
'

# Everything after the first value or name of an example file.
rest() { tr '\r' ' ' <"$1" | sed '1s/^[^ 	]*//'; }

mkdir "$tmp/season" "$tmp/number" "$tmp/name"
cp "$season/numbers.dat" "$season/teams.dat" "$tmp/season/"
{ head -c "$size" /dev/zero | tr '\0' 9; rest "$season/numbers.dat"; } \
  >"$tmp/number/numbers.dat"
cp "$season/teams.dat" "$tmp/number/"
cp "$season/numbers.dat" "$tmp/name/"
{ printf Abcdefghijklmnopqrs; head -c $((size - 19)) /dev/zero | tr '\0' x
  rest "$season/teams.dat"; } >"$tmp/name/teams.dat"

printf '%-34s %14s %10s\n' "data files" "peak RSS (KiB)" "time (s)"
for case in season number name; do
  case $case in
  season) what="example season" ;;
  number) what="512 MiB first value" ;;
  name) what="512 MiB first name" ;;
  esac
  (cd "$tmp/$case" && printf %s "$session" |
    /usr/bin/time -f '%M %e' -o "$tmp/time" "$exe" >/dev/null)
  read -r rss secs <"$tmp/time"
  printf '%-34s %14s %10s\n' "$what" "$rss" "$secs"
done

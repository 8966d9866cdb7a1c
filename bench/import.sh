#!/bin/sh
# Times `teamplan import` on generated leagues and prints the figures:
# elapsed seconds and peak memory for a 30-team league playing three rounds (2610 games) and
# for 1000 teams where every team hosts every other (999000 games).
# Usage: bench/import.sh [build/teamplan]
set -eu
exe=${1:-build/teamplan}
case $exe in /*) ;; *) exe=$(pwd)/$exe ;; esac
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"

league() { # teams rounds -> CSV with a header
  awk -v n="$1" -v r="$2" 'BEGIN {
    print "Date,Home Team,Away Team,Venue"
    for (k = 0; k < r; k++)
      for (i = 0; i < n; i++)
        for (j = 0; j < n; j++)
          if (i != j) printf "2024-01-01,\"Club %04d\",Club %04d,\"Park, %d\"\n", i, j, k
  }'
}

run() { # name teams rounds
  league "$2" "$3" >"$1.csv"
  mkdir "$1"
  bytes=$(wc -c <"$1.csv")
  /usr/bin/time -f "%e %M" -o time.txt "$exe" import "$1.csv" -o "$1" >/dev/null
  read -r secs kb <time.txt
  echo "$1: $2 teams, $(($(wc -l <"$1.csv") - 1)) games, $bytes bytes of CSV: $secs s, peak $kb KiB"
}

run season30 30 3
run league1000 1000 1

#!/bin/sh
# Remakes the corpora of teamplan's fuzz targets from the test fixtures
# (teamplan/testdata, tests/transcripts), keeping only the inputs that add
# coverage. Usage: fuzz/seed-teamplan.sh [build folder] (default
# build-fuzz, configured with -DTEAMPICK_FUZZ=ON). Input layouts are
# described at the top of each target's source.
set -eu
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}
data=$root/teamplan/testdata
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
for t in csv import league best; do mkdir "$seeds/fuzz_$t"; done

# An octal escape for a byte value, for printf.
byte() { printf "\\$(printf %o "$1")"; }

# fuzz_csv: every CSV fixture, with the default record limit and with 8.
# fuzz_import: the same bytes as a list of games.
for f in "$data"/import/*.csv "$data"/import/*.txt; do
  name=$(basename "$f")
  { byte 0; cat "$f"; } >"$seeds/fuzz_csv/$name"
  { byte 15; cat "$f"; } >"$seeds/fuzz_csv/$name-limit8"
  cp "$f" "$seeds/fuzz_import/$name"
done
# A whole season of 30 teams, each pair once, as teampick reads it.
awk 'BEGIN { for (a = 1; a <= 30; a++) for (b = a + 1; b <= 30; b++)
  printf "Team %d,Team %d\n", a, b }' >"$seeds/fuzz_import/season30.csv"

# fuzz_league: a size byte, a flags byte, numbers.dat, NUL, teams.dat.
league() { # folder, number of teams, seed name
  flags=0
  [ -f "$1/numbers.dat" ] || flags=$((flags | 1))
  [ -f "$1/teams.dat" ] || flags=$((flags | 2))
  {
    byte $((($2 - 2) % 39))
    byte "$flags"
    [ ! -f "$1/numbers.dat" ] || cat "$1/numbers.dat"
    byte 0
    [ ! -f "$1/teams.dat" ] || cat "$1/teams.dat"
  } >"$seeds/fuzz_league/$3"
}
for dir in "$data"/check/*/; do
  n=30
  if [ -f "$dir/teams.dat" ]; then
    n=$(wc -w <"$dir/teams.dat")
  fi
  if [ -f "$dir/args" ]; then
    n=$(sed -n '2p' "$dir/args")
  fi
  [ "$n" -ge 2 ] && [ "$n" -le 40 ] || n=30
  league "$dir" "$n" "check-$(basename "$dir")"
done
league "$data/small" 12 small
for dir in "$root"/tests/transcripts/*/; do
  league "$dir" 30 "t-$(basename "$dir")"
done

# fuzz_best: teams, sets to keep, `with` teams, then the pairs that meet:
# the small fixture league's first 16 teams and some drawn at random.
awk -v out="$seeds/fuzz_best" '
  function emit(file, n, keep, with,   s, a, b, bit, v, k) {
    s = sprintf("%c%c%c", n - 1, keep, with)
    bit = 0; v = 0
    for (a = 0; a < n; a++) for (b = a + 1; b < n; b++) {
      if (meet[a, b]) v += 2 ^ (bit % 8)
      if (++bit % 8 == 0) { s = s sprintf("%c", v); v = 0 }
    }
    if (bit % 8) s = s sprintf("%c", v)
    printf "%s", s > file
    close(file)
  }
  FNR == NR { for (b = 1; b <= NF; b++) row[NR - 1, b - 1] = $b; next }
  END {
    for (a = 0; a < 12; a++) for (b = 0; b < 12; b++)
      meet[a, b] = row[a, b] != 0 || row[b, a] != 0
    emit(out "/small", 12, 5, 255)
    emit(out "/small-with", 12, 3, 16 * 15 + 2)
    srand(1)
    for (k = 0; k < 12; k++) {
      n = 4 + int(rand() * 13)
      for (a = 0; a < n; a++) for (b = 0; b < n; b++) meet[a, b] = rand() < 0.3
      emit(out "/random-" k, n, k % 8, k % 3 ? 255 : 15 * 16 + k % 4)
    }
  }' "$data/small/numbers.dat" /dev/null

for t in csv import league best; do
  corpus=$root/fuzz/corpus/fuzz_$t
  rm -rf "$corpus"
  mkdir -p "$corpus"
  "$build/fuzz_$t" -merge=1 "$corpus" "$seeds/fuzz_$t" >/dev/null 2>&1
  echo "fuzz_$t: $(ls "$corpus" | wc -l) of $(ls "$seeds/fuzz_$t" | wc -l) seeds kept"
done

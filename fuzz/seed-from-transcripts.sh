#!/bin/sh
# Adds seeds made from the transcript fixtures (tests/transcripts/<case>/
# with numbers.dat, teams.dat and input) to the fuzz corpora:
# fuzz_run/t-<case> holds a whole session, fuzz_extract/t-<case>-numbers
# and -teams the data files read in text mode.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
corpus=$root/fuzz/corpus
for dir in "$root"/tests/transcripts/*/; do
  [ -d "$dir" ] || continue
  case=$(basename "$dir")
  flags=0
  [ -f "$dir/numbers.dat" ] || flags=$((flags | 1))
  [ -f "$dir/teams.dat" ] || flags=$((flags | 2))
  {
    printf "\\$(printf %o "$flags")"
    [ ! -f "$dir/numbers.dat" ] || cat "$dir/numbers.dat"
    printf '\000'
    [ ! -f "$dir/teams.dat" ] || cat "$dir/teams.dat"
    printf '\000'
    [ ! -f "$dir/input" ] || cat "$dir/input"
  } >"$corpus/fuzz_run/t-$case"
  # Mode byte: bit 0 text mode, bits 1-7 set for integers, clear for words.
  if [ -f "$dir/numbers.dat" ]; then
    { printf '\377'; cat "$dir/numbers.dat"; } >"$corpus/fuzz_extract/t-$case-numbers"
  fi
  if [ -f "$dir/teams.dat" ]; then
    { printf '\001'; cat "$dir/teams.dat"; } >"$corpus/fuzz_extract/t-$case-teams"
  fi
done

#!/bin/sh
# Adds seeds made from the transcript fixtures (tests/transcripts/<case>/
# with numbers.dat, teams.dat and input) to the fuzz corpora:
# fuzz_run/t-<case> holds a whole session, fuzz_extract/t-<case>-numbers
# and -teams the data files read in text mode. A data file a case does not
# hold comes from the default season in tests/season/, as the transcript
# runner has it, unless the case's REMOVE lists it.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
corpus=$root/fuzz/corpus
season=$root/tests/season
for from in "$root"/tests/transcripts/*/; do
  [ -d "$from" ] || continue
  case=$(basename "$from")
  dir=$(mktemp -d)
  for f in numbers.dat teams.dat; do
    if [ -f "$from/$f" ]; then
      cp "$from/$f" "$dir/$f"
    elif ! grep -qx "$f" "$from/REMOVE" 2>/dev/null; then
      cp "$season/$f" "$dir/$f"
    fi
  done
  [ ! -f "$from/input" ] || cp "$from/input" "$dir/input"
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
  rm -r "$dir"
done

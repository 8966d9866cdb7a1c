#!/bin/sh
# The README's set-up line installs every package that .ci/run installs for
# the tests, so that the README's test command runs every test on a fresh
# machine (clang and time are for the other builds and the benchmarks).
# Usage: tests/setupline.sh README.md .ci/run
set -eu
readme=$1
ci=$2
line=$(grep -m1 '^sudo apt-get install cmake ' "$readme") || {
  echo "setupline: no 'sudo apt-get install cmake ...' line in $readme"
  exit 1
}
packages=$(sed -n '/^packages=(/,/)/p' "$ci" | tr -d '()' |
  sed 's/^packages=//')
[ -n "$packages" ] || {
  echo "setupline: no packages=(...) list in $ci"
  exit 1
}
missing=
for p in $packages; do
  case $p in clang | time) continue ;; esac
  case " $line " in
  *" $p "*) ;;
  *) missing="$missing $p" ;;
  esac
done
if [ -n "$missing" ]; then
  echo "setupline: $readme's set-up line lacks:$missing"
  exit 1
fi
echo "setupline: $line"

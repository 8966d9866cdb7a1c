# The timing the benchmark scripts share, sourced by them: each sets $here
# (the source folder), $work (a scratch folder), $cap (seconds before a
# run counts as "-"), $repeat and $tp (the teamplan it measures) first.

# Seconds a command takes (whole process, by cputime.py): wall, or with
# CPU=1 user + system; "-" past the cap (or when teamplan fails: MoMC exits
# with 1 when done); its standard output goes to $work/out.
seconds() {
  local wall cpu status
  read -r wall cpu status < <(python3 "$here/bench/cputime.py" "$cap" \
    "$work/out" "$@")
  if [ "$status" = timeout ] || { [ "$status" != 0 ] && [ "$1" = "$tp" ]; }; then
    echo -
  elif [ "${CPU:-0}" = 1 ]; then
    echo "$cpu"
  else
    echo "$wall"
  fi
}
# The fastest of up to $repeat runs (one when the first takes a second).
fastest() {
  local best t i
  best=$(seconds "$@")
  for ((i = 1; i < repeat; i++)); do
    case $best in - | [1-9]*) break ;; esac
    t=$(seconds "$@")
    [ "$t" != - ] && [ "$(echo "$t < $best" | bc -l)" = 1 ] && best=$t
  done
  echo "$best"
}
# $1 / $2, a time under 0.02 s taken as 0.02 (start-up noise below it).
ratio() {
  if [ "$1" = - ] || [ "$2" = - ]; then
    echo -
  else
    printf '%.2f\n' "$(echo "$1 / ($2 + ($2 < 0.02) * (0.02 - $2))" | bc -l)"
  fi
}

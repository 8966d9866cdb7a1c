# Runs zsh's completion for a command line as a user's Tab would, in an
# interactive zsh on a pseudo-terminal, and prints the words it offers,
# one a line. Usage: zsh -f capture.zsh FOLDER LINE, where FOLDER
# holds the completion script _teamplan.
# Each compadd that adds words is also asked, with -A, for the words it
# would add (the calls that only filter, -O, -A or -D, are left alone), and
# those go to a file; a key pressed after the Tab writes the file's end,
# so the reading waits for the completion itself, not for a time.
zmodload zsh/zpty || exit 2
folder=$1 line=$2
capture=$(mktemp) || exit 2
zpty -b shell zsh -f -i || exit 2
zpty -w shell "fpath=(${(q)folder} \$fpath); autoload -U compinit; compinit -u -D
capture=${(q)capture}
compadd() {
  local -a words
  if [[ \${(j: :)@} != *-[OAD]* ]]; then
    builtin compadd -A words \"\$@\"
    (( \$#words )) && print -rl -- \$words >>\$capture
  fi
  builtin compadd \"\$@\"
}
ended() { print -r -- '<end>' >>\$capture }
zle -N ended
bindkey '^X' ended"
zpty -w -n shell "$line"$'\t\C-x'
for i in {1..600}; do
  grep -q '^<end>$' $capture && break
  sleep 0.1
done
grep -v '^<end>$' $capture
grep -q '^<end>$' $capture
ended=$?
zpty -d shell
rm -f $capture
exit $ended

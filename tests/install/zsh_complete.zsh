# Prints the completions that zsh offers for a command line, one a line:
#   zsh -f zsh_complete.zsh FOLDER 'velloran-cli undo '
# FOLDER holds the completion functions (it goes first in fpath). An
# interactive zsh in a pseudo-terminal gets the line and a Tab, nothing
# else: the line is never run. Every candidate that a completion function
# adds goes through compadd, which here also prints it.
zmodload zsh/zpty
zpty completing zsh -f -i
zpty -w completing 'stty -echo; exec 2>/dev/null; PS1='
zpty -w completing "fpath=(${(q)1} \$fpath); autoload -U compinit; compinit -u -D"
zpty -w completing 'zstyle ":completion:*" list-grouped false; zstyle ":completion:*" insert-tab false'
# The markers are written in two pieces, so that no echo of these lines
# could pass for them.
zpty -w completing 'compadd() {
  local -a hits
  if (( $@[(I)-O] || $@[(I)-A] || $@[(I)-D] )); then builtin compadd "$@"; return; fi
  builtin compadd -A hits "$@"
  local hit; for hit in $hits; do print -r -- "HIT""=$hit"; done
  builtin compadd "$@"
}'
zpty -w completing 'completed() { print -r -- "END""=END" }; zle -N completed; bindkey "^X" completed'
zpty -w completing 'bindkey "^I" complete-word'
# -n: no line feed after the Tab and Ctrl+X, so the line is not run.
zpty -n -w completing "$2"$'\t\x18'
local line
while zpty -r completing line; do
  line=${line//[$'\r\n']/}
  [[ $line == *END=END* ]] && break
  [[ $line == *HIT=* ]] && print -r -- ${line#*HIT=}
done
zpty -d completing

# bash completion for velloran-cli: the commands, each command's options,
# files where files go, and for undo the numbers of the runs that
# `velloran-cli history` lists. Installed as
# /usr/share/bash-completion/completions/velloran-cli, where bash-completion
# loads it on the first <Tab> after the command; it also works sourced alone.

_velloran_cli_runs() {
    # The rows of the history begin with the run's number; the header and
    # the notes below do not.
    "${1:-velloran-cli}" history 2>/dev/null | awk '$1 ~ /^[0-9]+$/ { print $1 }'
}

_velloran_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    # bash splits "--journal=FILE" at "=": right after it the word is "=",
    # further on the word before is.
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    COMPREPLY=()

    if ((COMP_CWORD == 1)); then
        if [[ $cur == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "--help -h --version" -- "$cur")
        else
            mapfile -t COMPREPLY < <(compgen -W "rename renumber cache undo history" -- "$cur")
        fi
        return
    fi

    local command=${COMP_WORDS[1]}
    local common="--quiet -q --verbose -v --help -h --version"
    local runs="--dry-run -n --journal --no-journal --all-or-nothing"
    local options
    case $command in
        rename | renumber) options="--prefix --min-length --last --files-from --null -0 $runs $common" ;;
        cache) options="--game-folders $runs $common" ;;
        undo | history) options=$common ;;
        *) return ;;
    esac

    case $prev in
        --prefix | --min-length)
            return # free text
            ;;
        --files-from | --journal)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return
            ;;
    esac

    # After "--" every word is a file.
    local i options_ended=0
    for ((i = 2; i < COMP_CWORD; i++)); do
        [[ ${COMP_WORDS[i]} == -- ]] && options_ended=1
    done
    if ((!options_ended)) && [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi

    case $command in
        history) ;;
        undo)
            # A run of the history by its number, or a journal file.
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(
                compgen -W "$(_velloran_cli_runs "${COMP_WORDS[0]}")" -- "$cur"
                compgen -f -- "$cur"
            )
            ;;
        *)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            ;;
    esac
}

complete -F _velloran_cli velloran-cli

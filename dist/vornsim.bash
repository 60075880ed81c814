# bash completion for vornsim                         -*- shell-script -*-
# Asks the vornsim being completed for its commands, options, boards and
# keys, so the words always match the program.

_vornsim()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local sim=${COMP_WORDS[0]} verb=${COMP_WORDS[1]} i words=""
    # After -- comes the command to run on the board.
    for ((i = 2; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} == -- ]]; then
            if declare -F _command_offset >/dev/null; then
                _command_offset $((i + 1))
            else
                COMPREPLY=($(compgen -c -- "$cur"))
            fi
            return
        fi
    done
    if ((COMP_CWORD == 1)); then
        words="$("$sim" --help 2>/dev/null | sed -n '/^Commands:/,/^$/s/^  \([a-z]\+\) .*/\1/p') --help"
        COMPREPLY=($(compgen -W "$words" -- "$cur"))
        return
    fi
    local keys
    keys=$("$sim" set --help 2>/dev/null | sed -n '/^Keys:/,$s/^  \([^ ]\+\) .*/\1/p' | tr '\n' ' ')
    case $prev in
    --board)
        COMPREPLY=($(compgen -W "$("$sim" boards 2>/dev/null | awk '{print $1}')" -- "$cur"))
        return
        ;;
    --root)
        COMPREPLY=($(compgen -d -- "$cur"))
        return
        ;;
    --set)
        COMPREPLY=($(compgen -S = -W "$keys" -- "$cur"))
        compopt -o nospace 2>/dev/null
        return
        ;;
    --model-string)
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        words=$("$sim" "$verb" --help 2>/dev/null | grep -o -- '--[a-z-]\+' | sort -u)
        [[ $verb == run ]] && words+=" --"
    elif [[ $verb == get || ($verb == set && " $keys " != *" $prev "*) ]]; then
        words=$keys
    fi
    COMPREPLY=($(compgen -W "$words" -- "$cur"))
} &&
    complete -F _vornsim vornsim

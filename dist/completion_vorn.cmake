# Writes the bash completion of vorn from the tool's own command rows
# (vorn --list-commands): the command words of every level, each command's
# options, and the words an argument or option takes.
#   cmake -DVORN=... -DOUT=... -P completion_vorn.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/vorn_rows.cmake)
vorn_read_rows(${VORN})

set(subs "")        # [path]="next words"
set(options "")     # [path]="--options"
set(values "")      # [path --option]="words" (an option that takes a value)
set(positions "")   # [path N]="words", [path *]="words" (the positional from N on)
set(globals "")
set(global_values "")
foreach(g IN LISTS VORN_GLOBALS)
  string(APPEND globals " ${VORN_${g}_name}")
  if(NOT VORN_${g}_meta STREQUAL "")
    string(REPLACE "," " " w "${VORN_${g}_choices}")
    string(APPEND global_values "    [\"${VORN_${g}_name}\"]=\"${w}\"\n")
  endif()
endforeach()

set(seen_paths "")
foreach(c IN LISTS VORN_COMMANDS)
  # Every path begins with "vorn" (bash keys cannot be empty).
  set(words "vorn ${VORN_${c}_words}")
  string(FIND "${words}" " " last REVERSE)
  string(SUBSTRING "${words}" 0 ${last} parent)
  math(EXPR from "${last} + 1")
  string(SUBSTRING "${words}" ${from} -1 word)
  string(MAKE_C_IDENTIFIER "p_${parent}" pid)
  if(NOT DEFINED next_${pid})
    list(APPEND seen_paths "${parent}")
    set(next_${pid} "")
  endif()
  string(APPEND next_${pid} " ${word}")
  set(opts "")
  set(n 0)
  foreach(a IN LISTS VORN_ARGS_${c})
    set(name "${VORN_${a}_name}")
    string(REPLACE "," " " w "${VORN_${a}_choices}")
    if(name MATCHES "^-")
      string(APPEND opts " ${name}")
      if(NOT VORN_${a}_meta STREQUAL "")
        if(w STREQUAL "" AND VORN_${a}_meta STREQUAL "FILE")
          set(w "<file>")
        elseif(w STREQUAL "" AND VORN_${a}_meta STREQUAL "DIR")
          set(w "<dir>")
        endif()
        string(APPEND values "    [\"${words} ${name}\"]=\"${w}\"\n")
      endif()
    else()
      if(NOT w STREQUAL "")
        string(APPEND positions "    [\"${words} ${n}\"]=\"${w}\"\n")
        if(VORN_${a}_flags MATCHES "many")  # several words: the same list for each
          string(APPEND positions "    [\"${words} *\"]=\"${w}\"\n")
        endif()
      endif()
      math(EXPR n "${n} + 1")
    endif()
  endforeach()
  if(NOT opts STREQUAL "")
    string(APPEND options "    [\"${words}\"]=\"${opts}\"\n")
  endif()
endforeach()
foreach(p IN LISTS seen_paths)
  string(MAKE_C_IDENTIFIER "p_${p}" pid)
  string(STRIP "${next_${pid}}" next)
  string(APPEND subs "    [\"${p}\"]=\"${next}\"\n")
endforeach()
string(STRIP "${globals}" globals)

file(WRITE ${OUT} "# bash completion for vorn                            -*- shell-script -*-
# Generated from vorn's command rows at build time.

declare -gA _vorn_subs=(
${subs})
declare -gA _vorn_options=(
${options})
declare -gA _vorn_values=(
${values})
declare -gA _vorn_positions=(
${positions})
declare -gA _vorn_global_values=(
${global_values})

_vorn()
{
    local cur=\${COMP_WORDS[COMP_CWORD]} prev=\${COMP_WORDS[COMP_CWORD-1]}
    local path=vorn npos=0 i w words='' next
    # The command words so far; options, their values and positionals are skipped.
    for ((i = 1; i < COMP_CWORD; i++)); do
        w=\${COMP_WORDS[i]}
        if [[ -n \${_vorn_global_values[\$w]+set} || -n \${_vorn_values[\"\$path \$w\"]+set} ]]; then
            ((i++))
            continue
        fi
        [[ \$w == -* ]] && continue
        next=\${_vorn_subs[\$path]-}
        if ((npos == 0)) && [[ \" \$next \" == *\" \$w \"* ]]; then
            path=\"\$path \$w\"
        else
            ((npos++))
        fi
    done
    if [[ -n \${_vorn_global_values[\$prev]+set} ]]; then
        words=\${_vorn_global_values[\$prev]}
    elif [[ -n \${_vorn_values[\"\$path \$prev\"]+set} ]]; then
        words=\${_vorn_values[\"\$path \$prev\"]}
        if [[ \$words == '<file>' ]]; then
            COMPREPLY=(\$(compgen -f -- \"\$cur\"))
            return
        fi
        if [[ \$words == '<dir>' ]]; then
            COMPREPLY=(\$(compgen -d -- \"\$cur\"))
            return
        fi
    elif [[ \$cur == -* ]]; then
        words=\"${globals} --help \${_vorn_options[\$path]-}\"
    else
        ((npos == 0)) && words=\${_vorn_subs[\$path]-}
        words+=\" \${_vorn_positions[\"\$path \$npos\"]-\${_vorn_positions[\"\$path *\"]-}}\"
    fi
    COMPREPLY=(\$(compgen -W \"\$words\" -- \"\$cur\"))
} &&
    complete -F _vorn vorn
")

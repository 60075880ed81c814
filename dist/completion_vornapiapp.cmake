# Writes the bash completion of vornapiapp from the tool's command tables:
# the families, their operations, the help topics, and the words an
# argument must be one of.
#   cmake -DAPP_SRC=app/vornapiapp.cpp -DOUT=... -P completion_vornapiapp.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/app_words.cmake)
vorn_app_words(${APP_SRC})

list(JOIN VORN_APP_FAMILIES " " families)
set(ops_cases "")
set(arg_cases "")
foreach(f IN LISTS VORN_APP_FAMILIES)
  if(VORN_APP_OPS_${f})
    list(JOIN VORN_APP_OPS_${f} " " ops)
    string(APPEND ops_cases "        ${f}) words=\"${ops}\" ;;\n")
  endif()
  foreach(op IN LISTS VORN_APP_OPS_${f})
    if(DEFINED VORN_APP_CHOICES_${f}_${op})
      math(EXPR cword "${VORN_APP_CHOICE_AT_${f}_${op}} - 1")
      list(JOIN VORN_APP_CHOICES_${f}_${op} " " choices)
      string(APPEND arg_cases "        \"${f} ${op} ${cword}\") words=\"${choices}\" ;;\n")
    endif()
  endforeach()
endforeach()

file(WRITE ${OUT} "# bash completion for vornapiapp                      -*- shell-script -*-
# Generated from the tool's command tables at build time.

_vornapiapp()
{
    local cur=\${COMP_WORDS[COMP_CWORD]} prev=\${COMP_WORDS[COMP_CWORD-1]} words=\"\"
    local families=\"${families}\"
    if [[ \$prev == -h ]]; then
        words=\$families
    elif ((COMP_CWORD == 1)); then
        words=\"-h \$families\"
    elif ((COMP_CWORD == 2)); then
        case \${COMP_WORDS[1]} in
${ops_cases}        esac
    else
        case \"\${COMP_WORDS[1]} \${COMP_WORDS[2]} \$COMP_CWORD\" in
${arg_cases}        esac
    fi
    COMPREPLY=(\$(compgen -W \"\$words\" -- \"\$cur\"))
} &&
    complete -F _vornapiapp vornapiapp
")

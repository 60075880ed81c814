# vorn_app_words(<vornapiapp.cpp>): the words of the tool's command line, read
# from its dispatch tables (kFamilies and the kXxxOps tables), so that the
# man page and the completion follow the tool. Sets in the caller:
#   VORN_APP_FAMILIES           the family words, in table order
#   VORN_APP_OPS_<family>       the operation words of a family
#   VORN_APP_MINARGS_<family>_<op>  the operation's minimum word count (0:
#                               the tool checks none)
#   VORN_APP_CHOICES_<family>_<op>  the words allowed as an argument, where
#                               the tool checks it against a list, and
#   VORN_APP_CHOICE_AT_<family>_<op>  that argument's word number (the
#                               program name is word 1)
function(vorn_app_words src)
  file(READ ${src} text)
  # Word lists: constexpr const char *kName[] = {"a", "b", nullptr};
  string(REGEX MATCHALL "const char \\*( *const)? *k[A-Za-z0-9]+\\[\\] = {[^}]*}" lists "${text}")
  foreach(l IN LISTS lists)
    string(REGEX REPLACE ".*(k[A-Za-z0-9]+)\\[\\].*" "\\1" name "${l}")
    string(REGEX MATCHALL "\"[^\"]+\"" words "${l}")
    string(REPLACE "\"" "" words "${words}")
    set(list_${name} ${words})
  endforeach()
  # Operation tables: constexpr OpRule kName[] = { {"op", n, ...}, ... };
  string(REGEX MATCHALL "OpRule k[A-Za-z0-9]+\\[\\] = {[^;]*};" tables "${text}")
  foreach(t IN LISTS tables)
    string(REGEX REPLACE "^OpRule (k[A-Za-z0-9]+).*" "\\1" name "${t}")
    string(REGEX MATCHALL "{\"[a-z0-9]+\", [0-9]+[^}]*}" rows "${t}")
    set(ops "")
    foreach(r IN LISTS rows)
      string(REGEX REPLACE "^{\"([a-z0-9]+)\", ([0-9]+).*" "\\1;\\2" parts "${r}")
      list(GET parts 0 op)
      list(GET parts 1 min_${name}_${op})
      list(APPEND ops ${op})
      if(r MATCHES "Extra::OneOf, *([0-9]+), *(k[A-Za-z0-9]+)")
        set(at_${name}_${op} ${CMAKE_MATCH_1})
        set(choices_${name}_${op} ${list_${CMAKE_MATCH_2}})
      endif()
    endforeach()
    set(ops_${name} ${ops})
  endforeach()
  # Families: {"family", n, kOps or {}, handler}
  string(REGEX MATCH "FamilyRule kFamilies\\[\\] = {[^;]*};" fam "${text}")
  string(REGEX MATCHALL "{\"[a-z0-9]+\", [0-9]+, ({}|k[A-Za-z0-9]+)" rows "${fam}")
  set(families "")
  foreach(r IN LISTS rows)
    string(REGEX REPLACE "^{\"([a-z0-9]+)\", [0-9]+, ({}|k[A-Za-z0-9]+)$" "\\1;\\2" parts "${r}")
    list(GET parts 0 family)
    list(GET parts 1 table)
    list(APPEND families ${family})
    set(VORN_APP_OPS_${family} "${ops_${table}}" PARENT_SCOPE)
    foreach(op IN LISTS ops_${table})
      set(VORN_APP_MINARGS_${family}_${op} ${min_${table}_${op}} PARENT_SCOPE)
      if(DEFINED choices_${table}_${op})
        set(VORN_APP_CHOICES_${family}_${op} "${choices_${table}_${op}}" PARENT_SCOPE)
        set(VORN_APP_CHOICE_AT_${family}_${op} "${at_${table}_${op}}" PARENT_SCOPE)
      endif()
    endforeach()
  endforeach()
  if(NOT families)
    message(FATAL_ERROR "no command families found in ${src}")
  endif()
  set(VORN_APP_FAMILIES ${families} PARENT_SCOPE)
endfunction()

# Writes vornapiapp(1) from the tool's own help texts: the general help
# names the topics; each topic's help becomes a subsection. Family words
# that the general help leaves out get a subsection when their help is a
# text of its own. A family without a help text (-h prints the general
# help) gets one made from the tool's command table: each operation with
# its arguments, the words allowed where the tool checks them, and the
# line below; a new operation of such a family stops the build until it
# has one.
#   cmake -DAPP=... -DAPP_SRC=app/vornapiapp.cpp -DOUT=... -DVERSION=... -P man_vornapiapp.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/roff.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/app_words.cmake)
vorn_app_words(${APP_SRC})

# Operations of the families without a help text: "<arguments>|<what it does>".
# An argument the tool checks against a word list is shown as that list.
set(doc_vcpsensor_read "|Read one acceleration sample; prints x, y and z in milli-g.")
set(doc_vcpsensor_getoffset "|Get the offset added to every sample; prints x, y and z in milli-g.")
set(doc_vcpsensor_setoffset "x y z|Set the offset added to every sample: x, y and z in milli-g (decimal).")
set(doc_vcpsensor_enable "|Switch the G-sensor on.")
set(doc_vcpsensor_disable "|Switch the G-sensor off.")
set(doc_vcpsensor_getresolution "|Get the measuring range; prints 2G, 4G, 8G or 16G.")
set(doc_vcpsensor_setresolution "range|Set the measuring range.")
set(doc_vcpsensor_getalarmthreshold "|Get the alarm threshold in milli-g and the range it is set for.")
set(doc_vcpsensor_setalarmthreshold "range value|Set the alarm threshold to value milli-g (decimal) in the given range.")
set(doc_vcpsensor_enablealarm "axes|Enable the alarm of the given axes and disable the others.")
set(doc_vcpsensor_disablealarm "|Disable the alarm of every axis.")
set(doc_vcpsensor_getalarm "|Get the axes whose alarm is enabled; prints DISABLE or ENABLE_X, ENABLE_Y, ENABLE_X_Y, ..., ENABLE_X_Y_Z.")
set(doc_vcpsensor_available "|Tell whether the G-sensor is present; prints 1 or 0.")
set(doc_vcpsensor_getstatus "|Tell whether the G-sensor is measuring; prints 1 or 0.")

# vorn_table_section(<out-var> <family>): the subsection of a family made
# from its command table.
function(vorn_table_section out family)
  string(CONCAT text ".SS ${family}\n"
    "The tool has no help text of its own for this family\n"
    ".RB ( \"vornapiapp \\-h ${family}\"\n"
    "prints the general help); its operations:\n")
  foreach(op IN LISTS VORN_APP_OPS_${family})
    if(NOT DEFINED doc_${family}_${op})
      message(FATAL_ERROR "vornapiapp ${family} ${op}: no line for the man page (doc_${family}_${op} in ${CMAKE_CURRENT_LIST_FILE})")
    endif()
    string(REGEX REPLACE "\\|.*" "" args "${doc_${family}_${op}}")
    string(REGEX REPLACE "^[^|]*\\|" "" what "${doc_${family}_${op}}")
    separate_arguments(args)
    list(LENGTH args count)
    math(EXPR words "${count} + 3")
    if(VORN_APP_MINARGS_${family}_${op} GREATER 0 AND NOT words EQUAL VORN_APP_MINARGS_${family}_${op})
      message(FATAL_ERROR "vornapiapp ${family} ${op} takes ${VORN_APP_MINARGS_${family}_${op}} words, "
        "the man page names ${words}")
    endif()
    set(synopsis "\\fBvornapiapp ${family} ${op}\\fR")
    set(word 4)
    foreach(a IN LISTS args)
      if(VORN_APP_CHOICE_AT_${family}_${op} EQUAL word)
        list(JOIN VORN_APP_CHOICES_${family}_${op} "\\fR|\\fB" choices)
        string(APPEND synopsis " \\fB${choices}\\fR")
      else()
        string(APPEND synopsis " \\fI${a}\\fR")
      endif()
      math(EXPR word "${word} + 1")
    endforeach()
    string(APPEND text ".TP\n${synopsis}\n${what}\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

vorn_run_help(general ${APP} -h help)
string(REGEX MATCHALL "vornapiapp -h [a-z0-9]+" listed "${general}")
set(topics "")
foreach(l IN LISTS listed)
  string(REGEX REPLACE ".* " "" t "${l}")
  list(APPEND topics ${t})
endforeach()
if(NOT topics)
  message(FATAL_ERROR "${APP} -h lists no help topic")
endif()
set(tabled "")
foreach(t IN LISTS VORN_APP_FAMILIES)
  if(NOT t IN_LIST topics)
    vorn_run_help(text ${APP} -h ${t})
    if(NOT text STREQUAL general)
      list(APPEND topics ${t})
    else()
      list(APPEND tabled ${t})
    endif()
  endif()
endforeach()

string(CONCAT page
  ".TH VORNAPIAPP 1 \"\" \"vornapi ${VERSION}\" \"User Commands\"\n"
  ".SH NAME\n"
  "vornapiapp \\- run one operation of the vornapi board-support library\n"
  ".SH SYNOPSIS\n"
  ".B vornapiapp\n.I family\n.RI [ operation ]\n.RI [ argument ...]\n.br\n"
  ".B vornapiapp \\-h\n.RI [ topic ]\n"
  ".SH DESCRIPTION\n"
  ".B vornapiapp\n"
  "runs one function of libvornapi (or a short sequence of them) per invocation, "
  "prints the result and exits with the status. "
  "The first word selects a command family, the second, for families with several "
  "operations, the operation; the words after it are its arguments. "
  "Numbers are decimal, or hexadecimal with 0x where the help says so.\n"
  ".PP\n"
  "Word counts are checked before anything is opened. "
  "Around every command the tool turns the library's diagnostic log on "
  "(it creates the setting file and deletes it afterwards) and writes its own log.\n"
  ".SH OPTIONS\n"
  ".TP\n.BI \\-h \" topic\"\n"
  "Print the help of a command family and exit with 0; "
  "an unknown topic prints the general help.\n"
  ".TP\n.B \\-h\nPrint the general help:\n")
vorn_roff_verbatim(block "${general}")
string(APPEND page "${block}")
string(APPEND page ".SH COMMANDS\nThe help of each topic, as printed by\n.BI \"vornapiapp \\-h \" topic\\fR.\n")
foreach(t IN LISTS topics)
  vorn_run_help(text ${APP} -h ${t})
  vorn_roff_verbatim(block "${text}")
  string(APPEND page ".SS ${t}\n${block}")
endforeach()
foreach(t IN LISTS tabled)
  vorn_table_section(block ${t})
  string(APPEND page "${block}")
endforeach()
string(CONCAT tail
  ".SH EXIT STATUS\n"
  "0 on success and after a help text; otherwise the low 8 bits of the status the "
  "library returned (most error values give 255), "
  "and 255 for a command line that fails its checks.\n"
  ".SH FILES\n"
  ".TP\n.I /var/log/vornapiapp.log\nThe tool's log.\n"
  ".TP\n.I /var/log/vornapi.log\nThe library's diagnostic log, written while a command runs.\n"
  ".TP\n.I /var/log/enable_debug.setting\nThe library's log switch; present only while a command runs.\n"
  ".SH SEE ALSO\n"
  ".BR vornapi (3),\n.BR vornsim (1)\n")
string(APPEND page "${tail}")
vorn_man_write(${OUT} "${page}")

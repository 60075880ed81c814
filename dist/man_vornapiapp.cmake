# Writes vornapiapp(1) from the tool's own help texts: the general help
# names the topics; each topic's help becomes a subsection. Family words
# that the general help leaves out get a subsection when their help is a
# text of its own.
#   cmake -DAPP=... -DAPP_SRC=app/vornapiapp.cpp -DOUT=... -DVERSION=... -P man_vornapiapp.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/roff.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/app_words.cmake)
vorn_app_words(${APP_SRC})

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
foreach(t IN LISTS VORN_APP_FAMILIES)
  if(NOT t IN_LIST topics)
    vorn_run_help(text ${APP} -h ${t})
    if(NOT text STREQUAL general)
      list(APPEND topics ${t})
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
file(WRITE ${OUT} "${page}")
# The installed page is compressed, as Debian keeps man pages.
execute_process(COMMAND gzip -9nkf ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip ${OUT} failed")
endif()

# Writes vornsim(1) from the simulator's own help texts: the general help,
# then `vornsim COMMAND --help` for each command it lists.
#   cmake -DSIM=... -DOUT=... -DVERSION=... -P man_vornsim.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/roff.cmake)

vorn_run_help(general ${SIM} --help)
string(REGEX MATCH "\nCommands:\n(  [a-z]+[^\n]*\n)+" list "${general}")
string(REGEX MATCHALL "\n  [a-z]+" commands "${list}")
string(REGEX REPLACE "[\n ]" "" commands "${commands}")
if(NOT commands)
  message(FATAL_ERROR "${SIM} --help lists no command")
endif()

string(CONCAT page
  ".TH VORNSIM 1 \"\" \"vornapi ${VERSION}\" \"User Commands\"\n"
  ".SH NAME\n"
  "vornsim \\- run programs on a simulated Vornel board\n"
  ".SH SYNOPSIS\n"
  ".B vornsim\n.I command\n.RI [ options ]\n"
  ".SH DESCRIPTION\n")
vorn_roff_verbatim(block "${general}")
string(APPEND page "${block}")
string(CONCAT more
  ".PP\n"
  "The board's absolute paths resolve into a board root folder through a private mount "
  "namespace; a preloaded shim answers the i2c-dev and watchdog ioctls from the board's models. "
  "The shim and the simulated modem and failover tools live in the simulator's private folder "
  "(libexec/vornsim beside the installation's bin folder), never on the search path.\n"
  ".SH COMMANDS\n")
string(APPEND page "${more}")
foreach(c IN LISTS commands)
  vorn_run_help(text ${SIM} ${c} --help)
  vorn_roff_verbatim(block "${text}")
  string(APPEND page ".SS ${c}\n${block}")
endforeach()
string(CONCAT tail
  ".SH ENVIRONMENT\n"
  ".TP\n.B VORNSIM_SHIM\nPath of the device shim to preload instead of the installed one.\n"
  ".TP\n.B VORNSIM_ROOT\nSet for the command: the board root it runs on.\n"
  ".SH EXIT STATUS\n"
  ".B vornsim run\n"
  "exits with the command's status (128+N when it was killed by signal N, 127 when it was not found, 126 when it could not be run, "
  "125 when the board could not be set up); the other commands exit with 0 on success, "
  "1 on failure and 2 for a usage error.\n"
  ".SH SEE ALSO\n"
  ".BR vornapiapp (1),\n.BR vornapi (3),\n.BR unshare (1)\n")
string(APPEND page "${tail}")
vorn_man_write(${OUT} "${page}")

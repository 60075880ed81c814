# Writes vorn(1) from the tool's own command rows (vorn --list-commands):
# the global options, then every family with its commands, their arguments
# and the words an argument takes. A new command appears here by itself.
#   cmake -DVORN=... -DOUT=... -DVERSION=... -P man_vorn.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/roff.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/vorn_rows.cmake)
vorn_read_rows(${VORN})

# Roff of a text: backslashes and minus signs escaped, no request at a line's start.
function(roff out text)
  vorn_row_text(text "${text}")
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(CONCAT page
  ".TH VORN 1 \"\" \"vornapi ${VERSION}\" \"User Commands\"\n"
  ".SH NAME\n"
  "vorn \\- every function of a Vornel board by name, for people and scripts\n"
  ".SH SYNOPSIS\n"
  ".B vorn\n"
  ".RB [ \\-\\-json ]\n"
  ".RB [ \\-\\-color\n.IR when ]\n"
  ".RB [ \\-v ]\n"
  ".I command\n"
  ".RI [ arguments ]\n"
  ".SH DESCRIPTION\n"
  ".B vorn\n"
  "reads and sets every function of a Vornel board by name: the board's strings and values, GPIO, I2C, "
  "the watchdog, LEDs, the boot schedule, storage and backlight, the cellular modems and connection failover, "
  "and on the RV820B vehicle computer everything behind its MCU (real-time clock, power management and DC input, "
  "sensors, wakeup sources, digital I/O, COM ports, mPCIe and SIM select, the accelerometer, firmware version "
  "and the shutdown and reboot notices). It uses the board-support library libvornapi and the MCU interface layer "
  "below it; every exchange with a device goes through the library, its MCU link lock included.\n"
  ".PP\n"
  "Readings print as aligned text with their units. With\n.B \\-\\-json\n"
  "a command prints one JSON document on standard output and nothing else: numbers in base units "
  "(volts, seconds, g, degrees Celsius) as {\"value\": 12.0, \"unit\": \"V\"}, times in ISO 8601 (UTC), "
  "absent values as null, lists as arrays, and \"schema\": 1. Every document kind has a JSON Schema in\n"
  ".IR /usr/share/vorn/schemas .\n"
  "The library's own messages never reach standard output: they go into the error that they explain\n"
  "(with\n.BR \\-v ,\nalso to standard error as they come).\n"
  ".PP\n"
  "Names are written in lower case; a '\\-' may stand for '_' (ignition\\-off is ignition_off). "
  "Numbers take an optional unit: 30, 30s or 2min for seconds; 11.5, 11.5V or 11500mV for volts; 0.5, 0.5g or 500mg for g.\n"
  ".SH OPTIONS\n")
foreach(g IN LISTS VORN_GLOBALS)
  roff(name "${VORN_${g}_name}")
  roff(help "${VORN_${g}_help}")
  set(meta "")
  if(NOT VORN_${g}_meta STREQUAL "")
    set(meta " \\fI${VORN_${g}_meta}\\fR")
  endif()
  string(APPEND page ".TP\n\\fB${name}\\fR${meta}\n${help}\n")
endforeach()
string(APPEND page ".TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\nHelp of vorn, of a family (vorn power \\-\\-help) or of a command.\n")

string(APPEND page ".SH COMMANDS\n")
foreach(c IN LISTS VORN_COMMANDS)
  roff(words "${VORN_${c}_words}")
  roff(help "${VORN_${c}_help}")
  if(VORN_${c}_group STREQUAL "group")
    string(FIND "${VORN_${c}_words}" " " space)
    if(space EQUAL -1)
      string(APPEND page ".SS ${words}\n${help}.\n")
    endif()
    continue()
  endif()
  string(FIND "${VORN_${c}_words}" " " space)
  if(space EQUAL -1)
    string(APPEND page ".SS ${words}\n")
  endif()
  roff(synopsis "${VORN_${c}_synopsis}")
  string(APPEND page ".TP\n\\fBvorn ${words}\\fR ${synopsis}\n${help}.\n")
  foreach(a IN LISTS VORN_ARGS_${c})
    roff(name "${VORN_${a}_name}")
    roff(help "${VORN_${a}_help}")
    set(choices "")
    if(NOT VORN_${a}_choices STREQUAL "")
      string(REPLACE "," ", " list "${VORN_${a}_choices}")
      roff(list "${list}")
      set(choices " One of: ${list}.")
    endif()
    string(APPEND page ".RS\n.TP\n\\fI${name}\\fR\n${help}.${choices}\n.RE\n")
  endforeach()
endforeach()

string(CONCAT tail
  ".SH \"JSON DOCUMENTS\"\n"
  "A read command prints the document of its kind: {\"schema\": 1, \"kind\": \"power\", \"time\": \"...\", "
  "\"power\": {\"status\": \"ok\", \"dc_in\": {\"value\": 12.0, \"unit\": \"V\"}, ...}}. A part's status is ok, "
  "failed (with \"error\": the library status by name, a message and the library's output) or absent (not on this "
  "board). A reading that failed has a null value and an \"error\" of its own. "
  "vorn status prints every part in one document; an action prints a document of kind result; an error goes to "
  "standard error as a document of kind error. The schemas are the contract: "
  ".IR /usr/share/vorn/schemas/ kind .schema.json.\n"
  ".SH \"EXIT STATUS\"\n"
  ".TP\n.B 0\nSuccess.\n"
  ".TP\n.B 1\nThe operation failed; the message names the library status (vorn: modem 0: EAPI_STATUS_ERROR). "
  "For vorn status: at least one part failed; the others are printed.\n"
  ".TP\n.B 2\nBad usage: an unknown command or name, a missing or malformed argument, a value out of range.\n"
  ".TP\n.B 3\nNot on this board: the board has no such part, id or tool (an RG640C has no MCU).\n"
  ".SH SECRETS\n"
  "The SIM PIN (vorn modem pin unlock) and the profile password (vorn modem password set) are read from standard "
  "input (with the echo off on a terminal) or from the first line of a file given with \\-\\-pin\\-file or "
  "\\-\\-file, never from the command line, which every local user can see. vorn prints and logs neither, and "
  "shows the profile's password only as set or none.\n"
  ".SH EXAMPLES\n"
  ".nf\nvorn status\nvorn \\-\\-json status | jq .power.dc_in.value\nvorn power set \\-\\-on\\-delay 30s \\-\\-low\\-battery 11.5V\n"
  "vorn wakeup enable ignition_off gsensor\nvorn rtc sync\nvorn com mode 3 rs485\n"
  "printf '%s\\\\n' \"$PIN\" | vorn modem pin unlock 0\nvorn watchdog start \\-\\-timeout 30 &\n.fi\n"
  ".SH FILES\n"
  ".TP\n.I /usr/share/vorn/schemas\nThe JSON Schemas of the documents.\n"
  ".TP\n.I /run/lock/vorn\\-watchdog.lock\nHeld by a running vorn watchdog start; trigger and stop find the service through it.\n"
  ".SH \"SEE ALSO\"\n"
  ".BR vornapiapp (1),\n.BR vornapi (3),\n.BR vornsim (1),\n.BR jq (1)\n")
string(APPEND page "${tail}")
vorn_man_write(${OUT} "${page}")

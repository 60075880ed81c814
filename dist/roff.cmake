# Helpers of the man page generators: roff escaping of program output.

# vorn_roff_verbatim(<out-var> <text>): TEXT as a no-fill block, tab stops
# every 8 columns as on a terminal, special characters escaped.
function(vorn_roff_verbatim out text)
  string(REPLACE "\\" "\\e" text "${text}")
  # A line that begins with . or ' would be a request.
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  # Empty lines keep their place inside a no-fill block.
  set(${out} ".nf\n.ta 8n 16n 24n 32n 40n 48n 56n 64n 72n 80n 88n 96n\n${text}\n.fi\n" PARENT_SCOPE)
endfunction()

# vorn_run_help(<out-var> <command>...): standard output of the command; a
# failure to start or a crash stops the build.
function(vorn_run_help out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text ERROR_QUIET RESULT_VARIABLE rc)
  if(NOT rc MATCHES "^[0-9]+$")
    message(FATAL_ERROR "cannot run ${ARGN}: ${rc}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# vorn_man_write(<file> <page>): writes the page and its compressed copy (the
# installed one, as Debian keeps man pages); a failed gzip stops the build.
function(vorn_man_write file page)
  file(WRITE ${file} "${page}")
  execute_process(COMMAND gzip -9nkf ${file} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endfunction()

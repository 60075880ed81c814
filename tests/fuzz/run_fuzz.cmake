# Runs one fuzz target: CMD (|-separated, the program last) with ARGS, a
# fresh work folder WORK for the inputs it finds, and the seed corpus
# CORPUS. RUNS inputs, from a fixed seed; with the environment variable
# VORN_FUZZ_TIME (seconds) it runs that long instead and keeps WORK.
string(REPLACE "|" ";" cmd "${CMD}")
string(REPLACE "|" ";" args "${ARGS}")
if(DEFINED ENV{VORN_FUZZ_TIME})
  set(limit -max_total_time=$ENV{VORN_FUZZ_TIME})
else()
  file(REMOVE_RECURSE ${WORK})
  set(limit -runs=${RUNS} -seed=1)
endif()
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${cmd} ${limit} -print_final_stats=1 ${args} ${WORK} ${CORPUS}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" units "${err}")
string(REGEX MATCH "stat::average_exec_per_sec: *[0-9]+" speed "${err}")
message("${units}\n${speed}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fuzzing failed (${rc}):\n${err}")
endif()

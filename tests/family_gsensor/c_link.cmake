# cc c_link.c OBJECTS -lm, then run the program on a simulated RV820B.
# In the sanitizer build FLAGS holds the sanitizer options: instrumented
# objects need their runtime.
string(REPLACE "|" ";" objects "${OBJECTS}")
string(REPLACE "|" ";" flags "${FLAGS}")
execute_process(COMMAND ${CC} -std=c99 ${flags} ${SRC} ${objects} -lm -o ${OUT}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "plain C link failed:\n${err}")
endif()
execute_process(COMMAND ${VORNSIM} run --board rv820b -- ${OUT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "hysteresis 2 0 250 delay 100 axes 0 register 0x20 ok")
  message(FATAL_ERROR "C program failed (${rc}): ${out} ${err}")
endif()

# cc c_link.c libvornapi.a -lm, then run the program on a simulated board.
# In the sanitizer build FLAGS holds the sanitizer options: instrumented
# objects need the sanitizer runtime, which the C compiler then links.
string(REPLACE "|" ";" flags "${FLAGS}")
execute_process(COMMAND ${CC} -std=c99 ${flags} -I${INC} ${SRC} ${ARCHIVE} -lm -o ${OUT}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "plain C link failed:\n${err}")
endif()
execute_process(COMMAND ${VORNSIM} run --board rv820b -- ${OUT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "pnpid 0x4e5a")
  message(FATAL_ERROR "C program failed (${rc}): ${out} ${err}")
endif()

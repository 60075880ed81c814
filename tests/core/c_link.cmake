# cc c_link.c libvornapi.a -lm, then run the program on a simulated board.
execute_process(COMMAND ${CC} -std=c99 -I${INC} ${SRC} ${ARCHIVE} -lm -o ${OUT}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "plain C link failed:\n${err}")
endif()
execute_process(COMMAND ${VORNSIM} run --board rv820b -- ${OUT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "pnpid 0x4e5a")
  message(FATAL_ERROR "C program failed (${rc}): ${out} ${err}")
endif()

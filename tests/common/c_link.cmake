# cc [CFLAGS] SRC OBJECTS -lm, then run the program on a simulated RV820B;
# its output must match EXPECT. OBJECTS are object files or an archive.
# OBJECTS, CFLAGS and FLAGS are |-separated; in the sanitizer build FLAGS
# holds the sanitizer options: instrumented objects need their runtime.
string(REPLACE "|" ";" objects "${OBJECTS}")
string(REPLACE "|" ";" flags "${FLAGS}")
string(REPLACE "|" ";" cflags "${CFLAGS}")
execute_process(COMMAND ${CC} -std=c99 ${flags} ${cflags} ${SRC} ${objects} -lm -o ${OUT}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "plain C link failed:\n${err}")
endif()
execute_process(COMMAND ${VORNSIM} run --board rv820b -- ${OUT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "C program failed (${rc}): ${out} ${err}")
endif()

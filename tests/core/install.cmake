# Installs the build into a scratch prefix and builds a consumer with
# pkg-config and with find_package(vornapi), with the build's C compiler CC.
# In the sanitizer build FLAGS holds the sanitizer options, whose runtime
# the library takes from the program.
string(REPLACE "|" ";" extra "${FLAGS}")
string(REPLACE "|" " " extra_text "${FLAGS}")
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed")
endif()
file(GLOB_RECURSE pcs ${WORK}/prefix/*/vornapi.pc)
list(GET pcs 0 pc)
get_filename_component(pcdir ${pc} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pcdir})
execute_process(COMMAND pkg-config --cflags --libs vornapi OUTPUT_VARIABLE flags RESULT_VARIABLE rc
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0 OR NOT flags MATCHES "-lvornapi")
  message(FATAL_ERROR "pkg-config failed: ${flags}")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
execute_process(COMMAND ${CC} -std=c99 ${extra} ${SRC}/c_link.c ${flags} -o ${WORK}/pc_consumer RESULT_VARIABLE rc
  ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pkg-config consumer failed: ${err}")
endif()

file(MAKE_DIRECTORY ${WORK}/consumer)
file(WRITE ${WORK}/consumer/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)\nproject(consumer C)\nfind_package(vornapi REQUIRED)\nadd_executable(consumer ${SRC}/c_link.c)\ntarget_link_libraries(consumer PRIVATE vornapi::vornapi)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/consumer -B ${WORK}/consumer/build -G Ninja
  -DCMAKE_PREFIX_PATH=${WORK}/prefix -DCMAKE_C_COMPILER=${CC} "-DCMAKE_C_FLAGS=${extra_text}"
  "-DCMAKE_EXE_LINKER_FLAGS=${extra_text}" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "find_package consumer configure failed: ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/consumer/build RESULT_VARIABLE rc
  OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "find_package consumer build failed: ${out}")
endif()

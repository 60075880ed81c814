# Installs the build into a scratch prefix and builds a consumer with
# pkg-config, with find_package(vornapi) and with the static archive; the
# installed vornsim finds its shim and tool substitutes in its private folder
# and runs the static consumer. CC and TOOLCHAIN are the build's compiler and
# toolchain file (a cross build's consumers are cross-built too).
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
set(toolchain "")
if(TOOLCHAIN)
  set(toolchain -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
if(extra)
  list(APPEND toolchain -DCMAKE_C_COMPILER=${CC})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/consumer -B ${WORK}/consumer/build -G Ninja
  -DCMAKE_PREFIX_PATH=${WORK}/prefix ${toolchain} "-DCMAKE_C_FLAGS=${extra_text}"
  "-DCMAKE_EXE_LINKER_FLAGS=${extra_text}" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "find_package consumer configure failed: ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/consumer/build RESULT_VARIABLE rc
  OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "find_package consumer build failed: ${out}")
endif()

# The static archive: the consumer needs only it and libm.
file(GLOB_RECURSE archive ${WORK}/prefix/libvornapi.a)
execute_process(COMMAND ${CC} -std=c99 ${extra} -I${WORK}/prefix/include ${SRC}/c_link.c ${archive} -lm
  -o ${WORK}/static_consumer RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "static consumer failed: ${err}")
endif()

if(NOT EXISTS ${WORK}/prefix/bin/vornsim)
  return()
endif()
# The simulator's tools and shim are off the search path.
foreach(tool vorn_cellctl linkswap libvornsim_shim.so)
  if(EXISTS ${WORK}/prefix/bin/${tool} OR EXISTS ${WORK}/prefix/lib/${tool})
    message(FATAL_ERROR "${tool} installed on the search path")
  endif()
endforeach()
foreach(f vorn_cellctl linkswap ${PLATFORM}/libvornsim_shim.so)
  if(NOT EXISTS ${WORK}/prefix/libexec/vornsim/${f})
    message(FATAL_ERROR "libexec/vornsim/${f} not installed")
  endif()
endforeach()
# The real i2ctransfer reaches the emulated EEPROM only through the shim (of
# the host's machine type, which a cross build does not install).
set(board_cmd "test -x /usr/sbin/vorn_cellctl && ${WORK}/static_consumer")
set(expected "pnpid 0x4e5a\n")
if(PLATFORM STREQUAL HOST_PLATFORM)
  set(board_cmd "${board_cmd} && i2ctransfer -y 1 w1@0x50 0x00 r1")
  set(expected "${expected}0xff\n")
endif()
execute_process(COMMAND ${WORK}/prefix/bin/vornsim run --board RV820B -- sh -c "${board_cmd}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "installed vornsim (${rc}): ${out} ${err}")
endif()

# The device shim exports exactly the C library calls it wraps: its core, its
# models and the C++ runtime inside it are its own (they cost the loader no
# lookups in every process on a board, and never stand in for a program's
# own C++ runtime).
#   cmake -DSHIM=.../libvornsim_shim.so -P shim_exports.cmake
set(expected __open64_2 __open_2 __openat64_2 __openat_2 __read_chk close dup dup2 dup3 fclose fcntl
  fcntl64 fopen fopen64 ioctl open open64 openat openat64 read remove unlink unlinkat write)
execute_process(COMMAND nm -D --defined-only --format=just-symbols ${SHIM}
  OUTPUT_VARIABLE names OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm -D ${SHIM} failed")
endif()
string(REPLACE "\n" ";" exported "${names}")
list(SORT exported)
list(SORT expected)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "the shim exports\n  ${exported}\nnot the wrapped calls\n  ${expected}")
endif()

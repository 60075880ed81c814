# Writes vornapi(3) from the public header: the families are the header's
# sections with the functions declared in each, and the status values are
# its EAPI_STATUS_ and VORN_API_STATUS_ definitions.
#   cmake -DHEADER=inc/vornapi/vornapi.h -DOUT=... -DVERSION=... -P man_vornapi.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/roff.cmake)
file(STRINGS ${HEADER} lines)

set(sections "")
set(section "")
set(prev "")
set(status_rows "")
foreach(l IN LISTS lines)
  # A section banner: a dashed line, the title, a dashed line.
  if(prev MATCHES "^/\\* ---+ \\*/$" AND l MATCHES "^/\\* ([A-Za-z][^*]*[^ *]) +\\*/$")
    set(section "${CMAKE_MATCH_1}")
    list(LENGTH sections n)
    set(sec_${n} "${section}")
    set(fn_${n} "")
    list(APPEND sections ${n})
  elseif(section AND l MATCHES "VORNAPI_EXPORT [A-Za-z_0-9]+ +\\**([A-Za-z_][A-Za-z_0-9]*)\\(")
    list(LENGTH sections n)
    math(EXPR n "${n} - 1")
    list(APPEND fn_${n} ${CMAKE_MATCH_1})
  endif()
  if(l MATCHES "^#define EAPI_(STATUS_[A-Z_]+) +EAPI_UINT32_C\\((0x[0-9A-Fa-f]+)\\)")
    string(APPEND status_rows "${CMAKE_MATCH_2}\tEAPI_${CMAKE_MATCH_1}\n")
  elseif(l MATCHES "^#define (VORN_API_STATUS_[A-Z_]+) +EAPI_UINT32_C\\((0x[0-9A-Fa-f]+)\\)")
    string(APPEND status_rows "${CMAKE_MATCH_2}\t${CMAKE_MATCH_1}\n")
  endif()
  set(prev "${l}")
endforeach()
if(NOT status_rows)
  message(FATAL_ERROR "no status values found in ${HEADER}")
endif()

set(families "")
foreach(n IN LISTS sections)
  if(fn_${n})
    list(JOIN fn_${n} ",\n" fns)
    string(APPEND families ".TP\n.B ${sec_${n}}\n${fns}\n")
  endif()
endforeach()

vorn_man_write(${OUT} ".TH VORNAPI 3 \"\" \"vornapi ${VERSION}\" \"Library Functions Manual\"
.SH NAME
vornapi \\- board-support library for Vornel ARM64 boards
.SH SYNOPSIS
.nf
.B #include <vornapi/vornapi.h>
.PP
.B cc prog.c \\-lvornapi
.B cc prog.c $(pkg\\-config \\-\\-cflags \\-\\-libs vornapi)
.B cc \\-static prog.c \\-lvornapi \\-lm
.fi
.SH DESCRIPTION
.B libvornapi.so.1
implements the Embedded API (EAPI) board information, GPIO, I2C, watchdog, storage and
backlight functions and the Vornel extensions for the boards of the family.
Every function returns an
.BR EApiStatus_t :
.B EAPI_STATUS_SUCCESS
(0) or an error value; results come back through pointers and buffers the caller owns.
Call
.B EApiLibInitialize
first: every other function returns
.B EAPI_STATUS_NOT_INITIALIZED
until then; call
.B EApiLibUnInitialize
last. At initialisation the library reads the board's model from
.I /proc/device\\-tree/model
and enables the families of that board: the vehicle-computer functions exist only on the RV820B,
the GPIO expander only on the RG640C; on other boards they return
.BR EAPI_STATUS_UNSUPPORTED .
.PP
The library starts no thread and takes no lock: callers serialise their calls.
Text functions follow the EAPI buffer convention: the size passed in counts the terminating NUL,
the size needed comes back, and a buffer that is too small gives
.BR EAPI_STATUS_MORE_DATA .
The header documents each function; the HTML API documentation is built from it.
.SH FAMILIES
${families}.SH STATUS VALUES
Error values are close to 0xFFFFFFFF (small negative numbers when read as signed);
test for success by comparing with 0.
Each
.BI EAPI_STATUS_ name
has a vendor name
.BI VORN_API_STATUS_ name
of the same value; the last two values have vendor names only.
.PP
.TS
l l.
Value\tName
${status_rows}.TE
.SH FILES
.TP
.I /var/log/enable_debug.setting
While this file exists, initialisation opens the diagnostic log.
.TP
.I /var/log/vornapi.log
The diagnostic log: a trace line for each call and a report line for each failure.
It is emptied when it is opened at 2,500,000 bytes or more.
Passwords and PINs never reach it.
.TP
.I /var/log/vornapiapp.log
The log of
.BR vornapiapp (1).
.TP
.I /var/log/enablegsensorlog
While this file exists, the G-sensor functions write
.IR /var/log/gsensor.log .
.TP
.I /usr/share/GSENCAL
The G-sensor calibration, made from the sensor's calibration record when missing.
.TP
.I /etc/mcu/sdr_record_data
The sensor data records of the vehicle computer's microcontroller.
.SH SEE ALSO
.BR vornapiapp (1),
.BR vornsim (1)
")

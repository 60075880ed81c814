# Debian packages, one per install component:
#   libvornapi1     runtime: the shared library (soname libvornapi.so.1, shlibs)
#                   in Debian's multiarch folder /usr/lib/<triplet>, where the
#                   development files go too (CMAKE_INSTALL_LIBDIR, top level)
#   libvornapi-dev  development: header, static archive, pkg-config and CMake
#                   package files, vornapi(3)
#   vornapiapp      tool: vornapiapp, its man page and bash completion
#   vornsim         simulator: launcher, device shim, modem and failover tool
#                   substitutes (in /usr/libexec/vornsim), man page, completion
#   vorn            vorn: the companion tool, its JSON Schemas, man page and
#                   completion (it holds the library's code: no dependency on
#                   libvornapi1); its fleet telemetry: vornapi-metrics.service
#                   and .timer (enabled by the operator), the system-shutdown
#                   hook that tells the MCU, a tmpfiles.d line and example
#                   Prometheus alert rules (docs/fleet.md)
# `cpack -G DEB` in the build folder writes them; the architecture follows
# the build's target (amd64, arm64).
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  set(VORN_DEB_ARCH arm64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|amd64|AMD64)$")
  set(VORN_DEB_ARCH amd64)
else()
  set(VORN_DEB_ARCH ${CMAKE_SYSTEM_PROCESSOR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vornapi)
set(CPACK_PACKAGE_VENDOR "Vornel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The Maintainer field of every package: whoever builds and ships them
# (cmake -DVORN_PACKAGE_CONTACT="Name <address>"). Without it, the packager
# Debian's tools name (DEBFULLNAME and DEBEMAIL, as dch reads them), else
# the user and host that configure the build.
if(NOT DEFINED CACHE{VORN_PACKAGE_CONTACT})
  if(DEFINED ENV{DEBEMAIL} AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
    set(contact "$ENV{DEBEMAIL}")
  else()
    set(user "$ENV{USER}")
    if(user STREQUAL "")
      set(user "$ENV{LOGNAME}")
    endif()
    if(user STREQUAL "")
      set(user vornapi)
    endif()
    cmake_host_system_information(RESULT host QUERY FQDN)
    if(host STREQUAL "")
      set(host localhost)
    endif()
    set(contact "${user}@${host}")
  endif()
  if(DEFINED ENV{DEBFULLNAME} AND NOT "$ENV{DEBFULLNAME}" STREQUAL "")
    set(contact "$ENV{DEBFULLNAME} <${contact}>")
  else()
    set(contact "vornapi packager <${contact}>")
  endif()
endif()
set(VORN_PACKAGE_CONTACT "${contact}" CACHE STRING
  "Maintainer of the Debian packages: \"Name <address>\"")
if(NOT VORN_PACKAGE_CONTACT MATCHES "^[^<>]*[^ <>] <[^<> ]+@[^<> ]+>$")
  message(FATAL_ERROR "VORN_PACKAGE_CONTACT must read \"Name <address>\", not \"${VORN_PACKAGE_CONTACT}\"")
endif()
set(CPACK_PACKAGE_CONTACT "${VORN_PACKAGE_CONTACT}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime development tool simulator vorn)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${VORN_DEB_ARCH})
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# vornapiapp needs libvornapi.so.1 of the runtime package (a dependency of
# its own): dpkg-shlibdeps finds it in the build.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/lib)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libvornapi1)
# The shlibs file of the library (only the runtime package holds one with a
# soname): programs built against it depend on libvornapi1 (>= 1.0.0).
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "board-support library for Vornel ARM64 boards
 libvornapi.so.1 implements the Embedded API (EAPI: board information, GPIO,
 I2C, watchdog, storage, backlight) and the Vornel LED, boot-schedule,
 cellular connectivity and vehicle-computer extensions.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libvornapi-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "board-support library for Vornel ARM64 boards - development files
 The header vornapi/vornapi.h, the static archive libvornapi.a, pkg-config
 and CMake package files (find_package(vornapi)) and the vornapi(3) page.")

set(CPACK_DEBIAN_TOOL_PACKAGE_NAME vornapiapp)
set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION utils)
set(CPACK_COMPONENT_TOOL_DEPENDS runtime)
set(CPACK_COMPONENT_TOOL_DESCRIPTION "command-line front end of the Vornel board-support library
 vornapiapp runs one libvornapi operation per invocation, prints the result
 and exits with the status.")

set(CPACK_DEBIAN_SIMULATOR_PACKAGE_NAME vornsim)
set(CPACK_DEBIAN_SIMULATOR_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_SIMULATOR_PACKAGE_RECOMMENDS "i2c-tools")
set(CPACK_COMPONENT_SIMULATOR_DESCRIPTION "simulator of the Vornel ARM64 boards
 vornsim runs unmodified programs (libvornapi, vornapiapp, i2ctransfer) on a
 simulated board on a PC: a private mount namespace, a device shim for the
 i2c-dev and watchdog ioctls, board models and substitutes of the modem and
 failover tools, kept in /usr/libexec/vornsim off the search path.")

set(CPACK_DEBIAN_VORN_PACKAGE_NAME vorn)
set(CPACK_DEBIAN_VORN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_VORN_PACKAGE_SUGGESTS "jq, prometheus-node-exporter")
set(CPACK_COMPONENT_VORN_DESCRIPTION "every function of a Vornel board by name, for people and scripts
 vorn reads and sets the board's functions by name, the RV820B's MCU
 functions included (clock, power, sensors, wakeup, digital I/O, COM and
 SIM modes, accelerometer), as aligned text or, with --json, as one JSON
 document whose schema ships in /usr/share/vorn/schemas.
 .
 vorn metrics writes the board's readings for node_exporter's textfile
 collector; vornapi-metrics.timer runs it every minute once enabled. A
 system-shutdown hook tells the RV820B's MCU of every power-off and
 reboot.")

include(CPack)

#!/usr/bin/env bash
# packages.sh BUILD WORK CC PROCESSOR CONSUMER.c [TOOLCHAIN [HOST_PACKAGES]]
set -euo pipefail
BUILD=$1 WORK=$2 CC=$3 CONSUMER=$5 TOOLCHAIN=${6:-} HOST_PACKAGES=${7:-}
case $4 in
aarch64) ARCH=arm64 TRIPLET=aarch64-linux-gnu ;;
x86_64) ARCH=amd64 TRIPLET=x86_64-linux-gnu ;;
*) ARCH=$4 TRIPLET=$(dpkg-architecture -a"$4" -qDEB_HOST_MULTIARCH) ;;
esac
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$WORK"
mkdir -p "$WORK/root"
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/packages" >"$WORK/cpack.log" 2>&1 ||
    { cat "$WORK/cpack.log" >&2; fail "cpack"; }

declare -A deb
for name in libvornapi1 libvornapi-dev vornapiapp vornsim; do
    deb[$name]=$(ls "$WORK"/packages/${name}_*_"$ARCH".deb 2>/dev/null) || fail "no $name package for $ARCH"
    [ "$(dpkg-deb -f "${deb[$name]}" Architecture)" = "$ARCH" ] || fail "$name is not $ARCH"
    dpkg-deb -x "${deb[$name]}" "$WORK/root"
done
R=$WORK/root

# Runtime: the library under its soname, with its shlibs entry.
dpkg-deb -c "${deb[libvornapi1]}" | grep >/dev/null 'usr/lib/.*libvornapi\.so\.1 ' || fail "libvornapi.so.1 not in libvornapi1"
mkdir -p "$WORK/control"
dpkg-deb -e "${deb[libvornapi1]}" "$WORK/control"
grep -qx 'libvornapi 1 libvornapi1 (>= 1.0.0)' "$WORK/control/shlibs" || fail "shlibs: $(cat "$WORK/control/shlibs")"
for name in libvornapi-dev vornapiapp; do
    dpkg-deb -f "${deb[$name]}" Depends | grep >/dev/null 'libvornapi1 (= 1.0.0)' || fail "$name does not depend on libvornapi1"
done
dpkg-deb -f "${deb[libvornapi1]}" Depends | grep >/dev/null 'libc6' || fail "libvornapi1 does not depend on libc6"

# What each package holds. The library and its development files are in
# Debian's multiarch folder.
lib=$R/usr/lib/$TRIPLET
[ "$(find "$R/usr/lib" -name 'libvornapi.*' | sort)" = "$(printf '%s\n' "$lib"/libvornapi.* | sort)" ] ||
    fail "the library is not (only) in /usr/lib/$TRIPLET: $(find "$R/usr/lib" -name 'libvornapi.*')"
for f in usr/include/vornapi/vornapi.h usr/share/man/man3/vornapi.3.gz \
         usr/bin/vornapiapp usr/share/man/man1/vornapiapp.1.gz usr/share/bash-completion/completions/vornapiapp \
         usr/bin/vornsim usr/libexec/vornsim/vorn_cellctl usr/libexec/vornsim/linkswap \
         usr/share/man/man1/vornsim.1.gz usr/share/bash-completion/completions/vornsim; do
    [ -e "$R/$f" ] || fail "$f not packaged"
done
for f in libvornapi.a libvornapi.so pkgconfig/vornapi.pc cmake/vornapi/vornapiConfig.cmake; do
    [ -e "$lib/$f" ] || fail "$f not packaged"
done
shim=$(find "$R/usr/libexec/vornsim" -name libvornsim_shim.so)
[ -n "$shim" ] || fail "no shim in /usr/libexec/vornsim"
machine=$(readelf -h "$lib/libvornapi.so.1" | sed -n 's/ *Machine: *//p')
case $ARCH in
amd64) [[ $machine == *X86-64* ]] || fail "machine $machine" ;;
arm64) [[ $machine == AArch64 ]] || fail "machine $machine" ;;
esac
if readelf -d "$lib/libvornapi.so.1" | grep NEEDED | grep -v -e 'libc\.so\.6' -e 'libm\.so\.6'; then
    fail "libvornapi.so.1 needs more than libc and libm"
fi

# A cross build's packages hold the files of the host build's, with the
# triplet and the machine name (the shim's folder) of their own.
host_arch=$(dpkg --print-architecture)
if [ -n "$HOST_PACKAGES" ] && [ "$ARCH" != "$host_arch" ]; then
    host_triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH) host_machine=$(uname -m)
    files() {  # the file list of a package, with the triplet and machine name as words
        dpkg-deb -c "$1" | awk '{print $6}' | sed "s|/$2/|/TRIPLET/|; s|/vornsim/$3/|/vornsim/MACHINE/|" | sort
    }
    for name in "${!deb[@]}"; do
        host_deb=$(ls "$HOST_PACKAGES"/${name}_*_"$host_arch".deb 2>/dev/null) ||
            fail "no $host_arch package $name in $HOST_PACKAGES (the host build's dist test leaves them there)"
        diff <(files "$host_deb" "$host_triplet" "$host_machine") <(files "${deb[$name]}" "$TRIPLET" "$4") >&2 ||
            fail "$name: the $ARCH package holds other files than the $host_arch one"
    done
fi

# A consumer built with pkg-config against the packages, shared and static,
# run on a board of the packaged simulator.
pc() { PKG_CONFIG_PATH=$lib/pkgconfig PKG_CONFIG_LIBDIR= pkg-config "$@" vornapi; }
[ "$(realpath -m "$(pc --variable=libdir)")" = "$lib" ] || fail "vornapi.pc: libdir $(pc --variable=libdir)"
[ "$(realpath -m "$(pc --variable=includedir)")" = "$R/usr/include" ] ||
    fail "vornapi.pc: includedir $(pc --variable=includedir)"
"$CC" -std=c99 "$CONSUMER" $(pc --cflags --libs) -o "$WORK/consumer"
# find_package(vornapi) from the prefix /usr of the scratch root finds the
# CMake package files under lib/<triplet>, and they name the library there.
mkdir -p "$WORK/cmake-consumer"
cat >"$WORK/cmake-consumer/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.25)
project(consumer C)
find_package(vornapi 1 REQUIRED)
get_target_property(location vornapi::vornapi LOCATION)
file(WRITE \${CMAKE_BINARY_DIR}/location "\${vornapi_DIR}\n\${location}\n")
add_executable(consumer $CONSUMER)
target_link_libraries(consumer PRIVATE vornapi::vornapi)
END
cmake -S "$WORK/cmake-consumer" -B "$WORK/cmake-consumer/build" -G Ninja -DCMAKE_C_COMPILER="$CC" \
    ${TOOLCHAIN:+-DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN"} -DCMAKE_PREFIX_PATH="$R/usr" >"$WORK/cmake-consumer.log" 2>&1 &&
    cmake --build "$WORK/cmake-consumer/build" >>"$WORK/cmake-consumer.log" 2>&1 ||
    { cat "$WORK/cmake-consumer.log" >&2; fail "find_package consumer"; }
[ "$(cat "$WORK/cmake-consumer/build/location")" = "$lib/cmake/vornapi"$'\n'"$lib/libvornapi.so.1.0.0" ] ||
    fail "find_package: $(cat "$WORK/cmake-consumer/build/location")"
"$CC" -std=c99 -I"$R/usr/include" "$CONSUMER" "$lib/libvornapi.a" -lm -o "$WORK/consumer-static"
# The real i2ctransfer reaches the emulated EEPROM only through the shim
# (a package of another machine type than the host's has none for it).
eeprom=true
[ "$ARCH" = "$(dpkg --print-architecture)" ] && eeprom="i2ctransfer -y 1 w1@0x50 0x00 r1"
out=$("$R/usr/bin/vornsim" run --board rv820b -- env LD_LIBRARY_PATH="$lib" sh -c \
    "'$WORK/consumer' && '$WORK/consumer-static' && '$WORK/cmake-consumer/build/consumer' &&
     '$R/usr/bin/vornapiapp' getvalue 3 >/dev/null &&
     test -x /usr/sbin/vorn_cellctl && $eeprom") || fail "on the packaged simulator: $out"
[ "$(sed -n 1,3p <<<"$out")" = $'pnpid 0x4e5a\npnpid 0x4e5a\npnpid 0x4e5a' ] || fail "consumer output: $out"
[ "$eeprom" = true ] || [ "$(sed -n 4p <<<"$out")" = 0xff ] || fail "i2ctransfer on the packaged simulator: $out"

# The man pages render without warnings.
for page in man1/vornapiapp.1.gz man1/vornsim.1.gz man3/vornapi.3.gz; do
    warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$R/usr/share/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done
# Every family of the tool has its subsection, those without a help text of
# their own (vcpsensor) too, and the completion offers it.
families="getstring getvalue setvalue led systemboot watchdog vcprtc vcppowermgmt vcpwakeup vcpcomport vcpsensor i2c cm gpio"
for family in $families; do
    zgrep -qx "\.SS $family" "$R/usr/share/man/man1/vornapiapp.1.gz" || fail "vornapiapp(1) lacks $family"
done
zgrep -qx '\\fBvornapiapp vcpsensor setresolution\\fR \\fB2g\\fR|\\fB4g\\fR|\\fB8g\\fR|\\fB16g\\fR' \
    "$R/usr/share/man/man1/vornapiapp.1.gz" || fail "vornapiapp(1) lacks vcpsensor setresolution and its words"
zgrep -qx '\.SS run' "$R/usr/share/man/man1/vornsim.1.gz" || fail "vornsim(1) lacks the run help"

# The completion: families, operations, help topics; vornsim's verbs and boards.
complete_words() {  # the completions of a command line ending in the word being typed
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); "$FN"; echo "${COMPREPLY[*]}"' \
        _ "$COMPLETION" "$@"
}
COMPLETION=$R/usr/share/bash-completion/completions/vornapiapp FN=_vornapiapp
export COMPLETION FN
[ "$(complete_words vornapiapp '')" = "-h $families" ] || fail "family completion: $(complete_words vornapiapp '')"
while read -r family prefix op; do
    [ "$(complete_words vornapiapp "$family" "$prefix")" = "$op" ] || fail "operation completion of $family $prefix"
done <<'END'
gpio getl getlevel
cm getsig getsignalstrength
vcprtc s set
vcppowermgmt setl setlbpthreshold
vcpwakeup getl getlastwakeupsource
vcpcomport i init
vcpsensor setr setresolution
END
[ "$(complete_words vornapiapp -h sys)" = systemboot ] || fail "help topic completion"
[ "$(complete_words vornapiapp vcpsensor setresolution 1)" = 16g ] || fail "argument completion"
COMPLETION=$R/usr/share/bash-completion/completions/vornsim FN=_vornsim
[ "$(complete_words "$R/usr/bin/vornsim" r)" = "run reset" ] || fail "vornsim verb completion"
[ "$(complete_words "$R/usr/bin/vornsim" run --board rv)" = rv820b ] || fail "vornsim board completion"
[ "$(complete_words "$R/usr/bin/vornsim" set --root /x expander.in)" = expander.inputs ] || fail "vornsim key completion"
echo "packages for $ARCH: ${deb[*]}"

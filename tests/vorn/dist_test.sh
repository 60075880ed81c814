#!/usr/bin/env bash
# dist_test.sh BUILD WORK SCHEMAS
# vorn's manual, completion and Debian package, as the build made them from
# its command rows: the manual renders without warnings and has every
# command, the completion answers from the same rows, and the package
# holds the tool, its schemas, manual and completion.
set -euo pipefail
BUILD=$1 WORK=$2 SCHEMAS=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$WORK"
mkdir -p "$WORK"

# Every command the tool lists is in the manual, which renders cleanly.
page=$BUILD/dist/vorn.1
warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "vorn(1): $warnings"
"$BUILD/vorn/vorn" --list-commands >"$WORK/rows"
commands=0
while IFS='|' read -r words group; do
    if [ "$group" = group ]; then
        [[ $words == *" "* ]] || grep -qx "\.SS $words" "$page" || fail "vorn(1) lacks the section $words"
        continue
    fi
    commands=$((commands + 1))
    grep -q "^\\\\fBvorn ${words//-/\\\\-}\\\\fR" "$page" || fail "vorn(1) lacks vorn $words"
done < <(awk -F'\t' '$1 == "C" { print $2 "|" $5 }' "$WORK/rows")
[ "$commands" -gt 50 ] || fail "only $commands commands listed"
MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q 'vorn wakeup enable SOURCE...' || fail "vorn(1) lacks a synopsis"

# The completion.
complete_words() {  # the completions of a command line ending in the word being typed
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _vorn; echo "${COMPREPLY[*]}"' \
        _ "$BUILD/dist/vorn.bash" "$@"
}
while IFS='|' read -r line want; do
    read -r -a words <<<"$line"
    got=$(complete_words "${words[@]}" "")
    [ "$got" = "$want" ] || fail "completion of '$line': '$got', not '$want'"
done <<'END'
vorn wakeup|get enable disable
vorn wakeup enable|di0 di1 di2 di3 ignition_off gsensor lte
vorn wakeup enable di0 gsensor|di0 di1 di2 di3 ignition_off gsensor lte
vorn --json com mode 3|rs232 rs422 rs485 486
vorn com config 3 --parity|none even odd
vorn gsensor resolution|2g 4g 8g 16g
vorn --color|auto always never
vorn modem profile|reset
vorn status --only|board mcu rtc power sensors wakeup dio com pcie sim gsensor gpio watchdog led boot storage backlight modem failover
END
[ "$(complete_words vorn po)" = power ] || fail "completion of po"
[ "$(complete_words vorn power set --on)" = --on-delay ] || fail "completion of --on"

# The package of the tool alone.
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/packages" -D CPACK_COMPONENTS_ALL=vorn \
    >"$WORK/cpack.log" 2>&1 || { cat "$WORK/cpack.log" >&2; fail cpack; }
deb=$(ls "$WORK"/packages/vorn_*.deb) || fail "no vorn package"
[ "$(dpkg-deb -f "$deb" Package)" = vorn ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libc6* ]] || fail "vorn does not depend on libc6: $depends"
[[ $depends != *libvornapi1* && $depends != *libstdc++* ]] || fail "vorn depends on $depends"
dpkg-deb -x "$deb" "$WORK/root"
for f in usr/bin/vorn usr/share/man/man1/vorn.1.gz usr/share/bash-completion/completions/vorn; do
    [ -e "$WORK/root/$f" ] || fail "$f not packaged"
done
diff <(cd "$SCHEMAS" && ls) <(cd "$WORK/root/usr/share/vorn/schemas" && ls) >&2 || fail "the schemas packaged are not the shipped ones"
if readelf -d "$WORK/root/usr/bin/vorn" | grep NEEDED | grep -v -e 'libc\.so\.6' -e 'libm\.so\.6' -e 'ld-linux'; then
    fail "vorn needs more than the C library (libc6)"
fi
echo "vorn: manual ($commands commands), completion and package good"

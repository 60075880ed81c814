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
[ "$(complete_words vorn metrics --text)" = --textfile ] || fail "completion of --text"
mkdir -p "$WORK/comp/folder" && touch "$WORK/comp/file"
[ "$(cd "$WORK/comp" && complete_words vorn metrics --textfile "")" = folder ] || fail "completion of --textfile: folders only"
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
# Fleet telemetry: the systemd units, the shutdown hook, the tmpfiles.d line
# and the example alert rules are in the package; the units are those the
# build made (with the installed vorn's path), systemd-analyze verify finds
# nothing to say about them (the manual they name is the package's), their
# sandbox keeps systemd's exposure score low, and promtool accepts the rules.
unit=usr/lib/systemd/system/vornapi-metrics.service
hook=usr/lib/systemd/system-shutdown/vornapi-mcu-notify
for f in $unit usr/lib/systemd/system/vornapi-metrics.timer $hook usr/lib/tmpfiles.d/vornapi-metrics.conf \
    usr/share/doc/vorn/examples/vornapi-alerts.yml; do
    [ -f "$WORK/root/$f" ] || fail "$f not packaged"
done
[ -x "$WORK/root/$hook" ] || fail "$hook is not executable"
[ "$(stat -c %a "$WORK/root/$unit")" = 644 ] || fail "$unit is not mode 644"
grep -qx 'ExecStart=/usr/bin/vorn metrics --textfile /var/lib/prometheus/node-exporter' "$WORK/root/$unit" ||
    fail "$unit does not run /usr/bin/vorn"
grep -qx 'vorn=/usr/bin/vorn' "$WORK/root/$hook" || fail "$hook does not run /usr/bin/vorn"
for f in "$unit" "$hook"; do
    diff <(sed "s#$BUILD/vorn/vorn#/usr/bin/vorn#" "$BUILD/vorn/dist/${f##*/}") "$WORK/root/$f" >&2 ||
        fail "$f is not the unit of the build"
done
verify=$(MANPATH="$WORK/root/usr/share/man" systemd-analyze verify "$BUILD/vorn/dist/vornapi-metrics.service" \
    "$BUILD/vorn/dist/vornapi-metrics.timer" 2>&1) || fail "systemd-analyze verify: $verify"
[ -z "$verify" ] || fail "systemd-analyze verify: $verify"
systemd-analyze security --offline=true --threshold=20 "$BUILD/vorn/dist/vornapi-metrics.service" >"$WORK/security" 2>&1 ||
    { cat "$WORK/security" >&2; fail "the service's exposure is above 2.0"; }
promtool check rules "$WORK/root/usr/share/doc/vorn/examples/vornapi-alerts.yml" >"$WORK/rules" 2>&1 ||
    { cat "$WORK/rules" >&2; fail "promtool check rules"; }

echo "vorn: manual ($commands commands), completion and package good"

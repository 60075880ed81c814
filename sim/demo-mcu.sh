#!/usr/bin/env bash
# A raw exchange with the RV820B's MCU through the real i2ctransfer on a
# simulated board: two wakeup sources are enabled, then the enabled and last
# sources are read back (request, status read, response read).
#   sim/demo-mcu.sh [BUILD_DIR] [BOARD_ROOT]
# Without BOARD_ROOT a temporary board is made and removed afterwards.
set -euo pipefail
BUILD=${1:-build}
VORNSIM=$(realpath "$BUILD/sim/vornsim")
if [ $# -ge 2 ]; then
  ROOT=$2
else
  ROOT=$(mktemp -d /tmp/vornsim-mcu-demo.XXXXXX)
  trap 'rm -rf "$ROOT"' EXIT
  rmdir "$ROOT"
fi
[ -e "$ROOT/.vornsim" ] || "$VORNSIM" init --board rv820b --root "$ROOT"

# One i2ctransfer run on the board's bus 3, shown as the library runs it.
mcu() {
  echo "\$ /usr/sbin/i2ctransfer -y 3 $*"
  "$VORNSIM" run --root "$ROOT" -- /usr/sbin/i2ctransfer -y 3 "$@"
}

echo "# Enable the G-sensor (0x40) and DI0 (0x01) as wakeup sources: netfn 0x30, command 0x0E"
mcu w8@0x10 0x02 0x06 0x30 0x0E 0x40 0x00 0x00 0x00
mcu w1@0x10 0 r4
mcu w1@0x10 0x03 r33
mcu w8@0x10 0x02 0x06 0x30 0x0E 0x01 0x00 0x00 0x00
mcu w1@0x10 0 r4
mcu w1@0x10 0x03 r33
echo
echo "# Read the enabled and the last wakeup sources: netfn 0x30, command 0x0F"
mcu w4@0x10 0x02 0x02 0x30 0x0F
echo "# status: byte 0 bit 0 = response ready"
mcu w1@0x10 0 r4
echo "# response: count, netfn 0x31, command, completion code, enabled (LSB first), last (LSB first)"
mcu w1@0x10 0x03 r33
echo
echo "# The board state behind it"
echo "\$ vornsim get mcu.wakeup.enabled; vornsim get mcu.wakeup.last"
"$VORNSIM" get --root "$ROOT" mcu.wakeup.enabled
"$VORNSIM" get --root "$ROOT" mcu.wakeup.last

#!/bin/sh
# Shows the simulated modem tool and failover tool answering on a simulated
# RV820B: the modem list and the failover group, set and read back.
#   sim/demo-tools.sh [BUILD_DIR]      (default: build)
set -eu
BUILD=${1:-build}
VORNSIM=${VORNSIM:-$BUILD/sim/vornsim}
if [ ! -x "$VORNSIM" ]; then
  echo "demo-tools: $VORNSIM not found; build the project first" >&2
  exit 1
fi
ROOT=$(mktemp -d /tmp/vornsim-demo-tools.XXXXXX)
trap 'rm -rf "$ROOT"' EXIT INT TERM

"$VORNSIM" init --board rv820b --root "$ROOT" >/dev/null
if [ ! -x "$ROOT/usr/sbin/vorn_cellctl" ] || [ ! -x "$ROOT/usr/sbin/linkswap" ]; then
  echo "demo-tools: the board root has no vorn_cellctl or linkswap (vornsim init did not install them)" >&2
  exit 1
fi

on_board() {
  echo "board\$ $*"
  "$VORNSIM" run --root "$ROOT" -- "$@"
  echo
}

on_board vorn_cellctl get_modems
on_board linkswap show group
on_board linkswap set group wwan0 eth0 wlan0
on_board linkswap show group
on_board ls -l /sbin/vorn_cellctl /sbin/linkswap

#!/usr/bin/env bash
# One run of the real i2ctransfer, and of the real i2cget, reading the
# EEPROM on a simulated board, against the same program's `-V` on the host
# (no board, no shim), in the same run. Each is run N times; the figures are
# per run. Where valgrind is installed, also the instructions of one i2cget
# run (callgrind), which no load on the machine changes.
#   bench/sim/e2e.sh [BUILD_DIR] [N]
set -euo pipefail
BUILD=${1:-build}
N=${2:-300}
VORNSIM=$(realpath "$BUILD/sim/vornsim")
ROOT=$(mktemp -d /tmp/vornsim-bench.XXXXXX)
trap 'rm -rf "$ROOT"' EXIT
rmdir "$ROOT"
"$VORNSIM" init --board rg640c --root "$ROOT"

time_runs() {  # N runs of "$@", microseconds per run
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < N; i++)); do "$@" >/dev/null 2>&1; done
  end=$(date +%s%N)
  echo $(( (end - start) / N / 1000 ))
}
cpu_runs() {  # N runs of "$@", CPU time (user + system) in microseconds per run:
  local t      # steadier than the wall clock on a busy machine
  TIMEFORMAT='%3U %3S'
  t=$( { time (for ((i = 0; i < N; i++)); do "$@" >/dev/null 2>&1; done); } 2>&1 )
  awk -v t="$t" -v n="$N" 'BEGIN { split(t, a, " "); printf "%d\n", (a[1] + a[2]) * 1e6 / n }'
}
instructions() {  # instructions one run of "$@" executes, by callgrind
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
export -f time_runs cpu_runs instructions
export N

host_v=$(time_runs i2ctransfer -V)
board_v=$("$VORNSIM" run --root "$ROOT" -- bash -c 'time_runs i2ctransfer -V')
board_rd=$("$VORNSIM" run --root "$ROOT" -- bash -c 'time_runs i2ctransfer -y 1 w1@0x50 0x00 r4')
host_get_v=$(time_runs i2cget -V)
board_get=$("$VORNSIM" run --root "$ROOT" -- bash -c 'time_runs i2cget -y 1 0x50 0x00')
echo "runs: $N"
echo "i2ctransfer -V, host:                            ${host_v} us per run"
echo "i2ctransfer -V, on the board (shim loaded):      ${board_v} us per run"
echo "i2ctransfer -y 1 w1@0x50 0x00 r4, on the board:  ${board_rd} us per run"
echo "added by the emulation:                          $((board_rd - host_v)) us per run"
echo "i2cget -V, host:                                 ${host_get_v} us per run"
echo "i2cget -y 1 0x50 0x00, on the board:             ${board_get} us per run"
echo "added by the emulation:                          $((board_get - host_get_v)) us per run"
host_get_cpu=$(cpu_runs i2cget -V)
board_get_cpu=$("$VORNSIM" run --root "$ROOT" -- bash -c 'cpu_runs i2cget -y 1 0x50 0x00')
echo "CPU time, i2cget -V on the host:                 ${host_get_cpu} us per run"
echo "CPU time, i2cget -y 1 0x50 0x00 on the board:    ${board_get_cpu} us per run"
echo "CPU time added by the emulation:                 $((board_get_cpu - host_get_cpu)) us per run"
if command -v valgrind >/dev/null; then
  host_get_ir=$(instructions i2cget -V)
  board_get_v_ir=$("$VORNSIM" run --root "$ROOT" -- bash -c 'instructions i2cget -V')
  board_get_ir=$("$VORNSIM" run --root "$ROOT" -- bash -c 'instructions i2cget -y 1 0x50 0x00')
  echo "instructions, i2cget -V on the host:             ${host_get_ir}"
  echo "instructions, i2cget -V on the board:            ${board_get_v_ir}"
  echo "instructions, i2cget -y 1 0x50 0x00 on the board: ${board_get_ir}"
  echo "instructions added by the emulation:             $((board_get_ir - host_get_ir))"
fi

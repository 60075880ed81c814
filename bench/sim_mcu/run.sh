#!/usr/bin/env bash
# Runs the MCU model benchmarks on a fresh simulated RV820B and prints what
# one MCU register read through the real i2ctransfer costs beyond the same
# i2ctransfer run on the spare EEPROM.
#   bench/sim_mcu/run.sh [BUILD_DIR] [extra Google Benchmark options]
set -euo pipefail
BUILD=${1:-build}
shift || true
VORNSIM=$(realpath "$BUILD/sim/vornsim")
BENCH=$(realpath "$BUILD/bench/sim_mcu/bench_sim_mcu")
ROOT=$(mktemp -d /tmp/vornsim-mcu-bench.XXXXXX)
OUT=$(mktemp /tmp/vornsim-mcu-bench.XXXXXX.json)
trap 'rm -rf "$ROOT" "$OUT"' EXIT
rmdir "$ROOT"
"$VORNSIM" init --board rv820b --root "$ROOT"
"$VORNSIM" run --root "$ROOT" -- "$BENCH" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_out="$OUT" --benchmark_out_format=json "$@"

# Medians, in microseconds.
median() {
  python3 - "$OUT" "$1" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
for b in data["benchmarks"]:
    if b["name"] == sys.argv[2] + "_median":
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
        print("%.1f" % (b["real_time"] * scale))
PY
}
mcu=$(median "i2ctransfer/mcu_status")
rsp=$(median "i2ctransfer/mcu_response")
eep=$(median "i2ctransfer/eeprom")
if [ -z "$mcu" ] || [ -z "$rsp" ] || [ -z "$eep" ]; then
  exit 0  # the i2ctransfer runs were filtered out
fi
echo
echo "i2ctransfer, MCU status register (w1@0x10 0 r4):      ${mcu} us per run"
echo "i2ctransfer, MCU response register (w1@0x10 0x03 r33): ${rsp} us per run"
echo "i2ctransfer, spare EEPROM (w1@0x50 0x00 r4):           ${eep} us per run"
python3 -c "import sys; print('added by the MCU model: %.1f us (status), %.1f us (response)' % (float(sys.argv[1]) - float(sys.argv[3]), float(sys.argv[2]) - float(sys.argv[3])))" "$mcu" "$rsp" "$eep"

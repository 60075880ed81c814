#!/usr/bin/env bash
# Runs the MCU link benchmarks on a fresh simulated RV820B and prints the
# exchange's time against its floor, and the lock's cost per exchange.
#   bench/mcu_link/run.sh [BUILD_DIR] [extra Google Benchmark options]
set -euo pipefail
BUILD=${1:-build}
shift || true
VORNSIM=$(realpath "$BUILD/sim/vornsim")
BENCH=$(realpath "$BUILD/bench/mcu_link/bench_mcu_link")
OUT=$(mktemp /tmp/vorn-mcu-link-bench.XXXXXX.json)
trap 'rm -f "$OUT"' EXIT
# Floor and exchange alternate in each repetition, so a busy machine weighs
# on both alike.
"$VORNSIM" run --board rv820b -- "$BENCH" --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_out="$OUT" --benchmark_out_format=json "$@"
python3 - "$OUT" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}
med = {}
for b in data["benchmarks"]:
    if b["name"].endswith("_median"):
        med[b["name"].split("/")[0].removesuffix("_median")] = b["real_time"] * scale[b["time_unit"]]
floor, ex, lock = med["BM_Floor"], med["BM_Exchange"], med["BM_LockUncontended"]
print("floor (20 ms + 3 x sh -c i2ctransfer): %.2f ms" % floor)
print("VornVcpGetEnabledWakeupTypes:          %.2f ms  (%.3fx the floor; target 1.10x)" % (ex, ex / floor))
print("MCU link lock, uncontended:            %.1f us per exchange (%.2f%% of it)" % (lock * 1e3, 100 * lock / ex))
PY

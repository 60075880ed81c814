#!/usr/bin/env bash
# Runs the G-sensor benchmarks on a fresh simulated RV820B and prints each
# operation against its floor (the same waits and i2ctransfer runs).
#   bench/family_gsensor/run.sh [BUILD_DIR] [extra Google Benchmark options]
set -euo pipefail
BUILD=${1:-build}
shift || true
VORNSIM=$(realpath "$BUILD/sim/vornsim")
BENCH=$(realpath "$BUILD/bench/family_gsensor/bench_family_gsensor")
ROOT=$(mktemp -d /tmp/vornsim-gsensor-bench.XXXXXX)
OUT=$(mktemp /tmp/vornsim-gsensor-bench.XXXXXX.json)
trap 'rm -rf "$ROOT" "$OUT"' EXIT
rmdir "$ROOT"
"$VORNSIM" init --board rv820b --root "$ROOT"
# Interleaved repetitions, so that the operation and its floor see the
# same load on the machine.
"$VORNSIM" run --root "$ROOT" -- "$BENCH" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_out="$OUT" --benchmark_out_format=json "$@"

python3 - "$OUT" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
med = {}
for b in data["benchmarks"]:
    if b["name"].endswith("_median"):
        name = b["name"][:-len("_median")].split("/")[0]
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[b["time_unit"]]
        med[name] = b["real_time"] * scale
print()
for op in ("BM_SampleRead", "BM_Enable"):
    if op in med and op + "Floor" in med:
        print("%-14s %8.1f ms   floor %8.1f ms   ratio %.3f" % (op[3:], med[op], med[op + "Floor"],
                                                             med[op] / med[op + "Floor"]))
PY

#!/usr/bin/env bash
# End to end on a simulated board: `vornapiapp getvalue 3` against the
# smallest process that reads the model the same way
# (`sh -c 'cat /proc/device-tree/model'`), each run N times inside one board.
set -euo pipefail
BUILD=${1:-build}
N=${2:-200}
VORNSIM=$BUILD/sim/vornsim
APP=$(realpath "$BUILD/app/vornapiapp")

"$VORNSIM" run --board rv820b -- bash -c '
  N='"$N"'; APP='"$APP"'
  time_runs() {
    local start end
    start=$(date +%s%N)
    for ((i = 0; i < N; i++)); do "$@" >/dev/null; done
    end=$(date +%s%N)
    echo $(( (end - start) / N / 1000 ))
  }
  base=$(time_runs sh -c "cat /proc/device-tree/model")
  app=$(time_runs "$APP" getvalue 3)
  echo "runs: $N"
  echo "sh -c cat /proc/device-tree/model: ${base} us per run"
  echo "vornapiapp getvalue 3:            ${app} us per run"
  awk -v a="$app" -v b="$base" "BEGIN { printf \"ratio: %.2f\n\", a / b }"
'

#!/usr/bin/env bash
# The leak check's temporary-file rule seen from outside (usage: check.sh
# VORNSIM PROBE): a file that a test case keeps in /tmp, /var/tmp or
# /dev/shm fails the case and never reaches the real folder; a case that
# removes its file passes; what was in those folders before the program
# started stays visible and writable; a board root under /var/tmp works as
# one under /tmp does.
set -euo pipefail
vornsim=$1 probe=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
probe() {  # ROOT-OPTIONS... -- CASE
  local opts=()
  while [ "$1" != -- ]; do opts+=("$1"); shift; done
  "$vornsim" run "${opts[@]}" -- "$probe" --gtest_filter="Probe.$2" 2>&1
}

marker=$(mktemp /tmp/leakcheck-marker.XXXXXX)
roots=$(mktemp -d /var/tmp/leakcheck-roots.XXXXXX)
trap 'rm -rf "$marker" "$roots"' EXIT

for dir in /tmp /var/tmp /dev/shm; do
  [ -d "$dir" ] || continue
  export LEAKCHECK_DIR=$dir
  if out=$(probe --board rv820b -- KeepsAFile); then
    fail "a file kept in $dir went unnoticed: $out"
  fi
  grep -q "temporary file $dir/leakcheck-kept-[^ ]* is left after the test" <<<"$out" ||
    fail "no leak message for $dir: $out"
  if compgen -G "$dir/leakcheck-kept-*" >/dev/null; then
    fail "the kept file reached the real $dir"
  fi
  out=$(probe --board rv820b -- RemovesItsFile) || fail "a case that removes its file in $dir failed: $out"
  ! grep -q "no private /tmp" <<<"$out" || fail "the check was left out: $out"
  # The same with the board root under /var/tmp.
  out=$(probe --board rv820b --root "$roots/root-${dir//\//-}" -- RemovesItsFile) ||
    fail "a board root under /var/tmp failed: $out"
  ! grep -q "no private /tmp" <<<"$out" || fail "the check was left out with the root under /var/tmp: $out"
  if out=$(probe --root "$roots/root-${dir//\//-}" -- KeepsAFile); then
    fail "a file kept in $dir went unnoticed with the root under /var/tmp: $out"
  fi
done

echo "made before the program" >"$marker"
out=$(LEAKCHECK_MARKER=$marker probe --board rv820b -- SeesExistingEntries) ||
  fail "an entry that was there before is hidden or unwritable: $out"
[ "$(cat "$marker")" = $'made before the program\nwritten in the test' ] ||
  fail "the write did not reach the real file: $(cat "$marker")"
echo "leak check: kept files caught in every temporary folder, existing entries real"

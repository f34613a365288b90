#!/usr/bin/env bash
# Builds every target and runs every test: native, native with sanitizers, Windows under Wine,
# the release as it ships (scripts/release.sh into a temporary folder, then
# scripts/test-release.sh), then a time-boxed fuzzing run (ORVO_FUZZ_SECONDS per target, default 20). ORVO_JOBS caps the
# parallel build and test jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${ORVO_JOBS:-$(nproc)}
export CTEST_PARALLEL_LEVEL=$jobs
export CTEST_OUTPUT_ON_FAILURE=1
summary=()
status=0
passed=0
failed=0

run_suite() {
  local preset=$1
  echo "=== $preset: configure and build"
  # The presets are the strict build: warnings are errors.
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== $preset: tests"
  local log
  log=$(mktemp)
  if ctest --preset "$preset" -j "$jobs" 2>&1 | tee "$log"; then :; else status=1; fi
  local line
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -z "$line" ]; then
    status=1
    summary+=("$preset: no test summary")
  else
    local f t
    f=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    t=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$line")
    passed=$((passed + t - f))
    failed=$((failed + f))
    summary+=("$preset: $line")
  fi
  rm -f "$log"
}

run_suite native
run_suite native-asan
run_suite windows

echo "=== release: build and test as shipped"
release_dist=$(mktemp -d)
release_log=$(mktemp)
if ORVO_JOBS=$jobs bash scripts/release.sh "$release_dist" && bash scripts/test-release.sh "$release_dist" | tee "$release_log"; then
  summary+=("$(tail -n 1 "$release_log")")
else
  status=1
  summary+=("release: FAILED ($(tail -n 1 "$release_log"))")
fi
rm -rf "$release_dist" "$release_log"

# A bounded fuzzing run of every target, after replaying the saved regression inputs.
if bash scripts/fuzz.sh "${ORVO_FUZZ_SECONDS:-20}"; then
  summary+=("fuzz: no failure")
else
  status=1
  summary+=("fuzz: FAILED (see build/fuzz/runs)")
fi

echo "=== summary"
printf '%s\n' "${summary[@]}"
echo "total: $passed passed, $failed failed"
exit $status

#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, build/fuzz) and gives each a bounded run: first the saved
# regression inputs of fuzz/regressions/<name>/, then fuzzing for the given seconds over a copy of
# its seed corpus fuzz/corpus/<name>/ (the committed corpus is never written). Fails when a
# target crashes, leaks, runs out of memory or time; the reproducer's path is printed.
#
# usage: scripts/fuzz.sh [seconds-per-target]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=${1:-20}
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: $0 [seconds-per-target]" >&2
  exit 2
fi

build=$root/build/fuzz
targets=(settings_load setting_text bmp chip_update monthspec)

echo "=== fuzz: configure and build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DORVO_BUILD_FUZZ=ON -DORVO_BUILD_TESTS=OFF -DORVO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "${ORVO_JOBS:-$(nproc)}" --target "${targets[@]/%/_fuzz}"

runs=$build/runs
rm -rf "$runs"
mkdir -p "$runs"

# run_target name: regressions, then fuzzing; its output goes to runs/<name>/log.
run_target() {
  local name=$1
  local binary=$build/fuzz/${name}_fuzz
  local dir=$runs/$name
  mkdir -p "$dir/corpus" "$dir/artifacts"
  local options=(-rss_limit_mb=2048 -timeout=10 -artifact_prefix="$dir/artifacts/")
  local regressions=()
  if [ -d "$root/fuzz/regressions/$name" ]; then
    mapfile -t regressions < <(find "$root/fuzz/regressions/$name" -type f | sort)
  fi
  local input
  for input in "${regressions[@]}"; do
    if ! "$binary" "${options[@]}" "$input" >>"$dir/log" 2>&1; then
      echo "$input" >"$dir/reproducer"
      return 1
    fi
  done
  cp -r "$root/fuzz/corpus/$name/." "$dir/corpus/"
  "$binary" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 "$dir/corpus" >>"$dir/log" 2>&1
}

echo "=== fuzz: ${seconds}s per target: ${targets[*]}"
pids=()
for name in "${targets[@]}"; do
  run_target "$name" &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  name=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs_done=$(grep -Eo '^stat::number_of_executed_units: *[0-9]+' "$runs/$name/log" | grep -Eo '[0-9]+$' || true)
    echo "$name: ok (${runs_done:-?} inputs)"
  else
    status=1
    echo "$name: FAILED; log: $runs/$name/log"
    grep -E 'ERROR:|SUMMARY:|runtime error' "$runs/$name/log" | head -n 5 || true
    # A failing regression input is its own reproducer; fuzzing leaves one in the artifacts.
    if [ -f "$runs/$name/reproducer" ]; then
      echo "reproducer: $(cat "$runs/$name/reproducer")"
    fi
    find "$runs/$name/artifacts" -type f -printf 'reproducer: %p\n'
  fi
done
exit $status

#!/usr/bin/env bash
# Times one chip through the plug-in's exports natively (the stand-in's drawing) and as the
# Windows build under Wine (Wine's GDI) in one run, and prints both side by side: the median
# microseconds of one Update, of one DrawChip and of its floor (one opaque fill off-screen and
# one transfer of that size), at the chip's default size and at four times its area, then the
# ratios: painting to its floor, Update to painting, and native painting to Wine's.
# Builds nothing: both build folders must hold chip_timing and the plug-in.
# With --lunar-style N both time the chip with that lunar style, the lines under its dates.
# Usage: scripts/bench-compare.sh [NATIVE_BUILD [WINDOWS_BUILD]] [--runs N] [--lunar-style N]
#        (default build/native and build/windows of the source tree)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# Programs compared or timed run on a virtual display, never on a person's.
export ORVO_WINE_TEST=1
root=$(dirname "$here")

dirs=()
timing_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs)
      [ $# -ge 2 ] || { echo "bench-compare: --runs needs a number" >&2; exit 2; }
      timing_args+=(--runs "$2")
      shift 2
      ;;
    --lunar-style)
      [ $# -ge 2 ] || { echo "bench-compare: --lunar-style needs a number" >&2; exit 2; }
      timing_args+=(--lunar-style "$2")
      shift 2
      ;;
    -h|--help)
      sed -n '2,10s/^# \{0,1\}//p' "$0"
      exit 0
      ;;
    *)
      dirs+=("$1")
      shift
      ;;
  esac
done
[ ${#dirs[@]} -le 2 ] || { echo "bench-compare: at most two build folders" >&2; exit 2; }
native=${dirs[0]:-$root/build/native}
windows=${dirs[1]:-$root/build/windows}

native_exe=$native/bench/chip_timing
windows_exe=$windows/bench/chip_timing.exe
for exe in "$native_exe" "$windows_exe"; do
  [ -x "$exe" ] || [ -f "$exe" ] || { echo "bench-compare: $exe is not built" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Prints the output of one timing run, line ends made Unix ones, or fails with its messages.
run_timing() {
  local name=$1
  shift
  if ! "$@" >"$scratch/$name.out" 2>"$scratch/$name.err"; then
    echo "bench-compare: the $name run failed:" >&2
    cat "$scratch/$name.err" >&2
    exit 1
  fi
  tr -d '\r' <"$scratch/$name.out"
}

run_timing native "$native_exe" "${timing_args[@]}" >"$scratch/native.txt"
run_timing windows "$here/wine-run" "$windows" "$windows_exe" "${timing_args[@]}" >"$scratch/windows.txt"

# chip_timing prints "median of N runs", then per size "WxH  Update U us   DrawChip D us   floor F us".
awk '
  FNR == 1 { file++ }
  /^median of/ { runs[file] = $3 }
  $2 == "Update" && $5 == "DrawChip" && $8 == "floor" {
    row[file]++
    size[file, row[file]] = $1; update[file, row[file]] = $3; paint[file, row[file]] = $6
    floor_[file, row[file]] = $9
  }
  function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
  END {
    if (row[1] != 2 || row[2] != 2) { print "bench-compare: unexpected chip_timing output" > "/dev/stderr"; exit 1 }
    printf "chip_timing, median of %s runs (native) and %s (Wine), microseconds per call\n\n", runs[1], runs[2]
    printf "%-14s %-45s%s\n", "", "native, the stand-in", "Windows build, Wine GDI"
    printf "%-14s %-10s %10s %10s %10s   %-10s %10s %10s %10s\n", \
      "", "size", "Update", "DrawChip", "floor", "size", "Update", "DrawChip", "floor"
    label[1] = "default size"; label[2] = "4x the area"
    for (r = 1; r <= 2; r++)
      printf "%-14s %-10s %10.1f %10.1f %10.1f   %-10s %10.1f %10.1f %10.1f\n", label[r], \
        size[1, r], update[1, r], paint[1, r], floor_[1, r], size[2, r], update[2, r], paint[2, r], floor_[2, r]
    printf "\n%-14s %14s %14s %14s %14s %16s\n", "", "native paint", "native Update", "Wine paint", "Wine Update", \
      "native paint"
    printf "%-14s %14s %14s %14s %14s %16s\n", "", "/ its floor", "/ its paint", "/ its floor", "/ its paint", \
      "/ Wine paint"
    for (r = 1; r <= 2; r++)
      printf "%-14s %14s %14s %14s %14s %16s\n", label[r], ratio(paint[1, r], floor_[1, r]), \
        ratio(update[1, r], paint[1, r]), ratio(paint[2, r], floor_[2, r]), ratio(update[2, r], paint[2, r]), \
        ratio(paint[1, r], paint[2, r])
  }
' "$scratch/native.txt" "$scratch/windows.txt"

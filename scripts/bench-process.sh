#!/usr/bin/env bash
# Times whole orvocal processes: N runs of `orvocal info` (loads the plug-in, draws nothing) and
# N of `orvocal render` (one chip to PNG), alternating so that both see the same load, and
# prints the median wall time of each and their ratio. Extra arguments go to render.
# Usage: scripts/bench-process.sh [--build DIR] [--runs N] [RENDER ARGUMENTS...]
#        (default build/native of the source tree, 40 runs, render 2003/06)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(dirname "$here")/build/native
runs=40
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$(cd "${2:?}" && pwd); shift 2 ;;
    --runs)
      [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || { echo "bench-process: --runs needs a positive number" >&2; exit 2; }
      runs=$2; shift 2 ;;
    -h|--help) sed -n '2,6s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) break ;;
  esac
done
render_args=("$@")
[ ${#render_args[@]} -gt 0 ] || render_args=(2003/06)
exe=$build/host/orvocal
[ -x "$exe" ] || { echo "bench-process: $exe is not built" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
"$exe" render "${render_args[@]}" -o warm.png >/dev/null || { echo "bench-process: render fails" >&2; exit 1; }

# Microseconds of one run of the command given, from bash's own clock (no process for timing).
time_once() {
  local start=$EPOCHREALTIME end
  "$@" >/dev/null
  end=$EPOCHREALTIME
  echo $(( (${end/./} - ${start/./}) ))
}

for ((i = 0; i < runs; ++i)); do
  time_once "$exe" info >>info.txt
  time_once "$exe" render "${render_args[@]}" -o chip.png >>render.txt
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
info_us=$(median info.txt)
render_us=$(median render.txt)
awk -v n="$runs" -v i="$info_us" -v r="$render_us" -v args="${render_args[*]}" 'BEGIN {
  printf "whole processes, median of %d runs each, alternating\n", n
  printf "  orvocal info              %8.2f ms\n", i / 1000
  printf "  orvocal render %-10s %8.2f ms\n", args, r / 1000
  printf "  render / info             %8.2f\n", r / i
}'

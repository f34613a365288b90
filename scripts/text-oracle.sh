#!/usr/bin/env bash
# Regenerates tests/textoracle/wine-text-oracle.tsv: text_oracle.exe of the Windows build under
# Wine gives the figures; where the native text_oracle (the stand-in) measures otherwise, its
# figure follows as "stand-in: ...". Builds nothing: both build folders must hold text_oracle.
# Usage: scripts/text-oracle.sh [NATIVE_BUILD [WINDOWS_BUILD]]
#        (default build/native and build/windows of the source tree)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# Programs compared or timed run on a virtual display, never on a person's.
export ORVO_WINE_TEST=1
root=$(dirname "$here")
case "${1:-}" in -h|--help) sed -n '2,6s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
native=${1:-$root/build/native}
windows=${2:-$root/build/windows}
table=$root/tests/textoracle/wine-text-oracle.tsv

for exe in "$native/tests/textoracle/text_oracle" "$windows/tests/textoracle/text_oracle.exe"; do
  [ -f "$exe" ] || { echo "text-oracle: $exe is not built" >&2; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$here/wine-run" "$windows" "$windows/tests/textoracle/text_oracle.exe" | tr -d '\r' >"$scratch/wine.tsv"
"$native/tests/textoracle/text_oracle" >"$scratch/native.tsv"
[ -s "$scratch/wine.tsv" ] || { echo "text-oracle: no figures from Wine" >&2; exit 1; }

{
  echo "# Text measurements of GDI under Wine (IPAGothic and IPAPGothic standing in for the two faces)."
  echo "# Rows: metrics = tmHeight tmAscent tmDescent tmInternalLeading tmAveCharWidth tmMaxCharWidth"
  echo "#   tmOverhang tmWeight tmPitchAndFamily tmCharSet;"
  echo "# extent = cx of each sample text, then cy; ink = box left top right bottom from the cell's"
  echo "# top-left corner, darkness sum, partly dark pixels (black on white)."
  echo "# Regenerate with scripts/text-oracle.sh; a third column gives the stand-in's differing figure."
  awk -F '\t' '
    FNR == NR { native[$1] = $2; next }
    { line = $1 "\t" $2; if (!($1 in native)) line = line "\tstand-in: missing"; else if (native[$1] != $2) line = line "\tstand-in: " native[$1]; print line }
  ' "$scratch/native.tsv" "$scratch/wine.tsv"
} >"$scratch/table.tsv"
mv "$scratch/table.tsv" "$table"
marked=$(grep -c $'\tstand-in: ' "$table" || true)
echo "text-oracle: $(grep -vc '^#' "$table") rows, $marked where the stand-in differs"

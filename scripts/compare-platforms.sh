#!/usr/bin/env bash
# Renders a set of chips with both hosts, the native orvocal (the stand-in's drawing) and the
# Windows build's orvocal.exe under Wine (Wine's GDI), with the same arguments and the same
# today, and prints per case the default size of each, the percentage of pixels with a channel
# off by more than 16 and the largest move of a text run's centre in pixels. Builds nothing:
# both build folders must hold their host and plug-in, the native one chip_difference and
# bmp_kind_seeds too.
# Usage: scripts/compare-platforms.sh [NATIVE_BUILD [WINDOWS_BUILD [PICTURE_DIR]]]
#        (default build/native and build/windows of the source tree; the pictures are kept in
#        PICTURE_DIR when one is given)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# Programs compared or timed run on a virtual display, never on a person's.
export ORVO_WINE_TEST=1
root=$(dirname "$here")

case "${1:-}" in -h|--help) sed -n '2,9s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
[ $# -le 3 ] || { echo "compare-platforms: at most two build folders and a picture folder" >&2; exit 2; }
native=$(cd "${1:-$root/build/native}" && pwd)
windows=$(cd "${2:-$root/build/windows}" && pwd)
keep=${3:-}

native_host=$native/host/orvocal
windows_host=$windows/host/orvocal.exe
difference=$native/tests/platformcompare/chip_difference
seeds=$native/tests/gdi/bmp_kind_seeds
for exe in "$native_host" "$windows_host" "$difference" "$seeds"; do
  [ -f "$exe" ] || { echo "compare-platforms: $exe is not built" >&2; exit 1; }
done

scratch=$(mktemp -d)
export ORVO_WINE_DISPLAY_DIR=$scratch/display
cleanup() {
  "$here/wine-display" "$windows" stop >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
# One display for all the Wine runs instead of one each.
"$here/wine-display" "$windows" start
out=$scratch/pictures
mkdir -p "$out"

# Saved-data blocks for settings the options cannot reach: the factory block with 32-bit fields
# changed, each given as its offset in the settings stream and a small value.
blocks=$scratch/blocks
mkdir -p "$blocks"
"$native_host" render --today 2003-06-15 --save "$blocks/factory.bin" -o "$scratch/factory.png"
make_block() {
  local name=$1
  shift
  cp "$blocks/factory.bin" "$blocks/$name.bin"
  while [ $# -gt 0 ]; do
    # The block starts with the stream's 32-bit length.
    printf "$(printf '\\x%02x\\x00\\x00\\x00' "$2")" |
      dd of="$blocks/$name.bin" bs=1 seek=$((4 + $1)) conv=notrunc status=none
    shift 2
  done
}
make_block title-font 12 0      # own title and weekday fonts: bold 14 points
make_block shadow-2 16 2
make_block today-circle 168 2
make_block today-cut-out 168 5

# Background bitmaps from the loader's table of files (tests/gdi/BmpKinds.cpp).
bitmaps=$scratch/bitmaps
mkdir -p "$bitmaps"
"$seeds" "$bitmaps"
background() { echo "--set background=1 --set bitmap-placement=$1 --set bitmap-path=$bitmaps/table_$2.bmp"; }

# name, then the render arguments both hosts get (after the fixed today).
cases=(
  "default|"
  "next-month|+1"
  "2003-02|2003/02"
  "six-rows|2003/08"
  "em-8|--font-height -8"
  "em-12|--font-height -12"
  "em-19-bold|--font-height -19 --font-weight 700"
  "em-24|--font-height -24"
  "em-36-bold|--font-height -36 --font-weight 700"
  "cell-16|--font-height 16"
  "cell-20-bold|--font-height 20 --font-weight 700"
  "cell-21|--font-height 21"
  "pgothic|--font ＭＳ\ Ｐゴシック"
  "pgothic-19-bold|--font ＭＳ\ Ｐゴシック --font-height -19 --font-weight 700"
  "pgothic-cell-23|--font ＭＳ\ Ｐゴシック --font-height 23"
  "colours|--text-color 1F3F9F --back-color FFF4D8"
  "light-on-dark|--text-color F0F0F0 --back-color 203048"
  "title-font|--data $blocks/title-font.bin"
  "shadow-2|--data $blocks/shadow-2.bin --text-color 204080"
  "today-circle|--data $blocks/today-circle.bin"
  "today-cut-out|--data $blocks/today-cut-out.bin --font-height -24"
  "larger|--size 400x280"
  "smaller|--size 160x110"
  "bmp-rle8-tiled|$(background 1 rle8_absolute)"
  "bmp-rle4-centred|$(background 0 rle4_delta)"
  "bmp-core24-stretched|$(background 2 core_24bit)"
  "bmp-565-tiled|$(background 1 bitfields_565_levels)"
  "bmp-palette-9-stretched|$(background 2 palette_of_9_at_8_bits)"
  "lunar-both|2033/12 --set lunar-style=3"
  "lunar-pgothic|2023/03 --font ＭＳ\ Ｐゴシック --set lunar-style=1"
  "lunar-circle|--data $blocks/today-circle.bin --set lunar-style=2"
  "lunar-cut-out|--data $blocks/today-cut-out.bin --set lunar-style=3 --set shadow-depth=2"
)

printf '%-18s %-10s %-10s %10s %12s\n' case native Wine differing run-offset
worst_share=0
worst_offset=0
unequal=0
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  eval "args=(${entry#*|})"
  "$native_host" render --today 2003-06-15 "${args[@]}" -o "$out/$name.native.png"
  "$here/wine-run" "$windows" "$windows_host" render --today 2003-06-15 "${args[@]}" -o "$out/$name.wine.png"
  read -r size_native size_wine share offset unmatched < <("$difference" "$out/$name.native.png" "$out/$name.wine.png")
  [ "$size_native" = "$size_wine" ] || unequal=$((unequal + 1))
  note=
  [ "$unmatched" = 0 ] || note=" ($unmatched runs unmatched)"
  printf '%-18s %-10s %-10s %9s%% %12s%s\n' "$name" "$size_native" "$size_wine" "$share" "$offset" "$note"
  worst_share=$(awk -v a="$worst_share" -v b="$share" 'BEGIN { print (b > a ? b : a) }')
  worst_offset=$(awk -v a="$worst_offset" -v b="$offset" 'BEGIN { print (b > a ? b : a) }')
done
echo
printf '%d cases: default sizes differ in %d; at most %.2f%% of pixels differ by more than 16; largest text run offset %.1f px\n' \
  "${#cases[@]}" "$unequal" "$worst_share" "$worst_offset"
if [ -n "$keep" ]; then
  mkdir -p "$keep"
  cp "$out"/*.png "$keep"/
fi

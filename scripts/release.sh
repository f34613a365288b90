#!/usr/bin/env bash
# Builds the release presets and writes a release into DIST_DIR (default dist/): the Windows zip
# OrvoCal-<release>-win32.zip, the Linux package orvocal_<release>_amd64.deb, and beside them the
# debugging information of every binary they ship (*.debug), which neither package holds. The
# release number is cmake/Release.cmake's. ORVO_JOBS caps the build's parallel jobs.
# Usage: scripts/release.sh [DIST_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
dist=$(realpath -m "${1:-dist}")
jobs=${ORVO_JOBS:-$(nproc)}
release=$(cmake -P cmake/Release.cmake)
native=build/release-native
windows=build/release-windows

for preset in release-native release-windows; do
  echo "=== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done
mkdir -p "$dist"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

# The texts for Windows users as Notepad reads them on any Japanese Windows: code page 932, CRLF.
windows_text() {
  sed -e "s/@ORVO_RELEASE@/$release/g" -e 's/$/\r/' "$1" | iconv -f UTF-8 -t CP932 >"$2"
}
mkdir "$stage/zip"
cp "$windows/plugin/OrvoCalDxl.dxl" "$windows/host/orvocal.exe" "$stage/zip/"
# The readme's name, お読みください.txt, in code page 932 as well: the zip stores names as they are
# and without its UTF-8 flag, which is how Japanese Windows' own zip support reads them.
readme=$(printf 'お読みください.txt' | iconv -f UTF-8 -t CP932)
windows_text packaging/windows/README-ja.txt "$stage/zip/$readme"
windows_text packaging/windows/CHANGES.txt "$stage/zip/CHANGES.txt"
windows_text LICENSE "$stage/zip/LICENSE"
zip_file="$dist/OrvoCal-$release-win32.zip"
rm -f "$zip_file"
(cd "$stage/zip" && LC_ALL=C zip -q -X -D "$zip_file" "$readme" OrvoCalDxl.dxl orvocal.exe LICENSE CHANGES.txt)

deb_file="$dist/orvocal_${release}_amd64.deb"
rm -f "$deb_file"
cpack --config "$native/CPackConfig.cmake" -B "$stage/deb" >/dev/null
mv "$stage/deb/$(basename "$deb_file")" "$deb_file"

cp "$windows/plugin/OrvoCalDxl.dxl.debug" "$windows/host/orvocal.exe.debug" \
  "$native/host/orvocal.debug" "$native/plugin/OrvoCalDxl.so.debug" \
  "$native/platform/posix/libwin32posix.so.debug" "$dist/"
echo "=== release $release in $dist"
ls -l "$dist"

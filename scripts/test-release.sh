#!/usr/bin/env bash
# Tests a release as it ships (scripts/release.sh wrote it into DIST_DIR): the Windows zip
# unpacked into a fresh folder and run under Wine from there; the Linux install rules into a
# temporary prefix and the .deb extracted, each run where the source and build folders cannot be
# reached. Prints one line per failed check and "release: N checks, F failed"; exits 1 on a failure.
# Usage: scripts/test-release.sh DIST_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
dist=$(realpath "$1")
release=$(cmake -P cmake/Release.cmake)
checks=0
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() {  # check WHAT COMMAND...: the command succeeds
  local what=$1
  shift
  checks=$((checks + 1))
  if ! "$@" >"$work/check.log" 2>&1; then
    failed=$((failed + 1))
    echo "FAILED: $what"
    sed 's/^/  /' "$work/check.log" | head -20
  fi
}

# --- the Windows zip ------------------------------------------------------------------------
zip_file="$dist/OrvoCal-$release-win32.zip"
windows_dlls='^(kernel32|user32|gdi32|comctl32|comdlg32|msvcrt|shell32|ole32|oleaut32|advapi32)\.dll$'

readme=$(printf 'お読みください.txt' | iconv -f UTF-8 -t CP932)
zip_names() { LC_ALL=C unzip -Z1 "$zip_file" | tr '\n' '/'; }
check "the zip holds the five files at its top level, the readme first" \
  test "$(zip_names)" = "$readme/OrvoCalDxl.dxl/orvocal.exe/LICENSE/CHANGES.txt/"
# The first entry's local header: bit 11 of its flags (at byte 6) would mark its name UTF-8.
name_flags() { od -An -tu2 -j6 -N2 "$zip_file" | tr -d ' '; }
check "the readme's name is stored in code page 932, without the UTF-8 flag" \
  test $(($(name_flags) & 0x800)) -eq 0
unpacked="$work/unpacked"
mkdir "$unpacked"
LC_ALL=C unzip -q "$zip_file" -d "$unpacked"

no_debug_sections() {
  ! i686-w64-mingw32-objdump -h "$1" | awk '{print $2}' | grep -E '^\.(debug|gnu_debug|stab)'
}
imports_only() {  # imports_only FILE REGEX
  local dlls
  dlls=$(i686-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
  echo "imports: $dlls"
  [ -n "$dlls" ] && ! grep -vE "$2" <<<"$dlls"
}
for binary in OrvoCalDxl.dxl orvocal.exe; do
  check "$binary has no debugging sections" no_debug_sections "$unpacked/$binary"
done
check "OrvoCalDxl.dxl imports only the system DLLs it always did" \
  imports_only "$unpacked/OrvoCalDxl.dxl" '^(kernel32|user32|gdi32|comctl32|comdlg32|msvcrt)\.dll$'
check "orvocal.exe imports only system DLLs" imports_only "$unpacked/orvocal.exe" "$windows_dlls"

# Notepad's view of a text: code page 932 that decodes, CRLF line ends and no bare LF.
windows_text() {  # windows_text FILE TEXT...: decodes and holds every TEXT
  local file=$1 decoded
  shift
  decoded=$(iconv -f CP932 -t UTF-8 "$file")
  [ "$(grep -c $'\r$' "$file")" = "$(wc -l <"$file")" ] || { echo "a line without CR"; return 1; }
  for text in "$@"; do grep -qF "$text" <<<"$decoded" || { echo "no '$text'"; return 1; }; done
}
check "the readme is Japanese text for Notepad, naming the release" windows_text "$unpacked/$readme" \
  "リリース $release" "インストール" "アンインストール" "入力サポート" "2003/01" "0302" "orvocal.exe"
check "the readme never leaves a placeholder" bash -c '! grep -a @ORVO "$1"' - "$unpacked/$readme"
check "CHANGES.txt starts with this release" windows_text "$unpacked/CHANGES.txt" "$release"
check "CHANGES.txt's first release is this one" \
  test "$(iconv -f CP932 -t UTF-8 "$unpacked/CHANGES.txt" | grep -m1 -E '^[0-9]+(\.[0-9]+)+-[0-9]+' | tr -d '\r')" = "$release"
check "LICENSE is the MIT licence" grep -q "MIT License" "$unpacked/LICENSE"

# Under Wine from the unpacked folder alone: the prefix is the release build's, the programs and
# every file they read or write are in the fresh folder.
mkdir "$work/scenario"
printf '%s\n' 'expect caption "Orvo カレンダープラグインについて"' ok 'expect result 0' >"$work/scenario/about.txt"
export ORVO_WINE_TEST=1
wine_orvocal() {
  (cd "$unpacked" && "$repo/scripts/wine-run" "$repo/build/release-windows" ./orvocal.exe "$@") | tr -d '\r'
}
info_names_plugin() { wine_orvocal info | tee /dev/stderr | grep -q 'Orvo カレンダー'; }
render_writes_png() {
  wine_orvocal render 2003/05 --today 2003-05-10 -o may.png && file "$unpacked/may.png" | grep 'PNG image data'
}
about_plays() { test "$(wine_orvocal about --scenario ../scenario/about.txt)" = ok; }
version_names_release() {
  wine_orvocal --version >"$work/version.txt"
  cat "$work/version.txt"
  test "$(head -n1 "$work/version.txt")" = "orvocal $release" &&
    grep -qxF 'plug-in: Z:'"$(sed 's|/|\\|g' <<<"$unpacked")"'\OrvoCalDxl.dxl' "$work/version.txt" &&
    grep -qx 'file version:    1.4.0.1' "$work/version.txt"
}
check "orvocal.exe info names the plug-in" info_names_plugin
check "orvocal.exe render writes a PNG" render_writes_png
check "orvocal.exe about --scenario plays the About box" about_plays
check "orvocal.exe --version names the release and the plug-in beside it" version_names_release

# --- Linux: an installation and the package -------------------------------------------------
# ROOT/bin/orvocal and its libraries name neither the source nor the build folder, and the
# installed orvocal draws with the source folder hidden behind an empty one (a mount namespace).
runpath_is() {  # runpath_is FILE RUNPATH
  readelf -d "$1" | grep -F "Library runpath: [$2]"
}
names_no_build_folder() { ! grep -rlaF "$repo/build" "$1"; }
no_elf_debug_sections() {
  local file
  for file in "$@"; do ! readelf -S "$file" | grep -F '.debug_' || return 1; done
}
# The installed orvocal draws with the source folder hidden behind an empty one (a mount
# namespace of its own), so that nothing of the build can be reached.
runs_out_of_reach() {  # runs_out_of_reach ROOT
  local root=$1
  rm -rf "$work/run"
  mkdir "$work/run"
  unshare --mount --propagation private bash -c '
    set -euo pipefail
    mount -t tmpfs tmpfs "$1" && cd "$2" && ! ls "$1/build" 2>/dev/null
    "$3/bin/orvocal" --version | tee version.txt
    grep -qxF "plug-in: $3/lib/orvocal/OrvoCalDxl.so" version.txt
    "$3/bin/orvocal" render 2003/05 --today 2003-05-10 -o may.png
    file may.png | grep "PNG image data, 225 x 169"' - "$repo" "$work/run" "$root"
}
installed_tree() {  # installed_tree ROOT: ROOT/bin/orvocal and what it needs
  local root=$1
  check "$root: the files are where they belong" test -x "$root/bin/orvocal" -a \
    -f "$root/lib/orvocal/OrvoCalDxl.so" -a -f "$root/lib/orvocal/libwin32posix.so" -a \
    -f "$root/share/doc/orvocal/README.md" -a -f "$root/share/man/man1/orvocal.1.gz" -a \
    -f "$root/share/bash-completion/completions/orvocal"
  check "$root: the manual page reads with man" bash -c 'man -l "$1" | grep -q "orvocal render"' - \
    "$root/share/man/man1/orvocal.1.gz"
  check "$root: orvocal's RUNPATH is relative to it" runpath_is "$root/bin/orvocal" '$ORIGIN/../lib/orvocal'
  for library in OrvoCalDxl.so libwin32posix.so; do
    check "$root: $library's RUNPATH is its own folder" runpath_is "$root/lib/orvocal/$library" '$ORIGIN'
  done
  check "$root: no file names the build folder" names_no_build_folder "$root"
  check "$root: no debugging sections" no_elf_debug_sections "$root/bin/orvocal" "$root"/lib/orvocal/*.so
  check "$root: orvocal runs with the source folder out of reach" runs_out_of_reach "$root"
}
cmake --install build/release-native --prefix "$work/prefix" >/dev/null
installed_tree "$work/prefix"

deb_file="$dist/orvocal_${release}_amd64.deb"
check "the package's version is the release" test "$(dpkg-deb -f "$deb_file" Version)" = "$release"
depends_on() {  # depends_on PACKAGE...: the .deb's Depends names each
  local depends
  depends=$(dpkg-deb -f "$deb_file" Depends)
  echo "Depends: $depends"
  for package in "$@"; do grep -qE "(^|, )$package( |,|$)" <<<"$depends" || return 1; done
}
check "the package depends on its libraries and the IPA Gothic font" \
  depends_on libc6 libstdc\\+\\+6 libfreetype6 libfontconfig1 zlib1g fonts-ipafont-gothic
dpkg-deb -x "$deb_file" "$work/deb"
installed_tree "$work/deb/usr"

echo "release: $checks checks, $failed failed"
[ "$failed" -eq 0 ]

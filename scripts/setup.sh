#!/usr/bin/env bash
# Installs the Debian packages the builds and tests need; idempotent.
# Usage: scripts/setup.sh [native|windows|fuzz|release|all]   (default: all)
#   native   the Linux build and its tests
#   windows  the cross build and Wine, for its tests
#   fuzz     clang and its fuzzing runtime, for scripts/fuzz.sh
#   release  what scripts/release.sh and scripts/test-release.sh run besides the two builds
#   all      everything above: what scripts/test-all.sh needs
set -euo pipefail

what=${1:-all}

native_pkgs=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libfontconfig-dev libpng-dev
  fonts-ipafont-gothic fonts-dejavu-core
  binutils-mingw-w64-i686 groff-base
)
fuzz_pkgs=(
  clang libclang-rt-14-dev
)
windows_pkgs=(
  g++-mingw-w64-i686 binutils-mingw-w64-i686 mingw-w64-i686-dev
  wine wine32:i386 xvfb xauth locales
  # Wine's own faces: the glyphs of window frames, such as the close box.
  fonts-wine
  libz-mingw-w64-dev
)
release_pkgs=(
  zip unzip dpkg-dev file man-db
)

pkgs=()
case "$what" in
  native) pkgs=("${native_pkgs[@]}") ;;
  windows) pkgs=("${windows_pkgs[@]}") ;;
  fuzz) pkgs=("${fuzz_pkgs[@]}") ;;
  release) pkgs=("${release_pkgs[@]}") ;;
  all) pkgs=("${native_pkgs[@]}" "${fuzz_pkgs[@]}" "${windows_pkgs[@]}" "${release_pkgs[@]}") ;;
  *) echo "usage: $0 [native|windows|fuzz|release|all]" >&2; exit 2 ;;
esac

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

needs_wine() { [ "$what" = windows ] || [ "$what" = all ]; }

if needs_wine && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${as_root[@]}" dpkg --add-architecture i386
  need_update=1
fi

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ] || [ -n "${need_update:-}" ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
fi

# Wine's ANSI code page follows the locale: the Windows tests need ja_JP.UTF-8.
if needs_wine && ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
  "${as_root[@]}" localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi
echo "setup: ready ($what)"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the packages NameMender is published as, in build-package/: on Debian and Ubuntu the .deb
# (then checked by lintian), on macOS the .dmg with the bundle, Qt inside it and signed ad hoc.
# Installs what it needs first: the build's dependencies and the tools that make icons and man
# pages, which a plain source build can do without.
# usage: scripts/make-packages.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-dependencies.sh

build=build-package
options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNM_PACKAGING=ON)
command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

case "$(uname -s)" in
  Linux)
    # rsvg-convert, help2man, gzip; dpkg-shlibdeps (dpkg-dev) and file for the dependencies.
    install_dependencies librsvg2-bin help2man gzip dpkg-dev file lintian
    # Debian's hardening flags, as a Debian build of the package would have them.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    options+=("-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
              "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)")
    generator=DEB
    ;;
  Darwin)
    install_dependencies
    brew list --formula librsvg >/dev/null 2>&1 || brew install librsvg
    # Both Apple silicon and Intel when the Qt at hand holds both; Homebrew's holds one.
    qtcore="$(brew --prefix qtbase)/lib/QtCore.framework/QtCore"
    archs="$(lipo -archs "$qtcore")"
    if [[ " $archs " == *" arm64 "* && " $archs " == *" x86_64 "* ]]; then
      options+=("-DCMAKE_OSX_ARCHITECTURES=arm64;x86_64")
    else
      echo "Qt at $qtcore holds $archs only: the disk image is for $archs" >&2
    fi
    generator=DragNDrop
    ;;
  *)
    echo "Packages are made on Debian, Ubuntu and macOS." >&2
    exit 1
    ;;
esac

# A fresh configuration each time, so that no option of an earlier run lingers.
rm -rf "$build/CMakeCache.txt" "$build/_CPack_Packages" "$build"/namemender_*.deb "$build"/NameMender-*.dmg
cmake -S . -B "$build" -G Ninja "${options[@]}"
cmake --build "$build" --parallel "$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)"
(cd "$build" && cpack -G "$generator")

case "$generator" in
  DEB)
    deb="$(ls "$build"/namemender_*.deb)"
    echo "Depends: $(dpkg-deb -f "$deb" Depends)"
    # lintian fails on errors; its warnings are shown.
    lintian --info "$deb"
    echo "Made $deb"
    ;;
  DragNDrop)
    echo "The bundle holds: $(lipo -archs "$build/app/namemender.app/Contents/MacOS/namemender")"
    echo "Made $(ls "$build"/NameMender-*.dmg)"
    ;;
esac

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and testing NameMender needs, when it is missing: Debian or Ubuntu
# packages through apt-get, Homebrew formulae on macOS. Sourced by run.sh and test.sh.
set -euo pipefail

debian_packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  # libarchive reads the export's zip.
  libarchive-dev
  # The window's tests run offscreen and need a font; the desktop entry is checked by its tool.
  fonts-dejavu-core desktop-file-utils
)

# What the tests need beyond the build: they make the .deb and check it with lintian, dpkg-deb and
# appstreamcli, lint the CI workflow, and check the icons, man pages and the macOS .icns, whose
# tools (rsvg-convert, help2man, png2icns) the build itself can do without. The renaming tests
# make real disks where the machine allows it: a FUSE mount that lacks the atomic rename (bindfs),
# FAT and exFAT images, an ext4 image that folds case. clang compiles the macOS branches for the
# Apple compile check.
test_debian_packages=(
  dpkg-dev file lintian appstream yamllint librsvg2-bin help2man icnsutils
  bindfs dosfstools exfatprogs exfat-fuse e2fsprogs
  clang
)
brew_formulae=(qtbase qttools qttranslations cmake ninja ccache libarchive)
test_brew_formulae=(librsvg)

install_missing_debian_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y -qq \
    --no-install-recommends "${missing[@]}"
}

install_dependencies() {
  case "$(uname -s)" in
    Darwin)
      command -v brew >/dev/null || { echo "Homebrew is needed: https://brew.sh" >&2; return 1; }
      # Qt's parts that the build uses, not the "qt" formula, which brings all of Qt (WebEngine
      # too): qttranslations holds Qt's own texts, which the bundle carries.
      for formula in "${brew_formulae[@]}"; do
        brew list --formula "$formula" >/dev/null 2>&1 || brew install "$formula"
      done
      # Homebrew's libarchive is keg-only: macOS has a libarchive of its own, without headers.
      export CMAKE_PREFIX_PATH="$(brew --prefix):$(brew --prefix libarchive)${CMAKE_PREFIX_PATH:+:$CMAKE_PREFIX_PATH}"
      ;;
    Linux)
      command -v dpkg-query >/dev/null \
        || { echo "Install Qt 6, CMake and a C++20 compiler by hand on this system." >&2; return 1; }
      install_missing_debian_packages "${debian_packages[@]}" "$@"
      ;;
  esac
}

install_test_dependencies() {
  case "$(uname -s)" in
    Darwin)
      for formula in "${test_brew_formulae[@]}"; do
        brew list --formula "$formula" >/dev/null 2>&1 || brew install "$formula"
      done
      ;;
    Linux)
      command -v dpkg-query >/dev/null || return 0
      install_missing_debian_packages "${test_debian_packages[@]}"
      ;;
  esac
}

# Builds in build/, or in the folder named by BUILD_DIR: the benchmarks keep one of their own, so
# that they never reconfigure or rebuild a build/ that something else is using.
configure_and_build() {
  local folder="${BUILD_DIR:-build}"
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${launcher[@]+"${launcher[@]}"} "$@"
  cmake --build "$folder" --parallel "$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)" \
    ${BUILD_TARGETS:+--target $BUILD_TARGETS}
}

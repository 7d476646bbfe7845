#!/usr/bin/env bash
# Installs what building and testing NameMender needs, when it is missing: Debian or Ubuntu
# packages through apt-get, Homebrew formulae on macOS. Sourced by run.sh and test.sh.
set -euo pipefail

debian_packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  # The window's tests run offscreen and need a font; the desktop entry is checked by its tool.
  fonts-dejavu-core desktop-file-utils
)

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
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

install_dependencies() {
  case "$(uname -s)" in
    Darwin)
      command -v brew >/dev/null || { echo "Homebrew is needed: https://brew.sh" >&2; return 1; }
      for formula in qt cmake ninja; do
        brew list --formula "$formula" >/dev/null 2>&1 || brew install "$formula"
      done
      export CMAKE_PREFIX_PATH="$(brew --prefix qt)${CMAKE_PREFIX_PATH:+:$CMAKE_PREFIX_PATH}"
      ;;
    Linux)
      command -v dpkg-query >/dev/null \
        || { echo "Install Qt 6, CMake and a C++20 compiler by hand on this system." >&2; return 1; }
      install_missing_debian_packages "${debian_packages[@]}" "$@"
      ;;
  esac
}

configure_and_build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build build --parallel "$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)"
}

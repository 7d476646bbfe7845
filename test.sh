#!/usr/bin/env bash
# Installs what is missing, builds in build/, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/install-dependencies.sh
install_dependencies
install_test_dependencies
configure_and_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --timeout 300

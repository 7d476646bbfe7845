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

# Once more with the portable POSIX calls alone, as macOS runs, so that branch is tested here too:
# the tests of the file-system layer and the engine, which are all that branch changes.
if [ "$(uname -s)" = Linux ]; then
  portable_tests=(tst_file_locator tst_folder_scan tst_renaming_run tst_deletion_run
                  tst_rename_undo_run tst_run_interference tst_run_races tst_deep_trees)
  cmake -S . -B build-portable -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNAMEMENDER_PORTABLE_POSIX=ON
  cmake --build build-portable --parallel "$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)" \
    --target "${portable_tests[@]}"
  ctest --test-dir build-portable --output-on-failure --timeout 300 \
    -R "^($(IFS='|'; echo "${portable_tests[*]}"))\$"
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds in build/, and runs every test headless.
# --sanitize: builds in build-sanitize/ with AddressSanitizer and UndefinedBehaviorSanitizer
# instead, and runs every test but the packaging checks, which test the .deb and metadata, not
# our code; any finding fails its test.
set -euo pipefail
cd "$(dirname "$0")"

sanitize=false
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=true ;;
    *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
  esac
done

source scripts/install-dependencies.sh
install_dependencies
install_test_dependencies
export QT_QPA_PLATFORM=offscreen

if ! $sanitize; then
  configure_and_build
  ctest --test-dir build --output-on-failure --timeout 300

  # Once more with the portable POSIX calls alone, as macOS runs, so that branch is tested here too:
  # the tests of the file-system layer and the engine, which are all that branch changes.
  if [ "$(uname -s)" = Linux ]; then
    portable_tests=(tst_file_locator tst_folder_scan tst_renaming_run tst_deletion_run
                    tst_rename_undo_run tst_run_interference tst_run_races tst_deep_trees
                    tst_renaming_second_way
                    tst_lying_listing tst_overlay_renames tst_undo_without_birth
                    tst_export_unpacking)
    cmake -S . -B build-portable -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DNAMEMENDER_PORTABLE_POSIX=ON
    cmake --build build-portable --parallel "$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)" \
      --target "${portable_tests[@]}"
    ctest --test-dir build-portable --output-on-failure --timeout 300 \
      -R "^($(IFS='|'; echo "${portable_tests[*]}"))\$"
  fi
  exit
fi

sanitizer_flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${launcher[@]+"${launcher[@]}"} \
  -DCMAKE_CXX_FLAGS="$sanitizer_flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-sanitize --parallel "$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)"

# Qt's libraries are not instrumented: they and fontconfig leave some allocations of their own
# to the end of the process, which the suppression file names.
export ASAN_OPTIONS="detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer-suppressions.txt:print_suppressions=0"
ctest --test-dir build-sanitize --output-on-failure --timeout 900 \
  -E '^(deb_|tst_deb_package$|appstream_|ci_workflow_yamllint$)'

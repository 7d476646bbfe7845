#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of tests/fuzz/ with clang in build-fuzz/ and runs each on its seed
# corpus (tests/fuzz/corpus/TARGET/) for a bounded time. A crash or a broken property fails the
# script; the input that caused it is kept in build-fuzz/crashes/TARGET/ and, once fixed, belongs
# in the target's corpus as a regression case.
#   scripts/fuzz.sh [SECONDS [TARGET…]]    (30 seconds each, every target, when not given)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] ||
  targets=(fuzz_name_repair fuzz_decode_file_name fuzz_json_writer fuzz_undo_report fuzz_unpack)

source scripts/install-dependencies.sh
install_dependencies
if [ "$(uname -s)" = Linux ] && command -v dpkg-query >/dev/null; then
  # libFuzzer's runtime comes with clang's runtime libraries, which clang only recommends.
  install_missing_debian_packages clang libclang-rt-dev
fi

# Apple's clang has no libFuzzer: there the targets are left to the Linux runs.
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' \
    | clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  echo "fuzz.sh: this clang cannot build libFuzzer targets; nothing fuzzed" >&2
  exit 0
fi

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${launcher[@]+"${launcher[@]}"} \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" -DNAMEMENDER_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)" \
  --target "${targets[@]}"

export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer-suppressions.txt:print_suppressions=0"
failed=()
for target in "${targets[@]}"; do
  seeds=tests/fuzz/corpus/${target#fuzz_}
  # What the fuzzer finds goes into a corpus of its own, never into the repository's seeds.
  found=build-fuzz/corpus/${target#fuzz_}
  crashes=build-fuzz/crashes/${target#fuzz_}
  mkdir -p "$found" "$crashes"
  echo "== $target: ${seconds}s on $seeds"
  if ! "build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$crashes/" "$found" "$seeds" \
      >"build-fuzz/$target.log" 2>&1; then
    tail -n 60 "build-fuzz/$target.log"
    echo "== $target FAILED: the input is in $crashes/; once fixed, copy it into $seeds/" >&2
    failed+=("$target")
  else
    grep -E '^stat::number_of_executed_units|^Done ' "build-fuzz/$target.log" || true
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz.sh: ${failed[*]} failed" >&2; exit 1; }

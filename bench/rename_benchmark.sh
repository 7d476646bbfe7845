#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times `namemender-cli rename` on a Lessonbay-like tree of 10,000 garbled items, side by side with
# the floor (a plain Python loop of os.rename over the same items, nothing else) and with the
# peer that does the job with two passes of convmv. Every timed run gets a fresh copy of the
# tree. Installs hyperfine and convmv (Debian packages of those names) when they are missing.
#
#   bench/rename_benchmark.sh [RUNS]
#
# The tool is built in build-bench/ unless NAMEMENDER_CLI names one; BENCH_DIR is the scratch
# folder (default /tmp/namemender-bench; it should be on the disk the exports live on).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="${BENCH_DIR:-/tmp/namemender-bench}"
runs="${1:-20}"
source "$here/../scripts/install-dependencies.sh"
(cd "$here/.." && install_dependencies hyperfine convmv python3) >&2
if [ -n "${NAMEMENDER_CLI:-}" ]; then
  cli="$NAMEMENDER_CLI"
else
  cli="$here/../build-bench/cli/namemender-cli"
  (cd "$here/.." && BUILD_DIR=build-bench BUILD_TARGETS=namemender-cli configure_and_build) >&2
fi
[ -x "$cli" ] || { echo "no namemender-cli at $cli" >&2; exit 1; }
# The system's interpreter where there is one (the quickest to start), else the interpreter
# itself rather than a wrapper script in front of it that would add its own start-up.
python=/usr/bin/python3
[ -x "$python" ] || python="$(python3 -c 'import sys; print(sys.executable)')"

mkdir -p "$work"
"$python" "$here/make_rename_tree.py" "$work/pristine"
# Commands are run without a shell in between (hyperfine -N), so each is one command line.
fresh_copy="bash -c \"rm -rf '$work/copy' && cp -a '$work/pristine' '$work/copy' && sync\""
namemender="'$cli' rename '$work/copy'"
loop="'$python' '$here/rename_loop.py' '$work/pristine.renames' '$work/copy' '$work/pristine'"
convmv="bash -c \"convmv -r -f utf8 -t macintosh --notest '$work/copy' >/dev/null 2>&1 && convmv -r -f cp1252 -t utf8 --notest '$work/copy' >/dev/null 2>&1\""

# All three must do the same work: the same tree afterwards.
for command in "$namemender" "$loop" "$convmv"; do
  bash -c "$fresh_copy" && bash -c "$command" >/dev/null
  (cd "$work" && find copy | sort) > "$work/result"
  if [ -e "$work/expected" ]; then
    cmp -s "$work/expected" "$work/result" || { echo "different result: $command" >&2; exit 1; }
  else
    mv "$work/result" "$work/expected"
  fi
done
rm -f "$work/expected" "$work/result"

hyperfine -N --runs "$runs" --warmup 2 --export-markdown "$work/results.md" \
  --prepare "$fresh_copy" -n "namemender-cli rename" "$namemender" \
  --prepare "$fresh_copy" -n "python os.rename loop (floor)" "$loop" \
  --prepare "$fresh_copy" -n "convmv, two passes" "$convmv"
echo "Table: $work/results.md"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times `namemender-cli rename` on a Lessonbay-like tree of 10,000 garbled items, side by side with
# the floor (a plain Python loop of os.rename over the same items, nothing else) and with the
# peer that does the job with two passes of convmv. Every timed run gets a fresh copy of the
# tree. Needs hyperfine and convmv (Debian packages of those names) and a built namemender-cli.
#
#   bench/rename_benchmark.sh [RUNS]
#
# NAMEMENDER_CLI overrides the tool (default build/cli/namemender-cli), BENCH_DIR the scratch
# folder (default /tmp/namemender-bench; it should be on the disk the exports live on).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cli="${NAMEMENDER_CLI:-$here/../build/cli/namemender-cli}"
work="${BENCH_DIR:-/tmp/namemender-bench}"
runs="${1:-20}"
for tool in hyperfine convmv; do
  command -v "$tool" >/dev/null || { echo "$tool is needed: apt-get install $tool" >&2; exit 1; }
done
[ -x "$cli" ] || { echo "no namemender-cli at $cli: build first" >&2; exit 1; }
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

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times `namemender-cli undo` of a report whose items were all renamed by hand since, in one
# folder, at two sizes: planning reads the folder once, so four times the entries should take
# about four times as long, not sixteen.
# usage: bench/undo_plan.sh [SMALL LARGE]   (entry counts; 2000 and 8000 unless given)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cli="$here/build-bench/cli/namemender-cli"
source "$here/scripts/install-dependencies.sh"
(cd "$here" && install_dependencies hyperfine python3 \
  && BUILD_DIR=build-bench BUILD_TARGETS=namemender-cli configure_and_build) >&2
if [ "$(uname -s)" = Darwin ]; then command -v hyperfine >/dev/null || brew install hyperfine; fi

work="$(mktemp -d "${TMPDIR:-/tmp}/namemender-bench-undo.XXXXXX")"
trap 'rm -rf "$work"' EXIT
for count in "${1:-2000}" "${2:-8000}"; do
  tree="$work/$count"
  python3 - "$tree" "$count" <<'PY'
import os, sys
root, count = sys.argv[1], int(sys.argv[2])
os.makedirs(root)
for i in range(count):
    open(os.path.join(root, f"k\u00afkken {i:05}.doc"), "w").close()
PY
  "$cli" rename --report "$work/report-$count" "$tree" >/dev/null || true
  python3 - "$tree" <<'PY'
import os, sys
root = sys.argv[1]
for name in os.listdir(root):
    os.rename(os.path.join(root, name), os.path.join(root, "by hand " + name))
PY
  # Each undo refuses every entry and changes nothing, so the runs can repeat.
  hyperfine --warmup 1 --runs 5 -N -i -n "undo, $count entries renamed since" \
    "$cli undo $work/report-$count $tree"
done

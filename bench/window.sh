#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the desktop application from its start to its window shown and filled, for the
# 100,000-item export tree, against `namemender-cli scan --json` on the same tree, side by side in
# one hyperfine run with a warm cache; then how long the list takes to page through and to follow
# a filter typed into it, and the peak memory of both.
# usage: bench/window.sh [TREE]   (the tree is generated when it does not exist)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
tree="${1:-${TMPDIR:-/tmp}/namemender-bench-tree}"
cli="$here/build-bench/cli/namemender-cli"
window="$here/build-bench/bench/namemender-window-bench"
source "$here/scripts/install-dependencies.sh"
(cd "$here" && install_dependencies hyperfine python3 \
  && BUILD_DIR=build-bench BUILD_TARGETS="namemender-cli namemender-window-bench" configure_and_build) >&2
if [ "$(uname -s)" = Darwin ]; then command -v hyperfine >/dev/null || brew install hyperfine; fi

[ -d "$tree" ] || python3 "$here/bench/make_tree.py" "$tree"
echo "tree: $(find "$tree" -mindepth 1 | wc -l) items; window: $(QT_QPA_PLATFORM=offscreen "$window" "$tree" 2>/dev/null)"

export QT_QPA_PLATFORM=offscreen
hyperfine --warmup 3 --runs 20 -N \
  --export-markdown "${TMPDIR:-/tmp}/namemender-bench-window.md" \
  -n "namemender-cli scan --json" "$cli scan --json $tree" \
  -n "window shown and filled" "$window $tree"

QT_QPA_PLATFORM=offscreen "$window" --scroll "$tree" 2>/dev/null | tail -1
QT_QPA_PLATFORM=offscreen "$window" --filter "$tree" 2>/dev/null | tail -1
python3 "$here/bench/peak_memory.py" "the scan" "$cli" scan --json "$tree"
python3 "$here/bench/peak_memory.py" "the window" "$window" "$tree" 2>/dev/null

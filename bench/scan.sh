#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times `namemender-cli scan --json` against `find` on the same 100,000-item export tree, side by
# side in one hyperfine run with a warm cache, and measures the scan's peak memory.
# usage: bench/scan.sh [TREE]   (the tree is generated when it does not exist)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
tree="${1:-${TMPDIR:-/tmp}/namemender-bench-tree}"
cli="$here/build-bench/cli/namemender-cli"
source "$here/scripts/install-dependencies.sh"
(cd "$here" && install_dependencies hyperfine python3 \
  && BUILD_DIR=build-bench BUILD_TARGETS=namemender-cli configure_and_build) >&2
if [ "$(uname -s)" = Darwin ]; then command -v hyperfine >/dev/null || brew install hyperfine; fi

[ -d "$tree" ] || python3 "$here/bench/make_tree.py" "$tree"
echo "tree: $(find "$tree" -mindepth 1 | wc -l) items, $("$cli" scan --json "$tree" | python3 -c 'import json,sys; d=json.load(sys.stdin); print(len(d["rows"]), "rows,", len(d["emptyImagesFolders"]), "empty images folders")')"

hyperfine --warmup 3 --runs 20 -N \
  --export-markdown "${TMPDIR:-/tmp}/namemender-bench-scan.md" \
  -n find "find $tree" \
  -n "namemender-cli scan --json" "$cli scan --json $tree"

python3 "$here/bench/peak_memory.py" "the scan" "$cli" scan --json "$tree"

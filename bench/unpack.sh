#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times `namemender-cli unpack` against `bsdtar -xf` on the same export's zip of 10,000 entries
# (Windows-1252 names without the UTF-8 flag, as Lessonbay sends it), side by side in one
# hyperfine run with a warm cache. Each run unpacks into an empty folder; namemender-cli's time
# includes the scan it prints afterwards.
# usage: bench/unpack.sh [ZIP]   (the zip is generated when it does not exist)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
work="${TMPDIR:-/tmp}/namemender-bench-unpack"
zip="${1:-$work/Export.zip}"
cli="$here/build-bench/cli/namemender-cli"
source "$here/scripts/install-dependencies.sh"
(cd "$here" && install_dependencies hyperfine python3 libarchive-tools \
  && BUILD_DIR=build-bench BUILD_TARGETS=namemender-cli configure_and_build) >&2
if [ "$(uname -s)" = Darwin ]; then command -v hyperfine >/dev/null || brew install hyperfine; fi

mkdir -p "$work"
if [ ! -f "$zip" ]; then
  python3 "$here/bench/make_tree.py" "$work/tree" --items 10000
  python3 "$here/scripts/make-demo-zip.py" "$zip" "$work/tree"
  rm -rf "$work/tree"
fi
entries=$(python3 -c 'import sys, zipfile; print(len(zipfile.ZipFile(sys.argv[1]).infolist()))' "$zip")
echo "zip: $entries entries, $(du -k "$zip" | cut -f1) KiB"

out="$work/out"
hyperfine --warmup 3 --runs 20 -N \
  --prepare "sh -c 'rm -rf $out && mkdir $out'" \
  --export-markdown "${TMPDIR:-/tmp}/namemender-bench-unpack.md" \
  -n "bsdtar -xf" "bsdtar -xf $zip -C $out" \
  -n "namemender-cli unpack" "$cli unpack $zip $out"
rm -rf "$out"

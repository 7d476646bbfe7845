#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The per-row judgement on file-name-like strings built from Debian's word lists, per language:
# of the correct names the scan would list, the share judged "looks correct already" (target at
# least 99%), and of the same names garbled as the export garbles them, the share judged so as
# well (target at most 0.5%). Exits non-zero when a target is missed.
# usage: bench/judgement.sh   (JUDGEMENT_BENCH_VERBOSE=1 shows examples of the misjudged names)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/install-dependencies.sh"
wordlists=(wdanish wnorwegian wswedish wngerman wfrench wspanish wportuguese wpolish witalian wdutch)
(cd "$here" && install_dependencies "${wordlists[@]}" \
  && BUILD_DIR=build-bench BUILD_TARGETS=namemender-judgement-bench configure_and_build) >&2

dict=/usr/share/dict
"$here/build-bench/bench/namemender-judgement-bench" \
  da="$dict/danish" nb="$dict/bokmaal" nn="$dict/nynorsk" sv="$dict/swedish" \
  de="$dict/ngerman" fr="$dict/french" es="$dict/spanish" pt="$dict/portuguese" \
  pl="$dict/polish" it="$dict/italian" nl="$dict/dutch"

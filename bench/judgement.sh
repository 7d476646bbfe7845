#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a default rename does with the judgement's verdicts, per language: the share of correct
# names it would change and of garbled names it would leave, on names built from Debian's word
# lists, on names made from prose the text model did not train on (scripts/held-out-names.py),
# and on folders that mix both, repaired and run again. Exits non-zero when a target is missed.
# usage: bench/judgement.sh   (JUDGEMENT_BENCH_VERBOSE=1 shows examples of the misjudged names,
#                              JUDGEMENT_BENCH_DUMP=FILE writes every one of them there;
#                              NAMEMENDER_CORPUS=DIR keeps the downloaded prose elsewhere)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/install-dependencies.sh"
wordlists=(wdanish wnorwegian wswedish wngerman wfrench wspanish wportuguese wpolish witalian
           wdutch wcatalan wfaroese wgalician-minimos wirish wamerican)
(cd "$here" && install_dependencies "${wordlists[@]}" curl python3 \
  && BUILD_DIR=build-bench BUILD_TARGETS=namemender-judgement-bench configure_and_build) >&2

corpus="${NAMEMENDER_CORPUS:-$HOME/.cache/namemender-corpus}"
held_out="$here/build-bench/held-out-names.tsv"
python3 "$here/scripts/held-out-names.py" --cache "$corpus" > "$held_out"

dict=/usr/share/dict
"$here/build-bench/bench/namemender-judgement-bench" --held-out "$held_out" \
  da="$dict/danish" nb="$dict/bokmaal" nn="$dict/nynorsk" sv="$dict/swedish" \
  fo="$dict/faroese" de="$dict/ngerman" nl="$dict/dutch" fr="$dict/french" \
  es="$dict/spanish" ca="$dict/catalan" gl="$dict/galician-minimos" pt="$dict/portuguese" \
  it="$dict/italian" ga="$dict/irish" en="$dict/american-english" pl="$dict/polish"

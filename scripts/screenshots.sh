#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures under a virtual screen (Xvfb, with openbox for the title bar and
# ImageMagick to take and trim the picture): docs/screenshot.png, the sample export as it arrives,
# in English; docs/screenshot-da.png, the same export after Rename, in Danish. Builds nothing:
# run ./run.sh or ./test.sh once first.
# usage: scripts/screenshots.sh
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
app="$here/build/app/namemender"
cli="$here/build/cli/namemender-cli"
for tool in "$app" "$cli" xvfb-run openbox import convert; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/namemender-screenshots.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# The sample export, with a name that is correct already and a garbled one whose repair is taken.
export_folder="$work/en/Lessonbay export"
"$here/scripts/make-demo-export.sh" "$export_folder"
printf 'notes\n' >"$export_folder/Teacherís notes.docx"
printf 'correct\n' >"$export_folder/Svensk/køkken.txt"
printf 'garbled\n' >"$export_folder/Svensk/k¯kken.txt"
mkdir -p "$work/da"
cp -R "$export_folder" "$work/da/"
# Exit 4: the item whose new name is taken is refused, as the window would refuse it.
"$cli" rename "$work/da/Lessonbay export" >/dev/null 2>&1 || [ $? -eq 4 ]

# shot LANG LANGUAGE FOLDER PICTURE
shot() {
  xvfb-run -a -s "-screen 0 1440x900x24" env LANG="$1" NAMEMENDER_LANGUAGE="$2" \
    sh -c 'openbox & sleep 1; "$0" "$1" & sleep 4; import -window root "$2"' \
    "$app" "$3" "$work/screen.png" 2>/dev/null
  # The screen is black around the window.
  convert "$work/screen.png" -trim +repage "$4"
  echo "$4"
}
shot C.UTF-8 C "$export_folder" "$here/docs/screenshot.png"
shot da_DK.UTF-8 da "$work/da/Lessonbay export" "$here/docs/screenshot-da.png"

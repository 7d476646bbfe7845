#!/usr/bin/env bash
# Installs what is missing, builds, and starts NameMender: a correction window for each folder
# given, or the folder chooser when none is given. --demo opens a small garbled sample export,
# made afresh in a temporary folder.
# usage: ./run.sh [FOLDER…] | ./run.sh --demo
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/install-dependencies.sh"
(cd "$here" && install_dependencies && configure_and_build) >&2

if [ "$(uname -s)" = Darwin ]; then
  app="$here/build/app/namemender.app/Contents/MacOS/namemender"
else
  app="$here/build/app/namemender"
fi

if [ "${1:-}" = "--demo" ]; then
  [ $# -eq 1 ] || { echo "usage: ./run.sh --demo" >&2; exit 2; }
  demo="$(mktemp -d "${TMPDIR:-/tmp}/namemender-demo.XXXXXX")"
  "$here/scripts/make-demo-export.sh" "$demo/Lessonbay export"
  echo "Sample export: $demo/Lessonbay export" >&2
  exec "$app" "$demo/Lessonbay export"
fi
exec "$app" "$@"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts NameMender: a correction window for each folder
# given, or the folder chooser when none is given. --demo opens a small garbled sample export,
# made afresh in a temporary folder.
# usage: ./run.sh [FOLDER…] | ./run.sh --demo
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/install-dependencies.sh"
# The application and the command-line tool only: the tests and the package checks are test.sh's.
echo "Building NameMender; the first time takes a few minutes." >&2
(cd "$here" && install_dependencies && BUILD_TARGETS="namemender namemender-cli" configure_and_build) >&2

# On macOS the bundle is started as the Finder starts it, through Launch Services (open -a): a
# binary executed from Terminal may never become the active application. -n starts a new instance
# with these folders, -W keeps the terminal waiting until it quits. Its working folder is not this
# one, so the folders go as absolute paths.
start() {
  if [ "$(uname -s)" = Darwin ]; then
    local folders=()
    for folder in "$@"; do
      case "$folder" in
        /*) folders+=("$folder") ;;
        *) folders+=("$PWD/$folder") ;;
      esac
    done
    echo "Opening $here/build/app/namemender.app" >&2
    exec open -n -W -a "$here/build/app/namemender.app" --args ${folders[@]+"${folders[@]}"}
  fi
  echo "Opening $here/build/app/namemender" >&2
  exec "$here/build/app/namemender" "$@"
}

if [ "${1:-}" = "--demo" ]; then
  [ $# -eq 1 ] || { echo "usage: ./run.sh --demo" >&2; exit 2; }
  demo="$(mktemp -d "${TMPDIR:-/tmp}/namemender-demo.XXXXXX")"
  "$here/scripts/make-demo-export.sh" "$demo/Lessonbay export"
  echo "Sample export: $demo/Lessonbay export" >&2
  start "$demo/Lessonbay export"
fi
start "$@"

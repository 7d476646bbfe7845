#!/usr/bin/env bash
# Installs what is missing, builds, and scans each folder given.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/install-dependencies.sh"
(cd "$here" && install_dependencies && configure_and_build) >&2
if [ $# -eq 0 ]; then
  echo "usage: ./run.sh FOLDER..." >&2
  exit 2
fi
status=0
for folder in "$@"; do
  "$here/build/cli/namemender-cli" scan "$folder" || status=$?
done
exit "$status"

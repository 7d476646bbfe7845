#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a small sample of a garbled Lessonbay export in FOLDER: every accented letter's
# Windows-1252 byte read as Mac OS Roman, as the export arrives on a Mac, with a few empty
# "images" folders left behind.
# usage: scripts/make-demo-export.sh FOLDER
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
root="$1"
mkdir -p "$root"
cd "$root"

folder() { mkdir -p "$1"; }
file() { mkdir -p "$(dirname "$1")"; printf 'Sample content of %s\n' "$(basename "$1")" > "$1"; }

folder "≈rsplan 2026"
file "≈rsplan 2026/LÊrervejledning.pdf"
file "≈rsplan 2026/ForÊldrem¯de.docx"
file "≈rsplan 2026/Uge 1 - Introduktion/Opgaver til f¯rste time.docx"
file "≈rsplan 2026/Uge 1 - Introduktion/Sm¯rrebr¯d og kultur.pdf"
file "≈rsplan 2026/Uge 1 - Introduktion/Reading list.pdf"
folder "≈rsplan 2026/Uge 1 - Introduktion/images"
file "≈rsplan 2026/Uge 2 - ÿvelser/ÿvelse med Êbler.docx"
file "≈rsplan 2026/Uge 2 - ÿvelser/F¯dselsdagssange.mp3"
file "≈rsplan 2026/Uge 2 - ÿvelser/images/GÂrdbutik.jpg"
file "Tysk/‹bungen zur Grˆﬂe.pdf"
file "Tysk/Straﬂe und CafÈ.pptx"
file "Tysk/Vocabulary.xlsx"
folder "Tysk/images"
file "Fransk/Franzˆsisch - ÈlËve.docx"
file "Fransk/Notes.txt"
file "Svensk/Skˆnhet och ƒlg.txt"
file "Course overview.pdf"

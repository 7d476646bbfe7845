#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the sample export as it comes from Lessonbay: a zip made on Windows (host FAT) whose
names are Windows-1252 bytes without the UTF-8 flag, its empty "images" folders included. The
names are those of scripts/make-demo-export.sh (or of the garbled TREE given, such as
bench/make_tree.py makes) before they were garbled: each garbled name's Mac OS Roman bytes are
the Windows-1252 bytes it was made from.

usage: scripts/make-demo-zip.py ZIP [TREE]
"""
import os
import subprocess
import sys
import tempfile
import unicodedata
import zipfile


class Windows1252Info(zipfile.ZipInfo):
    """An entry whose name is stored as the bytes given, the UTF-8 flag left out."""

    def _encodeFilenameFlags(self):
        return self.name_bytes, self.flag_bits & ~0x800


def entry(name_bytes, is_folder):
    info = Windows1252Info(name_bytes.decode("latin-1") + ("/" if is_folder else ""))
    info.name_bytes = name_bytes + (b"/" if is_folder else b"")
    info.create_system = 0  # MS-DOS/FAT, as Windows programs write
    info.external_attr = 0x10 if is_folder else 0
    info.compress_type = zipfile.ZIP_DEFLATED
    return info


def original_bytes(name):
    """The Windows-1252 bytes the export was made with: a garbled name's Mac OS Roman bytes, or,
    where those are no Windows-1252 text (the name was not garbled: "Åbenrå"), its own."""
    try:
        garbled_bytes = name.encode("mac_roman")
        garbled_bytes.decode("cp1252")
        return garbled_bytes
    except UnicodeError:
        return name.encode("cp1252")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make-demo-export.sh")
    with tempfile.TemporaryDirectory() as temporary:
        tree = sys.argv[2] if len(sys.argv) == 3 else os.path.join(temporary, "export")
        if len(sys.argv) == 2:
            subprocess.run([script, tree], check=True)
        with zipfile.ZipFile(sys.argv[1], "w") as archive:
            for folder, folders, files in os.walk(tree):
                folders.sort()
                for name in sorted(folders) + sorted(files):
                    path = os.path.join(folder, name)
                    relative = unicodedata.normalize("NFC", os.path.relpath(path, tree))
                    original = b"/".join(original_bytes(part) for part in relative.split("/"))
                    if os.path.isdir(path):
                        archive.writestr(entry(original, True), b"")
                    else:
                        with open(path, "rb") as content:
                            archive.writestr(entry(original, False), content.read())


if __name__ == "__main__":
    main()

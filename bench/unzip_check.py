#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Unpacks exports the way each platform's tools do, then repairs them with namemender-cli.

The export's zip stores its names as Windows-1252 bytes without the UTF-8 flag. This script
builds such zips, once with the "made by" host Unix and once FAT (MS-DOS), unpacks each with
unzip, bsdtar and 7z, runs `namemender-cli rename --json` on the result and checks:
  - where the unzipper kept the bytes, every name comes out as the original;
  - where it did not (Debian's unzip converts a FAT zip's names from code page 437), nothing is
    renamed: the readings are implausible, and the names are flagged and left alone;
and that the same names read as Mac OS Roman (what macOS's Archive Utility makes of them) are
repaired as before.

usage: bench/unzip_check.py [path/to/namemender-cli]   (Debian: apt-get install unzip
       libarchive-tools p7zip-full)
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import zipfile

NAMES = [
    "Smørrebrød og kultur.pdf",
    "Årsplan 2026/Uge 1 – Introduktion.docx",
    "Årsplan 2026/Teacher’s notes.txt",
    "Årsplan 2026/Pris 5 €.xlsx",
    "Ærø/køkken.txt",
    "Café.doc",
    "readme.txt",
]


class RawNameInfo(zipfile.ZipInfo):
    """A member whose name is written as Windows-1252 bytes, without the UTF-8 flag."""

    def _encodeFilenameFlags(self):
        return self.filename.encode("cp1252"), self.flag_bits & ~0x800


def make_zip(path, host):
    with zipfile.ZipFile(path, "w") as archive:
        for name in NAMES:
            info = RawNameInfo(name)
            info.create_system = host  # 0: MS-DOS/FAT, 3: Unix
            info.external_attr = 0o644 << 16 if host == 3 else 0
            archive.writestr(info, ("content of " + name).encode())


UNZIPPERS = {
    "unzip": lambda zip_path, into: ["unzip", "-q", zip_path, "-d", into],
    "bsdtar": lambda zip_path, into: ["bsdtar", "-xf", zip_path, "-C", into],
    "7z": lambda zip_path, into: ["7z", "x", "-y", "-bso0", "-bsp0", "-o" + into, zip_path],
}


def tree_of(folder):
    """Every path below folder as bytes, sorted."""
    found = []
    for top, dirs, files in os.walk(os.fsencode(folder)):
        for name in dirs + files:
            found.append(os.path.relpath(os.path.join(top, name), os.fsencode(folder)))
    return sorted(found)


def expected_tree():
    paths = set()
    for name in NAMES:
        parts = name.split("/")
        for i in range(1, len(parts) + 1):
            paths.add("/".join(parts[:i]).encode())
    return sorted(paths)


def cp1252_tree():
    return sorted(p.decode().encode("cp1252") for p in expected_tree())


def rename(cli, folder):
    run = subprocess.run([cli, "rename", "--json", folder], capture_output=True)
    # 3: every listed name looks correct already, and nothing was renamed.
    if run.returncode not in (0, 3, 4):
        raise SystemExit(f"rename failed ({run.returncode}): {run.stderr.decode()}")
    return json.loads(run.stdout)


def main():
    cli = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "build", "cli", "namemender-cli")
    failures = 0
    work = tempfile.mkdtemp(prefix="namemender-unzip-")
    try:
        for host, host_name in ((3, "Unix"), (0, "FAT")):
            zip_path = os.path.join(work, f"export-{host_name}.zip")
            make_zip(zip_path, host)
            for tool, command in UNZIPPERS.items():
                if not shutil.which(tool):
                    print(f"{tool:7} {host_name:5}: not installed, skipped")
                    continue
                into = os.path.join(work, f"{tool}-{host_name}")
                os.mkdir(into)
                subprocess.run(command(zip_path, into), check=True, capture_output=True)
                unpacked = tree_of(into)
                kept_bytes = unpacked == cp1252_tree()
                report = rename(cli, into)
                after = tree_of(into)
                if kept_bytes:
                    ok = after == expected_tree()
                    what = "bytes kept; repaired to the originals" if ok else "bytes kept; NOT repaired"
                else:
                    ok = not report.get("renamed") and after == unpacked
                    what = ("bytes lost on unpacking; nothing renamed" if ok
                            else f"bytes lost; renamed {len(report.get('renamed', []))} anyway")
                failures += not ok
                print(f"{tool:7} {host_name:5}: {'ok  ' if ok else 'FAIL'} {what}")
        # What macOS's Archive Utility makes of the same names: Mac OS Roman.
        into = os.path.join(work, "mac-roman")
        for name in NAMES:
            garbled = unicodedata.normalize("NFD", name.encode("cp1252").decode("mac_roman"))
            path = os.path.join(into, garbled)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as file:
                file.write("content")
        rename(cli, into)
        ok = tree_of(into) == expected_tree()
        failures += not ok
        print(f"{'macOS':7} {'':5}: {'ok  ' if ok else 'FAIL'} Mac OS Roman reading repaired")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""The two code pages of the export's misreading, read from engine/codepages/ as the build reads
them, so that the scripts garble and repair exactly as NameMender does."""
import os
import unicodedata

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "engine", "codepages")


def _table(name):
    table = {}
    with open(os.path.join(HERE, name), encoding="latin-1") as f:
        for line in f:
            fields = line.split("#")[0].split()
            if len(fields) >= 2 and fields[1].startswith("0x"):
                table[int(fields[0], 16)] = chr(int(fields[1], 16))
    return table


MAC_ROMAN = _table("ROMAN.TXT")     # byte -> character
WINDOWS_1252 = _table("CP1252.TXT")
MAC_ROMAN_BYTE = {c: b for b, c in MAC_ROMAN.items()}
WINDOWS_1252_BYTE = {c: b for b, c in WINDOWS_1252.items()}


def repair(name):
    name = unicodedata.normalize("NFC", name)
    out = []
    for c in name:
        b = MAC_ROMAN_BYTE.get(c)
        out.append(WINDOWS_1252[b] if b is not None and b >= 0x80 and b in WINDOWS_1252 else c)
    return unicodedata.normalize("NFC", "".join(out))


def garble(name):
    """What the export makes of a name, or None where Windows-1252 cannot hold it."""
    out = []
    for c in unicodedata.normalize("NFC", name):
        b = WINDOWS_1252_BYTE.get(c)
        if b is None:
            return None
        # ASCII reads the same in both (Apple's table leaves out the control characters).
        out.append(c if b < 0x80 else MAC_ROMAN[b])
    return unicodedata.normalize("NFC", "".join(out))

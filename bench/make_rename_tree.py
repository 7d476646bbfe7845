#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the benchmark tree: a Lessonbay export whose accented names are garbled.

Usage: make_rename_tree.py FOLDER [--folders N]

FOLDER gets N garbled course folders (100 by default), each with three garbled week folders
holding 32 garbled and 8 plain files, and an empty "images" folder: 10,000 garbled items for
N = 100. Beside FOLDER, FOLDER.renames lists every garbled item as "old path\\0new path\\0",
items inside a folder before the folder itself, so that renaming them in that order with paths
as they are in the fresh tree always works: the floor of the benchmark.
"""

import argparse
import os
import shutil

STEMS = ["k¯kken", "Sm¯rrebr¯d", "CafÈ", "∆r¯", "Straﬂe", "≈rsplan", "b¯r", "Ê¯blek"]


def repaired(name):
    # The misreading undone: each character back to its Mac OS Roman byte, read as Windows-1252.
    return name.encode("mac_roman").decode("cp1252")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--folders", type=int, default=100)
    args = parser.parse_args()

    root = os.path.abspath(args.folder)
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(root)
    renames = []  # (old, new), inner items first

    def garbled(path):
        parent, name = os.path.split(path)
        renames.append((path, os.path.join(parent, repaired(name))))

    for course in range(args.folders):
        course_path = os.path.join(root, f"≈rsplan {course:03}")
        os.mkdir(course_path)
        os.mkdir(os.path.join(course_path, "images"))
        for week in range(3):
            week_path = os.path.join(course_path, f"Uge {week + 1} Sm¯rrebr¯d")
            os.mkdir(week_path)
            for number in range(32):
                path = os.path.join(week_path, f"{STEMS[number % len(STEMS)]} {number:02}.docx")
                with open(path, "wb") as file:
                    file.write(b"lesson\n")
                garbled(path)
            for number in range(8):
                with open(os.path.join(week_path, f"notes {number}.txt"), "wb") as file:
                    file.write(b"notes\n")
            garbled(week_path)
        garbled(course_path)

    with open(root + ".renames", "wb") as out:
        for old, new in renames:
            out.write(os.fsencode(old) + b"\0" + os.fsencode(new) + b"\0")
    print(f"{len(renames)} garbled items in {root}")


if __name__ == "__main__":
    main()

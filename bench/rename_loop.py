#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The floor: renames every item listed in RENAMES (see make_tree.py), one os.rename each.

Usage: rename_loop.py RENAMES FRESH_TREE PRISTINE_TREE

The listed paths are those of PRISTINE_TREE; they are taken over to FRESH_TREE, its copy.
"""

import os
import sys


def main():
    renames_file, fresh, pristine = (os.fsencode(argument) for argument in sys.argv[1:4])
    with open(renames_file, "rb") as file:
        fields = file.read().split(b"\0")[:-1]
    skip = len(pristine)
    rename = os.rename
    for index in range(0, len(fields), 2):
        rename(fresh + fields[index][skip:], fresh + fields[index + 1][skip:])


if __name__ == "__main__":
    main()

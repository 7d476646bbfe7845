#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command, its output thrown away, and prints its peak memory (maximum resident set size).

Usage: peak_memory.py LABEL COMMAND [ARGUMENT...]

Python's resource module stands in for GNU time's -f, which macOS lacks; ru_maxrss is in KiB on
Linux and in bytes on macOS.
"""
import resource
import subprocess
import sys


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    label, command = sys.argv[1], sys.argv[2:]
    subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    if sys.platform == "darwin":
        peak //= 1024
    print(f"peak memory of {label}: {peak} KiB")


if __name__ == "__main__":
    main()

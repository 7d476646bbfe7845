#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints names made from the prose that scripts/make-text-model.py did not train on, as
"LANGUAGE<TAB>NAME" lines, for bench/judgement.sh. The same seed gives the same names.

usage: scripts/held-out-names.py [--cache DIR] [--per-language N] [--seed S]
"""
import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import text_corpus  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cache", default=os.path.expanduser("~/.cache/namemender-corpus"))
    parser.add_argument("--per-language", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    tree, ddtp = text_corpus.fetch(args.cache)
    rng = random.Random(args.seed)
    for language in text_corpus.LANGUAGES:
        for name in text_corpus.held_out_names(language, tree, ddtp, args.per_language, rng):
            print(f"{language}\t{name}")


if __name__ == "__main__":
    main()

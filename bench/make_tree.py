#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds a realistic garbled Lessonbay export for benchmarks.

Courses hold modules, modules hold lessons, lessons hold files and sometimes an "images" folder.
About a third of the names are garbled (each letter's Windows-1252 byte read as Mac OS Roman),
some carry correct accented letters, the rest are plain ASCII. A few hundred "images" folders
are left empty. The same seed always gives the same tree.

usage: make_tree.py FOLDER [--items N] [--seed S]
"""
import argparse
import os
import random

WORDS_ACCENTED = [
    "køkken", "smørrebrød", "årsplan", "øvelse", "tysk", "fødselsdag", "gårdbutik", "æbler",
    "måned", "übung", "größe", "straße", "prüfung", "café", "élève", "söndag", "blåbær",
    "Ærø", "Øresund", "Åbenrå", "lærer", "ændring", "forår", "skönhet", "Älg", "Öl", "Émile",
]
WORDS_ASCII = [
    "lesson", "notes", "plan", "week", "homework", "answers", "reading", "slides", "quiz",
    "worksheet", "summary", "project", "draft", "final", "group", "exam", "intro", "review",
]
EXTENSIONS = [".docx", ".pdf", ".pptx", ".png", ".jpg", ".txt", ".xlsx", ".mp4"]


def garble(name):
    """What the export does to a correct name."""
    return name.encode("cp1252").decode("mac_roman")


def pick_name(rng, extension=""):
    kind = rng.random()
    if kind < 0.34:
        words = [rng.choice(WORDS_ACCENTED), rng.choice(WORDS_ASCII)]
        return garble(" ".join(words) + extension)
    if kind < 0.44:
        return " ".join([rng.choice(WORDS_ACCENTED), rng.choice(WORDS_ASCII)]) + extension
    return "_".join([rng.choice(WORDS_ASCII), rng.choice(WORDS_ASCII)]) + extension


def unique(rng, taken, extension=""):
    while True:
        name = pick_name(rng, extension)
        if name in taken:
            name = f"{os.path.splitext(name)[0]} {rng.randrange(1000)}{extension}"
        if name not in taken:
            taken.add(name)
            return name


def build(root, items, rng):
    os.makedirs(root, exist_ok=True)
    made = 0
    empty_images = 0
    course = 0
    while made < items:
        course += 1
        course_dir = os.path.join(root, f"{course:03d} " + unique(rng, set()))
        os.mkdir(course_dir)
        made += 1
        course_taken = set()
        for _ in range(8):
            module_dir = os.path.join(course_dir, unique(rng, course_taken))
            os.mkdir(module_dir)
            made += 1
            module_taken = set()
            for _ in range(10):
                lesson_dir = os.path.join(module_dir, unique(rng, module_taken))
                os.mkdir(lesson_dir)
                made += 1
                lesson_taken = {"images"}
                for _ in range(rng.randrange(25, 50)):
                    name = unique(rng, lesson_taken, rng.choice(EXTENSIONS))
                    with open(os.path.join(lesson_dir, name), "wb") as f:
                        f.write(b"x")
                    made += 1
                if rng.random() < 0.3:
                    images = os.path.join(lesson_dir, "images")
                    os.mkdir(images)
                    made += 1
                    if rng.random() < 0.45:
                        empty_images += 1
                    else:
                        for i in range(rng.randrange(1, 4)):
                            with open(os.path.join(images, f"image{i}.png"), "wb") as f:
                                f.write(b"x")
                            made += 1
                if made >= items:
                    return made, empty_images
    return made, empty_images


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--items", type=int, default=100_000)
    parser.add_argument("--seed", type=int, default=2026)
    args = parser.parse_args()
    made, empty_images = build(args.folder, args.items, random.Random(args.seed))
    print(f"{made} items, {empty_images} empty images folders in {args.folder}")


if __name__ == "__main__":
    main()

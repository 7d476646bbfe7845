#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stress test of the judgement, apart from bench/judgement.sh's targets: numbered names whose
word begins with a letter that the repair turns into a symbol ("07 Ärzte.docx" would become
"07 €rzte.docx", "03 Övningar" "03 …vningar", "12 índice" "12 ’ndice"), correct, in a tree
where 70% of the names are garbled. A number before a symbol can read as a price or a range
("5 €", "1 … 10"), so such names are the hardest correct names a mostly garbled export holds;
school exports number their files. Prints, per language, the share of those correct names that a
default rename changes and the share of the garbled names beside them that it leaves. The shares
are of these names only, not of an export's names at large, so they are not the bench's targets.

usage: bench/numbered_names.py [--alone] [--unnumbered] [--separator=S] CLI LANGUAGE=WORDLIST...
  --alone        the correct names in a tree of their own, with no garbled ones
  --unnumbered   the names without their numbers
  --separator=S  what stands between a number and the word (a space unless given: "07_", "7. ")
  e.g. bench/numbered_names.py build-bench/cli/namemender-cli de=/usr/share/dict/ngerman
"""
import json
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
import codepages  # noqa: E402

FOLDERS = 100
CORRECT_PER_FOLDER = 3
GARBLED_PER_FOLDER = 7


def words_of(path):
    raw = open(path, "rb").read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError:
        text = raw.decode("latin-1")  # Debian's Swedish and Norwegian lists
    words = (w.strip() for w in text.split("\n"))
    return [w for w in words if len(w) > 3 and "'" not in w and "/" not in w]


def begins_with_symbol_when_repaired(word):
    return not codepages.repair(word[0]).isalpha()


def garbled(word):
    name = codepages.garble(word)
    return name if name and name != word else None


def measure(cli, language, path, rng, garbled_per_folder, numbered, separator):
    words = words_of(path)
    hard = sorted({w for w in words if begins_with_symbol_when_repaired(w)})
    others = sorted({w for w in words if garbled(w) and not begins_with_symbol_when_repaired(w)})
    if not hard or not others:
        return f"{language}: no such words"
    correct = rng.sample(hard, min(len(hard), FOLDERS * CORRECT_PER_FOLDER))
    wrong = rng.sample(others, FOLDERS * garbled_per_folder)
    number = lambda: f"{rng.randint(1, 30):02d}{separator}" if numbered else ""
    with tempfile.TemporaryDirectory() as root:
        original = {}
        for f in range(FOLDERS):
            folder = os.path.join(root, f"{f:03d}")
            os.mkdir(folder)
            for word in correct[f * CORRECT_PER_FOLDER:(f + 1) * CORRECT_PER_FOLDER]:
                open(os.path.join(folder, number() + word + ".docx"), "w").close()
            for word in wrong[f * garbled_per_folder:(f + 1) * garbled_per_folder]:
                name = number() + garbled(word) + ".docx"
                original[name] = word
                open(os.path.join(folder, name), "w").close()
        report = json.loads(subprocess.run([cli, "scan", "--json", root], check=True,
                                           capture_output=True, text=True).stdout)
    changed, left, examples = 0, 0, []
    for row in report["rows"]:
        if row["name"] in original:
            left += row["looksCorrect"]
        elif not row["looksCorrect"]:
            changed += 1
            if len(examples) < 4:
                examples.append(f"{row['name']} → {row['repaired']}")
    return (f"{language}: correct changed {changed} of {len(correct)}"
            f" ({100 * changed / len(correct):.1f}%), garbled left {left} of {len(wrong)}"
            f" ({100 * left / max(1, len(wrong)):.1f}%)  {'; '.join(examples)}")


def main():
    options = {"--alone", "--unnumbered"}
    separators = [a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--separator=")]
    arguments = [a for a in sys.argv[1:] if a not in options and not a.startswith("--separator=")]
    alone, unnumbered = "--alone" in sys.argv, "--unnumbered" in sys.argv
    separator = separators[-1] if separators else " "
    if len(arguments) < 2:
        sys.exit(__doc__)
    for argument in arguments[1:]:
        language, _, path = argument.partition("=")
        rng = random.Random(language)  # the same names whatever the other languages
        print(measure(arguments[0], language, path, rng, 0 if alone else GARBLED_PER_FOLDER,
                      not unnumbered, separator), flush=True)


if __name__ == "__main__":
    main()

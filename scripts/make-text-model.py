#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Trains the judgement's text model on real prose and writes engine/text_model_table.inc.

The prose is the training side of scripts/text_corpus.py (Debian's translated manual pages and
package descriptions, fortune cookies, the CLDR, Debian's guides; its docstring names each
source and licence).
Each language weighs the same, however much text it has, so that the model knows Faroese as well
as German. The table keeps every n-gram of up to three symbols that the text holds often enough,
and the longer ones only where they hold a character outside ASCII: a name and its repair differ
only in such characters, so the judgement never asks for the others. Beside the n-grams, which
are pooled, the table tells the languages apart: by the bigrams of their ASCII letters, and by
how much more or less each writes every character the repair changes in its place, and each
letter after it, than all of them do; and it tells how often words end in what may follow any
word, which n-grams that know only the letters before cannot: an apostrophe and an ending (’s),
a ’ that closes an open ‘, a symbol (™, ®). Last, a model trained
without a fifth of the pages, packages and entries is tried on names cut from that fifth, for
how far the margins of a model so trained can be taken at their word (the calibration).

usage: scripts/make-text-model.py [--cache DIR] [--pickle FILE] [--table FILE]
  --cache   where the sources are downloaded (default: ~/.cache/namemender-corpus)
  --pickle  also keeps the whole model (a text_model.Model) in FILE, for study
"""
import argparse
import collections
import math
import os
import pickle
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import codepages  # noqa: E402
import text_corpus  # noqa: E402
import text_model  # noqa: E402

# Enough for the model; more only slows the training (2,000,000 left more names misjudged).
CHARACTERS_PER_LANGUAGE = 5_000_000
MASS_PER_LANGUAGE = 1_000_000.0      # each language's counts are scaled to this total,
# twice that for the languages Windows-1252 writes whole, whose names the export garbles: where
# one letter is common in two languages (â in French and Romanian), theirs decides what follows.
LANGUAGE_WEIGHT = {language: 2.0 for language in text_corpus.WINDOWS_1252_LANGUAGES}
# How many words' worth of all languages' letter case each language's own is smoothed with.
SHAPE_PRIOR = 20.0
# How many n-grams longer than two symbols the table keeps (with their histories, 896 KiB in
# all). Half as many (446 KiB) left a third more garbled prose names unrepaired
# (bench/judgement.sh: 0.22% against 0.17%).
BUDGET = 100000


# The quotation marks each language's word processors put for typed straight quotes.
QUOTES = {"da": "»«", "de": "„“", "fr": "«»", "sv": "””", "fi": "””", "nb": "«»", "nn": "«»",
          "is": "„“", "fo": "„“", "cs": "„“", "sk": "„“", "sl": "„“", "hr": "„“", "lt": "„“",
          "lv": "«»", "pl": "„”", "ro": "„”", "hu": "„”", "et": "„“", "es": "«»", "ca": "«»",
          "eu": "«»", "gl": "«»", "pt": "“”", "it": "«»", "tr": "“”", "nl": "“”"}


def autocorrected(text, language):
    """The text as a word processor writes what was typed, as names copied from documents have
    it: typographic apostrophes, quotation marks, dashes and ellipses. Manual pages and package
    descriptions keep the typewriter's forms, which a name of ASCII alone never needs weighed."""
    opening, closing = QUOTES.get(language, "“”")
    text = re.sub(r'"([^"]*)"', lambda m: opening + m.group(1) + closing, text)
    text = re.sub(r"(?<=\w)'(?=\w)|(?<=\w)'", "’", text)
    text = re.sub(r"'([^']*)’", lambda m: "‘" + m.group(1) + "’", text)
    text = text.replace("...", "…").replace(" - ", " – ").replace(" -- ", " – ")
    return text


def training_lines(language, tree, ddtp, part=None):
    """The language's training text (where part is given, of the units whose keys it takes), as
    lines: the text, its symbols and the shapes of its words; a sample of every source of it, up
    to CHARACTERS_PER_LANGUAGE."""
    texts = list(text_corpus.texts(language, tree, ddtp, held=False, part=part))
    share = min(1.0, CHARACTERS_PER_LANGUAGE / max(1, sum(len(t) for t in texts)))
    for number, text in enumerate(texts):
        if (number * 0.6180339887) % 1.0 >= share:
            continue
        text = autocorrected(re.sub(r"\s+", " ", text).strip(), language)
        if len(text) < 2:
            continue
        yield text, text_model.read(text), [(before, shape) for _, _, before, shape, _
                                            in text_model.word_shapes(text)]


def language_counts(lines, language, tree):
    """The n-gram counts of a language's training lines, with the characters that CLDR lists as
    typed in it lifted (with_typed_characters), and the count they were lifted to."""
    symbols = count((s for _, s, _ in lines), text_model.ORDER)
    return symbols, with_typed_characters(symbols, text_corpus.typed_characters(language, tree))


def add_scaled(pooled, symbols, language):
    """Adds a language's counts to the pooled ones, scaled to its MASS_PER_LANGUAGE share."""
    scale = (MASS_PER_LANGUAGE * LANGUAGE_WEIGHT.get(language, 1.0)
             / sum(n for g, n in symbols.items() if len(g) == 1))
    for gram, n in symbols.items():
        pooled[gram] += n * scale


def count(lines, order):
    counts = collections.Counter()
    for line in lines:
        for n in range(1, order + 1):
            counts.update(line[i:i + n] for i in range(len(line) - n + 1))
        add_name_starts(counts, line, order)
    return counts


def add_name_starts(counts, line, order):
    """Adds the n-grams that START gives the names cut from the line at each of its words after
    the first, one line's worth of them in all: a name begins where its maker's phrase does, as
    often inside a sentence as at its start (» da, ’s avonds), and a line's own START knows only
    how sentences begin."""
    starts = [i + 1 for i in range(1, len(line) - 1)
              if line[i] == text_model.BOUNDARY and line[i + 1] != text_model.BOUNDARY]
    for start in starts:
        cut = text_model.START + line[start:start + order - 1]
        for n in range(1, len(cut) + 1):
            counts[cut[:n]] += 1.0 / len(starts)


def witten_bell(counts, order, budget):
    """n-gram -> (log2 P, log2 backoff weight or None), in backoff form."""
    following = collections.defaultdict(float)  # N(h .)
    kinds = collections.Counter()               # T(h)
    for gram, n in counts.items():
        if len(gram) > 1:
            following[gram[:-1]] += n
            kinds[gram[:-1]] += 1
    total = sum(n for gram, n in counts.items() if len(gram) == 1)
    types = sum(1 for gram in counts if len(gram) == 1)
    probability = {}
    for gram, n in counts.items():
        if len(gram) == 1:
            probability[gram] = (n + types * UNSEEN_BASE) / (total + types)
    floor = math.log2(types * UNSEEN_BASE / (total + types))

    for n in range(2, order + 1):
        for gram, c in counts.items():
            if len(gram) != n:
                continue
            h = gram[:-1]
            base = probability.get(gram[1:])
            if base is None:
                base = backed_off(probability, following, kinds, gram[1:-1], gram[-1], floor)
            probability[gram] = (c + kinds[h] * base) / (following[h] + kinds[h])
    # Keep what is common enough and can be asked for, with every history a kept n-gram has.
    # The n-grams that tell the most beyond what their shorter history tells, weighed by how
    # often they are met, up to the budget; every unigram and bigram stays. What the shorter
    # history tells is first what the whole counts tell, then what the table kept so tells: an
    # n-gram that told little beside a shorter one that was left out (así, beside sí,) is
    # weighed again against what the table now says without either.
    def unpruned_importance(gram):
        h = gram[:-1]
        weight = kinds[h] / (following[h] + kinds[h])
        lower = probability.get(gram[1:]) or backed_off(probability, following, kinds,
                                                          gram[1:-1], gram[-1], floor)
        return counts[gram] * abs(math.log2(probability[gram]) - math.log2(weight * lower))

    candidates = [g for g in probability if len(g) > 2 and needed(g)]
    kept = kept_by(candidates, unpruned_importance, probability, budget)
    weights, final = backoff_weights(kept, probability, floor)

    def pruned_importance(gram):
        lower = weights.get(gram[:-1], 1.0) * final(gram[1:-1], gram[-1])
        return counts[gram] * abs(math.log2(probability[gram]) - math.log2(lower))

    kept = kept_by(candidates, pruned_importance, probability, budget)
    weights, _ = backoff_weights(kept, probability, floor)
    table = {}
    for gram in kept:
        weight = weights.get(gram)
        table[gram] = (math.log2(probability[gram]), None if weight is None else math.log2(weight))
    return table, floor


def kept_by(candidates, importance, probability, budget):
    """Every n-gram of one or two symbols that can be asked for, the budget's most important
    longer ones, and every history of those."""
    kept = {g for g in probability if len(g) <= 2 and needed(g)}
    kept.update(sorted(candidates, key=importance, reverse=True)[:budget])
    for gram in list(kept):
        for end in range(1, len(gram)):
            kept.add(gram[:end])
    return kept


def backoff_weights(kept, probability, floor):
    """The backoff weights for what was kept: each history's share of probability that its kept
    continuations leave, spread over the continuations of its shorter history; and P(symbol |
    history) as the kept n-grams and those weights give it."""
    continuations = collections.defaultdict(list)
    for gram in kept:
        if len(gram) > 1:
            continuations[gram[:-1]].append(gram[-1])
    weights = {}

    def final(history, symbol):
        weight = 1.0
        for start in range(len(history) + 1):
            h = history[start:]
            if h + symbol in kept:
                return weight * probability[h + symbol]
            weight *= weights.get(h, 1.0)
        return weight * 2 ** floor

    for history in sorted(continuations, key=len):
        left = 1.0 - sum(probability[history + c] for c in continuations[history])
        lower = 1.0 - sum(final(history[1:], c) for c in continuations[history])
        weights[history] = max(left, 1e-9) / max(lower, 1e-9)
    return weights, final


def backed_off(probability, following, kinds, history, symbol, floor):
    """P(symbol | history) for an n-gram the counts lack: the weight of each history it is not
    found after, times the probability after the longest history it is found after."""
    weight = 1.0
    for start in range(len(history) + 1):
        h = history[start:]
        if h + symbol in probability:
            return weight * probability[h + symbol]
        if h in kinds:
            weight *= kinds[h] / (following[h] + kinds[h])
    return weight * 2 ** floor


def with_typed_characters(symbols, typed):
    """Lifts the unigram of each character CLDR lists as typed in the language (§ € †) that its
    prose holds rarely to the count of the language's lower quartile of those it holds: manual
    pages and package descriptions hardly write § 12 or 5 €, which the names people make write
    often. Only the unigram is lifted; what the prose says of their neighbours stays."""
    held = sorted(symbols[text_model.symbol(c)] for c in typed if symbols[text_model.symbol(c)])
    if not held:
        return 0
    least = held[len(held) // 4]
    for c in typed:
        symbols[text_model.symbol(c)] = max(symbols[text_model.symbol(c)], least)
    return least


# A word of two letters or more and what follows it, for how often a word ends in an apostrophe
# and letters rather than at a boundary.
WORD_END = re.compile(r"(?<![^\W\d_])[^\W\d_]{2,}(?=[ ’])")
# How often an ending must be met in all the prose to be weighed as one.
CLITIC_LEAST = 10


def clitics_of(lines):
    """Per (length of the word before, at most text_model.CLITIC_WORD_LENGTHS; ending): how many
    times the language's prose joins the ending to such a word with an apostrophe, and per length
    how many such words end at a boundary."""
    endings, ends = collections.Counter(), collections.Counter()
    for _, symbols, _ in lines:
        for match in WORD_END.finditer(symbols):
            if symbols[match.end()] == text_model.BOUNDARY:
                ends[min(len(match.group()), text_model.CLITIC_WORD_LENGTHS)] += 1
            elif clitic := text_model.clitic_at(symbols, match.end()):
                endings[clitic[:2]] += 1
    return endings, ends


def symbols_after_words_of(lines):
    """Per (symbol, how the word begins), as text_model.symbol_after_word reads them: how many
    words of the language's prose end in the symbol; and per beginning, how many words end."""
    marks, ends = collections.Counter(), collections.Counter()
    for text, symbols, _ in lines:
        for j in range(2, len(symbols)):
            if not symbols[j - 1].isalpha() or symbols[j].isalpha():
                continue
            ends[text_model.word_begun(symbols, j, text)] += 1
            if mark := text_model.symbol_after_word(symbols, j, text):
                marks[mark] += 1
    return marks, ends


def closings_of(lines):
    """How many words of the language's prose end, with a ‘ open before them, in a ’ that closes
    it, and how many end at a boundary."""
    closes = ends = 0
    for _, symbols, _ in lines:
        if text_model.OPENING_SINGLE_QUOTE not in symbols:
            continue
        for j in range(1, len(symbols) - 1):
            if not symbols[j - 1].isalpha() or text_model.OPENING_SINGLE_QUOTE not in \
                    symbols[max(0, j - text_model.PAIRING_WINDOW):j]:
                continue
            if symbols[j] == text_model.BOUNDARY:
                ends += 1
            elif text_model.closes_single_quote(symbols, j):
                closes += 1
    return closes, ends


def closing_bits(language_closings):
    """log2 P(a word ends in a closing ’ | a ‘ is open), each language's share weighted as
    LANGUAGE_WEIGHT says."""
    weights = [LANGUAGE_WEIGHT.get(l, 1.0) for l in text_corpus.LANGUAGES]
    share = sum(w * (closes + 0.5) / (ends + 1)
                for w, (closes, ends) in zip(weights, language_closings))
    return math.log2(share / sum(weights))


def clitic_bits(language_clitics):
    """log2 P(the ending | a word of that length ends) for each ending the prose holds
    CLITIC_LEAST times, each language's share weighted as LANGUAGE_WEIGHT says."""
    weights = [LANGUAGE_WEIGHT.get(l, 1.0) for l in text_corpus.LANGUAGES]
    met = collections.Counter()
    for endings, _ in language_clitics:
        met.update(endings)
    result = {}
    for clitic, n in met.items():
        if n < CLITIC_LEAST:
            continue
        share = sum(w * endings[clitic] / max(1, ends[clitic[0]])
                    for w, (endings, ends) in zip(weights, language_clitics))
        result[clitic] = math.log2(share / sum(weights))
    return result


def symbol_after_word_bits(language_marks):
    """log2 P(a word ends in the symbol | a word so begun ends) for each symbol and beginning
    that the prose holds CLITIC_LEAST times, each language's share weighted as LANGUAGE_WEIGHT
    says. The others are left to the n-grams (the prose ends a word in small letters with ™
    once)."""
    weights = [LANGUAGE_WEIGHT.get(l, 1.0) for l in text_corpus.LANGUAGES]
    met = collections.Counter()
    for marks, _ in language_marks:
        met.update(marks)
    return {mark: math.log2(sum(w * marks[mark] / max(1, ends[mark[1]])
                                for w, (marks, ends) in zip(weights, language_marks))
                            / sum(weights))
            for mark, n in met.items() if n >= CLITIC_LEAST}


def bigrams_of(lines):
    """log2 P(b | a) of the language's ASCII letters and boundaries, in quanta."""
    counts = [[0.5] * 27 for _ in range(27)]
    for _, symbols, _ in lines:
        letters = [text_model.language_symbol(c) for c in symbols]
        for a, b in zip(letters, letters[1:]):
            counts[a][b] += 1
    return [[quantum(math.log2(n / sum(row))) for n in row] for row in counts]


def changed_characters(counts):
    """(gram, j, n) for each counted n-gram that holds a character the repair changes, gram[j],
    with what stands around it: two symbols before it and one after, or, as a line's first
    symbol, the line's start before it and one after. Each place of the text is met once."""
    for gram, n in counts.items():
        if len(gram) == 4:
            j = 2
        elif len(gram) == 3 and gram[0] == text_model.START:
            j = 1
        else:
            continue
        if gram[j] in LANGUAGE_SYMBOLS:
            yield gram, j, n


def places_of(counts):
    """The language's use of each character the repair changes in each of its places, as
    shares of its text."""
    total = sum(n for g, n in counts.items() if len(g) == 1)
    shares = collections.Counter()
    for gram, j, n in changed_characters(counts):
        shares[gram[j], text_model.place(gram, j)] += n / total
    return shares


def followers_of(counts):
    """How often the language writes each letter after each character the repair changes, by
    what stands before the character (text_model.follower_before)."""
    followers = collections.Counter()
    for gram, j, n in changed_characters(counts):
        if (letter := text_model.follower_letter(gram[j + 1])) is not None:
            followers[gram[j], text_model.follower_before(gram, j), letter] += n
    return followers


# How many of a language's own letters after a character its share of them is smoothed with,
# toward what all the languages write there: a language that has the character seldom follows
# it as all the languages do (its rarity there is the place's to tell). bench/judgement.sh
# weighed 5, 20 and 80: the same within a few names of every set.
FOLLOWER_PRIOR = 20.0


def follower_ratios(language_followers, totals, weights):
    """Per language, {(symbol, before): [letter]: log2 P_language / P_pooled} of the letter
    that follows the symbol, where a letter follows it; the pooled share weighted as the
    n-grams weigh each language (its share of its own text, times LANGUAGE_WEIGHT)."""
    pooled = collections.Counter()
    for followers, total, w in zip(language_followers, totals, weights):
        for k, n in followers.items():
            pooled[k] += w * n / total
    contexts = collections.Counter()
    for (c, before, _), n in pooled.items():
        contexts[c, before] += n
    result = []
    for followers in language_followers:
        own = collections.Counter()
        for (c, before, _), n in followers.items():
            own[c, before] += n
        ratios = {}
        for context, seen in own.items():
            row = []
            for letter in range(text_model.FOLLOWER_LETTERS):
                shared = pooled[context + (letter,)] / contexts[context]
                mine = (followers[context + (letter,)] + FOLLOWER_PRIOR * shared) \
                    / (seen + FOLLOWER_PRIOR)
                row.append(quantum(math.log2((mine + 1e-9) / (shared + 1e-9))))
            if any(row):
                ratios[context] = row
        result.append(ratios)
    return result


# How many names of each language the identification's temper is fitted on, and the tempers
# tried.
TEMPER_NAMES = 300
TEMPERS = [t / 20 for t in range(4, 21)]


def fitting_names(lines, rng):
    """Names cut from lines held back from the bigrams, as text_corpus cuts the held-out ones,
    with their characters outside ASCII, which a repair changes, as the changed places."""
    names = text_corpus.names_from((text for text, _, _ in lines), TEMPER_NAMES, rng,
                                   extensions=False)
    return [(name, {i for i, c in enumerate(name) if ord(c) >= 0x80}) for name in names]


def fitted_temper(held_bigrams, held_names, prior):
    """The share of their bits that a name's bigrams count for, fitted so that the
    identification's odds hold: with the bigrams of four fifths of each language's lines, the
    temper under which names from the fifth left over find their own language likeliest, in
    log loss."""
    scores = [(language, text_model.bigram_scores(held_bigrams, name, changed))
              for language, names in enumerate(held_names) for name, changed in names]

    def loss(temper):
        return sum(-math.log2(text_model.posterior(prior, s, temper)[language])
                   for language, s in scores) / len(scores)

    losses = {temper: loss(temper) for temper in TEMPERS}
    print("log loss of the language by temper: "
          + ", ".join(f"{t}: {l:.3f}" for t, l in losses.items()), file=sys.stderr)
    return min(losses, key=losses.get)


def languages_of(bigrams, places, followers, totals, temper):
    """The languages' bigrams, and each language's use of every character the repair changes
    in each place, and of the letters after it, against the languages' mean, weighted as the
    n-grams are."""
    weights = [LANGUAGE_WEIGHT.get(l, 1.0) for l in text_corpus.LANGUAGES]
    keys = [(s, p) for s in sorted(LANGUAGE_SYMBOLS) for p in range(text_model.PLACES)]
    pooled = {k: sum(w * u.get(k, 0.0) for w, u in zip(weights, places)) / sum(weights)
              for k in keys}
    ratios = [{s: [quantum(math.log2((u.get((s, p), 0.0) + 1e-6) / (pooled[s, p] + 1e-6)))
                   for p in range(text_model.PLACES)] for s in sorted(LANGUAGE_SYMBOLS)}
              for u in places]
    return text_model.Languages(bigrams, ratios, weights, temper,
                                follower_ratios(followers, totals, weights))


# How many names of each language the calibration is fitted on, and the slopes and knees tried.
CALIBRATION_NAMES = 300
SLOPES = [k / 20 for k in range(4, 21)]
KNEES = list(range(2, 17)) + [20, 24, 32, 48, 64]


def calibration_pairs(lines, rng):
    """(present, repaired, whether present is garbled) for names cut from lines, each as it
    is and as the export garbles it, where the repair changes it."""
    pairs = []
    for name in text_corpus.names_from(lines, CALIBRATION_NAMES, rng, extensions=False):
        garbled = codepages.garble(name)
        for present, is_garbled in ((name, False), (garbled, True)):
            if present is None or (is_garbled and present == name):
                continue
            repaired = codepages.repair(present)
            if repaired != present and len(repaired) == len(present):
                pairs.append((present, repaired, is_garbled))
    return pairs


def fitted_calibration(tree, ddtp, model):
    """The slope and knee under which a model trained without a fifth of the training side's
    pages, packages and entries (text_corpus.calibration_unit) finds, in log loss, how often the
    names cut from that fifth are garbled: its bits as the odds they stand for
    (text_model.calibrated). Trained on all of them, the model is as sure of itself as the one
    fitted here, and as often wrong on names from pages it has not read."""
    counts = collections.Counter()
    pairs = []
    rng = random.Random(20260102)
    for language in text_corpus.LANGUAGES:
        lines = list(training_lines(language, tree, ddtp,
                                    lambda key: not text_corpus.calibration_unit(key)))
        add_scaled(counts, language_counts(lines, language, tree)[0], language)
        held = training_lines(language, tree, ddtp, text_corpus.calibration_unit)
        pairs += calibration_pairs([t for t, _, _ in held], rng)
    table, floor = witten_bell(counts, text_model.ORDER, BUDGET)
    del counts
    table.update({g: v for g, v in model.table.items() if g.startswith(text_model.CASE_KEY)})
    without = text_model.Model(table, floor, model.languages, model.clitics, model.closing,
                               model.symbols_after_words)
    scored = [(sum(b for b, _ in without.compare(p, r)), g) for p, r, g in pairs]
    garbled = sum(1 for _, g in scored if g)
    prior = math.log(garbled / (len(scored) - garbled))

    def loss(slope, knee):
        total = 0.0
        for bits, is_garbled in scored:
            odds = text_model.calibrated(bits, slope, knee) * math.log(2) + prior
            # log(1 + e^-x) for the side that happened, without overflow
            x = odds if is_garbled else -odds
            total += max(0.0, -x) + math.log1p(math.exp(-abs(x)))
        return total / len(scored)

    losses = {(slope, knee): loss(slope, knee) for slope in SLOPES for knee in KNEES}
    best = min(losses, key=losses.get)
    print(f"calibration on {len(scored)} names ({garbled} garbled): slope {best[0]}, knee "
          f"{best[1]}, log loss {losses[best]:.4f} against {losses[1.0, KNEES[0]]:.4f} "
          f"uncalibrated", file=sys.stderr)
    return best


def quantum(bits):
    """bits rounded to the table's quantum, as the table keeps them (-32 to +31.75)."""
    return max(-128, min(127, round(bits / text_model.QUANTUM))) * text_model.QUANTUM


# Every character a repair changes, as a symbol: the high halves of both code pages.
LANGUAGE_SYMBOLS = {text_model.symbol(c) for table in (codepages.MAC_ROMAN, codepages.WINDOWS_1252)
                    for b, c in table.items() if b >= 0x80}


# What a name the judgement weighs is written in: both code pages whole, as symbols. The model's
# unigrams mix the counts with an even share of this alphabet (Witten-Bell's base), so that a
# character the prose never holds, such as § in most languages, is as likely as any other the
# names can hold and the prose does not, not as one of all the characters there are.
NAME_SYMBOLS = {text_model.symbol(c) for table in (codepages.MAC_ROMAN, codepages.WINDOWS_1252)
                for c in table.values()}
UNSEEN_BASE = 1 / len(NAME_SYMBOLS)


def needed(gram):
    """Whether the judgement can ask for the n-gram: short ones always, long ones only when they
    hold a character outside ASCII."""
    return len(gram) <= 3 or any(ord(c) >= 0x80 for c in gram)


CHECKS = ["k¯kken", "Mi país.docx", "CafÈ.doc", "Kırmızı.txt", "Ny mappe …", "≈rsplan 2026",
          "Teacherís notes", "Wrathís entertaining", "ënabbaí tropefebrene", "”TAMDA",
          "Uge 3 ñ noter Ö.docx", "ÿSTERGADE 12", "Stra\ufb02e.txt", "for use with Unixô and",
          "Ioiô aloca 7.jpg", "15 Örebro.docx", "01 íntima", "‹bungen"]


def write_table(model, path):
    """The table as C++: each n-gram at the slot its key hashes to, or the next free one."""
    entries = {text_model.key(g): text_model.quantised(v) for g, v in model.table.items()
               if not g.startswith(text_model.CASE_KEY)}
    slots = int(len(entries) / 0.8) + 1
    keys, values = [0] * slots, [0] * slots
    for key, value in sorted(entries.items()):
        fingerprint, slot = text_model.fingerprint(key), key % slots
        while keys[slot]:
            if keys[slot] == fingerprint:
                sys.exit("two n-grams share a fingerprint; change text_model.key's basis")
            slot = (slot + 1) % slots
        keys[slot], values[slot] = fingerprint, value
    shapes = [model.table[text_model.CASE_KEY + str(b) + str(s)][0]
              for b in range(text_model.BEFORE_STATES) for s in range(len(text_model.SHAPES))]
    with open(path, "w", encoding="utf-8") as f:
        f.write("// SPDX-License-Identifier: GPL-3.0-or-later\n")
        f.write("// Written by scripts/make-text-model.py from real prose; do not edit.\n")
        f.write(f"constexpr int kTextModelOrder = {text_model.ORDER};\n")
        f.write(f"constexpr double kTextModelQuantum = {text_model.QUANTUM};\n")
        f.write(f"constexpr double kTextModelFloor = {model.floor:.4f};\n")
        f.write("// Within kCalibrationKnee bits of even, a comparison's bits stand for odds\n"
                "// kCalibrationSlope times as many bits (fitted on names the model did not read)\n")
        f.write(f"constexpr double kCalibrationSlope = {model.calibration[0]};\n")
        f.write(f"constexpr double kCalibrationKnee = {model.calibration[1]};\n")
        f.write("// A symbol counts at most kFirstLettersBits less likely after a word's first\n"
                "// letter without its accent than after the letter\n")
        f.write(f"constexpr double kFirstLettersBits = {text_model.FIRST_LETTERS_BITS};\n")
        f.write("// log2 P(a word's letter case | the case of the word before it, or none, and\n"
                "// whether the word has one letter)\n")
        width = len(text_model.SHAPES)
        f.write(f"constexpr double kWordShapeBits[{text_model.BEFORE_STATES}][{width}] = {{\n")
        for b in range(text_model.BEFORE_STATES):
            f.write("    {" + ", ".join(f"{x:.4f}" for x in shapes[b * width:(b + 1) * width])
                    + "},\n")
        f.write("};\n")
        f.write("// log2 P(no quotation mark in the PAIRING_WINDOW characters before | a quotation\n"
                "// mark right after a letter)\n")
        f.write(f"constexpr qsizetype kPairingWindow = {text_model.PAIRING_WINDOW};\n")
        f.write("struct UnpairedQuotationMark\n{\n    char16_t mark;\n    double bits;\n};\n")
        f.write("constexpr UnpairedQuotationMark kUnpairedQuotationMarks[] = {\n")
        for mark in text_model.QUOTATION_MARKS:
            f.write(f"    {{u'\\u{ord(mark):04X}', "
                    f"{model.table[text_model.UNPAIRED_KEY + mark][0]:.4f}}},\n")
        f.write("};\n")
        f.write("// log2 P(nothing that could close it in the PAIRING_WINDOW characters after | a mark\n"
                "// that opens, right before a letter and after none)\n")
        f.write("constexpr UnpairedQuotationMark kUnpairedOpeningMarks[] = {\n")
        for mark in text_model.OPENING_MARKS:
            f.write(f"    {{u'\\u{ord(mark):04X}', "
                    f"{model.table[text_model.UNPAIRED_OPENING_KEY + mark][0]:.4f}}},\n")
        f.write("};\n")
        f.write("// log2 P(an apostrophe and the ending, then a boundary | a word of the length ends)\n")
        f.write("struct Clitic\n{\n    int wordLength;\n    const char16_t* ending;\n"
                "    double bits;\n};\n")
        f.write(f"constexpr int kCliticWordLengths = {text_model.CLITIC_WORD_LENGTHS};\n")
        f.write(f"constexpr qsizetype kCliticLetters = {text_model.CLITIC_LETTERS};\n")
        f.write("// log2 P(a word ends in a ’ rather than at a boundary | a ‘ is open before it)\n")
        f.write(f"constexpr double kClosingApostropheBits = {model.closing:.4f};\n")
        f.write("constexpr Clitic kClitics[] = {\n")
        for (length, ending), bits in sorted(model.clitics.items()):
            f.write(f'    {{{length}, u"{ending}", {bits:.4f}}},\n')
        f.write("};\n")
        f.write("// log2 P(the word ends in the symbol, which ends it | a word so begun ends)\n")
        f.write("enum WordBegun { SmallWord, CapitalWord, SmallFirstWord, CapitalFirstWord };\n")
        f.write("struct SymbolAfterWord\n{\n    char16_t symbol;\n    WordBegun begun;\n"
                "    double bits;\n};\n")
        f.write("constexpr SymbolAfterWord kSymbolsAfterWords[] = {\n")
        begun = ["SmallWord", "CapitalWord", "SmallFirstWord", "CapitalFirstWord"]
        for (mark, word), bits in sorted(model.symbols_after_words.items()):
            f.write(f"    {{u'\\u{ord(mark):04X}', {begun[word]}, {bits:.4f}}},\n")
        f.write("};\n")
        f.write(f"constexpr std::size_t kTextModelSlots = {slots};\n")
        f.write("// Per slot, side by side so that a look touches one cache line: the key's fingerprint\n"
                "// (low and high half; 0 where the slot is free), the n-gram's -log2 P in quanta (low\n"
                "// byte) and its history's log2 backoff weight in quanta (high byte, two's complement).\n")
        f.write("constexpr quint16 kTextModelSlotData[kTextModelSlots * 3] = {\n")
        for i in range(0, slots, 8):
            f.write(",".join(f"{keys[j] & 0xFFFF},{keys[j] >> 16},{values[j]}"
                             for j in range(i, min(i + 8, slots))) + ",\n")
        f.write("};\n")
        languages = model.languages
        symbols = sorted(LANGUAGE_SYMBOLS)
        f.write(f"constexpr int kLanguageCount = {len(languages.bigrams)};\n")
        f.write(f"constexpr double kLanguageTemper = {languages.temper};\n")
        f.write("// How likely a name is in each language before its letters are read: the export's\n"
                "// languages twice as likely as the others.\n")
        f.write("constexpr double kLanguagePrior[kLanguageCount] = {"
                + ", ".join(str(p) for p in languages.prior) + "};\n")
        f.write("// The languages' bigrams of ASCII letters (a-z, then any other character), log2 P\n"
                "// in quanta, the languages of a bigram side by side.\n")
        f.write("constexpr qint8 kLanguageBigrams[27][27][kLanguageCount] = {\n")
        for a in range(27):
            f.write("{" + ",".join("{" + ",".join(str(round(rows[a][b] / text_model.QUANTUM))
                                                  for rows in languages.bigrams) + "}"
                                   for b in range(27)) + "},\n")
        f.write("};\n// The characters a repair changes, as symbols, in order.\n")
        f.write(f"constexpr char16_t kLanguageSymbols[] = {{{','.join(str(ord(c)) for c in symbols)}}};\n")
        f.write("// Each language's use of each of them in each place against the languages' mean, log2\n"
                "// in quanta; the place is 4 times the kind of the symbol before plus the kind of the\n"
                "// one after (a boundary or the start, a letter, a digit, anything else; before, a\n"
                "// word's first letter apart from the other letters).\n")
        f.write(f"constexpr int kLanguagePlaces = {text_model.PLACES};\n")
        f.write(f"constexpr qint8 kLanguageRatios[kLanguageCount][{len(symbols)}]"
                "[kLanguagePlaces] = {\n")
        for ratios in languages.ratios:
            f.write("{" + ",".join("{" + ",".join(str(round(r / text_model.QUANTUM))
                                                  for r in ratios[c]) + "}" for c in symbols)
                    + "},\n")
        f.write("};\n")
        contexts = sorted({k for followers in languages.followers for k in followers},
                          key=lambda k: (symbols.index(k[0]), k[1]))
        row_of = {k: r for r, k in enumerate(contexts)}
        f.write("// Each language's use of each letter after a character the repair changes, where a\n"
                "// letter follows it, against the languages' mean, log2 in quanta: per character (in\n"
                "// the order of kLanguageSymbols) and what stands before it (a word's start, its\n"
                "// first letter, another letter), the row of kFollowerRatios or -1 where no language\n"
                "// differs; per row, letter (a to z, then any other) and language.\n")
        f.write(f"constexpr int kFollowerBefores = {text_model.FOLLOWER_BEFORES};\n")
        f.write(f"constexpr int kFollowerLetters = {text_model.FOLLOWER_LETTERS};\n")
        f.write(f"constexpr qint16 kFollowerRows[{len(symbols)}][kFollowerBefores] = {{\n")
        for c in symbols:
            f.write("{" + ",".join(str(row_of.get((c, b), -1))
                                   for b in range(text_model.FOLLOWER_BEFORES)) + "},\n")
        f.write("};\n")
        f.write(f"constexpr qint8 kFollowerRatios[{max(1, len(contexts))}][kFollowerLetters]"
                "[kLanguageCount] = {\n")
        for k in contexts:
            f.write("{" + ",".join(
                "{" + ",".join(str(round(followers[k][letter] / text_model.QUANTUM)
                                   if k in followers else 0)
                               for followers in languages.followers) + "}"
                for letter in range(text_model.FOLLOWER_LETTERS)) + "},\n")
        f.write("};\n")
        # What the script makes of a few names with the table as written, for the engine's
        # tests to hold the C++ reading against.
        quantised = text_model.Model({g: text_model.unquantised(text_model.quantised(v))
                                      if not g.startswith(text_model.CASE_KEY) else v
                                      for g, v in model.table.items()},
                                     model.floor, model.languages, model.clitics,
                                     model.closing, model.symbols_after_words)
        f.write("struct TextModelCheck\n{\n    const char16_t* present;\n"
                "    const char16_t* repaired;\n    double bits;\n};\n")
        f.write("constexpr TextModelCheck kTextModelChecks[] = {\n")
        for present in CHECKS:
            repaired = codepages.repair(present)
            bits = sum(b for b, _ in quantised.compare(present, repaired))
            f.write(f'    {{u"{present}", u"{repaired}", {bits:.4f}}},\n')
        f.write("};\n")
    print(f"{len(entries)} n-grams in {slots} slots: {slots * 6 // 1024} KiB", file=sys.stderr)


def shape_probabilities(language_shapes):
    """P(shape | shape before, whether the word has one letter), each language weighted as
    LANGUAGE_WEIGHT says, summed over the languages. A language's counts are smoothed toward
    all languages' together, with SHAPE_PRIOR words' worth of them, so that no shape is
    impossible after any other and a small language's few words do not make a rare shape
    common."""
    pooled = collections.Counter()
    for shapes in language_shapes:
        pooled.update(shapes)
    lengths = (text_model.ONE_LETTER, set(range(len(text_model.SHAPES))) - text_model.ONE_LETTER)
    result = collections.Counter()
    for language, shapes in zip(text_corpus.LANGUAGES, language_shapes):
        for before in range(text_model.BEFORE_STATES):
            for length in lengths:
                pooled_total = sum(pooled[before, s] for s in length)
                total = sum(shapes[before, s] for s in length)
                for s in length:
                    prior = (pooled[before, s] + 1) / (pooled_total + len(length))
                    result[before, s] += (LANGUAGE_WEIGHT.get(language, 1.0)
                                          * (shapes[before, s] + SHAPE_PRIOR * prior)
                                          / (total + SHAPE_PRIOR))
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cache", default=os.path.expanduser("~/.cache/namemender-corpus"))
    parser.add_argument("--pickle")
    parser.add_argument("--table", default=os.path.join(os.path.dirname(__file__), "..",
                                                        "engine", "text_model_table.inc"))
    args = parser.parse_args()
    tree, ddtp = text_corpus.fetch(args.cache)
    symbol_counts = collections.Counter()
    language_bigrams, language_places, language_followers, language_totals = [], [], [], []
    language_shapes, language_clitics, language_closings = [], [], []
    language_marks = []
    held_bigrams, held_names = [], []
    rng = random.Random(20260101)
    closing, unpaired = collections.Counter(), collections.Counter()
    opening, unopened = collections.Counter(), collections.Counter()
    for language in text_corpus.LANGUAGES:
        lines = list(training_lines(language, tree, ddtp))
        symbols, least = language_counts(lines, language, tree)
        language_bigrams.append(bigrams_of(lines))
        held_bigrams.append(bigrams_of(l for i, l in enumerate(lines) if i % 5))
        held_names.append(fitting_names([l for i, l in enumerate(lines) if i % 5 == 0], rng))
        language_places.append(places_of(symbols))
        language_followers.append(followers_of(symbols))
        language_totals.append(sum(n for g, n in symbols.items() if len(g) == 1))
        language_clitics.append(clitics_of(lines))
        language_closings.append(closings_of(lines))
        language_marks.append(symbols_after_words_of(lines))
        language_shapes.append(collections.Counter(pair for _, _, line in lines for pair in line))
        for text, _, _ in lines:
            for i, c in enumerate(text):
                if c in text_model.QUOTATION_MARKS and i > 0 and text[i - 1].isalpha():
                    weight = LANGUAGE_WEIGHT.get(language, 1.0)
                    closing[c] += weight
                    unpaired[c] += weight * text_model.unpaired(text, i)
                if (c in text_model.OPENING_MARKS and i + 1 < len(text) and text[i + 1].isalpha()
                        and (i == 0 or not text[i - 1].isalpha())):
                    weight = LANGUAGE_WEIGHT.get(language, 1.0)
                    opening[c] += weight
                    unopened[c] += weight * text_model.unpaired_opening(text, i)
        add_scaled(symbol_counts, symbols, language)
        print(f"{language}: {sum(len(s) for _, s, _ in lines)} symbols, typed characters at least"
              f" {least}", file=sys.stderr)
    shape_counts = shape_probabilities(language_shapes)
    symbol_table, floor = witten_bell(symbol_counts, text_model.ORDER, BUDGET)
    del symbol_counts  # the calibration counts the prose again
    table = dict(symbol_table)
    weights = sum(LANGUAGE_WEIGHT.get(l, 1.0) for l in text_corpus.LANGUAGES)
    # A name's first word is as often capitalised as not, whether it begins a sentence or not:
    # the two share their probability.
    # A lone capital is a lone capital there, whatever its letter.
    for small, capital in ((0, 1), (5, 2)):
        first = (shape_counts[text_model.FIRST, small] + shape_counts[text_model.FIRST, capital]) / 2
        shape_counts[text_model.FIRST, small] = shape_counts[text_model.FIRST, capital] = first
    shape_counts[text_model.FIRST, text_model.SINGLE_CAPITAL_OUTSIDE_ASCII] = first
    for before in range(text_model.BEFORE_STATES):
        for s in range(len(text_model.SHAPES)):
            table[text_model.CASE_KEY + str(before) + str(s)] = (
                math.log2(shape_counts[before, s] / weights), None)
    for mark in text_model.QUOTATION_MARKS:
        table[text_model.UNPAIRED_KEY + mark] = (
            math.log2((unpaired[mark] + 0.5) / (closing[mark] + 1)), None)
        print(f"{mark} closes {closing[mark]:.0f} times, {unpaired[mark]:.0f} of them unpaired",
              file=sys.stderr)
    for mark in text_model.OPENING_MARKS:
        table[text_model.UNPAIRED_OPENING_KEY + mark] = (
            math.log2((unopened[mark] + 0.5) / (opening[mark] + 1)), None)
        print(f"{mark} opens {opening[mark]:.0f} times, {unopened[mark]:.0f} of them unpaired",
              file=sys.stderr)
    print(f"{len(table)} n-grams", file=sys.stderr)
    clitics = clitic_bits(language_clitics)
    for (length, ending), bits in sorted(clitics.items(), key=lambda item: -item[1]):
        print(f"’{ending} after a word of {length} letters: {bits:.1f} bits", file=sys.stderr)
    closing = closing_bits(language_closings)
    print(f"a word ends in ’ with ‘ open: {closing:.1f} bits", file=sys.stderr)
    symbols_after_words = symbol_after_word_bits(language_marks)
    begun = {text_model.SMALL_WORD: "a word begun with a small letter",
             text_model.CAPITAL_WORD: "a word begun with a capital",
             text_model.SMALL_FIRST_WORD: "a first word begun with a small letter",
             text_model.CAPITAL_FIRST_WORD: "a first word begun with a capital"}
    for (mark, word), bits in sorted(symbols_after_words.items(), key=lambda item: -item[1]):
        print(f"{begun[word]} ends in {mark}: {bits:.1f} bits", file=sys.stderr)
    prior = [LANGUAGE_WEIGHT.get(l, 1.0) for l in text_corpus.LANGUAGES]
    temper = fitted_temper(held_bigrams, held_names, prior)
    print(f"the identification's temper: {temper}", file=sys.stderr)
    model = text_model.Model(table, floor,
                             languages_of(language_bigrams, language_places,
                                          language_followers, language_totals, temper),
                             clitics, closing, symbols_after_words)
    model.calibration = fitted_calibration(tree, ddtp, model)
    write_table(model, args.table)
    if args.pickle:
        with open(args.pickle, "wb") as f:
            pickle.dump(model, f)


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""The judgement's text model: how it reads a name, and how it scores one against another.

The C++ side (engine/text_model.cpp) reads names the same way and scores them from the table that
scripts/make-text-model.py writes; tests/engine/tst_name_judgement.cpp checks that both agree.

A name is read as a string of symbols: letters case-folded, every digit as "0", white space and
"_" as one word boundary " ", every other character as itself; the name begins with START and ends with a
boundary (runs of white space are not joined, so that a name and its repair stay aligned;
the training text has them joined). The letter case of its words is read apart, as the
shape of each word (SHAPES) given the shape of the word before it in its sentence. The model is a
character n-gram model with Witten-Bell smoothing in backoff form: the log-probability of each
symbol given up to ORDER - 1 symbols before it; beside it, how rarely a closing quotation mark
has no opening one before it.
"""
import math
import unicodedata

ORDER = 5
BOUNDARY = " "
START = "\u0002"  # before a name, as before a sentence or a word inside one
QUANTUM = 0.25  # bits per step of the table's values
CASE_KEY = "\u0001"  # the shapes are kept beside the n-grams, behind this mark


def symbol(c):
    if c.isalpha():
        lower = c.lower()
        return lower[0]
    if unicodedata.category(c) == "Nd":
        return "0"
    if c.isspace() or c == "_" or unicodedata.category(c) in {"Cc", "Zs", "Zl", "Zp"}:
        return BOUNDARY
    return c


SHAPES = ["lower", "Capital", "single capital", "UPPER", "mIxed", "single small", "brokEn",
          "single capital outside ASCII"]
ONE_LETTER = {2, 5, 7}  # the shapes of a word of one letter; the others are of longer words
BROKEN = 6
# A capital alone outside ASCII (É, Ö) is a word that begins a sentence (Portuguese "É"), not
# a label in one, as A and I are.
SINGLE_CAPITAL_OUTSIDE_ASCII = 7
FIRST = len(SHAPES)  # what comes before the first word of a sentence
AFTER_APOSTROPHE = FIRST + 1  # what comes before the letters an apostrophe joins to a word
BEFORE_STATES = FIRST + 2
SENTENCE_ENDS = ".!?"


def has_case(c):
    """Whether a letter has a form in the other case (ß, whose capital is "SS", has none)."""
    other = c.lower() if c.isupper() else c.upper()
    return len(other) == 1 and other != c


def broken(word):
    """Whether a letter outside ASCII breaks the case of its word: a capital after a small letter
    (AllydiasÉ, rÈvoquÈe), or a small letter between capitals (PROSPéRERA). Code's camelCase,
    which manual pages hold much of, writes ASCII capitals; text writes neither."""
    for i, c in enumerate(word):
        if c.isascii() or i == 0 or not has_case(c):
            continue
        if c.isupper() and word[i - 1].islower():
            return True
        if (c.islower() and word[i - 1].isupper() and i + 1 < len(word)
                and word[i + 1].isupper()):
            return True
    return False


def shape(word):
    """The letter case of a word, as one of SHAPES (letters without case count as small)."""
    if broken(word):
        return BROKEN
    capitals = [c.isupper() for c in word]
    if not any(capitals):
        return 5 if len(word) == 1 else 0
    if all(capitals):
        if len(word) == 1:
            return 2 if word.isascii() else SINGLE_CAPITAL_OUTSIDE_ASCII
        return 3
    return 1 if capitals[0] and not any(capitals[1:]) else 4


def words(text):
    """(start, end) of each run of letters."""
    spans, start = [], None
    for i, c in enumerate(text):
        if c.isalpha():
            if start is None:
                start = i
        elif start is not None:
            spans.append((start, i))
            start = None
    if start is not None:
        spans.append((start, len(text)))
    return spans


APOSTROPHES = "’'"
# Quotation marks, without ’, which is an apostrophe as often. One that closes (right after a
# letter) with none before it that it could close is rare in text: marted“ is no Italian.
QUOTATION_MARKS = "„“”«»‚‘‹›"
PAIRING_WINDOW = 64  # characters before a closing mark in which its opening one is looked for
UNPAIRED_KEY = CASE_KEY + "q"  # the table keeps log2 P(unpaired | closing) behind this


def unpaired(text, i):
    """Whether text[i] is a quotation mark that closes, right after a letter, with no quotation
    mark in the PAIRING_WINDOW characters before it."""
    return (text[i] in QUOTATION_MARKS and i > 0 and text[i - 1].isalpha()
            and not any(c in QUOTATION_MARKS for c in text[max(0, i - PAIRING_WINDOW):i]))


# Marks that open, right before a letter and after none: the quotation marks, and Spanish ¡ ¿.
# Not the guillemets « » ‹ ›: a name cut from a longer text keeps one of them without the other
# often enough (bench/judgement.sh's held-out prose: «otra, «IP) that a lone one may not count
# against a correct name.
OPENING_MARKS = "„“”‚‘¡¿"
UNPAIRED_OPENING_KEY = CASE_KEY + "o"  # log2 P(unpaired | opening) is kept behind this


def closes(opening, c):
    """Whether c can close what opening opens: ! closes ¡, ? closes ¿, and any quotation mark or
    ’ a quotation mark."""
    return c == {"¡": "!", "¿": "?"}.get(opening) or (
        opening in QUOTATION_MARKS and (c in QUOTATION_MARKS or c == "’"))


def unpaired_opening(text, i):
    """Whether text[i] is a mark that opens (right before a letter, after none) with nothing in
    the PAIRING_WINDOW characters after it that could close it."""
    return (text[i] in OPENING_MARKS and i + 1 < len(text) and text[i + 1].isalpha()
            and (i == 0 or not text[i - 1].isalpha())
            and not any(closes(text[i], c) for c in text[i + 1:i + 1 + PAIRING_WINDOW]))


def word_shapes(text):
    """(start, end, shape before, shape, index of the word before or -1) of each word. The
    letters an apostrophe joins to a word (the s of Teacher’s, the école of l’école) follow
    AFTER_APOSTROPHE, and the word after them follows the word before them. Before the first
    word of a sentence is FIRST."""
    result = []
    before, before_index, end = FIRST, -1, 0
    for a, b in words(text):
        if any(c in SENTENCE_ENDS for c in text[end:a]):
            before, before_index = FIRST, -1
        kind = shape(text[a:b])
        if a >= 2 and text[a - 1] in APOSTROPHES and text[a - 2].isalpha():
            result.append((a, b, AFTER_APOSTROPHE, kind, -1))
        else:
            result.append((a, b, before, kind, before_index))
            before, before_index = kind, len(result) - 1
        end = b
    return result


APOSTROPHE = "’"
CLITIC_LETTERS = 3  # the longest ending an apostrophe joins to a word that is weighed as one
CLITIC_WORD_LENGTHS = 5  # the word before it is of 2, 3, 4, or 5 letters or more


def clitic_at(symbols, j):
    """Where symbol j is an apostrophe that joins an ending of one to CLITIC_LETTERS letters to a
    word of two letters or more, with a boundary after the ending (Teacher’s notes, cd’er):
    (the word's length, at most CLITIC_WORD_LENGTHS; the ending; the boundary's index), or None.
    Elisions after a word of one letter (l’école) are the n-grams' to weigh."""
    if symbols[j] != APOSTROPHE:
        return None
    before = 0
    while j - before - 1 >= 0 and symbols[j - before - 1].isalpha():
        before += 1
    after = 0
    while j + after + 1 < len(symbols) and symbols[j + after + 1].isalpha():
        after += 1
    end = j + after + 1
    if before < 2 or not 1 <= after <= CLITIC_LETTERS or end >= len(symbols) \
            or symbols[end] != BOUNDARY:
        return None
    return min(before, CLITIC_WORD_LENGTHS), symbols[j + 1:end], end


OPENING_SINGLE_QUOTE = "‘"


def closes_single_quote(symbols, j):
    """Whether symbol j is an apostrophe that ends a word (a letter before it, none after it)
    with an opening ‘ in the PAIRING_WINDOW symbols before it: the close of ‘Hamlet’."""
    return (symbols[j] == APOSTROPHE and j >= 1 and symbols[j - 1].isalpha()
            and j + 1 < len(symbols) and not symbols[j + 1].isalpha()
            and OPENING_SINGLE_QUOTE in symbols[max(0, j - PAIRING_WINDOW):j])


# How a word begins, for the symbols that end words: with a small letter or a capital, and as
# the text's first word (no letter or digit before it), which a capital begins whatever it is,
# or after others.
SMALL_WORD, CAPITAL_WORD, SMALL_FIRST_WORD, CAPITAL_FIRST_WORD = range(4)


def word_begun(symbols, j, text):
    """How the word whose last letter is symbol j - 1 of text's symbols begins."""
    first = j - 1
    while first > 1 and symbols[first - 1].isalpha():
        first -= 1
    capital = text[first - 1].isupper()
    if not any(c.isalnum() for c in text[:first - 1]):
        return CAPITAL_FIRST_WORD if capital else SMALL_FIRST_WORD
    return CAPITAL_WORD if capital else SMALL_WORD


# What text puts after a word for what the word is or where the sentence stands, not for how
# the word is spelt: trade marks and currencies (Unicode's other and currency symbols), closing
# brackets and quotation marks (DICOM»), and ASCII's other punctuation (daí,). Not the
# apostrophe, whose endings the clitics weigh, nor … · † and the rest of Mac OS Roman's other
# punctuation, which the misreading writes for É á Ü at a word's end.
WORD_END_CATEGORIES = ("So", "Sc", "Pe", "Pf", "Po")
APOSTROPHES = "'\u2019"


def ends_words(c):
    category = unicodedata.category(c)
    if category == "Po" and not c.isascii():
        return False
    return category in WORD_END_CATEGORIES and c not in APOSTROPHES


def symbol_after_word(symbols, j, text):
    """(the symbol, how its word begins) where symbol j of text's symbols is a mark that ends
    words (ends_words) right after a letter that ends the word, or None. How likely a word is
    to end in such a mark hardly depends on its letters, which the n-grams would otherwise
    judge it by: a history of letters that the prose follows only by a space makes a comma
    after daí or a » after DICOM all but impossible."""
    if (j < 2 or j + 1 >= len(symbols) or not ends_words(symbols[j])
            or not symbols[j - 1].isalpha() or symbols[j + 1].isalpha()):
        return None
    return symbols[j], word_begun(symbols, j, text)


UNACCENTED_BELOW = 0x250  # the Latin letters: Latin-1, Latin Extended-A and -B
# How much less likely a symbol may count after a word's first letter without its accent than
# after the letter itself, at most (Model.place). The names cut from the training side's prose
# would have it never counted (when it was chosen, their log loss was 0.0079 without it and
# 0.0087 with 2 bits): manual pages and package descriptions begin few words with Ö, í or ô,
# and a garbled name left is flagged, while a correct one changed is harmed.
# bench/numbered_names.py and bench/judgement.sh weighed 1.5, 2 and 2.5 bits: 1.5 left a tenth
# more garbled names in the mixed folders than 2, and 2.5 changed four times the French
# numbered names (README's Benchmarks gives what 2 mends and what it costs).
FIRST_LETTERS_BITS = 2.0


def unaccented(c):
    """A Latin letter without its accent (ö o, í i, ç c), where Unicode composes it of an ASCII
    letter and marks; else the letter itself (ø, æ, ß, and any of another script)."""
    if not 0x80 <= ord(c) < UNACCENTED_BELOW:
        return c
    parts = unicodedata.decomposition(c).split()
    if parts and not parts[0].startswith("<") and int(parts[0], 16) < 0x80:
        return chr(int(parts[0], 16))
    return c


def first_letters_history(symbols, j, symbol):
    """The history of symbol j with the first letter of each word of two letters or more in it
    unaccented."""
    history = []
    for i in range(max(0, j - ORDER + 1), j):
        c = symbols[i]
        after = symbols[i + 1] if i + 1 < j else symbol
        if (ord(c) >= 0x80 and i > 0 and c.isalpha() and not symbols[i - 1].isalpha()
                and after.isalpha()):
            c = unaccented(c)
        history.append(c)
    return "".join(history)


def read(text):
    """The name's symbols, with START before and a boundary after: symbol i + 1 stands for
    character i, so that a name and its repair stay aligned."""
    return START + "".join(symbol(c) for c in text) + BOUNDARY


def key(gram):
    """64-bit FNV-1a over the n-gram's UTF-16 units, last symbol first, so that a scorer can
    extend one hash to ever longer histories."""
    h = 0xCBF29CE484222325
    for c in reversed(gram):
        h = ((h ^ ord(c)) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return h


def fingerprint(key):
    return (key >> 32) or 1


def quantised(value):
    """(log2 P, log2 weight) as the table keeps them: -log2 P in quanta in the low byte, the
    weight in quanta in the high byte; a history with no weight has 0, which is weight 1."""
    probability = min(255, max(0, round(-value[0] / QUANTUM)))
    weight = 0 if value[1] is None else min(127, max(-128, round(value[1] / QUANTUM)))
    return probability | ((weight & 0xFF) << 8)


def unquantised(value):
    weight = value >> 8
    return -(value & 0xFF) * QUANTUM, (weight - 256 if weight > 127 else weight) * QUANTUM


LANGUAGE_LETTERS = "abcdefghijklmnopqrstuvwxyz"


def language_symbol(c):
    """What the language of a name is told by: its ASCII letters, case-folded, and the
    boundaries between them (26)."""
    c = c.lower()[:1]
    return ord(c) - ord("a") if c and "a" <= c <= "z" else 26


def kind(symbol):
    """What a neighbour of a character is, for how a language places the character: a word
    boundary (or the name's start), a letter, a digit, or anything else."""
    if symbol in (BOUNDARY, START):
        return 0
    if symbol == "0":
        return 2
    return 1 if symbol.isalpha() else 3


FIRST_LETTER = 4  # the kind of a letter before a character that is its word's first


def kind_before(symbols, j):
    """The kind of the symbol before symbol j, a word's first letter apart from the others: an
    apostrophe after l (l’école) elides, after a longer word it joins an ending (Teacher’s)."""
    before = kind(symbols[j - 1])
    if before == 1 and (j < 2 or not symbols[j - 2].isalpha()):
        return FIRST_LETTER
    return before


# A character's place in a word: the kinds of the symbols before (five) and after (four) it.
PLACES = 20


def place(symbols, j):
    return 4 * kind_before(symbols, j) + kind(symbols[j + 1])


# What stands before a character, for which letters follow it: a word's start (a boundary, the
# name's start, a digit or any other mark), a word's first letter, or another letter. After l
# an apostrophe elides (l’école), after a longer word it joins an ending (Teacher’s).
FOLLOWER_BEFORE = {0: 0, 2: 0, 3: 0, FIRST_LETTER: 1, 1: 2}
FOLLOWER_BEFORES = 3
FOLLOWER_LETTERS = 27  # a to z, then any other letter


def follower_before(symbols, j):
    return FOLLOWER_BEFORE[kind_before(symbols, j)]


def follower_letter(symbol):
    """The letter after a character as the followers tell it apart, or None where no letter
    follows."""
    if not symbol.isalpha():
        return None
    return ord(symbol) - ord("a") if "a" <= symbol <= "z" else FOLLOWER_LETTERS - 1


def bigram_scores(bigrams, present, changed):
    """log2 P of the name's ASCII letters and boundaries in each language; the changed places
    count as boundaries, since the two names differ there."""
    letters = [26] + [26 if i in changed else language_symbol(c)
                      for i, c in enumerate(present)] + [26]
    return [sum(b[x][y] for x, y in zip(letters, letters[1:])) for b in bigrams]


def posterior(prior, scores, temper):
    """P(language | the name) from its bigram scores, which count for temper of their bits."""
    top = max(scores)
    weights = [p * 2 ** (temper * (s - top)) for p, s in zip(prior, scores)]
    total = sum(weights)
    return [w / total for w in weights]


class Languages:
    """Which language a name is in, from the bigrams of its ASCII letters, and how much more
    or less each language uses a character in its place (a word of its own, a word's first or
    last letter, inside a word, after a digit) than the languages at large: a character the
    name's language uses often there gains, one it hardly uses there loses, on top of the
    pooled n-grams. É alone is a word in Portuguese, not in French; ê begins French words."""

    def __init__(self, bigrams, ratios, prior, temper, followers=None):
        self.bigrams = bigrams  # [language][a][b]: log2 P(b | a)
        self.ratios = ratios    # [language]{symbol: [place]: log2 P_language / P_pooled}
        # [language]{(symbol, follower_before): [follower_letter]: log2 P_language / P_pooled of
        # the letter after the symbol, given that a letter follows it}
        self.followers = followers or [{} for _ in bigrams]
        self.prior = prior      # [language]: how likely a name is in it, before its letters
        # A name is short, and its bigrams overstate how sure they are of its language: they
        # count for this share of their bits (fitted by scripts/make-text-model.py).
        self.temper = temper

    def weights(self, present, changed):
        return posterior(self.prior, bigram_scores(self.bigrams, present, changed), self.temper)

    def correction(self, weights, symbols, j):
        """log2 of how much more the name's languages use symbol j in its place, and the letter
        after it, than all do."""
        where = place(symbols, j)
        letter = follower_letter(symbols[j + 1])
        follows = (symbols[j], follower_before(symbols, j))

        def ratio(r, f):
            own = r[symbols[j]][where] if symbols[j] in r else 0.0
            if letter is not None and follows in f:
                own += f[follows][letter]
            return own
        return math.log2(sum(w * 2 ** ratio(r, f)
                             for w, r, f in zip(weights, self.ratios, self.followers)))


NUMBER_MARKS = ".)"  # may end a number that orders names ("7. Ärzte", "7) Ärzte")
NUMBER_SEPARATORS = " _-"  # what stands between such a number and the name's text


def number_before(name):
    """The length of the number a name begins with, and of what separates it from the text
    ("07 Ärzte", "07_Ärzte", "7. Ärzte", "07 - Ärzte"), or 0. Such a number puts a folder's names
    in order; a name and its repair share it, and what follows it is the name's text, as at a
    name's start: read after a number, a symbol would pass for a price or a range (5 €, 1 … 10),
    which the first word of a numbered name is not."""
    digits = 0
    while digits < len(name) and "0" <= name[digits] <= "9":
        digits += 1
    if not digits:
        return 0
    end = digits + 1 if digits < len(name) and name[digits] in NUMBER_MARKS else digits
    text = end
    while text < len(name) and name[text] in NUMBER_SEPARATORS:
        text += 1
    return text if end < text < len(name) else 0


def length_without_extension(name):
    """A name's length without its extension (".docx", ".pdf": a last dot after something and
    one to five ASCII letters and digits, one a letter at least), which a name and its repair
    share and which is no text that people write."""
    dot = name.rfind(".")
    extension = name[dot + 1:]
    if (dot > 0 and 1 <= len(extension) <= 5 and extension.isascii() and extension.isalnum()
            and any(c.isalpha() for c in extension)):
        return dot
    return len(name)


def calibrated(bits, slope, knee):
    """A comparison's bits as the odds they stand for: within knee bits of even, a margin counts
    for slope of what the model says (it weighs each unsure place as if the text knew it);
    beyond, each bit counts whole, from where the knee leaves the margin."""
    if abs(bits) < knee:
        return bits * slope
    return bits - math.copysign(knee * (1 - slope), bits)


class Model:
    """The backoff table: n-gram -> (log2 probability, log2 backoff weight)."""

    def __init__(self, table, floor, languages=None, clitics=None, closing=None,
                 symbols_after_words=None):
        self.table = table
        self.floor = floor  # log2 probability of a symbol the training text never held
        self.languages = languages
        # (word length, ending) -> log2 P(the ending after a word of that length | the word ends)
        self.clitics = clitics or {}
        # log2 P(a word ends in ’ rather than at a boundary | a ‘ is open before it)
        self.closing = closing
        # (symbol, how the word begins) -> log2 P(the word ends in the symbol, which ends it | a
        # word so begun ends)
        self.symbols_after_words = symbols_after_words or {}

    def log_probability(self, history, symbol, key=""):
        """log2 P(symbol | history), backing off from the longest history."""
        total = 0.0
        for start in range(len(history) + 1):
            h = history[start:]
            entry = self.table.get(key + h + symbol)
            if entry is not None:
                return total + entry[0]
            context = self.table.get(key + h) if h else None
            if context is not None and context[1] is not None:
                total += context[1]
        return total + self.floor

    def place(self, symbols, j, symbol=None):
        """log2 P(symbol j, or symbol where given, | the symbols before j). What follows a word's
        first letter with an accent is told by the letter without it too, a few bits less
        likely: the prose holds few words that begin with Ö, í or ô, and those few decide what
        follows them (índice for every ín), while what follows o, i and a in a word's start is
        known from many."""
        symbol = symbols[j] if symbol is None else symbol
        history = symbols[max(0, j - ORDER + 1):j]
        own = self.log_probability(history, symbol)
        unaccented = first_letters_history(symbols, j, symbol)
        if unaccented == history:
            return own
        return max(own, self.log_probability(unaccented, symbol) - FIRST_LETTERS_BITS)

    def span(self, symbols, start, end, text):
        """log2 P of symbols [start, end) of text, each given those before it. An ending that an
        apostrophe joins to a word (the ’s of Teacher’s) follows any word as often as text has
        it follow words of that length: where the n-grams, which know only the letters before
        it, find it less likely than that, it counts as likely as that. So does a ’ that closes
        an open ‘, after any word, and a mark that ends a word (Unix™, DICOM», daí,), after any
        word that begins as that one does."""
        bits = [self.place(symbols, j) for j in range(start, end)]
        total = sum(bits)
        for j in range(start, end):
            mark = symbol_after_word(symbols, j, text)
            if mark in self.symbols_after_words:
                joined = self.place(symbols, j, BOUNDARY) + self.symbols_after_words[mark]
                total += max(0.0, joined - bits[j - start])
            if self.closing is not None and closes_single_quote(symbols, j):
                joined = self.place(symbols, j, BOUNDARY) + self.closing
                total += max(0.0, joined - bits[j - start])
            clitic = clitic_at(symbols, j)
            if not clitic or clitic[2] >= end or clitic[:2] not in self.clitics:
                continue
            joined = self.place(symbols, j, BOUNDARY) + self.clitics[clitic[:2]]
            total += max(0.0, joined - sum(bits[j - start:clitic[2] + 1 - start]))
        return total

    def shapes(self, text, first, last):
        """log2 P of the letter case of each word that holds or touches a character of
        [first, last], and of the words that follow them, each given the case of the word before
        it."""
        shaped = word_shapes(text)
        touched = [a <= last + 1 and b >= first for a, b, _, _, _ in shaped]
        total = 0.0
        for k, (_, _, before, kind, before_index) in enumerate(shaped):
            if touched[k] or (before_index >= 0 and touched[before_index]):
                total += self.table[CASE_KEY + str(before) + str(kind)][0]
        return total

    def unpaired_bits(self, text, i):
        """log2 P that a closing quotation mark at i has no opening one, or 0."""
        if unpaired(text, i):
            return self.table[UNPAIRED_KEY + text[i]][0]
        if unpaired_opening(text, i):
            return self.table[UNPAIRED_OPENING_KEY + text[i]][0]
        return 0.0

    def compare(self, present, repaired):
        """Per group of nearby changed places: log2 P(repaired) - log2 P(present) over the
        symbols whose n-grams the change touches and the words it touches, and the changed
        places of the group (indexes of characters). The names are read without their
        extension and without the number they begin with."""
        length = length_without_extension(present)
        number = number_before(present[:length])
        present, repaired = present[number:length], repaired[number:length]
        a_symbols, b_symbols = read(present), read(repaired)
        changed = [i for i in range(len(present)) if present[i] != repaired[i]]
        groups = []
        for i in changed:
            if groups and i - groups[-1][-1] < ORDER:
                groups[-1].append(i)
            else:
                groups.append([i])
        result = []
        changed_set = set(changed)
        weights = self.languages.weights(present, changed_set) if self.languages else None
        for group in groups:
            places = range(group[0] + 1, min(group[-1] + 1 + ORDER, len(a_symbols)))
            difference = (self.span(b_symbols, places.start, places.stop, repaired)
                          - self.span(a_symbols, places.start, places.stop, present))
            difference += (self.shapes(repaired, group[0], group[-1])
                           - self.shapes(present, group[0], group[-1]))
            difference += sum(self.unpaired_bits(repaired, i) - self.unpaired_bits(present, i)
                              for i in group if present[i] != repaired[i])
            if weights:
                # The word the change stands in may be in another language than the rest of the
                # name: as likely as not, it is in the languages of its own letters.
                def in_word(i):
                    return present[i].isalpha() or repaired[i].isalpha() or i in changed_set
                start, end = group[0], group[-1] + 1
                while start > 0 and in_word(start - 1):
                    start -= 1
                while end < len(present) and in_word(end):
                    end += 1
                own = self.languages.weights(
                    present[start:end], {i - start for i in changed_set if start <= i < end})
                mixed = [0.5 * (w + o) for w, o in zip(weights, own)]
                difference += sum(
                    self.languages.correction(mixed, b_symbols, i + 1)
                    - self.languages.correction(mixed, a_symbols, i + 1)
                    for i in group if present[i] != repaired[i])
            result.append((difference, [i + number for i in group]))
        return result

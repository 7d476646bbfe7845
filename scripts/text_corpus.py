# SPDX-License-Identifier: GPL-3.0-or-later
"""Real prose in the languages whose names NameMender judges, from Debian's archive.

Shared by scripts/make-text-model.py, which trains the judgement's text model on part of it, and
bench/judgement.sh, which measures the judgement on the part held out. Every unit of text (a
manual page, a package's description, a CLDR entry, a page of the installation guide) goes to
one side by a stable hash of where it came from, so the held-out side holds other packages'
manual pages and descriptions than the training side, never other sentences of the same text.

Sources, all in Debian bookworm's main archive, downloaded into CACHE (nothing is installed):
- the translated manual pages of manpages-l10n (GPL-3.0-or-later and the licences of the pages'
  upstreams, see each package's copyright file), and Debian's English manual pages of the
  packages listed in ENGLISH_PAGES;
- the translated package descriptions of the Debian Description Translation Project
  (dists/bookworm/main/i18n/Translation-LL; the licences of the packages they describe, as DDTP
  states);
- the Unicode CLDR 41 (unicode-cldr-core, Unicode License): each locale's data and the names of
  its emoji, the one source for the languages Debian has no translated prose of;
- the Debian installation guide (installation-guide-amd64, GPL-2.0-or-later), the Debian FAQ
  translations (debian-faq-LL, GPL-2.0-or-later), the Catalan New Maintainers' Guide
  (maint-guide-ca, GPL-2.0-or-later) and The Debian Administrator's Handbook (debian-handbook,
  GPL-2.0-or-later or CC-BY-SA-3.0) in English and the languages it is translated into nearly
  whole; of a translation a paragraph that is the English original's word for word is left out,
  since a translation keeps its commands and the paragraphs not translated yet;
- the fortune cookies of fortunes-es (GPL-2.0-or-later; the quotes presumed public domain),
  fortunes-br (GPL), fortunes-cs (GPL-2.0-or-later), fortunes-de (GPL-2.0-or-later),
  fortunes-pl (GPL-2.0-or-later), fortunes-ga (BSD) and the English ones of fortunes-min and
  fortunes (BSD): quotes, proverbs and jokes, the one source of everyday prose, as people write
  it, not manuals. (Not fortunes-it, which writes every accent as an apostrophe, "perche'", as a
  typewriter did.)
Never a word list, a spelling dictionary or a translation catalogue (.po, .mo, .ts, .qm,
iso-codes): the judgement's benchmark is built from word lists, and catalogues hold the very
interface texts the judgement would then seem to know. (The packages of the English manual pages
carry their programs' catalogues too: fetch() deletes every catalogue the packages unpack, and
units() reads nothing outside the manual pages, the descriptions, the fortunes, the guides' HTML
and the CLDR's XML.) The word lists are read by bench/judgement.sh alone, as its test set; no
script here opens one.
"""
import bz2
import gzip
import hashlib
import html
import os
import re
import subprocess
import unicodedata
import xml.etree.ElementTree as ET

# Windows-1252 writes these whole; the export's names come from them.
WINDOWS_1252_LANGUAGES = ["da", "nb", "nn", "sv", "is", "fo", "de", "nl", "af", "fr", "es",
                          "ca", "gl", "eu", "pt", "it", "ga", "fi", "et", "en"]
# Their correct names must come to no harm either.
OTHER_LANGUAGES = ["cy", "hu", "cs", "sk", "pl", "sl", "hr", "lt", "lv", "ro", "tr"]
LANGUAGES = WINDOWS_1252_LANGUAGES + OTHER_LANGUAGES

MANPAGES = {"da": "da", "de": "de", "fr": "fr", "es": "es", "it": "it", "nl": "nl", "pl": "pl",
            "pt": "pt_BR", "sv": "sv", "nb": "nb", "fi": "fi", "hu": "hu", "cs": "cs",
            "ro": "ro", "tr": "tr"}
MANPAGE_PACKAGES = {"pt": "manpages-pt-br"}
DDTP = {"ca": ["ca"], "cs": ["cs"], "da": ["da"], "de": ["de"], "es": ["es"], "eu": ["eu"],
        "fi": ["fi"], "fr": ["fr"], "gl": ["gl"], "hr": ["hr"], "hu": ["hu"], "it": ["it"],
        "nb": ["nb"], "nl": ["nl"], "pl": ["pl"], "pt": ["pt", "pt_BR"], "ro": ["ro"],
        "sk": ["sk"], "sv": ["sv"], "tr": ["tr"]}
INSTALLATION_GUIDE = {"ca": "ca", "cs": "cs", "da": "da", "de": "de", "en": "en", "es": "es",
                      "fr": "fr", "it": "it", "nl": "nl", "pt": "pt", "ro": "ro", "sv": "sv"}
FAQ = ["de", "fr", "it", "nl", "pt"]
HANDBOOK = {"ca": "ca-ES", "de": "de-DE", "en": "en-US", "es": "es-ES", "fr": "fr-FR",
            "it": "it-IT", "nb": "nb-NO", "pt": "pt-BR"}
HANDBOOK_ORIGINAL = "en-US"
CLDR_LOCALE = {"nb": "nb", "nn": "nn"}
# The fortune cookies of each language: folders or files of usr/share/games/fortunes.
FORTUNES = {"es": ["es"], "pt": ["brasil"], "cs": ["cs"], "sk": ["sk"], "de": ["de"],
            "pl": ["pl"], "ga": ["ga"],
            # fortunes-min's and fortunes' files, but the drawings.
            "en": ["art", "computers", "cookie", "debian", "definitions", "disclaimer", "drugs",
                   "education", "ethnic", "food", "fortunes", "goedel", "humorists", "kids",
                   "knghtbrd", "law", "linux", "linuxcookie", "literature", "love", "magic",
                   "medicine", "men-women", "miscellaneous", "news", "paradoxum", "people",
                   "perl", "pets", "platitudes", "politics", "pratchett", "riddles", "science",
                   "songs-poems", "sports", "startrek", "tao", "translate-me", "wisdom", "work"]}
FORTUNE_PACKAGES = ["fortunes-es", "fortunes-br", "fortunes-cs", "fortunes-de", "fortunes-pl",
                    "fortunes-ga", "fortunes-min", "fortunes"]
# English manual pages of packages every Debian system has (man-db's own section 1 and 5 and
# coreutils'), taken from the archive rather than from this machine.
ENGLISH_PAGES = ["coreutils", "findutils", "grep", "sed", "tar", "man-db", "bash", "util-linux",
                 "procps", "diffutils", "gzip", "apt", "dpkg"]

PACKAGES = (sorted({MANPAGE_PACKAGES.get(l, "manpages-" + MANPAGES[l].lower().replace("_", "-"))
                    for l in MANPAGES})
            + ["unicode-cldr-core", "installation-guide-amd64", "maint-guide-ca", "debian-handbook"]
            + ["debian-faq-" + l for l in FAQ] + ENGLISH_PAGES + FORTUNE_PACKAGES)
ARCHIVE = "http://deb.debian.org/debian/dists/bookworm/main/i18n"

CATALOGUES = (".mo", ".po", ".gmo", ".qm", ".ts")
HELD_OUT_SHARE = 5  # one unit in five goes to the held-out side


def held_out(key):
    return hashlib.sha1(key.encode()).digest()[0] % HELD_OUT_SHARE == 0


def calibration_unit(key):
    """Whether a unit of the training side is one that scripts/make-text-model.py's calibration
    keeps from the model it tries: one in five, by another hash than the held-out side's."""
    return hashlib.sha1(("calibration:" + key).encode()).digest()[0] % HELD_OUT_SHARE == 0


def fetch(cache):
    """Downloads and unpacks what is missing into cache; needs apt-get and curl."""
    debs = os.path.join(cache, "debs")
    tree = os.path.join(cache, "tree")
    os.makedirs(debs, exist_ok=True)
    missing = [p for p in PACKAGES
               if not any(f.startswith(p + "_") for f in os.listdir(debs))]
    if missing:
        subprocess.run(["apt-get", "download", *missing], cwd=debs, check=True)
        for f in os.listdir(debs):
            subprocess.run(["dpkg-deb", "-x", os.path.join(debs, f), tree], check=True)
    # No translation catalogue stays in the tree, so that none can be read by mistake.
    for folder, _, files in os.walk(tree):
        for name in files:
            if name.endswith(CATALOGUES):
                os.remove(os.path.join(folder, name))
    ddtp = os.path.join(cache, "ddtp")
    os.makedirs(ddtp, exist_ok=True)
    for names in DDTP.values():
        for name in names:
            target = os.path.join(ddtp, f"Translation-{name}.bz2")
            if not os.path.exists(target):
                subprocess.run(["curl", "-sSf", "-o", target, f"{ARCHIVE}/Translation-{name}.bz2"],
                               check=True)
    return tree, ddtp


GROFF_ESCAPES = [
    (r"\\f(\[[^\]]*\]|\(..|.)", ""), (r"\\\(aq", "'"), (r"\\\(em", "—"), (r"\\\(en", "–"),
    (r"\\\(lq", "“"), (r"\\\(rq", "”"), (r"\\\(Fo", "«"), (r"\\\(Fc", "»"), (r"\\\(bu", "•"),
    (r"\\\(co", "©"), (r"\\\(de", "°"), (r"\\\(oq", "‘"), (r"\\\(cq", "’"), (r"\\\(ga", "`"),
    (r"\\\(dq", '"'), (r"\\\(bq", "„"), (r"\\\(Bq", "„"), (r"\\\(..", ""), (r"\\\[[^\]]*\]", ""),
    (r"\\[-]", "-"), (r"\\[&:%]", ""), (r"\\[ ~0]", " "), (r"\\e", r"\\"), (r"\\.", ""),
]
GROFF_ESCAPES = [(re.compile(p), r) for p, r in GROFF_ESCAPES]
# groff's names of accented letters (\('e, \[`a], \(oa) and of the strings pod2man defines.
GROFF_ACCENTS = {"`": "\u0300", "'": "\u0301", "^": "\u0302", "~": "\u0303", ":": "\u0308",
                 ",": "\u0327", "o": "\u030A", "v": "\u030C"}
GROFF_GLYPHS = {"oa": "å", "oA": "Å", "/o": "ø", "/O": "Ø", "ae": "æ", "AE": "Æ", "ss": "ß",
                "Eu": "€", "eu": "€", "Po": "£", "mc": "µ", "+-": "±", "mu": "×", "-D": "Ð",
                "Sd": "ð", "TP": "Þ", "Tp": "þ", "oe": "œ", "OE": "Œ", "rg": "®", "tm": "™",
                "hy": "-", "Aq": "'", "L\"": "“", "R\"": "”", "C`": "“", "C'": "”"}


def groff_glyph(match):
    name = match.group(1) or match.group(2) or match.group(3) or ""
    if name in GROFF_GLYPHS:
        return GROFF_GLYPHS[name]
    if re.fullmatch(r"u[0-9A-F]{4,5}", name):
        return chr(int(name[1:], 16))
    if len(name) == 2 and name[0] in GROFF_ACCENTS and name[1].isalpha():
        return unicodedata.normalize("NFC", name[1] + GROFF_ACCENTS[name[0]])
    return match.group(0)


GROFF_GLYPH = re.compile(r"\\\*?\((..)|\\\*?\[([^\]]*)\]|\\\*(.)")
GROFF_TEXT_MACROS = {"B", "I", "BR", "IR", "RB", "RI", "BI", "IB", "SH", "SS", "TP", "IP", "SM"}


GROFF_BREAKS = {"SH", "SS", "TP", "IP", "PP", "P", "LP", "br", "sp", "TH"}


def groff_text(source):
    """The page's paragraphs, each as one line: the source's lines are wrapped anywhere."""
    paragraphs, lines = [], []
    for line in source.splitlines():
        if line.startswith(".") or line.startswith("'"):
            parts = line[1:].split(None, 1)
            if not parts or parts[0] in GROFF_BREAKS or parts[0] not in GROFF_TEXT_MACROS:
                paragraphs.append(" ".join(lines))
                lines = []
                if not parts or parts[0] not in GROFF_TEXT_MACROS or len(parts) < 2:
                    continue
            if len(parts) < 2:
                continue
            line = parts[1].replace('"', "")
        line = GROFF_GLYPH.sub(groff_glyph, line)
        for pattern, replacement in GROFF_ESCAPES:
            line = pattern.sub(replacement.replace("\\", "\\\\"), line)
        if line.strip():
            lines.append(line.strip())
        else:
            paragraphs.append(" ".join(lines))
            lines = []
    paragraphs.append(" ".join(lines))
    return [p for p in paragraphs if p]


def html_text(source):
    """The page's paragraphs, each as one line."""
    source = re.sub(r"(?is)<(script|style|pre|code|tt)[^>]*>.*?</\1>", " ", source)
    source = re.sub(r"(?is)</?(p|br|li|h\d|div|td|th|dt|dd|title|tr)\b[^>]*>", "\n\n", source)
    source = re.sub(r"(?s)<[^>]+>", " ", source)
    return [" ".join(p.split()) for p in re.split(r"\n\s*\n", html.unescape(source)) if p.strip()]


def html_pages(folder):
    """(file name, paragraph) of every HTML page in folder, in the order of their names."""
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if name.endswith(".html"):
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                yield from ((name, paragraph) for paragraph in html_text(f.read()))


def cldr_units(path):
    root = ET.parse(path).getroot()
    for element in root.iter():
        if element.tag in {"exemplarCharacters", "pattern", "dateFormatItem", "intervalFormatItem",
                           "timeZoneNames", "identity", "numbers", "delimiters", "layout"}:
            continue
        text = (element.text or "").strip()
        if not text or text.startswith("↑↑↑"):
            continue
        key = path + "#" + element.tag + repr(sorted(element.attrib.items()))
        # The keywords of an emoji ("glad | smil | ansigt") are separate words, not a phrase.
        for part in text.split(" | ") if element.tag == "annotation" else [text]:
            yield key, part


# Where a locale's CLDR file leaves its exemplar characters to its parent.
CLDR_PARENT = {"nb": "no", "nn": "no"}


def unicode_set(text):
    """The characters of a CLDR exemplar set as it writes them ("[\\- , ; \\: § …]"); ranges and
    strings, which the punctuation and number sets do not use, are left out."""
    characters = set()
    for item in text.strip()[1:-1].split():
        if len(item) == 2 and item[0] == "\\":
            item = item[1]
        if len(item) == 1:
            characters.add(item)
    return characters


def typed_characters(language, tree):
    """The punctuation and the number signs that CLDR lists as in everyday use in the language
    (§ @ * # † ‘ ’ “ ” … % ‰), and the euro sign as it writes it: the characters people type in
    it, whether or not the prose at hand holds them."""
    main = os.path.join(tree, "usr/share/unicode/cldr/common/main")
    locale = CLDR_LOCALE.get(language, language)
    found = {}
    for name in (locale, CLDR_PARENT.get(language), "root"):
        path = os.path.join(main, f"{name}.xml") if name else None
        if not path or not os.path.exists(path):
            continue
        root = ET.parse(path).getroot()
        for element in root.iter("exemplarCharacters"):
            kind = element.get("type")
            if kind in {"punctuation", "numbers"} and kind not in found and element.text:
                found[kind] = unicode_set(element.text)
        for currency in root.iter("currency"):
            if currency.get("type") == "EUR" and "euro" not in found:
                for symbol in currency.iter("symbol"):
                    if symbol.get("alt") is None and symbol.text:
                        found["euro"] = {symbol.text} if len(symbol.text) == 1 else set()
    return {c for kind in found.values() for c in kind if not c.isalnum()}


# Manual pages that are tables of a character set, not prose.
CHARACTER_TABLES = re.compile(r"^(iso[_-]?8859|cp125|koi8|ascii|utf-?8|unicode|charsets|armscii|"
                              r"tis-620|latin|georgian|mac|urls?$)", re.I)


def units(language, tree, ddtp):
    """Every (key, text) of the language's prose."""
    share = os.path.join(tree, "usr/share")
    if language in MANPAGES:
        base = os.path.join(share, "man", MANPAGES[language])
        for folder, _, files in os.walk(base):
            for name in sorted(files):
                path = os.path.join(folder, name)
                page = name.split(".")[0]
                if CHARACTER_TABLES.match(page):
                    continue
                with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
                    yield from ((f"man:{page}", l) for l in groff_text(f.read()))
    if language == "en":
        base = os.path.join(share, "man")
        for folder, _, files in os.walk(base):
            if os.path.relpath(folder, base).split(os.sep)[0].startswith("man"):
                for name in sorted(files):
                    if name.endswith(".gz") and not CHARACTER_TABLES.match(name):
                        with gzip.open(os.path.join(folder, name), "rt", encoding="utf-8",
                                       errors="replace") as f:
                            page = name.split(".")[0]
                            yield from ((f"man:{page}", l) for l in groff_text(f.read()))
    for name in DDTP.get(language, []):
        path = os.path.join(ddtp, f"Translation-{name}.bz2")
        package, lines = None, []
        with bz2.open(path, "rt", encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith("Package: "):
                    package = line[9:].strip()
                elif line.startswith("Description-") and not line.startswith("Description-md5"):
                    lines.append(line.split(": ", 1)[1].strip())
                    lines.append("")  # the short description is a paragraph of its own
                elif line.startswith(" ") and line.strip() != ".":
                    lines[-1] = (lines[-1] + " " + line.strip()).strip()
                elif line.startswith(" "):
                    lines.append("")
                elif not line.strip() and lines:
                    yield from ((f"ddtp:{package}", l) for l in lines if l)
                    lines = []
    if language in INSTALLATION_GUIDE:
        base = os.path.join(share, "doc/installation-guide-amd64", INSTALLATION_GUIDE[language])
        yield from ((f"guide:{name}", l) for name, l in html_pages(base))
    if language in FAQ:
        base = os.path.join(share, f"doc/debian-faq-{language}")
        for folder, _, files in os.walk(base):
            for name in sorted(files):
                if name.endswith(".html"):
                    with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                        yield from ((f"faq:{name}", l) for l in html_text(f.read()))
    if language in HANDBOOK:
        base = os.path.join(share, "doc/debian-handbook/html")
        original = set() if HANDBOOK[language] == HANDBOOK_ORIGINAL else set(
            paragraph for _, paragraph in html_pages(os.path.join(base, HANDBOOK_ORIGINAL)))
        yield from ((f"handbook:{name}", paragraph)
                    for name, paragraph in html_pages(os.path.join(base, HANDBOOK[language]))
                    if paragraph not in original)
    if language == "ca":
        base = os.path.join(share, "doc/maint-guide-ca/html")
        yield from ((f"maint:{name}", l) for name, l in html_pages(base))
    for name in FORTUNES.get(language, []):
        path = os.path.join(share, "games/fortunes", name)
        if os.path.exists(path):
            yield from fortunes(path)
    cldr = os.path.join(share, "unicode/cldr/common")
    locale = CLDR_LOCALE.get(language, language)
    for part in ["main", "annotations", "annotationsDerived"]:
        path = os.path.join(cldr, part, locale + ".xml")
        if os.path.exists(path):
            yield from cldr_units(path)


def fortunes(path):
    """Every (key, text) of the fortune files at path (a file, or a folder of them): each cookie
    is a unit, its lines one paragraph. Files that are not UTF-8 (some hold an 8-bit copy of a
    .u8 file beside them) and drawings are left out, and each file is read once, however many
    links lead to it."""
    names = [path] if os.path.isfile(path) else [os.path.join(path, n)
                                                 for n in sorted(os.listdir(path))]
    seen = set()
    for name in names:
        real = os.path.realpath(name)
        if name.endswith(".dat") or "asciiart" in name or real in seen or not os.path.isfile(real):
            continue
        seen.add(real)
        try:
            with open(real, encoding="utf-8") as f:
                cookies = f.read().split("\n%\n")
        except UnicodeDecodeError:
            continue
        for number, cookie in enumerate(cookies):
            text = " ".join(line.strip() for line in cookie.splitlines() if line.strip() != "%")
            if text.strip():
                yield f"fortune:{os.path.basename(real)}:{number}", text


def sentences(text):
    return [s for s in re.split(r"(?<=[.!?])\s+", " ".join(text.split())) if s]


def texts(language, tree, ddtp, held, part=None):
    """The language's sentences in NFC (or whatever stands for one: a CLDR entry, a heading),
    of one side of the split; where part is given, of the units whose keys it takes."""
    for key, text in units(language, tree, ddtp):
        if held_out(key) == held and (part is None or part(key)):
            yield from sentences(unicodedata.normalize("NFC", text))


EXTENSIONS = [".docx", ".pdf", ".txt", ".pptx", ".jpg"]


def held_out_names(language, tree, ddtp, count, rng):
    """Names as teachers make them from the held-out prose, now and then with an extension."""
    return names_from(list(texts(language, tree, ddtp, held=True)), count, rng, extensions=True)


def names_from(lines, count, rng, extensions):
    """Up to count names as teachers make them from lines: one to five words of one line, each
    phrase once, and only those with a character outside ASCII (the others are never listed);
    with extensions, an extension on some."""
    lines = list(lines)
    rng.shuffle(lines)
    names, seen = [], set()
    for line in lines:
        words = line.split(" ")
        n = rng.randint(1, 5)
        start = rng.randrange(max(1, len(words) - n + 1))
        name = " ".join(words[start:start + n]).strip(" ,;:.()[]")
        if (not name or "/" in name or len(name) > 60 or name in seen
                or not any(ord(c) >= 0x80 for c in name)
                or not re.search(r"[^\W\d_]{2}", name)):
            continue
        seen.add(name)
        if extensions and rng.random() < 0.4:
            name += rng.choice(EXTENSIONS)
        names.append(name)
        if len(names) >= count:
            break
    return names

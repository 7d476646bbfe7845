// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_model.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

#include "text_model_table.inc"

constexpr std::uint64_t kHashBasis = 0xCBF29CE484222325ull;
constexpr std::uint64_t kHashPrime = 0x100000001B3ull;
constexpr char16_t kBoundary = u' ';
// Before a name, as before a sentence of the training text or a word inside one.
constexpr char16_t kStart = u'\u0002';
constexpr char16_t kApostrophe = u'\u2019';
constexpr char16_t kOpeningSingleQuote = u'\u2018';

std::uint64_t extended(std::uint64_t hash, char16_t symbol)
{
    return (hash ^ symbol) * kHashPrime;
}

// Letters case-folded, digits as one class, white space as the word boundary, anything else as
// itself: as scripts/text_model.py reads its training text.
char16_t symbolOf(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit < 0x80) {
        if (unit >= u'A' && unit <= u'Z')
            return char16_t(unit + (u'a' - u'A'));
        if ((unit >= u'a' && unit <= u'z') || unit == u' ')
            return unit;
        if (unit >= u'0' && unit <= u'9')
            return u'0';
    }
    if (c.isLetter())
        return c.toLower().unicode();
    if (c.category() == QChar::Number_DecimalDigit)
        return u'0';
    if (c.isSpace() || c == u'_' || c.category() == QChar::Other_Control)
        return kBoundary;
    return c.unicode();
}

struct Entry
{
    bool found = false;
    double bits = 0;   // log2 P of the n-gram's last symbol after the others
    double weight = 0; // log2 backoff weight of the n-gram as a history
};

Entry lookUp(std::uint64_t key)
{
    const std::uint32_t fingerprint = std::uint32_t(key >> 32) ? std::uint32_t(key >> 32) : 1;
    for (std::size_t slot = std::size_t(key % kTextModelSlots);;
         slot = slot + 1 == kTextModelSlots ? 0 : slot + 1) {
        const quint16* data = kTextModelSlotData + 3 * slot;
        const std::uint32_t stored = std::uint32_t(data[0]) | (std::uint32_t(data[1]) << 16);
        if (stored == 0)
            return {};
        if (stored == fingerprint) {
            const quint16 value = data[2];
            return {true, -double(value & 0xFF) * kTextModelQuantum,
                    double(std::int8_t(value >> 8)) * kTextModelQuantum};
        }
    }
}

// The Latin letters (Latin-1, Latin Extended-A and -B) without their accents.
constexpr char16_t kUnaccentedBelow = 0x250;

class UnaccentedLetters
{
public:
    UnaccentedLetters()
    {
        for (char16_t c = 0; c < kUnaccentedBelow; ++c) {
            m_letters[c] = c;
            const QChar letter(c);
            if (c < 0x80 || !letter.isLetter() || letter.decompositionTag() != QChar::Canonical)
                continue;
            if (const QString parts = letter.decomposition();
                !parts.isEmpty() && parts.front().unicode() < 0x80)
                m_letters[c] = parts.front().unicode();
        }
    }
    char16_t operator()(char16_t c) const { return c < kUnaccentedBelow ? m_letters[c] : c; }

private:
    std::array<char16_t, kUnaccentedBelow> m_letters{};
};

// A Latin letter without its accent (ö o, í i, ç c), where Unicode composes it of an ASCII
// letter and marks; else the letter itself (ø, æ, ß, and any of another script).
char16_t unaccentedLetter(char16_t c)
{
    static const UnaccentedLetters letters;
    return letters(c);
}

// A mark that text puts after a word for what the word is or where the sentence stands, not
// for how the word is spelt: a trade mark or a currency (Unicode's other and currency symbols),
// a closing bracket or quotation mark (DICOM»), and ASCII's other punctuation (daí,). Not the
// apostrophe, whose endings the clitics weigh, nor … · † and the rest of Mac OS Roman's other
// punctuation, which the misreading writes for É á Ü at a word's end.
bool endsWords(QChar c)
{
    if (c == kApostrophe || c == u'\'')
        return false;
    switch (c.category()) {
    case QChar::Symbol_Other:
    case QChar::Symbol_Currency:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_FinalQuote:
        return true;
    case QChar::Punctuation_Other:
        return c.unicode() < 0x80;
    default:
        return false;
    }
}

// A name as symbols, with kStart before it and a boundary after it.
class Symbols
{
public:
    explicit Symbols(QStringView text) : m_text(text)
    {
        m_size = std::min(text.size(), TextModel::kMaximumLength) + 2;
        m_symbols[0] = kStart;
        for (qsizetype i = 0; i + 2 < m_size; ++i)
            m_symbols[std::size_t(i + 1)] = symbolOf(text[i]);
        m_symbols[std::size_t(m_size - 1)] = kBoundary;
    }
    qsizetype size() const { return m_size; }
    char16_t at(qsizetype j) const { return m_symbols[std::size_t(j)]; }

    // log2 P(symbol j | the kTextModelOrder - 1 before it), backing off from the longest history
    // the table holds.
    double bits(qsizetype j) const { return bits(j, at(j)); }

    // log2 P of symbols [start, end), each given those before it. An ending that an apostrophe
    // joins to a word (the ’s of Teacher’s) follows any word as often as text has it follow words
    // of that length: where the n-grams, which know only the letters before it, find it less
    // likely than that, it counts as likely as that. So does a ’ that closes an open ‘, after
    // any word, and a mark that ends a word (Unix™, DICOM», daí,), after any word that begins
    // as that one does.
    double span(qsizetype start, qsizetype end) const
    {
        double total = 0;
        for (qsizetype j = start; j < end; ++j)
            total += bits(j) + closingGain(j) + cliticGain(j, end) + symbolAfterWordGain(j);
        return total;
    }

private:
    // What follows a word's first letter with an accent is told by the letter without it too,
    // at most kFirstLettersBits less likely: the prose holds few words that begin with Ö, í or
    // ô, and those few decide what follows them (índice for every ín), while what follows o, i
    // and a in a word's start is known from many.
    double bits(qsizetype j, char16_t symbol) const
    {
        const qsizetype longest = std::min<qsizetype>(j, kTextModelOrder - 1);
        const char16_t* history = m_symbols.data() + j - longest;
        const double own = nGramBits(history, longest, symbol);
        std::array<char16_t, kTextModelOrder> unaccented{};
        bool changed = false;
        for (qsizetype k = 0; k < longest; ++k) {
            const qsizetype i = j - longest + k;
            const char16_t after = i + 1 < j ? at(i + 1) : symbol;
            char16_t c = at(i);
            if (c >= 0x80 && i > 0 && isLetter(i) && !isLetter(i - 1) && QChar(after).isLetter())
                c = unaccentedLetter(c);
            changed = changed || c != at(i);
            unaccented[std::size_t(k)] = c;
        }
        if (!changed)
            return own;
        return std::max(own, nGramBits(unaccented.data(), longest, symbol) - kFirstLettersBits);
    }

    // log2 P(symbol | the length symbols from history on), backing off from the longest of
    // them that the table holds.
    static double nGramBits(const char16_t* history, qsizetype length, char16_t symbol)
    {
        std::array<std::uint64_t, kTextModelOrder> grams{};     // the n-grams ending in symbol
        std::array<std::uint64_t, kTextModelOrder> histories{}; // their histories
        grams[0] = extended(kHashBasis, symbol);
        histories[0] = kHashBasis;
        for (qsizetype k = 1; k <= length; ++k) {
            const char16_t before = history[length - k];
            grams[std::size_t(k)] = extended(grams[std::size_t(k - 1)], before);
            histories[std::size_t(k)] = extended(histories[std::size_t(k - 1)], before);
        }
        double weights = 0;
        for (qsizetype k = length; k >= 0; --k) {
            if (const Entry gram = lookUp(grams[std::size_t(k)]); gram.found)
                return weights + gram.bits;
            if (k > 0)
                weights += lookUp(histories[std::size_t(k)]).weight;
        }
        return weights + kTextModelFloor;
    }

    bool isLetter(qsizetype j) const { return QChar(at(j)).isLetter(); }

    // Whether the apostrophe at j ends a word (a letter before it, none after it) with an
    // opening ‘ in the kPairingWindow symbols before it: the close of ‘Hamlet’.
    bool closesSingleQuote(qsizetype j) const
    {
        if (at(j) != kApostrophe || j < 1 || !isLetter(j - 1) || j + 1 >= m_size || isLetter(j + 1))
            return false;
        for (qsizetype k = std::max<qsizetype>(0, j - kPairingWindow); k < j; ++k) {
            if (at(k) == kOpeningSingleQuote)
                return true;
        }
        return false;
    }

    // How much likelier than the n-grams say the apostrophe at j is where it closes an open ‘.
    double closingGain(qsizetype j) const
    {
        if (!closesSingleQuote(j))
            return 0;
        return std::max(0.0, bits(j, kBoundary) + kClosingApostropheBits - bits(j));
    }

    // How much likelier than the n-grams say the apostrophe at j, the ending it joins to a word
    // and the boundary after it are, where they stand before end.
    double cliticGain(qsizetype j, qsizetype end) const
    {
        const Clitic* clitic = cliticAt(j);
        if (!clitic)
            return 0;
        const qsizetype boundary = j + qsizetype(std::u16string_view(clitic->ending).size()) + 1;
        if (boundary >= end)
            return 0;
        double nGrams = 0;
        for (qsizetype k = j; k <= boundary; ++k)
            nGrams += bits(k);
        return std::max(0.0, bits(j, kBoundary) + clitic->bits - nGrams);
    }

    // How much likelier than the n-grams say the symbol at j is where it ends a word: as likely
    // as that the word ends there, and in that symbol.
    double symbolAfterWordGain(qsizetype j) const
    {
        const SymbolAfterWord* mark = symbolAfterWordAt(j);
        if (!mark)
            return 0;
        return std::max(0.0, bits(j, kBoundary) + mark->bits - bits(j));
    }

    // The mark at j that ends words (endsWords) right after a letter that ends the word, as the
    // table weighs it after a word begun as that one. How likely a word is to end in such a
    // mark hardly depends on its letters, which the n-grams would judge it by.
    const SymbolAfterWord* symbolAfterWordAt(qsizetype j) const
    {
        if (j < 2 || j + 1 >= m_size || !isLetter(j - 1) || isLetter(j + 1))
            return nullptr;
        if (!endsWords(QChar(at(j))))
            return nullptr;
        const WordBegun begun = wordBegun(j);
        for (const SymbolAfterWord& mark : kSymbolsAfterWords) {
            if (mark.symbol == at(j) && mark.begun == begun)
                return &mark;
        }
        return nullptr;
    }

    // How the word whose last letter is symbol j - 1 begins: with a capital or a small letter,
    // and as the text's first word (no letter or digit before it), which a capital begins
    // whatever it is, or after others.
    WordBegun wordBegun(qsizetype j) const
    {
        qsizetype first = j - 1;
        while (first > 1 && isLetter(first - 1))
            --first;
        // Symbol k stands for character k - 1.
        const bool capital = m_text[first - 1].isUpper();
        const QStringView before = m_text.first(first - 1);
        const auto isLetterOrNumber = [](QChar c) { return c.isLetterOrNumber(); };
        if (std::none_of(before.begin(), before.end(), isLetterOrNumber))
            return capital ? CapitalFirstWord : SmallFirstWord;
        return capital ? CapitalWord : SmallWord;
    }

    // The ending that the apostrophe at j joins to a word of two letters or more, with a
    // boundary after it (Teacher’s notes, cd’er), where the table weighs it as one. Elisions
    // after a word of one letter (l’école) are the n-grams' to weigh.
    const Clitic* cliticAt(qsizetype j) const
    {
        if (at(j) != kApostrophe)
            return nullptr;
        qsizetype before = 0;
        while (j - before - 1 >= 0 && isLetter(j - before - 1))
            ++before;
        qsizetype after = 0;
        while (j + after + 1 < m_size && isLetter(j + after + 1))
            ++after;
        const qsizetype end = j + after + 1;
        if (before < 2 || after < 1 || after > kCliticLetters || end >= m_size ||
            at(end) != kBoundary)
            return nullptr;
        const int length = int(std::min<qsizetype>(before, kCliticWordLengths));
        const std::u16string_view ending(m_symbols.data() + j + 1, std::size_t(after));
        for (const Clitic& clitic : kClitics) {
            if (clitic.wordLength == length && ending == clitic.ending)
                return &clitic;
        }
        return nullptr;
    }

    QStringView m_text;
    std::array<char16_t, TextModel::kMaximumLength + 2> m_symbols;
    qsizetype m_size = 0;
};

enum Shape : unsigned char {
    Lower,
    Capital,
    SingleCapital,
    Upper,
    Mixed,
    SingleLower,
    Broken,
    // A capital alone outside ASCII (É, Ö) is a word that begins a sentence (Portuguese "É"),
    // not a label in one, as A and I are.
    SingleCapitalOutsideAscii,
    First,          // before the first word of a sentence
    AfterApostrophe // before the letters an apostrophe joins to a word
};

bool hasCase(QChar c)
{
    return (c.isUpper() ? c.toLower() : c.toUpper()) != c;
}

// A letter outside ASCII that breaks the case of its word: a capital after a small letter
// (AllydiasÉ, rÈvoquÈe), or a small letter between capitals (PROSPéRERA). Code's camelCase,
// which manual pages hold much of, writes ASCII capitals; text writes neither.
bool isBroken(QStringView word)
{
    for (qsizetype i = 1; i < word.size(); ++i) {
        const QChar c = word[i];
        if (c.unicode() < 0x80 || !hasCase(c))
            continue;
        if (c.isUpper() && word[i - 1].isLower())
            return true;
        if (c.isLower() && word[i - 1].isUpper() && i + 1 < word.size() && word[i + 1].isUpper())
            return true;
    }
    return false;
}

Shape shapeOf(QStringView word)
{
    if (isBroken(word))
        return Broken;
    qsizetype capitals = 0;
    for (const QChar c : word)
        capitals += c.isUpper();
    if (capitals == 0)
        return word.size() == 1 ? SingleLower : Lower;
    if (capitals == word.size()) {
        if (word.size() == 1)
            return word[0].unicode() < 0x80 ? SingleCapital : SingleCapitalOutsideAscii;
        return Upper;
    }
    return capitals == 1 && word[0].isUpper() ? Capital : Mixed;
}

bool endsSentence(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?';
}

bool isApostrophe(QChar c)
{
    return c == kApostrophe || c == u'\'';
}

// log2 P of the letter case of each word of text that holds or touches a place of
// [first, last], and of the words that follow them, each given the case of the word before it
// in its sentence. The letters an apostrophe joins to a word (the s of Teacher’s, the école of
// l’école) follow AfterApostrophe, and the word after them follows the word before them.
double shapeBits(QStringView text, qsizetype first, qsizetype last)
{
    double bits = 0;
    Shape before = First;
    bool beforeTouched = false;
    for (qsizetype i = 0; i < text.size();) {
        if (!text[i].isLetter()) {
            if (endsSentence(text[i])) {
                before = First;
                beforeTouched = false;
            }
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && text[i].isLetter())
            ++i;
        const Shape shape = shapeOf(text.sliced(start, i - start));
        const bool touched = start <= last + 1 && i >= first;
        if (start >= 2 && isApostrophe(text[start - 1]) && text[start - 2].isLetter()) {
            if (touched)
                bits += kWordShapeBits[AfterApostrophe][shape];
            continue;
        }
        if (touched || beforeTouched)
            bits += kWordShapeBits[before][shape];
        else if (start > last + 1)
            break;
        before = shape;
        beforeTouched = touched;
    }
    return bits;
}

// Quotation marks, without ’, which is an apostrophe as often. One that closes (right after a
// letter) with none before it that it could close is rare in text: marted“ is no Italian.
template <std::size_t N>
const UnpairedQuotationMark* markIn(const UnpairedQuotationMark (&marks)[N], QChar c)
{
    const auto* found = std::find_if(std::begin(marks), std::end(marks),
                                     [c](const UnpairedQuotationMark& mark) { return mark.mark == c; });
    return found == std::end(marks) ? nullptr : found;
}

const UnpairedQuotationMark* quotationMark(QChar c)
{
    return markIn(kUnpairedQuotationMarks, c);
}

// log2 P that the closing quotation mark at i has no opening one, or 0 where text[i] is no
// closing mark or has a mark in the kPairingWindow characters before it.
double unpairedBits(QStringView text, qsizetype i)
{
    const UnpairedQuotationMark* mark = quotationMark(text[i]);
    if (!mark || i == 0 || !text[i - 1].isLetter())
        return 0;
    for (qsizetype j = std::max<qsizetype>(0, i - kPairingWindow); j < i; ++j) {
        if (quotationMark(text[j]))
            return 0;
    }
    return mark->bits;
}

// Whether c can close what the mark opening opens: ! closes ¡, ? closes ¿, and any quotation
// mark or ’ a quotation mark.
bool closes(QChar opening, QChar c)
{
    if (opening == u'\u00A1')
        return c == u'!';
    if (opening == u'\u00BF')
        return c == u'?';
    return quotationMark(c) || c == kApostrophe;
}

// log2 P that the mark at i, which opens (right before a letter, after none), has nothing to
// close it in the kPairingWindow characters after it, or 0 where it opens no such way or has.
// ”Óskepnuligari is no Swedish quotation; ¡caro wants its !.
double unpairedOpeningBits(QStringView text, qsizetype i)
{
    const UnpairedQuotationMark* mark = markIn(kUnpairedOpeningMarks, text[i]);
    if (!mark || i + 1 >= text.size() ||
        !text[i + 1].isLetter() || (i > 0 && text[i - 1].isLetter()))
        return 0;
    const qsizetype end = std::min(text.size(), i + 1 + kPairingWindow);
    for (qsizetype j = i + 1; j < end; ++j) {
        if (closes(text[i], text[j]))
            return 0;
    }
    return mark->bits;
}

// 2 to the power of a table's value in quanta, looked up.
double powerOfQuanta(qint8 quanta)
{
    static const auto powers = [] {
        std::array<double, 256> table{};
        for (int q = -128; q < 128; ++q)
            table[std::size_t(q + 128)] = std::exp2(q * kTextModelQuantum);
        return table;
    }();
    return powers[std::size_t(quanta + 128)];
}

// What a neighbour of a character is, for how a language places the character.
int kindOf(char16_t symbol)
{
    if (symbol == kBoundary || symbol == kStart)
        return 0;
    if (symbol == u'0')
        return 2;
    return QChar(symbol).isLetter() ? 1 : 3;
}

// The kind of the symbol before symbol j, a word's first letter apart from the others: an
// apostrophe after l (l’école) elides, after a longer word it joins an ending (Teacher’s).
int kindBefore(const Symbols& symbols, qsizetype j)
{
    constexpr int kFirstLetter = 4;
    const int before = kindOf(symbols.at(j - 1));
    if (before == 1 && (j < 2 || !QChar(symbols.at(j - 2)).isLetter()))
        return kFirstLetter;
    return before;
}

// What follows a changed character differs from language to language, while the n-grams after
// it are pooled, those of the languages that write it most: after ’ the s of English
// "Teacher’s", which Italian hardly writes. Per language (kLanguageCount of them), how much more
// or less it writes the letter next after the symbol kLanguageSymbols[index], with before
// (kindBefore) in front of the symbol, than the languages at large, in quanta; nullptr where
// next is no letter or no language differs there.
const qint8* followerRatios(std::size_t index, int before, char16_t next)
{
    if (!QChar(next).isLetter())
        return nullptr;
    // A word's start (a boundary, the name's start, a digit, any other mark), a word's first
    // letter, another letter.
    constexpr int kFollowerBefore[] = {0, 2, 0, 0, 1};
    const qint16 row = kFollowerRows[index][kFollowerBefore[before]];
    if (row < 0)
        return nullptr;
    const int letter = next >= u'a' && next <= u'z' ? int(next - u'a') : kFollowerLetters - 1;
    return kFollowerRatios[row][letter];
}

// Which language the name is in, told by the bigrams of its ASCII letters (the places that
// change count as boundaries, since the two names differ there), and for a symbol how much more
// or less those languages use it in its place (alone, first or last in a word, inside one, after
// a digit), and the letter after it, than the languages at large, in bits.
class LanguageMix
{
public:
    LanguageMix(QStringView present, QStringView repaired, const TextModel::TreeLanguages* tree)
    {
        const auto scores = bigramScores(present, repaired);
        const double top = *std::max_element(scores.begin(), scores.end());
        m_weights = posterior([tree](int l) { return tree ? tree->prior(l) : kLanguagePrior[l]; },
                              [&](int l) { return likelihood(scores[std::size_t(l)] - top); });
    }

    // Half the one's weights and half the other's.
    static LanguageMix evenMixture(const LanguageMix& a, const LanguageMix& b)
    {
        LanguageMix mixed;
        for (int l = 0; l < kLanguageCount; ++l)
            mixed.m_weights[std::size_t(l)] =
                0.5 * (a.m_weights[std::size_t(l)] + b.m_weights[std::size_t(l)]);
        return mixed;
    }

    // P(language | a name's letters), from each language's prior and its likelihood.
    template <typename Prior, typename Likelihood>
    static std::array<double, kLanguageCount> posterior(const Prior& prior,
                                                        const Likelihood& likelihood)
    {
        std::array<double, kLanguageCount> weights{};
        double total = 0;
        for (int l = 0; l < kLanguageCount; ++l) {
            weights[std::size_t(l)] = prior(l) * likelihood(l);
            total += weights[std::size_t(l)];
        }
        for (double& weight : weights)
            weight /= total;
        return weights;
    }

    // log2 P(the name's ASCII letters | language), in quanta; the places where present and
    // repaired differ count as boundaries.
    static std::array<int, kLanguageCount> bigramScores(QStringView present, QStringView repaired)
    {
        auto letterOf = [&](qsizetype i) {
            if (i < 0 || i >= present.size() || present[i] != repaired[i])
                return 26;
            const char16_t c = present[i].unicode();
            if (c >= u'a' && c <= u'z')
                return int(c - u'a');
            if (c >= u'A' && c <= u'Z')
                return int(c - u'A');
            // Elsewhere only İ folds to an ASCII letter.
            return c == u'\u0130' ? int(u'i' - u'a') : 26;
        };
        std::array<int, kLanguageCount> scores{};
        for (qsizetype i = -1; i < present.size(); ++i) {
            const qint8* bigram = kLanguageBigrams[letterOf(i)][letterOf(i + 1)];
            for (int l = 0; l < kLanguageCount; ++l)
                scores[std::size_t(l)] += bigram[l];
        }
        return scores;
    }

    // How much a name's letters count for a language, from its score less the best one's: a
    // name is short, and its bigrams overstate how sure they are (kLanguageTemper).
    static double likelihood(double belowTop)
    {
        return std::exp2(kLanguageTemper * belowTop * kTextModelQuantum);
    }

    // Adds to scores how much more or less each language writes the name's characters outside
    // ASCII in their places than the languages at large, in quanta: å, ä and ö tell Swedish from
    // Danish and Czech far better than a short name's ASCII bigrams do. A place where present
    // and repaired differ counts for none, since which of the two stands there is not known.
    static void addSymbolScores(QStringView present, QStringView repaired,
                                std::array<int, kLanguageCount>& scores)
    {
        const Symbols symbols(present);
        for (qsizetype j = 1; j + 1 < symbols.size(); ++j) {
            const int index = symbolIndex(symbols.at(j));
            if (index < 0 || symbols.at(j) < 0x80 || present[j - 1] != repaired[j - 1])
                continue;
            const int place = 4 * kindBefore(symbols, j) + kindOf(symbols.at(j + 1));
            for (int l = 0; l < kLanguageCount; ++l)
                scores[std::size_t(l)] += kLanguageRatios[l][index][place];
        }
    }

    // For symbol j, and the letter after it where one follows.
    double bits(const Symbols& symbols, qsizetype j) const
    {
        const int found = symbolIndex(symbols.at(j));
        if (found < 0)
            return 0;
        const std::size_t index = std::size_t(found);
        const int before = kindBefore(symbols, j);
        const int place = 4 * before + kindOf(symbols.at(j + 1));
        const qint8* follower = followerRatios(index, before, symbols.at(j + 1));
        double sum = 0;
        for (int l = 0; l < kLanguageCount; ++l) {
            const double own = powerOfQuanta(kLanguageRatios[l][index][place]);
            sum += m_weights[std::size_t(l)] *
                   (follower ? own * powerOfQuanta(follower[l]) : own);
        }
        return std::log2(sum);
    }

private:
    LanguageMix() = default;

    // Where symbol stands in kLanguageSymbols, or -1.
    static int symbolIndex(char16_t symbol)
    {
        const auto* end = std::end(kLanguageSymbols);
        const auto* found = std::lower_bound(std::begin(kLanguageSymbols), end, symbol);
        return found == end || *found != symbol ? -1 : int(found - std::begin(kLanguageSymbols));
    }

    std::array<double, kLanguageCount> m_weights{};
};

} // namespace

namespace TextModel {

double Comparison::bits() const
{
    double total = 0;
    for (qsizetype i = 0; i < count; ++i)
        total += groups[std::size_t(i)].bits;
    return total;
}

namespace {

// A name's extension (".docx", ".pdf"): a last dot after something, followed by one to five
// ASCII letters and digits, one a letter at least. A name and its repair share it, and it is no
// text that people write: the model reads the name as if it ended at the dot, as
// scripts/text_model.py does.
qsizetype lengthWithoutExtension(QStringView name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype extension = name.size() - dot - 1;
    if (dot <= 0 || extension < 1 || extension > 5)
        return name.size();
    bool letter = false;
    for (const QChar c : name.sliced(dot + 1)) {
        const char16_t unit = c.unicode();
        const bool isLetter = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
        if (!isLetter && !(unit >= u'0' && unit <= u'9'))
            return name.size();
        letter = letter || isLetter;
    }
    return letter ? dot : name.size();
}

// The length of the number a name begins with, and of what separates it from the text
// ("07 Ärzte", "07_Ärzte", "7. Ärzte", "07 - Ärzte"), or 0, as scripts/text_model.py reads it.
// Such a number puts a folder's names in order, a name and its repair share it, and what follows
// it is the name's text, as at a name's start. Read after a number, a symbol would pass for a
// price or a range (5 €, 1 … 10), which the first word of a numbered name is not.
qsizetype numberBefore(QStringView name)
{
    qsizetype digits = 0;
    while (digits < name.size() && name[digits] >= u'0' && name[digits] <= u'9')
        ++digits;
    if (digits == 0)
        return 0;
    const auto isMark = [](QChar c) { return c == u'.' || c == u')'; };
    const auto isSeparator = [](QChar c) { return c == u' ' || c == u'_' || c == u'-'; };
    const qsizetype end = digits < name.size() && isMark(name[digits]) ? digits + 1 : digits;
    qsizetype text = end;
    while (text < name.size() && isSeparator(name[text]))
        ++text;
    return end < text && text < name.size() ? text : 0;
}

} // namespace

static_assert(kLanguageCount <= TreeLanguages::kMaximumLanguages);

void TreeLanguages::add(QStringView present, QStringView repaired)
{
    const qsizetype length = std::min({present.size(), repaired.size(), kMaximumLength});
    const QStringView read = present.first(length);
    const QStringView other = repaired.first(length);
    auto scores = LanguageMix::bigramScores(read, other);
    LanguageMix::addSymbolScores(read, other, scores);
    const int top = *std::max_element(scores.begin(), scores.end());
    std::array<float, kMaximumLanguages> likelihoods{};
    for (int l = 0; l < kLanguageCount; ++l)
        likelihoods[std::size_t(l)] = float(LanguageMix::likelihood(scores[std::size_t(l)] - top));
    m_likelihoods.push_back(likelihoods);
}

void TreeLanguages::estimate()
{
    double pooled = 0;
    for (const double prior : kLanguagePrior)
        pooled += prior;
    std::array<double, kMaximumLanguages> atLarge{};
    for (int l = 0; l < kLanguageCount; ++l)
        atLarge[std::size_t(l)] = kLanguagePrior[l] / pooled;
    m_prior = atLarge;
    for (int round = 0; round < kRounds; ++round) {
        std::array<double, kMaximumLanguages> shares{};
        for (const auto& likelihoods : m_likelihoods) {
            const auto weights =
                LanguageMix::posterior([this](int l) { return m_prior[std::size_t(l)]; },
                                       [&](int l) { return double(likelihoods[std::size_t(l)]); });
            for (int l = 0; l < kLanguageCount; ++l)
                shares[std::size_t(l)] += weights[std::size_t(l)];
        }
        for (int l = 0; l < kLanguageCount; ++l)
            m_prior[std::size_t(l)] =
                (shares[std::size_t(l)] + kPseudoNames * atLarge[std::size_t(l)]) /
                (double(m_likelihoods.size()) + kPseudoNames);
    }
    m_estimated = true;
}

double TreeLanguages::prior(int l) const
{
    return m_estimated ? m_prior[std::size_t(l)] : kLanguagePrior[l];
}

namespace {

// compare() on the names without the number they begin with.
Comparison compareText(QStringView present, QStringView repaired, const TreeLanguages* tree)
{
    Comparison comparison;
    const qsizetype length = std::min({lengthWithoutExtension(present), repaired.size(),
                                       kMaximumLength});
    const Symbols before(present.first(length));
    const Symbols after(repaired.first(length));
    auto close = [&](ChangeGroup& group) {
        // Symbol i + 1 stands for character i; the change reaches the n-grams of the places up
        // to kTextModelOrder - 1 after it.
        const qsizetype end = std::min(group.last + 1 + kTextModelOrder, before.size());
        group.bits += after.span(group.first + 1, end) - before.span(group.first + 1, end);
        group.bits += shapeBits(repaired.first(length), group.first, group.last) -
                      shapeBits(present.first(length), group.first, group.last);
    };
    for (qsizetype i = 0; i < length; ++i) {
        if (present[i] == repaired[i])
            continue;
        ChangeGroup* last =
            comparison.count ? &comparison.groups[std::size_t(comparison.count - 1)] : nullptr;
        if (last && (i - last->last < kTextModelOrder ||
                     comparison.count == qsizetype(comparison.groups.size()))) {
            last->last = i;
            continue;
        }
        comparison.groups[std::size_t(comparison.count++)] = {0, i, i};
    }
    if (comparison.count == 0)
        return comparison;
    const LanguageMix languages(present.first(length), repaired.first(length), tree);
    for (qsizetype g = 0; g < comparison.count; ++g) {
        ChangeGroup& group = comparison.groups[std::size_t(g)];
        close(group);
        // The word a change stands in may be in another language than the rest of the name
        // (Teacher’s notas, a Spanish school's English lesson): as likely as not, it is in the
        // languages of its own letters rather than those of the whole name.
        auto inWord = [&](qsizetype i) {
            return present[i].isLetter() || repaired[i].isLetter() || present[i] != repaired[i];
        };
        qsizetype wordStart = group.first;
        while (wordStart > 0 && inWord(wordStart - 1))
            --wordStart;
        qsizetype wordEnd = group.last + 1;
        while (wordEnd < length && inWord(wordEnd))
            ++wordEnd;
        // (A name of one word is its word: the mixture would be the name's own languages.)
        const qsizetype wordLength = wordEnd - wordStart;
        const LanguageMix word =
            wordLength == length
                ? languages
                : LanguageMix::evenMixture(
                      languages, LanguageMix(present.sliced(wordStart, wordLength),
                                             repaired.sliced(wordStart, wordLength), tree));
        for (qsizetype i = group.first; i <= group.last; ++i) {
            if (present[i] == repaired[i])
                continue;
            group.bits += word.bits(after, i + 1) - word.bits(before, i + 1);
            group.bits +=
                unpairedBits(repaired.first(length), i) - unpairedBits(present.first(length), i);
            group.bits += unpairedOpeningBits(repaired.first(length), i) -
                          unpairedOpeningBits(present.first(length), i);
        }
    }
    return comparison;
}

} // namespace

Comparison compare(QStringView present, QStringView repaired, const TreeLanguages* tree)
{
    const qsizetype number =
        numberBefore(present.first(std::min(lengthWithoutExtension(present), repaired.size())));
    Comparison comparison = compareText(present.sliced(number), repaired.sliced(number), tree);
    for (qsizetype g = 0; g < comparison.count; ++g) {
        comparison.groups[std::size_t(g)].first += number;
        comparison.groups[std::size_t(g)].last += number;
    }
    return comparison;
}

static_assert(kCalibrationSlope > 0 && kCalibrationSlope <= 1 && kCalibrationKnee > 0,
              "a calibration that turned or strengthened the model's verdicts");

double calibrated(double bits)
{
    // As scripts/text_model.py's calibrated(): kCalibrationSlope within the knee, and beyond it
    // each bit a bit, from where the knee leaves the margin.
    if (std::abs(bits) < kCalibrationKnee)
        return bits * kCalibrationSlope;
    return bits - std::copysign(kCalibrationKnee * (1 - kCalibrationSlope), bits);
}

Place leastPlausibleCharacter(QStringView text)
{
    const QStringView read = text.first(std::min(text.size(), kMaximumLength));
    const Symbols symbols(read);
    Place least;
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (read[i].unicode() < 0x80)
            continue;
        const double bits = symbols.bits(i + 1) + symbols.bits(i + 2);
        if (least.at < 0 || bits < least.bits)
            least = {i, bits};
    }
    return least;
}

} // namespace TextModel

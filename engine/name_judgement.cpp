// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_judgement.h"

#include "platform/core/interface_texts.h"
#include "platform/core/localized_string.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

// Plausibility of one character in its place, in half bits: about log2 of how often text holds it
// there, so that letters (from the frequency table) and marks (from the rules below) compare.
constexpr int kFloor = -40;
// A place where the two names differ by this much speaks for one of them on its own.
constexpr int kStrong = 8;
// The names differ by less than this over all their places: their own characters leave it open.
constexpr int kMargin = 3;
// A character of the typical set is one signal among the others.
constexpr int kTypicalBonus = 2;
// A repair read from raw bytes that holds a character this implausible is no name either.
constexpr int kImplausible = -24;

enum Position : unsigned char { Start, Middle, End, Alone };

struct Frequency
{
    char16_t letter;
    std::array<signed char, 4> halfBits;
};

constexpr Frequency kFrequencies[] = {
#include "letter_frequencies.inc"
};

// Looked up by code unit; letters of the table only lie below U+0200.
class FrequencyTable
{
public:
    FrequencyTable()
    {
        for (auto& entry : m_table)
            entry.fill(static_cast<signed char>(kFloor));
        for (const Frequency& frequency : kFrequencies)
            m_table[frequency.letter] = frequency.halfBits;
    }

    int operator()(char16_t lowerCase, Position position) const
    {
        return lowerCase < m_table.size() ? m_table[lowerCase][position] : kFloor;
    }

private:
    std::array<std::array<signed char, 4>, 0x200> m_table{};
};

const FrequencyTable& frequencies()
{
    static const FrequencyTable table;
    return table;
}

struct Weight
{
    int score = 0;
    NameFlaw flaw = NameFlaw::None;
};

// One name and the places around a character in it.
class Text
{
public:
    Text(QStringView text, QStringView typical) : m_text(text), m_typical(typical) {}

    Weight weigh(qsizetype i) const
    {
        const QChar c = m_text[i];
        Weight weight = c.isLetter() ? weighLetter(i) : weighMark(i);
        if (m_typical.contains(c))
            weight.score += kTypicalBonus;
        return weight;
    }

private:
    bool inside(qsizetype i) const { return i >= 0 && i < m_text.size(); }
    bool letter(qsizetype i) const { return inside(i) && m_text[i].isLetter(); }
    bool digit(qsizetype i) const { return inside(i) && m_text[i].isDigit(); }
    bool space(qsizetype i) const { return inside(i) && m_text[i].isSpace(); }
    bool upper(qsizetype i) const { return letter(i) && m_text[i].isUpper(); }
    bool lower(qsizetype i) const { return letter(i) && m_text[i].isLower(); }
    // Neither a letter nor a digit: the edge of the name, a space, a dot, a bracket.
    bool edge(qsizetype i) const { return !letter(i) && !digit(i); }
    // A digit here, or a space and then a digit in that direction.
    bool number(qsizetype i, qsizetype step) const
    {
        return digit(i) || (space(i) && digit(i + step));
    }
    bool anyOf(char16_t a, char16_t b, qsizetype from, qsizetype to) const
    {
        for (qsizetype j = std::max<qsizetype>(from, 0); j < std::min(to, m_text.size()); ++j) {
            if (m_text[j] == QChar(a) || m_text[j] == QChar(b))
                return true;
        }
        return false;
    }
    // The letters from i on are an English ending after an apostrophe: 's 't 'd 'm 'll 're 've.
    bool shortEnding(qsizetype i) const
    {
        static constexpr std::u16string_view endings[] = {u"s",  u"t",  u"d", u"m",
                                                          u"ll", u"re", u"ve"};
        return std::any_of(std::begin(endings), std::end(endings), [&](std::u16string_view e) {
            return wordIs(i, qsizetype(e.size()), e);
        });
    }
    // A mark at i stands right beside a letter in the direction of step.
    bool glued(qsizetype i, qsizetype step) const
    {
        return inside(i) && m_text[i].unicode() >= 0x80 && !m_text[i].isLetterOrNumber() &&
               letter(i + step);
    }
    // The letter at i, without its accents, is a vowel or an h, before which words are elided.
    bool vowel(qsizetype i) const
    {
        if (!letter(i))
            return false;
        const QChar c = m_text[i].decompositionTag() == QChar::Canonical
                            ? m_text[i].decomposition().at(0)
                            : m_text[i];
        return std::u16string_view(u"aeiouyhAEIOUYH").find(c.unicode()) !=
               std::u16string_view::npos;
    }
    // The letters up to i begin their word and are elided before an apostrophe: l’école, dell’arte.
    bool elision(qsizetype i) const
    {
        static constexpr std::u16string_view heads[] = {
            u"l",   u"d",    u"j",     u"m",      u"n",      u"s",    u"t",
            u"c",   u"qu",   u"jusqu", u"lorsqu", u"puisqu", u"un",   u"dell",
            u"all", u"nell", u"sull",  u"dall",   u"quell",  u"tutt", u"nessun"};
        return std::any_of(std::begin(heads), std::end(heads), [&](std::u16string_view h) {
            const qsizetype length = qsizetype(h.size());
            return wordIs(i - length + 1, length, h);
        });
    }
    // The word at [from, from + length) is exactly text, without regard to case.
    bool wordIs(qsizetype from, qsizetype length, std::u16string_view text) const
    {
        if (from < 0 || from + length > m_text.size() || letter(from - 1) || letter(from + length))
            return false;
        for (qsizetype k = 0; k < length; ++k) {
            if (m_text[from + k].toLower() != QChar(text[std::size_t(k)]))
                return false;
        }
        return true;
    }

    Weight weighLetter(qsizetype i) const
    {
        const QChar c = m_text[i];
        const bool before = letter(i - 1);
        const bool after = letter(i + 1);
        if (c.decompositionTag() == QChar::Compat) // the ligatures ﬁ ﬂ
            return {kFloor, NameFlaw::NotTyped};
        if (c.script() != QChar::Script_Latin && c.script() != QChar::Script_Common &&
            c.script() != QChar::Script_Inherited) {
            const bool besideLatin = (before && m_text[i - 1].script() == QChar::Script_Latin) ||
                                     (after && m_text[i + 1].script() == QChar::Script_Latin);
            return {besideLatin ? kFloor : -30, NameFlaw::OtherScript};
        }
        if (c == u'\u00AA' || c == u'\u00BA') // ordinal indicators: 1ª, 2º
            return digit(i - 1) && !after ? Weight{-8} : Weight{-30, NameFlaw::MisplacedMark};
        const Position position = !before && !after ? Alone
                                  : !before         ? Start
                                  : !after          ? End
                                                    : Middle;
        const char16_t folded = c.toLower().unicode();
        // Where the letter is rare in the table's texts for want of words, not of use, its share
        // inside words stands in for it, less a little.
        int score = frequencies()(folded, position);
        if (position == Start || position == End)
            score = std::max(score, frequencies()(folded, Middle) - 6);
        Weight weight{score};
        if (weight.score <= -30)
            weight.flaw = NameFlaw::RareLetter;
        if (c.isUpper()) {
            if (lower(i - 1)) {
                weight.score -= 20; // CafÈ, GÂrdbutik
                weight.flaw = NameFlaw::CaseBreak;
            } else if (upper(i - 1) && !letter(i - 2) && lower(i + 1)) {
                weight.score -= 8; // DŸsseldorf
                weight.flaw = NameFlaw::CaseBreak;
            }
        } else if (c.isLower()) {
            if (upper(i + 1) || (upper(i - 1) && upper(i - 2))) {
                weight.score -= 12; // ÿSTERGADE, ÄPFƒL
                weight.flaw = NameFlaw::CaseBreak;
            }
        }
        return weight;
    }

    Weight weighMark(qsizetype i) const
    {
        const char16_t c = m_text[i].unicode();
        const bool before = letter(i - 1);
        const bool after = letter(i + 1);
        const bool opening = edge(i - 1) && (letter(i + 1) || digit(i + 1));
        const bool closing = inside(i - 1) && !space(i - 1) && edge(i + 1);
        const Weight misplaced{-22, NameFlaw::MisplacedMark};
        const Weight inWord{-30, NameFlaw::SymbolForLetter};
        // Two marks between letters (ZA«’ES): neither is punctuation of its own.
        if ((before || glued(i - 1, -1)) && (after || glued(i + 1, 1)) && !(before && after))
            return inWord;
        const Weight notTyped{-36,
                              before || after ? NameFlaw::SymbolForLetter : NameFlaw::NotTyped};
        switch (c) {
        case u'\u2013': // –
        case u'\u2014': // —
            if ((space(i - 1) || !inside(i - 1)) && (space(i + 1) || !inside(i + 1)))
                return {-4};
            if (c == u'\u2013' && digit(i - 1) && digit(i + 1))
                return {-8};
            return before && after ? inWord : Weight{-26, NameFlaw::MisplacedMark};
        case u'\u2019': // ’
            if (before && after) {
                // Teacher’s, don’t, we’re: a short ending; l’école, dell’arte: a short beginning.
                if (shortEnding(i + 1))
                    return {-5};
                if (elision(i - 1) && vowel(i + 1) && letter(i + 2))
                    return {-8};
                return {-14};
            }
            if (closing)
                return {anyOf(u'\u2018', u'\u201A', 0, i) ? -6 : -12};
            return misplaced;
        case u'\u2018': // ‘
        case u'\u201A': // ‚
            if (opening)
                return {anyOf(u'\u2019', u'\u2018', i + 1, m_text.size()) ? -5 : -22};
            if (closing && c == u'\u2018')
                return {-12};
            return before && after ? inWord : misplaced;
        case u'\u201C': // “
        case u'\u201E': // „
            if (opening)
                return {anyOf(u'\u201D', u'\u201C', i + 1, m_text.size()) ? -4 : -22};
            if (closing && c == u'\u201C')
                return {anyOf(u'\u201E', u'\u201E', 0, i) ? -4 : -26};
            return before && after ? inWord : misplaced;
        case u'\u201D': // ”
            if (closing)
                return {anyOf(u'\u201C', u'\u201D', 0, i) ? -4 : -14};
            if (opening)
                return {anyOf(u'\u201D', u'\u201D', i + 1, m_text.size()) ? -6 : -22};
            return before && after ? inWord : misplaced;
        case u'\u00AB': // «
        case u'\u2039': // ‹
            if (opening)
                return {anyOf(u'\u00BB', u'\u203A', i + 1, m_text.size()) ? -4 : -22};
            if (closing)
                return {-20};
            return before && after ? inWord : misplaced;
        case u'\u00BB': // »
        case u'\u203A': // ›
            if (closing)
                return {anyOf(u'\u00AB', u'\u2039', 0, i) ? -4 : -14};
            if (opening)
                return {anyOf(u'\u00AB', u'\u2039', i + 1, m_text.size()) ? -6 : -22};
            return before && after ? inWord : misplaced;
        case u'\u2026': // …
            return (letter(i - 1) || digit(i - 1)) && !after ? Weight{-14} : misplaced;
        case u'\u2022': // •
            return edge(i - 1) && space(i + 1) ? Weight{-10} : notTyped;
        case u'\u00B7': // ·, in Catalan between two l
            if (before && after)
                return {m_text[i - 1].toLower() == u'l' && m_text[i + 1].toLower() == u'l' ? -8
                                                                                           : -24,
                        NameFlaw::SymbolForLetter};
            return misplaced;
        case u'\u00A1': // ¡
        case u'\u00BF': // ¿
            if (edge(i - 1) && after)
                return {anyOf(c == u'\u00A1' ? u'!' : u'?', c == u'\u00A1' ? u'!' : u'?', i + 1,
                              m_text.size())
                            ? -6
                            : -18};
            return before && after ? inWord : misplaced;
        case u'\u00A7': // §
            if (number(i + 1, 1) && !before)
                return {-4};
            return before && after ? Weight{-32, NameFlaw::SymbolForLetter} : misplaced;
        case u'\u20AC': // €
        case u'\u00A5': // ¥
            if ((number(i - 1, -1) && !after) || (number(i + 1, 1) && !before))
                return {c == u'\u20AC' ? -4 : -8};
            return before || after ? Weight{-36, NameFlaw::SymbolForLetter} : misplaced;
        case u'\u2030': // ‰
        case u'\u00B0': // °
            if (digit(i - 1))
                return {c == u'\u00B0' ? -6 : -8};
            return before || after ? inWord : misplaced;
        case u'\u00A9': // ©
        case u'\u00AE': // ®
        case u'\u2122': // ™
            if (!digit(i - 1) && edge(i + 1))
                return {-10};
            return before && after ? inWord : misplaced;
        case u'\u00B1': // ±
            return digit(i + 1) ? Weight{-10} : notTyped;
        case u'\u00B2': // ²
        case u'\u00B3': // ³
        case u'\u00B9': // ¹
            return (letter(i - 1) || digit(i - 1)) && edge(i + 1) ? Weight{-12} : inWord;
        case u'\u00BC': // ¼
        case u'\u00BD': // ½
        case u'\u00BE': // ¾
            return !before && !after ? Weight{-12} : inWord;
        case u'\u00D7': // ×, as in 1920×1080
            return number(i - 1, -1) && number(i + 1, 1) ? Weight{-8} : notTyped;
        case u'\u00F7': // ÷
            return digit(i - 1) && digit(i + 1) ? Weight{-14} : notTyped;
        case u'\u2044': // ⁄
            return digit(i - 1) && digit(i + 1) ? Weight{-12} : notTyped;
        case u'\u2248': // ≈
        case u'\u2264': // ≤
        case u'\u2265': // ≥
        case u'\u2260': // ≠
            return number(i + 1, 1) && !before ? Weight{-16} : notTyped;
        case u'\u00A0': // no-break space
            return {-20};
        case u'\u00A2': // ¢
        case u'\u00A3': // £
            return number(i + 1, 1) || number(i - 1, -1) ? Weight{-8} : misplaced;
        default:
            break;
        }
        // Spacing accents, mathematical signs, the Apple logo, a soft hyphen, control characters.
        switch (m_text[i].category()) {
        case QChar::Symbol_Modifier:
        case QChar::Symbol_Math:
        case QChar::Symbol_Other:
        case QChar::Other_PrivateUse:
        case QChar::Other_Format:
        case QChar::Other_Control:
        case QChar::Other_NotAssigned:
        case QChar::Other_Surrogate:
            return {kFloor - 8, notTyped.flaw}; // below the rarest letter
        default:
            return before && after ? inWord : Weight{-30, NameFlaw::MisplacedMark};
        }
    }

    QStringView m_text;
    QStringView m_typical;
};

QString typicalCharacters()
{
    return Texts::kCharactersTypicallyNeedingConversion();
}

NameJudgement judge(QStringView present, QStringView repaired, QStringView typical)
{
    const Text before(present, typical);
    const Text after(repaired, typical);
    const qsizetype length = std::min(present.size(), repaired.size());
    int total = 0;
    int bestForRepair = 0;
    int bestForPresent = 0;
    NameJudgement forRepair;  // the worst place of the present name
    NameJudgement forPresent; // the worst place of the repair
    for (qsizetype i = 0; i < length; ++i) {
        if (present[i] == repaired[i])
            continue;
        const Weight was = before.weigh(i);
        const Weight becomes = after.weigh(i);
        const int difference = becomes.score - was.score;
        total += difference;
        if (difference > bestForRepair) {
            bestForRepair = difference;
            forRepair = {NameVerdict::Repair, was.flaw, present[i], repaired[i]};
        }
        if (-difference > bestForPresent) {
            bestForPresent = -difference;
            forPresent = {NameVerdict::LooksCorrect, becomes.flaw, repaired[i], present[i]};
        }
    }
    if (bestForRepair >= kStrong && bestForPresent >= kStrong) {
        // Smørrebr¯d: the present name's right character, and the one that needs repair.
        return {NameVerdict::PartlyRepaired, NameFlaw::None, forPresent.other, forRepair.decisive};
    }
    if (total >= kMargin)
        return forRepair;
    if (total <= -kMargin) {
        if (forPresent.flaw == NameFlaw::None)
            forPresent.flaw = NameFlaw::RareLetter;
        return forPresent;
    }
    return {};
}

QString charText(QChar c)
{
    return QString(c);
}

QString reasonText(const NameJudgement& judgement)
{
    const QString decisive = charText(judgement.decisive);
    if (judgement.verdict == NameVerdict::PartlyRepaired) {
        //% "Partly repaired: %1 is right already, while %2 still needs repair. Renaming would
        // garble the part that is right."
        return SystemGetLocalizedString(
                   QT_TRID_NOOP("Engine.kJudgementPartlyRepaired"),
                   u"Partly repaired: %1 is right already, while %2 still needs repair. Renaming "
                   u"would garble the part that is right.",
                   {})
            .arg(decisive, charText(judgement.other));
    }
    switch (judgement.flaw) {
    case NameFlaw::SymbolForLetter:
        //% "%1 stands where a letter belongs in the new name"
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kJudgementSymbolForLetter"),
                                        u"%1 stands where a letter belongs in the new name", {})
            .arg(decisive);
    case NameFlaw::CaseBreak:
        //% "%1 breaks the letter case of its word in the new name"
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kJudgementCaseBreak"),
                                        u"%1 breaks the letter case of its word in the new name",
                                        {})
            .arg(decisive);
    case NameFlaw::NotTyped:
        //% "%1 in the new name is a character no one types in a file name"
        return SystemGetLocalizedString(
                   QT_TRID_NOOP("Engine.kJudgementNotTyped"),
                   u"%1 in the new name is a character no one types in a file name", {})
            .arg(decisive);
    case NameFlaw::OtherScript:
        //% "%1 in the new name is a letter of another script among Latin letters"
        return SystemGetLocalizedString(
                   QT_TRID_NOOP("Engine.kJudgementOtherScript"),
                   u"%1 in the new name is a letter of another script among Latin letters", {})
            .arg(decisive);
    case NameFlaw::MisplacedMark:
        //% "%1 stands where it does not belong in the new name"
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kJudgementMisplacedMark"),
                                        u"%1 stands where it does not belong in the new name", {})
            .arg(decisive);
    case NameFlaw::RareLetter:
    case NameFlaw::None:
        break;
    }
    //% "The new name has the rare letter %1 where the present name has %2"
    return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kJudgementRareLetter"),
                                    u"The new name has the rare letter %1 where the present name "
                                    u"has %2",
                                    {})
        .arg(decisive, charText(judgement.other));
}

QString rawBytesReasonText(const NameJudgement& judgement)
{
    //% "Read as Windows-1252, this name's bytes give %1 where it does not belong: the new name
    // would be no better."
    return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kJudgementRawBytes"),
                                    u"Read as Windows-1252, this name's bytes give %1 where it "
                                    u"does not belong: the new name would be no better.",
                                    {})
        .arg(charText(judgement.decisive));
}

QString openReasonText()
{
    //% "Its own letters leave it open whether this name is garbled, and most names in this folder
    // look correct already."
    return SystemGetLocalizedString(
        QT_TRID_NOOP("Engine.kJudgementOpen"),
        u"Its own letters leave it open whether this name is garbled, and most names in this "
        u"folder look correct already.",
        {});
}

} // namespace

NameJudgement judgeName(QStringView present, QStringView repaired)
{
    const QString typical = typicalCharacters();
    return judge(present, repaired, typical);
}

namespace {

NameJudgement judgeReading(QStringView repaired, QStringView typical)
{
    const Text reading(repaired, typical);
    Weight worst{0};
    qsizetype worstAt = -1;
    for (qsizetype i = 0; i < repaired.size(); ++i) {
        const QChar c = repaired[i];
        Weight weight{0};
        if (c.unicode() >= 0x80) {
            weight = reading.weigh(i);
        } else if (c == u'+' && (i == 0 || !repaired[i - 1].isLetterOrNumber()) &&
                   i + 1 < repaired.size() && repaired[i + 1].isLetter()) {
            // Debian's unzip puts + for each letter it cannot map (+rsplan for Årsplan).
            weight = {kFloor, NameFlaw::MisplacedMark};
        }
        if (weight.score < worst.score) {
            worst = weight;
            worstAt = i;
        }
    }
    if (worstAt < 0 || worst.score > kImplausible)
        return {NameVerdict::Repair, NameFlaw::None, {}, {}};
    return {NameVerdict::LooksCorrect, worst.flaw, repaired[worstAt], {}};
}

} // namespace

NameJudgement judgeRawBytesReading(QStringView repaired)
{
    const QString typical = typicalCharacters();
    return judgeReading(repaired, typical);
}

JudgementTally& JudgementTally::operator+=(const JudgementTally& other)
{
    garbled += other.garbled;
    correct += other.correct;
    return *this;
}

RowJudge::RowJudge() : m_typicalCharacters(typicalCharacters()) {}

void RowJudge::judge(CorrectionRow& row, JudgementTally& tally) const
{
    row.judgement = row.damage == NameDamage::Windows1252Bytes
                        ? judgeReading(row.repairedName, m_typicalCharacters)
                        : ::judge(row.name, row.repairedName, m_typicalCharacters);
    if (row.judgement.verdict == NameVerdict::Repair)
        ++tally.garbled;
    else if (row.judgement.verdict != NameVerdict::Open)
        ++tally.correct;
}

void flagJudgedRows(QList<CorrectionRow>& rows, const JudgementTally& tally)
{
    // Rows their own names leave open follow the folder when most of its rows are plainly garbled;
    // otherwise they stay on the safe side.
    const bool folderGarbled = tally.garbled > tally.correct;
    for (CorrectionRow& row : rows) {
        row.looksCorrect = false;
        row.partlyRepaired = false;
        row.flagGround = FlagGround::None;
        switch (row.judgement.verdict) {
        case NameVerdict::Repair:
            break;
        case NameVerdict::PartlyRepaired:
            row.partlyRepaired = true;
            row.flagGround = FlagGround::OwnNames;
            break;
        case NameVerdict::LooksCorrect:
            row.looksCorrect = true;
            row.flagGround = row.damage == NameDamage::Windows1252Bytes
                                 ? FlagGround::RawBytesReading
                                 : FlagGround::OwnNames;
            break;
        case NameVerdict::Open:
            if (!folderGarbled) {
                row.looksCorrect = true;
                row.flagGround = FlagGround::Folder;
            }
            break;
        }
    }
}

void judgeRows(QList<CorrectionRow>& rows)
{
    const RowJudge judge;
    JudgementTally tally;
    for (CorrectionRow& row : rows)
        judge.judge(row, tally);
    flagJudgedRows(rows, tally);
}

QString judgementReason(const CorrectionRow& row)
{
    switch (row.flagGround) {
    case FlagGround::None:
        break;
    case FlagGround::OwnNames:
        return reasonText(row.judgement);
    case FlagGround::RawBytesReading:
        return rawBytesReasonText(row.judgement);
    case FlagGround::Folder:
        return openReasonText();
    }
    return {};
}

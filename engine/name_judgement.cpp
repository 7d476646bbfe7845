// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_judgement.h"

#include "name_repair.h"
#include "parallel_work.h"
#include "text_model.h"

#include "platform/core/localized_string.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// All in bits, the model's unit. A row whose own evidence reaches kClear either way is decided
// by it alone: the repair is then at least 16 times as likely as the present name, or the other
// way round.
constexpr double kClear = 4.0;
// The tree's prior is bounded by this, below kClear, so that it can settle only rows whose own
// evidence is weak and can never turn a clear verdict. (bench/judgement.sh weighed 2 and 3 bits:
// in folders plainly garbled, 3 leaves 30% fewer garbled names than 2 and changes no more correct
// ones in folders plainly correct.)
constexpr double kPriorBound = 3.0;
// Toward the repair the tree's odds count only by what they exceed this by: a folder must hold
// twice as many plainly garbled rows as plainly correct ones before it tips a weak row toward
// the repair, and one of 70% garbled names, all plain, tips it by 0.2 bits where its odds are
// 1.2. A correct name changed is a name garbled, which its owner has to find; a garbled one left
// stays listed, flagged. (bench/judgement.sh weighed 0, 0.5, 1 and 1.5 bits: in folders of 70%
// garbled names 1 changes 40% fewer correct names than 0 for a third more garbled ones left,
// 0.14% of them; 1.5 changes 7% fewer again for 6% more left. A name alone is judged as without
// it, and so is a folder plainly garbled, whose odds pass the bound by more than this.)
constexpr double kRepairDoubt = 1.0;
// A tree whose plainly correct rows outnumber its plainly garbled ones four to one, or more, is
// called repaired already.
constexpr double kRepairedAlreadyOdds = 2.0;
// A weak row that its evidence and the prior together put this far from even is settled; the
// rest are flagged as rows NameMender cannot judge. (bench/judgement.sh weighed 1, 2 and 3 bits:
// 2 changes a fifth fewer correct names than 1 for a quarter more garbled ones left.)
constexpr double kSettled = 2.0;
// The export garbles a name whole, so a name that is garbled in one place was most likely
// garbled in every other place too; a person who mends a few letters by hand is far rarer. A
// place that reads as right already counts against the rest only by this much: one odd word
// beside a garbled one (a quotation's closing ’ read as í) reaches 4 to 12 bits in
// bench/judgement.sh, the ø of Smørrebr¯d 27.
constexpr double kPartlyRepaired = 16.0;
// A raw bytes' reading with a character this implausible, with what follows it, is no name
// either.
constexpr double kImplausibleReading = -36.0;

// Characters that the misreading cannot have written, which the export's names therefore never
// hold where they are garbled: every character outside Mac OS Roman (ş ğ ł č ő ț, any other
// script), since each garbled character is a Mac OS Roman reading of a byte; and Å ç è ê ù,
// whose Mac OS Roman bytes (0x81 0x8D 0x8F 0x90 0x9D) Windows-1252 leaves undefined, so that no
// Windows-1252 text has them. Characters that both code pages put at the same byte (© ± µ) are
// never changed and say nothing either way; ASCII is the same in both.
class ExportCharacters
{
public:
    ExportCharacters()
    {
        for (int c = 0; c < 0x80; ++c)
            m_possible.set(std::size_t(c));
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            if (windows1252Character(quint8(byte)) != 0)
                m_possible.set(macRomanCharacter(quint8(byte)));
        }
    }
    bool possible(QChar c) const { return m_possible.test(c.unicode()); }

private:
    std::bitset<0x10000> m_possible;
};

const ExportCharacters& exportCharacters()
{
    static const ExportCharacters characters;
    return characters;
}

// The first place of text that the export cannot have written, or -1.
qsizetype impossiblePlace(QStringView text)
{
    const ExportCharacters& characters = exportCharacters();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() >= 0x80 && !characters.possible(text[i]))
            return i;
    }
    return -1;
}

quint8 place(qsizetype i)
{
    return quint8(std::min<qsizetype>(i, 255));
}

qint8 eighths(double bits)
{
    return qint8(std::clamp(std::lround(bits * 8), -127l, 127l));
}

// What is wrong at place at of the losing name, beside the winning one.
NameFlaw flawAt(QStringView losing, QStringView winning, qsizetype at)
{
    const QChar lost = losing[at];
    const bool letterBeside = (at > 0 && losing[at - 1].isLetter()) ||
                              (at + 1 < losing.size() && losing[at + 1].isLetter());
    if (!lost.isLetterOrNumber() && !lost.isSpace() && letterBeside)
        return NameFlaw::SymbolForLetter;
    if (lost.isLetter() && winning[at].isLetter() && lost.isUpper() != winning[at].isUpper() &&
        ((lost.isUpper() && at > 0 && losing[at - 1].isLower()) ||
         (lost.isLower() && at + 1 < losing.size() && losing[at + 1].isUpper())))
        return NameFlaw::CaseBreak;
    return NameFlaw::Fits;
}

} // namespace

NameJudgement judgeName(QStringView present, QStringView repaired,
                        const TextModel::TreeLanguages* tree)
{
    const TextModel::Comparison comparison = TextModel::compare(present, repaired, tree);
    const TextModel::ChangeGroup* forRepair = nullptr;  // the group most for the repair
    const TextModel::ChangeGroup* forPresent = nullptr; // the group most for the present name
    for (qsizetype g = 0; g < comparison.count; ++g) {
        const TextModel::ChangeGroup& group = comparison.groups[std::size_t(g)];
        if (!forRepair || group.bits > forRepair->bits)
            forRepair = &group;
        if (!forPresent || group.bits < forPresent->bits)
            forPresent = &group;
    }
    if (!forRepair)
        return {NameVerdict::LooksCorrect, NameFlaw::Fits};
    const bool clearRepairSomewhere = forRepair->bits >= kClear;

    // Hard evidence first: the name holds what the export cannot have written, so it was not
    // garbled as a whole, whatever its other characters suggest.
    if (const qsizetype impossible = impossiblePlace(present); impossible >= 0) {
        if (clearRepairSomewhere)
            return {NameVerdict::PartlyRepaired, NameFlaw::OutsideExport, place(impossible),
                    place(forRepair->first)};
        return {NameVerdict::LooksCorrect, NameFlaw::OutsideExport, place(impossible)};
    }
    // Smørrebr¯d: one place clearly right already and another clearly garbled.
    if (clearRepairSomewhere && forPresent->bits <= -kPartlyRepaired)
        return {NameVerdict::PartlyRepaired, NameFlaw::None, place(forPresent->first),
                place(forRepair->first)};
    // The whole name's evidence, as the odds it stands for.
    const double bits = TextModel::calibrated(comparison.bits());
    if (bits >= kClear)
        return {NameVerdict::Repair, NameFlaw::None, place(forRepair->first), 0, eighths(bits)};
    if (bits <= -kClear)
        return {NameVerdict::LooksCorrect, flawAt(repaired, present, forPresent->first),
                place(forPresent->first), 0, eighths(bits)};
    const TextModel::ChangeGroup& decisive = bits >= 0 ? *forRepair : *forPresent;
    return {NameVerdict::Open, flawAt(repaired, present, decisive.first), place(decisive.first),
            0, eighths(bits)};
}

NameJudgement judgeRawBytesReading(QStringView repaired)
{
    // A character that the model finds this unlikely in its place, together with what follows
    // it, is one the reading should not have (Sm°rrebr°d): such bytes were never Windows-1252.
    if (const TextModel::Place least = TextModel::leastPlausibleCharacter(repaired);
        least.at >= 0 && least.bits < kImplausibleReading)
        return {NameVerdict::LooksCorrect, NameFlaw::None, place(least.at)};
    // Debian's unzip puts + for each letter it cannot map (+rsplan for Årsplan).
    for (qsizetype i = 0; i + 1 < repaired.size(); ++i) {
        if (repaired[i] == u'+' && (i == 0 || !repaired[i - 1].isLetterOrNumber()) &&
            repaired[i + 1].isLetter())
            return {NameVerdict::LooksCorrect, NameFlaw::None, place(i)};
    }
    return {NameVerdict::Repair};
}

void JudgementTally::count(NameVerdict verdict)
{
    if (verdict == NameVerdict::Repair)
        ++garbled;
    else if (verdict != NameVerdict::Open)
        ++correct;
}

JudgementTally& JudgementTally::operator+=(const JudgementTally& other)
{
    garbled += other.garbled;
    correct += other.correct;
    return *this;
}

namespace {

// Each scan remembers up to kRecentNames judgements, and starts afresh when it has that many.
constexpr qsizetype kRecentNames = 16384;
// Apart by the names' hashes, each part under a lock of its own, so that the threads of a walk
// seldom wait for each other.
constexpr std::size_t kRecentParts = 16;

NameJudgement judged(const CorrectionRow& row)
{
    return row.damage == NameDamage::Windows1252Bytes ? judgeRawBytesReading(row.repairedName)
                                                      : judgeName(row.name, row.repairedName);
}

} // namespace

// A name's judgement follows from the name, a raw bytes' from their reading (their name shows
// each byte as "�"): each is remembered by that.
struct RowJudge::RecentJudgements
{
    struct Part
    {
        std::mutex lock;
        QHash<QString, NameJudgement> names;
        QHash<QString, NameJudgement> readings;
    };
    std::array<Part, kRecentParts> parts;
};

RowJudge::RowJudge() : m_recent(std::make_unique<RecentJudgements>()) {}

RowJudge::~RowJudge() = default;

void RowJudge::judge(CorrectionRow& row, JudgementTally& tally) const
{
    const bool rawBytes = row.damage == NameDamage::Windows1252Bytes;
    const QString& key = rawBytes ? row.repairedName : row.name;
    const std::size_t hash = qHash(key);
    RecentJudgements::Part& part = m_recent->parts[hash % kRecentParts];
    QHash<QString, NameJudgement>& recent = rawBytes ? part.readings : part.names;
    {
        const std::lock_guard guard(part.lock);
        if (const auto found = recent.constFind(key); found != recent.cend()) {
            row.judgement = *found;
            tally.count(row.judgement.verdict);
            return;
        }
    }
    // Weighed outside the lock: two threads that meet a new name at once both weigh it.
    row.judgement = judged(row);
    {
        const std::lock_guard guard(part.lock);
        if (recent.size() >= kRecentNames / qsizetype(kRecentParts))
            recent.clear();
        recent.insert(key, row.judgement);
    }
    tally.count(row.judgement.verdict);
}

namespace {

double treeOdds(const JudgementTally& tally)
{
    return std::log2((double(tally.garbled) + 1) / (double(tally.correct) + 1));
}

} // namespace

double treePrior(const JudgementTally& tally)
{
    const double odds = treeOdds(tally);
    return odds > 0 ? std::min(std::max(0.0, odds - kRepairDoubt), kPriorBound)
                    : std::max(odds, -kPriorBound);
}

bool judgedRepairedAlready(const QList<CorrectionRow>& rows)
{
    JudgementTally tally;
    for (const CorrectionRow& row : rows)
        tally.count(row.judgement.verdict);
    return treeOdds(tally) <= -kRepairedAlreadyOdds;
}

namespace {

// The languages of the rows' names, from a thousand of them at most, spread over the list. Each
// is read as its own evidence reads it, so that its accented letters count: a row that the text
// model would repair as its repair, one that looks correct as it stands, and of any other only
// the places where the two names agree.
constexpr qsizetype kLanguageSample = 1024;

TextModel::TreeLanguages languagesOf(const QList<CorrectionRow>& rows)
{
    TextModel::TreeLanguages languages;
    const qsizetype step = std::max<qsizetype>(1, rows.size() / kLanguageSample);
    for (qsizetype i = 0; i < rows.size(); i += step) {
        const CorrectionRow& row = rows.at(i);
        if (row.damage != NameDamage::MacRoman)
            continue;
        switch (row.judgement.verdict) {
        case NameVerdict::Repair:
            languages.add(row.repairedName, row.repairedName);
            break;
        case NameVerdict::LooksCorrect:
            languages.add(row.name, row.name);
            break;
        default:
            languages.add(row.name, row.repairedName);
            break;
        }
    }
    languages.estimate();
    return languages;
}

// Which language a name is in is part of its own evidence, and the names beside it tell it
// better than its own few letters: È usado, Italian or garbled, in a Portuguese tree; a Catalan
// verb's -í, read as ’ after an English-looking stem. Each row whose verdict the text model gave
// is weighed again in the tree's languages, where it is within kLanguageMargin bits of even: the
// tree's languages move a name by a few bits, and weighing every row again would double the
// judging's cost.
constexpr double kLanguageMargin = 8.0;
constexpr qsizetype kRowsPerPiece = 4096;

void judgeRowsInTheirTreesLanguages(QList<CorrectionRow>& rows)
{
    const auto weighedAgain = [](const CorrectionRow& row) {
        const NameJudgement& own = row.judgement;
        return row.damage == NameDamage::MacRoman && own.verdict != NameVerdict::PartlyRepaired &&
               own.flaw != NameFlaw::OutsideExport &&
               std::abs(own.evidence) < kLanguageMargin * 8;
    };
    if (std::none_of(rows.cbegin(), rows.cend(), weighedAgain))
        return;
    const TextModel::TreeLanguages languages = languagesOf(rows);
    // On the engine's workers, a piece of the list each; the verdicts come back as values.
    const QList<CorrectionRow>& listed = rows;
    const qsizetype pieces = (listed.size() + kRowsPerPiece - 1) / kRowsPerPiece;
    const auto verdicts = runUnits(std::size_t(pieces), [&](std::size_t piece) {
        std::vector<std::pair<qsizetype, NameJudgement>> found;
        // An export repeats its names from folder to folder: each is weighed once a piece.
        QHash<QString, NameJudgement> weighed;
        const qsizetype end = std::min(listed.size(), qsizetype(piece + 1) * kRowsPerPiece);
        for (qsizetype i = qsizetype(piece) * kRowsPerPiece; i < end; ++i) {
            const CorrectionRow& row = listed.at(i);
            if (!weighedAgain(row))
                continue;
            auto known = weighed.constFind(row.name);
            if (known == weighed.cend())
                known = weighed.insert(row.name,
                                       judgeName(row.name, row.repairedName, &languages));
            found.emplace_back(i, *known);
        }
        return found;
    });
    for (const auto& piece : verdicts) {
        for (const auto& [index, judgement] : piece)
            rows[index].judgement = judgement;
    }
}

} // namespace

void flagJudgedRows(QList<CorrectionRow>& rows, const JudgementTally& tally)
{
    judgeRowsInTheirTreesLanguages(rows);
    const double prior = treePrior(tally);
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
        case NameVerdict::Open: {
            // Weak evidence: the prior may tip it, never far, and what stays near even is
            // flagged as a name NameMender cannot judge.
            const double settled = row.judgement.evidence / 8.0 + prior;
            if (settled >= kSettled)
                break;
            row.looksCorrect = true;
            row.flagGround = settled <= -kSettled ? FlagGround::OwnNames : FlagGround::Uncertain;
            break;
        }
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

namespace {

QString characterAt(const QString& text, quint8 at)
{
    return at < text.size() ? QString(text[at]) : QString();
}

} // namespace

JudgementReasons::JudgementReasons()
    //% "Partly repaired: %1 is right already, while %2 still needs repair. Renaming would
    // garble the part that is right."
    : m_partlyRepaired(SystemGetLocalizedString(
          QT_TRID_NOOP("Engine.kJudgementPartlyRepaired"),
          u"Partly repaired: %1 is right already, while %2 still needs repair. Renaming would "
          u"garble the part that is right.",
          {})),
      //% "This name holds %1, which the export cannot have garbled."
      m_outsideExport(SystemGetLocalizedString(
          QT_TRID_NOOP("Engine.kJudgementOutsideExport"),
          u"This name holds %1, which the export cannot have garbled.", {})),
      //% "%1 stands where a letter belongs in the new name"
      m_symbolForLetter(SystemGetLocalizedString(
          QT_TRID_NOOP("Engine.kJudgementSymbolForLetter"),
          u"%1 stands where a letter belongs in the new name", {})),
      //% "%1 breaks the letter case of its word in the new name"
      m_caseBreak(SystemGetLocalizedString(QT_TRID_NOOP("Engine.kJudgementCaseBreak"),
                                           u"%1 breaks the letter case of its word in the new name",
                                           {})),
      //% "%1 fits here; %2 does not."
      m_fits(SystemGetLocalizedString(QT_TRID_NOOP("Engine.kJudgementFits"),
                                      u"%1 fits here; %2 does not.", {})),
      //% "Read as Windows-1252, this name's bytes give %1 where it does not belong: the new name
      // would be no better."
      m_rawBytes(SystemGetLocalizedString(
          QT_TRID_NOOP("Engine.kJudgementRawBytes"),
          u"Read as Windows-1252, this name's bytes give %1 where it does not belong: the new "
          u"name would be no better.",
          {})),
      //% "NameMender cannot tell whether this name is garbled."
      m_uncertain(SystemGetLocalizedString(QT_TRID_NOOP("Engine.kJudgementUncertain"),
                                           u"NameMender cannot tell whether this name is garbled.",
                                           {}))
{
}

QString JudgementReasons::operator()(const CorrectionRow& row) const
{
    const NameJudgement& judgement = row.judgement;
    const QString present = characterAt(row.name, judgement.at);
    const QString repaired = characterAt(row.repairedName, judgement.at);
    switch (row.flagGround) {
    case FlagGround::None:
        return {};
    case FlagGround::Uncertain:
        return m_uncertain;
    case FlagGround::RawBytesReading:
        return m_rawBytes.arg(repaired);
    case FlagGround::OwnNames:
        break;
    }
    if (judgement.verdict == NameVerdict::PartlyRepaired)
        return m_partlyRepaired.arg(present, characterAt(row.name, judgement.otherAt));
    switch (judgement.flaw) {
    case NameFlaw::OutsideExport:
        return m_outsideExport.arg(present);
    case NameFlaw::SymbolForLetter:
        return m_symbolForLetter.arg(repaired);
    case NameFlaw::CaseBreak:
        return m_caseBreak.arg(repaired);
    case NameFlaw::None:
    case NameFlaw::Fits:
        break;
    }
    return m_fits.arg(present, repaired);
}

QString judgementReason(const CorrectionRow& row)
{
    return row.flagGround == FlagGround::None ? QString() : JudgementReasons()(row);
}

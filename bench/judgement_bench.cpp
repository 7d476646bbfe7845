// SPDX-License-Identifier: GPL-3.0-or-later
// Measures what a default rename does with the judgement's verdicts, per language: the share of
// correct names it would change, and of garbled names it would leave (a row flagged for any
// reason is left). Three sets:
//   words  names built from a word list in an export's shapes (LANGUAGE=WORDLIST arguments);
//   prose  names made from prose the model did not train on (--held-out FILE of
//          "LANGUAGE<TAB>NAME" lines, from scripts/held-out-names.py);
//   mixed  folders of 70% garbled and 30% correct names of the prose, and each folder again
//          once repaired: a second run must rename nothing without a question.
// usage: namemender-judgement-bench [--held-out FILE] [LANGUAGE=WORDLIST...]
#include "engine/name_judgement.h"
#include "engine/name_repair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextStream>

#include <cstdio>
#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNamesPerLanguage = 20000;
constexpr qsizetype kFolderSize = 40;

// Windows-1252 writes these whole; the export's names come from them. The targets differ.
const QStringList kWindows1252Languages{u"da"_s, u"nb"_s, u"nn"_s, u"sv"_s, u"is"_s, u"fo"_s,
                                        u"de"_s, u"nl"_s, u"af"_s, u"fr"_s, u"es"_s, u"ca"_s,
                                        u"gl"_s, u"eu"_s, u"pt"_s, u"it"_s, u"ga"_s, u"fi"_s,
                                        u"et"_s, u"en"_s};

struct Targets
{
    double changed; // share of correct names a default rename changes, at most
    double left;    // share of garbled names it leaves, at most
};

Targets targetsFor(const QString& language)
{
    return kWindows1252Languages.contains(language) ? Targets{0.3, 0.5} : Targets{0.5, 3.0};
}

QStringList readWords(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Some of Debian's lists (Swedish, Norwegian) are still ISO-8859-1.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    QStringList words;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QString word = line.trimmed().toString();
        if (!word.isEmpty() && !word.contains(u'/'))
            words.append(word.normalized(QString::NormalizationForm_C));
    }
    return words;
}

QString capitalised(const QString& word)
{
    return word.left(1).toUpper() + word.mid(1);
}

// Languages that elide a word before an apostrophe (l’école, dell’arte, d’Artagnan).
const QStringList kElidingLanguages{u"fr"_s, u"it"_s, u"ca"_s};

// Languages that put ’s after words of their own (Teacher’s, Anna’s, Otto’s, cd’er). The others
// write no possessive with it: in their names ’s follows an English word ("Teacher’s Book" in a
// Spanish school's export), never one of theirs.
const QStringList kPossessiveLanguages{u"en"_s, u"nl"_s, u"de"_s, u"da"_s, u"nb"_s, u"nn"_s, u"sv"_s};

// One name in one of the shapes an export's names take; elisions only in the languages that
// write them, and ’s after a word of possessors.
QString makeName(const QStringList& words, const QStringList& possessors, QRandomGenerator& random,
                 bool elides)
{
    auto word = [&] { return words.at(qsizetype(random.bounded(quint32(words.size())))); };
    auto possessor = [&] {
        return possessors.at(qsizetype(random.bounded(quint32(possessors.size()))));
    };
    // An elided article or preposition stands only before a vowel or an h (l’école, d’Artagnan).
    auto elidable = [&] {
        for (;;) {
            const QString candidate = word();
            const QString first = candidate.left(1).normalized(QString::NormalizationForm_D);
            if (!first.isEmpty() && QStringLiteral("aeiouyh").contains(first.at(0).toLower()))
                return candidate;
        }
    };
    auto number = [&] { return QString::number(random.bounded(1, 60)); };
    static const QStringList extensions{u".pdf"_s, u".docx"_s, u".txt"_s,
                                        u".jpg"_s, u".pptx"_s, u".mp4"_s};
    QString name;
    int shape = int(random.bounded(22));
    if (!elides && (shape == 19 || shape == 20))
        shape = 9; // Teacher’s notes: an apostrophe every language's names may hold
    switch (shape) {
    case 0: name = word(); break;
    case 1: name = capitalised(word()); break;
    case 2: name = word().toUpper(); break;
    case 3: name = capitalised(word()) + u' ' + word(); break;
    case 4: name = capitalised(word()) + u' ' + number() + u' ' + word() + u' ' + word(); break;
    case 5: name = number() + u' ' + capitalised(word()) + u' ' + word(); break;
    case 6: name = capitalised(word()) + u" \u2013 "_s + word(); break;
    case 7: name = capitalised(word()) + u' ' + number() + u" \u2014 "_s + capitalised(word()); break;
    case 8: name = u'\u201C' + capitalised(word()) + u"\u201D "_s + word(); break;
    case 9: name = capitalised(possessor()) + u"\u2019s "_s + word(); break;
    case 10: name = capitalised(word()) + u' ' + number() + u" \u20AC"_s; break;
    case 11: name = u"\u00A7 "_s + number() + u' ' + capitalised(word()); break;
    case 12: name = capitalised(word()) + u' ' + word() + u' ' + number(); break;
    case 13: name = capitalised(word()) + u' ' + word() + u'\u2026'; break;
    case 14: name = capitalised(word()) + u" \u2026 "_s + word(); break;
    case 15: name = u"\u00AB\u00A0"_s + capitalised(word()) + u"\u00A0\u00BB"_s; break;
    case 16: name = capitalised(word()) + u" n\u00B0 "_s + number(); break;
    case 17: name = u'\u201E' + capitalised(word()) + u"\u201C "_s + word(); break;
    case 18: name = u'\u2018' + word() + u"\u2019 "_s + word(); break;
    case 19: name = u"l\u2019"_s + elidable() + u' ' + word(); break;
    case 20: name = u"d\u2019"_s + capitalised(elidable()); break;
    default: name = word().toUpper() + u' ' + word().toUpper() + u' ' + number(); break;
    }
    if (random.bounded(2) == 0)
        name += extensions.at(qsizetype(random.bounded(quint32(extensions.size()))));
    return name;
}

// What the export makes of a name: its Windows-1252 bytes read as Mac OS Roman. Empty when the
// name has characters Windows-1252 lacks, since the export could not have held it.
QString garble(const QString& name)
{
    QStringEncoder toWindows("windows-1252");
    const QByteArray bytes = toWindows(name);
    if (toWindows.hasError())
        return {};
    QStringDecoder fromMacRoman("macintosh");
    return QString(fromMacRoman(bytes)).normalized(QString::NormalizationForm_C);
}

CorrectionRow rowFor(const QString& name)
{
    CorrectionRow row;
    row.name = name;
    row.repairedName = RepairName(name);
    return row;
}

// What one set shows of a language.
// JUDGEMENT_BENCH_DUMP=FILE writes every misjudged name there, a line each, for study, after
// the set and the language being measured, and the row's own evidence in bits.
QString measuring;

QTextStream* misjudgedNames()
{
    static QFile file(qEnvironmentVariable("JUDGEMENT_BENCH_DUMP"));
    static QTextStream* stream = [] {
        if (file.fileName().isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return static_cast<QTextStream*>(nullptr);
        return new QTextStream(&file);
    }();
    return stream;
}

struct Tally
{
    qint64 correct = 0, changed = 0, garbled = 0, left = 0;
    qint64 repairedFolders = 0, renamedWithoutQuestion = 0;
    QStringList changedExamples, leftExamples;

    double changedShare() const { return correct ? 100.0 * double(changed) / double(correct) : 0; }
    double leftShare() const { return garbled ? 100.0 * double(left) / double(garbled) : 0; }
};

// A folder of rows judged as the scan judges them; rows a default rename would rename.
QList<CorrectionRow> judgedFolder(const QStringList& names)
{
    QList<CorrectionRow> rows;
    for (const QString& name : names) {
        CorrectionRow row = rowFor(name);
        if (NeedsRepair(row.name, row.repairedName))
            rows.append(std::move(row));
    }
    judgeRows(rows);
    return rows;
}

void countCorrect(Tally& tally, const QList<CorrectionRow>& rows)
{
    for (const CorrectionRow& row : rows) {
        ++tally.correct;
        if (!row.flagged()) {
            ++tally.changed;
            if (tally.changedExamples.size() < 8)
                tally.changedExamples.append(row.name + u" → "_s + row.repairedName);
            if (QTextStream* dump = misjudgedNames())
                *dump << "changed\t" << measuring << '\t' << row.name << '\t' << row.repairedName
                      << '\t' << row.judgement.evidence / 8.0 << '\n';
        }
    }
}

void countGarbled(Tally& tally, const QList<CorrectionRow>& rows,
                  const QHash<QString, QString>& original)
{
    for (const CorrectionRow& row : rows) {
        if (row.repairedName != original.value(row.name))
            continue; // the repair would not give the original back: no name the export made
        ++tally.garbled;
        if (row.flagged()) {
            ++tally.left;
            if (tally.leftExamples.size() < 8)
                tally.leftExamples.append(row.name + u" ("_s + judgementReason(row) + u')');
            if (QTextStream* dump = misjudgedNames())
                *dump << "left\t" << measuring << '\t' << row.name << '\t' << judgementReason(row)
                      << '\t' << row.judgement.evidence / 8.0 << '\n';
        }
    }
}

// Correct names in folders of their own, and their garbled forms in folders of their own.
Tally measureApart(const QStringList& names)
{
    Tally tally;
    QHash<QString, QString> original;
    QStringList garbledNames;
    for (const QString& name : names) {
        const QString garbled = garble(name);
        if (!garbled.isEmpty() && garbled != name) {
            original.insert(garbled, name);
            garbledNames.append(garbled);
        }
    }
    for (qsizetype begin = 0; begin < names.size(); begin += kFolderSize)
        countCorrect(tally, judgedFolder(names.mid(begin, kFolderSize)));
    for (qsizetype begin = 0; begin < garbledNames.size(); begin += kFolderSize)
        countGarbled(tally, judgedFolder(garbledNames.mid(begin, kFolderSize)), original);
    return tally;
}

// Folders of 70% garbled and 30% correct names, then each folder once repaired. Which names of
// a folder stand garbled shifts over kArrangements arrangements of the same folders, so that every
// name is judged correct among garbled neighbours in three of them and garbled in seven: a cell
// then counts each name of the prose, where one arrangement would take three in ten at random
// and leave a small language's cell with fewer correct names than its target can resolve.
constexpr int kArrangements = 10;

Tally measureMixed(const QStringList& names)
{
    Tally tally;
    // The folder's garbled names, each with the name it was made from: per folder, since a
    // garbled name can be another name of the prose as it stands (È da is » da garbled).
    QHash<QString, QString> original;
    QStringList folder;
    bool firstArrangement = true;
    auto judge = [&] {
        if (folder.isEmpty())
            return;
        const QList<CorrectionRow> rows = judgedFolder(folder);
        QList<CorrectionRow> correctRows;
        QList<CorrectionRow> garbledRows;
        for (const CorrectionRow& row : rows)
            (original.contains(row.name) ? garbledRows : correctRows).append(row);
        countCorrect(tally, correctRows);
        countGarbled(tally, garbledRows, original);
        // The second run: the folder as the repair leaves it, the same in every arrangement.
        if (firstArrangement) {
            QStringList repaired;
            for (const QString& name : std::as_const(folder))
                repaired.append(original.value(name, name));
            ++tally.repairedFolders;
            const QList<CorrectionRow> again = judgedFolder(repaired);
            if (!judgedRepairedAlready(again)) { // else rename asks first
                for (const CorrectionRow& row : again) {
                    if (!row.flagged()) {
                        ++tally.renamedWithoutQuestion;
                        break;
                    }
                }
            }
        }
        folder.clear();
        original.clear();
    };
    for (int arrangement = 0; arrangement < kArrangements; ++arrangement) {
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString garbled = garble(names.at(i));
            if ((i + arrangement) % 10 < 7 && !garbled.isEmpty() && garbled != names.at(i)) {
                original.insert(garbled, names.at(i));
                folder.append(garbled);
            } else {
                folder.append(names.at(i));
            }
            if (folder.size() == kFolderSize)
                judge();
        }
        judge();
        firstArrangement = false;
    }
    return tally;
}

bool report(QTextStream& out, const QString& set, const QString& language, const Tally& tally)
{
    const Targets targets = targetsFor(language);
    const bool met = tally.changedShare() <= targets.changed &&
                     tally.leftShare() <= targets.left && tally.renamedWithoutQuestion == 0;
    out << QString(u"%1 %2 %3 %4% %5 %6% %7 %8\n"_s)
               .arg(set, -6)
               .arg(language, -4)
               .arg(tally.correct, 8)
               .arg(tally.changedShare(), 7, 'f', 2)
               .arg(tally.garbled, 8)
               .arg(tally.leftShare(), 7, 'f', 2)
               .arg(tally.repairedFolders
                        ? QString(u"%1/%2"_s).arg(tally.renamedWithoutQuestion)
                              .arg(tally.repairedFolders)
                        : u"-"_s,
                    9)
               .arg(met ? u"met"_s : u"MISSED"_s);
    if (qEnvironmentVariableIsSet("JUDGEMENT_BENCH_VERBOSE")) {
        for (const QString& line : tally.changedExamples)
            out << "      changed: " << line << '\n';
        for (const QString& line : tally.leftExamples)
            out << "      left:    " << line << '\n';
    }
    out.flush();
    return met;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList arguments = app.arguments().mid(1);
    std::map<QString, QStringList> prose;
    if (const qsizetype at = arguments.indexOf(u"--held-out"_s); at >= 0 && at + 1 < arguments.size()) {
        QFile file(arguments.at(at + 1));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(arguments.at(at + 1)));
            return 1;
        }
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const qsizetype tab = line.indexOf(u'\t');
            if (tab > 0)
                prose[line.left(tab)].append(
                    line.mid(tab + 1).normalized(QString::NormalizationForm_C));
        }
        arguments.remove(at, 2);
    }
    out << "set    lang  correct changed  garbled    left  2nd-run  (targets: changed <= 0.3%, "
           "left <= 0.5%; other languages 0.5% and 3%; a repaired folder renames nothing)\n";
    bool allMet = true;
    QElapsedTimer timer;
    qint64 judged = 0;
    qint64 elapsed = 0;
    QStringList englishWords;
    for (const QString& argument : std::as_const(arguments)) {
        if (argument.section(u'=', 0, 0) == u"en"_s)
            englishWords = readWords(argument.section(u'=', 1));
    }
    for (const QString& argument : std::as_const(arguments)) {
        const QString language = argument.section(u'=', 0, 0);
        const QStringList words = readWords(argument.section(u'=', 1));
        if (words.isEmpty()) {
            std::fprintf(stderr, "no words in %s\n", qPrintable(argument));
            return 1;
        }
        // A possessive is no possessor (the English list holds "Mallory's").
        QStringList possessors =
            kPossessiveLanguages.contains(language) || englishWords.isEmpty() ? words
                                                                              : englishWords;
        possessors.removeIf([](const QString& word) { return word.contains(u'\''); });
        QRandomGenerator random(20260101);
        QStringList names;
        for (int n = 0; n < kNamesPerLanguage; ++n)
            names.append(makeName(words, possessors, random,
                                  kElidingLanguages.contains(language)));
        measuring = u"words\t"_s + language;
        timer.start();
        const Tally tally = measureApart(names);
        elapsed += timer.nsecsElapsed();
        judged += tally.correct + tally.garbled;
        allMet = report(out, u"words"_s, language, tally) && allMet;
    }
    for (const auto& [language, names] : prose) {
        measuring = u"prose\t"_s + language;
        allMet = report(out, u"prose"_s, language, measureApart(names)) && allMet;
    }
    for (const auto& [language, names] : prose) {
        measuring = u"mixed\t"_s + language;
        allMet = report(out, u"mixed"_s, language, measureMixed(names)) && allMet;
    }
    out << (allMet ? "every target met\n" : "some targets MISSED\n");
    if (judged)
        out << QString(u"judgement: %1 ns per name, in folders of %2\n"_s)
                   .arg(double(elapsed) / double(judged), 0, 'f', 0)
                   .arg(kFolderSize);
    return allMet ? 0 : 1;
}

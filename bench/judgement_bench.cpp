// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the per-row judgement on file-name-like strings built from word lists: of the correct
// names the scan would list, the share judged "looks correct already", and of the same names
// garbled as the export garbles them, the share judged so too.
// usage: namemender-judgement-bench LANGUAGE=WORDLIST...
#include "engine/name_judgement.h"
#include "engine/name_repair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNamesPerLanguage = 20000;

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

// One name in one of the shapes an export's names take.
QString makeName(const QStringList& words, QRandomGenerator& random)
{
    auto word = [&] { return words.at(qsizetype(random.bounded(quint32(words.size())))); };
    auto number = [&] { return QString::number(random.bounded(1, 60)); };
    static const QStringList extensions{u".pdf"_s, u".docx"_s, u".txt"_s,
                                        u".jpg"_s, u".pptx"_s, u".mp4"_s};
    QString name;
    switch (random.bounded(14)) {
    case 0:
        name = word();
        break;
    case 1:
        name = capitalised(word());
        break;
    case 2:
        name = word().toUpper();
        break;
    case 3:
        name = capitalised(word()) + u' ' + word();
        break;
    case 4:
        name = capitalised(word()) + u' ' + number() + u' ' + word() + u' ' + word();
        break;
    case 5:
        name = number() + u' ' + capitalised(word()) + u' ' + word();
        break;
    case 6:
        name = capitalised(word()) + u" \u2013 "_s + word();
        break;
    case 7:
        name = capitalised(word()) + u' ' + number() + u" \u2014 "_s + capitalised(word());
        break;
    case 8:
        name = u'\u201C' + capitalised(word()) + u"\u201D "_s + word();
        break;
    case 9:
        name = capitalised(word()) + u"\u2019s "_s + word();
        break;
    case 10:
        name = capitalised(word()) + u' ' + number() + u" \u20AC"_s;
        break;
    case 11:
        name = u"\u00A7 "_s + number() + u' ' + capitalised(word());
        break;
    case 12:
        name = capitalised(word()) + u' ' + word() + u' ' + number();
        break;
    default:
        name = word().toUpper() + u' ' + number();
        break;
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << "language  listed-correct  looks-correct  listed-garbled  garbled-judged-correct  "
           "flagged-garbled\n";
    bool allMet = true;
    QElapsedTimer timer;
    qint64 judged = 0;
    qint64 elapsed = 0;
    for (const QString& argument : app.arguments().mid(1)) {
        const QString language = argument.section(u'=', 0, 0);
        const QStringList words = readWords(argument.section(u'=', 1));
        if (words.isEmpty()) {
            std::fprintf(stderr, "no words in %s\n", qPrintable(argument));
            return 1;
        }
        QRandomGenerator random(20260101);
        qint64 correctListed = 0, correctKept = 0, garbledListed = 0, garbledKept = 0,
               garbledFlagged = 0;
        QStringList missed, wronglyKept;
        for (int n = 0; n < kNamesPerLanguage; ++n) {
            const QString name = makeName(words, random);
            const QString repaired = RepairName(name);
            if (NeedsRepair(name, repaired)) {
                ++correctListed;
                timer.start();
                const NameJudgement judgement = judgeName(name, repaired);
                elapsed += timer.nsecsElapsed();
                ++judged;
                if (judgement.verdict == NameVerdict::LooksCorrect ||
                    judgement.verdict == NameVerdict::Open)
                    ++correctKept;
                else if (missed.size() < 12)
                    missed.append(name + u" → "_s + repaired);
                const QString garbled = garble(name);
                if (garbled.isEmpty() || RepairName(garbled) != name)
                    continue; // not a name the export could hold
                ++garbledListed;
                const NameJudgement back = judgeName(garbled, name);
                if (back.verdict == NameVerdict::LooksCorrect ||
                    back.verdict == NameVerdict::Open) {
                    ++garbledKept;
                    if (wronglyKept.size() < 12)
                        wronglyKept.append(garbled + u" → "_s + name);
                } else if (back.verdict == NameVerdict::PartlyRepaired) {
                    ++garbledFlagged;
                }
            }
        }
        const double keptShare =
            correctListed ? 100.0 * double(correctKept) / double(correctListed) : 0;
        const double garbledShare =
            garbledListed ? 100.0 * double(garbledKept) / double(garbledListed) : 0;
        const double flaggedShare =
            garbledListed ? 100.0 * double(garbledFlagged) / double(garbledListed) : 0;
        const bool met = keptShare >= 99.0 && garbledShare <= 0.5;
        allMet = allMet && met;
        out << QString(u"%1  %2  %3%  %4  %5%  %6%  %7\n"_s)
                   .arg(language, -8)
                   .arg(correctListed, 14)
                   .arg(keptShare, 12, 'f', 2)
                   .arg(garbledListed, 14)
                   .arg(garbledShare, 21, 'f', 2)
                   .arg(flaggedShare, 14, 'f', 2)
                   .arg(met ? u"met"_s : u"MISSED"_s);
        if (qEnvironmentVariableIsSet("JUDGEMENT_BENCH_VERBOSE")) {
            for (const QString& line : std::as_const(missed))
                out << "    correct judged garbled: " << line << '\n';
            for (const QString& line : std::as_const(wronglyKept))
                out << "    garbled judged correct: " << line << '\n';
        }
        out.flush();
    }
    out << QString(u"targets: looks-correct >= 99%, garbled-judged-correct <= 0.5%: %1\n"_s)
               .arg(allMet ? u"met in every language"_s : u"MISSED"_s);
    if (judged)
        out << QString(u"judgement: %1 ns per name\n"_s)
                   .arg(double(elapsed) / double(judged), 0, 'f', 0);
    return allMet ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan_report.h"

#include "engine/name_judgement.h"
#include "platform/core/interface_texts.h"

#include <algorithm>

QString lineSafe(const QString& text)
{
    const auto needsEscape = [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0x2028 || u == 0x2029;
    };
    if (std::none_of(text.begin(), text.end(), needsEscape))
        return text;
    QString safe;
    safe.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (!needsEscape(c))
            safe += c;
        else if (c == u'\n')
            safe += u"\\n";
        else if (c == u'\t')
            safe += u"\\t";
        else if (c == u'\r')
            safe += u"\\r";
        else if (c.unicode() < 0x100)
            safe += QStringLiteral("\\x") +
                    QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            safe += QStringLiteral("\\u") +
                    QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
    }
    return safe;
}

void writeScanText(TextOut& text, const CorrectionState& state)
{
    const QStringList headings = Texts::kWindowRenameFilesListHeading().split(QLatin1Char('\t'));
    if (!state.rows.isEmpty())
        text += headings.join(QStringLiteral(" \u2192 ")) + QLatin1Char('\n');
    const JudgementReasons reasons;
    qsizetype flagged = 0;
    for (const CorrectionRow& row : state.rows) {
        // The path ends in the row's name: the name of the item as the scan found it.
        const QString path = lineSafe(row.locator.relativePath());
        text.append(u"  ")
            .append(path)
            .append(u" \u2192 ")
            .append(lineSafe(row.repairedName));
        // A flagged row is left as it is by a rename without --include-correct: the line says
        // why, as the window's tooltip does.
        if (row.flagged()) {
            ++flagged;
            text.append(u"  [").append(reasons(row)).append(u']');
        }
        text.append(u'\n');
    }
    if (flagged == 0)
        text += QStringLiteral("%1 to rename\n").arg(state.rows.size());
    else
        text += QStringLiteral("%1 to rename, %2 flagged and left as they are\n")
                    .arg(state.rows.size() - flagged)
                    .arg(flagged);
    if (looksAlreadyRepaired(state)) {
        text += Texts::kWindowRenameWarningHeading() + QLatin1Char(' ') +
                Texts::kWindowRenameWarningExplanation() + QLatin1Char('\n');
    }
    text += emptyImagesSection(state).labelText + QLatin1Char('\n');
    for (const FolderItem& folder : state.EmptyImagesFolders)
        text += QStringLiteral("  %1\n").arg(lineSafe(folder.relativePath()));
    if (!state.notEntered.isEmpty()) {
        text += QStringLiteral("Not looked into:\n");
        for (const NotEntered& folder : state.notEntered)
            text += QStringLiteral("  %1: %2\n")
                        .arg(lineSafe(folder.path), notEnteredText(folder.reason));
    }
}

#include "scan_report.h"

#include "platform/core/interface_texts.h"

#include <QJsonArray>

QJsonObject scanToJson(const CorrectionState& state)
{
    QJsonArray rows;
    for (const CorrectionRow& row : state.rows) {
        rows.append(QJsonObject{{QStringLiteral("name"), row.name},
                                {QStringLiteral("repaired"), row.repairedName},
                                {QStringLiteral("path"), row.locator.relativePath()}});
    }
    QJsonArray emptyImagesFolders;
    for (const FolderItem& folder : state.EmptyImagesFolders)
        emptyImagesFolders.append(folder.relativePath());
    return QJsonObject{
        {QStringLiteral("folder"), state.Folder ? state.Folder->path() : QString()},
        {QStringLiteral("rows"), rows},
        {QStringLiteral("charactersToBeCorrected"), state.NumberOfCharactersToBeCorrected},
        {QStringLiteral("charactersAlreadyCorrected"), state.NumberOfCharactersAlreadyCorrected},
        {QStringLiteral("looksAlreadyRepaired"), looksAlreadyRepaired(state)},
        {QStringLiteral("emptyImagesFolders"), emptyImagesFolders},
        {QStringLiteral("label"), emptyImagesSection(state).labelText},
    };
}

QString scanToText(const CorrectionState& state)
{
    QString text;
    const QStringList headings = Texts::kWindowRenameFilesListHeading().split(QLatin1Char('\t'));
    if (!state.rows.isEmpty())
        text += headings.join(QStringLiteral(" \u2192 ")) + QLatin1Char('\n');
    text.reserve(state.rows.size() * 64);
    for (const CorrectionRow& row : state.rows) {
        // The path ends in the row's name: the name of the item as the scan found it.
        const QString path = row.locator.relativePath();
        text.append(u"  ").append(path).append(u" \u2192 ").append(row.repairedName).append(u'\n');
    }
    text += QStringLiteral("%1 to rename\n").arg(state.rows.size());
    if (looksAlreadyRepaired(state)) {
        text += Texts::kWindowRenameWarningHeading() + QLatin1Char(' ') +
                Texts::kWindowRenameWarningExplanation() + QLatin1Char('\n');
    }
    text += emptyImagesSection(state).labelText + QLatin1Char('\n');
    for (const FolderItem& folder : state.EmptyImagesFolders)
        text += QStringLiteral("  %1\n").arg(folder.relativePath());
    return text;
}

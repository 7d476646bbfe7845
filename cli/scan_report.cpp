#include "scan_report.h"

#include "platform/core/interface_texts.h"

void writeScanJson(JsonWriter& json, const CorrectionState& state)
{
    json.beginObject();
    json.key("folder");
    json.value(state.Folder ? state.Folder->path() : QString());
    json.key("rows");
    json.beginArray();
    for (const CorrectionRow& row : state.rows) {
        json.beginObject();
        json.key("name");
        json.value(row.name);
        json.key("repaired");
        json.value(row.repairedName);
        json.key("path");
        json.value(row.locator.relativePath());
        json.key("looksCorrect");
        json.value(row.flagged());
        json.key("conflict");
        json.value(row.conflict);
        json.key("damage");
        json.value(row.damage == NameDamage::Windows1252Bytes ? QStringLiteral("windows-1252-bytes")
                                                              : QStringLiteral("mac-roman"));
        json.endObject();
    }
    json.endArray();
    json.key("charactersToBeCorrected");
    json.value(qint64(state.NumberOfCharactersToBeCorrected));
    json.key("charactersAlreadyCorrected");
    json.value(qint64(state.NumberOfCharactersAlreadyCorrected));
    json.key("looksAlreadyRepaired");
    json.value(looksAlreadyRepaired(state));
    json.key("emptyImagesFolders");
    json.beginArray();
    for (const FolderItem& folder : state.EmptyImagesFolders)
        json.value(folder.relativePath());
    json.endArray();
    json.key("label");
    json.value(emptyImagesSection(state).labelText);
    json.endObject();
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

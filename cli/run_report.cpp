#include "run_report.h"

#include "scan_report.h"

namespace {

QString count(qsizetype n, const char* one, const char* many)
{
    return n == 1 ? QString::fromUtf8(one) : QString::fromUtf8(many).arg(n);
}

void writeRefused(JsonWriter& json, const QList<QPair<QString, QString>>& refused)
{
    json.key("refused");
    json.beginArray();
    for (const auto& [path, reason] : refused) {
        json.beginObject();
        json.key("path");
        json.value(path);
        json.key("reason");
        json.value(reason);
        json.endObject();
    }
    json.endArray();
}

void writeAfter(JsonWriter& json, const std::optional<CorrectionState>& after)
{
    if (!after)
        return;
    json.key("after");
    writeScanJson(json, *after);
}

QString afterToText(const std::optional<CorrectionState>& after)
{
    return after ? QStringLiteral("Now:\n") + scanToText(*after) : QString();
}

} // namespace

void writeRenameJson(JsonWriter& json, const RenameRunResult& result,
                     const std::optional<CorrectionState>& after)
{
    json.beginObject();
    json.key("renamed");
    json.beginArray();
    for (const RenamedItem& item : result.renamed) {
        json.beginObject();
        json.key("path");
        json.value(item.pathBefore);
        json.key("name");
        json.value(item.newName);
        json.endObject();
    }
    json.endArray();
    QList<QPair<QString, QString>> refused;
    for (const RefusedRename& item : result.refused)
        refused.append({item.path, refusalText(item.reason)});
    writeRefused(json, refused);
    writeAfter(json, after);
    json.endObject();
}

QString renameToText(const RenameRunResult& result, const std::optional<CorrectionState>& after)
{
    QString text = result.renamed.isEmpty()
                       ? QStringLiteral("Renamed nothing.\n")
                       : count(result.renamed.size(), "Renamed 1 item:\n", "Renamed %1 items:\n");
    text.reserve(text.size() + result.renamed.size() * 64);
    for (const RenamedItem& item : result.renamed)
        text.append(u"  ")
            .append(item.pathBefore)
            .append(u" \u2192 ")
            .append(item.newName)
            .append(u'\n');
    if (!result.refused.isEmpty()) {
        text += count(result.refused.size(), "Could not rename 1 item:\n",
                      "Could not rename %1 items:\n");
        for (const RefusedRename& item : result.refused)
            text += QStringLiteral("  %1 \u2192 %2: %3\n")
                        .arg(item.path, item.repairedName, refusalText(item.reason));
    }
    return text + afterToText(after);
}

void writeDeletionJson(JsonWriter& json, const DeletionRunResult& result,
                       const std::optional<CorrectionState>& after)
{
    json.beginObject();
    json.key("deleted");
    json.beginArray();
    for (const QString& path : result.deleted)
        json.value(path);
    json.endArray();
    QList<QPair<QString, QString>> refused;
    for (const RefusedDeletion& folder : result.refused)
        refused.append({folder.path, refusalText(folder.reason)});
    writeRefused(json, refused);
    writeAfter(json, after);
    json.endObject();
}

QString deletionToText(const DeletionRunResult& result, const std::optional<CorrectionState>& after)
{
    QString text = result.deleted.isEmpty() ? QStringLiteral("Deleted nothing.\n")
                                            : count(result.deleted.size(), "Deleted 1 folder:\n",
                                                    "Deleted %1 folders:\n");
    for (const QString& path : result.deleted)
        text += QStringLiteral("  %1\n").arg(path);
    if (!result.refused.isEmpty()) {
        text += count(result.refused.size(), "Could not delete 1 folder:\n",
                      "Could not delete %1 folders:\n");
        for (const RefusedDeletion& folder : result.refused)
            text += QStringLiteral("  %1: %2\n").arg(folder.path, refusalText(folder.reason));
    }
    return text + afterToText(after);
}

#include "run_report.h"

#include "scan_report.h"

#include <QJsonArray>

namespace {

QString count(qsizetype n, const char* one, const char* many)
{
    return n == 1 ? QString::fromUtf8(one) : QString::fromUtf8(many).arg(n);
}

QJsonArray refusedToJson(const QList<QPair<QString, QString>>& refused)
{
    QJsonArray array;
    for (const auto& [path, reason] : refused)
        array.append(QJsonObject{{QStringLiteral("path"), path}, {QStringLiteral("reason"), reason}});
    return array;
}

QString afterToText(const std::optional<CorrectionState>& after)
{
    return after ? QStringLiteral("Now:\n") + scanToText(*after) : QString();
}

} // namespace

QJsonObject renameToJson(const RenameRunResult& result, const std::optional<CorrectionState>& after)
{
    QJsonArray renamed;
    for (const RenamedItem& item : result.renamed)
        renamed.append(QJsonObject{{QStringLiteral("path"), item.pathBefore},
                                   {QStringLiteral("name"), item.newName}});
    QList<QPair<QString, QString>> refused;
    for (const RefusedRename& item : result.refused)
        refused.append({item.path, refusalText(item.reason)});
    QJsonObject report{{QStringLiteral("renamed"), renamed},
                       {QStringLiteral("refused"), refusedToJson(refused)}};
    if (after)
        report.insert(QStringLiteral("after"), scanToJson(*after));
    return report;
}

QString renameToText(const RenameRunResult& result, const std::optional<CorrectionState>& after)
{
    QString text = result.renamed.isEmpty()
                       ? QStringLiteral("Renamed nothing.\n")
                       : count(result.renamed.size(), "Renamed 1 item:\n", "Renamed %1 items:\n");
    text.reserve(text.size() + result.renamed.size() * 64);
    for (const RenamedItem& item : result.renamed)
        text.append(u"  ").append(item.pathBefore).append(u" \u2192 ").append(item.newName).append(u'\n');
    if (!result.refused.isEmpty()) {
        text += count(result.refused.size(), "Could not rename 1 item:\n",
                      "Could not rename %1 items:\n");
        for (const RefusedRename& item : result.refused)
            text += QStringLiteral("  %1 \u2192 %2: %3\n")
                        .arg(item.path, item.repairedName, refusalText(item.reason));
    }
    return text + afterToText(after);
}

QJsonObject deletionToJson(const DeletionRunResult& result, const std::optional<CorrectionState>& after)
{
    QList<QPair<QString, QString>> refused;
    for (const RefusedDeletion& folder : result.refused)
        refused.append({folder.path, refusalText(folder.reason)});
    QJsonObject report{{QStringLiteral("deleted"), QJsonArray::fromStringList(result.deleted)},
                       {QStringLiteral("refused"), refusedToJson(refused)}};
    if (after)
        report.insert(QStringLiteral("after"), scanToJson(*after));
    return report;
}

QString deletionToText(const DeletionRunResult& result, const std::optional<CorrectionState>& after)
{
    QString text = result.deleted.isEmpty()
                       ? QStringLiteral("Deleted nothing.\n")
                       : count(result.deleted.size(), "Deleted 1 folder:\n", "Deleted %1 folders:\n");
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_report.h"

#include "scan_report.h"

namespace {

QString count(qsizetype n, const char* one, const char* many)
{
    return n == 1 ? QString::fromUtf8(one) : QString::fromUtf8(many).arg(n);
}

void writeAfter(TextOut& text, const CorrectionState* after)
{
    if (!after)
        return;
    text += u"Now:\n";
    writeScanText(text, *after);
}

} // namespace

void writeRenameText(TextOut& text, const RenameReport& report, const char* doneHeading,
                     const char* refusedHeading)
{
    const qsizetype done = report.renamed.size();
    text += done == 0 ? QStringLiteral("%1 nothing.\n").arg(QLatin1String(doneHeading))
            : done == 1
                ? QStringLiteral("%1 1 item:\n").arg(QLatin1String(doneHeading))
                : QStringLiteral("%1 %2 items:\n").arg(QLatin1String(doneHeading)).arg(done);
    for (const RenamedItem& item : report.renamed)
        text.append(u"  ")
            .append(lineSafe(item.pathBefore))
            .append(u" \u2192 ")
            .append(lineSafe(item.newName))
            .append(u'\n');
    if (!report.refused.isEmpty()) {
        text += report.refused.size() == 1
                    ? QStringLiteral("%1 1 item:\n").arg(QLatin1String(refusedHeading))
                    : QStringLiteral("%1 %2 items:\n")
                          .arg(QLatin1String(refusedHeading))
                          .arg(report.refused.size());
        for (const ReportedRefusal& item : report.refused)
            text += item.wantedName.isEmpty()
                        ? QStringLiteral("  %1: %2\n").arg(lineSafe(item.path), item.reason)
                        : QStringLiteral("  %1 \u2192 %2: %3\n")
                              .arg(lineSafe(item.path), lineSafe(item.wantedName), item.reason);
    }
    writeAfter(text, report.error ? nullptr : report.after);
}

void writeDeletionJson(JsonWriter& json, const DeletionRunResult& result,
                       const std::optional<CorrectionState>& after,
                       const std::optional<ReportedError>& error)
{
    json.beginObject();
    json.key("deleted");
    json.beginArray();
    for (const QString& path : result.deleted)
        json.value(path);
    json.endArray();
    writePathsWithReasons(json, "refused", result.refused,
                          [](auto reason) { return refusalText(reason); });
    writeOutcomeMembers(json, error ? &*error : nullptr, after ? &*after : nullptr);
    json.endObject();
}

void writeDeletionText(TextOut& text, const DeletionRunResult& result,
                       const std::optional<CorrectionState>& after)
{
    text += result.deleted.isEmpty()
                ? QStringLiteral("Deleted nothing.\n")
                : count(result.deleted.size(), "Deleted 1 folder:\n", "Deleted %1 folders:\n");
    for (const QString& path : result.deleted)
        text += QStringLiteral("  %1\n").arg(lineSafe(path));
    if (!result.refused.isEmpty()) {
        text += count(result.refused.size(), "Could not delete 1 folder:\n",
                      "Could not delete %1 folders:\n");
        for (const RefusedDeletion& folder : result.refused)
            text +=
                QStringLiteral("  %1: %2\n").arg(lineSafe(folder.path), refusalText(folder.reason));
    }
    writeAfter(text, after ? &*after : nullptr);
}

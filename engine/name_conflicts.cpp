// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_conflicts.h"

#include "platform/core/composed_form.h"

#include <QHash>
#include <QSet>

namespace {

QString comparable(const QString& name, bool ignoresCase)
{
    const QString composed = composedForm(name);
    return ignoresCase ? composed.toCaseFolded() : composed;
}

} // namespace

void markConflicts(QList<CorrectionRow>& rows, std::span<const qsizetype> rowsOfFolder,
                   const QList<QString>& namesInFolder, bool ignoresCase)
{
    if (rowsOfFolder.empty())
        return;
    // A listed item gives its name up when it is renamed, but only if its own rename goes
    // through; its present name is taken all the same until then.
    QSet<QString> taken;
    taken.reserve(namesInFolder.size());
    for (const QString& name : namesInFolder)
        taken.insert(comparable(name, ignoresCase));
    QHash<QString, int> repairs;
    for (const qsizetype index : rowsOfFolder)
        ++repairs[comparable(rows.at(index).repairedName, ignoresCase)];
    for (const qsizetype index : rowsOfFolder) {
        CorrectionRow& row = rows[index];
        const QString repaired = comparable(row.repairedName, ignoresCase);
        row.conflict = taken.contains(repaired) || repairs.value(repaired) > 1;
    }
}

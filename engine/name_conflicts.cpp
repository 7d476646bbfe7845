// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_conflicts.h"

#include "platform/core/composed_form.h"
#include "platform/core/item_node.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace {

QString comparable(const QString& name, bool ignoresCase)
{
    const QString composed = composedForm(name);
    return ignoresCase ? composed.toCaseFolded() : composed;
}

// The same for a name in NFC already.
QString comparableComposed(const QString& name, bool ignoresCase)
{
    return ignoresCase ? name.toCaseFolded() : name;
}

} // namespace

void markConflicts(std::span<CorrectionRow* const> rowsOfFolder,
                   const QList<QString>& namesInFolder, bool ignoresCase)
{
    if (rowsOfFolder.empty())
        return;
    // A listed item gives its name up when it is renamed, but only if its own rename goes
    // through; its present name is taken all the same until then.
    std::vector<QString> repaired;
    repaired.reserve(rowsOfFolder.size());
    QHash<QString, int> repairs;
    for (const CorrectionRow* row : rowsOfFolder) {
        repaired.push_back(comparable(row->repairedName, ignoresCase));
        ++repairs[repaired.back()];
    }
    // Only the names that some repair would take are kept: a folder holds many more names than
    // rows.
    QSet<QString> takenRepairs;
    for (const QString& name : namesInFolder) {
        QString present = comparableComposed(name, ignoresCase);
        if (repairs.contains(present))
            takenRepairs.insert(std::move(present));
    }
    for (std::size_t i = 0; i < rowsOfFolder.size(); ++i) {
        rowsOfFolder[i]->conflict =
            takenRepairs.contains(repaired[i]) || repairs.value(repaired[i]) > 1;
    }
}

bool nameTakenBeside(const FolderItem& folder, QByteArrayView itemName, const QString& newName)
{
    const FolderItem now = folder.fresh();
    const bool ignoresCase = now.ignoresCase();
    const QString wanted = comparable(newName, ignoresCase);
    for (int index = 1; index <= now.Count(); ++index) {
        const DirectoryEntry& entry = now.entry(index);
        if (entry.nativeName != itemName && comparableComposed(entry.name, ignoresCase) == wanted)
            return true;
    }
    return false;
}

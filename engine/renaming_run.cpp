// SPDX-License-Identifier: GPL-3.0-or-later
#include "renaming_run.h"

#include "name_repair.h"

#include "platform/core/composed_form.h"
#include "platform/core/file_system_error.h"
#include "platform/core/folder_handles.h"
#include "platform/core/localized_string.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cerrno>
#include <numeric>
#include <optional>

std::optional<RenameRefusal> renameRefusalOf(int errorNumber)
{
    switch (errorNumber) {
    case FileSystemError::changedMeanwhile:
        return RenameRefusal::ChangedMeanwhile;
    case EBUSY:
        return RenameRefusal::InUse;
    case EINVAL:
    case ENOSYS:
    case ENOTSUP:
#if EOPNOTSUPP != ENOTSUP
    case EOPNOTSUPP:
#endif
        return RenameRefusal::CannotPromise;
    case EEXIST:
    case ENOTEMPTY:
        return RenameRefusal::NameTaken;
    case EACCES:
    case EPERM:
    case EROFS:
        return RenameRefusal::NoPermission;
    case ENAMETOOLONG:
        return RenameRefusal::NameTooLong;
    default:
        return std::nullopt;
    }
}

namespace {

// The item, or a folder on its way, went away between finding it and renaming it.
bool isGone(int errorNumber)
{
    return errorNumber == ENOENT || errorNumber == ENOTDIR;
}

} // namespace

QString refusalText(RenameRefusal reason)
{
    switch (reason) {
    case RenameRefusal::NameTaken:
        //% "Another item in its folder already has the new name."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kRefusedNameTaken"),
                                        u"Another item in its folder already has the new name.",
                                        {});
    case RenameRefusal::NoPermission:
        //% "You do not have permission to rename it."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kRefusedNoPermission"),
                                        u"You do not have permission to rename it.", {});
    case RenameRefusal::NameTooLong:
        //% "The new name would be longer than the file system allows."
        return SystemGetLocalizedString(
            QT_TRID_NOOP("Engine.kRefusedNameTooLong"),
            u"The new name would be longer than the file system allows.", {});
    case RenameRefusal::RenamedSinceScan:
        //% "It was renamed since the list was made; the name it has now is kept."
        return SystemGetLocalizedString(
            QT_TRID_NOOP("Engine.kRefusedRenamedSinceScan"),
            u"It was renamed since the list was made; the name it has now is kept.", {});
    case RenameRefusal::ChangedMeanwhile:
        //% "Something else took its place while it was being renamed."
        return SystemGetLocalizedString(
            QT_TRID_NOOP("Engine.kRefusedChangedMeanwhile"),
            u"Something else took its place while it was being renamed.", {});
    case RenameRefusal::InUse:
        //% "It is in use by the system."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kRefusedInUse"),
                                        u"It is in use by the system.", {});
    case RenameRefusal::CannotPromise:
        //% "This file system cannot rename it without the risk of replacing another item."
        return SystemGetLocalizedString(
            QT_TRID_NOOP("Engine.kRefusedCannotPromise"),
            u"This file system cannot rename it without the risk of replacing another item.", {});
    }
    return {};
}

RenamingRun::RenamingRun(const QList<CorrectionRow>& rows, const RowFilter& include) : m_rows(rows)
{
    m_chosen.reserve(std::size_t(rows.size()));
    for (qsizetype index = 0; index < rows.size(); ++index) {
        if (!include || include(index, rows.at(index)))
            m_chosen.push_back(index);
    }
    // Folder by folder in the order of the tree, the list's order kept within each folder: the
    // handles of the folders on the way then stay open from one row to the next, where the list's
    // own order (by name) would walk down to a different folder for nearly every row.
    // Each folder's path is built once, for all of its rows.
    std::vector<QByteArray> folderOf(std::size_t(rows.size()));
    QHash<FileLocator, QByteArray> folderPaths;
    for (const qsizetype index : m_chosen) {
        const FileLocator folder = rows.at(index).locator.folder();
        auto path = folderPaths.constFind(folder);
        if (path == folderPaths.cend())
            path = folderPaths.insert(folder, folder.nativeRelativePath());
        folderOf[std::size_t(index)] = *path;
    }
    std::stable_sort(m_chosen.begin(), m_chosen.end(), [&folderOf](qsizetype a, qsizetype b) {
        return folderOf[std::size_t(a)] < folderOf[std::size_t(b)];
    });
    m_result.renamed.reserve(total());
}

void RenamingRun::step()
{
    if (atEnd())
        return;
    const qsizetype index = m_chosen[std::size_t(m_next)];
    ++m_next;
    const FolderHandleScope handles;
    try {
        renameRow(index);
    } catch (...) {
        m_next = total();
        throw;
    }
}

void RenamingRun::run(const Progress& progress)
{
    // The folders' handles stay open from one item to the next for the run's length.
    const FolderHandleScope handles;
    while (!atEnd()) {
        step();
        if (progress && !progress(done(), total()))
            return;
    }
}

namespace {

// Puts list in the order of the rows its entries came from.
template <typename Entry> void putInRowOrder(QList<Entry>& list, std::vector<qsizetype>& rows)
{
    std::vector<qsizetype> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&rows](qsizetype a, qsizetype b) {
        return rows[std::size_t(a)] < rows[std::size_t(b)];
    });
    QList<Entry> sorted;
    sorted.reserve(list.size());
    std::vector<qsizetype> sortedRows;
    sortedRows.reserve(rows.size());
    for (const qsizetype at : order) {
        sorted.push_back(std::move(list[at]));
        sortedRows.push_back(rows[std::size_t(at)]);
    }
    list = std::move(sorted);
    rows = std::move(sortedRows);
}

} // namespace

const RenameRunResult& RenamingRun::result() const
{
    if (!m_resultInRowOrder) {
        putInRowOrder(m_result.renamed, m_renamedRows);
        putInRowOrder(m_result.refused, m_refusedRows);
        m_resultInRowOrder = true;
    }
    return m_result;
}

void RenamingRun::renameRow(qsizetype index)
{
    const CorrectionRow& row = m_rows.at(index);
    m_resultInRowOrder = false;
    // The row's repair belongs to the row's name only. Someone may have renamed the item since the
    // scan, perhaps mending it by hand: the repair of that new name would garble it.
    const auto renamedSince = [&row](const FolderItem& item) {
        return item.Name() != row.name ||
               (row.damage == NameDamage::Windows1252Bytes &&
                RepairWindows1252Bytes(item.nativeName()) != row.repairedName);
    };
    // First where the item was last found: the rename's own look, just before it acts, tells
    // whether the very item is still there. Only when it is not, or something else stopped the
    // rename, is the item looked for; that way then meets the same obstacle and tells it as ever.
    if (const auto recorded = recordedFolderItem(row.locator);
        recorded && !renamedSince(*recorded) && renameFound(index, *recorded, true))
        return;
    // Found only when the very item of the scan is there now; a replacement is never found.
    const auto item = GetFolderItem(row.locator);
    if (!item) {
        ++m_result.passedOver;
        return;
    }
    if (renamedSince(*item)) {
        const auto [before, nativeBefore] = pathsBeforeRun(*item);
        m_result.refused.push_back({before, nativeBefore, item->Name(), row.repairedName,
                                    RenameRefusal::RenamedSinceScan, row.locator});
        m_refusedRows.push_back(index);
        return;
    }
    if (!renameFound(index, *item, false))
        ++m_result.passedOver;
}

bool RenamingRun::renameFound(qsizetype index, const FolderItem& item, bool recordedOnly)
{
    const CorrectionRow& row = m_rows.at(index);
    const QString present = item.Name();
    const auto [before, nativeBefore] = pathsBeforeRun(item);
    const QByteArray previousNative = item.nativeName();
    const QByteArray newNative = composedForm(row.repairedName).toUtf8();
    try {
        item.setNativeName(newNative);
    } catch (const FileSystemError& error) {
        // A rename taken back because something else took the item's place is final: trying
        // again could rename whatever stands there now.
        if (isGone(error.errorNumber()) ||
            (recordedOnly && error.errorNumber() != FileSystemError::changedMeanwhile))
            return false;
        const auto refusal = renameRefusalOf(error.errorNumber());
        if (!refusal)
            throw;
        m_result.refused.push_back(
            {before, nativeBefore, present, row.repairedName, *refusal, row.locator});
        m_refusedRows.push_back(index);
        return true;
    }
    if (item.Directory())
        m_previousFolderNames.insert(row.locator.key(), {present, previousNative});
    m_result.renamed.push_back(
        {before, present, row.repairedName, row.locator, nativeBefore, previousNative, newNative});
    m_renamedRows.push_back(index);
    return true;
}

std::pair<QString, QByteArray> RenamingRun::pathsBeforeRun(const FolderItem& item) const
{
    const auto folder = item.Parent();
    if (!folder || !folder->Parent())
        return {item.relativePath(), item.nativeRelativePath()};
    if (folder->nodeId() != m_lastFolder) {
        m_lastFolderPaths = folderPathsBeforeRun(*folder);
        m_lastFolder = folder->nodeId();
    }
    return {m_lastFolderPaths.first + QLatin1Char('/') + item.Name(),
            m_lastFolderPaths.second + '/' + item.nativeName()};
}

std::pair<QString, QByteArray> RenamingRun::folderPathsBeforeRun(const FolderItem& folder) const
{
    if (m_previousFolderNames.isEmpty())
        return {folder.relativePath(), folder.nativeRelativePath()};
    // Each folder from this one up under the name it had before the run: gathered in one walk,
    // then joined from the top.
    QVarLengthArray<std::pair<QString, QByteArray>, 16> names;
    for (std::optional<FolderItem> at = folder; at && at->Parent(); at = at->Parent()) {
        const auto previous = m_previousFolderNames.constFind(at->GetSaveInfo().key());
        names.append(previous != m_previousFolderNames.cend()
                         ? std::pair(previous->first, previous->second)
                         : std::pair(at->Name(), at->nativeName()));
    }
    std::pair<QString, QByteArray> paths;
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        if (name != names.crbegin()) {
            paths.first += QLatin1Char('/');
            paths.second += '/';
        }
        paths.first += name->first;
        paths.second += name->second;
    }
    return paths;
}

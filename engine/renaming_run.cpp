// SPDX-License-Identifier: GPL-3.0-or-later
#include "renaming_run.h"

#include "list_order.h"
#include "name_conflicts.h"
#include "name_repair.h"
#include "parallel_work.h"

#include "platform/core/composed_form.h"
#include "platform/core/file_system_error.h"
#include "platform/core/folder_handles.h"
#include "platform/core/localized_string.h"

#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <mutex>
#include <numeric>
#include <optional>
#include <utility>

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
    case EXDEV:
        return RenameRefusal::CrossDevice;
    default:
        return std::nullopt;
    }
}

bool renamedAfterAll(const FileLocator& locator, const FileSystemError& error,
                     const QByteArray& newNativeName)
{
    // A rename taken back was undone here, and is not looked for. Nor is one that found no item
    // under the old name: someone may have given it exactly the new name by hand, which a run
    // must never count as its own (an undo would garble it).
    if (error.errorNumber() == FileSystemError::changedMeanwhile || error.notThere())
        return false;
    // Its reply may have been lost on the way (network file systems): the rename happened when
    // the very item now has exactly the new name. Finding it again takes that name on.
    const auto found = GetFolderItem(locator);
    return found && found->nativeName() == newNativeName;
}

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
    case RenameRefusal::NotFoundAgain:
        //% "It could not be found again, so it keeps its name."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kRefusedNotFoundAgain"),
                                        u"It could not be found again, so it keeps its name.", {});
    case RenameRefusal::CrossDevice:
        //% "This file system cannot rename it where it is (an overlay's lower-layer folder)."
        return SystemGetLocalizedString(
            QT_TRID_NOOP("Engine.kRefusedCrossDevice"),
            u"This file system cannot rename it where it is (an overlay's lower-layer folder).",
            {});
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
    // Each folder in the chosen folder with everything below it, one after the other, so that
    // they can be shared out as units (runOnWorkerThreads); the chosen folder's own rows first.
    // The top folder of each row's path is found once, not at every comparison.
    std::vector<QByteArrayView> topOf(std::size_t(rows.size()));
    for (const qsizetype index : m_chosen) {
        const QByteArray& path = folderOf[std::size_t(index)];
        const qsizetype slash = path.indexOf('/');
        topOf[std::size_t(index)] = QByteArrayView(path).first(slash < 0 ? path.size() : slash);
    }
    std::stable_sort(m_chosen.begin(), m_chosen.end(), [&](qsizetype a, qsizetype b) {
        const QByteArrayView topA = topOf[std::size_t(a)];
        const QByteArrayView topB = topOf[std::size_t(b)];
        return topA != topB ? topA < topB : folderOf[std::size_t(a)] < folderOf[std::size_t(b)];
    });
    // The first unit holds the chosen folder's own rows, perhaps none; each unit after it the rows
    // below one folder in it.
    m_unitStarts.push_back(0);
    for (std::size_t at = 0; at < m_chosen.size(); ++at) {
        const QByteArrayView top = topOf[std::size_t(m_chosen[at])];
        if (!top.isEmpty() && (at == 0 || top != topOf[std::size_t(m_chosen[at - 1])]))
            m_unitStarts.push_back(qsizetype(at));
    }
    setTotal(qsizetype(m_chosen.size()));
    m_lane.result.renamed.reserve(total());
}

void RenamingRun::stepAt(qsizetype item)
{
    const RenameWaysScope ways(*m_renameWays);
    renameRow(m_chosen[std::size_t(item)], m_lane);
}

void RenamingRun::runOnWorkerThreads(const Progress& progress)
{
    const FolderHandleScope handles;
    settledAfter([this, &progress] {
        // On this thread alone up to the start of a unit after the first: the folders in the
        // chosen folder are renamed before anything below them, and each unit is then one
        // thread's.
        const qsizetype firstShared = m_unitStarts.size() > 1 ? m_unitStarts[1] : total();
        auto unit = std::lower_bound(m_unitStarts.cbegin() + 1, m_unitStarts.cend(),
                                     std::max(done(), firstShared));
        const qsizetype sharedFrom = unit == m_unitStarts.cend() ? total() : *unit;
        while (done() < sharedFrom) {
            takeStep();
            if (progress && !progress(done(), total())) {
                endHere();
                return;
            }
        }
        if (!atEnd())
            renameUnitsOnWorkerThreads(std::size_t(unit - m_unitStarts.cbegin()), progress);
    });
}

void RenamingRun::renameUnitsOnWorkerThreads(std::size_t first, const Progress& progress)
{
    std::atomic<bool> stop = false;
    std::mutex between; // guards done and progress
    qsizetype done = this->done();
    endHere();
    // Each unit starts with the names of the folders renamed so far, which are above everything
    // it renames.
    const auto renamedAbove = m_lane.previousFolderNames;
    std::vector<Lane> lanes =
        runUnits(m_unitStarts.size() - first, [&](std::size_t unitIndex) {
            const std::size_t unit = first + unitIndex;
            Lane lane;
            if (stop)
                return lane;
            lane.previousFolderNames = renamedAbove;
            const FolderHandleScope handles;
            const RenameWaysScope ways(*m_renameWays);
            const qsizetype end = unit + 1 < m_unitStarts.size() ? m_unitStarts[unit + 1] : total();
            try {
                for (qsizetype at = m_unitStarts[unit]; at < end && !stop; ++at) {
                    renameRow(m_chosen[std::size_t(at)], lane);
                    const std::lock_guard lock(between);
                    ++done;
                    if (progress && !stop && !progress(done, total()))
                        stop = true;
                }
            } catch (...) {
                // What the unit renamed before it failed stays in the result.
                lane.failure = std::current_exception();
                stop = true;
            }
            return lane;
        });

    std::exception_ptr failure;
    for (Lane& lane : lanes) {
        m_lane.result.renamed.append(std::move(lane.result.renamed));
        m_lane.result.refused.append(std::move(lane.result.refused));
        m_lane.renamedRows.insert(m_lane.renamedRows.end(), lane.renamedRows.cbegin(),
                                  lane.renamedRows.cend());
        m_lane.refusedRows.insert(m_lane.refusedRows.end(), lane.refusedRows.cbegin(),
                                  lane.refusedRows.cend());
        m_lane.result.passedOver += lane.result.passedOver;
        if (!failure)
            failure = lane.failure;
    }
    if (failure)
        std::rethrow_exception(failure);
}

namespace {

// Puts list in the order of the rows its entries came from, in place: a run's result may hold
// tens of thousands of items, and a new list of them costs more in fresh memory than the moves do.
template <typename Entry> void putInRowOrder(QList<Entry>& list, std::vector<qsizetype>& rows)
{
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(),
              [&rows](std::size_t a, std::size_t b) { return rows[a] < rows[b]; });
    moveIntoOrder(list, order);
    std::sort(rows.begin(), rows.end());
}

// Moves what more holds into into, both in the order of the rows beside them. More often than
// not into is empty, and takes more's list as it is.
template <typename Entry>
void mergeInRowOrder(QList<Entry>& into, std::vector<qsizetype>& intoRows, QList<Entry>& more,
                     std::vector<qsizetype>& moreRows)
{
    putInRowOrder(more, moreRows);
    if (into.isEmpty()) {
        std::swap(into, more);
        std::swap(intoRows, moreRows);
    } else if (!more.isEmpty()) {
        QList<Entry> merged;
        std::vector<qsizetype> mergedRows;
        merged.reserve(into.size() + more.size());
        mergedRows.reserve(intoRows.size() + moreRows.size());
        std::size_t a = 0;
        std::size_t b = 0;
        while (a < intoRows.size() || b < moreRows.size()) {
            const bool fromMore = a == intoRows.size() ||
                                  (b < moreRows.size() && moreRows[b] < intoRows[a]);
            if (fromMore) {
                merged.push_back(std::move(more[qsizetype(b)]));
                mergedRows.push_back(moreRows[b++]);
            } else {
                merged.push_back(std::move(into[qsizetype(a)]));
                mergedRows.push_back(intoRows[a++]);
            }
        }
        into = std::move(merged);
        intoRows = std::move(mergedRows);
    }
    more.clear();
    moreRows.clear();
}

} // namespace

void RenamingRun::settle()
{
    mergeInRowOrder(m_result.renamed, m_renamedRows, m_lane.result.renamed, m_lane.renamedRows);
    mergeInRowOrder(m_result.refused, m_refusedRows, m_lane.result.refused, m_lane.refusedRows);
    m_result.passedOver += std::exchange(m_lane.result.passedOver, 0);
}

void RenamingRun::renameRow(qsizetype index, Lane& lane)
{
    const CorrectionRow& row = m_rows.at(index);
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
        recorded && !renamedSince(*recorded) && renameFound(index, *recorded, true, lane))
        return;
    // Found only when the very item of the scan is there now; a replacement is never found.
    const auto item = GetFolderItem(row.locator);
    if (!item && !row.locator.recordedIdentity()) {
        // Never an item known to be gone: one that cannot be looked for.
        const auto [before, nativeBefore] = pathsBeforeRun(row.locator, lane);
        lane.result.refused.push_back({before, nativeBefore, row.name, row.repairedName,
                                       RenameRefusal::NotFoundAgain, row.locator});
        lane.refusedRows.push_back(index);
        return;
    }
    if (!item) {
        ++lane.result.passedOver;
        return;
    }
    if (renamedSince(*item)) {
        const auto [before, nativeBefore] = pathsBeforeRun(*item, lane);
        lane.result.refused.push_back({before, nativeBefore, item->Name(), row.repairedName,
                                       RenameRefusal::RenamedSinceScan, row.locator});
        lane.refusedRows.push_back(index);
        return;
    }
    if (!renameFound(index, *item, false, lane))
        ++lane.result.passedOver;
}

bool RenamingRun::renameFound(qsizetype index, const FolderItem& item, bool recordedOnly,
                              Lane& lane)
{
    const CorrectionRow& row = m_rows.at(index);
    const QString present = item.Name();
    const auto [before, nativeBefore] = pathsBeforeRun(item, lane);
    const QByteArray previousNative = item.nativeName();
    const QByteArray newNative = composedForm(row.repairedName).toUtf8();
    // The scan saw the new name taken in another form: looked at again now, since an item renamed
    // earlier in the run may have given it up; but only once the item is known to be the row's
    // very item, which the item where it was last found may not be.
    if (row.conflict && recordedOnly)
        return false;
    if (const auto folder = item.Parent();
        row.conflict && folder && nameTakenBeside(*folder, previousNative, row.repairedName)) {
        lane.result.refused.push_back(
            {before, nativeBefore, present, row.repairedName, RenameRefusal::NameTaken,
             row.locator});
        lane.refusedRows.push_back(index);
        return true;
    }
    const RenamedItem renamed{before,       present,        row.repairedName, row.locator,
                              nativeBefore, previousNative, newNative};
    if (m_whenRenamed)
        m_whenRenamed(renamed, false);
    try {
        item.setNativeName(newNative);
    } catch (const FileSystemError& error) {
        if (!renamedAfterAll(row.locator, error, newNative)) {
            // A rename taken back because something else took the item's place is final: trying
            // again could rename whatever stands there now.
            if (error.notThere() ||
                (recordedOnly && error.errorNumber() != FileSystemError::changedMeanwhile))
                return false;
            const auto refusal = renameRefusalOf(error.errorNumber());
            if (!refusal)
                throw;
            lane.result.refused.push_back(
                {before, nativeBefore, present, row.repairedName, *refusal, row.locator});
            lane.refusedRows.push_back(index);
            return true;
        }
    }
    if (item.Directory())
        lane.previousFolderNames.insert(row.locator.key(), {present, previousNative});
    lane.result.renamed.push_back(renamed);
    lane.renamedRows.push_back(index);
    if (m_whenRenamed)
        m_whenRenamed(renamed, true);
    return true;
}

std::pair<QString, QByteArray> RenamingRun::pathsBeforeRun(const FolderItem& item, Lane& lane) const
{
    const auto folder = item.Parent();
    if (!folder || !folder->Parent())
        return {item.relativePath(), item.nativeRelativePath()};
    if (folder->nodeId() != lane.lastFolder) {
        lane.lastFolderPaths = folderPathsBeforeRun(*folder, lane);
        lane.lastFolder = folder->nodeId();
    }
    return {lane.lastFolderPaths.first + QLatin1Char('/') + item.Name(),
            lane.lastFolderPaths.second + '/' + item.nativeName()};
}

std::pair<QString, QByteArray> RenamingRun::pathsBeforeRun(const FileLocator& locator,
                                                           Lane& lane) const
{
    const auto folder = recordedFolderItem(locator.folder());
    if (!folder || !folder->Parent())
        return {locator.relativePath(), locator.nativeRelativePath()};
    const auto [folderPath, nativeFolderPath] = folderPathsBeforeRun(*folder, lane);
    return {folderPath + QLatin1Char('/') + locator.name(),
            nativeFolderPath + '/' + locator.nativeName()};
}

std::pair<QString, QByteArray> RenamingRun::folderPathsBeforeRun(const FolderItem& folder,
                                                                 const Lane& lane) const
{
    const auto& previousFolderNames = lane.previousFolderNames;
    if (previousFolderNames.isEmpty())
        return {folder.relativePath(), folder.nativeRelativePath()};
    // Each folder from this one up under the name it had before the run: gathered in one walk,
    // then joined from the top.
    QVarLengthArray<std::pair<QString, QByteArray>, 16> names;
    for (std::optional<FolderItem> at = folder; at && at->Parent(); at = at->Parent()) {
        const auto previous = previousFolderNames.constFind(at->GetSaveInfo().key());
        names.append(previous != previousFolderNames.cend()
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

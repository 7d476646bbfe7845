// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "correction_state.h"
#include "stepped_run.h"

#include "platform/core/file_system_error.h"
#include "platform/core/rename_ways.h"

#include <QHash>
#include <QList>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Why an item kept its name.
enum class RenameRefusal {
    NameTaken,        // another item in its folder already has the repaired name
    NoPermission,     // the file system does not let the user rename it
    NameTooLong,      // the repaired name is longer than the file system allows
    RenamedSinceScan, // its name is not the one listed: someone renamed it since the scan
    ChangedMeanwhile, // another item took its place or its new name while it was being renamed
    InUse,            // the system holds it busy (a mount point, for instance)
    CannotPromise,    // the file system cannot rename without the risk of replacing an item
    NotFoundAgain,    // listed without an identity, so nothing tells that the item is the row's
    CrossDevice,      // the file system cannot rename it where it is (a lower layer's folder)
};

// The reason as the user reads it, in the user's language.
QString refusalText(RenameRefusal reason);

// The refusal that a failed rename's error number stands for; nothing when the failure is no
// refusal but an error that ends the run.
std::optional<RenameRefusal> renameRefusalOf(int errorNumber);

// Whether a rename that failed with error happened all the same: its reply may be lost on the way
// (network file systems). It did when the locator's very item now has exactly the new name; the
// locator then knows that name. Never where the error says the item was not there.
bool renamedAfterAll(const FileLocator& locator, const FileSystemError& error,
                     const QByteArray& newNativeName);

// An item the run renamed. With the locator and the previous name, a later run can give the item
// its previous name back, wherever the item is then.
struct RenamedItem
{
    QString pathBefore; // where the item was just before the run: below the folder, "/"-separated
    QString previousName;
    QString newName;
    FileLocator locator; // finds the item under its new name
    // The names' bytes on disk, so that an undo gives back exactly what was there, whatever its
    // normal form or encoding.
    QByteArray nativePathBefore;
    QByteArray previousNativeName;
    QByteArray newNativeName;
};

// An item that kept its name because the file system refused the rename.
struct RefusedRename
{
    QString path; // where the item was just before the run, as for RenamedItem
    QByteArray nativePath;
    QString name;         // the name it keeps
    QString repairedName; // the name it could not get
    RenameRefusal reason;
    FileLocator locator;
};

struct RenameRunResult
{
    QList<RenamedItem> renamed;   // in the order of the rows
    QList<RefusedRename> refused; // in the order of the rows
    // Rows passed over without a word: the item is gone or was replaced since the scan. A row
    // whose item was listed without an identity is refused instead, since that cannot be told.
    qsizetype passedOver = 0;
};

// The renaming run: gives the item of each chosen row the row's repaired name, folder by folder
// (its result is in the order of the rows all the same), as long as the item still has the row's
// name; an item renamed since the scan keeps its new name and is refused, so that a name mended by
// hand is never garbled again. Each item is found again through its locator, so a folder renamed
// earlier in the run does not hide the items below it, whatever the order of the rows. A rename
// never replaces an existing item; a refusal is recorded and the run goes on.
//
// The run goes one item per step() (one chosen row); runOnWorkerThreads() takes all steps on the
// workers of parallel_work.h.
class RenamingRun : public SteppedRun
{
public:
    // Which rows to rename, by index into the list and row; all of them when not given.
    using RowFilter = std::function<bool(qsizetype index, const CorrectionRow& row)>;

    explicit RenamingRun(const QList<CorrectionRow>& rows, const RowFilter& include = {});

    // Like run(), but once the rows in the chosen folder itself are done, the folders in it are
    // units of parallel work: what is below one folder touches nothing below another, so the
    // result is the same as run()'s. progress is called on either thread, one call at a time,
    // and each thread stops after its current item once progress says stop or a unit fails.
    // Only for a caller that reads none of the rows' items while it runs (a window's list does).
    // Once stopped or failed, the run is over: step() does nothing.
    void runOnWorkerThreads(const Progress& progress = {});

    // What the run did so far, in the order of the rows.
    const RenameRunResult& result() const { return m_result; }

    // Called with each item just before it is renamed (done false) and as soon as it is (done
    // true), on whichever thread renames it (perhaps two at once), so that a report of the run can
    // be kept outside it as it goes and a kill between the two leaves the item in it. What it
    // throws ends the run as a failure does: before the rename, with the item left as it is;
    // after it, with the item in the result.
    using RenamedCallback = std::function<void(const RenamedItem& item, bool done)>;
    void setWhenRenamed(RenamedCallback whenRenamed) { m_whenRenamed = std::move(whenRenamed); }

private:
    // What one thread of the run keeps for itself: for the part in parallel, one unit's, a value
    // handed back whole.
    struct Lane
    {
        // Kept in the order the items were renamed in, and put in the order of the rows when the
        // run settles; beside each entry, the index of its row.
        RenameRunResult result;
        std::vector<qsizetype> renamedRows;
        std::vector<qsizetype> refusedRows;
        // The names that the folders renamed by this run had before it, so that the items below
        // them are reported where they were. By the folders' identities: the items below a
        // folder may reach it through a copy of its node (a scan walks parts of a tree on several
        // threads).
        QHash<ItemKey, QPair<QString, QByteArray>> previousFolderNames;
        // The paths before the run of the folder of the last row renamed: the run goes folder by
        // folder, so the rows of one folder share them. A folder's path before the run stays
        // what it was, whatever the run renames later.
        const void* lastFolder = nullptr;
        std::pair<QString, QByteArray> lastFolderPaths;
        std::exception_ptr failure; // where a unit's renaming stopped
    };

    void stepAt(qsizetype item) override;
    // Puts what this thread's lane holds into the result, in the order of the rows.
    void settle() override;
    void renameRow(qsizetype index, Lane& lane);
    // Renames the row's item, or records why it was refused. False, with nothing done, when the
    // item is not there (any more) under the name it was last found by, or, when the item was not
    // looked for first (recordedOnly), when anything else stopped the rename before it was made.
    bool renameFound(qsizetype index, const FolderItem& item, bool recordedOnly, Lane& lane);
    // Where the item was just before the run, as text and as the bytes on disk.
    std::pair<QString, QByteArray> pathsBeforeRun(const FolderItem& item, Lane& lane) const;
    // The same for an item known only by its locator, from the folder where it was listed.
    std::pair<QString, QByteArray> pathsBeforeRun(const FileLocator& locator, Lane& lane) const;
    // The same for a folder, with each folder above it under the name it had before the run.
    std::pair<QString, QByteArray> folderPathsBeforeRun(const FolderItem& folder,
                                                        const Lane& lane) const;
    // Renames the rows of the units from first on, as units of parallel work.
    void renameUnitsOnWorkerThreads(std::size_t first, const Progress& progress);

    QList<CorrectionRow> m_rows;
    std::vector<qsizetype> m_chosen;
    // Where in m_chosen each unit starts: first the rows in the chosen folder itself, then, for
    // each folder in it, the rows below that folder.
    std::vector<qsizetype> m_unitStarts;
    // What the run learns of its file systems' renames, for all of its steps and threads.
    std::shared_ptr<RenameWays> m_renameWays = std::make_shared<RenameWays>();
    RenamedCallback m_whenRenamed;
    // What this thread renamed since the run last settled.
    Lane m_lane;
    RenameRunResult m_result;
    std::vector<qsizetype> m_renamedRows; // beside m_result's entries, the indexes of their rows
    std::vector<qsizetype> m_refusedRows;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "renaming_run.h"
#include "stepped_run.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// Why an item did not get its previous name back.
enum class UndoRefusal {
    Gone,             // the item is no longer where the run left it, or was replaced
    RenamedSince,     // someone gave it yet another name after the run; that name is kept
    NameTaken,        // another item in its folder has taken the previous name since
    NoPermission,     // the file system does not let the user rename it
    NameTooLong,      // the file system no longer takes the previous name
    InUse,            // the system holds it busy
    CannotPromise,    // the file system cannot rename without the risk of replacing an item
    ChangedMeanwhile, // something else took its place while it was being renamed
    CrossDevice,      // the file system cannot rename it where it is
    ChangedSince,     // without a birth time to tell it, it changed since: it may be another item
};

// The reason as the user reads it, in the user's language.
QString refusalText(UndoRefusal reason);

struct RefusedUndo
{
    RenamedItem item; // what the run did; item.locator tells where the item is now
    UndoRefusal reason;
};

struct UndoRunResult
{
    QList<RenamedItem> restored; // in the order they were taken back
    QList<RefusedUndo> refused;
};

// Takes a renaming run back: every item that the run renamed gets its previous name again, found
// through its locator wherever it is now, in the reverse order of the run, so that a name the run
// freed and then gave to another item is free again when its first owner gets it back. A rename
// never replaces an existing item, and an item that has been renamed since the run keeps that
// newer name. Like the renaming run it goes one item per step() and does not rescan.
class RenameUndoRun : public SteppedRun
{
public:
    // renamed in the order of the run: it is taken back from its end.
    explicit RenameUndoRun(QList<RenamedItem> renamed);

    const UndoRunResult& result() const { return m_result; }

    // Called with each item just before it is given its previous name (done false) and as soon
    // as it has it (done true), as RenamingRun::setWhenRenamed tells.
    using RestoredCallback = std::function<void(const RenamedItem& item, bool done)>;
    void setWhenRestored(RestoredCallback whenRestored) { m_whenRestored = std::move(whenRestored); }

private:
    // Gives the item its previous name.
    void stepAt(qsizetype at) override;

    QList<RenamedItem> m_items; // in the order of the run
    // What the run learns of its file systems' renames, as a renaming run does.
    std::shared_ptr<RenameWays> m_renameWays = std::make_shared<RenameWays>();
    UndoRunResult m_result;
    RestoredCallback m_whenRestored;
};

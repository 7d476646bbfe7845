// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rename_undo_run.h"
#include "renaming_run.h"

#include "platform/core/folder_item.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

// A rename report read back for an undo (rename_report.h writes it). The report is untrusted
// input: every member used is checked, and an entry can only ever name an item inside the folder.

struct UndoReportEntry
{
    QByteArray path;         // where the item was before the run, below the folder
    QByteArray previousName; // the name to give back; the last part of path
    QByteArray name;         // the name the run gave it
    std::optional<quint64> inode;
    std::optional<Timestamp> birth;
    // Where there is no birth, the file's change time just after the run renamed it: the item is
    // the same only while it still has it. (Reports from before it have none.)
    std::optional<Timestamp> changed;
    // Where the run left the item: path with every folder the run renamed under its new name.
    QByteArray pathAfterRun;
    // Written just before the rename, with no word after it that the rename was made: the run
    // ended between the two, or the item was refused. Taken back only where it has the new name.
    bool unconfirmed = false;
};

struct UndoReport
{
    QByteArray folder;              // absolute
    QList<UndoReportEntry> entries; // in the order of the run
};

// The report, or why it cannot be one (in English: it describes the file, not the folder).
std::variant<UndoReport, QString> readUndoReport(const QByteArray& json);

// What taking a report back comes to before anything is renamed: every entry whose item was
// found where the run left it, with its present identity, ready for RenameUndoRun; and those
// that were not, with the reason.
struct UndoPlan
{
    // In the order of the run; RenamedItem::pathBefore is where the run left the item.
    QList<RenamedItem> items;
    QList<RefusedUndo> refused;
    bool stopped = false; // progress said stop: the plan is not whole, and nothing is to be done
};

// Finds each entry's item by walking down from folder one name at a time through folder handles,
// never through a link, another file system or anything that is not a folder, and checks its
// identity where the report has one. Each folder is read at most once. progress is called before
// each entry with the number planned so far and the report's count, and stops the plan when it
// says so. Throws FileSystemError when the folder cannot be read.
using UndoPlanProgress = std::function<bool(qsizetype done, qsizetype total)>;
UndoPlan planUndo(const FolderItem& folder, const UndoReport& report,
                  const UndoPlanProgress& progress = {});

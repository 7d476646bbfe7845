// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stepped_run.h"

#include "platform/core/folder_item.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Why an empty "images" folder was left in place.
enum class DeletionRefusal {
    NoLongerEmpty, // something was put into it at the last moment
    NoPermission,  // the file system does not let the user delete it, or look into it
    InUse,         // the system holds it busy: something is mounted on it
};

// The reason as the user reads it, in the user's language.
QString refusalText(DeletionRefusal reason);

struct RefusedDeletion
{
    QString path; // below the folder, "/"-separated
    DeletionRefusal reason;
};

struct DeletionRunResult
{
    QStringList deleted; // paths below the folder, "/"-separated, in the order of the list
    QList<RefusedDeletion> refused;
    // Folders passed over without a word: gone or replaced since the scan, no longer a folder,
    // no longer empty, or no longer named "images".
    qsizetype passedOver = 0;
};

// The deletion run: removes each listed folder that is, at that instant, still the folder the
// scan found, still a folder (a link never is), still holds nothing at all, hidden entries
// included, and is still named "images" under the scan's rule. It removes with rmdir only, so a
// folder that gains an entry at the last moment stays, with its entry. One folder per step().
class DeletionRun : public SteppedRun
{
public:
    explicit DeletionRun(const QList<FolderItem>& folders);

    const DeletionRunResult& result() const { return m_result; }

private:
    void stepAt(qsizetype item) override;

    QList<FolderItem> m_folders;
    DeletionRunResult m_result;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "deletion_run.h"

#include "folder_scanner.h"

#include "renaming_run.h"

#include "platform/core/file_system_error.h"
#include "platform/core/folder_handles.h"
#include "platform/core/localized_string.h"

#include <cerrno>
#include <optional>

namespace {

enum class Outcome { Refused, PassedOver, Failed };

Outcome outcomeOf(int errorNumber, DeletionRefusal& refusal)
{
    switch (errorNumber) {
    case ENOTEMPTY:
    case EEXIST:
        refusal = DeletionRefusal::NoLongerEmpty;
        return Outcome::Refused;
    case EACCES:
    case EPERM:
    case EROFS:
        refusal = DeletionRefusal::NoPermission;
        return Outcome::Refused;
    case EBUSY:
        refusal = DeletionRefusal::InUse;
        return Outcome::Refused;
    case ENOENT:
    case ENOTDIR:
        return Outcome::PassedOver;
    default:
        return Outcome::Failed;
    }
}

} // namespace

QString refusalText(DeletionRefusal reason)
{
    switch (reason) {
    case DeletionRefusal::NoLongerEmpty:
        //% "The folder is no longer empty."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kRefusedNoLongerEmpty"),
                                        u"The folder is no longer empty.", {});
    case DeletionRefusal::NoPermission:
        //% "You do not have permission to delete it."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kRefusedNoPermissionToDelete"),
                                        u"You do not have permission to delete it.", {});
    case DeletionRefusal::InUse:
        return refusalText(RenameRefusal::InUse);
    }
    return {};
}

DeletionRun::DeletionRun(const QList<FolderItem>& folders) : m_folders(folders) {}

void DeletionRun::step()
{
    if (atEnd())
        return;
    const FolderItem& listed = m_folders.at(m_next);
    ++m_next;
    const FolderHandleScope handles;
    try {
        deleteFolder(listed);
    } catch (...) {
        m_next = total();
        throw;
    }
}

void DeletionRun::run(const Progress& progress)
{
    const FolderHandleScope handles;
    while (!atEnd()) {
        step();
        if (progress && !progress(done(), total()))
            return;
    }
}

void DeletionRun::deleteFolder(const FolderItem& listed)
{
    // Found afresh, so that the checks read the disk as it is now and not the scan's listing.
    const auto folder = GetFolderItem(listed.GetSaveInfo());
    DeletionRefusal refusal{};
    try {
        // The checks in this order, each made now: a folder, empty, named "images".
        if (!folder || !folder->Directory() || folder->isMountPoint() || folder->Count() != 0 ||
            !isImagesFolderName(folder->Name())) {
            ++m_result.passedOver;
            return;
        }
        folder->Delete();
    } catch (const FileSystemError& error) {
        switch (outcomeOf(error.errorNumber(), refusal)) {
        case Outcome::Refused:
            m_result.refused.push_back({folder->relativePath(), refusal});
            return;
        case Outcome::PassedOver:
            ++m_result.passedOver;
            return;
        case Outcome::Failed:
            throw;
        }
    }
    m_result.deleted.push_back(folder->relativePath());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "deletion_run.h"

#include "folder_scanner.h"

#include "renaming_run.h"

#include "platform/core/file_system_error.h"
#include "platform/core/folder_handles.h"
#include "platform/core/localized_string.h"

#include <optional>

namespace {

// The refusal that a failed removal's error number stands for, read from the renaming run's
// table; nothing when the failure is no refusal but an error that ends the run.
std::optional<DeletionRefusal> refusalOf(int errorNumber)
{
    switch (renameRefusalOf(errorNumber).value_or(RenameRefusal::NotFoundAgain)) {
    case RenameRefusal::NameTaken: // ENOTEMPTY and EEXIST
        return DeletionRefusal::NoLongerEmpty;
    case RenameRefusal::NoPermission:
        return DeletionRefusal::NoPermission;
    case RenameRefusal::InUse:
        return DeletionRefusal::InUse;
    default: // no refusal of a removal
        return std::nullopt;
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

DeletionRun::DeletionRun(const QList<FolderItem>& folders) : m_folders(folders)
{
    setTotal(m_folders.size());
}

void DeletionRun::stepAt(qsizetype item)
{
    const FolderItem& listed = m_folders.at(item);
    // Found afresh, so that the checks read the disk as it is now and not the scan's listing.
    const auto folder = GetFolderItem(listed.GetSaveInfo());
    try {
        // The checks in this order, each made now: a folder, empty, named "images".
        if (!folder || !folder->Directory() || folder->isMountPoint() || folder->Count() != 0 ||
            !isImagesFolderName(folder->Name())) {
            ++m_result.passedOver;
            return;
        }
        folder->Delete();
    } catch (const FileSystemError& error) {
        if (error.notThere()) {
            ++m_result.passedOver;
            return;
        }
        const auto refusal = refusalOf(error.errorNumber());
        if (!refusal)
            throw;
        m_result.refused.push_back({folder->relativePath(), *refusal});
        return;
    }
    m_result.deleted.push_back(folder->relativePath());
}

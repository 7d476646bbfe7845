// SPDX-License-Identifier: GPL-3.0-or-later
#include "rename_undo_run.h"

#include "platform/core/composed_form.h"
#include "platform/core/file_system_error.h"
#include "platform/core/folder_handles.h"
#include "platform/core/localized_string.h"

#include <optional>
#include <utility>

namespace {

std::optional<UndoRefusal> refusalOf(int errorNumber)
{
    if (FileSystemError::isNotThere(errorNumber))
        return UndoRefusal::Gone;
    switch (renameRefusalOf(errorNumber).value_or(RenameRefusal::RenamedSinceScan)) {
    case RenameRefusal::NameTaken:
        return UndoRefusal::NameTaken;
    case RenameRefusal::NoPermission:
        return UndoRefusal::NoPermission;
    case RenameRefusal::NameTooLong:
        return UndoRefusal::NameTooLong;
    case RenameRefusal::ChangedMeanwhile:
        return UndoRefusal::ChangedMeanwhile;
    case RenameRefusal::InUse:
        return UndoRefusal::InUse;
    case RenameRefusal::CannotPromise:
        return UndoRefusal::CannotPromise;
    case RenameRefusal::CrossDevice:
        return UndoRefusal::CrossDevice;
    case RenameRefusal::RenamedSinceScan: // never an error number's: no refusal
    case RenameRefusal::NotFoundAgain:
        break;
    }
    return std::nullopt;
}

} // namespace

QString refusalText(UndoRefusal reason)
{
    switch (reason) {
    case UndoRefusal::Gone:
        //% "It is no longer there."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kUndoRefusedGone"),
                                        u"It is no longer there.", {});
    case UndoRefusal::RenamedSince:
        //% "It has been renamed again since; that name is kept."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kUndoRefusedRenamedSince"),
                                        u"It has been renamed again since; that name is kept.", {});
    case UndoRefusal::NameTaken:
        //% "Another item in its folder now has its previous name."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kUndoRefusedNameTaken"),
                                        u"Another item in its folder now has its previous name.",
                                        {});
    case UndoRefusal::NoPermission:
        return refusalText(RenameRefusal::NoPermission);
    case UndoRefusal::NameTooLong:
        return refusalText(RenameRefusal::NameTooLong);
    case UndoRefusal::InUse:
        return refusalText(RenameRefusal::InUse);
    case UndoRefusal::CannotPromise:
        return refusalText(RenameRefusal::CannotPromise);
    case UndoRefusal::ChangedMeanwhile:
        return refusalText(RenameRefusal::ChangedMeanwhile);
    case UndoRefusal::CrossDevice:
        return refusalText(RenameRefusal::CrossDevice);
    case UndoRefusal::ChangedSince:
        //% "It changed since the run, so it may be another item; its name is kept."
        return SystemGetLocalizedString(
            QT_TRID_NOOP("Engine.kUndoRefusedChangedSince"),
            u"It changed since the run, so it may be another item; its name is kept.", {});
    }
    return {};
}

RenameUndoRun::RenameUndoRun(QList<RenamedItem> renamed) : m_items(std::move(renamed))
{
    // Taken before anything is renamed, so that running out of memory changes nothing.
    m_result.restored.reserve(m_items.size());
    setTotal(m_items.size());
}

void RenameUndoRun::stepAt(qsizetype at)
{
    // Taken from the end rather than from a reversed copy, which would cost the list once more.
    const RenamedItem& renamed = m_items.at(total() - 1 - at);
    const RenameWaysScope ways(*m_renameWays);
    // Only what the run did is taken back; a name given since is the user's. Compared as bytes
    // where the run recorded them, else in one normal form (names are read in NFC).
    const auto hasNewName = [&renamed](const FolderItem& item) {
        return renamed.newNativeName.isEmpty() ? item.Name() == composedForm(renamed.newName)
                                               : item.nativeName() == renamed.newNativeName;
    };
    const auto item = GetFolderItem(renamed.locator);
    if (!item) {
        // Without a birth time, an item renamed or changed since no longer has its witness.
        UndoRefusal reason = UndoRefusal::Gone;
        if (const auto unwitnessed = itemWithoutWitness(renamed.locator))
            reason =
                hasNewName(*unwitnessed) ? UndoRefusal::ChangedSince : UndoRefusal::RenamedSince;
        m_result.refused.push_back({renamed, reason});
        return;
    }
    const bool renamedSince = !hasNewName(*item);
    if (renamedSince) {
        m_result.refused.push_back({renamed, UndoRefusal::RenamedSince});
        return;
    }
    if (m_whenRestored)
        m_whenRestored(renamed, false);
    // The exact bytes the item had, whatever their normal form or encoding.
    const QByteArray previous = !renamed.previousNativeName.isEmpty()
                                    ? renamed.previousNativeName
                                    : composedForm(renamed.previousName).toUtf8();
    try {
        item->setNativeName(previous);
    } catch (const FileSystemError& error) {
        if (!renamedAfterAll(renamed.locator, error, previous)) {
            const auto refusal = refusalOf(error.errorNumber());
            if (!refusal)
                throw;
            m_result.refused.push_back({renamed, *refusal});
            return;
        }
    }
    m_result.restored.push_back(renamed);
    if (m_whenRestored)
        m_whenRestored(renamed, true);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "renaming_run.h"

#include "name_repair.h"

#include "platform/core/file_system_error.h"
#include "platform/core/folder_handles.h"
#include "platform/core/localized_string.h"

#include <cerrno>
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
    m_result.renamed.reserve(total());
}

void RenamingRun::step()
{
    if (atEnd())
        return;
    const CorrectionRow& row = m_rows.at(m_chosen[std::size_t(m_next)]);
    ++m_next;
    const FolderHandleScope handles;
    try {
        renameRow(row);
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

void RenamingRun::renameRow(const CorrectionRow& row)
{
    // Found only when the very item of the scan is there now; a replacement is never found.
    const auto item = GetFolderItem(row.locator);
    if (!item) {
        ++m_result.passedOver;
        return;
    }
    const QString present = item->Name();
    const QString before = pathBeforeRun(*item);
    const QByteArray nativeBefore = nativePathBeforeRun(*item);
    // The row's repair belongs to the row's name only. Someone may have renamed the item since the
    // scan, perhaps mending it by hand: the repair of that new name would garble it.
    const bool renamedSince =
        present != row.name || (row.damage == NameDamage::Windows1252Bytes &&
                                RepairWindows1252Bytes(item->nativeName()) != row.repairedName);
    if (renamedSince) {
        m_result.refused.push_back({before, nativeBefore, present, row.repairedName,
                                    RenameRefusal::RenamedSinceScan, row.locator});
        return;
    }
    const QByteArray previousNative = item->nativeName();
    const QByteArray newNative = row.repairedName.normalized(QString::NormalizationForm_C).toUtf8();
    try {
        item->setNativeName(newNative);
    } catch (const FileSystemError& error) {
        if (isGone(error.errorNumber())) {
            ++m_result.passedOver;
            return;
        }
        const auto refusal = renameRefusalOf(error.errorNumber());
        if (!refusal)
            throw;
        m_result.refused.push_back(
            {before, nativeBefore, present, row.repairedName, *refusal, row.locator});
        return;
    }
    if (item->Directory())
        m_previousFolderNames.insert(item->nodeId(), {present, previousNative});
    m_result.renamed.push_back(
        {before, present, row.repairedName, row.locator, nativeBefore, previousNative, newNative});
}

QString RenamingRun::pathBeforeRun(const FolderItem& item) const
{
    if (m_previousFolderNames.isEmpty())
        return item.relativePath();
    // The item's own present name, and above it each folder under the name it had before the run.
    QString path = item.Name();
    for (auto folder = item.Parent(); folder && folder->Parent(); folder = folder->Parent()) {
        const auto previous = m_previousFolderNames.constFind(folder->nodeId());
        path = (previous != m_previousFolderNames.cend() ? previous->first : folder->Name()) +
               QLatin1Char('/') + path;
    }
    return path;
}

QByteArray RenamingRun::nativePathBeforeRun(const FolderItem& item) const
{
    if (m_previousFolderNames.isEmpty())
        return item.nativeRelativePath();
    QByteArray path = item.nativeName();
    for (auto folder = item.Parent(); folder && folder->Parent(); folder = folder->Parent()) {
        const auto previous = m_previousFolderNames.constFind(folder->nodeId());
        path =
            (previous != m_previousFolderNames.cend() ? previous->second : folder->nativeName()) +
            '/' + path;
    }
    return path;
}

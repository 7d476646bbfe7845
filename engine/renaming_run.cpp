#include "renaming_run.h"

#include "name_repair.h"

#include "platform/core/file_system_error.h"
#include "platform/core/localized_string.h"

#include <cerrno>
#include <optional>

namespace {

std::optional<RenameRefusal> refusalOf(int errorNumber)
{
    switch (errorNumber) {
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
    try {
        renameRow(row);
    } catch (...) {
        m_next = total();
        throw;
    }
}

void RenamingRun::run(const Progress& progress)
{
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
    if (!item || !item->hasTextName()) {
        ++m_result.passedOver;
        return;
    }
    // Always the repair of the name the item has now, which someone may have changed since the
    // scan; the name shown in the row is not used.
    const QString present = item->Name();
    const QString repaired = RepairName(present);
    if (!NeedsRepair(present, repaired)) {
        ++m_result.passedOver;
        return;
    }

    const QString before = pathBeforeRun(*item);
    try {
        item->setName(repaired);
    } catch (const FileSystemError& error) {
        if (isGone(error.errorNumber())) {
            ++m_result.passedOver;
            return;
        }
        const auto refusal = refusalOf(error.errorNumber());
        if (!refusal)
            throw;
        m_result.refused.push_back({before, present, repaired, *refusal, row.locator});
        return;
    }
    if (item->Directory())
        m_previousFolderNames.insert(item->nodeId(), present);
    m_result.renamed.push_back({before, present, repaired, row.locator});
}

QString RenamingRun::pathBeforeRun(const FolderItem& item) const
{
    if (m_previousFolderNames.isEmpty())
        return item.relativePath();
    // The item's own present name, and above it each folder under the name it had before the run.
    QString path = item.Name();
    for (auto folder = item.Parent(); folder && folder->Parent(); folder = folder->Parent())
        path =
            m_previousFolderNames.value(folder->nodeId(), folder->Name()) + QLatin1Char('/') + path;
    return path;
}

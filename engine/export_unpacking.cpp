// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_unpacking.h"

#include "zip_entry_name.h"
#include "zip_reader.h"

#include "platform/core/file_system_error.h"
#include "platform/core/folder_handles.h"
#include "platform/core/new_folder_tree.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <limits>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

// Folders are told by their place in the plan's list, which is not always their place among the
// folders made (NewFolderTree::FolderIndex): the disk may refuse one.
using PlannedIndex = std::size_t;

struct PlannedFolder
{
    PlannedIndex parent = 0;
    QByteArray name;
    QString shown; // its path below the new folder, for the report
    std::optional<Timestamp> modified;
};

struct PlannedFile
{
    PlannedIndex folder = 0;
    QByteArray name;
    QString shown;
    qint64 size = 0;
    std::optional<Timestamp> modified;
};

// What the unpack will make, worked out from the headers alone, before anything is written.
struct UnpackPlan
{
    std::vector<PlannedFolder> folders{PlannedFolder{}}; // the first is the new folder itself
    std::vector<std::optional<PlannedFile>> files;       // by entry, in the zip's order
    QList<RefusedEntry> refused;
    qint64 bytes = 0;
};

class Planner
{
public:
    explicit Planner(bool ignoresCase) : m_ignoresCase(ignoresCase) {}

    void add(const ZipEntryHeader& header)
    {
        m_plan.files.emplace_back();
        ZipEntryName name = readZipEntryName(header.nameBytes, header.saysUtf8);
        if (header.nameUnreadable)
            name.refusal = UnpackRefusal::NotText;
        if (!name.refusal && header.kind == ItemKind::Link)
            name.refusal = UnpackRefusal::Link;
        if (!name.refusal && header.kind != ItemKind::File && header.kind != ItemKind::Directory)
            name.refusal = UnpackRefusal::NotFileOrFolder;
        if (name.refusal) {
            m_plan.refused.push_back({name.shown, *name.refusal});
            return;
        }
        if (name.parts.isEmpty())
            return; // "./": the new folder itself
        PlannedIndex folder = 0;
        for (qsizetype i = 0; i + 1 < name.parts.size(); ++i) {
            const auto found = folderFor(folder, name.parts.at(i));
            if (!found) {
                m_plan.refused.push_back({name.shown, UnpackRefusal::InsideFile});
                return;
            }
            folder = *found;
        }
        const QString& last = name.parts.last();
        const auto taken = m_taken.constFind(keyOf(folder, last));
        if (header.kind == ItemKind::Directory && (taken == m_taken.cend() || taken->folder)) {
            // A folder listed again, or after the entries inside it: one folder all the same.
            m_plan.folders.at(*folderFor(folder, last)).modified = header.modified;
            return;
        }
        if (taken != m_taken.cend()) {
            m_plan.refused.push_back({name.shown, UnpackRefusal::SameNameAsEarlier});
            return;
        }
        m_taken.insert(keyOf(folder, last), {false, 0});
        m_plan.files.back() =
            PlannedFile{folder, last.toUtf8(), name.shown, header.size, header.modified};
        m_plan.bytes += header.size;
    }

    UnpackPlan take() { return std::move(m_plan); }

private:
    struct Taken
    {
        bool folder;
        PlannedIndex index; // of the folder; 0 for a file
    };

    // Names are one where the disk takes them as one: in NFC always (they are read so), in case
    // too where the disk ignores it.
    QString keyOf(PlannedIndex folder, const QString& name) const
    {
        return QString::number(folder) + u'/' + (m_ignoresCase ? name.toCaseFolded() : name);
    }

    // The folder named name in folder, planned now if need be; nothing when a file has the name.
    std::optional<PlannedIndex> folderFor(PlannedIndex folder, const QString& name)
    {
        const QString key = keyOf(folder, name);
        if (const auto taken = m_taken.constFind(key); taken != m_taken.cend())
            return taken->folder ? std::optional(taken->index) : std::nullopt;
        const QString shown = folder == 0 ? name : m_plan.folders.at(folder).shown + u'/' + name;
        m_plan.folders.push_back({folder, name.toUtf8(), shown, std::nullopt});
        const PlannedIndex index = m_plan.folders.size() - 1;
        m_taken.insert(key, {true, index});
        return index;
    }

    bool m_ignoresCase;
    QHash<QString, Taken> m_taken;
    UnpackPlan m_plan;
};

// The sum of the sizes the headers give, held at the largest number where the zip's sizes (64
// bits of the zip's own, read as signed) would run past it.
qint64 declaredBytes(const std::vector<ZipEntryHeader>& headers)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    qint64 bytes = 0;
    for (const ZipEntryHeader& header : headers) {
        if (header.kind != ItemKind::File)
            continue;
        if (header.size < 0 || header.size > most - bytes)
            return most;
        bytes += header.size;
    }
    return bytes;
}

// Before anything is made: a zip whose entries would expand far past the zip, or past the free
// space of the disk, is refused whole.
void checkExpansion(qint64 bytes, const QByteArray& zipPath, const QByteArray& place,
                    const UnpackLimits& limits)
{
    const qint64 zipBytes = QFileInfo(QFile::decodeName(zipPath)).size();
    if (bytes > limits.alwaysAllowed && bytes / limits.ratio > zipBytes)
        throw UnpackError(UnpackFailure::ExpandsTooFar,
                          QStringLiteral("%1 bytes from a zip of %2").arg(bytes).arg(zipBytes));
    const qint64 free = freeSpaceAt(place);
    if (bytes > free)
        throw UnpackError(UnpackFailure::NotEnoughSpace,
                          QStringLiteral("%1 bytes, %2 free").arg(bytes).arg(free));
}

void writeAll(int fd, QByteArrayView data, const NewFolderTree& tree,
              NewFolderTree::FolderIndex folder, const PlannedFile& file)
{
    while (!data.isEmpty()) {
        const ssize_t written = ::write(fd, data.data(), size_t(data.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            throw FileSystemError::fromErrno(tree.nativePathBelow(folder, file.name), errno);
        data = data.sliced(written);
    }
}

class Writer
{
public:
    Writer(NewFolderTree& tree, const UnpackProgress& progress, qint64 total)
        : m_tree(tree), m_progress(progress), m_total(total)
    {
    }

    // Writes the present entry of data as file; false when the name is taken after all (the disk
    // takes two names as one that the plan did not).
    bool write(ZipDataReader& data, NewFolderTree::FolderIndex folder, const PlannedFile& file)
    {
        int fd = -1;
        try {
            fd = m_tree.makeFile(folder, file.name);
        } catch (const FileSystemError& error) {
            if (error.errorNumber() == EEXIST)
                return false;
            throw;
        }
        try {
            qint64 written = 0;
            for (QByteArrayView block = data.nextBlock(); !block.isEmpty();
                 block = data.nextBlock()) {
                // Checked as it comes: an entry never writes more than its header said, so the
                // check of the whole zip before holds.
                written += block.size();
                if (written > file.size)
                    throw UnpackError(UnpackFailure::NotReadable,
                                      QStringLiteral("an entry holds more than its header says"));
                writeAll(fd, block, m_tree, folder, file);
                tellProgress(block.size());
            }
            if (written != file.size)
                throw UnpackError(UnpackFailure::NotReadable,
                                  QStringLiteral("an entry holds less than its header says"));
        } catch (...) {
            close(fd);
            throw;
        }
        m_tree.finishFile(fd, file.modified);
        return true;
    }

    void tellProgress(qint64 bytes)
    {
        m_done += bytes;
        if (m_progress && !m_progress(m_done, m_total))
            throw UnpackError(UnpackFailure::Cancelled);
    }

private:
    NewFolderTree& m_tree;
    const UnpackProgress& m_progress;
    qint64 m_total;
    qint64 m_done = 0;
};

void writePlan(NewFolderTree& tree, UnpackPlan& plan, const QByteArray& zipPath,
               const UnpackProgress& progress, UnpackResult& result)
{
    // Planned folders come after the folder they are in, so each is made in its folder. A disk
    // that takes two names as one where the plan could not tell (a FUSE disk hides that it
    // ignores case) refuses the later folder, and so everything in it.
    std::vector<std::optional<NewFolderTree::FolderIndex>> made(plan.folders.size());
    made[0] = 0;
    for (PlannedIndex i = 1; i < plan.folders.size(); ++i) {
        const PlannedFolder& folder = plan.folders[i];
        if (!made[folder.parent])
            continue;
        try {
            made[i] = tree.makeFolder(*made[folder.parent], folder.name);
            ++result.folders;
        } catch (const FileSystemError& error) {
            if (error.errorNumber() != EEXIST)
                throw;
            result.refused.push_back({folder.shown, UnpackRefusal::SameNameAsEarlier});
        }
    }
    Writer writer(tree, progress, plan.bytes);
    writer.tellProgress(0);
    ZipDataReader data(zipPath);
    for (std::size_t entry = 0; entry < plan.files.size() && data.nextEntry(); ++entry) {
        const std::optional<PlannedFile>& file = plan.files[entry];
        if (!file)
            continue;
        if (made[file->folder] && writer.write(data, *made[file->folder], *file))
            ++result.files;
        else
            result.refused.push_back({file->shown, UnpackRefusal::SameNameAsEarlier});
    }
    // Last, since every entry made in a folder changes its modification time.
    for (PlannedIndex i = 1; i < plan.folders.size(); ++i) {
        if (made[i] && plan.folders[i].modified)
            tree.setFolderTime(*made[i], *plan.folders[i].modified);
    }
}

} // namespace

QString unpackFolderName(const QByteArray& zipPath)
{
    const QString name = QFileInfo(QFile::decodeName(zipPath)).fileName();
    const bool zipSuffix = name.endsWith(u".zip", Qt::CaseInsensitive) && name.size() > 4;
    return zipSuffix ? name.chopped(4) : name;
}

UnpackResult unpackExport(const QByteArray& zipPath, const QByteArray& place,
                          const UnpackProgress& progress, const UnpackLimits& limits)
{
    const QByteArray where =
        place.isEmpty() ? QFile::encodeName(QFileInfo(QFile::decodeName(zipPath)).absolutePath())
                        : place;
    const std::vector<ZipEntryHeader> headers = readZipHeaders(zipPath);
    checkExpansion(declaredBytes(headers), zipPath, where, limits);

    const FolderHandleScope handles;
    NewFolderTree tree(where, unpackFolderName(zipPath));
    UnpackResult result;
    result.folder = tree.nativePath();
    try {
        Planner planner(tree.ignoresCase());
        for (const ZipEntryHeader& header : headers)
            planner.add(header);
        UnpackPlan plan = planner.take();
        result.refused = plan.refused;
        writePlan(tree, plan, zipPath, progress, result);
    } catch (...) {
        tree.removeAll();
        throw;
    }
    return result;
}

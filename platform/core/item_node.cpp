#include "item_node.h"

#include "file_system_error.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The chain from the root down to node; paths are built from it in one allocation, since a scan
// asks for one path per listed item.
QVarLengthArray<const ItemNode*, 32> chainTo(const ItemNode& node)
{
    QVarLengthArray<const ItemNode*, 32> chain;
    for (const ItemNode* n = &node; n; n = n->parent.get())
        chain.append(n);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

} // namespace

QByteArray ItemNode::nativePath() const
{
    const auto chain = chainTo(*this);
    qsizetype size = 0;
    for (const ItemNode* n : chain)
        size += n->nativeName.size() + 1;
    QByteArray path;
    path.reserve(size);
    for (const ItemNode* n : chain) {
        if (!path.isEmpty() && !path.endsWith('/'))
            path += '/';
        path += n->nativeName;
    }
    return path;
}

QString ItemNode::relativePath() const
{
    const auto chain = chainTo(*this);
    qsizetype size = 0;
    for (const ItemNode* n : chain)
        size += n->name.size() + 1;
    QString path;
    path.reserve(size);
    for (qsizetype i = 1; i < chain.size(); ++i) {
        if (i > 1)
            path += QLatin1Char('/');
        path += chain[i]->name;
    }
    return path;
}

void ItemNode::setNativeName(const QByteArray& newName)
{
    nativeName = newName;
    const auto text = decodeFileName(newName);
    nameIsValidText = text.has_value();
    name = text.value_or(QString());
}

void ItemNode::setRenamedTo(const QByteArray& newNativeName, const QString& newName)
{
    nativeName = newNativeName;
#if defined(__APPLE__)
    name = newName.normalized(QString::NormalizationForm_C);
#else
    name = newName;
#endif
    nameIsValidText = true;
}

std::optional<QString> decodeFileName(const QByteArray& nativeName)
{
    const bool ascii = std::all_of(nativeName.cbegin(), nativeName.cend(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return QString::fromLatin1(nativeName);
    if (!QByteArrayView(nativeName).isValidUtf8())
        return std::nullopt;
    QString text = QString::fromUtf8(nativeName);
#if defined(__APPLE__)
    text = text.normalized(QString::NormalizationForm_C);
#endif
    return text;
}

namespace {

// The status of the item at path when it is the item of identity.
std::optional<ItemStatus> itemAt(const QByteArray& path, const ItemIdentity& identity)
{
    auto status = statusAt(path);
    if (status && identity.matches(*status))
        return status;
    return std::nullopt;
}

bool isItemAt(const QByteArray& path, const ItemIdentity& identity)
{
    return itemAt(path, identity).has_value();
}

QByteArray joinPath(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// Looks for the item among the entries of the folder at folderPath, by inode and then identity.
std::optional<QByteArray> findRenamedEntry(const QByteArray& folderPath,
                                           const ItemIdentity& identity)
{
    DIR* dir = opendir(folderPath.constData());
    if (!dir)
        return std::nullopt;
    std::optional<QByteArray> found;
    while (const dirent* entry = readdir(dir)) {
        if (quint64(entry->d_ino) != identity.inode)
            continue;
        const QByteArray name(entry->d_name);
        if (name != "." && name != ".." && isItemAt(joinPath(folderPath, name), identity)) {
            found = name;
            break;
        }
    }
    closedir(dir);
    return found;
}

} // namespace

std::optional<QByteArray> resolveNode(ItemNode& node, ItemStatus* found)
{
    if (!node.identity)
        return std::nullopt;
    auto remember = [found](const std::optional<ItemStatus>& status) {
        if (found)
            *found = *status;
    };
    const QByteArray recorded = node.nativePath();
    if (const auto status = itemAt(recorded, *node.identity)) {
        remember(status);
        return recorded;
    }
    if (!node.parent)
        return std::nullopt;

    const auto folder = resolveNode(*node.parent);
    if (!folder)
        return std::nullopt;
    const QByteArray besideOldName = joinPath(*folder, node.nativeName);
    if (const auto status = itemAt(besideOldName, *node.identity)) {
        remember(status);
        return besideOldName;
    }
    const auto newName = findRenamedEntry(*folder, *node.identity);
    if (!newName)
        return std::nullopt;
    const QByteArray path = joinPath(*folder, *newName);
    const auto status = itemAt(path, *node.identity);
    if (!status)
        return std::nullopt;
    remember(status);
    node.setNativeName(*newName);
    return path;
}

namespace {

ItemKind kindOfEntry(int dirFd, const dirent& entry)
{
    switch (entry.d_type) {
    case DT_DIR:
        return ItemKind::Directory;
    case DT_LNK:
        return ItemKind::Link;
    case DT_REG:
        return ItemKind::File;
    case DT_UNKNOWN:
        break;
    default:
        return ItemKind::Other;
    }
    struct stat st;
    if (fstatat(dirFd, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return ItemKind::Unknown;
    return kindOfMode(st.st_mode);
}

QString pathText(const QByteArray& nativePath)
{
    return QString::fromUtf8(nativePath);
}

} // namespace

namespace {

constexpr qint64 nanosecondsPerSecond = 1'000'000'000;

Timestamp shifted(Timestamp t, qint64 nanoseconds)
{
    const qint64 total = t.nanoseconds + nanoseconds;
    qint64 seconds = t.seconds + total / nanosecondsPerSecond;
    qint64 rest = total % nanosecondsPerSecond;
    if (rest < 0) {
        rest += nanosecondsPerSecond;
        --seconds;
    }
    return {seconds, rest};
}

// A folder not changed for this long before it is read holds only entries born well before the
// read: making, moving or renaming an entry changes its folder.
constexpr qint64 quietFolderNanoseconds = 200'000'000;
// The entries are then taken as born before the read less this much, which covers the file
// system stamping its items with a clock a little coarser than ours.
constexpr qint64 clockSlackNanoseconds = 50'000'000;

std::optional<Timestamp> entriesBornBefore(const ItemStatus& folder, Timestamp readStarted)
{
    if (!folder.birth || !folder.changed)
        return std::nullopt;
    if (*folder.changed >= shifted(readStarted, -quietFolderNanoseconds))
        return std::nullopt;
    return shifted(readStarted, -clockSlackNanoseconds);
}

} // namespace

DirectoryListing readDirectory(ItemNode& node)
{
    const QByteArray path = node.nativePath();
    const Timestamp readStarted = fileSystemClockNow();
    // O_NOFOLLOW: a folder that was replaced by a link since it was listed is not entered.
    const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        throw FileSystemError::fromErrno(pathText(path), errno);
    DirectoryListing listing;
    if (const auto status = statusOfOpenFile(fd)) {
        // A folder that took the place of the one listed before is not read as if it were it.
        if (node.identity && !node.identity->matches(*status)) {
            close(fd);
            throw FileSystemError::fromErrno(pathText(path), ENOENT);
        }
        node.identity = ItemIdentity::of(*status);
        listing.device = status->device;
        listing.entriesBornBefore = entriesBornBefore(*status, readStarted);
    }
    DIR* dir = fdopendir(fd);
    if (!dir) {
        const int error = errno;
        close(fd);
        throw FileSystemError::fromErrno(pathText(path), error);
    }

    errno = 0;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        DirectoryEntry listed{QByteArray(name), kindOfEntry(dirfd(dir), *entry),
                              quint64(entry->d_ino), std::nullopt};
        if (!listing.entriesBornBefore) {
            const auto status = statusIn(dirfd(dir), name);
            if (status && status->inode == listed.inode)
                listed.identity = ItemIdentity::of(*status);
        }
        listing.entries.push_back(std::move(listed));
        errno = 0;
    }
    const int readError = errno;
    closedir(dir);
    if (readError != 0)
        throw FileSystemError::fromErrno(pathText(path), readError);

    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) {
                  return a.nativeName < b.nativeName;
              });
    return listing;
}

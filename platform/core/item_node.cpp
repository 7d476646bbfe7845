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

// The nodes from the root down to node. Paths are built often (every look at an item on disk),
// so they are built in one allocation rather than one per folder on the way.
QVarLengthArray<const ItemNode*, 32> chainTo(const ItemNode& node)
{
    QVarLengthArray<const ItemNode*, 32> chain;
    for (const ItemNode* at = &node; at; at = at->parent.get())
        chain.append(at);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

} // namespace

QByteArray ItemNode::nativePath() const
{
    if (!parent)
        return nativeName;
    const auto chain = chainTo(*this);
    qsizetype size = 0;
    for (const ItemNode* at : chain)
        size += at->nativeName.size() + 1;
    QByteArray path;
    path.reserve(size);
    for (const ItemNode* at : chain) {
        if (!path.isEmpty() && !path.endsWith('/'))
            path += '/';
        path += at->nativeName;
    }
    return path;
}

QString ItemNode::relativePath() const
{
    if (!parent)
        return {};
    const auto chain = chainTo(*this);
    qsizetype size = 0;
    for (const ItemNode* at : chain)
        size += at->name.size() + 1;
    QString path;
    path.reserve(size);
    for (qsizetype i = 1; i < chain.size(); ++i) { // below the root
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
    if (status && status->identity == identity)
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
std::optional<QByteArray> findRenamedEntry(const QByteArray& folderPath, const ItemIdentity& identity)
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
    if (S_ISDIR(st.st_mode))
        return ItemKind::Directory;
    if (S_ISLNK(st.st_mode))
        return ItemKind::Link;
    return S_ISREG(st.st_mode) ? ItemKind::File : ItemKind::Other;
}

QString pathText(const QByteArray& nativePath)
{
    return QString::fromUtf8(nativePath);
}

} // namespace

std::vector<DirectoryEntry> readDirectory(ItemNode& node)
{
    const QByteArray path = node.nativePath();
    // O_NOFOLLOW: a folder that was replaced by a link since it was listed is not entered.
    const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        throw FileSystemError::fromErrno(pathText(path), errno);
    if (const auto status = statusOfOpenFile(fd))
        node.identity = status->identity;
    DIR* dir = fdopendir(fd);
    if (!dir) {
        const int error = errno;
        close(fd);
        throw FileSystemError::fromErrno(pathText(path), error);
    }

    std::vector<DirectoryEntry> entries;
    errno = 0;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        entries.push_back({QByteArray(name), kindOfEntry(dirfd(dir), *entry), quint64(entry->d_ino)});
        errno = 0;
    }
    const int readError = errno;
    closedir(dir);
    if (readError != 0)
        throw FileSystemError::fromErrno(pathText(path), readError);

    std::sort(entries.begin(), entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.nativeName < b.nativeName; });
    return entries;
}

#include "folder_item.h"

#include "file_system_error.h"
#include "item_node.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// rename(2) without ever replacing the target: the file system checks and renames in one step,
// so no other item can slip in between. 0 on success, else -1 with errno set.
int renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
#if defined(__linux__)
    return renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
#elif defined(__APPLE__)
    return renamex_np(from.constData(), to.constData(), RENAME_EXCL);
#else
#error "No rename that refuses to replace an existing item is known on this system."
#endif
}

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

} // namespace

FolderItem::FolderItem(std::shared_ptr<ItemNode> node) : m_node(std::move(node)) {}

FolderItem FolderItem::fromPath(const QString& path)
{
    const QByteArray absolute = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    char* canonical = realpath(absolute.constData(), nullptr);
    if (!canonical)
        throw FileSystemError::fromErrno(path, errno);
    auto node = std::make_shared<ItemNode>();
    node->nativeName = QByteArray(canonical);
    std::free(canonical);
    const auto status = statusAt(node->nativeName);
    if (!status)
        throw FileSystemError::fromErrno(path, errno);
    node->identity = ItemIdentity::of(*status);
    node->inodeSeen = status->inode;
    node->kind = status->kind;
    node->name = QFileInfo(QFile::decodeName(node->nativeName)).fileName();
    return FolderItem(std::move(node));
}

QString FolderItem::Name() const
{
    return m_node->name;
}

bool FolderItem::hasTextName() const
{
    return m_node->nameIsValidText;
}

QString FolderItem::DisplayName() const
{
    if (!m_node->parent && m_node->name.isEmpty())
        return QStringLiteral("/");
    return m_node->name;
}

const DirectoryListing& FolderItem::listing() const
{
    if (!m_listing)
        m_listing = std::make_shared<const DirectoryListing>(readDirectory(*m_node));
    return *m_listing;
}

int FolderItem::Count() const
{
    return int(listing().entries.size());
}

FolderItem FolderItem::Item(int index) const
{
    const DirectoryListing& folder = listing();
    if (index < 1 || index > int(folder.entries.size()))
        throw FileSystemError(path(), QStringLiteral("No item number %1").arg(index));
    const DirectoryEntry& entry = folder.entries[std::size_t(index - 1)];
    auto child = std::make_shared<ItemNode>();
    child->parent = m_node;
    child->setNativeName(entry.nativeName);
    child->kind = entry.kind;
    child->inodeSeen = entry.inode;
    if (entry.identity)
        child->identity = entry.identity;
    else if (folder.entriesBornBefore)
        child->identity =
            ItemIdentity::bornBefore(folder.device, entry.inode, *folder.entriesBornBefore);
    return FolderItem(std::move(child));
}

bool FolderItem::Directory() const
{
    return m_node->kind == ItemKind::Directory;
}

bool FolderItem::ignoresCase() const
{
#if defined(__APPLE__) && defined(_PC_CASE_SENSITIVE)
    // APFS and HFS+ ignore case unless the volume was made case-sensitive.
    return pathconf(nativePath().constData(), _PC_CASE_SENSITIVE) == 0;
#else
    return false;
#endif
}

bool FolderItem::isLink() const
{
    return m_node->kind == ItemKind::Link;
}

bool FolderItem::Visible() const
{
    if (m_node->nativeName.startsWith('.'))
        return false;
#if defined(__APPLE__)
    const auto status = statusAt(m_node->nativePath());
    return !(status && status->hiddenFlag);
#else
    return true;
#endif
}

bool FolderItem::Exists() const
{
    return statusAt(m_node->nativePath()).has_value();
}

std::optional<FolderItem> FolderItem::Parent() const
{
    if (!m_node->parent)
        return std::nullopt;
    return FolderItem(m_node->parent);
}

void FolderItem::Delete() const
{
    const QByteArray native = nativePath();
    if (rmdir(native.constData()) != 0)
        throw FileSystemError::fromErrno(path(), errno);
}

void FolderItem::setName(const QString& newName) const
{
    if (!m_node->parent)
        throw FileSystemError(path(), QStringLiteral("The chosen folder itself is never renamed"));
    if (!isPlainName(newName))
        throw FileSystemError(path(), QStringLiteral("\u201C%1\u201D is not a name").arg(newName));

    const QByteArray nativeNewName = newName.toUtf8();
    const QByteArray from = m_node->nativePath();
    const QByteArray to = from.chopped(m_node->nativeName.size()) + nativeNewName;
    if (renameWithoutReplacing(from, to) != 0) {
        const int error = errno;
        // Where the file system cannot promise not to replace, nothing is renamed at all.
        if (error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP) {
            throw FileSystemError(
                path(),
                QStringLiteral("%1 (this file system may not be able to rename without "
                               "the risk of replacing another item)")
                    .arg(FileSystemError::fromErrno(QString(), error).reason()),
                error);
        }
        throw FileSystemError::fromErrno(path(), error);
    }
    m_node->setRenamedTo(nativeNewName, newName);
}

FileLocator FolderItem::GetSaveInfo() const
{
    // The identity was taken when the item was listed; an item listed without one (it vanished
    // while its folder was read) gets a locator that finds nothing.
    return FileLocator(m_node);
}

QString FolderItem::path() const
{
    return QString::fromUtf8(nativePath());
}

QByteArray FolderItem::nativePath() const
{
    return m_node->nativePath();
}

QString FolderItem::relativePath() const
{
    return m_node->relativePath();
}

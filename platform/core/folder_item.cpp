// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_item.h"

#include "composed_form.h"
#include "copy_up.h"
#include "entries_by_inode.h"
#include "file_system_error.h"
#include "folder_handles.h"
#include "item_node.h"
#include "lost_replies.h"
#include "mount_points.h"
#include "no_replace_rename.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString pathText(const ItemNode& node)
{
    return QString::fromUtf8(node.nativePath());
}

// The handle of the item's folder with the item still there under its recorded name, or -1 with
// errno set (ENOENT when the item is gone or is another one now).
int folderHoldingItem(ItemNode& node, ItemStatus* status = nullptr)
{
    if (!node.parent || !node.identity) {
        errno = ENOENT;
        return -1;
    }
    const int folder = folderHandle(*node.parent);
    if (folder < 0)
        return -1;
    const auto found = statusIn(folder, node.nativeName().constData());
    if (!found || !node.identity->matches(*found)) {
        errno = ENOENT;
        return -1;
    }
    if (status)
        *status = *found;
    return folder;
}

// Whether the folder entry name of the open folder has another file system mounted on it; also
// when the open folder's own status cannot be read, which then is not gone into or renamed.
bool isMountPointIn(int folder, const char* name, const ItemStatus& entry)
{
    if (entry.kind != ItemKind::Directory)
        return false;
    const auto folderStatus = statusOfOpenFile(folder);
    return !folderStatus || isOtherMount(mountOfFolder(folder, *folderStatus), folder, name, entry);
}

// The folder's handle, or -1 where it is gone (or a link or a file stands in its place); throws
// FileSystemError on any other failure. Call under a FolderHandleScope.
int handleIfThere(ItemNode& folder, const QString& path)
{
    const int handle = folderHandle(folder);
    if (handle < 0 && errno != ENOENT && errno != ENOTDIR && errno != ELOOP)
        throw FileSystemError::fromErrno(path, errno);
    return handle;
}

} // namespace

bool isPlainName(const QByteArray& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains('\0');
}

FolderItem::FolderItem(NodePointer node) : m_node(std::move(node)) {}
FolderItem::FolderItem(const FolderItem&) = default;
FolderItem::FolderItem(FolderItem&&) noexcept = default;
FolderItem& FolderItem::operator=(const FolderItem&) = default;
FolderItem& FolderItem::operator=(FolderItem&&) noexcept = default;
FolderItem::~FolderItem() = default;

FolderItem FolderItem::fresh() const
{
    return FolderItem(m_node);
}

FolderItem FolderItem::forDisplay() const
{
    NodePointer node = m_node->copy();
    node->forDisplay = true;
    return FolderItem(std::move(node));
}

FolderItem FolderItem::fromPath(const QString& path)
{
    return fromNativePath(QFile::encodeName(QFileInfo(path).absoluteFilePath()));
}

FolderItem FolderItem::fromNativePath(const QByteArray& path)
{
    // The one place a path given from outside is resolved, links in it included: the folder the
    // user chose. Its identity is taken from the folder opened here, and every later walk starts
    // by reaching this canonical path again from "/", with no link followed, and checking that
    // identity.
    char* canonical = realpath(path.constData(), nullptr);
    if (!canonical)
        throw FileSystemError::fromErrno(path, errno);
    auto node = NodePointer(new ItemNode);
    const QByteArray canonicalPath(canonical);
    std::free(canonical);
    node->setRootPath(canonicalPath);
    std::optional<ItemStatus> status;
    ItemStatus opened;
    if (const int fd = openChosenFolder(canonicalPath, nullptr, &opened); fd >= 0) {
        status = opened;
        close(fd);
    } else if (errno == ENOTDIR) {
        // Not a folder: looked at only to tell the caller what it is.
        status = statusAt(canonicalPath);
    }
    if (!status)
        throw FileSystemError::fromErrno(path, errno);
    node->identity = ItemIdentity::of(*status);
    node->kind = status->kind;
    return FolderItem(std::move(node));
}

QString FolderItem::Name() const
{
    return m_node->name;
}

QByteArray FolderItem::nativeName() const
{
    const QByteArray stored = m_node->nativeName();
    if (!m_node->parent)
        return stored.mid(stored.lastIndexOf('/') + 1);
    return stored;
}

NameEncoding FolderItem::nameEncoding() const
{
    return m_node->encoding;
}

bool FolderItem::hasTextName() const
{
    return m_node->encoding == NameEncoding::Utf8;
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

const DirectoryEntry& FolderItem::entry(int index) const
{
    const DirectoryListing& folder = listing();
    if (index < 1 || index > int(folder.entries.size()))
        throw FileSystemError(path(), QStringLiteral("No item number %1").arg(index));
    return folder.entries[std::size_t(index - 1)];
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
    auto child = NodePointer(new ItemNode);
    child->parent = m_node;
    child->setNames(entry.nativeName, {entry.name, entry.encoding, entry.nameGivesBytes});
    child->kind = entry.kind;
    child->otherFileSystem = entry.otherFileSystem;
    child->hiddenFlag = entry.hiddenFlag;
    child->forDisplay = m_node->forDisplay;
    if (entry.identity)
        child->identity = entry.identity;
    else if (folder.entriesBornBefore && entry.inode != 0)
        child->identity = ItemIdentity::bornBefore(folder.device, entry.inode,
                                                   *folder.entriesBornBefore, entry.kind);
    return FolderItem(std::move(child));
}

bool FolderItem::Directory() const
{
    return m_node->kind == ItemKind::Directory;
}

bool FolderItem::isLink() const
{
    return m_node->kind == ItemKind::Link;
}

bool FolderItem::isMountPoint() const
{
    return m_node->otherFileSystem;
}

bool FolderItem::ignoresCase() const
{
    return listing().ignoresCase;
}

bool FolderItem::Visible() const
{
    return !m_node->nativeName().startsWith('.') && !m_node->hiddenFlag;
}

bool FolderItem::Exists() const
{
    const FolderHandleScope scope;
    if (!m_node->parent)
        return folderHandle(*m_node) >= 0;
    return folderHoldingItem(*m_node) >= 0;
}

std::optional<FolderItem> FolderItem::Parent() const
{
    if (!m_node->parent)
        return std::nullopt;
    return FolderItem(m_node->parent);
}

std::optional<FolderItem> FolderItem::child(const QByteArray& name) const
{
    if (!isPlainName(name))
        return std::nullopt;
    const FolderHandleScope scope;
    const int folder = handleIfThere(*m_node, path());
    if (folder < 0)
        return std::nullopt;
    const auto status = statusIn(folder, name.constData());
    if (!status) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw FileSystemError::fromErrno(path() + QLatin1Char('/') + QString::fromUtf8(name),
                                         errno);
    }
    auto node = NodePointer(new ItemNode);
    node->parent = m_node;
    node->setNativeName(name);
    node->kind = status->kind;
    node->identity = ItemIdentity::of(*status);
    node->otherFileSystem = isMountPointIn(folder, name.constData(), *status);
    return FolderItem(std::move(node));
}

EntriesByInode FolderItem::entriesByInode() const
{
    const FolderHandleScope scope;
    const int folder = handleIfThere(*m_node, path());
    if (folder < 0)
        return {};
    EntriesByInode entries(folder);
    if (entries.readError() != 0)
        throw FileSystemError::fromErrno(path(), entries.readError());
    return entries;
}

std::optional<Timestamp> FolderItem::changeTime() const
{
    const FolderHandleScope scope;
    ItemStatus status;
    if (!m_node->parent || folderHoldingItem(*m_node, &status) < 0)
        return std::nullopt;
    return status.changed;
}

void FolderItem::Delete() const
{
    const FolderHandleScope scope;
    if (!m_node->parent)
        throw FileSystemError(path(), QStringLiteral("The chosen folder itself is never deleted"));
    ItemStatus status;
    const int folder = folderHoldingItem(*m_node, &status);
    if (folder < 0)
        throw FileSystemError::fromErrno(path(), errno);
    if (status.kind != ItemKind::Directory)
        throw FileSystemError::fromErrno(path(), ENOTDIR);
    // Removes an empty folder only: rmdir's own check, made at the instant of removal.
    if (unlinkat(folder, m_node->nativeName().constData(), AT_REMOVEDIR) != 0)
        throw FileSystemError::fromErrno(path(), errno);
}

void FolderItem::setName(const QString& newName) const
{
    const QString composed = composedForm(newName);
    // Text without surrogates gives its UTF-8 back exactly, so the item takes it as its name as
    // it is, without decoding the bytes again: a run renames thousands of items.
    const bool exact =
        std::none_of(composed.cbegin(), composed.cend(), [](QChar c) { return c.isSurrogate(); });
    rename(composed.toUtf8(), exact ? &composed : nullptr);
}

void FolderItem::setNativeName(const QByteArray& newNativeName) const
{
    rename(newNativeName, nullptr);
}

void FolderItem::rename(const QByteArray& newNativeName, const QString* newName) const
{
    if (!m_node->parent)
        throw FileSystemError(path(), QStringLiteral("The chosen folder itself is never renamed"));
    if (!isPlainName(newNativeName)) {
        throw FileSystemError(
            path(),
            QStringLiteral("\u201C%1\u201D is not a name").arg(QString::fromUtf8(newNativeName)));
    }
    const FolderHandleScope scope;
    ItemStatus present;
    const int folder = folderHoldingItem(*m_node, &present);
    if (folder < 0)
        throw FileSystemError::fromErrno(path(), errno);
    const QByteArray oldName = m_node->nativeName();
    // Linux refuses to rename a mount point (EBUSY), macOS does not: refused on both alike.
    if (isMountPointIn(folder, oldName.constData(), present))
        throw FileSystemError::fromErrno(path(), EBUSY);
    ItemStatus renamed;
    // The witness, the change time, changes with the rename itself: the checks around it go by
    // the rest of the identity.
    int error = renameWithoutReplacing(folder, m_node->parent->identity->device, oldName.constData(),
                                       newNativeName.constData(), m_node->identity->withoutWitness(),
                                       present.kind, renamed);
    if (error == 0 && renameReplyLost())
        error = errno;
    if (error == FileSystemError::changedMeanwhile) {
        throw FileSystemError(path(), QStringLiteral("It changed while it was being renamed"),
                              FileSystemError::changedMeanwhile);
    }
    // Where the file system cannot promise not to replace, nothing is renamed at all.
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP) {
        throw FileSystemError(
            path(),
            QStringLiteral("%1 (this file system cannot rename without the risk of "
                           "replacing another item)")
                .arg(FileSystemError::fromErrno(QString(), error).reason()),
            error);
    }
    if (error != 0)
        throw FileSystemError::fromErrno(path(), error);
    // The look just taken tells the exact birth, or the witness where there is none; an undo
    // report keeps it.
    m_node->identity = m_node->identity->afterRename(renamed);
    if (newName)
        m_node->setNames(newNativeName, {*newName, NameEncoding::Utf8, true});
    else
        m_node->setNativeName(newNativeName);
}

FileLocator FolderItem::GetSaveInfo() const
{
    // The identity was taken when the item was listed; an item listed without one (it vanished
    // while its folder was read) gets a locator that finds nothing.
    return FileLocator(m_node);
}

QString FolderItem::path() const
{
    return pathText(*m_node);
}

QByteArray FolderItem::nativePath() const
{
    return m_node->nativePath();
}

QString FolderItem::relativePath() const
{
    return m_node->relativePath();
}

QByteArray FolderItem::nativeRelativePath() const
{
    return m_node->nativeRelativePath();
}

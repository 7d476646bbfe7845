// SPDX-License-Identifier: GPL-3.0-or-later
#include "new_folder_tree.h"

#include "file_system_error.h"
#include "folder_case.h"
#include "folder_handles.h"
#include "item_node.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr mode_t folderMode = S_IRWXU;
constexpr mode_t fileMode = S_IRUSR | S_IWUSR;
// "Export (2)" up to "Export (999)": a place holding a thousand unpacks of one zip is no place the
// user means.
constexpr int freeNameTries = 999;

NodePointer childNode(const NodePointer& parent, const QByteArray& name)
{
    NodePointer node(new ItemNode);
    node->parent = parent;
    node->kind = ItemKind::Directory;
    node->setNativeName(name);
    return node;
}

} // namespace

qint64 freeSpaceAt(const QByteArray& path)
{
    struct statvfs fileSystem = {};
    if (statvfs(path.constData(), &fileSystem) != 0)
        throw FileSystemError::fromErrno(path, errno);
    return qint64(fileSystem.f_bavail) * qint64(fileSystem.f_frsize);
}

NewFolderTree::NewFolderTree(const QByteArray& placePath, const QString& name)
{
    // The one path resolved: the place the user chose. Everything below is reached from its
    // handle.
    char* canonical = realpath(placePath.constData(), nullptr);
    if (!canonical)
        throw FileSystemError::fromErrno(placePath, errno);
    m_place = NodePointer(new ItemNode);
    m_place->setRootPath(QByteArray(canonical));
    std::free(canonical);

    const FolderHandleScope handles;
    const int placeFd = folderHandle(*m_place);
    if (placeFd < 0)
        throw FileSystemError::fromErrno(placePath, errno);
    for (int n = 1; n <= freeNameTries; ++n) {
        const QByteArray tried =
            (n == 1 ? name : QStringLiteral("%1 (%2)").arg(name).arg(n)).toUtf8();
        if (mkdirat(placeFd, tried.constData(), folderMode) != 0) {
            if (errno == EEXIST)
                continue;
            throw FileSystemError::fromErrno(m_place->nativeName() + '/' + tried, errno);
        }
        m_folders.push_back(childNode(m_place, tried));
        std::optional<ItemStatus> status;
        const int fd = folderHandle(*m_folders.back(), &status);
        if (fd < 0 || !status)
            throw FileSystemError::fromErrno(nativePath(), errno);
        m_made.push_back({-1, tried, ItemIdentity::of(*status), true});
        m_ignoresCase = folderIgnoresCase(fd, status->device);
        return;
    }
    throw FileSystemError::fromErrno(m_place->nativeName() + '/' + name.toUtf8(), EEXIST);
}

NewFolderTree::~NewFolderTree() = default;

QByteArray NewFolderTree::nativePath() const
{
    return m_folders.front()->nativePath();
}

int NewFolderTree::handleOf(FolderIndex folder)
{
    const int fd = folderHandle(*m_folders.at(folder));
    if (fd < 0)
        throw FileSystemError::fromErrno(m_folders.at(folder)->nativePath(), errno);
    return fd;
}

QByteArray NewFolderTree::nativePathBelow(FolderIndex parent, const QByteArray& name) const
{
    return m_folders.at(parent)->nativePath() + '/' + name;
}

void NewFolderTree::record(FolderIndex parent, const QByteArray& name, const ItemStatus& status,
                           bool folder)
{
    m_made.push_back({parent, name, ItemIdentity::of(status), folder});
}

NewFolderTree::FolderIndex NewFolderTree::makeFolder(FolderIndex parent, const QByteArray& name)
{
    const FolderHandleScope handles;
    const int parentFd = handleOf(parent);
    if (mkdirat(parentFd, name.constData(), folderMode) != 0)
        throw FileSystemError::fromErrno(nativePathBelow(parent, name), errno);
    m_folders.push_back(childNode(m_folders.at(parent), name));
    std::optional<ItemStatus> status;
    if (folderHandle(*m_folders.back(), &status) < 0 || !status)
        throw FileSystemError::fromErrno(nativePathBelow(parent, name), errno);
    record(parent, name, *status, true);
    return FolderIndex(m_folders.size() - 1);
}

int NewFolderTree::makeFile(FolderIndex parent, const QByteArray& name)
{
    const FolderHandleScope handles;
    const int fd = openat(handleOf(parent), name.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, fileMode);
    if (fd < 0)
        throw FileSystemError::fromErrno(nativePathBelow(parent, name), errno);
    const auto status = statusOfOpenFile(fd);
    if (!status) {
        const int error = errno;
        close(fd);
        throw FileSystemError::fromErrno(nativePathBelow(parent, name), error);
    }
    record(parent, name, *status, false);
    return fd;
}

void NewFolderTree::finishFile(int fd, const std::optional<Timestamp>& modified)
{
    const MadeItem& file = m_made.back();
    int error = 0;
    if (modified) {
        const timespec times[2] = {{0, UTIME_OMIT},
                                   {time_t(modified->seconds), long(modified->nanoseconds)}};
        if (futimens(fd, times) != 0)
            error = errno;
    }
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        throw FileSystemError::fromErrno(nativePathBelow(file.parent, file.name), error);
}

void NewFolderTree::setFolderTime(FolderIndex folder, Timestamp modified)
{
    const FolderHandleScope handles;
    const ItemNode& node = *m_folders.at(folder);
    const int fd = folderHandle(*m_folders.at(folder));
    const timespec times[2] = {{0, UTIME_OMIT},
                               {time_t(modified.seconds), long(modified.nanoseconds)}};
    if (fd < 0 || futimens(fd, times) != 0)
        throw FileSystemError::fromErrno(node.nativePath(), errno);
}

bool NewFolderTree::removeAll()
{
    const FolderHandleScope handles;
    bool allGone = true;
    for (auto made = m_made.rbegin(); made != m_made.rend(); ++made) {
        const int parentFd =
            made->parent < 0 ? folderHandle(*m_place) : folderHandle(*m_folders.at(made->parent));
        const auto status =
            parentFd < 0 ? std::nullopt : statusIn(parentFd, made->name.constData());
        // Only the very item made: another put in its place since is not ours to remove.
        if (!status || !made->identity.matches(*status) ||
            unlinkat(parentFd, made->name.constData(), made->folder ? AT_REMOVEDIR : 0) != 0)
            allGone = false;
    }
    m_made.clear();
    return allGone;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder tree in a temporary folder, built from raw names so that a test can also make names
// that are not valid UTF-8. Paths are relative to the root and "/"-separated. Items are made
// through folder handles, one name at a time, so that a tree may go deeper than the system's
// PATH_MAX (1,024 bytes on macOS). The root is the canonical path of the temporary folder, as
// the scan records it (on macOS, /var/folders is a link to /private/var/folders).
class TreeFixture
{
public:
    TreeFixture()
    {
        QVERIFY2(m_dir.isValid(), "no temporary folder");
        m_root = QFileInfo(m_dir.path()).canonicalFilePath();
    }
    ~TreeFixture()
    {
        // Give back what a test took away, so that the temporary folder can go.
        for (const QByteArray& path : m_lockedFolders)
            chmod(path.constData(), 0755);
        removeThroughHandles();
    }

    QString root() const { return m_root; }
    QByteArray nativePath(const QByteArray& relative = {}) const
    {
        const QByteArray top = QFile::encodeName(m_root);
        return relative.isEmpty() ? top : top + '/' + relative;
    }
    QString path(const QByteArray& relative = {}) const
    {
        return QString::fromUtf8(nativePath(relative));
    }

    // Whether the file system keeps a name that is not UTF-8 as it was given. APFS refuses one
    // (EILSEQ); a test that needs such names skips there, through NM_SKIP_UNLESS_RAW_NAMES.
    bool keepsNamesThatAreNotUtf8() const
    {
        const QByteArray probe = nativePath(".raw-name-probe");
        const QByteArray name = "Sm\xf8rrebr\xf8"
                                "d \x81";
        if (mkdir(probe.constData(), 0755) != 0)
            return false;
        bool kept = false;
        const int fd = open((probe + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            close(fd);
            if (DIR* dir = opendir(probe.constData())) {
                while (const dirent* entry = readdir(dir)) {
                    const QByteArray found(entry->d_name);
                    kept = kept || found == name;
                    if (found != "." && found != "..")
                        unlink((probe + '/' + found).constData());
                }
                closedir(dir);
            }
        }
        rmdir(probe.constData());
        return kept;
    }

    void makeFolder(const QByteArray& relative)
    {
        QByteArray last;
        const int parent = openParent(relative, true, &last);
        if (parent < 0)
            return fail("the folder above", relative);
        const bool made = mkdirat(parent, last.constData(), 0755) == 0 || errno == EEXIST;
        const int error = errno;
        close(parent);
        if (!made)
            fail("the folder", relative, error);
    }

    void makeFile(const QByteArray& relative, const QByteArray& content = "content")
    {
        QByteArray last;
        const int parent = openParent(relative, true, &last);
        if (parent < 0)
            return fail("the folder above", relative);
        const int fd =
            openat(parent, last.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        const int error = errno;
        close(parent);
        if (fd < 0)
            return fail("the file", relative, error);
        const auto written = write(fd, content.constData(), std::size_t(content.size()));
        close(fd);
        QCOMPARE(written, content.size());
    }

    void makeLink(const QByteArray& relative, const QByteArray& target)
    {
        QByteArray last;
        const int parent = openParent(relative, true, &last);
        if (parent < 0)
            return fail("the folder above", relative);
        const bool made = symlinkat(target.constData(), parent, last.constData()) == 0;
        const int error = errno;
        close(parent);
        if (!made)
            fail("the link", relative, error);
    }

    // Takes the read and search rights of a folder away until the fixture ends.
    // mode: what is left of the folder's permissions (0444: its entries listed, never looked at).
    void lockFolder(const QByteArray& relative, mode_t mode = 0)
    {
        m_lockedFolders.push_back(nativePath(relative));
        QVERIFY(chmod(nativePath(relative).constData(), mode) == 0);
    }

    bool exists(const QByteArray& relative) const
    {
        QByteArray last;
        const int parent = openParent(relative, false, &last);
        if (parent < 0)
            return false;
        struct stat st;
        const bool found = fstatat(parent, last.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        close(parent);
        return found;
    }

    // Every file of the tree with its content, and every folder, as "path" or "path: content".
    QStringList contents() const
    {
        QStringList entries;
        QDirIterator it(root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        const QDir top(root());
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (it.fileInfo().isDir())
                entries << top.relativeFilePath(path);
            else if (file.open(QIODevice::ReadOnly))
                entries << top.relativeFilePath(path) + QStringLiteral(": ") +
                               QString::fromUtf8(file.readAll());
        }
        entries.sort();
        return entries;
    }

private:
    // The folder that holds the last part of relative, reached from the root one name at a time
    // (and made, with create); -1 with errno set where it cannot be reached.
    int openParent(const QByteArray& relative, bool create, QByteArray* last) const
    {
        QByteArrayList parts = relative.split('/');
        *last = parts.takeLast();
        int fd = open(nativePath().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (const QByteArray& part : std::as_const(parts)) {
            if (fd < 0)
                return -1;
            if (create && mkdirat(fd, part.constData(), 0755) != 0 && errno != EEXIST) {
                const int error = errno;
                close(fd);
                errno = error;
                return -1;
            }
            const int next = openat(fd, part.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            const int error = errno;
            close(fd);
            errno = error;
            fd = next;
        }
        return fd;
    }

    void fail(const char* what, const QByteArray& relative, int error = errno) const
    {
        QString message = QStringLiteral("cannot make %1 \u201C%2\u201D: %3")
                              .arg(QLatin1String(what), QString::fromUtf8(relative),
                                   QString::fromLocal8Bit(std::strerror(error)));
        if (error == EILSEQ)
            message += QStringLiteral(" (use NM_SKIP_UNLESS_RAW_NAMES)");
        QFAIL(qPrintable(message));
    }

    // Empties the root one folder at a time through handles and raw names: QTemporaryDir removes
    // by whole paths, which stop at PATH_MAX, and decodes names, which loses those that are not
    // UTF-8. The path down is kept as names, so that only one handle is open at any time, however
    // deep the tree.
    void removeThroughHandles() const
    {
        int fd = open(nativePath().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QByteArrayList below;
        while (fd >= 0) {
            QByteArray notEmpty;
            bool removedAny = false;
            lseek(fd, 0, SEEK_SET);
            DIR* dir = fdopendir(dup(fd));
            while (const dirent* entry = dir ? readdir(dir) : nullptr) {
                const QByteArray name(entry->d_name);
                if (name == "." || name == "..")
                    continue;
                struct stat st;
                if (fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                const int flags = S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0;
                if (unlinkat(fd, name.constData(), flags) == 0) {
                    removedAny = true;
                } else if (S_ISDIR(st.st_mode)) {
                    notEmpty = name;
                    break;
                }
            }
            if (dir)
                closedir(dir);
            if (!notEmpty.isEmpty()) {
                const int next =
                    openat(fd, notEmpty.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                close(fd);
                fd = next;
                below.push_back(notEmpty);
                continue;
            }
            if (removedAny)
                continue; // a read that removes entries may pass over some
            if (below.isEmpty())
                break;
            const int up = openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            close(fd);
            fd = up;
            if (fd >= 0 && unlinkat(fd, below.takeLast().constData(), AT_REMOVEDIR) != 0)
                break;
        }
        if (fd >= 0)
            close(fd);
    }

    QTemporaryDir m_dir;
    QString m_root;
    QList<QByteArray> m_lockedFolders;
};

// Skips the test where the file system refuses names that are not UTF-8 (APFS), with the reason.
#define NM_SKIP_UNLESS_RAW_NAMES(tree)                                                             \
    do {                                                                                           \
        if (!(tree).keepsNamesThatAreNotUtf8())                                                    \
            QSKIP("The file system refuses names that are not UTF-8 (APFS: EILSEQ)");              \
    } while (false)

// Root ignores file permissions, and CI runs as root: a test of unreadable folders first gives up
// root for the whole test process, which then runs as "nobody".
inline void giveUpRoot()
{
    if (geteuid() != 0)
        return;
    QVERIFY(setgroups(0, nullptr) == 0);
    QVERIFY(setgid(65534) == 0);
    QVERIFY(setuid(65534) == 0);
}

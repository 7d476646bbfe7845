#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder tree in a temporary folder, built from raw names so that a test can also make names
// that are not valid UTF-8. Paths are relative to the root and "/"-separated.
class TreeFixture
{
public:
    TreeFixture() { QVERIFY2(m_dir.isValid(), "no temporary folder"); }
    ~TreeFixture()
    {
        // Give back what a test took away, so that the temporary folder can go.
        for (const QByteArray& path : m_lockedFolders)
            chmod(path.constData(), 0755);
    }

    QString root() const { return m_dir.path(); }
    QByteArray nativePath(const QByteArray& relative = {}) const
    {
        const QByteArray top = QFile::encodeName(m_dir.path());
        return relative.isEmpty() ? top : top + '/' + relative;
    }
    QString path(const QByteArray& relative = {}) const
    {
        return QString::fromUtf8(nativePath(relative));
    }

    void makeFolder(const QByteArray& relative)
    {
        QByteArray partial;
        for (const QByteArray& part : relative.split('/')) {
            partial = partial.isEmpty() ? part : partial + '/' + part;
            if (mkdir(nativePath(partial).constData(), 0755) != 0 && errno != EEXIST)
                QFAIL(std::strerror(errno));
        }
    }

    void makeFile(const QByteArray& relative, const QByteArray& content = "content")
    {
        const int slash = int(relative.lastIndexOf('/'));
        if (slash > 0)
            makeFolder(relative.left(slash));
        const int fd = open(nativePath(relative).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY2(fd >= 0, std::strerror(errno));
        QCOMPARE(write(fd, content.constData(), std::size_t(content.size())), content.size());
        close(fd);
    }

    void makeLink(const QByteArray& relative, const QByteArray& target)
    {
        QVERIFY2(symlink(target.constData(), nativePath(relative).constData()) == 0,
                 std::strerror(errno));
    }

    // Takes the read and search rights of a folder away until the fixture ends.
    void lockFolder(const QByteArray& relative)
    {
        m_lockedFolders.push_back(nativePath(relative));
        QVERIFY(chmod(nativePath(relative).constData(), 0) == 0);
    }

    bool exists(const QByteArray& relative) const
    {
        struct stat st;
        return lstat(nativePath(relative).constData(), &st) == 0;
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
    QTemporaryDir m_dir;
    QList<QByteArray> m_lockedFolders;
};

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

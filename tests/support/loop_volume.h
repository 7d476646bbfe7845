// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <unistd.h>

// A small volume in an image file, mounted through a loop device for as long as it lives. As
// root, on Linux, with the kind's tools; why() says what is missing otherwise.
class LoopVolume
{
public:
    enum class Kind {
        // exFAT through exfat-fuse: its listing gives every entry the same made-up inode
        // (4294967295) while the status gives the real one; no birth times.
        ExfatFuse,
        // ext4 with 128-byte inodes, which leave no room for birth times; it hands a deleted
        // item's inode to the next item made.
        Ext4WithoutBirth,
    };

    explicit LoopVolume(Kind kind)
    {
#if defined(__linux__)
        if (geteuid() != 0) {
            m_why = QStringLiteral("needs root, to mount");
            return;
        }
        const bool exfat = kind == Kind::ExfatFuse;
        for (const char* tool : {exfat ? "mkfs.exfat" : "mkfs.ext4",
                                 exfat ? "mount.exfat-fuse" : "mount", "losetup", "umount"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                m_why = QStringLiteral("needs %1 (exfatprogs, exfat-fuse)")
                            .arg(QString::fromLatin1(tool));
                return;
            }
        }
        const QString image = m_dir.filePath(QStringLiteral("volume.img"));
        m_mountPoint = m_dir.filePath(QStringLiteral("mnt"));
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(32 * 1024 * 1024) ||
            !QDir().mkpath(m_mountPoint)) {
            m_why = QStringLiteral("cannot make the image");
            return;
        }
        file.close();
        const bool made = exfat ? run(QStringLiteral("mkfs.exfat"), {image})
                                : run(QStringLiteral("mkfs.ext4"),
                                      {QStringLiteral("-q"), QStringLiteral("-I"),
                                       QStringLiteral("128"), image});
        if (!made)
            return;
        QByteArray device;
        if (!run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), image},
                 &device))
            return;
        m_device = QString::fromLocal8Bit(device.trimmed());
        if (!(exfat ? run(QStringLiteral("mount.exfat-fuse"), {m_device, m_mountPoint})
                    : run(QStringLiteral("mount"), {m_device, m_mountPoint})))
            return;
        m_mounted = true;
#else
        Q_UNUSED(kind);
        m_why = QStringLiteral("loop devices are Linux's");
#endif
    }
    ~LoopVolume()
    {
        if (m_mounted)
            run(QStringLiteral("umount"), {m_mountPoint});
        if (!m_device.isEmpty())
            run(QStringLiteral("losetup"), {QStringLiteral("-d"), m_device});
    }
    LoopVolume(const LoopVolume&) = delete;
    LoopVolume& operator=(const LoopVolume&) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString root() const { return m_mountPoint; }

private:
    bool run(const QString& program, const QStringList& arguments, QByteArray* out = nullptr)
    {
        QProcess process;
        process.start(program, arguments);
        const bool done = process.waitForFinished(30000) &&
                          process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (out)
            *out = process.readAllStandardOutput();
        if (!done && m_why.isEmpty())
            m_why = program + QStringLiteral(": ") +
                    QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return done;
    }

    QTemporaryDir m_dir;
    QString m_mountPoint;
    QString m_device;
    QString m_why;
    bool m_mounted = false;
};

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

// A small exFAT volume mounted through exfat-fuse for as long as it lives: a file system whose
// listing gives every entry the same made-up inode (4294967295) while the status gives the real
// one, and which keeps no birth times. As root, on Linux, with exfatprogs and exfat-fuse; why()
// says what is missing otherwise.
class ExfatVolume
{
public:
    ExfatVolume()
    {
#if defined(__linux__)
        if (geteuid() != 0) {
            m_why = QStringLiteral("needs root, to mount");
            return;
        }
        for (const char* tool : {"mkfs.exfat", "mount.exfat-fuse", "losetup", "umount"}) {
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
        if (!run(QStringLiteral("mkfs.exfat"), {image}))
            return;
        QByteArray device;
        if (!run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), image},
                 &device))
            return;
        m_device = QString::fromLocal8Bit(device.trimmed());
        if (!run(QStringLiteral("mount.exfat-fuse"), {m_device, m_mountPoint}))
            return;
        m_mounted = true;
#else
        m_why = QStringLiteral("exfat-fuse is tried on Linux");
#endif
    }
    ~ExfatVolume()
    {
        if (m_mounted)
            run(QStringLiteral("umount"), {m_mountPoint});
        if (!m_device.isEmpty())
            run(QStringLiteral("losetup"), {QStringLiteral("-d"), m_device});
    }
    ExfatVolume(const ExfatVolume&) = delete;
    ExfatVolume& operator=(const ExfatVolume&) = delete;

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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <unistd.h>

#if defined(__linux__)
#include <sys/mount.h>
#endif

// An overlay (Linux's overlayfs) of an upper layer on lower() for as long as it lives, mounted on
// root() once mount() is called: an item of the lower layer is copied up, with a new birth time,
// on its first change. As root, on Linux; why() says what is missing otherwise.
class OverlayMount
{
public:
    OverlayMount()
    {
        for (const char* part : {"lower", "upper", "work", "merged"})
            QDir().mkpath(m_dir.filePath(QString::fromLatin1(part)));
    }
    ~OverlayMount()
    {
#if defined(__linux__)
        if (m_mounted)
            umount2(QFile::encodeName(root()).constData(), MNT_DETACH);
#endif
    }
    OverlayMount(const OverlayMount&) = delete;
    OverlayMount& operator=(const OverlayMount&) = delete;

    QString lower() const { return m_dir.filePath(QStringLiteral("lower")); }
    QString root() const { return m_dir.filePath(QStringLiteral("merged")); }

    bool mount()
    {
#if defined(__linux__)
        if (geteuid() != 0) {
            m_why = QStringLiteral("needs root, to mount");
            return false;
        }
        const QByteArray options = "lowerdir=" + QFile::encodeName(lower()) +
                                   ",upperdir=" + QFile::encodeName(m_dir.filePath(QStringLiteral("upper"))) +
                                   ",workdir=" + QFile::encodeName(m_dir.filePath(QStringLiteral("work")));
        m_mounted = ::mount("overlay", QFile::encodeName(root()).constData(), "overlay", 0,
                            options.constData()) == 0;
        if (!m_mounted)
            m_why = QStringLiteral("overlay: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return m_mounted;
#else
        m_why = QStringLiteral("overlayfs is Linux's");
        return false;
#endif
    }
    QString why() const { return m_why; }

private:
    QTemporaryDir m_dir;
    QString m_why;
    bool m_mounted = false;
};

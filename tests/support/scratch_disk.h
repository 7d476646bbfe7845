// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/loop.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

// A disk of one kind, made for one test and mounted on a fresh folder; unmounted, with its loop
// device and image gone, when it goes. Linux and root only. Tests call enterPrivateMountNamespace
// first: then even a test that crashes leaves no mount behind (the namespace goes with the
// process, a loop device clears itself once its mount is gone, and a FUSE server is ended when
// the test process ends).
class ScratchDisk
{
public:
    enum class Kind { Bindfs, Vfat, Exfat, ExfatFuse, Ext4Casefold };

    static QString name(Kind kind)
    {
        switch (kind) {
        case Kind::Bindfs: return QStringLiteral("bindfs");
        case Kind::Vfat: return QStringLiteral("vfat");
        case Kind::Exfat: return QStringLiteral("exfat");
        case Kind::ExfatFuse: return QStringLiteral("exfat-fuse");
        case Kind::Ext4Casefold: return QStringLiteral("ext4 with casefold");
        }
        return {};
    }

    // Why this machine cannot make such a disk; empty when it can.
    static QString unavailable(Kind kind)
    {
        if (geteuid() != 0)
            return QStringLiteral("mounting needs root");
        const bool fuse = kind == Kind::Bindfs || kind == Kind::ExfatFuse;
        if (fuse && access("/dev/fuse", R_OK | W_OK) != 0)
            return QStringLiteral("no /dev/fuse");
        if (!fuse && access("/dev/loop-control", R_OK | W_OK) != 0)
            return QStringLiteral("no loop devices");
        if (kind == Kind::ExfatFuse && access("/dev/loop-control", R_OK | W_OK) != 0)
            return QStringLiteral("no loop devices");
        for (const QString& tool : tools(kind)) {
            if (findTool(tool).isEmpty())
                return tool + QStringLiteral(" is not installed");
        }
        const QByteArray type = kernelType(kind);
        if (!type.isEmpty() && !kernelHas(type))
            return QStringLiteral("the kernel has no %1 file system").arg(QString::fromLatin1(type));
        if (kind == Kind::Ext4Casefold && access("/sys/fs/ext4/features/casefold", F_OK) != 0)
            return QStringLiteral("the kernel's ext4 cannot fold case (no CONFIG_UNICODE)");
        return {};
    }

    explicit ScratchDisk(Kind kind) : m_kind(kind)
    {
        if (!m_dir.isValid()) {
            fail(QStringLiteral("no temporary folder"));
            return;
        }
        m_mountPoint = m_dir.filePath(QStringLiteral("disk"));
        QDir().mkpath(m_mountPoint);
        switch (kind) {
        case Kind::Bindfs: {
            const QString source = m_dir.filePath(QStringLiteral("source"));
            QDir().mkpath(source);
            startServer(findTool(QStringLiteral("bindfs")), {QStringLiteral("-f"), source, m_mountPoint});
            break;
        }
        case Kind::Vfat:
            if (makeImage(QStringLiteral("mkfs.vfat"), {}))
                mountLoop("vfat", "utf8,shortname=mixed");
            break;
        case Kind::Exfat:
            if (makeImage(QStringLiteral("mkfs.exfat"), {}))
                mountLoop("exfat", "");
            break;
        case Kind::ExfatFuse:
            if (makeImage(QStringLiteral("mkfs.exfat"), {}) && attachLoop())
                startServer(findTool(QStringLiteral("mount.exfat-fuse")),
                            {QStringLiteral("-d"), QString::fromLatin1(m_loopDevice), m_mountPoint});
            break;
        case Kind::Ext4Casefold:
            if (makeImage(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-O"),
                                                        QStringLiteral("casefold")}) &&
                mountLoop("ext4", "")) {
                const QString folder = m_mountPoint + QStringLiteral("/folded");
                QDir().mkpath(folder);
                if (QProcess::execute(findTool(QStringLiteral("chattr")), {QStringLiteral("+F"), folder}) != 0)
                    fail(QStringLiteral("chattr +F failed"));
            }
            break;
        }
        // The loop device was held open only until something mounted it.
        if (m_loopFd >= 0)
            close(m_loopFd);
        m_loopFd = -1;
    }

    ~ScratchDisk()
    {
        if (m_mounted && umount2(QFile::encodeName(m_mountPoint).constData(), 0) != 0)
            umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
        if (m_server) {
            if (!m_server->waitForFinished(10000)) {
                m_server->kill();
                m_server->waitForFinished();
            }
        }
        if (m_loopFd >= 0)
            close(m_loopFd);
    }

    ScratchDisk(const ScratchDisk&) = delete;
    ScratchDisk& operator=(const ScratchDisk&) = delete;

    bool isMounted() const { return m_mounted && m_error.isEmpty(); }
    QString error() const { return m_error; }
    // Where a test puts its items: the mount point, or the casefold folder in it.
    QString root() const
    {
        return m_kind == Kind::Ext4Casefold ? m_mountPoint + QStringLiteral("/folded") : m_mountPoint;
    }

private:
    static QStringList tools(Kind kind)
    {
        switch (kind) {
        case Kind::Bindfs: return {QStringLiteral("bindfs")};
        case Kind::Vfat: return {QStringLiteral("mkfs.vfat")};
        case Kind::Exfat: return {QStringLiteral("mkfs.exfat")};
        case Kind::ExfatFuse: return {QStringLiteral("mkfs.exfat"), QStringLiteral("mount.exfat-fuse")};
        case Kind::Ext4Casefold: return {QStringLiteral("mkfs.ext4"), QStringLiteral("chattr")};
        }
        return {};
    }

    static QByteArray kernelType(Kind kind)
    {
        switch (kind) {
        case Kind::Bindfs:
        case Kind::ExfatFuse: return "fuse";
        case Kind::Vfat: return "vfat";
        case Kind::Exfat: return "exfat";
        case Kind::Ext4Casefold: return "ext4";
        }
        return {};
    }

    static bool kernelHas(const QByteArray& type)
    {
        QFile file(QStringLiteral("/proc/filesystems"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.split('\t').value(1) == type)
                return true;
        }
        return false;
    }

    static QString findTool(const QString& tool)
    {
        return QStandardPaths::findExecutable(
            tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin"),
                   QStringLiteral("/bin")});
    }

    void fail(const QString& error)
    {
        if (m_error.isEmpty())
            m_error = error;
    }

    bool makeImage(const QString& tool, QStringList arguments)
    {
        m_image = m_dir.filePath(QStringLiteral("disk.img"));
        QFile image(m_image);
        if (!image.open(QIODevice::WriteOnly) || !image.resize(64 * 1024 * 1024)) {
            fail(QStringLiteral("no image file"));
            return false;
        }
        image.close();
        QProcess mkfs;
        mkfs.setProcessChannelMode(QProcess::MergedChannels);
        mkfs.start(findTool(tool), arguments << m_image);
        if (!mkfs.waitForFinished(60000) || mkfs.exitCode() != 0) {
            fail(tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(mkfs.readAll()));
            return false;
        }
        return true;
    }

    // A free loop device on the image, which clears itself once nothing holds it any more.
    bool attachLoop()
    {
        const int control = open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        const int image = open(QFile::encodeName(m_image).constData(), O_RDWR | O_CLOEXEC);
        for (int attempt = 0; attempt < 10 && m_loopFd < 0 && control >= 0 && image >= 0; ++attempt) {
            const int number = ioctl(control, LOOP_CTL_GET_FREE);
            if (number < 0)
                break;
            const QByteArray device = "/dev/loop" + QByteArray::number(number);
            const int fd = open(device.constData(), O_RDWR | O_CLOEXEC);
            if (fd < 0)
                break;
            loop_config config{};
            config.fd = unsigned(image);
            config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
            if (ioctl(fd, LOOP_CONFIGURE, &config) == 0) {
                m_loopFd = fd;
                m_loopDevice = device;
            } else {
                close(fd); // taken by someone else meanwhile: the next free one
            }
        }
        const int error = errno;
        if (control >= 0)
            close(control);
        if (image >= 0)
            close(image);
        if (m_loopFd < 0)
            fail(QStringLiteral("no loop device: ") + QString::fromLocal8Bit(std::strerror(error)));
        return m_loopFd >= 0;
    }

    bool mountLoop(const char* type, const char* options)
    {
        if (!attachLoop())
            return false;
        if (mount(m_loopDevice.constData(), QFile::encodeName(m_mountPoint).constData(), type, 0,
                  options) != 0) {
            fail(QStringLiteral("mount failed: ") + QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        m_mounted = true;
        return true;
    }

    // A FUSE server in the foreground, ended when this process ends; waits until it has mounted.
    void startServer(const QString& program, const QStringList& arguments)
    {
        m_server = std::make_unique<QProcess>();
        m_server->setStandardOutputFile(QProcess::nullDevice());
        m_server->setStandardErrorFile(QProcess::nullDevice());
        m_server->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_server->start(program, arguments);
        if (!m_server->waitForStarted())
            return fail(program + QStringLiteral(" did not start"));
        const QDeadlineTimer deadline(10000);
        while (!isMountPoint()) {
            if (m_server->state() != QProcess::Running || deadline.hasExpired())
                return fail(program + QStringLiteral(" did not mount"));
            QThread::msleep(10);
        }
        m_mounted = true;
    }

    bool isMountPoint() const
    {
        struct stat here, above;
        return stat(QFile::encodeName(m_mountPoint).constData(), &here) == 0 &&
               stat(QFile::encodeName(m_dir.path()).constData(), &above) == 0 &&
               here.st_dev != above.st_dev;
    }

    Kind m_kind;
    QTemporaryDir m_dir;
    QString m_mountPoint;
    QString m_image;
    QByteArray m_loopDevice;
    int m_loopFd = -1;
    bool m_mounted = false;
    std::unique_ptr<QProcess> m_server;
    QString m_error;
};

// Mounts made from here on live in a namespace of this process's own, and go when it ends.
inline void enterPrivateMountNamespace()
{
    if (geteuid() != 0)
        return;
    if (unshare(CLONE_NEWNS) == 0)
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
}

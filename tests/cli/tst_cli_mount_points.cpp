// SPDX-License-Identifier: GPL-3.0-or-later
// Another mount inside the chosen folder is never entered. A bind mount of the same file system
// keeps the device number, so these tests mount one for real: as root only, and the process keeps
// root for them (the other command-line tests give it up).
#include "platform/core/file_system_calls.h"
#include "support/run_cli.h"
#include "support/tree_fixture.h"

#include <QJsonArray>
#include <QTemporaryFile>
#include <QTest>

#if defined(__linux__)
#include <sys/mount.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// A bind mount of source on target for as long as it lives.
class BindMount
{
public:
    BindMount(const QByteArray& source, const QByteArray& target) : m_target(target)
    {
#if defined(__linux__)
        m_mounted = mount(source.constData(), target.constData(), nullptr, MS_BIND, nullptr) == 0;
        m_error = errno;
#else
        Q_UNUSED(source);
#endif
    }
    ~BindMount()
    {
#if defined(__linux__)
        if (m_mounted)
            umount2(m_target.constData(), MNT_DETACH);
#endif
    }
    BindMount(const BindMount&) = delete;
    BindMount& operator=(const BindMount&) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return QString::fromLocal8Bit(std::strerror(m_error)); }

private:
    QByteArray m_target;
    bool m_mounted = false;
    int m_error = ENOSYS;
};

QStringList notEnteredPaths(const QJsonObject& scan)
{
    QStringList paths;
    for (const QJsonValue& item : scan[u"notEntered"_s].toArray())
        paths << item[u"path"_s].toString();
    return paths;
}

} // namespace

class TestCliMountPoints : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bindMountIsNeverEntered_data();
    void bindMountIsNeverEntered();
};

void TestCliMountPoints::bindMountIsNeverEntered_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("scan") << u"scan"_s;
    QTest::newRow("rename") << u"rename"_s;
    QTest::newRow("delete-images") << u"delete-images"_s;
    QTest::newRow("undo") << u"undo"_s;
}

void TestCliMountPoints::bindMountIsNeverEntered()
{
    QFETCH(QString, command);
    if (geteuid() != 0)
        QSKIP("mounting needs root");
#if !NM_USE_STATX
    // macOS tells a mount by the mount point statfs names; Linux's portable calls have nothing.
    QSKIP("A bind mount keeps the device number: on Linux only statx's mount id tells it.");
#endif
    TreeFixture outside;
    outside.makeFile("k¯kken.txt");
    outside.makeFile("øl.txt");
    outside.makeFolder("images");
    TreeFixture tree;
    tree.makeFile("≈rsplan.txt");
    tree.makeFolder("sub");
    // Within the tree as well: a bind mount of one of its own folders is another mount too.
    tree.makeFile("own/¯l.txt");
    tree.makeFolder("again");
    const QStringList outsideBefore = outside.contents();
    const BindMount outer(outside.nativePath(), tree.nativePath("sub"));
    if (!outer.mounted())
        QSKIP(qPrintable(u"cannot bind-mount here: "_s + outer.why()));
    const BindMount inner(tree.nativePath("own"), tree.nativePath("again"));
    QVERIFY(inner.mounted());

    QStringList arguments{command, u"--json"_s};
    QTemporaryFile report;
    if (command == u"undo"_s) {
        // A report that names items through the mount.
        QVERIFY(report.open());
        report.write(R"({"folder": ")" + tree.nativePath() + R"(", "renamed": [
            {"path": "sub/¯l.txt", "previousName": "¯l.txt", "name": "øl.txt"},
            {"path": "again/¯l.txt", "previousName": "¯l.txt", "name": "øl.txt"}]})");
        report.close();
        tree.makeFile("own/øl.txt");
        arguments << report.fileName();
    } else {
        arguments << tree.root();
    }
    const CliRun run = runCli(arguments);
    const QJsonObject json = run.json();

    QCOMPARE(outside.contents(), outsideBefore);
    if (command == u"undo"_s) {
        QCOMPARE(run.exitCode, 4);
        QCOMPARE(json[u"renamed"_s].toArray().size(), 0);
        QVERIFY(tree.exists("own/øl.txt"));
        return;
    }
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject scan = command == u"scan"_s ? json : json[u"after"_s].toObject();
    QCOMPARE(notEnteredPaths(scan), (QStringList{u"again"_s, u"sub"_s}));
    if (command == u"rename"_s) {
        // own itself is entered, where its bind mount is not.
        QCOMPARE(json[u"renamed"_s].toArray().size(), 2);
        QVERIFY(tree.exists("Årsplan.txt"));
        QVERIFY(tree.exists("own/øl.txt"));
    }
}

QTEST_GUILESS_MAIN(TestCliMountPoints)
#include "tst_cli_mount_points.moc"

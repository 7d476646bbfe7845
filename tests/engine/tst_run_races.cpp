// SPDX-License-Identifier: GPL-3.0-or-later
// A second thread changes the tree while the runs work: it keeps exchanging a folder with a link
// to a folder outside the chosen one, and garbled sibling folders with each other, as fast as it
// can. Whatever the interleaving, nothing outside the chosen folder may change, no file may leave
// it, and every file keeps its name or gets its repair, never the repair of its repair.

#include "engine/deletion_run.h"
#include "engine/folder_scanner.h"
#include "engine/name_repair.h"
#include "engine/renaming_run.h"
#include "platform/core/file_system_error.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#if defined(__APPLE__)
#include <sys/stdio.h>
#endif

using namespace Qt::StringLiterals;

namespace {

constexpr int trials = 40;
constexpr quint32 firstSeed = 9009;
constexpr int filesPerFolder = 12;

// Exchanges two items in one step; false where the system cannot.
bool exchange(const QByteArray& a, const QByteArray& b)
{
#if defined(__linux__)
    return renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) == 0;
#elif defined(__APPLE__)
    return renamex_np(a.constData(), b.constData(), RENAME_SWAP) == 0;
#else
    Q_UNUSED(a);
    Q_UNUSED(b);
    errno = ENOSYS;
    return false;
#endif
}

QByteArray repairedName(const QByteArray& name)
{
    return RepairName(QString::fromUtf8(name)).toUtf8();
}

// Every file below folder by its content (each file's content is unique), with its own name, and
// every empty "images" folder; links are not followed. Names in NFC, as the runs give them: Qt
// hands names over in NFD on macOS.
struct Contents
{
    std::map<QByteArray, QString> fileNames;    // content -> name, in NFC
    QByteArrayList files;                       // content, in the order found
    QStringList everything;                     // "path: content" and folders, sorted
};

Contents contentsOf(const QString& folder)
{
    Contents contents;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (info.isSymLink()) {
            contents.everything << relative + u" -> "_s + info.symLinkTarget();
        } else if (info.isDir()) {
            contents.everything << relative + u"/"_s;
        } else {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray content = file.readAll();
            contents.fileNames[content] = info.fileName().normalized(QString::NormalizationForm_C);
            contents.files << content;
            contents.everything << relative + u": "_s + QString::fromUtf8(content);
        }
    }
    contents.everything.sort();
    return contents;
}

class Race
{
public:
    explicit Race(quint32 seed) : m_random(seed)
    {
        QVERIFY(m_base.isValid());
        makeFolder("root");
        makeFolder("outside");
        makeFolder("outside/target");
        makeFolder("outside/target/images");
        makeFolder("outside/images");
        for (const QByteArray folder : {"root/sub", "root/A\xC3\x88", "root/B\xC3\x88",
                                        "root/C\xC3\x88", "root/C\xC3\x88/D\xC3\x88"}) {
            makeFolder(folder);
            makeFolder(folder + "/images");
            for (int i = 0; i < filesPerFolder; ++i)
                makeFile(folder + "/f\xC3\x88" + QByteArray::number(i));
        }
        // Files of the same names outside, which a followed link would reach.
        for (int i = 0; i < filesPerFolder; ++i)
            makeFile("outside/target/f\xC3\x88" + QByteArray::number(i));
        QVERIFY(symlink(native("outside/target").constData(), native("root/subl").constData()) ==
                0);
    }

    QString root() const { return QString::fromUtf8(native("root")); }
    QString outside() const { return QString::fromUtf8(native("outside")); }

    // The pairs the other thread exchanges, under their present or their repaired names.
    void interfere(const std::atomic<bool>& stop, std::atomic<int>& exchanges)
    {
        const QByteArray a = "root/A\xC3\x88", b = "root/B\xC3\x88", d = "root/C\xC3\x88/D\xC3\x88";
        const QList<QPair<QByteArray, QByteArray>> pairs{
            {"root/sub", "root/subl"},
            {a, b},
            {d, a},
            {repairedPath(a), repairedPath(b)},
            {"root/C\xC3\xA9/D\xC3\x88", a},
            {"root/C\xC3\xA9/D\xC3\xA9", repairedPath(a)},
        };
        while (!stop.load(std::memory_order_relaxed)) {
            const auto& [first, second] = pairs.at(m_random.bounded(qsizetype(pairs.size())));
            if (exchange(native(first), native(second)))
                exchanges.fetch_add(1, std::memory_order_relaxed);
        }
    }

private:
    static QByteArray repairedPath(const QByteArray& path)
    {
        QByteArrayList parts = path.split('/');
        for (QByteArray& part : parts)
            part = repairedName(part);
        return parts.join('/');
    }
    QByteArray native(const QByteArray& relative) const
    {
        return QFile::encodeName(m_base.path()) + '/' + relative;
    }
    void makeFolder(const QByteArray& relative)
    {
        QVERIFY(mkdir(native(relative).constData(), 0755) == 0);
    }
    void makeFile(const QByteArray& relative)
    {
        QFile file(QString::fromUtf8(native(relative)));
        QVERIFY(file.open(QIODevice::NewOnly));
        file.write("file " + QByteArray::number(++m_files) + " of " + relative);
    }

    QTemporaryDir m_base;
    QRandomGenerator m_random;
    int m_files = 0;
};

} // namespace

class TestRunRaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foldersExchangedDuringTheRuns_data();
    void foldersExchangedDuringTheRuns();

private:
    void trial(quint32 seed, bool twoThreads, int& exchanges);
};

void TestRunRaces::foldersExchangedDuringTheRuns_data()
{
    QTest::addColumn<bool>("twoThreads");
    QTest::newRow("renamed on one thread") << false;
    // As the command line renames: the folders in the chosen one shared out between two threads.
    QTest::newRow("renamed on two threads") << true;
}

void TestRunRaces::foldersExchangedDuringTheRuns()
{
    QFETCH(bool, twoThreads);
    if (!exchange("/nonexistent/a", "/nonexistent/b") && errno == ENOSYS)
        QSKIP("This system cannot exchange two items in one step.");
    int exchanges = 0;
    for (int i = 0; i < trials; ++i) {
        trial(firstSeed + quint32(i), twoThreads, exchanges);
        if (QTest::currentTestFailed()) {
            qWarning("in the trial with seed %u", firstSeed + quint32(i));
            return;
        }
    }
    qInfo("%d exchanges during the runs", exchanges);
}

void TestRunRaces::trial(quint32 seed, bool twoThreads, int& exchanges)
{
    Race race(seed);
    const Contents outsideBefore = contentsOf(race.outside());
    const Contents rootBefore = contentsOf(race.root());
    const CorrectionState state = scanFolder(FolderItem::fromPath(race.root()));
    QVERIFY(!state.rows.isEmpty());

    std::atomic<bool> stop = false;
    std::atomic<int> done = 0;
    std::thread other([&] { race.interfere(stop, done); });
    try {
        RenamingRun run(state.rows);
        if (twoThreads)
            run.runOnWorkerThreads();
        else
            run.run();
        DeletionRun(state.EmptyImagesFolders).run();
    } catch (const FileSystemError&) {
        // A run may stop on a folder that vanished under it; what it did must still be sound.
    }
    stop = true;
    other.join();
    exchanges += done;

    // Nothing outside has changed: not a name, not a file, not an empty "images" folder.
    QCOMPARE(contentsOf(race.outside()).everything, outsideBefore.everything);
    // Every file of the chosen folder is still in it, under its name or its repair.
    const Contents rootAfter = contentsOf(race.root());
    QCOMPARE(rootAfter.files.size(), rootBefore.files.size());
    for (const auto& [content, was] : rootBefore.fileNames) {
        const auto now = rootAfter.fileNames.find(content);
        QVERIFY2(now != rootAfter.fileNames.end(), content.constData());
        QVERIFY2(now->second == was || now->second == RepairName(was),
                 qPrintable(QString::fromUtf8(content) + u" is now "_s + now->second));
    }
}

QTEST_GUILESS_MAIN(TestRunRaces)
#include "tst_run_races.moc"

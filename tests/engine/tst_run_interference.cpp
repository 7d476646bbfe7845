// SPDX-License-Identifier: GPL-3.0-or-later
// Random trees, random interference between the scan and the runs, and after each trial the
// checks that matter to the user: no file lost, no item replaced, nothing renamed that was not
// asked for, nothing deleted but folders that were empty "images" folders at that instant, and
// nothing outside the folder touched.

#include "engine/deletion_run.h"
#include "engine/folder_scanner.h"
#include "engine/name_repair.h"
#include "engine/renaming_run.h"
#include "platform/core/file_system_error.h"

#include "support/birth_times.h"
#include "support/tree_fixture.h"

#include <QRandomGenerator>
#include <QTest>

#include <dirent.h>
#if defined(__linux__)
#include <sys/sysmacros.h>
#endif
#include <map>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Runs the scan, the renaming and the deletion on real folders grown from a seed, and judges the
// outcome by the identity of items instead of their paths. Sandbox builds the tree and holds the
// one random generator that the tree, the interference and the choice of rows draw from in turn. A
// trial scans, changes the tree, records a Snapshot, performs both runs and records a second
// Snapshot. Since a Snapshot is keyed by Identity, a renamed item is found again under its old
// key, while a replacement has a new one. The first Snapshot must come after the interference, or
// the test's own changes would be blamed on the runs.
constexpr int trials = 300;
// Trial i uses seed 4004 + i, so the seeds go from 4004 to 4303. To repeat one failure alone, put
// the seed from the warning here and set trials to 1.
constexpr quint32 firstSeed = 4004;

struct Identity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 birthSeconds = 0;
    qint64 birthNanoseconds = 0;

    // The tuple holds references to the members, so it must not outlive the object; both operators
    // use it within one expression.
    auto key() const { return std::tie(device, inode, birthSeconds, birthNanoseconds); }
    bool operator<(const Identity& other) const { return key() < other.key(); }
    bool operator==(const Identity& other) const { return key() == other.key(); }
};

// Birth times tell an item apart from a later one that got the same inode.
std::optional<Identity> identityAt(const QByteArray& path)
{
#if defined(__linux__)
    struct statx sx;
    // Without following links, so a link has its own identity and a link to a missing target still
    // counts as present. Any failure gives nullopt, not only a missing item.
    if (statx(AT_FDCWD, path.constData(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &sx) != 0)
        return std::nullopt;
    return Identity{makedev(sx.stx_dev_major, sx.stx_dev_minor), sx.stx_ino, sx.stx_btime.tv_sec,
                    sx.stx_btime.tv_nsec};
#else
    struct stat st;
    if (lstat(path.constData(), &st) != 0)
        return std::nullopt;
#if defined(__APPLE__)
    return Identity{quint64(st.st_dev), quint64(st.st_ino), st.st_birthtimespec.tv_sec,
                    st.st_birthtimespec.tv_nsec};
#else
    return Identity{quint64(st.st_dev), quint64(st.st_ino), 0, 0};
#endif
#endif
}

enum class Kind { File, Folder, Link };

struct Entry
{
    QByteArray path; // below the sandbox: "root/..." or "outside/..."
    Kind kind = Kind::File;
    QByteArray content; // a file's bytes, a link's target
    // The permission bits only, without the file type, so that 0555 and 0755 can be compared
    // directly.
    unsigned mode = 0;
    int entries = 0; // of a folder, hidden ones included
};

using Snapshot = std::map<Identity, Entry>;

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray parentOf(const QByteArray& path)
{
    return path.left(path.lastIndexOf('/'));
}

QByteArray repaired(const QByteArray& name)
{
    // No normalization here: the result is compared byte by byte with names as readdir gave them.
    return RepairName(QString::fromUtf8(name)).toUtf8();
}

bool isImagesName(const QByteArray& name)
{
    return name.toLower() == "images";
}

class Sandbox
{
public:
    explicit Sandbox(quint32 seed) : random(seed)
    {
        QVERIFY(base.isValid());
        makeFolder("root");
        makeFolder("outside");
        // Bait for a run that follows a link out of the root: an empty "images" folder to delete
        // and garbled names to rename.
        makeFolder("outside/images");
        makeFolder("outside/≈rsplan");
        makeFile("outside/≈rsplan/k¯kken.txt");
        makeFile("outside/t¯rget.txt");
    }

    // A folder left at 0555 would keep its content from being removed. This body runs before the
    // members are destroyed, so the rights are back when QTemporaryDir clears up.
    ~Sandbox() { unlockAll("root"); }

    QByteArray native(const QByteArray& relative) const
    {
        return QFile::encodeName(base.path()) + '/' + relative;
    }
    bool exists(const QByteArray& relative) const
    {
        return identityAt(native(relative)).has_value();
    }

    void makeFolder(const QByteArray& relative)
    {
        QVERIFY(mkdir(native(relative).constData(), 0755) == 0);
    }

    void makeFile(const QByteArray& relative)
    {
        // The running number makes each file's content different within a sandbox, so content that
        // ended up in the wrong file shows up in the comparison.
        const QByteArray content = "file " + QByteArray::number(++m_files);
        QFile file(QString::fromUtf8(native(relative)));
        QVERIFY(file.open(QIODevice::NewOnly));
        file.write(content);
    }

    QByteArray randomName(bool forFile)
    {
        static const QByteArrayList garbled{"k¯kken", "≈rsplan", "Sm¯rrebr¯d", "CafÈ",
                                            "∆r¯",    "Straﬂe",  "b¯r",        "ÿre"};
        static const QByteArrayList correct{"køkken", "Årsplan", "Smørrebrød", "Café",
                                            "bør",    "Ærø",     "Straße"};
        static const QByteArrayList plain{"notes", "week", "readme", "plan"};
        // The garbled pool is listed twice, so about half of the names come from it.
        const QByteArrayList* pool =
            pick(QList<const QByteArrayList*>{&garbled, &garbled, &correct, &plain});
        QByteArray name = pick(*pool);
        if (forFile && random.bounded(3) != 0)
            name += pick(QByteArrayList{".txt", ".doc"});
        return name;
    }

    void growTree(const QByteArray& folder, int depth)
    {
        // The upper bound is exclusive: 3 to 5 attempts directly in the root, so that it is not
        // left empty, and 0 to 5 further down.
        const int children = int(random.bounded(depth == 0 ? 3 : 0, 6));
        for (int i = 0; i < children; ++i) {
            const quint32 roll = random.bounded(100);
            if (roll < 45) {
                addFree(folder, randomName(true),
                        [this](const QByteArray& path) { makeFile(path); });
            } else if (roll < 70 && depth < 3) {
                // Ends the recursion: a folder at depth 3 gets no ordinary subfolders. Rolls from
                // 45 to 69 then fall through to the next branch, so "images" folders take 40 in
                // 100 there instead of 15.
                addFree(folder, randomName(false), [this, depth](const QByteArray& path) {
                    makeFolder(path);
                    growTree(path, depth + 1);
                });
            } else if (roll < 85) {
                addFree(folder, pick(QByteArrayList{"images", "images", "Images"}),
                        [this](const QByteArray& path) {
                            makeFolder(path);
                            // Values 3 to 5 leave the folder empty, so about half of these folders
                            // start out as candidates for deletion.
                            const quint32 inside = random.bounded(6);
                            if (inside == 0)
                                makeFile(path + "/.DS_Store");
                            else if (inside == 1)
                                makeFile(path + "/photo.png");
                            else if (inside == 2)
                                makeFolder(path + "/images");
                        });
            } else if (roll < 94) {
                // Absolute targets, so a link still leads to the same place after a folder above
                // it is renamed. The last one does not exist and gives a dangling link.
                const QByteArray target = native(pick(QByteArrayList{
                    "outside/images", "outside/≈rsplan", "outside/t¯rget.txt", "outside/missing"}));
                addFree(folder, pick(QByteArrayList{"l¯nk", "images", "≈rsplan"}),
                        [&target, this](const QByteArray& path) {
                            QVERIFY(symlink(target.constData(), native(path).constData()) == 0);
                        });
            } else {
                // Holds both a garbled name and an empty "images" folder. A second such roll in
                // the same folder does nothing, because the name is taken.
                addFree(folder, ".hidden", [this](const QByteArray& path) {
                    makeFolder(path);
                    makeFile(path + "/k¯kken.txt");
                    makeFolder(path + "/images");
                });
            }
        }
    }

    // Every item below relative, the folder itself included, read without following links.
    void walk(const QByteArray& relative, Snapshot& into) const
    {
        const QByteArray path = native(relative);
        struct stat st;
        QVERIFY(lstat(path.constData(), &st) == 0);
        Entry entry{relative, Kind::File, {}, unsigned(st.st_mode & 07777), 0};
        if (S_ISLNK(st.st_mode)) {
            entry.kind = Kind::Link;
            char target[4096];
            // readlink writes no terminating zero, so the length has to come from its result.
            const ssize_t size = readlink(path.constData(), target, sizeof target);
            entry.content = QByteArray(target, int(size));
        } else if (S_ISDIR(st.st_mode)) {
            entry.kind = Kind::Folder;
            DIR* dir = opendir(path.constData());
            QVERIFY(dir);
            // The names are collected and the handle closed before descending, so deep trees do
            // not hold one open handle per level.
            QByteArrayList names;
            while (const dirent* child = readdir(dir)) {
                const QByteArray name(child->d_name);
                if (name != "." && name != "..")
                    names << name;
            }
            closedir(dir);
            entry.entries = int(names.size());
            for (const QByteArray& name : names)
                walk(relative + '/' + name, into);
        } else {
            QFile file(QString::fromUtf8(path));
            QVERIFY(file.open(QIODevice::ReadOnly));
            entry.content = file.readAll();
        }
        // No hard links are made here, so two paths do not compete for one key.
        into[*identityAt(path)] = entry;
    }

    // Someone else's removal: a folder with everything in it, a link itself and never its target.
    void remove(const QByteArray& relative)
    {
        const QByteArray path = native(relative);
        struct stat st;
        QVERIFY(lstat(path.constData(), &st) == 0);
        if (S_ISDIR(st.st_mode))
            QVERIFY(QDir(QString::fromUtf8(path)).removeRecursively());
        else
            QVERIFY(unlink(path.constData()) == 0);
    }

    QByteArrayList itemsBelowRoot() const
    {
        Snapshot items;
        walk("root", items);
        QByteArrayList paths;
        for (const auto& [identity, entry] : items) {
            if (entry.path != "root")
                paths << entry.path;
        }
        // The map is ordered by inode and birth time, which differ from one execution to the next.
        // Sorting by path lets the same seed pick the same item again.
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // Gives every folder its rights back, so that the temporary folder can go.
    void unlockAll(const QByteArray& relative)
    {
        const QByteArray path = native(relative);
        struct stat st;
        if (lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return;
        // Must come before reading the folder and going down into it, since the rights of a folder
        // govern access to what it contains.
        chmod(path.constData(), 0755);
        DIR* dir = opendir(path.constData());
        if (!dir)
            return;
        QByteArrayList names;
        while (const dirent* child = readdir(dir))
            names << QByteArray(child->d_name);
        closedir(dir);
        for (const QByteArray& name : names) {
            if (name != "." && name != "..")
                unlockAll(relative + '/' + name);
        }
    }

    // The list must not be empty; callers check lists that can be. The reference points into the
    // list, so the list has to outlive its use.
    template <typename T> const T& pick(const QList<T>& from)
    {
        return from.at(random.bounded(qsizetype(from.size())));
    }

    // Every draw shifts the ones after it. Adding or reordering a draw anywhere gives all seeds a
    // different tree and different interference.
    QRandomGenerator random;

private:
    // A taken name means one child fewer, not another attempt. Asking the file system also covers
    // volumes where "images" and "Images" are the same name.
    template <typename Make>
    void addFree(const QByteArray& folder, const QByteArray& name, const Make& make)
    {
        const QByteArray path = folder + '/' + name;
        if (!exists(path))
            make(path);
    }

    QTemporaryDir base;
    int m_files = 0;
};

} // namespace

class TestRunInterference : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The 0555 folders of a trial are an obstacle only to a process without root's rights.
    void initTestCase() { giveUpRoot(); }
    void randomTreesAndInterference();

private:
    void trial(quint32 seed);
};

void TestRunInterference::randomTreesAndInterference()
{
    // Without birth times, a replacement that got the inode of the removed item would pass for
    // that item.
    SKIP_WITHOUT_BIRTH_TIMES(QDir::tempPath());
    for (int i = 0; i < trials; ++i) {
        trial(firstSeed + quint32(i));
        // A failed QVERIFY returns only from the function it stands in, so the loop has to ask for
        // itself.
        if (QTest::currentTestFailed()) {
            qWarning("in the trial with seed %u", firstSeed + quint32(i));
            return;
        }
    }
}

void TestRunInterference::trial(quint32 seed)
{
    Sandbox box(seed);
    box.growTree("root", 0);
    const QString where = u"seed %1: "_s.arg(seed);

    const CorrectionState state =
        scanFolder(FolderItem::fromPath(QString::fromUtf8(box.native("root"))));
    // Runs parallel to state.rows. The identities must be taken now, since after the interference
    // the same path may lead to another item.
    std::vector<std::optional<Identity>> rowItems;
    for (const CorrectionRow& row : state.rows)
        rowItems.push_back(identityAt(row.locator.path().toUtf8()));
    std::set<Identity> collected;
    for (const FolderItem& folder : state.EmptyImagesFolders)
        collected.insert(*identityAt(folder.nativePath()));

    // Interference between the scan and the runs.
    QByteArrayList lockLater;
    // 0 to 4 changes; with 0 the runs meet the tree just as it was scanned.
    const int changes = int(box.random.bounded(5));
    for (int i = 0; i < changes; ++i) {
        // Read afresh for each change, because an earlier one may have removed or renamed items,
        // or even emptied the root.
        const QByteArrayList items = box.itemsBelowRoot();
        if (items.isEmpty())
            break;
        const QByteArray item = box.pick(items);
        const QByteArray path = box.native(item);
        switch (box.random.bounded(6)) {
        case 0: // deleted
            box.remove(item);
            break;
        case 1: { // renamed within its folder
            const QByteArray to = parentOf(item) + '/' + box.randomName(true);
            // rename would silently replace an existing file, and the test itself would then lose
            // it.
            if (!box.exists(to))
                QVERIFY(std::rename(path.constData(), box.native(to).constData()) == 0);
            break;
        }
        case 2: // replaced by a folder of the same name
            // The path stays the same but the identity does not. If an empty "images" folder is
            // replaced by another, the new one was not collected by the scan and has to survive
            // the deletion.
            box.remove(item);
            box.makeFolder(item);
            break;
        case 3: { // a file put into an "images" folder
            if (state.EmptyImagesFolders.isEmpty())
                break;
            const QByteArray folder =
                "root/" + box.pick(state.EmptyImagesFolders).relativePath().toUtf8();
            // Either file makes the folder non-empty, the hidden one too, so from then on it must
            // be kept.
            const QByteArray file = folder + (box.random.bounded(2) ? "/.DS_Store" : "/photo.png");
            if (QFileInfo(QString::fromUtf8(box.native(folder))).isDir() && !box.exists(file))
                box.makeFile(file);
            break;
        }
        case 4: { // an item created under another item's repaired name
            if (state.rows.isEmpty())
                break;
            const CorrectionRow& row = box.pick(state.rows);
            const QByteArray at =
                parentOf(row.locator.path().toUtf8()) + '/' + repaired(row.name.toUtf8());
            // The rename now meets a taken name. The checks below then expect a refusal, and the
            // newcomer with its content untouched.
            if (!identityAt(at) && QFileInfo(QString::fromUtf8(parentOf(at))).isDir()) {
                QFile file(QString::fromUtf8(at));
                if (file.open(QIODevice::NewOnly))
                    file.write("newcomer " + QByteArray::number(i));
            }
            break;
        }
        case 5: // a folder made read-only, once the other changes are made
            lockLater << item;
            break;
        }
    }
    for (const QByteArray& item : lockLater) {
        // Locked earlier, a folder would make the test's own later changes fail. By now the item
        // may be gone or renamed, hence the first check; the second is needed because chmod
        // follows links and would lock a folder outside.
        if (QFileInfo(QString::fromUtf8(box.native(item))).isDir() &&
            !QFileInfo(QString::fromUtf8(box.native(item))).isSymLink())
            QVERIFY(chmod(box.native(item).constData(), 0555) == 0);
    }

    Snapshot before;
    box.walk("root", before);
    box.walk("outside", before);
    std::vector<bool> chosen;
    // Drawn beforehand, one per row, so the filter gives the same answer however often it is asked
    // about an index.
    for (qsizetype i = 0; i < state.rows.size(); ++i)
        chosen.push_back(box.random.bounded(100) < 85);

    RenamingRun renaming(state.rows, [&chosen](qsizetype index, const CorrectionRow&) {
        return chosen[std::size_t(index)];
    });
    // Works from the folders as scanned, although the renaming may just have given their parents
    // new names. The checks still expect them to be deleted.
    DeletionRun deletion(state.EmptyImagesFolders);
    try {
        renaming.run();
        deletion.run();
    } catch (const FileSystemError& error) {
        QFAIL(qPrintable(where + QString::fromUtf8(error.what())));
    }
    Snapshot after;
    box.walk("root", after);
    box.walk("outside", after);

    std::set<Identity> chosenItems;
    // A chosen item that was deleted or replaced meanwhile stays in the set, but does no harm: its
    // identity is not in before, so it is not looked up.
    for (std::size_t i = 0; i < rowItems.size(); ++i) {
        if (chosen[i] && rowItems[i])
            chosenItems.insert(*rowItems[i]);
    }
    std::set<Identity> refusedItems;
    for (const RefusedRename& refused : renaming.result().refused) {
        const auto identity = identityAt(refused.locator.path().toUtf8());
        QVERIFY2(identity, qPrintable(where + u"a refused item is gone: "_s + refused.path));
        refusedItems.insert(*identity);
    }

    // Also catches a rename done by copying and deleting, since the copy would have a new
    // identity.
    for (const auto& [identity, now] : after) {
        QVERIFY2(before.count(identity),
                 qPrintable(where + u"an item appeared: "_s + QString::fromUtf8(now.path)));
    }
    for (const auto& [identity, was] : before) {
        const QString item = where + QString::fromUtf8(was.path) + u": "_s;
        const auto found = after.find(identity);
        // Collected by the scan and still an empty "images" folder just before the runs. An outer
        // "images" holding an inner one has entries 1, so it must stay even if the inner one is
        // deleted.
        const bool eligible = collected.count(identity) && was.kind == Kind::Folder &&
                              was.entries == 0 && isImagesName(nameOf(was.path));
        if (found == after.end()) {
            QVERIFY2(eligible, qPrintable(item + u"lost"_s));
            continue;
        }
        const Entry& now = found->second;
        if (eligible) {
            // Only a folder it may not change keeps an empty "images" folder. (A local rather
            // than the binding in the lambda, which Apple's clang before Xcode 16 refuses.)
            const QByteArray parentPath = parentOf(was.path);
            // The search by path cannot miss: walk records each folder along with its content, and
            // a folder named "images" is not itself the top of a walk.
            const auto parent =
                std::find_if(before.cbegin(), before.cend(),
                             [&](const auto& other) { return other.second.path == parentPath; });
            // The owner's write bit: 0555 & 0200 is 0 and excuses the folder that was kept, while
            // 0755 & 0200 is not 0 and fails the test.
            QVERIFY2((parent->second.mode & 0200) == 0, qPrintable(item + u"not deleted"_s));
        }
        // The number of entries is left out on purpose, since a folder rightly loses one when its
        // empty "images" folder is deleted.
        QVERIFY2(now.kind == was.kind && now.content == was.content && now.mode == was.mode,
                 qPrintable(item + u"changed"_s));
        if (was.path.startsWith("outside")) {
            QVERIFY2(now.path == was.path, qPrintable(item + u"moved outside the folder"_s));
            continue;
        }
        // Every folder on the way and the item itself: the old name or its repair.
        const QByteArrayList wasParts = was.path.split('/');
        const QByteArrayList nowParts = now.path.split('/');
        // Renaming happens in place, so an item stays at the same depth.
        QVERIFY2(wasParts.size() == nowParts.size(),
                 qPrintable(item + QString::fromUtf8(now.path)));
        for (qsizetype i = 0; i < wasParts.size(); ++i) {
            // Each part is judged alone, because a folder may be renamed while the item in it is
            // not, and the other way round. A name repaired twice fails here if the second repair
            // changed it again.
            QVERIFY2(nowParts[i] == wasParts[i] || nowParts[i] == repaired(wasParts[i]),
                     qPrintable(item + QString::fromUtf8(now.path)));
        }
        const QByteArray wasName = nameOf(was.path);
        const QByteArray nowName = nameOf(now.path);
        // Only the last part counts: the path also changes when a folder above is renamed, which
        // needs no choice of this item.
        if (nowName != wasName)
            QVERIFY2(chosenItems.count(identity), qPrintable(item + u"renamed unasked"_s));
        // Nothing chosen is passed over silently while it is there to be renamed.
        if (chosenItems.count(identity) && repaired(wasName) != wasName) {
            // Judged by the name just before the runs. If the interference gave the item a name
            // that needs no repair, nothing is demanded of it.
            QVERIFY2(nowName == repaired(wasName) || refusedItems.count(identity),
                     qPrintable(item + u"neither renamed nor refused"_s));
        }
        if (refusedItems.count(identity))
            QVERIFY2(nowName == wasName, qPrintable(item + u"refused, yet renamed"_s));
    }

    for (const RenamedItem& renamed : renaming.result().renamed) {
        // Looked up after all renames are done, so a locator must still lead to its item when a
        // folder above it was renamed too.
        const auto item = GetFolderItem(renamed.locator);
        QVERIFY2(item && item->Name() == renamed.newName,
                 qPrintable(where + u"locator lost "_s + renamed.pathBefore));
    }
}

QTEST_GUILESS_MAIN(TestRunInterference)
#include "tst_run_interference.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Renames on an overlay, whose first change of a lower layer's item copies it up with a new birth
// time, and which renames no folder of the lower layer (EXDEV) unless told to redirect. Mounted
// for real: as root only, and the process keeps root for it (the other engine tests give it up).
#include "engine/folder_scanner.h"
#include "engine/rename_undo_run.h"
#include "engine/renaming_run.h"

#include "support/overlay_mount.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void makeFile(const QString& path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("content") == 7);
}

QStringList entriesBelow(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(root).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

} // namespace

class TestOverlayRenames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lowerLayerItemsAreRenamedOrRefused();
};

// A file of the lower layer is renamed, though its copy-up gave it a new birth; a folder of it is
// renamed or refused for the overlay's own reason, and the run goes on. The undo takes back all.
void TestOverlayRenames::lowerLayerItemsAreRenamedOrRefused()
{
    OverlayMount overlay;
    makeFile(overlay.lower() + u"/∆r¯.txt"_s);
    makeFile(overlay.lower() + u"/≈rsplan/k¯kken.txt"_s);
    if (!overlay.mount())
        QSKIP(qPrintable(overlay.why()));
    const QStringList before = entriesBelow(overlay.root());

    RenamingRun run(scanFolder(FolderItem::fromPath(overlay.root())).rows);
    run.run();
    const RenameRunResult renamed = run.result();
    QStringList names;
    for (const RenamedItem& item : renamed.renamed)
        names << item.pathBefore;
    for (const RefusedRename& left : renamed.refused) {
        QCOMPARE(left.path, u"≈rsplan"_s);
        QCOMPARE(left.reason, RenameRefusal::CrossDevice);
        names << left.path;
    }
    names.sort();
    QCOMPARE(names, (QStringList{u"∆r¯.txt"_s, u"≈rsplan"_s, u"≈rsplan/k¯kken.txt"_s}));
    QVERIFY(entriesBelow(overlay.root()).contains(u"Ærø.txt"_s));

    RenameUndoRun undo(renamed.renamed);
    undo.run();
    QVERIFY(undo.result().refused.isEmpty());
    QCOMPARE(entriesBelow(overlay.root()), before);
}

QTEST_GUILESS_MAIN(TestOverlayRenames)
#include "tst_overlay_renames.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/folder_scanner.h"
#include "engine/rename_undo_run.h"
#include "engine/renaming_run.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <unistd.h>

// A small export as the garbling leaves it, for runs on disks of every kind: garbled folders in
// garbled folders, an empty one, files, perhaps a link (FAT has none), and two repairs whose names
// are taken already, one of them only where the folder ignores case.
namespace GarbledExport {

using namespace Qt::StringLiterals;

inline void makeFile(const QString& root, const QString& relative, const QByteArray& content)
{
    QDir(root).mkpath(QFileInfo(relative).path());
    QFile file(root + u'/' + relative);
    QVERIFY2(file.open(QIODevice::NewOnly), qPrintable(relative + u": "_s + file.errorString()));
    QCOMPARE(file.write(content), content.size());
}

inline void make(const QString& root, bool withLink)
{
    makeFile(root, u"≈rsplan/∆r¯/Sm¯rrebr¯d.docx"_s, "1");
    makeFile(root, u"≈rsplan/CafÈ.doc"_s, "2");
    QVERIFY(QDir(root).mkpath(u"≈rsplan/∆r¯/t¯m"_s));
    makeFile(root, u"taken/CafÈ.doc"_s, "mine");
    makeFile(root, u"taken/Café.doc"_s, "theirs");
    makeFile(root, u"taken/k¯kken.doc"_s, "mine too");
    makeFile(root, u"taken/Køkken.doc"_s, "theirs too");
    if (withLink) {
        const QByteArray link = QFile::encodeName(root + u"/≈rsplan/genvej til CafÈ"_s);
        QVERIFY2(symlink("CafÈ.doc", link.constData()) == 0, std::strerror(errno));
    }
}

// Every item below root by its path: a folder with "/", a file with its content, a link with its
// target.
inline QStringList listing(const QString& root)
{
    QStringList items;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink()) {
            char target[256] = {};
            const auto size = readlink(QFile::encodeName(path).constData(), target, 255);
            items << relative + u" -> "_s + QString::fromUtf8(target, size < 0 ? 0 : size);
        } else if (info.isDir()) {
            items << relative + u'/';
        } else {
            QFile file(path);
            items << relative + u": "_s +
                         QString::fromUtf8(file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
        }
    }
    items.sort();
    return items;
}

// What listing() tells after a run that repaired every item it could.
inline QStringList repaired(bool withLink, bool ignoresCase)
{
    QStringList items{
        u"Årsplan/"_s,          u"Årsplan/Café.doc: 2"_s,         u"Årsplan/Ærø/"_s,
        u"Årsplan/Ærø/Smørrebrød.docx: 1"_s, u"Årsplan/Ærø/tøm/"_s, u"taken/"_s,
        u"taken/CafÈ.doc: mine"_s, u"taken/Café.doc: theirs"_s,   u"taken/Køkken.doc: theirs too"_s,
        ignoresCase ? u"taken/k¯kken.doc: mine too"_s : u"taken/køkken.doc: mine too"_s,
    };
    if (withLink)
        items << u"Årsplan/genvej til Café -> CafÈ.doc"_s;
    items.sort();
    return items;
}

// The paths of the items refused, with their reasons.
inline QStringList refusals(const RenameRunResult& result)
{
    QStringList refused;
    for (const RefusedRename& item : result.refused)
        refused << item.path + u": "_s + refusalText(item.reason);
    refused.sort();
    return refused;
}

inline QStringList expectedRefusals(bool ignoresCase)
{
    const QString taken = refusalText(RenameRefusal::NameTaken);
    QStringList refused{u"taken/CafÈ.doc: "_s + taken};
    if (ignoresCase)
        refused << u"taken/k¯kken.doc: "_s + taken;
    refused.sort();
    return refused;
}

// The rows that a run renames by default: those the judgement does not flag.
inline RenameRunResult renameUnflagged(const CorrectionState& state)
{
    RenamingRun run(state.rows, [](qsizetype, const CorrectionRow& row) { return !row.flagged(); });
    run.run();
    return run.result();
}

inline UndoRunResult undo(const RenameRunResult& result)
{
    RenameUndoRun run(result.renamed);
    run.run();
    return run.result();
}

} // namespace GarbledExport

// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo_report.h"

#include "rename_report.h"

#include "platform/core/entries_by_inode.h"
#include "platform/core/file_system_error.h"
#include "platform/core/folder_handles.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cerrno>

namespace {

struct Invalid
{
    QString why;
};

// The bytes of a name or path member: from its companion where there is one, which is exact.
QByteArray bytesOf(const QJsonObject& object, const char* key, const char* bytesKey,
                   const QString& where)
{
    const QJsonValue exact = object.value(QLatin1String(bytesKey));
    if (!exact.isUndefined()) {
        const auto bytes =
            exact.isString() ? percentDecodedBytes(exact.toString().toLatin1()) : std::nullopt;
        if (!bytes || exact.toString().contains(QChar(0xFFFD)) ||
            exact.toString().toLatin1() != exact.toString().toUtf8())
            throw Invalid{QStringLiteral("%1: \"%2\" is not percent-encoded bytes")
                              .arg(where, QLatin1String(bytesKey))};
        return *bytes;
    }
    const QJsonValue text = object.value(QLatin1String(key));
    if (!text.isString())
        throw Invalid{
            QStringLiteral("%1: \"%2\" is missing or not text").arg(where, QLatin1String(key))};
    return text.toString().toUtf8();
}

std::optional<Timestamp> timeOf(const QJsonValue& value, const char* key, const QString& where)
{
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    const QString text = value.toString();
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    bool secondsOk = false;
    bool nanosecondsOk = false;
    const qint64 seconds = dot > 0 ? text.left(dot).toLongLong(&secondsOk) : 0;
    const QString fraction = dot > 0 ? text.mid(dot + 1) : QString();
    const qint64 nanoseconds = fraction.toLongLong(&nanosecondsOk);
    if (!value.isString() || !secondsOk || !nanosecondsOk || fraction.size() != 9 ||
        !fraction.front().isDigit())
        throw Invalid{
            QStringLiteral("%1: \"%2\" is not seconds.nanoseconds").arg(where, QLatin1String(key))};
    return Timestamp{seconds, nanoseconds};
}

UndoReportEntry entryOf(const QJsonValue& value, const QString& where)
{
    if (!value.isObject())
        throw Invalid{QStringLiteral("%1 is not an object").arg(where)};
    const QJsonObject object = value.toObject();
    UndoReportEntry entry;
    entry.path = bytesOf(object, "path", "pathBytes", where);
    entry.previousName = bytesOf(object, "previousName", "previousNameBytes", where);
    entry.name = bytesOf(object, "name", "nameBytes", where);
    // Only plain names below the folder: nothing absolute, no "..", no name with "/" in it.
    if (entry.path.isEmpty() || entry.path.startsWith('/'))
        throw Invalid{QStringLiteral("%1: \"path\" is not a path below the folder").arg(where)};
    const QByteArrayList parts = entry.path.split('/');
    for (const QByteArray& part : parts) {
        if (!isPlainName(part))
            throw Invalid{QStringLiteral("%1: \"path\" is not a path below the folder").arg(where)};
    }
    if (!isPlainName(entry.previousName) || parts.last() != entry.previousName)
        throw Invalid{
            QStringLiteral("%1: \"previousName\" is not the last part of \"path\"").arg(where)};
    if (!isPlainName(entry.name))
        throw Invalid{QStringLiteral("%1: \"name\" is not a name").arg(where)};
    const QJsonValue id = object.value(QLatin1String("id"));
    if (!id.isUndefined()) {
        const QJsonValue inode = id.toObject().value(QLatin1String("ino"));
        const qint64 number = inode.toInteger(-1);
        if (!id.isObject() || !inode.isDouble() || number < 0)
            throw Invalid{QStringLiteral("%1: \"id\" has no \"ino\" number").arg(where)};
        entry.inode = quint64(number);
        entry.birth = timeOf(id.toObject().value(QLatin1String("birth")), "birth", where);
        entry.changed = timeOf(id.toObject().value(QLatin1String("changed")), "changed", where);
    }
    return entry;
}

QJsonObject objectOf(QByteArrayView json, const QString& where)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        throw Invalid{QStringLiteral("%1not JSON: %2 at %3")
                          .arg(where, error.errorString())
                          .arg(error.offset)};
    if (!document.isObject())
        throw Invalid{QStringLiteral("%1not one JSON object").arg(where)};
    return document.object();
}

void readFolder(const QJsonObject& top, UndoReport& report)
{
    if (top.contains(QLatin1String("folder")) || top.contains(QLatin1String("folderBytes"))) {
        report.folder = bytesOf(top, "folder", "folderBytes", QStringLiteral("the report"));
        if (!report.folder.startsWith('/') || report.folder.contains('\0'))
            throw Invalid{QStringLiteral("\"folder\" is not an absolute path")};
    }
}

// The entries of the one-object form, from its "renamed" list.
void readObjectForm(const QByteArray& json, UndoReport& report)
{
    const QJsonObject top = objectOf(json, QString());
    readFolder(top, report);
    const QJsonValue renamed = top.value(QLatin1String("renamed"));
    if (renamed.isUndefined())
        return; // a declined run, or one that failed before it renamed anything
    if (!renamed.isArray())
        throw Invalid{QStringLiteral("\"renamed\" is not a list")};
    const QJsonArray items = renamed.toArray();
    for (qsizetype index = 0; index < items.size(); ++index)
        report.entries.push_back(entryOf(items.at(index), QStringLiteral("renamed[%1]").arg(index)));
}

// The header line and the entries of the line form. The last line may be cut off anywhere, by a
// run that was killed as it wrote it: without its line end, a line that is not a whole object is
// the one the run did not finish, and the item it was about is not taken.
void readLineForm(QByteArrayView text, UndoReport& report)
{
    QHash<QByteArray, qsizetype> pendingAt; // entries not yet confirmed, by path
    qsizetype lineNumber = 0;
    for (qsizetype at = 0; at < text.size(); ++lineNumber) {
        const qsizetype end = text.indexOf('\n', at);
        const bool ended = end >= 0;
        const QByteArrayView line = text.sliced(at, (ended ? end : text.size()) - at);
        at = ended ? end + 1 : text.size();
        const QString where = QStringLiteral("line %1: ").arg(lineNumber + 1);
        QJsonObject object;
        try {
            object = objectOf(line, where);
        } catch (const Invalid&) {
            if (ended)
                throw;
            return;
        }
        if (lineNumber == 0) {
            readFolder(object, report);
            continue;
        }
        UndoReportEntry entry = entryOf(object, where.chopped(2));
        const QJsonValue pending = object.value(QLatin1String("pending"));
        if (!pending.isUndefined() && !pending.isBool())
            throw Invalid{QStringLiteral("%1\"pending\" is not true or false").arg(where)};
        entry.unconfirmed = pending.toBool();
        // The word that the rename was made takes the place of the line written before it, and so
        // does a second try at the same rename.
        if (const auto before = pendingAt.constFind(entry.path); before != pendingAt.cend()) {
            const qsizetype index = *before;
            if (!entry.unconfirmed)
                pendingAt.erase(before);
            report.entries[index] = std::move(entry);
            continue;
        }
        if (entry.unconfirmed)
            pendingAt.insert(entry.path, report.entries.size());
        report.entries.push_back(std::move(entry));
    }
}

// Whether text is the line form, or the start of its header line cut off.
bool isLineForm(QByteArrayView text)
{
    const QByteArray mark = QByteArray("{\"report\":\"") + reportLinesMark + '"';
    return text.startsWith(mark) || mark.startsWith(text);
}

UndoReport reportOf(const QByteArray& json)
{
    UndoReport report;
    if (isLineForm(json))
        readLineForm(json, report);
    else
        readObjectForm(json, report);
    QHash<QByteArray, qsizetype> byPath;
    for (qsizetype index = 0; index < report.entries.size(); ++index) {
        const QByteArray& path = report.entries.at(index).path;
        if (report.entries.at(index).unconfirmed)
            continue; // not known to have been renamed: nothing below it was found under it
        if (byPath.contains(path))
            throw Invalid{QStringLiteral("entry %1: the same \"path\" as entry %2")
                              .arg(index + 1)
                              .arg(byPath.value(path) + 1)};
        byPath.insert(path, index);
    }
    // The run leaves every folder it renamed under its new name; paths in the report are those
    // from before the run.
    for (UndoReportEntry& entry : report.entries) {
        const QByteArrayList parts = entry.path.split('/');
        QByteArray before;
        QByteArray after;
        for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
            before += (i ? "/" : "") + parts.at(i);
            const auto folder = byPath.constFind(before);
            after += (i ? "/" : "") +
                     (folder != byPath.cend() ? report.entries.at(*folder).name : parts.at(i));
        }
        entry.pathAfterRun = after.isEmpty() ? entry.name : after + '/' + entry.name;
    }
    return report;
}

// Walks down from the folder, one name at a time, keeping every folder met for the next entry.
class FolderWalk
{
public:
    explicit FolderWalk(const FolderItem& root) { m_folders.insert(QByteArray(), root); }

    // The folder at path below the root, when every part of the way is a folder of the same file
    // system (never a link).
    std::optional<FolderItem> folder(const QByteArray& path)
    {
        if (const auto known = m_folders.constFind(path); known != m_folders.cend())
            return *known;
        const qsizetype slash = path.lastIndexOf('/');
        const auto parent = folder(slash < 0 ? QByteArray() : path.left(slash));
        std::optional<FolderItem> found;
        if (parent) {
            found = parent->child(path.mid(slash + 1));
            if (found && (!found->Directory() || found->isMountPoint()))
                found.reset();
        }
        m_folders.insert(path, found);
        return found;
    }

private:
    QHash<QByteArray, std::optional<FolderItem>> m_folders;
};

bool sameIdentity(const FolderItem& item, const UndoReportEntry& entry)
{
    const auto present = item.GetSaveInfo().recordedIdentity();
    if (!entry.inode)
        return true;
    if (!present || present->inode != *entry.inode)
        return false;
    return !entry.birth || !present->birth || *present->birth == *entry.birth;
}

// Where there is no birth to tell it, whether the item still has the change time it had just
// after the run renamed it: a file made later on the reused inode never has it.
bool witnessHolds(const FolderItem& item, const UndoReportEntry& entry)
{
    if (!entry.changed || entry.birth)
        return true;
    const auto changed = item.changeTime();
    return changed && *changed == *entry.changed;
}

// The names in each folder by the inode of their items, each folder read once for a whole plan
// however many of its entries are missing: a report of items renamed by hand since is planned in
// time linear in its size.
class NamesByInode
{
public:
    // Whether the item of the entry is in folder (at path) under yet another name.
    bool renamedAgain(const QByteArray& path, const FolderItem& folder,
                      const UndoReportEntry& entry)
    {
        if (!entry.inode)
            return false;
        auto known = m_folders.find(path);
        if (known == m_folders.end())
            known = m_folders.insert(path, folder.entriesByInode());
        for (const QByteArray& name : known->namesThatMayHold(*entry.inode)) {
            const auto looked = folder.child(name);
            if (looked && sameIdentity(*looked, entry))
                return true;
        }
        return false;
    }

private:
    QHash<QByteArray, EntriesByInode> m_folders;
};

} // namespace

std::variant<UndoReport, QString> readUndoReport(const QByteArray& json)
{
    try {
        return reportOf(json);
    } catch (const Invalid& invalid) {
        return invalid.why;
    }
}

UndoPlan planUndo(const FolderItem& folder, const UndoReport& report,
                  const UndoPlanProgress& progress)
{
    const FolderHandleScope handles;
    FolderWalk walk(folder);
    NamesByInode namesByInode;
    UndoPlan plan;
    const qsizetype total = report.entries.size();
    for (qsizetype done = 0; done < total; ++done) {
        if (progress && !progress(done, total)) {
            plan.stopped = true;
            return plan;
        }
        const UndoReportEntry& entry = report.entries.at(done);
        RenamedItem item{QString::fromUtf8(entry.pathAfterRun),
                         QString::fromUtf8(entry.previousName),
                         QString::fromUtf8(entry.name),
                         {},
                         entry.pathAfterRun,
                         entry.previousName,
                         entry.name};
        const qsizetype slash = entry.pathAfterRun.lastIndexOf('/');
        const QByteArray parentPath = slash < 0 ? QByteArray() : entry.pathAfterRun.left(slash);
        try {
            const auto parent = walk.folder(parentPath);
            const auto found = parent ? parent->child(entry.name) : std::nullopt;
            // Not renamed after all: there is nothing to take back.
            if (entry.unconfirmed && (!found || !sameIdentity(*found, entry)))
                continue;
            if (!found || !sameIdentity(*found, entry)) {
                const bool again =
                    parent && !found && namesByInode.renamedAgain(parentPath, *parent, entry);
                plan.refused.push_back(
                    {item, again ? UndoRefusal::RenamedSince : UndoRefusal::Gone});
                continue;
            }
            if (!witnessHolds(*found, entry)) {
                plan.refused.push_back({item, UndoRefusal::ChangedSince});
                continue;
            }
            item.locator = found->GetSaveInfo();
        } catch (const FileSystemError& error) {
            if (error.errorNumber() != EACCES && error.errorNumber() != EPERM)
                throw;
            plan.refused.push_back({item, UndoRefusal::NoPermission});
            continue;
        }
        plan.items.push_back(item);
    }
    return plan;
}

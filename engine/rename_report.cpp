// SPDX-License-Identifier: GPL-3.0-or-later
#include "rename_report.h"

#include "name_judgement.h"
#include "parallel_work.h"

#include "platform/core/interface_texts.h"

#include <QHash>
#include <QStringEncoder>
#include <QVarLengthArray>

#include <algorithm>
#include <memory>

namespace {

bool isPlainByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x21 && byte <= 0x7E && c != '%';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Text gives the bytes back when it is their UTF-8 reading as it is: valid UTF-8, and in the
// normal form the file system stores.
bool textGivesBytes(QStringView text, QByteArrayView bytes)
{
    // Most names are ASCII: no conversion needed to tell.
    if (text.size() == bytes.size()) {
        bool same = true;
        for (qsizetype i = 0; i < text.size() && same; ++i)
            same = text[i].unicode() == static_cast<unsigned char>(bytes[i]) &&
                   text[i].unicode() < 0x80;
        if (same)
            return true;
    }
    // Into a buffer on the stack: a report asks this of every name and path it holds.
    QVarLengthArray<char, 1024> utf8(text.size() * 3);
    QStringEncoder encoder(QStringEncoder::Utf8);
    const char* end = encoder.appendToBuffer(utf8.data(), text);
    return QByteArrayView(utf8.data(), end - utf8.data()) == bytes;
}

// The path of each folder that holds the rows' items, built once for all of them: the rows of a
// big export share a few thousand folders. Each folder keeps only its own name and its parent, and
// a path is put together when it is written: the whole paths of every folder would take several
// times the room. Built whole at the start, so that the threads can read it at once.
class FolderPaths
{
public:
    explicit FolderPaths(const QList<CorrectionRow>& rows)
    {
        // A locator for the folder is made only for a folder not in the table yet: the rows of a
        // folder come many to a folder, and a locator counts its node's users.
        for (const CorrectionRow& row : rows) {
            const void* folder = row.locator.folderId();
            if (folder && !m_places.contains(folder))
                add(folder, row.locator.folder());
        }
    }

    // Appends the path of folder below the scanned folder, and a "/" after it, as a JSON string
    // holds it (nothing for the scanned folder itself), and tells whether the text gives the bytes
    // back. Only for the folder of one of the rows (FileLocator::folderId). Looked up without a
    // locator for the folder: several threads read the table, and a locator counts its node's
    // users.
    bool appendHead(const void* folder, std::string& into) const
    {
        const Place& place = *m_places.constFind(folder);
        QVarLengthArray<const Place*, 32> chain{&place};
        for (const void* above = place.parent; above;) {
            chain.push_back(&*m_places.constFind(above));
            above = chain.back()->parent;
        }
        for (auto at = chain.crbegin(); at != chain.crend(); ++at)
            into.append(m_names, std::size_t((*at)->offset), (*at)->length);
        return place.exact;
    }

private:
    struct Place
    {
        const void* parent; // none for the scanned folder
        qsizetype offset;   // of its name and a "/" in m_names
        quint16 length;     // an escaped name of 255 bytes is at most 1,530 bytes
        bool exact;         // its path's text gives the bytes back
    };

    // The folder and the folders above it that are not in the table yet, from the top down: the
    // chain is walked rather than recursed into, however deep the tree.
    void add(const void* id, FileLocator folder)
    {
        std::vector<std::pair<const void*, FileLocator>> missing;
        for (; id && !m_places.contains(id); id = folder.folderId(), folder = folder.folder())
            missing.emplace_back(id, folder);
        for (auto at = missing.crbegin(); at != missing.crend(); ++at) {
            const auto& [folderId, locator] = *at;
            const void* parent = locator.folderId();
            Place place{parent, qsizetype(m_names.size()), 0, true};
            if (parent) {
                const QString name = locator.name();
                m_names += JsonWriter::escaped(name);
                m_names += '/';
                place.exact =
                    m_places.value(parent).exact &&
                    (locator.nameGivesBytes() || textGivesBytes(name, locator.nativeName()));
            }
            place.length = quint16(qsizetype(m_names.size()) - place.offset);
            m_places.insert(folderId, place);
        }
    }

    std::string m_names;
    QHash<const void*, Place> m_places;
};

// "name", and "nameBytes" where the row's name does not give the item's bytes back.
void writeRowNameMember(JsonWriter& json, const CorrectionRow& row)
{
    if (row.locator.nameGivesBytes() && row.name == row.locator.name()) {
        json.key("name");
        json.value(row.name);
        return;
    }
    writeNameMember(json, "name", "nameBytes", row.name, row.locator.nativeName());
}

// "path", and "pathBytes" where the text does not give the bytes back.
void writePathMember(JsonWriter& json, const FolderPaths& paths, const FileLocator& item)
{
    if (!item.folderId()) {
        writeNameMember(json, "path", "pathBytes", item.relativePath(), item.nativeRelativePath());
        return;
    }
    thread_local std::string head; // each row's, on the thread that writes it
    head.clear();
    const bool exact = paths.appendHead(item.folderId(), head);
    const QString name = item.name();
    json.key("path");
    json.value(head, name);
    if (exact && item.nameGivesBytes())
        return;
    const QByteArray nativeName = item.nativeName();
    if (exact && textGivesBytes(name, nativeName))
        return;
    json.key("pathBytes");
    json.value(QString::fromLatin1(percentEncodedBytes(
        head.empty() ? nativeName : item.folder().nativeRelativePath() + '/' + nativeName)));
}

void writeIdentity(JsonWriter& json, const FileLocator& locator)
{
    const auto identity = locator.recordedIdentity();
    if (!identity)
        return;
    json.key("id");
    json.beginObject();
    json.key("ino");
    json.value(qint64(identity->inode));
    json.key("birth");
    if (identity->birth) {
        // Seconds and nanoseconds exactly, which a JSON number would round.
        json.value(QStringLiteral("%1.%2")
                       .arg(identity->birth->seconds)
                       .arg(identity->birth->nanoseconds, 9, 10, QLatin1Char('0')));
    } else {
        json.nullValue();
    }
    if (identity->changed) {
        json.key("changed");
        json.value(QStringLiteral("%1.%2")
                       .arg(identity->changed->seconds)
                       .arg(identity->changed->nanoseconds, 9, 10, QLatin1Char('0')));
    }
    json.endObject();
}

QString damageName(NameDamage damage)
{
    return damage == NameDamage::Windows1252Bytes ? QStringLiteral("windows-1252-bytes")
                                                  : QStringLiteral("mac-roman");
}

void writeRow(JsonWriter& json, const FolderPaths& paths, const JudgementReasons& reasons,
              const CorrectionRow& row)
{
    json.beginObject();
    writeRowNameMember(json, row);
    json.key("repaired");
    json.value(row.repairedName);
    writePathMember(json, paths, row.locator);
    json.key("looksCorrect");
    json.value(row.flagged());
    if (row.flagged()) {
        json.key("reason");
        json.value(reasons(row));
    }
    json.key("conflict");
    json.value(row.conflict);
    json.key("damage");
    json.value(damageName(row.damage));
    json.endObject();
}

// The rows' objects, in pieces that the threads may write at once, each into a writer of its own:
// a big list takes about half the time where there are two cores. Each piece joins the text as
// soon as it and those before it are written, and the other threads, which only write, are kept
// a few pieces ahead at most: they would otherwise run ahead and hold much of the text at once.
void writeRows(JsonWriter& json, const QList<CorrectionRow>& rows)
{
    constexpr qsizetype pieceSize = 256;
    constexpr std::size_t piecesAhead = 4;
    constexpr std::size_t pieceTextSize = pieceSize * 256; // a row takes about 200 bytes
    const FolderPaths paths(rows);
    const JudgementReasons reasons; // looked up here: the texts' cache is the main thread's
    if (rows.size() <= pieceSize || parallelWorkerCount() < 2) {
        for (const CorrectionRow& row : rows)
            writeRow(json, paths, reasons, row);
        return;
    }
    forEachUnit(
        std::size_t((rows.size() + pieceSize - 1) / pieceSize),
        [&](std::size_t piece) {
            auto writer = std::make_unique<JsonWriter>();
            // A piece's whole text at once: grown step by step, the text of every piece left the
            // memory it grew out of to the other thread's heap.
            writer->reserve(pieceTextSize);
            const qsizetype begin = qsizetype(piece) * pieceSize;
            for (qsizetype index = begin; index < std::min(rows.size(), begin + pieceSize);
                 ++index)
                writeRow(*writer, paths, reasons, rows.at(index));
            return writer;
        },
        [&json](std::unique_ptr<JsonWriter> piece) { json.takeElements(*piece); }, {},
        piecesAhead);
}

void writeFolder(JsonWriter& json, const QString& folder, const QByteArray& nativeFolder)
{
    writeNameMember(json, "folder", "folderBytes", folder, nativeFolder);
}

// A list of paths, and beside it the same list of bytes where any of them needs it (null for
// those whose text is exact).
void writePaths(JsonWriter& json, const char* key, const char* bytesKey,
                const QList<FolderItem>& items)
{
    json.key(key);
    json.beginArray();
    bool inexact = false;
    QList<QByteArray> bytes;
    bytes.reserve(items.size());
    for (const FolderItem& item : items) {
        const QString path = item.relativePath();
        bytes.push_back(item.nativeRelativePath());
        inexact = inexact || !textGivesBytes(path, bytes.back());
        json.value(path);
    }
    json.endArray();
    if (!inexact)
        return;
    json.key(bytesKey);
    json.beginArray();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (textGivesBytes(items.at(i).relativePath(), bytes.at(i)))
            json.nullValue();
        else
            json.value(QString::fromLatin1(percentEncodedBytes(bytes.at(i))));
    }
    json.endArray();
}

} // namespace

QByteArray percentEncodedBytes(QByteArrayView bytes)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray text;
    text.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        if (isPlainByte(c)) {
            text += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            text += '%';
            text += hex[byte >> 4];
            text += hex[byte & 0xF];
        }
    }
    return text;
}

std::optional<QByteArray> percentDecodedBytes(QByteArrayView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '%') {
            if (!isPlainByte(c))
                return std::nullopt;
            bytes += c;
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += char(high * 16 + low);
        i += 2;
    }
    return bytes;
}

void writeNameMember(JsonWriter& json, const char* key, const char* bytesKey, QStringView text,
                     const QByteArrayView bytes)
{
    json.key(key);
    json.value(text);
    if (!textGivesBytes(text, bytes)) {
        json.key(bytesKey);
        json.value(QString::fromLatin1(percentEncodedBytes(bytes)));
    }
}

void writeScanJson(JsonWriter& json, const CorrectionState& state)
{
    json.beginObject();
    writeFolder(json, state.Folder ? state.Folder->path() : QString(),
                state.Folder ? state.Folder->nativePath() : QByteArray());
    json.key("rows");
    json.beginArray();
    writeRows(json, state.rows);
    json.endArray();
    json.key("charactersToBeCorrected");
    json.value(qint64(state.NumberOfCharactersToBeCorrected));
    json.key("charactersAlreadyCorrected");
    json.value(qint64(state.NumberOfCharactersAlreadyCorrected));
    json.key("looksAlreadyRepaired");
    json.value(looksAlreadyRepaired(state));
    writePaths(json, "emptyImagesFolders", "emptyImagesFoldersBytes", state.EmptyImagesFolders);
    writePathsWithReasons(json, "notEntered", state.notEntered, notEnteredText);
    json.key("label");
    json.value(emptyImagesSection(state).labelText);
    json.endObject();
}

void writeErrorMember(JsonWriter& json, const ReportedError& error)
{
    json.key("error");
    json.beginObject();
    if (!error.nativePath.isEmpty()) {
        writeNameMember(json, "path", "pathBytes", error.path, error.nativePath);
    } else if (!error.path.isEmpty()) {
        json.key("path");
        json.value(error.path);
    }
    json.key("reason");
    json.value(error.reason);
    json.endObject();
}

void writeOutcomeMembers(JsonWriter& json, const ReportedError* error, const CorrectionState* after)
{
    if (error) {
        writeErrorMember(json, *error);
    } else if (after) {
        json.key("after");
        writeScanJson(json, *after);
    }
}

QList<ReportedRefusal> reportedRefusals(const QList<RefusedRename>& refused)
{
    QList<ReportedRefusal> reported;
    reported.reserve(refused.size());
    for (const RefusedRename& item : refused)
        reported.push_back(
            {item.path, item.nativePath, refusalText(item.reason), item.repairedName});
    return reported;
}

void writeRenamedItem(JsonWriter& json, const RenamedItem& item)
{
    json.beginObject();
    writeNameMember(json, "path", "pathBytes", item.pathBefore, item.nativePathBefore);
    writeNameMember(json, "previousName", "previousNameBytes", item.previousName,
                    item.previousNativeName);
    writeNameMember(json, "name", "nameBytes", item.newName, item.newNativeName);
    writeIdentity(json, item.locator);
    json.endObject();
}

QByteArray renameReportHeaderLine(const QString& folder, const QByteArray& nativeFolder)
{
    JsonWriter json;
    json.beginObject();
    json.key("report");
    json.value(QString::fromLatin1(reportLinesMark));
    json.key("version");
    json.value(qint64(1));
    writeFolder(json, folder, nativeFolder);
    json.endObject();
    return json.text() + '\n';
}

QByteArray renamedItemLine(const RenamedItem& item, bool done)
{
    JsonWriter json;
    writeRenamedItem(json, item);
    QByteArray line = json.text();
    if (!done)
        line.insert(line.size() - 1, ",\"pending\":true");
    return line + '\n';
}

QByteArray renameReportLines(const RenameReport& report)
{
    QByteArray lines = renameReportHeaderLine(report.folder, report.nativeFolder);
    for (const RenamedItem& item : report.renamed)
        lines += renamedItemLine(item);
    return lines;
}

void writeRenameReport(JsonWriter& json, const RenameReport& report)
{
    json.beginObject();
    const bool startedAtAll = !report.nativeFolder.isEmpty();
    if (startedAtAll)
        writeFolder(json, report.folder, report.nativeFolder);
    if (report.declined) {
        json.key("declined");
        json.beginObject();
        json.key("heading");
        json.value(report.declined->first);
        json.key("explanation");
        json.value(report.declined->second);
        json.endObject();
    } else if (startedAtAll) {
        json.key("renamed");
        json.beginArray();
        for (const RenamedItem& item : report.renamed)
            writeRenamedItem(json, item);
        json.endArray();
        json.key("refused");
        json.beginArray();
        for (const ReportedRefusal& item : report.refused) {
            json.beginObject();
            writeNameMember(json, "path", "pathBytes", item.path, item.nativePath);
            json.key("reason");
            json.value(item.reason);
            json.endObject();
        }
        json.endArray();
        json.key("skipped");
        json.beginArray();
        const FolderPaths paths(report.skipped);
        for (const CorrectionRow& row : report.skipped) {
            json.beginObject();
            writePathMember(json, paths, row.locator);
            writeRowNameMember(json, row);
            json.key("repaired");
            json.value(row.repairedName);
            json.endObject();
        }
        json.endArray();
    }
    writeOutcomeMembers(json, report.error ? &*report.error : nullptr, report.after);
    json.endObject();
}

QByteArray renameReportJson(const RenameReport& report)
{
    JsonWriter json;
    writeRenameReport(json, report);
    return json.text() + '\n';
}

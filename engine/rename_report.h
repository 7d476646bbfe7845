// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "correction_state.h"
#include "json_writer.h"
#include "renaming_run.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <string_view>

// The JSON that the command line prints and the window saves: the scan object, and the report of
// a rename run (or of an undo, which has the same shape), which `namemender-cli undo` takes back.
//
// Names and paths are written as text; where the text does not give the bytes on disk back
// exactly (a name that is not UTF-8, or not in NFC), a companion member ("nameBytes",
// "pathBytes", "folderBytes", "previousNameBytes") holds the bytes percent-encoded.

// Every byte outside 0x21-0x7E, and '%' itself, as "%XX" in upper-case hex; Python's
// urllib.parse.unquote_to_bytes gives the bytes back.
QByteArray percentEncodedBytes(QByteArrayView bytes);
// The bytes back from that form; nothing when text holds anything that form never writes.
std::optional<QByteArray> percentDecodedBytes(QByteArrayView text);

// Writes text under key and, where it does not give the bytes back, the bytes under bytesKey.
void writeNameMember(JsonWriter& json, const char* key, const char* bytesKey, QStringView text,
                     const QByteArrayView bytes);

// An array under key of each item's path and, under "reason", why in plain words:
// reasonText(item.reason). The folders a scan did not enter, the items a run refused.
template <typename Items, typename ReasonText>
void writePathsWithReasons(JsonWriter& json, std::string_view key, const Items& items,
                           const ReasonText& reasonText)
{
    json.key(key);
    json.beginArray();
    for (const auto& item : items) {
        json.beginObject();
        json.key("path");
        json.value(item.path);
        json.key("reason");
        json.value(reasonText(item.reason));
        json.endObject();
    }
    json.endArray();
}

void writeScanJson(JsonWriter& json, const CorrectionState& state);

// An item that a run left as it was, and why, in the user's language.
struct ReportedRefusal
{
    QString path;
    QByteArray nativePath;
    QString reason;
    QString wantedName; // the name it could not get; for a person's report only
};

// A failure that ended a run, or kept it from starting; path may be empty.
struct ReportedError
{
    QString path;
    QString reason;
    QByteArray nativePath = {}; // the path's bytes, where they are known
};

// The failure as the "error" member of a report: {"path", "reason"}, without "path" when empty;
// with "pathBytes" where the path's text does not give its bytes back.
void writeErrorMember(JsonWriter& json, const ReportedError& error);
// How a run's report ends: its error where it failed, or else the scan after it, where there is
// one.
void writeOutcomeMembers(JsonWriter& json, const ReportedError* error, const CorrectionState* after);

struct RenameReport
{
    // The chosen folder's real path; empty when the failure came before it was known.
    QString folder;
    QByteArray nativeFolder;
    QList<RenamedItem> renamed;
    QList<ReportedRefusal> refused;
    QList<CorrectionRow> skipped; // rows passed over because they look correct already
    std::optional<QPair<QString, QString>> declined; // the warning's heading and explanation
    std::optional<ReportedError> error;
    const CorrectionState* after = nullptr; // the scan after the run, when there is one
};

// The refusals of a renaming run as a report lists them.
QList<ReportedRefusal> reportedRefusals(const QList<RefusedRename>& refused);

// The report as one object. A failure before anything happened (no folder, nothing done) is
// {"error"} alone; a declined run has no renamed, refused or skipped; an error part way has
// what was done so far and no "after".
void writeRenameReport(JsonWriter& json, const RenameReport& report);
QByteArray renameReportJson(const RenameReport& report);
// One element of "renamed": {"path", "previousName", "name", "id"} with the bytes members.
void writeRenamedItem(JsonWriter& json, const RenamedItem& item);

// The report as lines, which a run writes as it goes (report_journal.h) and the window saves:
// a header line {"report": reportLinesMark, "version": 1, "folder"}, then one line for each
// renamed item, each the object writeRenamedItem writes. A run writes each item first with
// "pending": true, just before it renames it: an item whose pending line has no line of its own
// after it may or may not have been renamed when the run ended. Any part of the lines from the
// start, cut off at any byte, is a report of what was done up to there; undo reads it as it reads
// the one object.
inline constexpr char reportLinesMark[] = "namemender-rename-lines";
QByteArray renameReportHeaderLine(const QString& folder, const QByteArray& nativeFolder);
QByteArray renamedItemLine(const RenamedItem& item, bool done = true);
// The header and the renamed items of the report: what the window's Save Undo Report writes.
QByteArray renameReportLines(const RenameReport& report);

// SPDX-License-Identifier: GPL-3.0-or-later
// The undo report is untrusted: whatever bytes it holds, reading it never crashes, and no step it
// yields acts on a name holding "/" or NUL, on "." or "..", or outside the report's folder.
// Seeds (corpus/undo_report/) are reports as `namemender-cli rename --json` prints them, each a
// way a hostile report might try to reach outside its folder.
#include "fuzz_support.h"

#include "engine/undo_report.h"

#include <QByteArray>
#include <QList>

#include <vector>

namespace {

// One rename the reader would undo: the item's folder as the names leading to it from the
// report's folder, and the item's present and previous names in it, as the file system's bytes.
struct UndoStep
{
    QList<QByteArray> folderBelowReport;
    QByteArray presentName;
    QByteArray previousName;
};

std::vector<UndoStep> undoStepsOf(const QByteArray& report)
{
    const auto read = readUndoReport(report);
    const auto* undo = std::get_if<UndoReport>(&read);
    if (!undo)
        return {};
    std::vector<UndoStep> steps;
    for (const UndoReportEntry& entry : undo->entries) {
        // Both where the item was and where the run left it are walked from the folder.
        for (const QByteArray& path : {entry.path, entry.pathAfterRun}) {
            QList<QByteArray> parts = path.split('/');
            const QByteArray last = parts.takeLast();
            steps.push_back({parts, last, entry.previousName});
        }
        require(entry.path.endsWith(entry.previousName), "the name given back is the path's last");
    }
    return steps;
}

bool isOneName(const QByteArray& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains('\0');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray report(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const UndoStep& step : undoStepsOf(report)) {
        for (const QByteArray& folder : step.folderBelowReport)
            require(isOneName(folder),
                    "every folder on the way is one name inside the report's folder");
        require(isOneName(step.presentName), "the item's present name is one name");
        require(isOneName(step.previousName), "the name given back is one name");
    }
    return 0;
}

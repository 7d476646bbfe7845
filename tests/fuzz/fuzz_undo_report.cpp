// The undo report is untrusted: whatever bytes it holds, reading it never crashes, and no step it
// yields acts on a name holding "/" or NUL, on "." or "..", or outside the report's folder.
//
// Not yet wired: namemender-cli's undo report reader is still being written. undoStepsOf() below
// is the one place to connect it; until then the target reads nothing and scripts/fuzz.sh leaves
// it out. Seeds (corpus/undo_report/) are reports as `namemender-cli rename --json` prints them,
// each a way a hostile report might try to reach outside its folder.
#include "fuzz_support.h"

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
    Q_UNUSED(report);
    return {};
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

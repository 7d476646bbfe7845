// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "correction_state.h"
#include "name_judgement.h"
#include "name_repair.h"

#include "platform/core/folder_hand_off.h"

#include <atomic>
#include <exception>
#include <functional>
#include <vector>

// Walks a folder tree into a CorrectionState: lists every visible item whose name the repair
// changes, adds up the typical characters before and after the repair, and collects the empty
// "images" folders. Hidden items are left out with everything below them; links and names that
// are not valid text are never entered. A folder that cannot be read stops the walk with a
// FileSystemError; what was found up to there stays in the state.
class FolderScanner
{
public:
    // Called now and then with the number of items looked at so far, so that a long scan can
    // show its progress. Only ever on the thread that scans.
    using Progress = std::function<void(qint64 itemsScanned)>;

    explicit FolderScanner(CorrectionState& state, Progress progress = {});
    ~FolderScanner();
    FolderScanner(const FolderScanner&) = delete;
    FolderScanner& operator=(const FolderScanner&) = delete;

    // Scans folder from nothing: starts the list afresh, reads the folder afresh and ends the list
    // sorted. depth is the root scan's, 0: the walk below it keeps its own stack.
    void AddItem(const FolderItem& folder, qint32 depth);
    // Lists item when its name needs repair, and adds its typical characters to the counters.
    void AddItemToFileList(const FolderItem& item, const QString& prefix);

private:
    // What the walk of one part of the tree found, in the order met: a value that the thread
    // which walked it hands over whole. The parts are added to the state in the order of the
    // tree, so that a scan finds the same, in the same order, whichever thread walked which part.
    struct Part
    {
        QList<CorrectionRow> rows;
        QList<FolderItem> emptyImagesFolders;
        QList<NotEntered> notEntered;
        qint32 charactersToBeCorrected = 0;
        qint32 charactersAlreadyCorrected = 0;
        JudgementTally judgements;
        std::exception_ptr error; // where its walk stopped
    };
    // The tree down to the folders whose subtrees are walked as units of parallel work: the parts
    // found above and between them, and the units, in the order of the tree: parts[0], units[0],
    // parts[1], units[1], ..., parts.back().
    struct Frontier
    {
        std::vector<Part> parts = std::vector<Part>(1);
        std::vector<FolderHandOff> units;
    };
    static constexpr std::size_t noUnit = std::size_t(-1);

    // Walks the tree below top into into.parts.back() and on: depth first, each folder's entries
    // in the order of their names. A folder unitDepth levels below top becomes a unit instead of
    // being entered (none does where unitDepth is 0). top itself, when it is a unit's folder, may
    // be gone and is collected as an empty "images" folder where it is one. The walk of the unit
    // at that place in the order of the tree stops early where a unit before it failed. Tells
    // the progress where mayTellProgress.
    void walk(const FolderItem& top, bool topIsUnit, std::size_t unit, int unitDepth,
              Frontier& into, bool mayTellProgress);
    // The tree above the units: deep enough that the threads have units enough to share.
    Frontier walkFrontier(const FolderItem& root);
    Part walkUnit(const FolderHandOff& unit, std::size_t order, bool onScanThread);
    // Lists the item of that name when the name needs repair (locator is asked for only then),
    // and adds its typical characters to the counters. True when it was listed.
    bool listIfGarbled(Part& part, const QString& name, QByteArrayView nativeName,
                       NameEncoding encoding, const QString& prefix,
                       const std::function<FileLocator()>& locator) const;
    // Moves what part found to the end of into, which takes its failure unless it failed itself.
    static void appendPart(Part& into, Part& part);
    // Moves what part found into the state, and throws where its walk failed.
    void addToState(Part& part);
    void noteFailure(std::size_t unit);
    void reportProgress();
    void finishRootScan();

    CorrectionState& m_state;
    Progress m_progress;
    TypicalCharacterCounter m_typicalCharacters;
    // Rows are judged on their own names as they are found; the flags are set once at the end.
    RowJudge m_judge;
    JudgementTally m_judgements;
    bool m_unchangedNamesHoldNoTypicalCharacter = false;
    // Apart from what the scan's own thread reads at every item, which the other thread's counting
    // would otherwise keep taking from it.
    alignas(64) std::atomic<qint64> m_itemsScanned = 0;
    qint64 m_itemsReported = 0;
    // The first unit in the order of the tree whose walk failed, on either thread: the units
    // after it need not be walked, since what they find is not kept.
    alignas(64) std::atomic<std::size_t> m_firstFailedUnit = noUnit;
};

// A whole scan of folder from nothing: what a correction window shows. Throws FileSystemError.
CorrectionState scanFolder(const FolderItem& folder, FolderScanner::Progress progress = {});

// "images" under the rule that the scan and the deletion run share: regardless of ASCII case.
bool isImagesFolderName(const QString& name);

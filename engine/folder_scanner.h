// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "correction_state.h"
#include "name_judgement.h"
#include "name_repair.h"

#include <atomic>
#include <deque>
#include <exception>
#include <functional>

// Walks a folder tree into a CorrectionState: lists every visible item whose name the repair
// changes, adds up the typical characters before and after the repair, and collects the empty
// "images" folders. Hidden items are left out with everything below them; links and names that
// are not valid text are never entered. A folder that cannot be read stops the walk with a
// FileSystemError; what was found up to there stays in the state.
class FolderScanner
{
public:
    // Called now and then with the number of items looked at so far, so that a long scan can
    // show its progress.
    using Progress = std::function<void(qint64 itemsScanned)>;

    explicit FolderScanner(CorrectionState& state, Progress progress = {});
    ~FolderScanner();
    FolderScanner(const FolderScanner&) = delete;
    FolderScanner& operator=(const FolderScanner&) = delete;

    // Scans folder; depth 0 is the root scan, which starts the list afresh, reads the folder
    // afresh and ends the list sorted.
    void AddItem(const FolderItem& folder, qint32 depth);
    // Lists item when its name needs repair, and adds its typical characters to the counters.
    void AddItemToFileList(const FolderItem& item, const QString& prefix);

private:
    // What the walk of one part of the tree found, in the order met. The parts are added to the
    // state in the order of the tree, so that a scan finds the same, in the same order, whichever
    // thread walked which part.
    struct Part
    {
        QList<CorrectionRow> rows;
        QList<FolderItem> emptyImagesFolders;
        QList<NotEntered> notEntered;
        qint32 charactersToBeCorrected = 0;
        qint32 charactersAlreadyCorrected = 0;
        JudgementTally judgements;
        std::exception_ptr error; // where its walk stopped
        qsizetype addedAt = -1;   // where its rows begin in the state, once added
        std::size_t order = 0;    // its place in the order of the tree
        std::atomic<bool> walked = false;
    };
    class SecondWalker;

    // Walks the tree below top into part: depth first, each folder's entries in the order of
    // their names. With a second walker, hands a folder's whole subtree to it now and then, and
    // goes on in a part of its own after it.
    // top itself is collected as an empty "images" folder where it is one, unless it is the
    // folder the scan was asked for. Only the scan's own thread tells the progress.
    void walk(const FolderItem& top, bool collectTop, Part*& part, SecondWalker* second,
              bool onScanThread);
    // Hands folder's subtree to the second walker, which walks it into a part of its own, when
    // the walker is free and the folder can be opened; part is then a new part after it.
    bool handOver(const FolderItem& folder, Part*& part, SecondWalker& second);
    // Lists the item of that name when the name needs repair (locator is asked for only then),
    // and adds its typical characters to the counters. True when it was listed.
    bool listIfGarbled(Part& part, const QString& name, QByteArrayView nativeName,
                       NameEncoding encoding, const QString& prefix,
                       const std::function<FileLocator()>& locator) const;
    // Adds the parts walked, in the order of the tree, from the first not added yet; stops at a
    // part not walked yet, and at one whose walk failed, whose error it throws.
    void addWalkedParts(bool all);
    Part& newPart(); // at the end of the parts, on the scan's own thread
    // Whether a part before the one at order failed, on either thread.
    bool failedBefore(std::size_t order) const;
    void noteFailure(std::size_t order);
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
    // The parts of the scan in the order of the tree; the first m_partsAdded are in the state.
    std::deque<Part> m_parts;
    std::size_t m_partsAdded = 0;
    // The first part in the order of the tree whose walk failed, on either thread: the parts
    // after it need not be walked.
    static constexpr std::size_t noPart = std::size_t(-1);
    alignas(64) std::atomic<std::size_t> m_firstFailedPart = noPart;
};

// A whole scan of folder from nothing: what a correction window shows. Throws FileSystemError.
CorrectionState scanFolder(const FolderItem& folder, FolderScanner::Progress progress = {});

// "images" under the rule that the scan and the deletion run share: regardless of ASCII case.
bool isImagesFolderName(const QString& name);

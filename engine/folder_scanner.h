// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "correction_state.h"
#include "name_repair.h"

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

    // Scans folder; depth 0 is the root scan, which starts the list afresh, reads the folder
    // afresh and ends the list sorted.
    void AddItem(const FolderItem& folder, qint32 depth);
    // Lists item when its name needs repair, and adds its typical characters to the counters.
    void AddItemToFileList(const FolderItem& item, const QString& prefix);

private:
    // Lists the item of that name when the name needs repair (locator is asked for only then),
    // and adds its typical characters to the counters. True when it was listed.
    bool listIfGarbled(const QString& name, const QByteArray& nativeName, NameEncoding encoding,
                       const QString& prefix, const std::function<FileLocator()>& locator);
    void finishRootScan();

    CorrectionState& m_state;
    Progress m_progress;
    TypicalCharacterCounter m_typicalCharacters;
    bool m_unchangedNamesHoldNoTypicalCharacter = false;
    qint64 m_itemsScanned = 0;
};

// A whole scan of folder from nothing: what a correction window shows. Throws FileSystemError.
CorrectionState scanFolder(const FolderItem& folder, FolderScanner::Progress progress = {});

// "images" under the rule that the scan and the deletion run share: regardless of ASCII case.
bool isImagesFolderName(const QString& name);

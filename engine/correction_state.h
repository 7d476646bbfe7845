#pragma once

#include "platform/core/file_locator.h"
#include "platform/core/folder_item.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One row of the correction list: an item whose name the repair would change.
struct CorrectionRow
{
    QString name;
    QString repairedName;
    FileLocator locator;
};

// What a correction window knows of its folder after a scan.
struct CorrectionState
{
    std::optional<FolderItem> Folder;
    QList<FolderItem> EmptyImagesFolders;
    qint32 NumberOfCharactersToBeCorrected = 0;
    qint32 NumberOfCharactersAlreadyCorrected = 0;
    QList<CorrectionRow> rows;
    // Set when a root scan has walked the whole tree and sorted the rows.
    bool scanComplete = false;
};

// What the window shows of a complete scan, derived where a test can read it.
struct EmptyImagesSection
{
    bool labelEnabled = false;
    QString labelText;
    bool deleteEnabled = false;
};

bool renameEnabled(const CorrectionState& state);
EmptyImagesSection emptyImagesSection(const CorrectionState& state);
// Fewer typical characters after the repair than before: the names look repaired already, and
// renaming would garble them.
bool looksAlreadyRepaired(const CorrectionState& state);
// The same test for some of the rows: the counters less what the other rows added to them. With
// every row chosen it is exactly looksAlreadyRepaired(state).
bool looksAlreadyRepaired(const CorrectionState& state,
                          const std::function<bool(qsizetype index)>& chosen);
// The row's present name holds more typical characters than its repair would: it looks right
// already, and renaming it would garble it.
bool looksCorrectAlready(const CorrectionRow& row);
// The same against a set of typical characters looked up once by the caller.
bool looksCorrectAlready(const CorrectionRow& row, const QString& typicalCharacters);

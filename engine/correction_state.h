// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "name_verdict.h"

#include "platform/core/file_locator.h"
#include "platform/core/folder_item.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// How a listed name came to be garbled. (A row keeps it in one bit.)
enum class NameDamage : unsigned char {
    MacRoman,         // each Windows-1252 byte was read as Mac OS Roman and stored as UTF-8
    Windows1252Bytes, // the Windows-1252 bytes themselves, not valid UTF-8 (Linux's unzippers)
};

// One row of the correction list: an item whose name the repair would change.
struct CorrectionRow
{
    QString name;         // as the user reads it, in NFC
    QString repairedName; // in NFC
    FileLocator locator;
    // What decided the flag, kept rather than its wording: the reason is worded only when it is
    // shown (judgementReason), and a big list flags thousands of rows.
    NameJudgement judgement;
    // The small members share a byte, which keeps a row at 64 bytes.
    NameDamage damage : 1 = NameDamage::MacRoman;
    // The row's present name is the more plausible text, or its evidence too weak to tell
    // (flagGround Uncertain): renaming might garble it. Such a row is flagged, starts unticked,
    // and is renamed only at the user's word.
    bool looksCorrect : 1 = false;
    // Part of the name looks repaired and part garbled; flagged like looksCorrect.
    bool partlyRepaired : 1 = false;
    FlagGround flagGround : 2 = FlagGround::None;
    // The repaired name is taken in the item's folder, by another item or another row's repair.
    bool conflict : 1 = false;

    bool flagged() const { return looksCorrect || partlyRepaired; }
};
// Its members move by their bytes, so a growing list of a hundred thousand rows moves memory
// rather than copying every row.
Q_DECLARE_TYPEINFO(CorrectionRow, Q_RELOCATABLE_TYPE);

// Why the scan did not look into a folder (or what may be one).
enum class NotEnteredReason : unsigned char {
    OtherFileSystem, // a mount point: another file system begins there
    NameNotText,     // its name is neither UTF-8 nor Windows-1252 text
    Link,            // a symbolic link, which is never followed
    WentAway,        // gone, or another item in its place, when the scan came to read it
};

struct NotEntered
{
    QString path; // below the folder, "/"-separated, as the user reads it
    NotEnteredReason reason;
};

// The reason as the user reads it, in the user's language.
QString notEnteredText(NotEnteredReason reason);

// What a correction window knows of its folder after a scan.
struct CorrectionState
{
    std::optional<FolderItem> Folder;
    QList<FolderItem> EmptyImagesFolders;
    qint32 NumberOfCharactersToBeCorrected = 0;
    qint32 NumberOfCharactersAlreadyCorrected = 0;
    QList<CorrectionRow> rows;
    // What the scan left alone, in the order met, so that "nothing listed" never reads as
    // "all fine" when part of the tree was not looked at.
    QList<NotEntered> notEntered;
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

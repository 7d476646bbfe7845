// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_scanner.h"

#include "name_conflicts.h"
#include "name_judgement.h"
#include "name_repair.h"
#include "row_order.h"

#include "platform/core/folder_handles.h"
#include "platform/core/interface_texts.h"
#include "platform/core/item_node.h"

#include <algorithm>
#include <optional>

namespace {

constexpr qint64 progressInterval = 1024;

// True when the repair changes every typical character, so that a name the repair leaves alone
// holds none of them (true of the English set and of every set of accented letters).
bool repairChangesEach(const QString& typicalCharacters)
{
    return std::all_of(typicalCharacters.cbegin(), typicalCharacters.cend(),
                       [](QChar c) { return RepairName(QString(c)) != QString(c); });
}

} // namespace

bool isImagesFolderName(const QString& name)
{
    const bool ascii =
        std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; });
    return ascii && name.compare(QLatin1String("images"), Qt::CaseInsensitive) == 0;
}

FolderScanner::FolderScanner(CorrectionState& state, Progress progress)
    : m_state(state), m_progress(std::move(progress)),
      m_typicalCharacters(Texts::kCharactersTypicallyNeedingConversion()),
      m_unchangedNamesHoldNoTypicalCharacter(
          repairChangesEach(Texts::kCharactersTypicallyNeedingConversion()))
{
}

void FolderScanner::AddItem(const FolderItem& folder, qint32 depth)
{
    if (depth == 0) {
        m_state.rows.clear();
        m_state.EmptyImagesFolders.clear();
        m_state.notEntered.clear();
        m_state.scanComplete = false;
        m_itemsScanned = 0;
    }
    // Every folder of the scan is reached through the handles of the folders above it, which
    // stay open for the scan's length (a few at a time) and are all closed when it ends.
    const FolderHandleScope handles;

    // The walk keeps its own stack of the folders it is in, so that a tree of any depth takes
    // memory, not the thread's stack. Each folder keeps its listing until its last entry is done,
    // so that the check for an empty "images" folder needs no second read.
    struct OpenFolder
    {
        FolderItem folder;
        int count = 0;
        int next = 1;
        QList<QString> names;
        std::vector<qsizetype> rows;
    };
    std::vector<OpenFolder> open;
    const auto enter = [&open](const FolderItem& entered) {
        // The frame's own copy reads the folder, so that its entries are read once.
        OpenFolder frame{entered, 0, 1, {}, {}};
        frame.count = frame.folder.Count();
        frame.names.reserve(frame.count);
        open.push_back(std::move(frame));
    };
    // The root scan reads the folder afresh, even when this item listed it before a run changed it.
    enter(depth == 0 ? folder.fresh() : folder);

    while (!open.empty()) {
        OpenFolder& at = open.back();
        if (at.next > at.count) {
            markConflicts(m_state.rows, at.rows, at.names, at.folder.ignoresCase());
            const OpenFolder done = std::move(at);
            open.pop_back();
            // Collected once everything below it was walked, in the order the walk leaves them.
            if (!open.empty() && done.count == 0 && isImagesFolderName(done.folder.Name()))
                m_state.EmptyImagesFolders.push_back(done.folder);
            continue;
        }
        const int index = at.next++;
        const DirectoryEntry& entry = at.folder.entry(index);
        if (m_progress && ++m_itemsScanned % progressInterval == 0)
            m_progress(m_itemsScanned);
        at.names.push_back(entry.name);
        if (!entry.visible())
            continue;
        // Most entries are neither listed nor entered, and get no item of their own.
        std::optional<FolderItem> child;
        const FolderItem& in = at.folder;
        const auto item = [&child, &in, index]() -> const FolderItem& {
            if (!child)
                child = in.Item(index);
            return *child;
        };
        if (entry.encoding == NameEncoding::NotText) {
            // Left alone with everything below it, and said so.
            m_state.notEntered.push_back({item().relativePath(), NotEnteredReason::NameNotText});
            continue;
        }
        if (listIfGarbled(entry.name, entry.nativeName, entry.encoding, QString(),
                          [&item] { return item().GetSaveInfo(); }))
            at.rows.push_back(m_state.rows.size() - 1);
        if (entry.kind == ItemKind::Link) {
            m_state.notEntered.push_back({item().relativePath(), NotEnteredReason::Link});
        } else if (entry.otherFileSystem) {
            m_state.notEntered.push_back(
                {item().relativePath(), NotEnteredReason::OtherFileSystem});
        } else if (entry.kind == ItemKind::Directory) {
            enter(item()); // at and entry are no longer valid from here
        }
    }

    if (depth == 0)
        finishRootScan();
}

void FolderScanner::AddItemToFileList(const FolderItem& item, const QString& prefix)
{
    listIfGarbled(item.Name(), item.nativeName(), item.nameEncoding(), prefix,
                  [&item] { return item.GetSaveInfo(); });
}

bool FolderScanner::listIfGarbled(const QString& name, const QByteArray& nativeName,
                                  NameEncoding encoding, const QString& prefix,
                                  const std::function<FileLocator()>& locator)
{
    // The name as read, in NFC: a decomposed name is weighed like a composed one, and a name whose
    // repair differs from it only in normal form is not listed.
    const bool rawBytes = encoding == NameEncoding::Windows1252Bytes;
    const QString repaired = rawBytes ? RepairWindows1252Bytes(nativeName) : RepairName(name);
    const bool listed = rawBytes || NeedsRepair(name, repaired);
    if (listed) {
        CorrectionRow row;
        row.name = prefix + name;
        row.repairedName = prefix + repaired;
        row.locator = locator();
        row.damage = rawBytes ? NameDamage::Windows1252Bytes : NameDamage::MacRoman;
        m_state.rows.push_back(std::move(row));
    } else if (m_unchangedNamesHoldNoTypicalCharacter) {
        return false; // nothing to count, and most names of an export take this way
    }
    m_state.NumberOfCharactersToBeCorrected += m_typicalCharacters.count(repaired);
    m_state.NumberOfCharactersAlreadyCorrected += m_typicalCharacters.count(name);
    return listed;
}

void FolderScanner::finishRootScan()
{
    judgeRows(m_state.rows);
    sortRowsByName(m_state.rows);
    m_state.scanComplete = true;
    if (m_progress)
        m_progress(m_itemsScanned);
}

CorrectionState scanFolder(const FolderItem& folder, FolderScanner::Progress progress)
{
    CorrectionState state;
    state.Folder = folder;
    FolderScanner(state, std::move(progress)).AddItem(folder, 0);
    return state;
}

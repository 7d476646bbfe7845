// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_scanner.h"

#include "name_conflicts.h"
#include "name_judgement.h"
#include "name_repair.h"
#include "row_order.h"

#include "platform/core/folder_hand_off.h"
#include "platform/core/folder_handles.h"
#include "platform/core/interface_texts.h"
#include "platform/core/item_node.h"

#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr qint64 progressInterval = 1024;
// How often the scan's own thread tells the progress while it waits for the second walker.
constexpr int progressWaitMs = 50;

// An entry the walk goes into.
bool isEnteredFolder(const DirectoryEntry& entry)
{
    return entry.visible() && entry.encoding != NameEncoding::NotText &&
           entry.kind == ItemKind::Directory && !entry.otherFileSystem;
}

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

// A second thread that walks whole subtrees handed to it, one at a time, while the scan's own
// thread goes on with the rest of the tree: a big export is read in about half the time where
// there are two cores. A subtree is handed over only when the thread is free, so neither thread
// waits for the other, and only when the scan's own thread has other folders left to walk.
class FolderScanner::SecondWalker
{
public:
    explicit SecondWalker(FolderScanner& scanner) : m_scanner(scanner)
    {
        m_pool.setMaxThreadCount(1);
    }
    // Waits on every way out, since the walk writes into the scanner's parts.
    ~SecondWalker() { m_pool.waitForDone(); }
    SecondWalker(const SecondWalker&) = delete;
    SecondWalker& operator=(const SecondWalker&) = delete;

    bool free() const { return m_pool.activeThreadCount() == 0; }

    // Starts the walk of folder's subtree into part; false when the thread is busy or the folder
    // cannot be opened here.
    bool walk(const FolderItem& folder, Part& part)
    {
        auto handOff = FolderHandOff::prepare(folder);
        if (!handOff)
            return false;
        auto run = std::make_unique<SubtreeWalk>(m_scanner, std::move(handOff), part);
        // Hardly ever busy by now, as the caller asked first; the folder then keeps its copies of
        // the folders above, which only costs its walk on this thread a few more opens.
        if (!m_pool.tryStart(run.get()))
            return false;
        run.release(); // the pool deletes it once it has run
        return true;
    }

    // Waits for the walk in hand, telling the progress meanwhile if asked to.
    void finish(bool tellProgress)
    {
        while (!m_pool.waitForDone(progressWaitMs)) {
            if (tellProgress)
                m_scanner.reportProgress();
        }
    }

private:
    class SubtreeWalk : public QRunnable
    {
    public:
        SubtreeWalk(FolderScanner& scanner, std::unique_ptr<FolderHandOff> handOff, Part& part)
            : m_scanner(scanner), m_handOff(std::move(handOff)), m_part(part)
        {
        }

        void run() override
        {
            {
                // Every handle of the walk is closed when it ends, before the scan returns.
                const FolderHandleScope handles;
                try {
                    Part* into = &m_part;
                    m_scanner.walk(m_handOff->take(), true, into, nullptr, false);
                } catch (...) {
                    m_part.error = std::current_exception();
                    m_scanner.m_walkFailed.store(true, std::memory_order_relaxed);
                }
            }
            m_part.walked.store(true, std::memory_order_release);
        }

    private:
        FolderScanner& m_scanner;
        std::unique_ptr<FolderHandOff> m_handOff;
        Part& m_part;
    };

    FolderScanner& m_scanner;
    QThreadPool m_pool;
};

FolderScanner::FolderScanner(CorrectionState& state, Progress progress)
    : m_state(state), m_progress(std::move(progress)),
      m_typicalCharacters(Texts::kCharactersTypicallyNeedingConversion()),
      m_unchangedNamesHoldNoTypicalCharacter(
          repairChangesEach(Texts::kCharactersTypicallyNeedingConversion()))
{
}

FolderScanner::~FolderScanner() = default;

void FolderScanner::AddItem(const FolderItem& folder, qint32 depth)
{
    if (depth == 0) {
        m_state.rows.clear();
        m_state.EmptyImagesFolders.clear();
        m_state.notEntered.clear();
        m_state.scanComplete = false;
        m_itemsScanned = 0;
        m_itemsReported = 0;
        m_judgements = {};
    }
    m_parts.clear();
    m_partsAdded = 0;
    m_walkFailed = false;
    {
        // Every folder of the scan is reached through the handles of the folders above it, which
        // stay open for the scan's length (a few at a time) and are all closed when it ends.
        const FolderHandleScope handles;
        std::optional<SecondWalker> second;
        if (depth == 0 && QThread::idealThreadCount() > 1)
            second.emplace(*this);
        Part* part = &m_parts.emplace_back();
        try {
            // The root scan reads the folder afresh, even when this item listed it before a run
            // changed it.
            walk(depth == 0 ? folder.fresh() : folder, false, part, second ? &*second : nullptr,
                 true);
        } catch (...) {
            part->error = std::current_exception();
        }
        part->walked = true;
        // Not after a failure here, which may have come from telling the progress.
        if (second)
            second->finish(!part->error);
    }
    // What was found before a failure stays in the state; what comes after it in the tree does
    // not, whichever thread found it.
    addWalkedParts(true);
    m_parts.clear();
    m_partsAdded = 0;

    if (depth == 0)
        finishRootScan();
}

void FolderScanner::walk(const FolderItem& top, bool collectTop, Part*& part, SecondWalker* second,
                         bool onScanThread)
{
    // A row of a folder still open, wherever it is now: its part may have joined the state.
    struct RowOfFolder
    {
        Part* part;
        qsizetype index;
    };
    // The walk keeps its own stack of the folders it is in, so that a tree of any depth takes
    // memory, not the thread's stack. Each folder keeps its listing until its last entry is done,
    // so that the check for an empty "images" folder needs no second read.
    struct OpenFolder
    {
        FolderItem folder;
        int count = 0;
        int next = 1;
        QList<QString> names;
        std::vector<RowOfFolder> rows;
    };
    std::vector<OpenFolder> open;
    // The folders still to be entered on the whole stack, counted only where some may be handed
    // over: this thread keeps the last one for itself.
    qsizetype foldersAhead = 0;
    const auto enter = [this, &open, &foldersAhead, second](const FolderItem& entered) {
        // The frame's own copy reads the folder, so that its entries are read once.
        OpenFolder frame{entered, 0, 1, {}, {}};
        frame.count = frame.folder.Count();
        frame.names.reserve(frame.count);
        // Counted a folder at a time: both threads count, and a count shared item by item would
        // cost more than the items.
        m_itemsScanned.fetch_add(frame.count, std::memory_order_relaxed);
        if (second) {
            for (int index = 1; index <= frame.count; ++index)
                foldersAhead += isEnteredFolder(frame.folder.entry(index)) ? 1 : 0;
        }
        open.push_back(std::move(frame));
    };
    enter(top);

    while (!open.empty()) {
        // After a failure in a subtree handed over, the rest of the tree is not kept anyway.
        if (second && m_walkFailed.load(std::memory_order_relaxed))
            return;
        OpenFolder& at = open.back();
        if (at.next > at.count) {
            std::vector<CorrectionRow*> rows;
            rows.reserve(at.rows.size());
            for (const RowOfFolder& row : at.rows) {
                rows.push_back(row.part->addedAt >= 0 ? &m_state.rows[row.part->addedAt + row.index]
                                                      : &row.part->rows[row.index]);
            }
            markConflicts(rows, at.names, at.folder.ignoresCase());
            const OpenFolder done = std::move(at);
            open.pop_back();
            // Collected once everything below it was walked, in the order the walk leaves them.
            if ((collectTop || !open.empty()) && done.count == 0 &&
                isImagesFolderName(done.folder.Name()))
                part->emptyImagesFolders.push_back(done.folder);
            continue;
        }
        const int index = at.next++;
        const DirectoryEntry& entry = at.folder.entry(index);
        if (onScanThread)
            reportProgress();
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
            part->notEntered.push_back({item().relativePath(), NotEnteredReason::NameNotText});
            continue;
        }
        if (listIfGarbled(*part, entry.name, entry.nativeName, entry.encoding, QString(),
                          [&item] { return item().GetSaveInfo(); }))
            at.rows.push_back({part, part->rows.size() - 1});
        if (entry.kind == ItemKind::Link) {
            part->notEntered.push_back({item().relativePath(), NotEnteredReason::Link});
        } else if (entry.otherFileSystem) {
            part->notEntered.push_back({item().relativePath(), NotEnteredReason::OtherFileSystem});
        } else if (entry.kind == ItemKind::Directory) {
            if (second && --foldersAhead > 0 && handOver(item(), part, *second))
                continue;
            enter(item()); // at and entry are no longer valid from here
        }
    }
}

bool FolderScanner::handOver(const FolderItem& folder, Part*& part, SecondWalker& second)
{
    if (!second.free())
        return false;
    Part& handed = m_parts.emplace_back();
    if (!second.walk(folder, handed)) {
        m_parts.pop_back();
        return false;
    }
    part->walked = true;
    part = &m_parts.emplace_back();
    addWalkedParts(false);
    return true;
}

void FolderScanner::addWalkedParts(bool all)
{
    while (m_partsAdded < m_parts.size()) {
        Part& part = m_parts[m_partsAdded];
        if (!part.walked.load(std::memory_order_acquire) || (part.error && !all))
            return;
        part.addedAt = m_state.rows.size();
        // The first part's list becomes the state's, rather than being copied into a new one:
        // the rows of a whole scan may be in it.
        if (m_state.rows.isEmpty())
            m_state.rows = std::move(part.rows);
        else
            m_state.rows.append(std::move(part.rows));
        part.rows = {};
        m_state.EmptyImagesFolders.append(std::move(part.emptyImagesFolders));
        m_state.notEntered.append(std::move(part.notEntered));
        m_state.NumberOfCharactersToBeCorrected += part.charactersToBeCorrected;
        m_state.NumberOfCharactersAlreadyCorrected += part.charactersAlreadyCorrected;
        m_judgements += part.judgements;
        ++m_partsAdded;
        if (part.error)
            std::rethrow_exception(part.error);
    }
}

void FolderScanner::reportProgress()
{
    if (!m_progress)
        return;
    const qint64 scanned = m_itemsScanned.load(std::memory_order_relaxed);
    if (scanned - m_itemsReported < progressInterval)
        return;
    m_itemsReported = scanned;
    m_progress(scanned);
}

void FolderScanner::AddItemToFileList(const FolderItem& item, const QString& prefix)
{
    Part part;
    listIfGarbled(part, item.Name(), item.nativeName(), item.nameEncoding(), prefix,
                  [&item] { return item.GetSaveInfo(); });
    m_state.rows.append(std::move(part.rows));
    m_state.NumberOfCharactersToBeCorrected += part.charactersToBeCorrected;
    m_state.NumberOfCharactersAlreadyCorrected += part.charactersAlreadyCorrected;
    m_judgements += part.judgements;
}

bool FolderScanner::listIfGarbled(Part& part, const QString& name, const QByteArray& nativeName,
                                  NameEncoding encoding, const QString& prefix,
                                  const std::function<FileLocator()>& locator) const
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
        m_judge.judge(row, part.judgements);
        part.rows.push_back(std::move(row));
    } else if (m_unchangedNamesHoldNoTypicalCharacter) {
        return false; // nothing to count, and most names of an export take this way
    }
    part.charactersToBeCorrected += m_typicalCharacters.count(repaired);
    part.charactersAlreadyCorrected += m_typicalCharacters.count(name);
    return listed;
}

void FolderScanner::finishRootScan()
{
    flagJudgedRows(m_state.rows, m_judgements);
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

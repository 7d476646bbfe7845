// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_scanner.h"

#include "name_conflicts.h"
#include "name_judgement.h"
#include "name_repair.h"
#include "parallel_work.h"
#include "row_order.h"

#include "platform/core/file_system_error.h"
#include "platform/core/folder_hand_off.h"
#include "platform/core/folder_handles.h"
#include "platform/core/interface_texts.h"
#include "platform/core/item_node.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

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
// there are two cores. It takes a subtree while it walks none or one, so that the next one is
// waiting when it is done with the one in hand rather than being handed over after a while; and
// only when the scan's own thread has other folders left to walk.
// Where every unit of parallel work goes to the second worker, it takes every subtree instead,
// and begins only once the scan's own thread is done: every hand-over then meets every other.
class FolderScanner::SecondWalker
{
public:
    explicit SecondWalker(FolderScanner& scanner)
        : m_scanner(scanner), m_takesEvery(parallelWorkers() == ParallelWorkers::EveryUnitOnSecond),
          m_held(m_takesEvery)
    {
    }
    // Waits on every way out, since the walk writes into the scanner's parts.
    ~SecondWalker()
    {
        {
            const std::lock_guard lock(m_lock);
            m_closing = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    SecondWalker(const SecondWalker&) = delete;
    SecondWalker& operator=(const SecondWalker&) = delete;

    bool takesEvery() const { return m_takesEvery; }
    bool ready() const { return m_takesEvery || m_handed.load(std::memory_order_acquire) < 2; }

    // Starts the walk of folder's subtree into part, or has it wait for the one in hand; false
    // when the folder cannot be opened here or there is no second thread to be had.
    bool walk(const FolderItem& folder, Part& part)
    {
        auto handOff = FolderHandOff::prepare(folder);
        if (!handOff)
            return false;
        if (!m_thread.joinable()) {
            try {
                m_thread = std::thread([this] { walkWhatIsHanded(); });
            } catch (const std::system_error&) {
                return false;
            }
        }
        {
            const std::lock_guard lock(m_lock);
            m_waiting.push_back({std::move(handOff), &part});
            m_handed.fetch_add(1, std::memory_order_relaxed);
        }
        m_changed.notify_all();
        return true;
    }

    // Walks here the subtree handed over last if it is still waiting, rather than after the walk
    // in hand; then waits for the rest, telling the progress meanwhile if asked to. One at most,
    // since this thread may keep only one handle taken over at a time.
    void finish(bool tellProgress)
    {
        std::unique_lock lock(m_lock);
        if (!m_waiting.empty()) {
            Walk waiting = std::move(m_waiting.back());
            m_waiting.pop_back();
            lock.unlock();
            run(waiting);
            lock.lock();
        }
        m_held = false;
        lock.unlock();
        m_changed.notify_all();
        lock.lock();
        while (!m_changed.wait_for(lock, std::chrono::milliseconds(progressWaitMs),
                                   [this] { return m_handed.load() == 0; })) {
            if (tellProgress) {
                lock.unlock();
                m_scanner.reportProgress();
                lock.lock();
            }
        }
    }

private:
    struct Walk
    {
        std::unique_ptr<FolderHandOff> handOff;
        Part* part;
    };

    // The second thread: walks each subtree as it is handed over, until the scan ends.
    void walkWhatIsHanded()
    {
        std::unique_lock lock(m_lock);
        for (;;) {
            m_changed.wait(lock, [this] { return (!m_waiting.empty() && !m_held) || m_closing; });
            if (m_waiting.empty() || m_held)
                return;
            Walk walk = std::move(m_waiting.front());
            m_waiting.pop_front();
            lock.unlock();
            run(walk);
            lock.lock();
        }
    }

    void run(Walk& walk)
    {
        // After a failure in a part before it, this one is not kept anyway. Only before: the
        // scan's own thread may walk a later part first, and fail in it.
        if (!m_scanner.failedBefore(walk.part->order)) {
            // Every handle of the walk is closed when it ends, before the scan returns.
            const FolderHandleScope handles;
            try {
                Part* into = walk.part;
                m_scanner.walk(walk.handOff->take(), true, into, nullptr, false);
            } catch (...) {
                walk.part->error = std::current_exception();
                m_scanner.noteFailure(walk.part->order);
            }
        }
        walk.part->walked.store(true, std::memory_order_release);
        {
            const std::lock_guard lock(m_lock);
            m_handed.fetch_sub(1, std::memory_order_release);
        }
        m_changed.notify_all();
    }

    FolderScanner& m_scanner;
    const bool m_takesEvery;
    // Walks handed over and not yet done: the one in hand and the one waiting.
    std::atomic<int> m_handed = 0;
    std::mutex m_lock; // guards m_waiting and m_closing, and the changes of m_handed
    std::condition_variable m_changed;
    std::deque<Walk> m_waiting; // handed over, not yet begun: two at most, or all (m_takesEvery)
    bool m_held;                // begins none until the scan's own thread is done
    bool m_closing = false;
    std::thread m_thread;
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
    m_firstFailedPart = noPart;
    {
        // Every folder of the scan is reached through the handles of the folders above it, which
        // stay open for the scan's length (a few at a time) and are all closed when it ends.
        const FolderHandleScope handles;
        std::optional<SecondWalker> second;
        if (depth == 0 && parallelWorkerCount() > 1)
            second.emplace(*this);
        Part* part = &newPart();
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
    // A folder below top that is no longer there to be read (removed, or another item in its
    // place) is left out and said so, and the scan goes on: a run beside this one may have
    // deleted it. top itself is held open already, or is the chosen folder.
    const auto enter = [this, &open, &foldersAhead, &part, second](const FolderItem& entered,
                                                                   bool mayBeGone) {
        // The frame's own copy reads the folder, so that its entries are read once.
        OpenFolder frame{entered, 0, 1, {}, {}};
        try {
            frame.count = frame.folder.Count();
        } catch (const FileSystemError& error) {
            if (!mayBeGone || !error.notThere())
                throw;
            part->notEntered.push_back({entered.relativePath(), NotEnteredReason::WentAway});
            return;
        }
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
    enter(top, false);

    while (!open.empty()) {
        // After a failure in a subtree handed over, the rest of the tree is not kept anyway.
        // Every part handed over comes before this thread's own.
        if (second && m_firstFailedPart.load(std::memory_order_relaxed) != noPart)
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
            if (second && (--foldersAhead > 0 || second->takesEvery()) &&
                handOver(item(), part, *second))
                continue;
            enter(item(), true); // at and entry are no longer valid from here
        }
    }
}

bool FolderScanner::handOver(const FolderItem& folder, Part*& part, SecondWalker& second)
{
    if (!second.ready())
        return false;
    Part& handed = newPart();
    if (!second.walk(folder, handed)) {
        m_parts.pop_back();
        return false;
    }
    part->walked = true;
    part = &newPart();
    addWalkedParts(false);
    return true;
}

FolderScanner::Part& FolderScanner::newPart()
{
    Part& part = m_parts.emplace_back();
    part.order = m_parts.size() - 1;
    return part;
}

bool FolderScanner::failedBefore(std::size_t order) const
{
    return m_firstFailedPart.load(std::memory_order_relaxed) < order;
}

void FolderScanner::noteFailure(std::size_t order)
{
    std::size_t first = m_firstFailedPart.load(std::memory_order_relaxed);
    while (order < first && !m_firstFailedPart.compare_exchange_weak(first, order))
        ;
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

bool FolderScanner::listIfGarbled(Part& part, const QString& name, QByteArrayView nativeName,
                                  NameEncoding encoding, const QString& prefix,
                                  const std::function<FileLocator()>& locator) const
{
    // The name as read, in NFC: a decomposed name is weighed like a composed one, and a name whose
    // repair differs from it only in normal form is not listed.
    const bool rawBytes = encoding == NameEncoding::Windows1252Bytes;
    const QString repaired =
        rawBytes ? RepairWindows1252Bytes(nativeName.toByteArray()) : RepairName(name);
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

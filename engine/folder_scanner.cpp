// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_scanner.h"

#include "name_conflicts.h"
#include "name_judgement.h"
#include "name_repair.h"
#include "parallel_work.h"
#include "row_order.h"

#include "platform/core/file_system_error.h"
#include "platform/core/folder_handles.h"
#include "platform/core/interface_texts.h"
#include "platform/core/item_node.h"

#include <algorithm>
#include <optional>
#include <thread>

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

FolderScanner::~FolderScanner() = default;

void FolderScanner::AddItem(const FolderItem& folder, qint32 depth)
{
    Q_ASSERT(depth == 0);
    Q_UNUSED(depth);
    m_state.rows.clear();
    m_state.EmptyImagesFolders.clear();
    m_state.notEntered.clear();
    m_state.scanComplete = false;
    m_itemsScanned = 0;
    m_itemsReported = 0;
    m_judgements = {};
    m_firstFailedUnit = noUnit;
    {
        // Every folder of the scan is reached through the handles of the folders above it, which
        // stay open for the scan's length (a few at a time) and are all closed when it ends.
        const FolderHandleScope handles;
        // The root scan reads the folder afresh, even when this item listed it before a run
        // changed it.
        Frontier frontier = walkFrontier(folder.fresh());
        const auto scanThread = std::this_thread::get_id();
        // What was found before a failure stays in the state; what comes after it in the tree
        // does not, whichever thread found it. Each unit's part joins the rest as soon as it and
        // those before it are walked, so that the rows are not held twice.
        Part whole;
        std::size_t joined = 0;
        forEachUnit(
            frontier.units.size(),
            [&](std::size_t unit) {
                return walkUnit(frontier.units[unit], unit,
                                std::this_thread::get_id() == scanThread);
            },
            [&](Part unit) {
                if (!whole.error)
                    appendPart(whole, frontier.parts[joined++]);
                if (!whole.error)
                    appendPart(whole, unit);
            },
            // Not after a failure above the units, which may have come from telling it.
            [this, &frontier] {
                if (!frontier.parts.back().error)
                    reportProgress();
            });
        if (!whole.error)
            appendPart(whole, frontier.parts.back());
        addToState(whole);
    }
    finishRootScan();
}

FolderScanner::Frontier FolderScanner::walkFrontier(const FolderItem& root)
{
    // The threads share out the units as they go, so a few per thread keep any from waiting long
    // for another's last one; deeper only where the tree's top is narrow.
    constexpr std::size_t unitsEnough = 16;
    constexpr int deepestUnits = 3;
    Frontier frontier;
    try {
        walk(root, false, noUnit, parallelWorkerCount() < 2 ? 0 : 1, frontier, true);
    } catch (...) {
        frontier.parts.back().error = std::current_exception();
        return frontier;
    }
    for (int depth = 2; depth <= deepestUnits && !frontier.units.empty() &&
                        frontier.units.size() < unitsEnough;
         ++depth) {
        // Each unit's folder is walked here instead, its folders becoming the units: nothing is
        // read twice.
        Frontier deeper;
        deeper.parts.front() = std::move(frontier.parts.front());
        for (std::size_t unit = 0; unit < frontier.units.size(); ++unit) {
            Frontier below;
            try {
                walk(frontier.units[unit].folder(), true, noUnit, 1, below, true);
            } catch (...) {
                // What comes after it in the tree is not kept: the units stop here.
                below.parts.back().error = std::current_exception();
                below.units.clear();
                below.parts.resize(1);
            }
            appendPart(deeper.parts.back(), below.parts.front());
            for (std::size_t at = 0; at < below.units.size(); ++at) {
                deeper.units.push_back(std::move(below.units[at]));
                deeper.parts.push_back(std::move(below.parts[at + 1]));
            }
            if (deeper.parts.back().error)
                return deeper;
            appendPart(deeper.parts.back(), frontier.parts[unit + 1]);
        }
        frontier = std::move(deeper);
    }
    return frontier;
}

FolderScanner::Part FolderScanner::walkUnit(const FolderHandOff& unit, std::size_t order,
                                            bool onScanThread)
{
    Frontier walked;
    // After a failure in a unit before it, this one is not kept anyway. Only before: the other
    // thread may walk a later unit first, and fail in it.
    if (m_firstFailedUnit.load(std::memory_order_relaxed) < order)
        return std::move(walked.parts.back());
    // Every handle of the walk is closed when it ends, before the scan returns; on the scan's own
    // thread the folders above are its own already.
    const FolderHandleScope handles;
    try {
        walk(onScanThread ? unit.folder() : unit.take(), true, order, 0, walked, onScanThread);
    } catch (...) {
        walked.parts.back().error = std::current_exception();
        noteFailure(order);
    }
    return std::move(walked.parts.back());
}

void FolderScanner::walk(const FolderItem& top, bool topIsUnit, std::size_t unit, int unitDepth,
                         Frontier& into, bool mayTellProgress)
{
    // A row of a folder still open, by its part and its place there.
    struct RowOfFolder
    {
        std::size_t part;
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
    Part* part = &into.parts.back();
    // A folder below top that is no longer there to be read (removed, or another item in its
    // place) is left out and said so, and the scan goes on: a run beside this one may have
    // deleted it. The chosen folder itself is held open already.
    const auto enter = [this, &open, &part](const FolderItem& entered, bool mayBeGone) {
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
        // Counted a folder at a time: every thread counts, and a count shared item by item would
        // cost more than the items.
        m_itemsScanned.fetch_add(frame.count, std::memory_order_relaxed);
        open.push_back(std::move(frame));
    };
    enter(top, topIsUnit);

    while (!open.empty()) {
        // After a failure in a unit before this one, the rest of it is not kept anyway.
        if (unit != noUnit && m_firstFailedUnit.load(std::memory_order_relaxed) < unit)
            return;
        OpenFolder& at = open.back();
        if (at.next > at.count) {
            std::vector<CorrectionRow*> rows;
            rows.reserve(at.rows.size());
            for (const RowOfFolder& row : at.rows)
                rows.push_back(&into.parts[row.part].rows[row.index]);
            markConflicts(rows, at.names, at.folder.ignoresCase());
            const OpenFolder done = std::move(at);
            open.pop_back();
            // Collected once everything below it was walked, in the order the walk leaves them.
            if ((topIsUnit || !open.empty()) && done.count == 0 &&
                isImagesFolderName(done.folder.Name()))
                part->emptyImagesFolders.push_back(done.folder);
            continue;
        }
        const int index = at.next++;
        const DirectoryEntry& entry = at.folder.entry(index);
        if (mayTellProgress)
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
            at.rows.push_back({into.parts.size() - 1, part->rows.size() - 1});
        if (entry.kind == ItemKind::Link) {
            part->notEntered.push_back({item().relativePath(), NotEnteredReason::Link});
        } else if (entry.otherFileSystem) {
            part->notEntered.push_back({item().relativePath(), NotEnteredReason::OtherFileSystem});
        } else if (entry.kind == ItemKind::Directory) {
            if (qsizetype(open.size()) == unitDepth) {
                // Its subtree is a unit, and what comes after it a part of its own.
                into.units.emplace_back(item());
                part = &into.parts.emplace_back();
                continue;
            }
            enter(item(), true); // at and entry are no longer valid from here
        }
    }
}

void FolderScanner::noteFailure(std::size_t unit)
{
    std::size_t first = m_firstFailedUnit.load(std::memory_order_relaxed);
    while (unit < first && !m_firstFailedUnit.compare_exchange_weak(first, unit))
        ;
}

void FolderScanner::appendPart(Part& into, Part& part)
{
    // An empty list takes the part's, rather than a copy of it: the rows of a whole scan may be
    // in it.
    if (into.rows.isEmpty())
        into.rows = std::move(part.rows);
    else
        into.rows.append(std::move(part.rows));
    part.rows = {};
    into.emptyImagesFolders.append(std::move(part.emptyImagesFolders));
    into.notEntered.append(std::move(part.notEntered));
    into.charactersToBeCorrected += part.charactersToBeCorrected;
    into.charactersAlreadyCorrected += part.charactersAlreadyCorrected;
    into.judgements += part.judgements;
    if (!into.error)
        into.error = part.error;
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
    addToState(part);
}

void FolderScanner::addToState(Part& part)
{
    if (m_state.rows.isEmpty())
        m_state.rows = std::move(part.rows);
    else
        m_state.rows.append(std::move(part.rows));
    m_state.EmptyImagesFolders.append(std::move(part.emptyImagesFolders));
    m_state.notEntered.append(std::move(part.notEntered));
    m_state.NumberOfCharactersToBeCorrected += part.charactersToBeCorrected;
    m_state.NumberOfCharactersAlreadyCorrected += part.charactersAlreadyCorrected;
    m_judgements += part.judgements;
    if (part.error)
        std::rethrow_exception(part.error);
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

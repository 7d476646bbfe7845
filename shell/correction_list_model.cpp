// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction_list_model.h"

#include "shell_texts.h"

#include "engine/name_judgement.h"

#include <algorithm>

// The state is kept by reference, so it must outlive the model. Ticks and the path index are
// filled only by replaceRows; rows already in the state count as unticked until it has run.
CorrectionListModel::CorrectionListModel(const CorrectionState& state, QStringList headings,
                                         QObject* parent)
    : QAbstractTableModel(parent), m_state(state), m_headings(std::move(headings))
{
}

// The change must replace the state's rows inside the model reset, because data() reads them
// through m_state directly. Ticks are carried over by item key and name, not by index, so rows may
// move, vanish or appear. No renameCountChanged is emitted here.
void CorrectionListModel::replaceRows(const std::function<void()>& change)
{
    // The user's ticks, by item and name, for the rows that the change lists again.
    QHash<RowKey, bool> before;
    before.reserve(m_state.rows.size());
    for (qsizetype row = 0; row < m_state.rows.size(); ++row) {
        const bool ticked = isTicked(row);
        // Only ticks that differ from the row's default are remembered. A row the user never
        // touched therefore follows its new default: ticked before without a conflict, it comes
        // back unticked when the change gives it one.
        if (ticked != tickedByDefault(m_state.rows.at(row)))
            before.insert(keyOf(m_state.rows.at(row)), ticked);
    }
    beginResetModel();
    // The work after the change sits in a destructor so that it also runs when the change throws.
    // Otherwise beginResetModel would have no matching end, and the tick and row vectors would not
    // fit the state's rows.
    struct EndReset
    {
        CorrectionListModel* model;
        const QHash<RowKey, bool>& before;
        ~EndReset()
        {
            // Whatever the change left, every row has its tick.
            const auto& rows = model->m_state.rows;
            model->m_ticked.assign(std::size_t(rows.size()), 0);
            model->m_rowsByPath.clear();
            model->m_rowsByPath.reserve(rows.size());
            model->m_looksRightCount = 0;
            for (qsizetype row = 0; row < rows.size(); ++row) {
                const CorrectionRow& entry = rows.at(row);
                const bool ticked = before.isEmpty()
                                        ? tickedByDefault(entry)
                                        : before.value(keyOf(entry), tickedByDefault(entry));
                model->m_ticked[std::size_t(row)] = ticked;
                // The path is the one before the run, which is also what folderAfterRun looks up.
                model->m_rowsByPath.insert(entry.locator.relativePath(), row);
                model->m_looksRightCount += looksRight(entry);
            }
            // This must follow the loop: choosing the rows counts the ticked ones and, with a
            // filter set, looks up folders in m_rowsByPath.
            model->chooseShownRows();
            model->endResetModel();
        }
    } endReset{this, before};
    change();
}

void CorrectionListModel::setShowLooksRight(bool show)
{
    // An unchanged setting returns early, since a model reset makes views drop their selection and
    // current row.
    if (show == m_showLooksRight)
        return;
    m_showLooksRight = show;
    resetShownRows();
}

void CorrectionListModel::setFilterText(const QString& text)
{
    if (text == m_filter)
        return;
    // The text is kept as typed, so filterText gives it back unaltered; chooseShownRows trims it
    // for matching, and a filter of spaces alone filters nothing.
    m_filter = text;
    resetShownRows();
}

// Ticks are left as they are, so a row that is hidden and shown again keeps its own. The signal
// comes after the reset, when renameCount already holds the new number.
void CorrectionListModel::resetShownRows()
{
    beginResetModel();
    chooseShownRows();
    endResetModel();
    Q_EMIT renameCountChanged();
}

// Works in two passes: first the rows that the looks-right setting allows, then those of them that
// match the filter. Ticks must be up to date before the call, as both the folder names and the
// count depend on them.
void CorrectionListModel::chooseShownRows()
{
    const auto& rows = m_state.rows;
    m_shown.clear();
    m_modelRowOf.assign(std::size_t(rows.size()), -1);
    // The filter reads the folders as the rows that the box shows would rename them; which of
    // them the filter itself leaves out cannot change what it matches.
    const QString filter = m_filter.trimmed();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const CorrectionRow& entry = rows.at(row);
        if (!m_showLooksRight && looksRight(entry))
            continue;
        // The first pass has to fill this map even when a filter follows, because folderAfterRun
        // asks willBeRenamed, which reads it through isShown.
        m_modelRowOf[std::size_t(row)] = int(m_shown.size());
        m_shown.push_back(row);
    }
    if (!filter.isEmpty()) {
        std::vector<qsizetype> matching;
        // Many rows share a folder: each folder is named once.
        QHash<QString, bool> folderMatches;
        for (qsizetype row : m_shown) {
            const CorrectionRow& entry = rows.at(row);
            if (entry.name.contains(filter, Qt::CaseInsensitive) ||
                entry.repairedName.contains(filter, Qt::CaseInsensitive)) {
                matching.push_back(row);
                continue;
            }
            const QString path = folderPathOf(entry);
            auto found = folderMatches.find(path);
            if (found == folderMatches.end())
                found = folderMatches.insert(
                    path, folderAfterRun(path).contains(filter, Qt::CaseInsensitive));
            if (*found)
                matching.push_back(row);
        }
        // The model rows are numbered again without the gaps. If rows 0, 2 and 5 passed the first
        // pass and only 2 and 5 match, row 2 becomes model row 0, row 5 becomes 1 and row 0 goes
        // back to -1.
        m_shown = std::move(matching);
        m_modelRowOf.assign(std::size_t(rows.size()), -1);
        for (std::size_t index = 0; index < m_shown.size(); ++index)
            m_modelRowOf[std::size_t(m_shown[index])] = int(index);
    }
    // Counted afresh here; between two choices setTicked keeps the number current by steps of one.
    m_renameCount = std::count_if(m_shown.cbegin(), m_shown.cend(),
                                  [this](qsizetype row) { return isTicked(row); });
}

bool CorrectionListModel::looksRight(const CorrectionRow& row)
{
    // An uncertain or partly repaired name needs the user's look; it stays in the list.
    return row.looksCorrect && !row.partlyRepaired && row.flagGround != FlagGround::Uncertain;
}

QString CorrectionListModel::flagReason(const CorrectionRow& row)
{
    // The order decides when several grounds hold: a partly repaired name that does not look
    // correct comes first, then an uncertain one. A row that is partly repaired and also looks
    // correct gets one of the last two sentences.
    const QString plain = row.partlyRepaired && !row.looksCorrect ? ShellTexts::kRowPartlyRepaired()
                          : row.flagGround == FlagGround::Uncertain
                              ? ShellTexts::kRowUncertain()
                              : ShellTexts::kRowLooksCorrectAlready();
    const QString reason = judgementReason(row);
    return reason.isEmpty() ? plain : plain + QLatin1Char('\n') + reason;
}

QString CorrectionListModel::conflictReason(const CorrectionRow& row)
{
    return ShellTexts::kRowNameTaken(row.repairedName);
}

// Vector drawings with a 2x rendering beside each, so that the marks are sharp on every screen;
// their colours carry their own outline and read on light and dark backgrounds alike.
namespace {

QIcon iconAtBothScales(const QString& name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(name), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/%1@2x.png").arg(name), QSize(32, 32));
    return icon;
}

} // namespace

QIcon CorrectionListModel::flagIcon()
{
    // Built at the first call instead of at program start, because pixmaps need the application
    // object to exist.
    static const QIcon icon = iconAtBothScales(QStringLiteral("flag"));
    return icon;
}

QIcon CorrectionListModel::conflictIcon()
{
    static const QIcon icon = iconAtBothScales(QStringLiteral("conflict"));
    return icon;
}

// An index outside the list counts as unticked, so callers need no range check of their own.
bool CorrectionListModel::isTicked(qsizetype row) const
{
    return row >= 0 && std::size_t(row) < m_ticked.size() && m_ticked[std::size_t(row)];
}

bool CorrectionListModel::isShown(qsizetype row) const
{
    return row >= 0 && std::size_t(row) < m_modelRowOf.size() &&
           m_modelRowOf[std::size_t(row)] >= 0;
}

// Takes an index into the state's rows, which must be in range, and emits nothing: the callers
// send dataChanged and renameCountChanged.
void CorrectionListModel::setTicked(qsizetype row, bool ticked)
{
    char& slot = m_ticked[std::size_t(row)];
    // Without this return, setting the same tick twice would count the row twice in m_renameCount.
    if (bool(slot) == ticked)
        return;
    slot = ticked;
    if (isShown(row))
        m_renameCount += ticked ? 1 : -1;
}

void CorrectionListModel::toggleTicked(const QList<int>& rows)
{
    QList<int> valid;
    for (int row : rows) {
        if (row >= 0 && row < rowCount())
            valid.push_back(row);
    }
    if (valid.isEmpty())
        return;
    // A mixed selection is ticked as a whole: with one of three rows unticked, all three end up
    // ticked, and a second call unticks them.
    const bool tick = !std::all_of(valid.cbegin(), valid.cend(),
                                   [this](int row) { return isTicked(stateRow(row)); });
    for (int row : std::as_const(valid))
        setTicked(stateRow(row), tick);
    // One range spans the lowest to the highest row, so for rows 2 and 7 the views also refresh
    // the rows between, which does no harm.
    const auto [first, last] = std::minmax_element(valid.cbegin(), valid.cend());
    Q_EMIT dataChanged(index(*first, NameColumn), index(*last, NameColumn), {Qt::CheckStateRole});
    // A ticked folder changes the folder column of the rows below it.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, FolderColumn), index(rowCount() - 1, FolderColumn));
    Q_EMIT renameCountChanged();
}

int CorrectionListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent has no rows, as Qt expects of a flat table.
    return parent.isValid() ? 0 : int(m_shown.size());
}

int CorrectionListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CorrectionListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Views count in shown rows, while ticks and entries are kept by state row.
    const qsizetype stateIndex = stateRow(index.row());
    const CorrectionRow& row = m_state.rows[stateIndex];
    const int column = index.column();
    if (column == FolderColumn) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            // Worked out anew at each request, so a changed tick needs only a dataChanged signal
            // for this column.
            return folderAfterRun(folderPathOf(row));
        default:
            return {};
        }
    }
    const bool first = column == NameColumn;
    // The flag belongs to the name column and the conflict mark to the repaired name, so a row can
    // carry both.
    const bool marked = first ? row.flagged() : row.conflict;
    const auto markText = [&] { return first ? flagReason(row) : conflictReason(row); };
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return first ? row.name : row.repairedName;
    case Qt::ToolTipRole:
        return marked ? markText() : QVariant();
    case Qt::AccessibleDescriptionRole: {
        // What the eye takes from the check box, the flag and the mark: the tooltip's words.
        QStringList parts;
        if (first)
            parts.push_back(isTicked(stateIndex) ? ShellTexts::kRowTicked()
                                                 : ShellTexts::kRowNotTicked());
        if (marked)
            parts.push_back(markText());
        return parts.join(QLatin1Char(' '));
    }
    case Qt::CheckStateRole:
        if (!first)
            return {};
        return isTicked(stateIndex) ? Qt::Checked : Qt::Unchecked;
    case Qt::DecorationRole:
        if (!marked)
            return {};
        return first ? flagIcon() : conflictIcon();
    default:
        return {};
    }
}

bool CorrectionListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != NameColumn || role != Qt::CheckStateRole ||
        index.row() >= rowCount())
        return false;
    // Only Checked ticks the row; a partial check state counts as unticked.
    setTicked(stateRow(index.row()), value.value<Qt::CheckState>() == Qt::Checked);
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    // The whole column is announced because the row may be a folder whose new name appears in the
    // path of other rows.
    Q_EMIT dataChanged(this->index(0, FolderColumn), this->index(rowCount() - 1, FolderColumn));
    Q_EMIT renameCountChanged();
    return true;
}

QVariant CorrectionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section < m_headings.size() ? m_headings[section] : QString();
}

Qt::ItemFlags CorrectionListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == NameColumn)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QString CorrectionListModel::folderPathOf(const CorrectionRow& row)
{
    // For "a/b/c.txt" this gives "a/b"; an item at the top, such as "c.txt", has no slash and
    // gives an empty path.
    const QString path = row.locator.relativePath();
    const qsizetype end = path.lastIndexOf(QLatin1Char('/'));
    return end < 0 ? QString() : path.left(end);
}

QString CorrectionListModel::folderAfterRun(const QString& folderPath) const
{
    if (folderPath.isEmpty())
        return {};
    QStringList folders;
    qsizetype start = 0;
    // Each turn handles one folder. For "x/y" the first looks up "x", the second "x/y"; start is
    // then 4, past the length of 3, and the loop ends.
    while (start <= folderPath.size()) {
        qsizetype slash = folderPath.indexOf(QLatin1Char('/'), start);
        if (slash < 0)
            slash = folderPath.size();
        // The lookup uses the path with the current names, even when a folder further up has just
        // been given its repaired name, since the index knows only current paths.
        const auto found = m_rowsByPath.constFind(folderPath.left(slash));
        const bool renamed = found != m_rowsByPath.cend() && willBeRenamed(*found);
        folders.push_back(renamed ? m_state.rows.at(*found).repairedName
                                  : folderPath.mid(start, slash - start));
        start = slash + 1;
    }
    return folders.join(QLatin1Char('/'));
}

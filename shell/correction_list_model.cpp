// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction_list_model.h"

#include "shell_texts.h"

#include "engine/name_judgement.h"

#include <algorithm>

CorrectionListModel::CorrectionListModel(const CorrectionState& state, QStringList headings,
                                         QObject* parent)
    : QAbstractTableModel(parent), m_state(state), m_headings(std::move(headings))
{
}

void CorrectionListModel::replaceRows(const std::function<void()>& change)
{
    // The user's ticks, by item and name, for the rows that the change lists again.
    QHash<RowKey, bool> before;
    before.reserve(m_state.rows.size());
    for (qsizetype row = 0; row < m_state.rows.size(); ++row) {
        const bool ticked = isTicked(row);
        if (ticked != tickedByDefault(m_state.rows.at(row)))
            before.insert(keyOf(m_state.rows.at(row)), ticked);
    }
    beginResetModel();
    struct EndReset
    {
        CorrectionListModel* model;
        const QHash<RowKey, bool>& before;
        ~EndReset()
        {
            // Whatever the change left, every row has its tick.
            const auto& rows = model->m_state.rows;
            model->m_ticked.assign(std::size_t(rows.size()), 0);
            model->m_tickedCount = 0;
            for (qsizetype row = 0; row < rows.size(); ++row) {
                const CorrectionRow& entry = rows.at(row);
                const bool ticked = before.isEmpty()
                                        ? tickedByDefault(entry)
                                        : before.value(keyOf(entry), tickedByDefault(entry));
                model->m_ticked[std::size_t(row)] = ticked;
                model->m_tickedCount += ticked;
            }
            model->endResetModel();
        }
    } endReset{this, before};
    change();
}

QString CorrectionListModel::flagReason(const CorrectionRow& row)
{
    if (const QString reason = judgementReason(row); !reason.isEmpty())
        return reason;
    return row.partlyRepaired && !row.looksCorrect ? ShellTexts::kRowPartlyRepaired()
                                                   : ShellTexts::kRowLooksCorrectAlready();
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
    static const QIcon icon = iconAtBothScales(QStringLiteral("flag"));
    return icon;
}

QIcon CorrectionListModel::conflictIcon()
{
    static const QIcon icon = iconAtBothScales(QStringLiteral("conflict"));
    return icon;
}

bool CorrectionListModel::isTicked(qsizetype row) const
{
    return row >= 0 && std::size_t(row) < m_ticked.size() && m_ticked[std::size_t(row)];
}

void CorrectionListModel::setTicked(qsizetype row, bool ticked)
{
    char& slot = m_ticked[std::size_t(row)];
    if (bool(slot) == ticked)
        return;
    slot = ticked;
    m_tickedCount += ticked ? 1 : -1;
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
    const bool tick =
        !std::all_of(valid.cbegin(), valid.cend(), [this](int row) { return isTicked(row); });
    for (int row : std::as_const(valid))
        setTicked(row, tick);
    const auto [first, last] = std::minmax_element(valid.cbegin(), valid.cend());
    Q_EMIT dataChanged(index(*first, 0), index(*last, 0), {Qt::CheckStateRole});
    Q_EMIT tickedChanged();
}

int CorrectionListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_state.rows.size());
}

int CorrectionListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant CorrectionListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_state.rows.size())
        return {};
    const CorrectionRow& row = m_state.rows[index.row()];
    const bool first = index.column() == 0;
    const bool marked = first ? row.flagged() : row.conflict;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return first ? row.name : row.repairedName;
    case Qt::ToolTipRole:
        if (!marked)
            return folderOf(row);
        return (first ? flagReason(row) : ShellTexts::kRowNameTaken()) + QLatin1Char('\n') +
               folderOf(row);
    case Qt::AccessibleDescriptionRole: {
        // What the eye takes from the check box, the flag and the mark.
        QStringList parts;
        if (first)
            parts.push_back(isTicked(index.row()) ? ShellTexts::kRowTicked()
                                                  : ShellTexts::kRowNotTicked());
        if (marked)
            parts.push_back(first ? flagReason(row) : ShellTexts::kRowNameTaken());
        return parts.join(QLatin1Char(' '));
    }
    case Qt::CheckStateRole:
        if (!first)
            return {};
        return isTicked(index.row()) ? Qt::Checked : Qt::Unchecked;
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
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole ||
        index.row() >= rowCount())
        return false;
    setTicked(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    Q_EMIT tickedChanged();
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
    if (index.column() == 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

// The folder's path from the scanned folder, which is named by its own name.
QString CorrectionListModel::folderOf(const CorrectionRow& row) const
{
    const QString root = m_state.Folder ? m_state.Folder->DisplayName() : QString();
    const QString path = row.locator.relativePath();
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return root;
    return root + QLatin1Char('/') + path.left(slash);
}

#include "correction_list_model.h"

#include "shell_texts.h"

#include "platform/core/interface_texts.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>

CorrectionListModel::CorrectionListModel(const CorrectionState& state, QStringList headings,
                                         QObject* parent)
    : QAbstractTableModel(parent), m_state(state), m_headings(std::move(headings))
{
}

void CorrectionListModel::replaceRows(const std::function<void()>& change)
{
    beginResetModel();
    struct EndReset
    {
        CorrectionListModel* model;
        ~EndReset()
        {
            // Whatever the change left, every row starts ticked.
            const auto& rows = model->m_state.rows;
            model->m_ticked.assign(std::size_t(rows.size()), 1);
            model->m_tickedCount = rows.size();
            model->m_looksCorrect.resize(std::size_t(rows.size()));
            const QString typical = Texts::kCharactersTypicallyNeedingConversion();
            for (qsizetype row = 0; row < rows.size(); ++row)
                model->m_looksCorrect[std::size_t(row)] =
                    looksCorrectAlready(rows.at(row), typical);
            model->endResetModel();
        }
    } endReset{this};
    change();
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
    const bool looksCorrect = std::size_t(index.row()) < m_looksCorrect.size() &&
                              m_looksCorrect[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return first ? row.name : row.repairedName;
    case Qt::ToolTipRole:
        return first && looksCorrect ? ShellTexts::kRowLooksCorrectAlready() : folderOf(row);
    case Qt::CheckStateRole:
        if (!first)
            return {};
        return isTicked(index.row()) ? Qt::Checked : Qt::Unchecked;
    case Qt::DecorationRole:
        if (!first || !looksCorrect)
            return {};
        if (m_warningIcon.isNull())
            m_warningIcon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return m_warningIcon;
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

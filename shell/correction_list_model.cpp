#include "correction_list_model.h"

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
        ~EndReset() { model->endResetModel(); }
    } endReset{this};
    change();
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
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? row.name : row.repairedName;
    case Qt::ToolTipRole:
        return folderOf(row);
    default:
        return {};
    }
}

QVariant CorrectionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section < m_headings.size() ? m_headings[section] : QString();
}

Qt::ItemFlags CorrectionListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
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

#pragma once

#include "engine/correction_state.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

// The correction list of a window as a Qt model: column 0 the current name, column 1 the repaired
// name, one row per CorrectionRow of the window's state. Each row's tooltip is the folder that
// holds the item, since two rows can read the same. Views ask only for the rows they show, so a
// hundred thousand rows cost nothing to show.
class CorrectionListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // headings: the texts over the columns.
    CorrectionListModel(const CorrectionState& state, QStringList headings, QObject* parent);

    // Runs change, which replaces the state's rows, and tells the views.
    void replaceRows(const std::function<void()>& change);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString folderOf(const CorrectionRow& row) const;

    const CorrectionState& m_state;
    QStringList m_headings;
};

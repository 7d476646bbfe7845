#pragma once

#include "engine/correction_state.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>

#include <functional>
#include <vector>

// The correction list of a window as a Qt model: column 0 the current name, column 1 the repaired
// name, one row per CorrectionRow of the window's state. Each row's tooltip is the folder that
// holds the item, since two rows can read the same. Views ask only for the rows they show, so a
// hundred thousand rows cost nothing to show.
//
// Every row has a check box in its first cell, ticked whenever the rows are replaced: only ticked
// rows are renamed. A row whose name looks correct already has a warning icon in its first cell,
// and the tooltip there says so.
class CorrectionListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // headings: the texts over the columns.
    CorrectionListModel(const CorrectionState& state, QStringList headings, QObject* parent);

    // Runs change, which replaces the state's rows, and tells the views. Every row is ticked.
    void replaceRows(const std::function<void()>& change);

    bool isTicked(qsizetype row) const;
    qsizetype tickedCount() const { return m_tickedCount; }
    // Ticks the rows, or unticks them all when every one of them is ticked already.
    void toggleTicked(const QList<int>& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    // A row was ticked or unticked by the user.
    void tickedChanged();

private:
    QString folderOf(const CorrectionRow& row) const;
    void setTicked(qsizetype row, bool ticked);

    const CorrectionState& m_state;
    QStringList m_headings;
    std::vector<char> m_ticked;
    std::vector<char> m_looksCorrect;
    qsizetype m_tickedCount = 0;
    mutable QIcon m_warningIcon;
};

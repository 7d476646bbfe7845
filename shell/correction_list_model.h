// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/correction_state.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QStringList>

#include <functional>
#include <vector>

// The correction list of a window as a Qt model: column 0 the current name, column 1 the repaired
// name, one row per CorrectionRow of the window's state. Each row's tooltip is the folder that
// holds the item, since two rows can read the same. Views ask only for the rows they show, so a
// hundred thousand rows cost nothing to show.
//
// Every row has a check box in its first cell; only ticked rows are renamed. A flagged row (its
// name looks correct already, or partly) has the flag in its first cell, with the engine's reason
// as its tooltip, and starts unticked; every other row starts ticked. A row whose repaired name
// is taken in its folder has the conflict mark before its repaired name.
class CorrectionListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // headings: the texts over the columns.
    CorrectionListModel(const CorrectionState& state, QStringList headings, QObject* parent);

    // Runs change, which replaces the state's rows, and tells the views. An item still listed
    // under the same name keeps the user's tick; every other row takes its default.
    void replaceRows(const std::function<void()>& change);

    bool isTicked(qsizetype row) const;
    qsizetype tickedCount() const { return m_tickedCount; }
    // Ticks the rows, or unticks them all when every one of them is ticked already.
    void toggleTicked(const QList<int>& rows);

    // The tick a row takes when it is new to the list.
    static bool tickedByDefault(const CorrectionRow& row) { return !row.flagged(); }
    // The flag's tooltip: the engine's reason, or a text of the window's own when it gives none.
    static QString flagReason(const CorrectionRow& row);

    static QIcon flagIcon();
    static QIcon conflictIcon();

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
    // What ties a row to the row of the same item in the scan before.
    struct RowKey
    {
        ItemKey item;
        QString name;
        friend bool operator==(const RowKey&, const RowKey&) = default;
        friend size_t qHash(const RowKey& key, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, key.item, key.name);
        }
    };
    static RowKey keyOf(const CorrectionRow& row) { return {row.locator.key(), row.name}; }

    QString folderOf(const CorrectionRow& row) const;
    void setTicked(qsizetype row, bool ticked);

    const CorrectionState& m_state;
    QStringList m_headings;
    std::vector<char> m_ticked;
    qsizetype m_tickedCount = 0;
};

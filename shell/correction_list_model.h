// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/correction_state.h"
#include "engine/rename_use_case.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QStringList>

#include <functional>
#include <vector>

// The correction list of a window as a Qt model: column 0 the current name, column 1 the repaired
// name, column 2 the folder that holds the item, as it will be named after the run. Views ask only
// for the rows they show, so a hundred thousand rows cost nothing to show.
//
// The model shows what Rename will do: the rows to be renamed and the rows that need a look
// (partly repaired, uncertain, name taken). Rows whose names look correct already are left out
// unless asked for (setShowLooksRight), and a filter text narrows the rows to those whose name,
// new name or folder holds it. Model rows are the shown rows; the state's rows keep their indices
// (stateRow).
//
// Every row has a check box in its first cell; Rename renames the ticked rows that are shown. A
// flagged row has the flag in its first cell and starts unticked, and so does a row whose repaired
// name is taken in its folder, with the conflict mark before its repaired name; every other row
// starts ticked. A mark's tooltip gives the plain sentence first, then the judgement's reason.
class CorrectionListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, RepairedColumn, FolderColumn, ColumnCount };

    // headings: the texts over the columns.
    CorrectionListModel(const CorrectionState& state, QStringList headings, QObject* parent);

    // Runs change, which replaces the state's rows, and tells the views (not renameCountChanged:
    // the caller knows). An item still listed under the same name keeps the user's tick; every
    // other row takes its default.
    void replaceRows(const std::function<void()>& change);

    // Which of the state's rows are shown.
    void setShowLooksRight(bool show);
    bool showsLooksRight() const { return m_showLooksRight; }
    void setFilterText(const QString& text);
    QString filterText() const { return m_filter; }
    qsizetype stateRow(int modelRow) const { return m_shown[std::size_t(modelRow)]; }

    // By index into the state's rows.
    bool isTicked(qsizetype row) const;
    bool isShown(qsizetype row) const;
    // Ticked and shown: what Rename renames.
    bool willBeRenamed(qsizetype row) const { return isTicked(row) && isShown(row); }
    // Ticks the model rows, or unticks them all when every one of them is ticked already.
    void toggleTicked(const QList<int>& rows);

    // The rows a run would rename, and the rows shown.
    qsizetype renameCount() const { return m_renameCount; }
    qsizetype shownCount() const { return qsizetype(m_shown.size()); }
    // The rows whose names look correct already, shown or not.
    qsizetype looksRightCount() const { return m_looksRightCount; }

    // A row whose name looks correct already, clearly: hidden unless asked for.
    static bool looksRight(const CorrectionRow& row);
    // The tick a row takes when it is new to the list.
    static bool tickedByDefault(const CorrectionRow& row)
    {
        return renamedByDefault(row) && !row.conflict;
    }
    // The flag's tooltip: the plain sentence, then the engine's reason when it gives one.
    static QString flagReason(const CorrectionRow& row);
    // The conflict mark's tooltip: what to do about it.
    static QString conflictReason(const CorrectionRow& row);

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
    // The user ticked or unticked rows, or changed which rows are shown: what Rename will do.
    void renameCountChanged();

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

    // The folder that holds the row's item, below the scanned folder ("" for the top); and a
    // folder's path with each folder on the way under its repaired name where its own row is
    // renamed by the run.
    static QString folderPathOf(const CorrectionRow& row);
    QString folderAfterRun(const QString& folderPath) const;
    // Picks the shown rows anew and counts them; the caller resets the model around it.
    void chooseShownRows();
    void resetShownRows();
    void setTicked(qsizetype row, bool ticked);

    const CorrectionState& m_state;
    QStringList m_headings;
    std::vector<char> m_ticked;
    // Per state row, the model row that shows it, or -1.
    std::vector<int> m_modelRowOf;
    std::vector<qsizetype> m_shown;
    // Every row by its item's path below the scanned folder, where the folders' rows are found.
    QHash<QString, qsizetype> m_rowsByPath;
    bool m_showLooksRight = false;
    QString m_filter;
    qsizetype m_renameCount = 0;
    qsizetype m_looksRightCount = 0;
};

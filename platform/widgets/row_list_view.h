// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHeaderView>
#include <QList>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <functional>

// A plain list of rows with a heading row: no tree decoration, rows of one height (so that a
// hundred thousand rows scroll at once), whole rows selected. Columns take their share of the
// width as the list is resized; a border the user drags sets a new share. A click on a heading
// goes to the HeaderPressed handler; the list sorts on that column only when the handler returns
// false. Copy puts the selected rows on the clipboard, columns separated by tabs. Where the first
// column has check boxes, Space goes to the ToggleRows handler with the selected rows. Columns that
// show an icon on some rows keep its place on every row (reserveIconPlace), so that the texts of a
// column start at one place and every row has the same height. The headings start where the
// texts of their columns do, after the check box and the icon's place.
class RowListView : public QTreeView
{
    Q_OBJECT

public:
    using HeaderPressedHandler = std::function<bool(RowListView& list, int column)>;
    // rows: the selected rows, or the current row when none is selected, in ascending order.
    using ToggleRowsHandler = std::function<void(const QList<int>& rows)>;

    explicit RowListView(QWidget* parent = nullptr);

    // Shares of the width, one per column, adding up to 1.
    void setColumnShares(const QList<double>& shares);
    QList<double> columnShares() const { return m_shares; }

    void setHeaderPressedHandler(HeaderPressedHandler handler);
    void setToggleRowsHandler(ToggleRowsHandler handler);
    // The columns whose rows all keep the place of an icon, shown or not.
    void reserveIconPlace(const QList<int>& columns);

    // The sentence the list shows in its empty area while it has no rows.
    void setEmptyText(const QString& text);
    QString emptyText() const { return m_emptyText; }

    // Where the texts of the column's cells start, from the column's left edge.
    int textIndent(int column) const;

    // The column marked as the one sorted on, or -1 for none.
    int HeadingIndex() const;
    void setHeadingIndex(int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyShares();
    // The indents of the columns' texts from the first row, kept for while the list is empty.
    void takeTextIndents();
    void takeShareFromUser(int column, int newSize);

    QList<double> m_shares;
    HeaderPressedHandler m_headerPressed;
    ToggleRowsHandler m_toggleRows;
    bool m_applyingShares = false;
    QString m_emptyText;
    QList<int> m_textIndents;
};

// The heading row of a RowListView: each heading's text starts at its column's text indent.
class AlignedHeadingView : public QHeaderView
{
    Q_OBJECT

public:
    explicit AlignedHeadingView(RowListView& list);

    // Where the heading's text starts, from the column's left edge.
    int textLeft(int column) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    const RowListView& m_list;
};

// Draws the cells of a RowListView: where a column keeps the place of an icon, a cell without one
// is laid out as if it had one, so that its text starts where the others' do.
class RowListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setReservedColumns(const QList<int>& columns) { m_reserved = columns; }
    // The option that paints and sizes the cell at index.
    QStyleOptionViewItem cellOption(const QStyleOptionViewItem& base,
                                    const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QList<int> m_reserved;
};

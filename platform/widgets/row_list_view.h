#pragma once

#include <QList>
#include <QTreeView>

#include <functional>

// A plain list of rows with a heading row: no tree decoration, rows of one height (so that a
// hundred thousand rows scroll at once), whole rows selected. Columns take their share of the
// width as the list is resized; a border the user drags sets a new share. A click on a heading
// goes to the HeaderPressed handler; the list sorts on that column only when the handler returns
// false. Copy puts the selected rows on the clipboard, columns separated by tabs. Where the first
// column has check boxes, Space goes to the ToggleRows handler with the selected rows.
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

    // The column marked as the one sorted on, or -1 for none.
    int HeadingIndex() const;
    void setHeadingIndex(int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyShares();
    void takeShareFromUser(int column, int newSize);

    QList<double> m_shares;
    HeaderPressedHandler m_headerPressed;
    ToggleRowsHandler m_toggleRows;
    bool m_applyingShares = false;
};

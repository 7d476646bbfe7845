// SPDX-License-Identifier: GPL-3.0-or-later
#include "row_list_view.h"

#include "standard_edit.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

RowListView::RowListView(QWidget* parent) : QTreeView(parent)
{
    setHeader(new AlignedHeadingView(*this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::StyledPanel);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setTextElideMode(Qt::ElideMiddle);
    setItemDelegate(new RowListDelegate(this));

    QHeaderView* heading = header();
    heading->setSectionsClickable(true);
    heading->setSectionsMovable(false);
    heading->setSortIndicatorShown(false);
    heading->setStretchLastSection(true);
    heading->setSectionResizeMode(QHeaderView::Interactive);
    connect(heading, &QHeaderView::sectionClicked, this, [this](int column) {
        const bool handled = m_headerPressed && m_headerPressed(*this, column);
        if (!handled)
            sortByColumn(column, Qt::AscendingOrder);
    });
    connect(heading, &QHeaderView::sectionResized, this,
            [this](int column, int, int newSize) { takeShareFromUser(column, newSize); });
}

void RowListView::setColumnShares(const QList<double>& shares)
{
    m_shares = shares;
    applyShares();
}

void RowListView::setHeaderPressedHandler(HeaderPressedHandler handler)
{
    m_headerPressed = std::move(handler);
}

void RowListView::setToggleRowsHandler(ToggleRowsHandler handler)
{
    m_toggleRows = std::move(handler);
}

void RowListView::reserveIconPlace(const QList<int>& columns)
{
    static_cast<RowListDelegate*>(itemDelegate())->setReservedColumns(columns);
    scheduleDelayedItemsLayout();
}

void RowListView::setEmptyText(const QString& text)
{
    if (text == m_emptyText)
        return;
    m_emptyText = text;
    viewport()->update();
}

void RowListView::takeTextIndents()
{
    if (!model() || model()->rowCount() == 0)
        return;
    const auto* delegate = static_cast<const RowListDelegate*>(itemDelegate());
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    QList<int> indents;
    for (int column = 0; column < model()->columnCount(); ++column) {
        const QModelIndex index = model()->index(0, column);
        QStyleOptionViewItem option = delegate->cellOption(base, index);
        option.rect = visualRect(index);
        if (option.rect.isEmpty())
            return;
        indents.push_back(
            style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this).left() -
            option.rect.left());
    }
    if (indents != m_textIndents) {
        m_textIndents = indents;
        header()->viewport()->update();
    }
}

int RowListView::textIndent(int column) const
{
    return column >= 0 && column < m_textIndents.size() ? m_textIndents[column] : -1;
}

void RowListView::paintEvent(QPaintEvent* event)
{
    QTreeView::paintEvent(event);
    takeTextIndents();
    if (m_emptyText.isEmpty() || (model() && model()->rowCount() > 0))
        return;
    // In the middle of the empty area, wrapped, in the colour of text that is not the content.
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int margin = fontMetrics().height();
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
}

int RowListView::HeadingIndex() const
{
    return header()->isSortIndicatorShown() ? header()->sortIndicatorSection() : -1;
}

void RowListView::setHeadingIndex(int column)
{
    if (column < 0) {
        header()->setSortIndicatorShown(false);
        header()->setSortIndicator(-1, Qt::AscendingOrder);
    } else {
        header()->setSortIndicator(column, Qt::AscendingOrder);
        header()->setSortIndicatorShown(true);
    }
}

void RowListView::keyPressEvent(QKeyEvent* event)
{
    // The view's own Copy takes the current cell only; here it takes the selected rows.
    if (event == QKeySequence::Copy) {
        performEdit(this, EditCommand::Copy);
        event->accept();
        return;
    }
    if (m_toggleRows && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier &&
        model() && selectionModel()) {
        QList<int> rows;
        const QModelIndexList selected = selectionModel()->selectedRows();
        for (const QModelIndex& index : selected)
            rows.push_back(index.row());
        if (rows.isEmpty() && currentIndex().isValid())
            rows.push_back(currentIndex().row());
        std::sort(rows.begin(), rows.end());
        const bool checkable =
            !rows.isEmpty() &&
            model()->flags(model()->index(rows.first(), 0)).testFlag(Qt::ItemIsUserCheckable);
        if (checkable) {
            m_toggleRows(rows);
            event->accept();
            return;
        }
    }
    QTreeView::keyPressEvent(event);
}

void RowListView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    applyShares();
}

void RowListView::showEvent(QShowEvent* event)
{
    QTreeView::showEvent(event);
    applyShares();
}

void RowListView::applyShares()
{
    const int columns = int(m_shares.size());
    if (columns < 2)
        return;
    const int width = viewport()->width();
    m_applyingShares = true;
    int used = 0;
    // The last column stretches into what is left, so the columns always fill the width.
    for (int column = 0; column + 1 < columns; ++column) {
        const int size = int(std::lround(m_shares[column] * width));
        header()->resizeSection(column, size);
        used += size;
    }
    header()->resizeSection(columns - 1, std::max(0, width - used));
    m_applyingShares = false;
}

void RowListView::takeShareFromUser(int column, int newSize)
{
    const int columns = int(m_shares.size());
    const int width = viewport()->width();
    if (m_applyingShares || columns < 2 || column + 1 >= columns || width <= 0)
        return;
    // The dragged border moves between this column and the next; the others keep their share.
    const double pair = m_shares[column] + m_shares[column + 1];
    const double share = std::clamp(double(newSize) / width, 0.0, pair);
    m_shares[column] = share;
    m_shares[column + 1] = pair - share;
}

QStyleOptionViewItem RowListDelegate::cellOption(const QStyleOptionViewItem& base,
                                                 const QModelIndex& index) const
{
    QStyleOptionViewItem option = base;
    initStyleOption(&option, index);
    return option;
}

void RowListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!m_reserved.contains(index.column()) ||
        option->features.testFlag(QStyleOptionViewItem::HasDecoration))
        return;
    // A null icon paints nothing; the place it takes is what counts. The view has set the size
    // of its icons already.
    option->features |= QStyleOptionViewItem::HasDecoration;
    if (option->decorationSize.isEmpty()) {
        const QStyle* style = option->widget ? option->widget->style() : nullptr;
        const int side =
            style ? style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, option->widget) : 16;
        option->decorationSize = QSize(side, side);
    }
    option->icon = QIcon();
}

AlignedHeadingView::AlignedHeadingView(RowListView& list)
    : QHeaderView(Qt::Horizontal, &list), m_list(list)
{
}

int AlignedHeadingView::textLeft(int column) const
{
    if (const int indent = m_list.textIndent(column); indent >= 0)
        return indent;
    QStyleOptionHeader option;
    initStyleOption(&option);
    return style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
}

void AlignedHeadingView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (m_list.textIndent(logicalIndex) < 0) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // The section without its text, as the style draws it; then the text at its column's indent.
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    const QString text = option.text;
    option.text.clear();
    // The style may leave its clip and pen behind.
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
    // Cells draw their text inside its rectangle by the focus frame's margin and one more.
    const int cellMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &m_list) + 1;
    const QRect textRect = rect.adjusted(textLeft(logicalIndex) + cellMargin, 0, -margin, 0);
    style()->drawItemText(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, option.palette,
                          isEnabled(),
                          painter->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()),
                          QPalette::ButtonText);
}

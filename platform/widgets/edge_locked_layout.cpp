// SPDX-License-Identifier: GPL-3.0-or-later
#include "edge_locked_layout.h"

#include <QWidget>

#include <algorithm>

namespace {

// One axis: start and length at design time, the design length of the area and its length now.
std::pair<int, int> placeAlong(int start, int length, bool startLocked, bool endLocked,
                               int designArea, int area)
{
    const int endDistance = designArea - (start + length);
    if (startLocked && endLocked)
        return {start, std::max(0, area - endDistance - start)};
    if (endLocked)
        return {area - endDistance - length, length};
    return {start, length};
}

} // namespace

EdgeLockedLayout::EdgeLockedLayout(QSize designSize, QWidget* parent)
    : QLayout(parent), m_designSize(designSize)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

EdgeLockedLayout::~EdgeLockedLayout()
{
    for (const Entry& entry : std::as_const(m_entries))
        delete entry.item;
}

void EdgeLockedLayout::addWidget(QWidget* widget, const QRect& designRect, Edges lockedEdges,
                                 Sizing sizing)
{
    addChildWidget(widget);
    m_entries.push_back({new QWidgetItem(widget), designRect, lockedEdges, sizing});
    invalidate();
}

void EdgeLockedLayout::keepLeftOf(QWidget* widget, QWidget* neighbour, int gap)
{
    for (Entry& entry : m_entries) {
        if (entry.item->widget() == widget) {
            entry.leftOf = neighbour;
            entry.gap = gap;
        }
    }
    invalidate();
}

QRect EdgeLockedLayout::place(const QRect& designRect, Edges lockedEdges, QSize designSize,
                              QSize area)
{
    const auto [x, width] =
        placeAlong(designRect.x(), designRect.width(), lockedEdges.testFlag(Edge::Left),
                   lockedEdges.testFlag(Edge::Right), designSize.width(), area.width());
    const auto [y, height] =
        placeAlong(designRect.y(), designRect.height(), lockedEdges.testFlag(Edge::Top),
                   lockedEdges.testFlag(Edge::Bottom), designSize.height(), area.height());
    return {x, y, width, height};
}

QRect EdgeLockedLayout::place(const QRect& designRect, Edges lockedEdges, QSize designSize,
                              QSize area, int naturalWidth)
{
    QRect placed = place(designRect, lockedEdges, designSize, area);
    const int extra = naturalWidth - placed.width();
    if (extra <= 0)
        return placed;
    const bool rightOnly = lockedEdges.testFlag(Edge::Right) && !lockedEdges.testFlag(Edge::Left);
    if (rightOnly)
        placed.setLeft(placed.left() - extra);
    else
        placed.setWidth(naturalWidth);
    return placed;
}

void EdgeLockedLayout::addItem(QLayoutItem* item)
{
    // An item added without a place keeps the place it has: locked to the top left.
    const QRect current = item->widget() ? item->widget()->geometry() : item->geometry();
    m_entries.push_back({item, current, Edge::Left | Edge::Top});
    invalidate();
}

QLayoutItem* EdgeLockedLayout::itemAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries[index].item : nullptr;
}

QLayoutItem* EdgeLockedLayout::takeAt(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    QLayoutItem* item = m_entries[index].item;
    m_entries.removeAt(index);
    invalidate();
    return item;
}

int EdgeLockedLayout::count() const
{
    return int(m_entries.size());
}

QSize EdgeLockedLayout::sizeHint() const
{
    return m_designSize;
}

QSize EdgeLockedLayout::minimumSize() const
{
    // Controls may be cut off or leave the area; the window sets its own smallest size.
    return {0, 0};
}

void EdgeLockedLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    for (const Entry& entry : std::as_const(m_entries)) {
        QWidget* widget = entry.item->widget();
        const int natural =
            entry.sizing == Sizing::AtLeastNatural && widget ? widget->sizeHint().width() : 0;
        QRect placed =
            place(entry.designRect, entry.lockedEdges, m_designSize, rect.size(), natural)
                .translated(rect.topLeft());
        if (entry.leftOf)
            placed.setRight(std::max(
                placed.left() - 1,
                std::min(placed.right(), entry.leftOf->geometry().left() - entry.gap - 1)));
        // Straight to the widget: a layout item would bound the size by the widget's hints.
        if (widget)
            widget->setGeometry(placed);
        else
            entry.item->setGeometry(placed);
    }
}

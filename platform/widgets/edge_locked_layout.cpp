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

void EdgeLockedLayout::addWidget(QWidget* widget, const QRect& designRect, Edges lockedEdges)
{
    addChildWidget(widget);
    m_entries.push_back({new QWidgetItem(widget), designRect, lockedEdges});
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
        const QRect placed = place(entry.designRect, entry.lockedEdges, m_designSize, rect.size())
                                 .translated(rect.topLeft());
        // Straight to the widget: a layout item would bound the size by the widget's hints.
        if (QWidget* widget = entry.item->widget())
            widget->setGeometry(placed);
        else
            entry.item->setGeometry(placed);
    }
}

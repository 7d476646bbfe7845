// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>
#include <QLayout>
#include <QList>
#include <QRect>

// A layout of controls at fixed places, each keeping the distance of its locked edges to the same
// edges of the area. Along each axis: both edges locked, the control stretches with the area;
// only the right (bottom) edge, it keeps its size and moves with that edge; only the left (top)
// edge or none, it keeps its size and its place. A control sized to its contents (a button whose
// caption a translation makes longer) is never narrower than its natural width: locked to the
// right only, it grows to the left. A control can be kept short of another one on its right.
class EdgeLockedLayout : public QLayout
{
public:
    enum class Edge { Left = 0x1, Top = 0x2, Right = 0x4, Bottom = 0x8 };
    Q_DECLARE_FLAGS(Edges, Edge)

    // designSize: the size of the area for which the controls' rectangles are given.
    explicit EdgeLockedLayout(QSize designSize, QWidget* parent = nullptr);
    ~EdgeLockedLayout() override;

    enum class Sizing { Design, AtLeastNatural };

    void addWidget(QWidget* widget, const QRect& designRect, Edges lockedEdges,
                   Sizing sizing = Sizing::Design);
    // Ends widget at least gap before neighbour's left edge; neighbour is added before it.
    void keepLeftOf(QWidget* widget, QWidget* neighbour, int gap);

    // Where a control given at designRect goes in an area of the given size. Sizes never go below
    // 0; positions may leave the area when it is smaller than the design.
    static QRect place(const QRect& designRect, Edges lockedEdges, QSize designSize, QSize area);
    // The same for a control that needs naturalWidth: wider than designed, it grows away from its
    // locked edge (to the left when only the right one is locked).
    static QRect place(const QRect& designRect, Edges lockedEdges, QSize designSize, QSize area,
                       int naturalWidth);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry
    {
        QLayoutItem* item;
        QRect designRect;
        Edges lockedEdges;
        Sizing sizing = Sizing::Design;
        QWidget* leftOf = nullptr;
        int gap = 0;
    };

    QSize m_designSize;
    QList<Entry> m_entries;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EdgeLockedLayout::Edges)

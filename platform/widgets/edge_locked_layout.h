#pragma once

#include <QFlags>
#include <QLayout>
#include <QList>
#include <QRect>

// A layout of controls at fixed places, each keeping the distance of its locked edges to the same
// edges of the area. Along each axis: both edges locked, the control stretches with the area;
// only the right (bottom) edge, it keeps its size and moves with that edge; only the left (top)
// edge or none, it keeps its size and its place.
class EdgeLockedLayout : public QLayout
{
public:
    enum class Edge { Left = 0x1, Top = 0x2, Right = 0x4, Bottom = 0x8 };
    Q_DECLARE_FLAGS(Edges, Edge)

    // designSize: the size of the area for which the controls' rectangles are given.
    explicit EdgeLockedLayout(QSize designSize, QWidget* parent = nullptr);
    ~EdgeLockedLayout() override;

    void addWidget(QWidget* widget, const QRect& designRect, Edges lockedEdges);

    // Where a control given at designRect goes in an area of the given size. Sizes never go below
    // 0; positions may leave the area when it is smaller than the design.
    static QRect place(const QRect& designRect, Edges lockedEdges, QSize designSize, QSize area);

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
    };

    QSize m_designSize;
    QList<Entry> m_entries;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EdgeLockedLayout::Edges)

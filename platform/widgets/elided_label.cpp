// SPDX-License-Identifier: GPL-3.0-or-later
#include "elided_label.h"

#include <QEvent>
#include <QFontMetrics>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
}

void ElidedLabel::setFullText(const QString& text)
{
    m_fullText = text;
    refresh();
}

void ElidedLabel::setExtraToolTip(const QString& toolTip)
{
    m_extraToolTip = toolTip;
    refresh();
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    refresh();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refresh();
}

void ElidedLabel::refresh()
{
    const QString shown =
        fontMetrics().elidedText(m_fullText, Qt::ElideRight, std::max(0, contentsRect().width()));
    if (shown != text())
        setText(shown);
    const bool shortened = shown != m_fullText;
    QString tip = m_extraToolTip;
    if (tip.isEmpty() && shortened)
        tip = m_fullText;
    else if (shortened)
        tip = m_fullText + QLatin1String("\n\n") + m_extraToolTip;
    setToolTip(tip);
    setAccessibleName(m_fullText);
    setAccessibleDescription(m_extraToolTip);
}

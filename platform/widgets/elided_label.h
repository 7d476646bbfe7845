// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>

// A one-line label that shortens its text at the end to fit its width, so that a longer
// translation never runs under the controls beside it. A shortened text is shown in full as the
// tooltip, unless a tooltip of its own is set.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return m_fullText; }
    // The tooltip that tells more than the text; empty: the full text when it is shortened.
    void setExtraToolTip(const QString& toolTip);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    QString m_fullText;
    QString m_extraToolTip;
};

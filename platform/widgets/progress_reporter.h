// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QString>

#include <functional>

class QWidget;

// Long work runs on the main thread. This shows a progress dialog once the work has lasted longer
// than a threshold, and lets the windows paint while the work goes on; user input waits. Work
// that may be stopped gets a Cancel button (allowCancel): its dialog is then modal to the whole
// application and takes the user's input, so that nothing else starts while the work goes on.
// Work that knows its total (setTotal) shows a bar that fills; other work a busy bar.
class ProgressReporter
{
public:
    using LabelText = std::function<QString(qint64 done)>;
    // Milliseconds since the work began.
    using Clock = std::function<qint64()>;

    static constexpr qint64 defaultThresholdMs = 500;

    explicit ProgressReporter(QWidget* within, LabelText labelText,
                              qint64 thresholdMs = defaultThresholdMs, Clock clock = {});
    ~ProgressReporter();
    ProgressReporter(const ProgressReporter&) = delete;
    ProgressReporter& operator=(const ProgressReporter&) = delete;

    // Gives the dialog a Cancel button with that caption. Call before the first step.
    void allowCancel(const QString& caption);

    // The number of steps the work will take; 0 (the default) when it is not known beforehand.
    // Call before the first step.
    void setTotal(qint64 total) { m_total = total; }

    // Reports how much is done so far. False once the user has chosen Cancel: the work is to
    // stop at the next point where it can.
    bool step(qint64 done);

    bool cancelled() const { return m_cancelled; }

    // The dialog while it is shown, else none.
    QProgressDialog* dialog() const { return m_dialog; }

private:
    QPointer<QWidget> m_within;
    LabelText m_labelText;
    qint64 m_thresholdMs;
    Clock m_clock;
    QElapsedTimer m_timer;
    QPointer<QProgressDialog> m_dialog;
    QPointer<QProgressBar> m_bar;
    qint64 m_total = 0;
    double m_scale = 1.0;
    QString m_cancelCaption; // empty: no Cancel button
    bool m_cancelled = false;
};

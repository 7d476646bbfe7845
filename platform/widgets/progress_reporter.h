#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// Long work runs on the main thread. This shows a progress dialog once the work has lasted longer
// than a threshold, and lets the windows paint while the work goes on; user input waits.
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

    // Reports how much is done so far.
    void step(qint64 done);

    // The dialog while it is shown, else none.
    QProgressDialog* dialog() const { return m_dialog; }

private:
    QPointer<QWidget> m_within;
    LabelText m_labelText;
    qint64 m_thresholdMs;
    Clock m_clock;
    QElapsedTimer m_timer;
    QPointer<QProgressDialog> m_dialog;
};

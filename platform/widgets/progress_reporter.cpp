#include "progress_reporter.h"

#include <QCoreApplication>
#include <QProgressDialog>

ProgressReporter::ProgressReporter(QWidget* within, LabelText labelText, qint64 thresholdMs,
                                   Clock clock)
    : m_within(within), m_labelText(std::move(labelText)), m_thresholdMs(thresholdMs),
      m_clock(std::move(clock))
{
    m_timer.start();
}

ProgressReporter::~ProgressReporter()
{
    delete m_dialog.data();
}

void ProgressReporter::allowCancel(const QString& caption)
{
    m_cancelCaption = caption;
}

bool ProgressReporter::step(qint64 done)
{
    if (!m_dialog) {
        const qint64 elapsed = m_clock ? m_clock() : m_timer.elapsed();
        if (elapsed < m_thresholdMs)
            return !m_cancelled;
        const bool attached = m_within && m_within->isVisible();
        m_dialog = new QProgressDialog(attached ? m_within.data() : nullptr);
        m_dialog->setObjectName(QStringLiteral("ProgressDialog"));
        const bool cancellable = !m_cancelCaption.isEmpty();
        if (cancellable) {
            // The user's input is let through to the Cancel button; no other window is to take
            // any while the work goes on.
            m_dialog->setWindowModality(Qt::ApplicationModal);
            m_dialog->setCancelButtonText(m_cancelCaption);
            QObject::connect(m_dialog, &QProgressDialog::canceled, m_dialog,
                             [this] { m_cancelled = true; });
        } else {
            m_dialog->setWindowModality(attached ? Qt::WindowModal : Qt::NonModal);
            m_dialog->setCancelButton(nullptr);
        }
        m_dialog->setRange(0, 0); // the total is not known beforehand
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setMinimumWidth(360);
        m_dialog->setLabelText(m_labelText(done));
        m_dialog->show();
    }
    m_dialog->setLabelText(m_labelText(done));
    QCoreApplication::processEvents(m_cancelCaption.isEmpty() ? QEventLoop::ExcludeUserInputEvents
                                                              : QEventLoop::AllEvents);
    return !m_cancelled;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_reporter.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>
#include <limits>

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
        // The bar is set directly: the dialog's own setValue would let the user's input through
        // to every window while the work goes on.
        m_bar = new QProgressBar(m_dialog);
        m_bar->setObjectName(QStringLiteral("ProgressBar"));
        m_dialog->setBar(m_bar);
        // A bar holds an int; a larger total is shown in proportion.
        m_scale = m_total > std::numeric_limits<int>::max()
                      ? double(std::numeric_limits<int>::max()) / double(m_total)
                      : 1.0;
        m_bar->setRange(0, m_total > 0 ? int(double(m_total) * m_scale) : 0);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setMinimumWidth(360);
        m_dialog->setLabelText(m_labelText(done));
        m_dialog->show();
    }
    m_dialog->setLabelText(m_labelText(done));
    if (m_total > 0 && m_bar)
        m_bar->setValue(int(double(std::clamp<qint64>(done, 0, m_total)) * m_scale));
    QCoreApplication::processEvents(m_cancelCaption.isEmpty() ? QEventLoop::ExcludeUserInputEvents
                                                              : QEventLoop::AllEvents);
    return !m_cancelled;
}

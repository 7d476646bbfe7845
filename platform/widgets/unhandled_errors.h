// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>

class QWidget;

// Says what was being done when the error nested in it happened: throw it with
// std::throw_with_nested, so that the message names both.
class OperationFailed : public std::runtime_error
{
public:
    explicit OperationFailed(const QString& heading)
        : std::runtime_error(heading.toStdString()), m_heading(heading)
    {
    }
    const QString& heading() const { return m_heading; }

private:
    QString m_heading;
};

// What a message about an error shows: what failed, and the path and the system's reason beneath.
struct ErrorReport
{
    QString heading; // empty when nothing says what was being done
    QString detail;
    int errorNumber = 0; // the errno of the file-system error beneath, if any
};

ErrorReport describeError(const std::exception_ptr& error);

// No error goes on into Qt's event loop: whatever an event or menu handler lets out ends here, and
// is shown by the reporter that the application sets. The application and its other windows go
// on.
using UnhandledErrorReporter = std::function<void(QWidget* within, const ErrorReport& report)>;
void setUnhandledErrorReporter(UnhandledErrorReporter reporter);
void reportUnhandledError(QWidget* within, const std::exception_ptr& error);

// Runs work; reports an error it lets out. True when the work ran to its end.
template <typename Work> bool runGuarded(QWidget* within, Work&& work)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        reportUnhandledError(within, std::current_exception());
        return false;
    }
}

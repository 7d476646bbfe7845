// SPDX-License-Identifier: GPL-3.0-or-later
#include "unhandled_errors.h"

#include "platform/core/file_system_error.h"

#include <QtGlobal>

namespace {

UnhandledErrorReporter& reporter()
{
    static UnhandledErrorReporter instance;
    return instance;
}

void describeInto(const std::exception_ptr& error, ErrorReport& report)
{
    try {
        std::rethrow_exception(error);
    } catch (const OperationFailed& failed) {
        if (report.heading.isEmpty())
            report.heading = failed.heading();
        try {
            std::rethrow_if_nested(failed);
        } catch (...) {
            describeInto(std::current_exception(), report);
        }
    } catch (const FileSystemError& failed) {
        report.detail = QStringLiteral("\u201C%1\u201D\n%2").arg(failed.path(), failed.reason());
        report.errorNumber = failed.errorNumber();
    } catch (const std::exception& failed) {
        report.detail = QString::fromLocal8Bit(failed.what());
    } catch (...) {
    }
}

} // namespace

ErrorReport describeError(const std::exception_ptr& error)
{
    ErrorReport report;
    if (error)
        describeInto(error, report);
    return report;
}

void setUnhandledErrorReporter(UnhandledErrorReporter newReporter)
{
    reporter() = std::move(newReporter);
}

void reportUnhandledError(QWidget* within, const std::exception_ptr& error)
{
    const ErrorReport report = describeError(error);
    try {
        if (reporter()) {
            reporter()(within, report);
            return;
        }
    } catch (...) {
        // The message itself failed; the error is still not to take the application down.
    }
    qCritical("%s %s", qUtf8Printable(report.heading), qUtf8Printable(report.detail));
}

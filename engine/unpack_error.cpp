// SPDX-License-Identifier: GPL-3.0-or-later
#include "unpack_error.h"

#include "platform/core/localized_string.h"

namespace {

QString failureText(UnpackFailure failure)
{
    switch (failure) {
    case UnpackFailure::NotReadable:
        //% "The file is not a zip, or it is damaged."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kUnpackNotReadable"),
                                        u"The file is not a zip, or it is damaged.", {});
    case UnpackFailure::ExpandsTooFar:
        //% "The zip would unpack to far more than it holds; nothing was unpacked."
        return SystemGetLocalizedString(
            QT_TRID_NOOP("Engine.kUnpackExpandsTooFar"),
            u"The zip would unpack to far more than it holds; nothing was unpacked.", {});
    case UnpackFailure::NotEnoughSpace:
        //% "The disk has not enough free space for the zip's contents; nothing was unpacked."
        return SystemGetLocalizedString(
            QT_TRID_NOOP("Engine.kUnpackNotEnoughSpace"),
            u"The disk has not enough free space for the zip's contents; nothing was unpacked.",
            {});
    case UnpackFailure::Cancelled:
        //% "The unpacking was cancelled; what it had unpacked is removed."
        return SystemGetLocalizedString(
            QT_TRID_NOOP("Engine.kUnpackCancelled"),
            u"The unpacking was cancelled; what it had unpacked is removed.", {});
    }
    return {};
}

} // namespace

UnpackError::UnpackError(UnpackFailure failure, const QString& detail)
    : std::runtime_error(detail.toStdString()), m_failure(failure), m_detail(detail)
{
}

QString UnpackError::text() const
{
    return m_detail.isEmpty() ? failureText(m_failure)
                              : QStringLiteral("%1 (%2)").arg(failureText(m_failure), m_detail);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

// Why an unpack wrote nothing, or took back what it wrote.
enum class UnpackFailure {
    NotReadable,    // not a zip, or a damaged or truncated one
    ExpandsTooFar,  // its entries would take far more than the zip itself
    NotEnoughSpace, // its entries would take more than the disk has free
    Cancelled,      // the user stopped it
};

class UnpackError : public std::runtime_error
{
public:
    UnpackError(UnpackFailure failure, const QString& detail = {});

    UnpackFailure failure() const { return m_failure; }
    // What the library or the check said, in English; may be empty.
    const QString& detail() const { return m_detail; }
    // The failure as the user reads it, in the user's language, the detail after it.
    QString text() const;

private:
    UnpackFailure m_failure;
    QString m_detail;
};

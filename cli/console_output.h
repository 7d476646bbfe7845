// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Standard output takes the bytes as they are; standard error takes one line, named after the
// tool, in UTF-8.
void writeOut(const QByteArray& bytes);
void writeError(const QString& message);

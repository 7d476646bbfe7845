// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The text of a message id in a language, else the English text. The empty language is the
// user's language: the translators installed in the application, for the system's language or
// the one NAMEMENDER_LANGUAGE names (for example "da", or "C" for English). Results are kept per
// language and forgotten when the installed translators change, since a scan asks for the same few
// texts for every item.
QString SystemGetLocalizedString(const char* key, QStringView english, const QString& language);

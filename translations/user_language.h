// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Installs the catalogue of the user's language (QLocale(): the system's, LANG and its kin on
// Linux, unless NAMEMENDER_LANGUAGE names another; see localized_string.h), and Qt's own texts
// where the system has them. Without a catalogue the texts stay English.
void installUserLanguage(QCoreApplication& app);

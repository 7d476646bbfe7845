#pragma once

class QCoreApplication;

// Installs the catalogue of the user's language (the system locale: LANG and its kin on Linux),
// and Qt's own texts where the system has them. Without a catalogue the texts stay English.
void installUserLanguage(QCoreApplication& app);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

// Undoes the export's misreading of a name: every character that was a Windows-1252 byte read as
// Mac OS Roman becomes the Windows-1252 character again. The name is brought to NFC first. A
// character without a Mac OS Roman byte, or whose byte Windows-1252 leaves undefined (Å ç è ê ù),
// stays as it is, so that no name is ever turned into question marks or control characters.
QString RepairName(const QString& name);

// True when the repair changes the name, compared exactly with the name as it was read.
bool NeedsRepair(const QString& name, const QString& repairedName);

// Occurrences in text of the typical characters: the characters of the interface text
// kCharactersTypicallyNeedingConversion in the user's language.
qint32 CountTypicalCharacters(const QString& text);
// The same count against a set of typical characters looked up once by the caller.
qint32 CountTypicalCharacters(const QString& text, const QString& typicalCharacters);

// The typical characters looked up once, for counting them in the many names of a scan. Counts
// exactly what CountTypicalCharacters counts.
class TypicalCharacterCounter
{
public:
    explicit TypicalCharacterCounter(const QString& typicalCharacters);
    qint32 count(QStringView text) const;

private:
    std::array<qint32, 256> m_belowU0100{}; // how often the set names each character below U+0100
    QString m_fromU0100;                    // the rest of the set, as it names them
};

// The repair of a name stored as raw Windows-1252 bytes (not valid UTF-8): the bytes read as
// Windows-1252, in NFC. Each byte must be Windows-1252 text.
QString RepairWindows1252Bytes(const QByteArray& nativeName);

// The two code pages the repair was built from: the character a byte of 0x80 or above stands for,
// or 0 where the code page leaves the byte undefined.
char16_t macRomanCharacter(quint8 byte);
char16_t windows1252Character(quint8 byte);

// What is wrong with the repair table, in English, or an empty text when it is complete: every
// high byte of Mac OS Roman has its own character, and each of the 123 bytes Windows-1252 defines
// repairs the character Mac OS Roman gives it. An incomplete table would repair nothing, so the
// programs refuse to start on one.
QString repairTableProblem();

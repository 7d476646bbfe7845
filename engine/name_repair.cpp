// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_repair.h"

#include "platform/core/composed_form.h"
#include "platform/core/interface_texts.h"

#include "repair_table_data.h"

#include <algorithm>
#include <array>

namespace {

// For every UTF-16 code unit: the character it becomes, or 0 where it stays. Built once from the
// code pages' published mapping files (see codepages/), never from a converter, which some Qt
// builds lack.
class RepairTable
{
public:
    // The table is keyed by the garbled character, not the byte: Mac OS Roman byte 0xF8 is ¯ and
    // Windows-1252 byte 0xF8 is ø, so the entry for ¯ holds ø and Smørrebr¯d gets its last ø back.
    RepairTable()
    {
        // Needed before the loop: std::array leaves its elements uninitialized, and 0 is what
        // tells RepairName to keep a character.
        m_map.fill(0);
        for (std::size_t i = 0; i < 128; ++i) {
            // The five bytes Windows-1252 leaves undefined are 0 and leave their character alone.
            m_map[kMacRomanHighBytes[i]] = kWindows1252HighBytes[i];
        }
    }

    // Needs no bounds check, since the map has an entry for each of the 65536 values of a
    // char16_t.
    char16_t operator[](char16_t from) const { return m_map[from]; }

private:
    std::array<char16_t, 0x10000> m_map;
};

// Built on the first call and shared afterwards; C++ makes that initialization happen once even
// when several threads arrive together. The map takes 128 KB, so it is kept static rather than
// built per name.
const RepairTable& repairTable()
{
    static const RepairTable table;
    return table;
}

bool isAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

char16_t macRomanCharacter(quint8 byte)
{
    return byte < 0x80 ? char16_t(0) : kMacRomanHighBytes[byte - 0x80];
}

// Gives 0 both for ASCII and for an undefined byte such as 0x81, so a caller that must tell them
// apart tests for ASCII first.
char16_t windows1252Character(quint8 byte)
{
    return byte < 0x80 ? char16_t(0) : kWindows1252HighBytes[byte - 0x80];
}

// Checks the built table against the two code page arrays and returns the first problem found, or
// an empty string when there is none.
QString repairTableProblem()
{
    const RepairTable& table = repairTable();
    const auto byteName = [](int byte) {
        return QStringLiteral("0x") + QString::number(byte, 16).toUpper();
    };
    int defined = 0;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char16_t garbled = macRomanCharacter(quint8(byte));
        const char16_t repaired = windows1252Character(quint8(byte));
        if (garbled < 0x80)
            return QStringLiteral("Mac OS Roman byte %1 has no character.").arg(byteName(byte));
        // Two bytes with one character would share a map entry, and the later byte would overwrite
        // the earlier one's repair.
        for (int other = 0x80; other < byte; ++other) {
            if (macRomanCharacter(quint8(other)) == garbled)
                return QStringLiteral("Mac OS Roman bytes %1 and %2 have the same character.")
                    .arg(byteName(other), byteName(byte));
        }
        if (repaired != 0)
            ++defined;
        // Holds for undefined bytes too: both sides are then 0.
        if (table[garbled] != repaired)
            return QStringLiteral("The character of Mac OS Roman byte %1 is not repaired to "
                                  "Windows-1252 byte %1.")
                .arg(byteName(byte));
    }
    // 128 high bytes less the five undefined ones.
    if (defined != 123)
        return QStringLiteral("Windows-1252 defines %1 of its 123 high bytes.").arg(defined);
    return {};
}

// Must be applied only once to a name: ø is itself Mac OS Roman byte 0xBF, so a second pass would
// turn a mended ø into ¿.
QString RepairName(const QString& name)
{
    if (isAscii(name))
        return name;
    const RepairTable& table = repairTable();
    // Composed first, because the table knows Å as one unit and would miss an A followed by a
    // combining ring.
    QString repaired = composedForm(name);
    // Each unit is replaced in place by one unit, so positions in the composed name and in its
    // repair correspond, as judgeName requires.
    for (QChar& c : repaired) {
        if (const char16_t to = table[c.unicode()])
            c = QChar(to);
    }
    return repaired;
}

// Compares unit by unit, so a difference in normal form alone also counts as a change.
bool NeedsRepair(const QString& name, const QString& repairedName)
{
    return repairedName != name;
}

qint32 CountTypicalCharacters(const QString& text, const QString& typicalCharacters)
{
    // Each occurrence of each character of the set counts, so a character that occurs several
    // times counts each time, and a set that names a character twice counts it twice.
    const auto* const typicalBegin = reinterpret_cast<const char16_t*>(typicalCharacters.utf16());
    const char16_t* const typicalEnd = typicalBegin + typicalCharacters.size();
    // For an empty set the bound is the highest unit, so practically everything is skipped and the
    // total is 0.
    const char16_t lowest =
        typicalCharacters.isEmpty() ? 0xFFFF : *std::min_element(typicalBegin, typicalEnd);
    qint32 total = 0;
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        if (c < lowest)
            continue; // most characters of a name are ASCII
        total += qint32(std::count(typicalBegin, typicalEnd, c));
    }
    return total;
}

// Splits the set by code unit: low characters become tallies in an array, the rest stay in a
// string with their duplicates, so that a character named twice still weighs two.
TypicalCharacterCounter::TypicalCharacterCounter(const QString& typicalCharacters)
{
    for (const QChar character : typicalCharacters) {
        if (character.unicode() < m_belowU0100.size())
            ++m_belowU0100[character.unicode()];
        else
            m_fromU0100 += character;
    }
}

qint32 TypicalCharacterCounter::count(QStringView text) const
{
    qint32 total = 0;
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        // One array lookup replaces a search of the set; only higher characters need the search
        // below.
        if (c < m_belowU0100.size())
            total += m_belowU0100[c];
        else if (!m_fromU0100.isEmpty())
            total += qint32(std::count(m_fromU0100.cbegin(), m_fromU0100.cend(), character));
    }
    return total;
}

qint32 CountTypicalCharacters(const QString& text)
{
    return CountTypicalCharacters(text, Texts::kCharactersTypicallyNeedingConversion());
}

QString RepairWindows1252Bytes(const QByteArray& nativeName)
{
    // Left uninitialized because the loop writes exactly one unit for each byte.
    QString text(nativeName.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : nativeName) {
        const auto byte = static_cast<quint8>(c);
        // Byte 0x80 gives €, while 0x81 gives 0 and is written as the replacement character, as is
        // a zero byte.
        const char16_t character = byte < 0x80 ? char16_t(byte) : windows1252Character(byte);
        *out++ = QChar(character ? character : char16_t(QChar::ReplacementCharacter));
    }
    return composedForm(text);
}

#include "name_repair.h"

#include "platform/core/interface_texts.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

// For every UTF-16 code unit: the character it becomes, or 0 where it stays. Derived once from
// Qt's converters, never typed by hand.
class RepairTable
{
public:
    RepairTable()
    {
        m_map.fill(0);
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char raw = char(byte);
            QStringDecoder macRoman("macintosh");
            QStringDecoder windowsLatin1("windows-1252");
            const QString garbled = macRoman(QByteArrayView(&raw, 1));
            const QString repaired = windowsLatin1(QByteArrayView(&raw, 1));
            if (garbled.size() != 1 || repaired.size() != 1 || windowsLatin1.hasError())
                continue;
            const char16_t to = repaired.at(0).unicode();
            // Windows-1252 leaves five bytes undefined; the converter gives C1 controls for them.
            if (to >= 0x80 && to <= 0x9F)
                continue;
            m_map[garbled.at(0).unicode()] = to;
        }
    }

    char16_t operator[](char16_t from) const { return m_map[from]; }

private:
    std::array<char16_t, 0x10000> m_map;
};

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

QString RepairName(const QString& name)
{
    if (isAscii(name))
        return name;
    const RepairTable& table = repairTable();
    QString repaired = name.normalized(QString::NormalizationForm_C);
    for (QChar& c : repaired) {
        if (const char16_t to = table[c.unicode()])
            c = QChar(to);
    }
    return repaired;
}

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

qint32 CountTypicalCharacters(const QString& text)
{
    return CountTypicalCharacters(text, Texts::kCharactersTypicallyNeedingConversion());
}

QString RepairWindows1252Bytes(const QByteArray& nativeName)
{
    QStringDecoder windowsLatin1("windows-1252");
    const QString text = windowsLatin1(nativeName);
    return text.normalized(QString::NormalizationForm_C);
}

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
    // Each character of the set on its own, so a character that occurs several times counts each
    // time, and a set that names a character twice counts it twice.
    // One pass over the text, which is longer than the set; ASCII is passed over at once when the
    // set holds none, as every set of accented letters does.
    const bool setHoldsAscii = std::any_of(typicalCharacters.cbegin(), typicalCharacters.cend(),
                                           [](QChar c) { return c.unicode() < 0x80; });
    qint32 total = 0;
    for (const QChar c : text) {
        if (c.unicode() < 0x80 && !setHoldsAscii)
            continue;
        for (const QChar ch : typicalCharacters)
            total += ch == c ? 1 : 0;
    }
    return total;
}

qint32 CountTypicalCharacters(const QString& text)
{
    return CountTypicalCharacters(text, Texts::kCharactersTypicallyNeedingConversion());
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The repair and the judgement on any name. The first byte of the input says how the rest is
// read: even, as UTF-16 code units; odd, as the bytes of a file-system name, decoded as a scan
// decodes them. A line feed splits the input into the names of a few rows for the judgement of a
// folder's rows.
#include "fuzz_support.h"

#include "engine/correction_state.h"
#include "engine/name_judgement.h"
#include "engine/name_repair.h"
#include "platform/core/item_node.h"

#include <QSet>

namespace {

const QSet<char16_t>& macRomanHighCharacters()
{
    static const QSet<char16_t> characters = [] {
        QSet<char16_t> set;
        for (int byte = 0x80; byte <= 0xFF; ++byte)
            set.insert(macRomanCharacter(quint8(byte)));
        return set;
    }();
    return characters;
}

CorrectionRow rowOf(const QString& name, const QString& repaired, NameDamage damage)
{
    CorrectionRow row;
    row.name = name;
    row.repairedName = repaired;
    row.damage = damage;
    return row;
}

// A character outside Mac OS Roman, or one of Å ç è ê ù, whose bytes Windows-1252 leaves
// undefined: no garbled name holds one.
bool holdsWhatTheExportCannotWrite(const QString& name)
{
    for (const QChar c : name) {
        if (c.unicode() >= 0x80 && (!macRomanHighCharacters().contains(c.unicode()) ||
                                    QStringView(u"\u00C5\u00E7\u00E8\u00EA\u00F9").contains(c)))
            return true;
    }
    return false;
}

// A name as the scan lists it: the row, or none when the repair leaves the name as it is.
std::optional<CorrectionRow> rowOfText(const QString& read)
{
    const QString name = read.normalized(QString::NormalizationForm_C);
    const QString repaired = RepairName(read);
    require(repaired == RepairName(name), "the repair of a name is the repair of its NFC form");
    require(repaired.size() == name.size(),
            "the repair changes single UTF-16 units of the NFC form");
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!macRomanHighCharacters().contains(name[i].unicode()))
            require(repaired[i] == name[i], "a character Mac OS Roman cannot write survives");
    }
    judgeName(name, repaired);
    if (name == repaired)
        return std::nullopt;
    return rowOf(name, repaired, NameDamage::MacRoman);
}

std::optional<CorrectionRow> rowOfBytes(const QByteArray& bytes)
{
    const DecodedName decoded = decodeFileName(bytes);
    if (decoded.encoding == NameEncoding::Utf8)
        return rowOfText(decoded.text);
    if (decoded.encoding == NameEncoding::NotText)
        return std::nullopt;
    const QString repaired = RepairWindows1252Bytes(bytes);
    require(!holdsLoneSurrogate(repaired) && !repaired.contains(QChar::ReplacementCharacter),
            "the repair of Windows-1252 bytes is whole text");
    require(QString::fromUtf8(repaired.toUtf8()) == repaired,
            "the repair of Windows-1252 bytes is valid UTF-8 when encoded");
    judgeRawBytesReading(repaired);
    return rowOf(decoded.text, repaired, NameDamage::Windows1252Bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool asBytes = data[0] & 1;
    ++data;
    --size;

    QList<CorrectionRow> rows;
    if (asBytes) {
        const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
        for (const QByteArray& name : input.split('\n')) {
            if (auto row = rowOfBytes(name))
                rows.append(std::move(*row));
        }
    } else {
        const QString input = utf16Of(data, size);
        for (const QString& name : input.split(u'\n')) {
            if (auto row = rowOfText(name))
                rows.append(std::move(*row));
        }
        // Any two names of one length, not only a name and its repair.
        const qsizetype half = input.size() / 2;
        judgeName(QStringView(input).first(half), QStringView(input).sliced(half, half));
    }
    if (rows.size() <= 8) {
        judgeRows(rows);
        for (const CorrectionRow& row : std::as_const(rows)) {
            require(row.flagged() == !judgementReason(row).isEmpty(),
                    "a row has a reason exactly when it is flagged");
            if (row.damage == NameDamage::MacRoman && holdsWhatTheExportCannotWrite(row.name))
                require(row.flagged(), "a name the export cannot have garbled is never renamed "
                                       "by default");
        }
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a file-system name: valid UTF-8 gives its text in NFC, bytes that are all
// Windows-1252 text are classed as such, anything else as no text; the text is never broken UTF-16.
#include "fuzz_support.h"

#include "engine/name_repair.h"
#include "platform/core/item_node.h"

#include <algorithm>

namespace {

// Told apart without the decoder's own test: a valid UTF-8 name survives the round trip through
// UTF-16 byte for byte, while anything broken comes back with U+FFFD in its place.
bool isUtf8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

bool isWindows1252Text(const QByteArray& bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) {
        const auto byte = static_cast<quint8>(c);
        return byte >= 0x80 ? windows1252Character(byte) != 0 : byte >= 0x20 && byte != 0x7F;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodedName decoded = decodeFileName(bytes);
    require(!holdsLoneSurrogate(decoded.text), "the decoded text holds no lone surrogate");
    require(decoded.textGivesBytes == (decoded.text.toUtf8() == bytes),
            "the text is said to give the bytes back exactly when it does");
    if (isUtf8(bytes)) {
        require(decoded.encoding == NameEncoding::Utf8, "valid UTF-8 is decoded as UTF-8");
        require(decoded.text == QString::fromUtf8(bytes).normalized(QString::NormalizationForm_C),
                "UTF-8 is decoded to its text in NFC");
    } else if (isWindows1252Text(bytes)) {
        require(decoded.encoding == NameEncoding::Windows1252Bytes,
                "Windows-1252 text that is not UTF-8 is classed as Windows-1252 bytes");
    } else {
        require(decoded.encoding == NameEncoding::NotText, "anything else is no text");
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip_entry_name.h"

#include "name_repair.h"
#include "platform/core/composed_form.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

// NUL counts too, so a name with an embedded zero byte is refused as NotText.
bool isControl(char16_t c)
{
    return c < 0x20 || c == 0x7F;
}

// The text of bytes in the reading the entry asks for, or nothing when they are not text there.
std::optional<QString> textOf(QByteArrayView bytes, bool saysUtf8)
{
    QString text;
    if (saysUtf8) {
        // Stateless makes a sequence cut off at the end an error instead of bytes kept for a next
        // call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8(bytes);
        if (utf8.hasError())
            return std::nullopt;
    } else {
        const bool defined = std::all_of(bytes.cbegin(), bytes.cend(), [](char c) {
            const auto byte = static_cast<quint8>(c);
            return byte < 0x80 || windows1252Character(byte) != 0;
        });
        if (!defined)
            return std::nullopt;
        text = RepairWindows1252Bytes(bytes.toByteArray());
    }
    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return isControl(c.unicode()); }))
        return std::nullopt;
    return composedForm(text);
}

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

} // namespace

ZipEntryName readZipEntryName(QByteArrayView bytes, bool saysUtf8)
{
    ZipEntryName entry;
    const auto text = textOf(bytes, saysUtf8);
    if (!text) {
        // Invalid bytes become replacement characters here, so the report still has something to
        // show.
        entry.shown = QString::fromUtf8(bytes);
        entry.refusal = UnpackRefusal::NotText;
        return entry;
    }
    entry.shown = *text;
    entry.shown.replace(u'\\', u'/');
    // Must come before the checks below, since front() needs at least one character.
    if (text->isEmpty()) {
        entry.refusal = UnpackRefusal::NotText;
        return entry;
    }
    if (isSeparator(text->front())) {
        entry.refusal = UnpackRefusal::AbsolutePath;
        return entry;
    }
    // "C:x" is refused as well as "C:\x". isLetter() alone would also accept letters such as "é",
    // hence the ASCII limit.
    if (text->size() >= 2 && text->at(1) == u':' && text->at(0).isLetter() &&
        text->at(0).unicode() < 0x80) {
        entry.refusal = UnpackRefusal::DriveLetter;
        return entry;
    }
    qsizetype start = 0;
    // Runs one step past the last character so that the final part is closed too: "a//b/" gives
    // "a", "", "b", "", of which "a" and "b" are kept.
    for (qsizetype i = 0; i <= text->size(); ++i) {
        if (i < text->size() && !isSeparator(text->at(i)))
            continue;
        const QString part = text->mid(start, i - start);
        start = i + 1;
        // Any ".." refuses the entry, even in "a/../b", and the parts gathered so far are dropped
        // so that a refused entry has none.
        if (part == u"..") {
            entry.parts.clear();
            entry.refusal = UnpackRefusal::LeadsOutside;
            return entry;
        }
        if (!part.isEmpty() && part != u".")
            entry.parts.append(part);
    }
    return entry;
}

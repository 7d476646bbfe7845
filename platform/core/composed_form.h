// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <algorithm>

// text in Unicode's composed normal form (NFC). Every character below U+0300 is its own composed
// form and composes with nothing before it, so the names of most folders are taken as they are,
// without the normaliser, which costs more than reading the folder.
inline QString composedForm(const QString& text)
{
    const bool belowCombiningMarks =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x300; });
    return belowCombiningMarks ? text : text.normalized(QString::NormalizationForm_C);
}

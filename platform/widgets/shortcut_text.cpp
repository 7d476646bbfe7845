// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortcut_text.h"

#include <QString>

QKeySequence shortcutFromText(QStringView text)
{
    if (text.isEmpty())
        return {};
    QStringView key;
    if (text.endsWith(u"++"))
        key = u"+";
    else if (const qsizetype plus = text.lastIndexOf(u'+'); plus >= 0)
        key = text.mid(plus + 1);
    else if (const qsizetype dash = text.lastIndexOf(u'-'); dash >= 0 && dash + 1 < text.size())
        key = text.mid(dash + 1);
    else
        key = text;
    key = key.trimmed();
    if (key.isEmpty())
        return {};
    const QKeySequence sequence = QKeySequence::fromString(QStringLiteral("Ctrl+") + key.toString(),
                                                           QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return {};
    return sequence;
}

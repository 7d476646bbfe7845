// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QStringView>

// Reads a shortcut text of the menus: the Command key (Qt's Ctrl, which is Command on macOS) and
// the key after the last "+", so "Cmd+O" is Command-O and "Cmd-Cmd+Q" is Command-Q. A text
// without "+" takes the key after the last "-" ("Cmd-Q"). The empty text, or a key that is not
// one, gives no shortcut.
QKeySequence shortcutFromText(QStringView text);

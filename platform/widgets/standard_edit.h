// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAbstractItemView;
class QWidget;

// The standard Edit commands, acting on the control that has the keyboard focus: text fields
// and item views. A command with nothing to act on is not available.
enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

bool canPerformEdit(const QWidget* focus, EditCommand command);
void performEdit(QWidget* focus, EditCommand command);

// The selected rows of a view as text, in the order of the rows: one line per row, its columns
// separated by tabs.
QString selectedRowsText(const QAbstractItemView& view);

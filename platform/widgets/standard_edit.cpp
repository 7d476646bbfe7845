// SPDX-License-Identifier: GPL-3.0-or-later
#include "standard_edit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLineEdit>

#include <algorithm>

namespace {

bool viewCanSelectSeveral(const QAbstractItemView& view)
{
    const auto mode = view.selectionMode();
    return mode == QAbstractItemView::ExtendedSelection ||
           mode == QAbstractItemView::MultiSelection ||
           mode == QAbstractItemView::ContiguousSelection;
}

bool hasSelectedRows(const QAbstractItemView& view)
{
    return view.selectionModel() && view.selectionModel()->hasSelection();
}

bool hasRows(const QAbstractItemView& view)
{
    return view.model() && view.model()->rowCount(view.rootIndex()) > 0;
}

bool lineEditCan(const QLineEdit& edit, EditCommand command)
{
    const bool writable = !edit.isReadOnly();
    const bool normalEcho = edit.echoMode() == QLineEdit::Normal;
    switch (command) {
    case EditCommand::Undo:
        return writable && edit.isUndoAvailable();
    case EditCommand::Cut:
        return writable && normalEcho && edit.hasSelectedText();
    case EditCommand::Copy:
        return normalEcho && edit.hasSelectedText();
    case EditCommand::Paste:
        return writable && !QApplication::clipboard()->text().isEmpty();
    case EditCommand::Clear:
        return writable && edit.hasSelectedText();
    case EditCommand::SelectAll:
        return !edit.text().isEmpty();
    }
    return false;
}

void lineEditPerform(QLineEdit& edit, EditCommand command)
{
    switch (command) {
    case EditCommand::Undo:
        edit.undo();
        break;
    case EditCommand::Cut:
        edit.cut();
        break;
    case EditCommand::Copy:
        edit.copy();
        break;
    case EditCommand::Paste:
        edit.paste();
        break;
    case EditCommand::Clear:
        edit.del();
        break;
    case EditCommand::SelectAll:
        edit.selectAll();
        break;
    }
}

} // namespace

QString selectedRowsText(const QAbstractItemView& view)
{
    if (!view.model() || !view.selectionModel())
        return {};
    QModelIndexList rows = view.selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    const QAbstractItemModel& model = *view.model();
    const int columns = model.columnCount(view.rootIndex());
    QStringList lines;
    lines.reserve(rows.size());
    for (const QModelIndex& row : std::as_const(rows)) {
        QStringList cells;
        for (int column = 0; column < columns; ++column)
            cells.push_back(model.index(row.row(), column, row.parent()).data().toString());
        lines.push_back(cells.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n'));
}

bool canPerformEdit(const QWidget* focus, EditCommand command)
{
    if (!focus || !focus->isEnabled())
        return false;
    if (const auto* edit = qobject_cast<const QLineEdit*>(focus))
        return lineEditCan(*edit, command);
    if (const auto* view = qobject_cast<const QAbstractItemView*>(focus)) {
        switch (command) {
        case EditCommand::Copy:
            return hasSelectedRows(*view);
        case EditCommand::SelectAll:
            return viewCanSelectSeveral(*view) && hasRows(*view);
        default:
            return false; // the views of this application are read-only
        }
    }
    return false;
}

void performEdit(QWidget* focus, EditCommand command)
{
    if (!canPerformEdit(focus, command))
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        lineEditPerform(*edit, command);
    } else if (auto* view = qobject_cast<QAbstractItemView*>(focus)) {
        if (command == EditCommand::Copy)
            QApplication::clipboard()->setText(selectedRowsText(*view));
        else if (command == EditCommand::SelectAll)
            view->selectAll();
    }
}

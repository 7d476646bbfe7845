// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<QString> SystemDialogs::chooseSaveFile(QWidget* within,
                                                     const SaveFileRequest& request)
{
    const QString path =
        QFileDialog::getSaveFileName(within, request.title, request.suggestedPath, request.filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> SystemDialogs::chooseOpenFile(QWidget* within,
                                                     const OpenFileRequest& request)
{
    const QString path =
        QFileDialog::getOpenFileName(within, request.title, request.initialDirectory,
                                                      request.filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

namespace {

// Qt's own dialog on every platform but macOS, since the native ones elsewhere cannot show a
// prompt. On macOS the system's Open panel: with a drop and the Finder's Open, the one way by
// which a folder in Documents, Desktop or Downloads is the user's own choice to macOS's privacy
// guard. Qt's dialog reading those brings up the privacy prompt, and a refusal fails every scan.
#if defined(Q_OS_MACOS)
constexpr bool chooserIsSystemPanel = true;
#else
constexpr bool chooserIsSystemPanel = false;
#endif

void addPromptOnTop(QFileDialog& dialog, const QString& text)
{
    auto* prompt = new QLabel(text, &dialog);
    prompt->setObjectName(QStringLiteral("FolderChooserPrompt"));
    prompt->setWordWrap(true);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        // Qt's dialog lays itself out in a grid; the prompt goes in a row of its own on top.
        QList<std::tuple<QLayoutItem*, int, int, int, int>> items;
        while (grid->count() > 0) {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(0, &row, &column, &rowSpan, &columnSpan);
            items.push_back({grid->takeAt(0), row, column, rowSpan, columnSpan});
        }
        grid->addWidget(prompt, 0, 0, 1, -1);
        for (const auto& [item, row, column, rowSpan, columnSpan] : items)
            grid->addItem(item, row + 1, column, rowSpan, columnSpan);
    } else {
        dialog.layout()->addWidget(prompt);
    }
}

} // namespace

std::optional<QString> SystemDialogs::chooseFolder(const FolderChooserRequest& request)
{
    QFileDialog dialog;
    dialog.setObjectName(QStringLiteral("FolderChooser"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, !chooserIsSystemPanel);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(QFileDialog::Accept, request.actionButtonCaption);
    dialog.setDirectory(request.initialDirectory);
    // Qt gives the system's panel the title and the button's caption, and has no place for more.
    if (!chooserIsSystemPanel)
        addPromptOnTop(dialog, request.prompt);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

namespace {

// A line of words wraps in the box; a line that holds a word wider than the box (a long name or
// path) would stretch it, and is shortened in the middle instead.
bool wraps(const QString& line, const QFontMetrics& metrics, int width)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    return std::all_of(words.cbegin(), words.cend(), [&](const QString& word) {
        return metrics.horizontalAdvance(word) <= width;
    });
}

QString elideLines(const QString& text, const QFontMetrics& metrics, int width, bool& shortened)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (wraps(line, metrics, width))
            continue;
        const QString elided = metrics.elidedText(line, Qt::ElideMiddle, width);
        if (elided != line) {
            line = elided;
            shortened = true;
        }
    }
    return lines.join(u'\n');
}

} // namespace

FittedTexts fitMessageTexts(const MessageRequest& request, const QFontMetrics& metrics, int width,
                            int maxLines)
{
    bool shortened = false;
    FittedTexts fitted;
    fitted.message = elideLines(request.message, metrics, width, shortened);
    QStringList lines = request.explanation.split(u'\n');
    if (!request.explanation.isEmpty() && lines.size() > std::max(1, maxLines)) {
        lines = lines.mid(0, std::max(1, maxLines) - 1);
        lines.push_back(QStringLiteral("\u2026"));
        shortened = true;
    }
    fitted.explanation = elideLines(lines.join(u'\n'), metrics, width, shortened);
    fitted.details = request.details;
    if (fitted.details.isEmpty() && shortened) {
        QStringList full;
        for (const QString& text : {request.message, request.explanation}) {
            if (!text.isEmpty())
                full.push_back(text);
        }
        fitted.details = full.join(u'\n');
    }
    return fitted;
}

MessageChoice SystemDialogs::showMessage(QWidget* within, const MessageRequest& request)
{
    const bool attached = within && within->isVisible();
    QMessageBox box(attached ? within : nullptr);
    box.setObjectName(QStringLiteral("MessageBox"));
    // Two thirds of the screen at most; the icon, the margins and the details' frame take the
    // rest of the box's width, the buttons and the heading the rest of its height.
    const QScreen* screen =
        attached && within->screen() ? within->screen() : QGuiApplication::primaryScreen();
    const QSize limit = screen ? screen->availableGeometry().size() * 2 / 3 : QSize(800, 600);
    const QFontMetrics metrics(box.font());
    const int reserved = 6 * metrics.height() + 48;
    const FittedTexts texts = fitMessageTexts(
        request, metrics, std::max(8 * metrics.height(), limit.width() - reserved),
        std::max(3, (limit.height() - 14 * metrics.height()) / metrics.lineSpacing()));
    switch (request.icon) {
    case MessageRequest::Icon::Note:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageRequest::Icon::Caution:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageRequest::Icon::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    box.setWindowTitle(request.title);
    box.setText(texts.message);
    // The explanation may hold names of files; shown as text, never read as markup.
    if (!texts.explanation.isEmpty())
        box.setInformativeText(
            u"<p>"_s + texts.explanation.toHtmlEscaped().replace(u'\n', u"<br>"_s) + u"</p>"_s);
    box.setTextFormat(Qt::PlainText);
    if (!texts.details.isEmpty())
        box.setDetailedText(texts.details);
    box.setWindowModality(attached ? Qt::WindowModal : Qt::ApplicationModal);

    QPushButton* action = box.addButton(request.actionButtonCaption, QMessageBox::AcceptRole);
    action->setObjectName(QStringLiteral("ActionButton"));
    QPushButton* alternate = nullptr;
    if (!request.alternateButtonCaption.isEmpty()) {
        alternate = box.addButton(request.alternateButtonCaption, QMessageBox::DestructiveRole);
        alternate->setObjectName(QStringLiteral("AlternateButton"));
    }
    QPushButton* cancel = nullptr;
    if (!request.cancelButtonCaption.isEmpty()) {
        cancel = box.addButton(request.cancelButtonCaption, QMessageBox::RejectRole);
        cancel->setObjectName(QStringLiteral("CancelButton"));
    }
    box.setDefaultButton(action);
    box.setEscapeButton(request.actionButtonCancels || !cancel ? action : cancel);

    // Wide enough for the heading on one line and the explanation in a few, never cut: Qt's own
    // box wraps its texts into a narrow column.
    int widest = 0;
    for (const QString& text : {texts.message, texts.explanation}) {
        for (const QString& line : text.split(u'\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const int textWidth = std::min(limit.width() - reserved,
                                   std::max(metrics.horizontalAdvance(texts.message),
                                            std::min(widest, 64 * metrics.averageCharWidth())));
    for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        if (auto* label = box.findChild<QLabel*>(QLatin1String(name)))
            label->setMinimumWidth(textWidth);
    }

    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    if (alternate && clicked == alternate)
        return MessageChoice::Alternate;
    if (cancel && clicked == cancel)
        return MessageChoice::Cancel;
    return MessageChoice::Action;
}

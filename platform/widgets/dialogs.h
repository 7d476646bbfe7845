// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QFontMetrics;
class QWidget;

// What the folder chooser shows.
struct FolderChooserRequest
{
    QString title;
    QString prompt;
    QString actionButtonCaption;
    QString initialDirectory;
};

// What the chooser of a file to save shows.
struct SaveFileRequest
{
    QString title;
    QString suggestedPath; // the folder it opens in and the name it suggests
    QString filter;        // as QFileDialog takes it: "Reports (*.json)"
};

// What the chooser of a file to open shows.
struct OpenFileRequest
{
    QString title;
    QString initialDirectory; // where it opens
    QString filter;           // as QFileDialog takes it: "Zip archives (*.zip)"
};

// A message box: a message, an explanation beneath it and up to three buttons. The action button
// is the default button (Return chooses it); Escape chooses the cancel button, or the action
// button when actionButtonCancels is set.
struct MessageRequest
{
    enum class Icon { Note, Caution, Stop };

    Icon icon = Icon::Note;
    QString title;
    QString message;
    QString explanation;
    // The full story behind the explanation (every item of a long list), shown on request.
    QString details;
    QString actionButtonCaption;
    bool actionButtonCancels = false;
    QString alternateButtonCaption; // empty: no alternate button
    QString cancelButtonCaption;    // empty: no cancel button
};

// The texts of a message as a screen can hold them: every line of the message and the explanation
// shortened in the middle to width, the explanation cut after maxLines lines. Whatever was
// shortened or cut is in the details, in full.
struct FittedTexts
{
    QString message;
    QString explanation;
    QString details;
};
FittedTexts fitMessageTexts(const MessageRequest& request, const QFontMetrics& metrics, int width,
                            int maxLines);

enum class MessageChoice { Action, Alternate, Cancel };

// Every modal dialog of the application goes through this seam, so that tests answer them
// without real modal loops.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // Application-modal and attached to no window. The chosen folder's path, or nothing when the
    // user cancelled.
    virtual std::optional<QString> chooseFolder(const FolderChooserRequest& request) = 0;

    // Modal to within (a sheet on macOS) when it is given and shown, else application-modal.
    // Returns when the user has chosen a button.
    virtual MessageChoice showMessage(QWidget* within, const MessageRequest& request) = 0;

    // Modal to within. The path of the file to write, or nothing when the user cancelled.
    virtual std::optional<QString> chooseSaveFile(QWidget* within,
                                                  const SaveFileRequest& request) = 0;

    // Modal to within, or to the application where within is null. The path of the file to
    // read, or nothing when the user cancelled.
    virtual std::optional<QString> chooseOpenFile(QWidget* within,
                                                  const OpenFileRequest& request) = 0;
};

// The real dialogs: Qt's own folder chooser, with the prompt above its file view, and
// QMessageBox, never wider or taller than two thirds of the screen: long names are shortened in
// the middle and the full texts are in the message's details.
class SystemDialogs : public Dialogs
{
public:
    std::optional<QString> chooseFolder(const FolderChooserRequest& request) override;
    MessageChoice showMessage(QWidget* within, const MessageRequest& request) override;
    std::optional<QString> chooseSaveFile(QWidget* within, const SaveFileRequest& request) override;
    std::optional<QString> chooseOpenFile(QWidget* within, const OpenFileRequest& request) override;
};

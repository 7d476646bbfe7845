// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/dialogs.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

// Answers the dialogs of a test without modal loops, and keeps what they were asked to show.
// Answers are taken in order; a dialog without an answer left is cancelled.
class FakeDialogs : public Dialogs
{
public:
    QList<FolderChooserRequest> chooserRequests;
    QList<std::optional<QString>> chooserAnswers;

    struct ShownMessage
    {
        QPointer<QWidget> within;
        MessageRequest request;
    };
    QList<ShownMessage> messages;
    QList<MessageChoice> messageAnswers;

    QList<SaveFileRequest> saveRequests;
    QList<std::optional<QString>> saveAnswers;

    QList<OpenFileRequest> openRequests;
    QList<std::optional<QString>> openAnswers;

    // Run while the chooser or a message is up, before it answers.
    std::function<void()> whileChooserShown;
    std::function<void(const MessageRequest&)> whileMessageShown;

    std::optional<QString> chooseFolder(const FolderChooserRequest& request) override
    {
        chooserRequests.push_back(request);
        if (whileChooserShown)
            whileChooserShown();
        return chooserAnswers.isEmpty() ? std::nullopt : chooserAnswers.takeFirst();
    }

    MessageChoice showMessage(QWidget* within, const MessageRequest& request) override
    {
        messages.push_back({within, request});
        if (whileMessageShown)
            whileMessageShown(request);
        return messageAnswers.isEmpty() ? MessageChoice::Action : messageAnswers.takeFirst();
    }

    std::optional<QString> chooseSaveFile(QWidget*, const SaveFileRequest& request) override
    {
        saveRequests.push_back(request);
        return saveAnswers.isEmpty() ? std::nullopt : saveAnswers.takeFirst();
    }

    std::optional<QString> chooseOpenFile(const OpenFileRequest& request) override
    {
        openRequests.push_back(request);
        return openAnswers.isEmpty() ? std::nullopt : openAnswers.takeFirst();
    }
};

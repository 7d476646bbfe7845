// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Standard output takes the bytes as they are; standard error takes one line, named after the
// tool, in UTF-8.
void writeOut(const QByteArray& bytes);
void writeError(const QString& message);

// Gives each of the three standard streams that is closed a handle of its own (standard output
// one that takes no write), before anything else is opened.
void keepStandardStreamsOpen();
// Whether standard output was left open for writing at all.
bool standardOutputTakesWrites();
// Flushes standard output; the system's reason when it did not take everything written to it.
std::optional<QString> standardOutputFailure();

// Text for standard output, written out in pieces as it is made: the report on a big export runs
// to megabytes, and is never held whole, once as text and once more as UTF-8.
class TextOut
{
public:
    TextOut() = default;
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;
    ~TextOut() { flush(); }

    TextOut& append(QStringView text);
    TextOut& append(QChar c) { return append(QStringView(&c, 1)); }
    TextOut& operator+=(QStringView text) { return append(text); }
    TextOut& operator+=(QChar c) { return append(c); }
    void flush();

private:
    QString m_text;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

// Writes compact JSON text as it goes. A scan of a big export has tens of thousands of rows,
// and building them as QJsonObjects first costs several times what the scan itself costs.
// Commas between members and elements are put in by the writer.
class JsonWriter
{
public:
    // Without a file, the text is kept whole; with one, it goes out in large pieces as it is
    // written, so that a report of any size costs little memory.
    explicit JsonWriter(std::FILE* out = nullptr) : m_out(out) {}
    ~JsonWriter() { flush(); }
    void reserve(std::size_t size) { m_text.reserve(size); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // The name of the next member of the object being written: plain ASCII, written as it is.
    void key(std::string_view name);

    void value(QStringView text);
    // One string made of the pieces, none of which may end in half a surrogate pair: a path
    // written from its folder's path and its name, without joining them first.
    void value(std::initializer_list<QStringView> pieces);
    // One string: a piece escaped already, as escaped() gives it, then text. For a piece that
    // starts many strings, such as a folder's path.
    void value(std::string_view escapedHead, QStringView text);
    // Text as a JSON string holds it: its UTF-8, escaped, without the quotes.
    static std::string escaped(QStringView text);
    void value(qint64 number);
    void value(bool truth);
    void nullValue();
    // What another writer wrote, which must be elements of an array, as the next elements of the
    // array being written here; the other writer is left empty, to write more elements.
    void takeElements(JsonWriter& other);

    // What was written and not yet sent to the file.
    QByteArray text() const { return QByteArray(m_text.data(), qsizetype(m_text.size())); }
    void flush();

private:
    void open(char bracket);
    void close(char bracket);
    void separate();
    // The text's UTF-8, escaped, without the quotes, at the end of into.
    static void writeEscaped(std::string& into, QStringView text);

    std::FILE* m_out = nullptr;
    // A plain string: a report is made of many small pieces, and appending to a std::string
    // costs a fraction of what it costs on a QByteArray.
    std::string m_text;
    bool m_needsComma = false;
};

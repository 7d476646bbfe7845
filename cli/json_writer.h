#pragma once

#include <QByteArray>
#include <QString>

// Writes compact JSON text as it goes. A scan of a big export has tens of thousands of rows,
// and building them as QJsonObjects first costs several times what the scan itself costs.
// Commas between members and elements are put in by the writer.
class JsonWriter
{
public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // The name of the next member of the object being written.
    void key(QStringView name);

    void value(QStringView text);
    void value(qint64 number);
    void value(bool truth);

    const QByteArray& text() const { return m_text; }

private:
    void open(char bracket);
    void close(char bracket);
    void separate();
    void writeString(QStringView text);

    QByteArray m_text;
    bool m_needsComma = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a name holds, the writer's output is valid UTF-8 that QJsonDocument reads, and gives
// the name back unit for unit.
#include "fuzz_support.h"

#include "engine/json_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString name = utf16Of(data, size);
    const QStringView half = QStringView(name).first(name.size() / 2);

    JsonWriter writer;
    writer.beginObject();
    writer.key("name");
    writer.value(name);
    writer.key("rows");
    writer.beginArray();
    writer.beginObject();
    writer.key("name");
    writer.value(half);
    writer.key("size");
    writer.value(qint64(size));
    writer.key("looksCorrect");
    writer.value(size % 2 == 0);
    writer.endObject();
    writer.value(name);
    writer.endArray();
    writer.endObject();

    const QByteArray text = writer.text();
    require(QString::fromUtf8(text).toUtf8() == text, "the output is valid UTF-8");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    require(error.error == QJsonParseError::NoError, "the output parses");
    const QJsonObject object = document.object();
    const QJsonArray rows = object.value(QLatin1String("rows")).toArray();
    require(object.value(QLatin1String("name")).toString() == name, "the name comes back");
    require(rows.size() == 2, "the array keeps its elements");
    const QJsonObject row = rows.at(0).toObject();
    require(row.value(QLatin1String("name")).toString() == half, "a name in a row comes back");
    require(row.value(QLatin1String("size")).toInteger() == qint64(size), "the number comes back");
    require(row.value(QLatin1String("looksCorrect")).toBool() == (size % 2 == 0),
            "the truth value comes back");
    require(rows.at(1).toString() == name, "a name as an element comes back");
    return 0;
}

// A small writer of compact, one-line JSON that keeps keys in the order they are written
// (QJsonObject would sort them). Strings are written as UTF-8 with ", \ and control
// characters escaped.
//
//   JsonWriter json;
//   json.beginObject().key("count").value(3).key("names").beginArray();
//   json.value(QStringLiteral("pes")).endArray().endObject();
//   json.bytes();  // {"count":3,"names":["pes"]}
#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <vector>

namespace chant {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(QLatin1String name);
    JsonWriter& value(qint64 number);
    JsonWriter& value(int number) { return value(static_cast<qint64>(number)); }
    JsonWriter& value(bool flag);
    JsonWriter& value(const QString& text);
    JsonWriter& null();

    const QByteArray& bytes() const { return out_; }

private:
    void beforeValue();
    void appendString(QStringView text);

    QByteArray out_;
    std::vector<bool> firstInContainer_;
    bool afterKey_ = false;
};

}  // namespace chant

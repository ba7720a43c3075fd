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
#include <QByteArrayView>
#include <QLatin1String>
#include <QString>

#include <functional>
#include <vector>

namespace chant {

class JsonWriter {
public:
    // Receives the bytes written so far; the writer then starts its buffer afresh.
    using Sink = std::function<void(QByteArrayView bytes)>;

    JsonWriter() = default;
    // Hands the bytes to `sink` whenever about `pieceSize` bytes were written, and the rest
    // at finish(), so that a large document never lies in memory whole.
    JsonWriter(Sink sink, qsizetype pieceSize);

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

    // All the bytes (without a sink).
    const QByteArray& bytes() const { return out_; }
    // Hands the last bytes to the sink.
    void finish();

private:
    void beforeValue();
    void appendString(QStringView text);
    void handOver();

    QByteArray out_;
    Sink sink_;
    qsizetype pieceSize_ = 0;
    std::vector<bool> firstInContainer_;
    bool afterKey_ = false;
};

}  // namespace chant

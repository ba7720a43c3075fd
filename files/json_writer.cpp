/*
 * Builds JSON text in a byte buffer, putting a comma before every value except the first in its
 * object or array. firstInContainer_ holds one flag per open container, and afterKey_ lets the
 * value after a key go without a comma. With a sink, the buffer is handed over only at the start
 * of a value once it has reached pieceSize, and finish() hands over the rest.
 */
#include "files/json_writer.h"

namespace chant {

JsonWriter::JsonWriter(Sink sink, qsizetype pieceSize)
    : sink_(std::move(sink)), pieceSize_(pieceSize) {
    // Room for a quarter more than a piece, since the size is checked only before a value and one
    // long string can carry the buffer past pieceSize.
    out_.reserve(pieceSize + pieceSize / 4);
}

void JsonWriter::handOver() {
    // The view points into out_, which is overwritten next, so the sink must copy or consume the
    // bytes before it returns.
    sink_(out_);
    out_.resize(0);  // keeps the room
}

void JsonWriter::finish() {
    if (sink_ && !out_.isEmpty())
        handOver();
}

void JsonWriter::beforeValue() {
    if (sink_ && out_.size() >= pieceSize_)
        handOver();
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!firstInContainer_.empty()) {
        if (!firstInContainer_.back())
            out_.append(',');
        firstInContainer_.back() = false;
    }
}

JsonWriter& JsonWriter::beginObject() {
    beforeValue();
    out_.append('{');
    firstInContainer_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    out_.append('}');
    firstInContainer_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    beforeValue();
    out_.append('[');
    firstInContainer_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    out_.append(']');
    firstInContainer_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(QLatin1String name) {
    beforeValue();
    // Keys are plain ASCII names: nothing to escape, nothing to convert.
    out_.append('"');
    out_.append(name.data(), name.size());
    out_.append("\":", 2);
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(qint64 number) {
    beforeValue();
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    // Negating in unsigned arithmetic also covers the most negative qint64, whose magnitude
    // 9223372036854775808 has no signed form; at most 20 characters are needed, which fit in
    // digits.
    quint64 magnitude =
        number < 0 ? 0 - static_cast<quint64>(number) : static_cast<quint64>(number);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0)
        *--p = '-';
    out_.append(p, end - p);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    beforeValue();
    out_.append(flag ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::value(const QString& text) {
    beforeValue();
    appendString(text);
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    out_.append("null");
    return *this;
}

void JsonWriter::appendString(QStringView text) {
    static const char kHex[] = "0123456789abcdef";
    out_.append('"');
    qsizetype runStart = 0;  // ordinary characters since the last escaped one
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Characters from 0x20 up, surrogate halves included, stay in the current run, so a
        // surrogate pair is never split before toUtf8 converts it.
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        out_.append(text.sliced(runStart, i - runStart).toUtf8());
        runStart = i + 1;
        switch (c) {
        case u'"': out_.append("\\\""); break;
        case u'\\': out_.append("\\\\"); break;
        case u'\n': out_.append("\\n"); break;
        case u'\r': out_.append("\\r"); break;
        case u'\t': out_.append("\\t"); break;
        default:
            out_.append("\\u00");
            out_.append(kHex[(c >> 4) & 0xF]);
            out_.append(kHex[c & 0xF]);
        }
    }
    out_.append(text.sliced(runStart).toUtf8());
    out_.append('"');
}

}  // namespace chant

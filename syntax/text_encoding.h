// The text encodings our data files may come in: UTF-8 (what the program writes), and
// Windows-1252 for older collections whose bytes are not valid UTF-8.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace chant {

// True when `bytes` is well-formed UTF-8: no overlong forms, no surrogate code points,
// nothing above U+10FFFF, no sequence cut short.
bool isValidUtf8(QByteArrayView bytes);

// Decodes Windows-1252 bytes. The five bytes that code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters of the same number.
QString decodeWindows1252(QByteArrayView bytes);

// The bytes of a text file as UTF-8: a leading UTF-8 byte-order mark is dropped, and a
// file that is not valid UTF-8 is read as Windows-1252 and re-encoded. `wasWindows1252`
// tells which happened.
QByteArray textFileAsUtf8(const QByteArray& data, bool* wasWindows1252 = nullptr);

}  // namespace chant

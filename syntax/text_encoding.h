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
// The offset of the first byte that is not part of well-formed UTF-8, or -1 for none.
qsizetype firstInvalidUtf8(QByteArrayView bytes);

// Decodes Windows-1252 bytes. The five bytes that code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters of the same number.
QString decodeWindows1252(QByteArrayView bytes);

// How the bytes of a text file were read.
struct TextDecoding {
    bool windows1252 = false;
    int firstNonUtf8Line = 0;  // when read as Windows-1252: the first line that is not UTF-8
};

// Why the bytes of a file are not read as text at all, with the line it concerns.
struct TextRefusal {
    int line = 0;
    QString what;
};

// The bytes of a text file as UTF-8: a leading UTF-8 byte-order mark is dropped, and a
// file that is not valid UTF-8 is read as Windows-1252 and re-encoded; `decoding` tells
// which happened. A file that begins with a UTF-16 byte-order mark, or with a second
// UTF-8 byte-order mark after the first, is refused: false, and `refusal` says why.
bool textFileAsUtf8(const QByteArray& data, QByteArray& utf8, TextDecoding& decoding,
                    TextRefusal& refusal);

}  // namespace chant

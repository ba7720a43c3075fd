// The one reader of the item syntax shared by the neume catalogue and chant files.
//
// A file is a stream of items separated by commas or line ends (LF, CR LF or a lone CR).
// Spaces and tabs before an item are skipped. An item is either
//   - quoted: the characters between two double quotes; the text may hold commas and line
//     ends, and a doubled quote "" inside stands for one quote character (so an item that
//     is exactly "" is the empty text); after the closing quote only spaces may come
//     before the next comma or line end;
//   - unquoted: the characters up to the next comma or line end, trailing spaces and
//     tabs removed. An empty line is one empty item.
// A comma always announces a further item (empty when nothing follows); after the last
// line end of the file there are no more items.
//
// The bytes are read as UTF-8; a file that is not valid UTF-8 is read as Windows-1252
// (see files/text_encoding.h; a UTF-16 file is refused). Every item knows the line it
// begins on. Texts from the file appear in messages cut short and with control
// characters escaped (files/message_text.h). When an item is missing or of the wrong kind
// the reader throws ReadFailure carrying a ReadError (file, line, what was expected);
// the parsers built on it catch that and hand the ReadError to their callers, so no
// exception leaves the files/ and catalogue/ code.
#pragma once

#include "syntax/read_error.h"
#include "syntax/text_encoding.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

namespace chant {

// Thrown by ItemReader; caught by the parsers that use it.
struct ReadFailure {
    ReadError error;
};

class ItemReader {
public:
    struct Item {
        // UTF-8 text of the item without its quotes, doubled quotes undone. Valid until
        // the next item is read.
        std::string_view text;
        bool quoted = false;
        int line = 0;

        bool isEmpty() const { return !quoted && text.empty(); }
    };

    // Throws a ReadFailure when the bytes are no text the reader takes (UTF-16).
    ItemReader(const QByteArray& data, QString fileName);

    const QString& fileName() const { return fileName_; }
    const TextDecoding& decoding() const { return decoding_; }
    bool readAsWindows1252() const { return decoding_.windows1252; }

    // True when no item is left.
    bool atEnd() const { return pos_ >= size_ && !itemAfterComma_; }
    // Bytes not read yet: an upper bound for the number of items left (plus one).
    qsizetype remainingBytes() const { return size_ - pos_; }
    // The line the reader stands on.
    int line() const { return line_; }

    // A text prefixed to every error message, such as "chant 2, syllable 5"; asked for
    // only when an error is raised.
    void setContext(std::function<QString()> context) { context_ = std::move(context); }

    // The next item. `what` names the expected item for the message when the file ends.
    Item next(QLatin1String what);
    // An unquoted decimal integer from `min` to `max`.
    int readInteger(QLatin1String what, int min, int max);
    // #TRUE# or #FALSE#.
    bool readFlag(QLatin1String what);
    // Any item, as text.
    QString readText(QLatin1String what);
    // Throws a ReadFailure unless only blanks and line ends are left, with the message
    // "<expected>, found <what is there>".
    void expectEnd(const QString& expected);

    // Throws a ReadFailure for `line` with `message` (the context is prefixed).
    [[noreturn]] void fail(int line, const QString& message) const;

    // The text of UTF-8 bytes (a null QString for none: no allocation).
    static QString toQString(std::string_view utf8);
    // How an item looks in an error message: "abc", the quoted text "abc", an empty item.
    static QString describe(const Item& item);
    // The value of an unquoted decimal integer item; false when it is none. Values
    // beyond the int range are reported as out of range through `outOfRange`.
    static bool parseInteger(std::string_view text, int& value, bool& outOfRange);

private:
    void skipBlanks();
    void endItem(int line);

    QByteArray data_;
    const char* bytes_ = nullptr;
    qsizetype size_ = 0;
    qsizetype pos_ = 0;
    int line_ = 1;
    bool itemAfterComma_ = false;
    TextDecoding decoding_;
    QString fileName_;
    std::string scratch_;  // the text of a quoted item with doubled quotes
    std::function<QString()> context_;
};

}  // namespace chant

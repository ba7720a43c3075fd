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
// (see text_encoding.h; a UTF-16 file is refused). A text held in memory may be given
// whole; a file is read from a TextSource a block at a time, never held whole, and its
// bytes are checked as UTF-8 block by block as they are read: when they turn out not to
// be, the reader throws TextNotUtf8 and the parser reads the file again from its start as
// Windows-1252 (files/chant_reader.cpp shows how). Every item knows the line it
// begins on. Texts from the file appear in messages cut short and with control
// characters escaped (message_text.h). When an item is missing or of the wrong kind
// the reader throws ReadFailure carrying a ReadError (file, line, what was expected);
// the parsers built on it catch that and hand the ReadError to their callers, so no
// exception leaves the files/ and catalogue/ code.
#pragma once

#include "syntax/read_error.h"
#include "syntax/text_encoding.h"
#include "syntax/text_source.h"
#include "syntax/utf8_validator.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace chant {

// Thrown by ItemReader; caught by the parsers that use it.
struct ReadFailure {
    ReadError error;
};

// Thrown by an ItemReader reading a text source as UTF-8 when its bytes are not: the
// text must be read again from its start as Windows-1252.
struct TextNotUtf8 {
    int line = 0;  // the first line that is not UTF-8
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

    // Reads the text in `data`, decoded whole at once. Throws a ReadFailure when the bytes
    // are no text the reader takes (UTF-16).
    ItemReader(const QByteArray& data, QString fileName);
    // Reads the text of `source` from its start: as Windows-1252 when `decoding` says so,
    // else as UTF-8, checked as it is read (TextNotUtf8 when it is not). A text held in
    // memory is read where it lies; a file a block at a time. Throws a ReadFailure for a
    // UTF-16 text, and when the source cannot be read.
    ItemReader(TextSource& source, QString fileName, const TextDecoding& decoding);
    ~ItemReader();
    ItemReader(const ItemReader&) = delete;
    ItemReader& operator=(const ItemReader&) = delete;

    const QString& fileName() const { return fileName_; }
    const TextDecoding& decoding() const { return decoding_; }
    bool readAsWindows1252() const { return decoding_.windows1252; }

    // True when no item is left.
    bool atEnd();
    // Bytes not read yet: an upper bound for the number of items left (plus one).
    qsizetype remainingBytes() const;
    // The line the reader stands on.
    int line() const { return line_; }

    // Reading a source as UTF-8: true while the rest of it has not been checked and a byte
    // beyond ASCII was read, so that the text might still be read again as Windows-1252
    // and what was made of it change.
    bool encodingUnsettled() const { return checking_ && validator_.sawNonAscii(); }
    // Checks the rest of the source as UTF-8 now, ahead of reading it: throws TextNotUtf8
    // when it is not. Afterwards the encoding is settled.
    void settleEncoding();

    // A text prefixed to every error message, such as "chant 2, syllable 5"; asked for
    // only when an error is raised.
    void setContext(std::function<QString()> context) { context_ = std::move(context); }

    // The next item. `what` names the expected item for the message when the file ends;
    // the names are marked QT_TRANSLATE_NOOP("chant::ItemNames", ...) and translated only
    // when a message is made.
    Item next(const char* what);
    // An unquoted decimal integer from `min` to `max`.
    int readInteger(const char* what, int min, int max);
    // #TRUE# or #FALSE#.
    bool readFlag(const char* what);
    // Any item, as text.
    QString readText(const char* what);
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
    // Whether the text's last byte is a line end (only asked at its end).
    bool endsWithLineEnd() const { return lastByte_ == '\n' || lastByte_ == '\r'; }
    // More bytes after the window's end; the bytes from mark_ on stay (moved to the front
    // of the buffer, pos_ and mark_ with them, also when it returns false). False at the
    // end of the text.
    bool refill();
    void checkUtf8(const char* bytes, qsizetype size);
    void checkUtf8End();
    [[noreturn]] void notUtf8(qint64 offset);

    QByteArray data_;              // a text given or held in memory
    TextSource* source_ = nullptr;  // a text read a block at a time
    std::unique_ptr<char[]> buffer_;
    qsizetype capacity_ = 0;
    std::unique_ptr<char[]> raw_;  // Windows-1252 bytes before they become UTF-8
    qsizetype rawCapacity_ = 0;
    qint64 textStart_ = 0;         // where the text begins in the source, after a byte-order mark
    qsizetype wholeSize_ = 0;      // a text in memory: its size (the window grows to it)
    bool inMemory_ = false;
    bool ended_ = true;            // nothing lies beyond the window
    bool checking_ = false;        // the bytes are checked as UTF-8 as they are read
    Utf8Validator validator_;
    char lastByte_ = 0;            // of the text read so far

    const char* bytes_ = nullptr;
    qsizetype size_ = 0;           // the window: the bytes read and checked
    qsizetype pos_ = 0;
    qsizetype mark_ = 0;           // the window keeps the bytes from here on
    int line_ = 1;
    bool itemAfterComma_ = false;
    TextDecoding decoding_;
    QString fileName_;
    std::string scratch_;  // the text of a quoted item with doubled quotes
    std::function<QString()> context_;
};

}  // namespace chant

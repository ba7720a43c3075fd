#include "syntax/item_reader.h"

#include "syntax/message_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cstring>

namespace chant {

namespace {

struct ItemTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::ItemReader)
};

// The name of an expected item in the interface's language; the readers mark theirs with
// QT_TRANSLATE_NOOP("chant::ItemNames", ...). Asked only when a message is made.
QString itemName(const char* what) {
    return QCoreApplication::translate("chant::ItemNames", what);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Bytes read from a source at a time: a block, or less for what is left of a small file.
constexpr qsizetype kBlockBytes = 256 * 1024;
constexpr qsizetype kSmallestBlockBytes = 4096;

qsizetype blockBytesFor(const TextSource& source) {
    const qint64 left = source.expectedSize() - source.position() + 1;
    return static_cast<qsizetype>(std::clamp<qint64>(left, kSmallestBlockBytes, kBlockBytes));
}

// A piece of the file as it is shown in a message: cut short when long, control
// characters escaped. Only the first characters are decoded, however long the piece.
QString shown(std::string_view utf8) {
    const size_t enough = 4 * (kMaxShownCharacters + 1);
    return shownText(ItemReader::toQString(utf8.substr(0, std::min(utf8.size(), enough))));
}

}  // namespace

ItemReader::ItemReader(const QByteArray& data, QString fileName)
    : fileName_(std::move(fileName)) {
    TextRefusal refusal;
    if (!textFileAsUtf8(data, data_, decoding_, refusal))
        fail(refusal.line, refusal.what);
    bytes_ = data_.constData();
    size_ = data_.size();
    lastByte_ = size_ > 0 ? bytes_[size_ - 1] : 0;
}

ItemReader::ItemReader(TextSource& source, QString fileName, const TextDecoding& decoding)
    : source_(&source), decoding_(decoding), fileName_(std::move(fileName)) {
    // The first bytes tell whether a byte-order mark is to be skipped or the text refused.
    char start[6];
    qsizetype got = 0;
    source.seek(0);
    while (got < qsizetype(sizeof start)) {
        const qsizetype n = source.read(start + got, qsizetype(sizeof start) - got);
        if (n == 0)
            break;
        got += n;
    }
    TextRefusal refusal;
    const int mark = byteOrderMarkLength(QByteArrayView(start, got), refusal);
    if (mark < 0)
        fail(refusal.line, refusal.what);
    textStart_ = mark;
    source.seek(textStart_);
    checking_ = !decoding_.windows1252;
    ended_ = false;
    if (const QByteArray* whole = source.wholeText(); whole && checking_) {
        // Read where it lies; the window grows as its bytes are checked.
        inMemory_ = true;
        data_ = *whole;
        bytes_ = data_.constData() + textStart_;
        wholeSize_ = data_.size() - textStart_;
        lastByte_ = wholeSize_ > 0 ? bytes_[wholeSize_ - 1] : 0;
    }
}

ItemReader::~ItemReader() = default;

qsizetype ItemReader::remainingBytes() const {
    if (inMemory_)
        return wholeSize_ - pos_;
    qsizetype left = size_ - pos_;
    if (source_ && !ended_)
        left += static_cast<qsizetype>(
            std::max<qint64>(0, source_->expectedSize() - source_->position()));
    return left;
}

bool ItemReader::refill() {
    if (ended_)
        return false;
    if (inMemory_) {
        if (size_ == wholeSize_) {
            checkUtf8End();
            ended_ = true;
            return false;
        }
        const qsizetype more = std::min(kBlockBytes, wholeSize_ - size_);
        checkUtf8(bytes_ + size_, more);
        size_ += more;
        return true;
    }
    // Keep what is still needed, at the front.
    const qsizetype keep = size_ - mark_;
    if (mark_ > 0 && keep > 0)
        std::memmove(buffer_.get(), buffer_.get() + mark_, static_cast<size_t>(keep));
    pos_ -= mark_;
    mark_ = 0;
    size_ = keep;
    const bool windows1252 = decoding_.windows1252;
    const qsizetype block = blockBytesFor(*source_);
    // A Windows-1252 byte takes up to three bytes as UTF-8.
    const qsizetype room = windows1252 ? 3 * block : block;
    if (capacity_ - size_ < room) {
        const qsizetype capacity = std::max(2 * capacity_, size_ + room);
        std::unique_ptr<char[]> bigger(new char[static_cast<size_t>(capacity)]);
        if (size_ > 0)
            std::memcpy(bigger.get(), buffer_.get(), static_cast<size_t>(size_));
        buffer_ = std::move(bigger);
        capacity_ = capacity;
    }
    bytes_ = buffer_.get();
    char* at = buffer_.get() + size_;
    qsizetype added = 0;
    if (windows1252) {
        if (rawCapacity_ < block) {
            raw_.reset(new char[static_cast<size_t>(block)]);
            rawCapacity_ = block;
        }
        const qsizetype n = source_->read(raw_.get(), block);
        added = appendWindows1252AsUtf8(QByteArrayView(raw_.get(), n), at) - at;
    } else {
        added = source_->read(at, block);
        if (checking_)
            checkUtf8(at, added);
    }
    if (added == 0) {
        checkUtf8End();
        ended_ = true;
        return false;
    }
    size_ += added;
    lastByte_ = at[added - 1];
    return true;
}

void ItemReader::checkUtf8(const char* bytes, qsizetype size) {
    if (!checking_)
        return;
    const qint64 bad = validator_.check(bytes, size);
    if (bad >= 0)
        notUtf8(bad);
}

void ItemReader::checkUtf8End() {
    if (!checking_)
        return;
    const qint64 bad = validator_.finish();
    if (bad >= 0)
        notUtf8(bad);
    checking_ = false;  // all of it was UTF-8
}

void ItemReader::settleEncoding() {
    if (!checking_)
        return;
    if (inMemory_) {
        checkUtf8(bytes_ + size_, wholeSize_ - size_);
        size_ = wholeSize_;
        checkUtf8End();
        ended_ = true;
        return;
    }
    // The rest of the file is read ahead and checked, then reading goes on where it was.
    const qint64 back = source_->position();
    Utf8Validator ahead = validator_;
    const qsizetype size = blockBytesFor(*source_);
    std::unique_ptr<char[]> block(new char[static_cast<size_t>(size)]);
    while (true) {
        const qsizetype n = source_->read(block.get(), size);
        if (n == 0)
            break;
        const qint64 bad = ahead.check(block.get(), n);
        if (bad >= 0)
            notUtf8(bad);
    }
    if (const qint64 bad = ahead.finish(); bad >= 0)
        notUtf8(bad);
    source_->seek(back);
    checking_ = false;
}

// The line of the first byte that is not UTF-8, `offset` bytes into the text, counted
// from the start: line ends are LF, CR LF or a lone CR.
void ItemReader::notUtf8(qint64 offset) {
    int line = 1;
    bool cr = false;  // the byte before was a CR
    const auto count = [&](const char* bytes, qsizetype size) {
        for (qsizetype i = 0; i < size; ++i) {
            const char c = bytes[i];
            if (cr && c != '\n')
                ++line;  // a lone CR
            if (c == '\n')
                ++line;
            cr = c == '\r';
        }
    };
    if (inMemory_) {
        count(bytes_, static_cast<qsizetype>(offset));
    } else {
        source_->seek(textStart_);
        const qsizetype size = static_cast<qsizetype>(std::min<qint64>(offset + 1, kBlockBytes));
        std::unique_ptr<char[]> block(new char[static_cast<size_t>(size)]);
        qint64 left = offset;
        while (left > 0) {
            const qsizetype n = source_->read(
                block.get(), static_cast<qsizetype>(std::min<qint64>(left, size)));
            if (n == 0)
                break;
            count(block.get(), n);
            left -= n;
        }
    }
    if (cr)
        ++line;  // the byte at `offset` begins no UTF-8 character, so it is no LF
    throw TextNotUtf8{line};
}

bool ItemReader::atEnd() {
    if (pos_ < size_ || itemAfterComma_)
        return false;
    mark_ = pos_;
    return !refill();
}

void ItemReader::expectEnd(const QString& expected) {
    itemAfterComma_ = false;
    mark_ = pos_;
    while (true) {
        if (pos_ >= size_) {
            mark_ = pos_;
            if (!refill())
                return;
            continue;
        }
        const char c = bytes_[pos_];
        if (c == '\r' && pos_ + 1 >= size_) {
            mark_ = pos_;
            if (refill())
                continue;  // look again, now with the byte after it
        }
        if (c == '\n' || (c == '\r' && (pos_ + 1 >= size_ || bytes_[pos_ + 1] != '\n')))
            ++line_;
        else if (c != '\r' && !isBlank(c))
            break;
        ++pos_;
    }
    if (bytes_[pos_] == ',')
        fail(line_, ItemTexts::tr("%1, found \",\"").arg(expected));
    const Item item = next(QT_TRANSLATE_NOOP("chant::ItemNames", "end of the file"));
    fail(item.line, ItemTexts::tr("%1, found %2").arg(expected, describe(item)));
}

void ItemReader::skipBlanks() {
    while (true) {
        while (pos_ < size_ && isBlank(bytes_[pos_]))
            ++pos_;
        if (pos_ < size_ || !refill())
            return;
    }
}

// Consumes what ends an item: a comma (another item follows), a line end, or the end of
// the file. Anything else after a quoted item is an error.
void ItemReader::endItem(int line) {
    if (pos_ >= size_ && !refill()) {
        itemAfterComma_ = false;
        return;
    }
    const char c = bytes_[pos_];
    if (c == ',') {
        ++pos_;
        itemAfterComma_ = true;
        return;
    }
    itemAfterComma_ = false;
    if (c == '\r') {
        ++pos_;
        if ((pos_ < size_ || refill()) && bytes_[pos_] == '\n')
            ++pos_;
        ++line_;
        return;
    }
    if (c == '\n') {
        ++pos_;
        ++line_;
        return;
    }
    // What follows the closing quote, up to the line end, for the message.
    mark_ = pos_;
    qsizetype end = pos_;
    while (true) {
        while (end < size_ && bytes_[end] != ',' && bytes_[end] != '\r' && bytes_[end] != '\n')
            ++end;
        if (end < size_)
            break;
        const qsizetype scanned = end - pos_;
        const bool more = refill();  // moves the window even when nothing is left
        end = pos_ + scanned;
        if (!more)
            break;
    }
    Item rest{std::string_view(bytes_ + pos_, static_cast<size_t>(end - pos_)), false, line};
    fail(line, ItemTexts::tr("expected a comma or a line end after the closing quote, found %1")
                   .arg(describe(rest)));
}

ItemReader::Item ItemReader::next(const char* what) {
    // Mostly the item begins right here, in the window.
    if (pos_ >= size_ || isBlank(bytes_[pos_])) {
        if (atEnd()) {
            // The last line of the file: a final line end opens no new line.
            fail(endsWithLineEnd() ? line_ - 1 : line_,
                 ItemTexts::tr("the file ends early: expected the %1").arg(itemName(what)));
        }
        mark_ = pos_;
        skipBlanks();
    }
    mark_ = pos_;
    Item item;
    item.line = line_;
    qsizetype length = 0;  // of the item's text, which begins at mark_
    if (pos_ < size_ && bytes_[pos_] == '"') {
        item.quoted = true;
        mark_ = ++pos_;
        bool doubled = false;
        qsizetype i = pos_;
        while (true) {
            // Quotes and line ends are all that matter inside a quoted text.
            const char* b = bytes_;
            const qsizetype n = size_;
            while (i < n && b[i] != '"' && b[i] != '\n' && b[i] != '\r')
                ++i;
            if (i >= n || (i + 1 >= n && b[i] != '\n')) {
                // The byte after a quote or a CR decides what it is.
                const qsizetype scanned = i - pos_;
                const bool more = refill();  // moves the window even when nothing is left
                i = pos_ + scanned;
                if (more)
                    continue;
                if (i >= size_)
                    fail(item.line, ItemTexts::tr("the file ends inside a quoted text (the %1) "
                                                  "that begins on line %2")
                                        .arg(itemName(what))
                                        .arg(item.line));
            }
            const char c = bytes_[i];
            if (c == '"') {
                if (i + 1 < size_ && bytes_[i + 1] == '"') {
                    doubled = true;
                    i += 2;
                    continue;
                }
                break;
            }
            // Line ends inside the text still count as lines.
            if (c == '\n' || (c == '\r' && (i + 1 >= size_ || bytes_[i + 1] != '\n')))
                ++line_;
            ++i;
        }
        length = i - pos_;
        pos_ = i + 1;  // past the closing quote
        if (doubled) {
            scratch_.clear();
            const qsizetype end = mark_ + length;
            for (qsizetype j = mark_; j < end; ++j) {
                scratch_.push_back(bytes_[j]);
                if (bytes_[j] == '"')
                    ++j;  // the second quote of the pair
            }
            item.text = scratch_;
        }
        if (pos_ + 1 < size_ && bytes_[pos_] == '\r' && bytes_[pos_ + 1] == '\n') {
            // The common case, one item a line: done without the general ending.
            pos_ += 2;
            ++line_;
            itemAfterComma_ = false;
        } else {
            skipBlanks();
            endItem(item.line);
        }
        if (!doubled)
            item.text = std::string_view(bytes_ + mark_, static_cast<size_t>(length));
        return item;
    }
    while (true) {
        const char* b = bytes_;
        const qsizetype n = size_;
        qsizetype i = pos_;
        while (i < n && b[i] != ',' && b[i] != '\n' && b[i] != '\r')
            ++i;
        pos_ = i;
        if (i < n || !refill())
            break;
    }
    qsizetype end = pos_;
    while (end > mark_ && isBlank(bytes_[end - 1]))
        --end;
    length = end - mark_;
    if (pos_ + 1 < size_ && bytes_[pos_] == '\r' && bytes_[pos_ + 1] == '\n') {
        // The common case again: done without the general ending.
        pos_ += 2;
        ++line_;
        itemAfterComma_ = false;
    } else {
        endItem(item.line);
    }
    item.text = std::string_view(bytes_ + mark_, static_cast<size_t>(length));
    return item;
}

bool ItemReader::parseInteger(std::string_view text, int& value, bool& outOfRange) {
    outOfRange = false;
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        if (v <= INT_MAX)
            v = v * 10 + (c - '0');
    }
    if (v > INT_MAX) {
        outOfRange = true;
        value = negative ? INT_MIN : INT_MAX;
        return true;
    }
    value = negative ? -static_cast<int>(v) : static_cast<int>(v);
    return true;
}

int ItemReader::readInteger(const char* what, int min, int max) {
    const Item item = next(what);
    if (!item.quoted && item.text.size() == 1 && item.text[0] >= '0' && item.text[0] <= '9') {
        // Most counts and kinds are one digit.
        const int digit = item.text[0] - '0';
        if (digit >= min && digit <= max)
            return digit;
    }
    int value = 0;
    bool outOfRange = false;
    if (item.quoted || !parseInteger(item.text, value, outOfRange))
        fail(item.line, ItemTexts::tr("expected an integer (%1), found %2")
                            .arg(itemName(what), describe(item)));
    if (outOfRange || value < min || value > max)
        fail(item.line, ItemTexts::tr("expected an integer from %1 to %2 (%3), found %4")
                            .arg(min)
                            .arg(max)
                            .arg(itemName(what), shown(item.text)));
    return value;
}

bool ItemReader::readFlag(const char* what) {
    const Item item = next(what);
    if (!item.quoted) {
        const std::string_view text = item.text;
        if (text.size() == 6 && std::memcmp(text.data(), "#TRUE#", 6) == 0)
            return true;
        if (text.size() == 7 && std::memcmp(text.data(), "#FALSE#", 7) == 0)
            return false;
    }
    fail(item.line, ItemTexts::tr("expected #TRUE# or #FALSE# (%1), found %2")
                        .arg(itemName(what), describe(item)));
}

QString ItemReader::readText(const char* what) { return toQString(next(what).text); }

void ItemReader::fail(int line, const QString& message) const {
    ReadFailure failure;
    failure.error.file = fileName_;
    failure.error.line = line;
    const QString context = context_ ? context_() : QString();
    failure.error.what = context.isEmpty() ? message : context + QStringLiteral(": ") + message;
    throw failure;
}

QString ItemReader::toQString(std::string_view utf8) {
    if (utf8.empty())
        return QString();
    // QString::fromUtf8 would drop a byte-order mark at the start of the text.
    if (utf8.starts_with("\xEF\xBB\xBF"))
        return QChar(0xFEFF) + toQString(utf8.substr(3));
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString ItemReader::describe(const Item& item) {
    if (item.isEmpty())
        return ItemTexts::tr("an empty item");
    return item.quoted ? ItemTexts::tr("the quoted text \"%1\"").arg(shown(item.text))
                       : QStringLiteral("\"%1\"").arg(shown(item.text));
}

}  // namespace chant

#include "syntax/item_reader.h"

#include "syntax/message_text.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace chant {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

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
}

void ItemReader::expectEnd(const QString& expected) {
    itemAfterComma_ = false;
    while (pos_ < size_) {
        const char c = bytes_[pos_];
        if (c == '\n' || (c == '\r' && (pos_ + 1 >= size_ || bytes_[pos_ + 1] != '\n')))
            ++line_;
        else if (c != '\r' && !isBlank(c))
            break;
        ++pos_;
    }
    if (pos_ >= size_)
        return;
    if (bytes_[pos_] == ',')
        fail(line_, QStringLiteral("%1, found \",\"").arg(expected));
    const Item item = next(QLatin1String("end of the file"));
    fail(item.line, QStringLiteral("%1, found %2").arg(expected, describe(item)));
}

void ItemReader::skipBlanks() {
    while (pos_ < size_ && isBlank(bytes_[pos_]))
        ++pos_;
}

// Consumes what ends an item: a comma (another item follows), a line end, or the end of
// the file. Anything else after a quoted item is an error.
void ItemReader::endItem(int line) {
    if (pos_ >= size_) {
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
        if (pos_ < size_ && bytes_[pos_] == '\n')
            ++pos_;
        ++line_;
        return;
    }
    if (c == '\n') {
        ++pos_;
        ++line_;
        return;
    }
    qsizetype end = pos_;
    while (end < size_ && bytes_[end] != ',' && bytes_[end] != '\r' && bytes_[end] != '\n')
        ++end;
    Item rest{std::string_view(bytes_ + pos_, static_cast<size_t>(end - pos_)), false, line};
    fail(line, QStringLiteral("expected a comma or a line end after the closing quote, found %1")
                   .arg(describe(rest)));
}

ItemReader::Item ItemReader::next(QLatin1String what) {
    if (atEnd()) {
        // The last line of the file: a final line end opens no new line.
        const bool endsWithLineEnd =
            size_ > 0 && (bytes_[size_ - 1] == '\n' || bytes_[size_ - 1] == '\r');
        fail(endsWithLineEnd ? line_ - 1 : line_,
             QStringLiteral("the file ends early: expected the %1").arg(what));
    }
    while (pos_ < size_ && isBlank(bytes_[pos_]))
        ++pos_;
    Item item;
    item.line = line_;
    if (pos_ < size_ && bytes_[pos_] == '"') {
        item.quoted = true;
        const qsizetype start = ++pos_;
        bool doubled = false;
        qsizetype i = start;
        for (;; ++i) {
            if (i >= size_)
                fail(item.line, QStringLiteral("the file ends inside a quoted text (the %1) "
                                               "that begins on line %2")
                                    .arg(what)
                                    .arg(item.line));
            const char c = bytes_[i];
            if (c == '"') {
                if (i + 1 < size_ && bytes_[i + 1] == '"') {
                    doubled = true;
                    ++i;
                    continue;
                }
                break;
            }
            // Line ends inside the text still count as lines.
            if (c == '\n' || (c == '\r' && (i + 1 >= size_ || bytes_[i + 1] != '\n')))
                ++line_;
        }
        const qsizetype end = i;
        pos_ = end + 1;  // past the closing quote
        if (doubled) {
            scratch_.clear();
            for (qsizetype i = start; i < end; ++i) {
                scratch_.push_back(bytes_[i]);
                if (bytes_[i] == '"')
                    ++i;  // the second quote of the pair
            }
            item.text = scratch_;
        } else {
            item.text = std::string_view(bytes_ + start, static_cast<size_t>(end - start));
        }
        if (pos_ + 1 < size_ && bytes_[pos_] == '\r' && bytes_[pos_ + 1] == '\n') {
            // The common case, one item a line: done without the general ending.
            pos_ += 2;
            ++line_;
            itemAfterComma_ = false;
            return item;
        }
        skipBlanks();
        endItem(item.line);
        return item;
    }
    const qsizetype start = pos_;
    while (pos_ < size_) {
        const char c = bytes_[pos_];
        if (c == ',' || c == '\n' || c == '\r')
            break;
        ++pos_;
    }
    qsizetype end = pos_;
    while (end > start && isBlank(bytes_[end - 1]))
        --end;
    item.text = std::string_view(bytes_ + start, static_cast<size_t>(end - start));
    endItem(item.line);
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

int ItemReader::readInteger(QLatin1String what, int min, int max) {
    const Item item = next(what);
    int value = 0;
    bool outOfRange = false;
    if (item.quoted || !parseInteger(item.text, value, outOfRange))
        fail(item.line,
             QStringLiteral("expected an integer (%1), found %2").arg(what, describe(item)));
    if (outOfRange || value < min || value > max)
        fail(item.line, QStringLiteral("expected an integer from %1 to %2 (%3), found %4")
                            .arg(min)
                            .arg(max)
                            .arg(what, shown(item.text)));
    return value;
}

bool ItemReader::readFlag(QLatin1String what) {
    const Item item = next(what);
    if (!item.quoted) {
        if (item.text == "#TRUE#")
            return true;
        if (item.text == "#FALSE#")
            return false;
    }
    fail(item.line,
         QStringLiteral("expected #TRUE# or #FALSE# (%1), found %2").arg(what, describe(item)));
}

QString ItemReader::readText(QLatin1String what) { return toQString(next(what).text); }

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
        return QStringLiteral("an empty item");
    return item.quoted ? QStringLiteral("the quoted text \"%1\"").arg(shown(item.text))
                       : QStringLiteral("\"%1\"").arg(shown(item.text));
}

}  // namespace chant

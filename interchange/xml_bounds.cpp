/*
 * Scans XML bytes for size limits without parsing them. Scan steps through the data once, skipping
 * comments, CDATA, processing instructions and declarations, and counts the attributes and
 * namespace declarations of each start tag. It keeps the depth of open elements and a stack of the
 * open elements that declare namespaces, so that an end tag takes their declarations out of scope
 * again. The first tag past kMaxXmlAttributes or kMaxXmlNamespaces gives a problem with the line
 * where that tag began; otherwise the result is empty. Tag names and their nesting are not
 * checked.
 */
#include "interchange/xml_bounds.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace chant {

namespace {

struct XmlBoundsTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::XmlBounds)
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

class Scan {
public:
    explicit Scan(QByteArrayView data) : data_(data) {}

    std::optional<XmlBoundsProblem> run() {
        while (at_ < data_.size()) {
            const char c = data_[at_];
            if (c == '\n') {
                ++line_;
                ++at_;
            } else if (c != '<') {
                ++at_;
            } else if (startsWith("<!--")) {
                skipPast("-->");
            } else if (startsWith("<![CDATA[")) {
                skipPast("]]>");
            } else if (startsWith("<?")) {
                skipPast("?>");
            } else if (startsWith("<!")) {
                skipDeclaration();
            } else if (startsWith("</")) {
                skipPast(">");
                if (!declaring_.empty() && declaring_.back().first == depth_) {
                    namespaces_ -= declaring_.back().second;
                    declaring_.pop_back();
                }
                --depth_;
            } else if (auto problem = startTag()) {
                return problem;
            }
        }
        return std::nullopt;
    }

private:
    bool startsWith(const char* text) const { return data_.sliced(at_).startsWith(text); }

    // Moves past the next `end`, counting lines; to the end when there is none.
    void skipPast(const char* end) {
        const qsizetype found = data_.indexOf(QByteArrayView(end), at_);
        const qsizetype to = found < 0 ? data_.size() : found + qsizetype(qstrlen(end));
        // The newlines skipped over are counted, so later line numbers stay right.
        line_ += static_cast<int>(data_.sliced(at_, to - at_).count('\n'));
        at_ = to;
    }

    // <!DOCTYPE ...> with its internal subset in square brackets, whose declarations may
    // hold ">" in quotes, and whose comments and processing instructions may hold quotes.
    void skipDeclaration() {
        int brackets = 0;
        char quote = 0;
        // The pre-increment moves past the '<'.
        for (++at_; at_ < data_.size(); ++at_) {
            const char c = data_[at_];
            // Comments and processing instructions in the subset are skipped whole, so quotes
            // inside them open no quote; stepping back one byte offsets the loop's increment.
            if (!quote && c == '<' && (startsWith("<!--") || startsWith("<?"))) {
                skipPast(startsWith("<?") ? "?>" : "-->");
                --at_;
                continue;
            }
            if (c == '\n')
                ++line_;
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                ++at_;
                return;
            }
        }
    }

    std::optional<XmlBoundsProblem> startTag() {
        // The line is taken at the '<', so a tag spread over several lines is reported where it
        // begins.
        const int line = line_;
        int attributes = 0;
        int declarations = 0;
        char quote = 0;
        bool selfClosing = false;
        for (++at_; at_ < data_.size(); ++at_) {
            const char c = data_[at_];
            if (c == '\n')
                ++line_;
            if (quote) {
                if (c == quote)
                    quote = 0;
                continue;
            }
            if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                if (++attributes > kMaxXmlAttributes)
                    return XmlBoundsProblem{
                        line, XmlBoundsTexts::tr("an element with more than %1 attributes")
                                  .arg(kMaxXmlAttributes)};
            } else if (c == '>') {
                // A '/' just before the '>' marks a self-closing tag.
                selfClosing = data_[at_ - 1] == '/';
                ++at_;
                break;
            } else if (isSpace(data_[at_ - 1]) && startsWith("xmlns")) {
                const qsizetype after = at_ + 5;
                if (after < data_.size() &&
                    (data_[after] == ':' || data_[after] == '=' || isSpace(data_[after])))
                    ++declarations;
            }
        }
        // A self-closing tag is checked too, adding its own declarations to those in scope.
        if (namespaces_ + declarations > kMaxXmlNamespaces)
            return XmlBoundsProblem{line, XmlBoundsTexts::tr("more than %1 namespace declarations "
                                                             "in scope")
                                              .arg(kMaxXmlNamespaces)};
        // A self-closing element opens no depth and no scope, so no end tag will follow to undo
        // it.
        if (!selfClosing) {
            ++depth_;
            if (declarations > 0) {
                namespaces_ += declarations;
                declaring_.emplace_back(depth_, declarations);
            }
        }
        return std::nullopt;
    }

    QByteArrayView data_;
    qsizetype at_ = 0;
    int line_ = 1;
    qint64 depth_ = 0;  // elements open
    int namespaces_ = 0;  // declarations in scope
    // The open elements that declare namespaces: their depth and how many they declare.
    std::vector<std::pair<qint64, int>> declaring_;
};

}  // namespace

std::optional<XmlBoundsProblem> checkXmlBounds(QByteArrayView data) {
    return Scan(data).run();
}

}  // namespace chant

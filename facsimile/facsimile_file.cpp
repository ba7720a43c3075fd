/*
 * Reads and writes the facsimile file that sits beside a chant file: UTF-8 text whose first line
 * is a fixed header, followed by, for each chant with facsimile data, a "chant N" line and then
 * its manifest, page and zone lines. On writing, serializeFacsimile walks each such chant through
 * forEachLineOf, and facsimileBeyondLimits makes the same walk to count bytes and check the limits
 * the reader enforces, so that what is written can be read back. On reading, FacsimileParser
 * splits each line into tokens and gathers ChantParts without touching any chant. Only when every
 * line has been read does parseFacsimile clear the chants' facsimile data and apply the pages and
 * zones, warning about zones whose syllable or neume is absent. Image paths are written relative
 * to the chant folder and resolved back to cleaned absolute paths on reading.
 */
#include "facsimile/facsimile_file.h"

#include "facsimile/zone_editing.h"
#include "syntax/file_bytes.h"
#include "syntax/message_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace chant {

namespace {

// Gives tr() to the free functions and the parser under the context chant::FacsimileFile, so all
// their messages share one translation context.
struct FacsimileTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::FacsimileFile)
};

// The reader compares the trimmed first line with this byte for byte. The writer and the size
// count in facsimileBeyondLimits both start from it plus one newline.
const QByteArray kFirstLine = QByteArrayLiteral("chant-entry facsimile 1");

// One token of a line: a word, or a text that was written in double quotes.
struct Token {
    QString text;
    bool quoted = false;
};

// The tokens of `line`; nullopt (with `problem` set) when a quoted text does not end.
std::optional<std::vector<Token>> tokensOf(const QString& line, QString& problem) {
    // Worked example: the line `zone "a \"b\"" x` gives three tokens: zone (plain), a "b" (quoted)
    // and x (plain). A backslash takes the next character as it stands, whatever it is.
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        Token token;
        // A quoted token may be empty. A word that follows the closing quote with no space between
        // becomes a separate token: `"a"b` gives a quoted a and a plain b.
        if (line[i] == QLatin1Char('"')) {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                // The run up to the next quote or backslash, at once.
                qsizetype end = i;
                while (end < n && line[end] != QLatin1Char('"') && line[end] != QLatin1Char('\\'))
                    ++end;
                token.text.append(QStringView(line).mid(i, end - i));
                i = end;
                if (i >= n)
                    break;
                // The character at i is either a quote, which closes the text, or a backslash,
                // which escapes the character after it.
                if (line[i++] == QLatin1Char('"')) {
                    closed = true;
                    break;
                }
                // A backslash that is the last character of the line is kept, but the text then
                // has no closing quote, so the line fails.
                token.text.append(i < n ? line[i++] : QLatin1Char('\\'));
            }
            if (!closed) {
                problem = FacsimileTexts::tr("a text in quotes does not end");
                return std::nullopt;
            }
        } else {
            // A plain word runs to the next whitespace, so any quote or backslash inside it is
            // kept as an ordinary character.
            const qsizetype start = i;
            while (i < n && !line[i].isSpace())
                ++i;
            token.text = line.mid(start, i - start);
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Writes the form that tokensOf reads back: quote and backslash get a backslash before them.
// Example: a"b is written as "a\"b". Line breaks come back as spaces, not as breaks.
QByteArray quoted(const QString& text) {
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped.append(QLatin1Char('"'));
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            escaped.append(QLatin1Char('\\'));
        // A line break inside a text would end the line: it is written as a space.
        escaped.append(c == QLatin1Char('\n') || c == QLatin1Char('\r') ? QLatin1Char(' ') : c);
    }
    escaped.append(QLatin1Char('"'));
    return escaped.toUtf8();
}

// The five numbers are written in the order page x y width height, which is the order the parser
// reads from tokens 1 to 5. The caller appends the owner and the newline.
void writeZone(QByteArray& out, const ImageZone& zone) {
    out += "zone " + QByteArray::number(zone.page) + ' ' + QByteArray::number(zone.x) + ' ' +
           QByteArray::number(zone.y) + ' ' + QByteArray::number(zone.width) + ' ' +
           QByteArray::number(zone.height);
}

// What one chant's part of the file holds, gathered before anything is changed.
struct ChantPart {
    // The chant is counted from 0 here, while the file's "chant N" counts from 1.
    int chant = 0;  // 0-based
    Facsimile facsimile;
    struct Link {
        ImageZone zone;
        int syllable = 0;  // 1-based
        int neume = 0;     // 1-based; 0: the syllable's zone
        // The file line of the zone, kept so that warnings raised later in parseFacsimile, when
        // syllables and neumes are checked, can point back to it.
        int line = 0;
    };
    std::vector<Link> links;
};

// Fills ChantParts from the text and changes no chant. chants_ serves only to warn about chant
// numbers the chant file lacks. It holds references, so the chants and the message sink must
// outlive it.
class FacsimileParser {
public:
    FacsimileParser(const QString& fileName, const QString& chantFolder,
                    const std::vector<Chant>& chants, const ReaderMessageSink& messages)
        : fileName_(fileName), chantFolder_(chantFolder), chants_(chants), messages_(messages) {}

    // parts is appended to, and error_ is replaced on each call, so the error pointer is used only
    // during this parse.
    bool parse(const QByteArray& data, std::vector<ChantPart>& parts, ReadError* error) {
        error_ = error;
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(data);
        if (decoder.hasError())
            return fail(0, FacsimileTexts::tr("is not UTF-8 text"));
        int lineNumber = 0;
        qsizetype at = 0;
        bool first = true;
        while (at < text.size()) {
            // A last line without a newline is still read. A file ending in a newline gives no
            // extra empty line, because at then goes past the end.
            qsizetype end = text.indexOf(QLatin1Char('\n'), at);
            if (end < 0)
                end = text.size();
            QString line = text.mid(at, end - at);
            at = end + 1;
            ++lineNumber;
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            // A carriage return inside the line is read as the space the writer makes of it,
            // so that what is read is written back the same.
            line.replace(QLatin1Char('\r'), QLatin1Char(' '));
            // The length is checked after the carriage return has been dropped, so CRLF and LF
            // files have the same limit.
            if (line.size() > kMaxFacsimileLineChars)
                return fail(lineNumber, FacsimileTexts::tr("the line is longer than %1 characters")
                                            .arg(kMaxFacsimileLineChars));
            if (first) {
                first = false;
                // The first line must be the header even when it is blank or a comment. Only
                // whitespace around it is tolerated.
                if (line.trimmed().toUtf8() != kFirstLine)
                    return fail(lineNumber,
                                FacsimileTexts::tr("expected \"%1\", found \"%2\"")
                                    .arg(QString::fromLatin1(kFirstLine), shownText(line)));
                continue;
            }
            const QString trimmed = line.trimmed();
            // Blank lines and lines that start with # after trimming are skipped anywhere after
            // the header.
            if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
                continue;
            if (!parseLine(lineNumber, trimmed, parts))
                return false;
        }
        // first is still true only when not one line was read, which means the data was empty.
        if (first)
            return fail(0, FacsimileTexts::tr("is empty"));
        return true;
    }

private:
    // Always returns false, so that callers can write `return fail(...)`. error_ may be null, and
    // then only the false remains.
    bool fail(int line, const QString& what) {
        if (error_)
            *error_ = ReadError{fileName_, line, what};
        return false;
    }

    // Warnings never stop reading. With an empty sink they are dropped.
    void warn(int line, const QString& what) {
        if (messages_)
            messages_(ReaderMessage{what, line});
    }

    // The whole number of `token` within [low, high]; nullopt (and an error) otherwise.
    std::optional<qint64> number(int line, const Token& token, qint64 low, qint64 high,
                                 const char* what) {
        // A quoted token is always rejected, even "5", because ok stays false. Both bounds are
        // inclusive: with low 1, "0" fails and "1" passes.
        bool ok = false;
        const qint64 value = token.quoted ? 0 : token.text.toLongLong(&ok);
        if (!ok || value < low || value > high) {
            fail(line, FacsimileTexts::tr("%1 must be a whole number from %2 to %3, not \"%4\"")
                           .arg(QString::fromLatin1(what))
                           .arg(low)
                           .arg(high)
                           .arg(shownText(token.text)));
            return std::nullopt;
        }
        return value;
    }

    bool parseLine(int line, const QString& text, std::vector<ChantPart>& parts) {
        QString problem;
        const auto tokens = tokensOf(text, problem);
        if (!tokens)
            return fail(line, problem);
        const std::vector<Token>& t = *tokens;
        // Every token, the keyword included, is held to the text limit before any keyword is
        // looked at.
        for (const Token& token : t) {
            if (token.text.size() > kMaxFacsimileTextChars)
                return fail(line, FacsimileTexts::tr("a text is longer than %1 characters")
                                      .arg(kMaxFacsimileTextChars));
        }
        // A quoted first token gives an empty keyword, which matches no branch and ends as an
        // unknown line.
        const QString keyword = t.front().quoted ? QString() : t.front().text;
        if (keyword == QLatin1String("chant")) {
            if (t.size() != 2)
                return fail(line, FacsimileTexts::tr("expected \"chant NUMBER\""));
            const auto n = number(line, t[1], 1, kMaxCount, "a chant number");
            if (!n)
                return false;
            // A chant number given twice fails the whole file. A number beyond the chant file is
            // kept with a warning and dropped later in parseFacsimile.
            for (const ChantPart& part : parts) {
                if (part.chant == *n - 1)
                    return fail(line, FacsimileTexts::tr("chant %1 was given before").arg(*n));
            }
            ChantPart part;
            part.chant = static_cast<int>(*n - 1);
            parts.push_back(std::move(part));
            if (*n > static_cast<qint64>(chants_.size()))
                warn(line,
                     FacsimileTexts::tr("the chant file has no chant %1: its facsimile is left "
                                        "out")
                         .arg(*n));
            return true;
        }
        // Every other keyword belongs to the most recent chant line, so one must come first.
        if (parts.empty())
            return fail(line, FacsimileTexts::tr("expected \"chant NUMBER\" before \"%1\"")
                                  .arg(shownText(keyword)));
        ChantPart& part = parts.back();
        // A later manifest line for the same chant replaces the earlier one.
        if (keyword == QLatin1String("manifest")) {
            if (t.size() != 2 || !t[1].quoted)
                return fail(line, FacsimileTexts::tr("expected manifest \"URL\""));
            part.facsimile.manifest = t[1].text;
            return true;
        }
        if (keyword == QLatin1String("page")) {
            // The image must be a non-empty quoted text. The label must be quoted but may be
            // empty, and the width and height may be 0.
            if (t.size() != 5 || !t[1].quoted || !t[4].quoted || t[1].text.isEmpty())
                return fail(line, QStringLiteral(
                                      "expected page \"IMAGE\" WIDTH HEIGHT \"LABEL\""));
            if (part.facsimile.pages.size() >= static_cast<size_t>(kMaxFacsimilePages))
                return fail(line, FacsimileTexts::tr("a chant has more than %1 pages")
                                      .arg(kMaxFacsimilePages));
            const auto width = number(line, t[2], 0, kMaxImagePixels, "a page's width");
            // Each number is read only if the one before it passed, so only the first bad field is
            // reported and error_ keeps that message.
            const auto height = width ? number(line, t[3], 0, kMaxImagePixels, "a page's height")
                                      : std::nullopt;
            if (!height)
                return false;
            FacsimilePage page;
            page.image = resolvedImageLocation(t[1].text, chantFolder_);
            page.label = t[4].text;
            page.width = static_cast<qint32>(*width);
            page.height = static_cast<qint32>(*height);
            // URLs are not checked. A local image that is missing or is not a regular file only
            // brings a warning, and the page is kept.
            if (!isImageUrl(page.image) && !QFileInfo(page.image).isFile()) {
                if (QFileInfo::exists(page.image))
                    warn(line, FacsimileTexts::tr("the image \"%1\" is not a file (a folder, a "
                                                  "device or a pipe); its page and zones are kept")
                                   .arg(shownText(t[1].text)));
                else
                    warn(line, FacsimileTexts::tr("the image \"%1\" is missing; its page and zones "
                                                  "are kept")
                                   .arg(shownText(t[1].text)));
            }
            part.facsimile.pages.push_back(std::move(page));
            return true;
        }
        if (keyword == QLatin1String("zone")) {
            // The line is 8 tokens for a syllable zone and 9 for a neume zone, and token 6 names
            // which.
            const bool ofNeume = t.size() == 9 && t[6].text == QLatin1String("neume");
            const bool ofSyllable = t.size() == 8 && t[6].text == QLatin1String("syllable");
            if (!ofNeume && !ofSyllable)
                return fail(line,
                            FacsimileTexts::tr("expected \"zone PAGE X Y WIDTH HEIGHT syllable "
                                               "S\" or \"... neume S N\""));
            ChantPart::Link link;
            link.line = line;
            const auto page = number(line, t[1], 1, kMaxFacsimilePages, "a zone's page");
            const auto x = page ? number(line, t[2], 0, kMaxImagePixels, "a zone's x") : std::nullopt;
            const auto y = x ? number(line, t[3], 0, kMaxImagePixels, "a zone's y") : std::nullopt;
            const auto w = y ? number(line, t[4], 1, kMaxImagePixels, "a zone's width")
                             : std::nullopt;
            const auto h = w ? number(line, t[5], 1, kMaxImagePixels, "a zone's height")
                             : std::nullopt;
            const auto s = h ? number(line, t[7], 1, kMaxCount, "a syllable number") : std::nullopt;
            // For a syllable zone, n is 0, which is Link::neume's mark for the syllable's own
            // zone. The width and height must be at least 1.
            const auto n = s && ofNeume ? number(line, t[8], 1, kMaxCount, "a neume number")
                                        : std::optional<qint64>(0);
            if (!s || !n)
                return false;
            // A zone may name only a page listed earlier in the same chant's part. Example: "zone
            // 2 ..." after a single page line fails.
            if (*page > static_cast<qint64>(part.facsimile.pages.size()))
                return fail(line, FacsimileTexts::tr("the zone is on page %1, but the chant has %2 "
                                                     "pages before it")
                                      .arg(*page)
                                      .arg(part.facsimile.pages.size()));
            link.zone = ImageZone{static_cast<qint32>(*x), static_cast<qint32>(*y),
                                  static_cast<qint32>(*w), static_cast<qint32>(*h),
                                  static_cast<qint16>(*page)};
            link.syllable = static_cast<int>(*s);
            link.neume = static_cast<int>(*n);
            part.links.push_back(link);
            return true;
        }
        return fail(line, FacsimileTexts::tr("unknown line \"%1\"").arg(shownText(text)));
    }

    QString fileName_;
    QString chantFolder_;
    const std::vector<Chant>& chants_;
    const ReaderMessageSink& messages_;
    ReadError* error_ = nullptr;
};

}  // namespace

// Replaces the last suffix with .facsimile. "a/b.chant" gives "a/b.facsimile", and "a/b" gives
// "a/b.facsimile". "a/.x" has an empty complete base name, so it keeps its name: "a/.x.facsimile".
QString facsimilePathFor(const QString& chantPath) {
    const QFileInfo info(chantPath);
    const QString suffix = info.suffix();
    QString base = chantPath;
    if (!suffix.isEmpty() && !info.completeBaseName().isEmpty())
        base.chop(suffix.size() + 1);
    return base + QStringLiteral(".facsimile");
}

// True when the chant's Facsimile is not empty or any syllable or neume has a zone set. Chants for
// which this is false are left out of the file.
bool hasFacsimile(const Chant& chant) {
    if (!chant.facsimile.isEmpty())
        return true;
    for (const Syllable& syllable : chant.syllables) {
        if (syllable.zone.isSet())
            return true;
        for (const Neume& neume : syllable.neumes) {
            if (neume.zone.isSet())
                return true;
        }
    }
    return false;
}

bool hasFacsimile(const std::vector<Chant>& chants) {
    for (const Chant& chant : chants) {
        if (hasFacsimile(chant))
            return true;
    }
    return false;
}

// Only http and https count as URLs, in any letter case. Everything else is treated as a local
// path.
bool isImageUrl(const QString& location) {
    return location.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           location.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// True for a local path from the root. A path beginning with ":" names no resource of
// ours: it is a relative path like any other.
namespace {
bool isAbsoluteLocalPath(const QString& path) {
    return !path.startsWith(QLatin1Char(':')) && QDir::isAbsolutePath(path);
}
}  // namespace

// URLs, relative paths and the case of no folder are returned unchanged. With the folder /c, the
// image /c/img/p.jpg is stored as img/p.jpg and /d/p.jpg as ../d/p.jpg.
QString storedImageLocation(const QString& image, const QString& chantFolder) {
    if (isImageUrl(image) || chantFolder.isEmpty() || !isAbsoluteLocalPath(image))
        return image;
    return QDir(chantFolder).relativeFilePath(image);
}

// A relative path is taken against the chant folder. With the folder /c, "img/../p.jpg" resolves
// to /c/p.jpg.
QString resolvedImageLocation(const QString& stored, const QString& chantFolder) {
    if (isImageUrl(stored))
        return stored;
    // An absolute path is cleaned as a relative one is ("//", "/./"), so that it reads the
    // same once it is written relative to the folder.
    if (isAbsoluteLocalPath(stored))
        return QDir::cleanPath(stored);
    return QDir::cleanPath(QDir(chantFolder).absoluteFilePath(stored));
}

namespace {

// The location is turned relative here, so pages in memory keep absolute paths and only the file
// holds relative ones.
QByteArray pageLine(const FacsimilePage& page, const QString& chantFolder) {
    return "page " + quoted(storedImageLocation(page.image, chantFolder)) + ' ' +
           QByteArray::number(page.width) + ' ' + QByteArray::number(page.height) + ' ' +
           quoted(page.label) + '\n';
}

// Calls `line` with each line of chant c's part (0-based) until it returns false; false
// then.
template <typename Line>
bool forEachLineOf(const Chant& chant, size_t c, const QString& chantFolder, Line line) {
    // The order is the chant line, the manifest, all pages, then each syllable's zone followed by
    // its neumes' zones. Pages come before zones, which the parser's page check requires.
    if (!line("chant " + QByteArray::number(static_cast<qulonglong>(c + 1)) + '\n'))
        return false;
    if (!chant.facsimile.manifest.isEmpty() &&
        !line("manifest " + quoted(chant.facsimile.manifest) + '\n'))
        return false;
    for (const FacsimilePage& page : chant.facsimile.pages) {
        if (!line(pageLine(page, chantFolder)))
            return false;
    }
    for (int s = 1; s <= chant.syllableCount(); ++s) {
        const Syllable& syllable = chant.syllable(s);
        if (syllable.zone.isSet()) {
            QByteArray out;
            writeZone(out, syllable.zone);
            out += " syllable " + QByteArray::number(s) + '\n';
            if (!line(out))
                return false;
        }
        for (int n = 1; n <= syllable.neumeCount(); ++n) {
            if (!syllable.neume(n).zone.isSet())
                continue;
            QByteArray out;
            writeZone(out, syllable.neume(n).zone);
            out += " neume " + QByteArray::number(s) + ' ' + QByteArray::number(n) + '\n';
            if (!line(out))
                return false;
        }
    }
    return true;
}

// Both bounds are inclusive. low is 0 for positions and sizes of pages, and 1 for the size of a
// zone.
bool withinPixels(qint64 value, qint64 low) { return value >= low && value <= kMaxImagePixels; }

}  // namespace

// The header is always written, even with no chants. Chants without facsimile data are skipped,
// and the others keep their own numbers, so gaps in the numbering are expected.
QByteArray serializeFacsimile(const std::vector<Chant>& chants, const QString& chantFolder) {
    QByteArray out = kFirstLine + '\n';
    for (size_t c = 0; c < chants.size(); ++c) {
        if (!hasFacsimile(chants[c]))
            continue;
        forEachLineOf(chants[c], c, chantFolder, [&out](const QByteArray& line) {
            out += line;
            return true;
        });
    }
    return out;
}

// Returns the first problem found as a message, or an empty string when the file can be written
// within the reader's limits. Chants without facsimile data are never checked.
QString facsimileBeyondLimits(const std::vector<Chant>& chants, const QString& chantFolder) {
    // The running byte count carries over from chant to chant, so the last check covers the whole
    // file so far.
    qint64 bytes = kFirstLine.size() + 1;
    for (size_t c = 0; c < chants.size(); ++c) {
        const Chant& chant = chants[c];
        if (!hasFacsimile(chant))
            continue;
        const int number = static_cast<int>(c + 1);
        // The parser takes chant numbers only up to kMaxCount, so a later chant with facsimile
        // data cannot be written.
        if (c + 1 > static_cast<size_t>(kMaxCount))
            return FacsimileTexts::tr("chant %1: a facsimile file holds the pages of the first "
                                      "%2 chants only")
                .arg(number)
                .arg(kMaxCount);
        const Facsimile& facsimile = chant.facsimile;
        if (facsimile.pages.size() > static_cast<size_t>(kMaxFacsimilePages))
            return FacsimileTexts::tr("chant %1: more than %2 pages")
                .arg(number)
                .arg(kMaxFacsimilePages);
        if (facsimile.manifest.size() > kMaxFacsimileTextChars)
            return FacsimileTexts::tr("chant %1: the manifest's address is longer than %2 "
                                      "characters")
                .arg(number)
                .arg(kMaxFacsimileTextChars);
        for (size_t p = 0; p < facsimile.pages.size(); ++p) {
            const FacsimilePage& page = facsimile.pages[p];
            const QString where = FacsimileTexts::tr("chant %1, page %2").arg(number).arg(p + 1);
            if (page.image.isEmpty())
                return FacsimileTexts::tr("%1: the page has no image").arg(where);
            if (storedImageLocation(page.image, chantFolder).size() > kMaxFacsimileTextChars)
                return FacsimileTexts::tr("%1: the image's location is longer than %2 characters")
                    .arg(where)
                    .arg(kMaxFacsimileTextChars);
            if (page.label.size() > kMaxFacsimileTextChars)
                return FacsimileTexts::tr("%1: the label is longer than %2 characters")
                    .arg(where)
                    .arg(kMaxFacsimileTextChars);
            if (!withinPixels(page.width, 0) || !withinPixels(page.height, 0))
                return FacsimileTexts::tr("%1: the size %2 × %3 is beyond %4 pixels")
                    .arg(where)
                    .arg(page.width)
                    .arg(page.height)
                    .arg(kMaxImagePixels);
        }
        QString zoneProblem;
        // Records only the first problem: once zoneProblem is set, later zones are passed over.
        auto checkZone = [&](const ImageZone& zone, int s, int n) {
            if (!zone.isSet() || !zoneProblem.isEmpty())
                return;
            const QString owner = n == 0 ? FacsimileTexts::tr("chant %1, syllable %2")
                                               .arg(number)
                                               .arg(s)
                                         : FacsimileTexts::tr("chant %1, neume %3 of syllable %2")
                                               .arg(number)
                                               .arg(s)
                                               .arg(n);
            // The page must lie within 1 to the chant's page count, as the parser's check of
            // earlier pages demands.
            if (zone.page < 1 || static_cast<size_t>(zone.page) > facsimile.pages.size())
                zoneProblem = FacsimileTexts::tr("%1: the zone is on page %2, which the chant "
                                                 "does not have")
                                  .arg(owner)
                                  .arg(zone.page);
            else if (!withinPixels(zone.x, 0) || !withinPixels(zone.y, 0) ||
                     !withinPixels(zone.width, 1) || !withinPixels(zone.height, 1))
                zoneProblem = FacsimileTexts::tr("%1: the zone lies beyond %2 pixels")
                                  .arg(owner)
                                  .arg(kMaxImagePixels);
        };
        for (int s = 1; s <= chant.syllableCount() && zoneProblem.isEmpty(); ++s) {
            const Syllable& syllable = chant.syllable(s);
            checkZone(syllable.zone, s, 0);
            for (int n = 1; n <= syllable.neumeCount(); ++n)
                checkZone(syllable.neume(n).zone, s, n);
        }
        if (!zoneProblem.isEmpty())
            return zoneProblem;
        // Returns false as soon as the total passes the limit, which ends the walk early.
        const bool fits = forEachLineOf(chant, c, chantFolder, [&bytes](const QByteArray& line) {
            bytes += line.size();
            return bytes <= kMaxFacsimileFileBytes;
        });
        if (!fits)
            return FacsimileTexts::tr("the facsimile file would be larger than %1 MB (chant %2)")
                .arg(kMaxFacsimileFileBytes >> 20)
                .arg(number);
    }
    return QString();
}

bool parseFacsimile(const QByteArray& data, const QString& fileName, const QString& chantFolder,
                    std::vector<Chant>& chants, const ReaderMessageSink& messages,
                    ReadError* error) {
    std::vector<ChantPart> parts;
    FacsimileParser parser(fileName, chantFolder, chants, messages);
    // On failure the chants are left exactly as they were, because nothing has been applied yet.
    if (!parser.parse(data, parts, error))
        return false;

    // Same rule as the parser's warn: nothing is reported without a sink.
    auto warn = [&](int line, const QString& what) {
        if (messages)
            messages(ReaderMessage{what, line});
    };
    // Everything was read: only now are the chants changed.
    for (Chant& chant : chants)
        clearFacsimile(chant);
    // Facsimile data of chants absent from the file stays cleared. This gives the chants the
    // file's state, not a merge with what they held.
    for (ChantPart& part : parts) {
        // These chants were already warned about during parsing and are skipped silently here.
        if (part.chant >= static_cast<int>(chants.size()))
            continue;
        Chant& chant = chants[static_cast<size_t>(part.chant)];
        chant.facsimile = std::move(part.facsimile);
        for (const ChantPart::Link& link : part.links) {
            // A zone for a missing syllable or neume is left out with a warning. The other zones
            // of the chant still apply.
            if (!chant.hasSyllable(link.syllable)) {
                warn(link.line,
                     FacsimileTexts::tr("chant %1 has no syllable %2: the zone is left out")
                         .arg(part.chant + 1)
                         .arg(link.syllable));
                continue;
            }
            Syllable& syllable = chant.syllable(link.syllable);
            if (link.neume == 0) {
                syllable.zone = link.zone;
                continue;
            }
            if (!syllable.hasNeume(link.neume)) {
                warn(link.line,
                     FacsimileTexts::tr("syllable %1 of chant %2 has no neume %3: the zone "
                                        "is left out")
                         .arg(link.syllable)
                         .arg(part.chant + 1)
                         .arg(link.neume));
                continue;
            }
            // When the file gives a zone to the same neume twice, the later line wins, and the
            // same holds for syllable zones.
            syllable.neume(link.neume).zone = link.zone;
        }
    }
    return true;
}

// Parses with no chants, so only the syntax and limits are tested. Every chant number then brings
// a warning, and those warnings go to an empty sink.
bool isReadableFacsimileFile(const QString& path, ReadError* error) {
    QByteArray data;
    if (!readFileBytes(path, data, error, kMaxFacsimileFileBytes))
        return false;
    std::vector<Chant> none;
    std::vector<ChantPart> parts;
    const ReaderMessageSink noMessages;
    FacsimileParser parser(path, QFileInfo(path).absolutePath(), none, noMessages);
    return parser.parse(data, parts, error);
}

// The folder of the facsimile file itself is the base for relative image paths.
bool readFacsimileFile(const QString& path, std::vector<Chant>& chants,
                       const ReaderMessageSink& messages, ReadError* error) {
    QByteArray data;
    if (!readFileBytes(path, data, error, kMaxFacsimileFileBytes))
        return false;
    return parseFacsimile(data, path, QFileInfo(path).absolutePath(), chants, messages, error);
}

}  // namespace chant

/*
 * Reads and writes the properties file kept beside a chant file. The file has a format line, then
 * for each chant with properties a "chant N" line, followed by lines of a field key and a quoted
 * value, or of "pair" with a quoted key and a quoted value. serializeProperties writes this form
 * using quotedProperty's escapes. PropertiesParser reads it back line by line through
 * propertiesTokensOf into parts kept apart from the chants. The first failure stops the reading
 * with a ReadError that carries its line, and the chants are changed only after the whole file has
 * been read.
 */
#include "properties/properties_file.h"

#include "syntax/file_bytes.h"
#include "syntax/message_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace chant {

namespace {

// Gives the error texts below a tr() in the context chant::PropertiesFile.
struct PropertiesTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::PropertiesFile)
};

// Written as the first line of every file; the parser requires it, after trimming, as the first
// line.
const QByteArray kPropertiesFirstLine = QByteArrayLiteral("chant-entry properties 1");

// For example, a"b followed by a tab becomes "a\"b\t". These five escapes are the ones
// propertiesTokensOf undoes, so any value written reads back the same.
QByteArray quotedProperty(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out.append(QLatin1Char('"'));
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out.append(QLatin1String("\\\"")); break;
        case '\\': out.append(QLatin1String("\\\\")); break;
        case '\n': out.append(QLatin1String("\\n")); break;
        case '\r': out.append(QLatin1String("\\r")); break;
        case '\t': out.append(QLatin1String("\\t")); break;
        default: out.append(c);
        }
    }
    out.append(QLatin1Char('"'));
    return out.toUtf8();
}

struct PropertiesToken {
    QString text;
    bool inQuotes = false;
};

// The tokens of `line`; nullopt (with `problem` set) when a quoted text does not end or
// holds an escape that is not one.
std::optional<std::vector<PropertiesToken>> propertiesTokensOf(const QString& line, QString& problem) {
    std::vector<PropertiesToken> tokens;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        // A fourth token is refused, because the longest valid line, pair "KEY" "VALUE", has
        // three.
        if (tokens.size() >= 3) {
            problem = PropertiesTexts::tr("expected KEY \"VALUE\", found more after the value");
            return std::nullopt;
        }
        PropertiesToken token;
        if (line[i] == QLatin1Char('"')) {
            token.inQuotes = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line[i++];
                if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                }
                if (c != QLatin1Char('\\')) {
                    token.text.append(c);
                    continue;
                }
                // A backslash at the very end of the line gives a null QChar, which falls to the
                // error below.
                const QChar e = i < n ? line[i++] : QChar();
                switch (e.unicode()) {
                case '"': token.text.append(QLatin1Char('"')); break;
                case '\\': token.text.append(QLatin1Char('\\')); break;
                case 'n': token.text.append(QLatin1Char('\n')); break;
                case 'r': token.text.append(QLatin1Char('\r')); break;
                case 't': token.text.append(QLatin1Char('\t')); break;
                default:
                    problem = PropertiesTexts::tr("\"\\%1\" is no escape (expected \\\" \\\\ \\n "
                                                  "\\r or \\t)")
                                  .arg(shownText(QString(e)));
                    return std::nullopt;
                }
            }
            if (!closed) {
                problem = PropertiesTexts::tr("a text in quotes does not end");
                return std::nullopt;
            }
        } else {
            // An unquoted token runs to the next space, so a quote inside it stays as text: ab"c
            // is one token.
            const qsizetype start = i;
            while (i < n && !line[i].isSpace())
                ++i;
            token.text = line.mid(start, i - start);
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// The properties of one "chant N" block, gathered here before they are put into the chants.
struct PropertiesPart {
    int chant = 0;  // 0-based
    ChantProperties properties;
};

class PropertiesParser {
public:
    PropertiesParser(const QString& fileName, const std::vector<Chant>& chants,
                     const ReaderMessageSink& messages)
        : fileName_(fileName), chants_(chants), messages_(messages) {}

    bool parse(const QByteArray& data, std::vector<PropertiesPart>& parts, ReadError* error) {
        error_ = error;
        if (data.size() > kMaxPropertiesFileBytes)
            return fail(0, fileTooLarge(data.size(), kMaxPropertiesFileBytes));
        QByteArrayView bytes(data);
        // A UTF-8 byte order mark is skipped, so that the format line still matches.
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(bytes);
        if (decoder.hasError())
            return fail(0, PropertiesTexts::tr("is not UTF-8 text"));
        int lineNumber = 0;
        qsizetype at = 0;
        bool first = true;
        while (at < text.size()) {
            qsizetype end = text.indexOf(QLatin1Char('\n'), at);
            if (end < 0)
                end = text.size();
            ++lineNumber;
            // The one extra character allows for the '\r' of a CRLF line, which is chopped only
            // after this check.
            if (end - at > kMaxPropertiesLineChars + 1)
                return fail(lineNumber, PropertiesTexts::tr("the line is longer than %1 characters")
                                            .arg(kMaxPropertiesLineChars));
            QString line = text.mid(at, end - at);
            at = end + 1;
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            // The first line must be the format line even when it is blank or starts with #, since
            // this check comes before the skipping of those lines.
            if (first) {
                first = false;
                if (line.trimmed().toUtf8() != kPropertiesFirstLine)
                    return fail(lineNumber,
                                PropertiesTexts::tr("expected \"%1\", found \"%2\"")
                                    .arg(QString::fromLatin1(kPropertiesFirstLine), shownText(line)));
                continue;
            }
            const QString trimmed = line.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
                continue;
            if (!parseLine(lineNumber, trimmed, parts))
                return false;
        }
        // This is still true only when the decoded text is empty, as in an empty file or one
        // holding only a byte order mark.
        if (first)
            return fail(0, PropertiesTexts::tr("is empty"));
        return true;
    }

private:
    bool fail(int line, const QString& what) {
        if (error_)
            *error_ = ReadError{fileName_, line, what};
        return false;
    }

    bool parseLine(int line, const QString& text, std::vector<PropertiesPart>& parts) {
        QString problem;
        const auto tokens = propertiesTokensOf(text, problem);
        if (!tokens)
            return fail(line, problem);
        const std::vector<PropertiesToken>& t = *tokens;
        // t is never empty here, because parse passes only lines that are not blank.
        if (!t.front().inQuotes && t.front().text == QLatin1String("chant")) {
            bool ok = false;
            // ok stays false for a wrong token count, a quoted number, or text that is no number.
            // For example, "chant 3" opens the part for chant index 2.
            const qint64 n = t.size() == 2 && !t[1].inQuotes ? t[1].text.toLongLong(&ok) : 0;
            if (!ok || n < 1 || n > kMaxCount)
                return fail(line, PropertiesTexts::tr("expected \"chant NUMBER\" with a number "
                                                      "from 1 to %1")
                                      .arg(kMaxCount));
            // Each chant number may start only one block in the file.
            for (const PropertiesPart& part : parts) {
                if (part.chant == n - 1)
                    return fail(line, PropertiesTexts::tr("chant %1 was given before").arg(n));
            }
            parts.push_back(PropertiesPart{static_cast<int>(n - 1), {}});
            // A chant beyond the chant file is no error: its block is kept and reported, and
            // parseProperties leaves it out later.
            if (n > static_cast<qint64>(chants_.size()) && messages_)
                messages_(ReaderMessage{
                    PropertiesTexts::tr("the chant file has no chant %1: its properties are "
                                        "left out")
                        .arg(n),
                    line});
            return true;
        }
        // Entries that come before the first "chant" line have no chant to belong to.
        if (parts.empty())
            return fail(line, PropertiesTexts::tr("expected \"chant NUMBER\" before \"%1\"")
                                  .arg(shownText(text)));
        const bool pair = !t[0].inQuotes && t[0].text == QLatin1String("pair");
        const PropertyFieldInfo* field = t[0].inQuotes ? nullptr : propertyFieldOfKey(t[0].text);
        if (!pair && !field)
            return fail(line, PropertiesTexts::tr("expected a field (siglum, folio, ..., notes) or "
                                                  "\"pair\", found \"%1\"")
                                  .arg(shownText(t[0].text)));
        // The value is the second token of KEY "VALUE" and the third of pair "KEY" "VALUE". A
        // field key must be unquoted, while a pair's key must be quoted.
        const size_t valueAt = pair ? 2 : 1;
        // field is null only when pair is true, so field->key is read only on the field branch.
        if (t.size() != valueAt + 1 || !t[valueAt].inQuotes || (pair && !t[1].inQuotes))
            return fail(line, pair ? PropertiesTexts::tr("expected pair \"KEY\" \"VALUE\"")
                                   : PropertiesTexts::tr("expected %1 \"VALUE\"")
                                         .arg(QLatin1String(field->key)));
        const QString& value = t[valueAt].text;
        if (pair && t[1].text.isEmpty())
            return fail(line, PropertiesTexts::tr("the key of a pair is empty"));
        if (pair && t[1].text.size() > kMaxPropertyKeyChars)
            return fail(line, PropertiesTexts::tr("the key is longer than %1 characters")
                                  .arg(kMaxPropertyKeyChars));
        if (value.isEmpty())
            return fail(line, PropertiesTexts::tr("the value is empty"));
        if (value.size() > kMaxPropertyValueChars)
            return fail(line, PropertiesTexts::tr("the value is longer than %1 characters")
                                  .arg(kMaxPropertyValueChars));
        ChantProperties& properties = parts.back().properties;
        // The limit counts pairs and fields together, and it is checked before either is added.
        if (properties.entries().size() >= static_cast<size_t>(kMaxPropertyEntries))
            return fail(line, PropertiesTexts::tr("a chant has more than %1 entries")
                                  .arg(kMaxPropertyEntries));
        if (pair) {
            properties.addPair(t[1].text, value);
            return true;
        }
        // An empty value is refused above, so an empty value here means the field was not given
        // yet. Fields may appear once per chant; pairs are not checked for repeated keys here.
        if (!properties.value(field->field).isEmpty())
            return fail(line, PropertiesTexts::tr("the field \"%1\" was given before")
                                  .arg(QLatin1String(field->key)));
        properties.set(field->field, value);
        return true;
    }

    QString fileName_;
    const std::vector<Chant>& chants_;
    const ReaderMessageSink& messages_;
    ReadError* error_ = nullptr;
};

}  // namespace

QString propertiesPathFor(const QString& chantPath) {
    const QFileInfo info(chantPath);
    const QString suffix = info.suffix();
    QString base = chantPath;
    if (!suffix.isEmpty() && !info.completeBaseName().isEmpty())
        base.chop(suffix.size() + 1);
    return base + QStringLiteral(".properties");
}

bool hasProperties(const std::vector<Chant>& chants) {
    for (const Chant& chant : chants) {
        if (!chant.properties.isEmpty())
            return true;
    }
    return false;
}

// Chants without properties get no block, and blocks are numbered from 1 by position, so the
// numbers may skip. Field keys are written unquoted, as the parser requires.
QByteArray serializeProperties(const std::vector<Chant>& chants) {
    QByteArray out = kPropertiesFirstLine + '\n';
    for (size_t c = 0; c < chants.size(); ++c) {
        const ChantProperties& properties = chants[c].properties;
        if (properties.isEmpty())
            continue;
        out += "chant " + QByteArray::number(static_cast<qulonglong>(c + 1)) + '\n';
        for (const PropertyEntry& e : properties.entries()) {
            out += e.pair ? "pair " + quotedProperty(e.key) : e.key.toUtf8();
            out += ' ' + quotedProperty(e.value) + '\n';
        }
    }
    return out;
}

bool parseProperties(const QByteArray& data, const QString& fileName,
                     std::vector<Chant>& chants, const ReaderMessageSink& messages,
                     ReadError* error) {
    std::vector<PropertiesPart> parts;
    PropertiesParser parser(fileName, chants, messages);
    if (!parser.parse(data, parts, error))
        return false;
    // Everything was read: only now are the chants changed.
    for (Chant& chant : chants)
        chant.properties = ChantProperties();
    // Each chant was cleared just above, so a chant with no block ends with no properties. Blocks
    // past the end of chants are dropped here.
    for (PropertiesPart& part : parts) {
        if (part.chant < static_cast<int>(chants.size()))
            chants[static_cast<size_t>(part.chant)].properties = std::move(part.properties);
    }
    return true;
}

// The file is parsed against no chants, so every block is out of range and dropped; only whether
// the file reads matters.
bool isReadablePropertiesFile(const QString& path) {
    QByteArray data;
    if (!readFileBytes(path, data, nullptr, kMaxPropertiesFileBytes))
        return false;
    std::vector<Chant> none;
    return parseProperties(data, path, none, ReaderMessageSink(), nullptr);
}

bool readPropertiesBeside(const QString& chantPath, std::vector<Chant>& chants,
                          const ReaderMessageSink& messages, ReadError* error) {
    const QString path = propertiesPathFor(chantPath);
    // When there is no file beside the chant file, that is no error, and the chants keep the
    // properties they had.
    if (!QFileInfo::exists(path))
        return true;
    QByteArray data;
    if (!readFileBytes(path, data, error, kMaxPropertiesFileBytes))
        return false;
    return parseProperties(data, path, chants, messages, error);
}

}  // namespace chant

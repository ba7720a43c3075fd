#include "interchange/gabc_headers.h"

#include "interchange/gabc_text.h"
#include "syntax/message_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace chant {

namespace {

struct GabcHeaderTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::GabcHeaders)
};

// The fields that GABC has a header for.
struct PropertyHeader {
    const char* header;
    PropertyField field;
};
constexpr PropertyHeader kPropertyHeaders[] = {
    {"office-part", PropertyField::Genre},
    {"occasion", PropertyField::Feast},
    {"mode", PropertyField::Mode},
    {"mode-differentia", PropertyField::Differentia},
    {"manuscript", PropertyField::Siglum},
    {"manuscript-reference", PropertyField::Folio},
    {"book", PropertyField::Source},
    {"transcriber", PropertyField::Transcriber},
    {"transcription-date", PropertyField::Date},
    {"user-notes", PropertyField::Notes},
};

QString propertyHeaderOf(PropertyField field) {
    for (const PropertyHeader& h : kPropertyHeaders) {
        if (h.field == field)
            return QLatin1String(h.header);
    }
    return QLatin1String(propertyFieldInfo(field).key);
}

// Characters a header line cannot hold as they are (a line end only between the lines of
// a value written over several).
bool breaksHeaderLine(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

bool isGabcHeaderName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]+(-[A-Za-z0-9]+)*$"));
    return pattern.match(name).hasMatch();
}

// A value as header text: on one line ("name: value;"), or, when it has lines of its
// own that read back as they are, over several lines ending in ";;".
QString propertyHeaderText(const QString& header, const QString& value, QStringList& warnings) {
    const QStringList lines = value.split(QLatin1Char('\n'));
    bool severalLines = lines.size() > 1 && value == value.trimmed();
    for (qsizetype i = 0; severalLines && i < lines.size(); ++i) {
        const QString line = lines[i];
        for (const QChar c : line)
            severalLines = severalLines && !breaksHeaderLine(c);
        // The first line must not end the value, no line may end it early.
        severalLines = severalLines && !line.trimmed().endsWith(QLatin1String(";;")) &&
                       !(i == 0 && gabcHeaderLineValue(line).has_value());
    }
    if (severalLines)
        return header + QStringLiteral(": ") + value + QStringLiteral(";;\n");
    bool changed = false;
    const QString written = gabcHeaderValue(value, &changed);
    if (changed)
        warnings.append(GabcHeaderTexts::tr("the header \"%1\" is written with its line ends "
                                            "as spaces and without spaces at its ends")
                            .arg(header));
    return header + QStringLiteral(": ") + written + QStringLiteral(";\n");
}

}  // namespace

bool isOwnGabcHeader(const QString& header) {
    return header == QLatin1String("name") || header == QLatin1String("short-name") ||
           header == QLatin1String("nabc-lines") || header == QLatin1String("staff-lines");
}

void keepGabcHeader(ChantProperties& properties, const QString& header, const QString& read) {
    // A tab or another control character stands for a space, as it does for Gregorio; the
    // line ends of a value over several lines stay.
    QString value = read;
    for (QChar& c : value) {
        if (breaksHeaderLine(c) && c != QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    value = value.trimmed();
    if (value.isEmpty())
        return;
    for (const PropertyHeader& h : kPropertyHeaders) {
        if (header == QLatin1String(h.header) && properties.value(h.field).isEmpty()) {
            properties.set(h.field, value);
            return;
        }
    }
    // A field without a header of its own is written under its key: read it back there.
    if (const PropertyFieldInfo* info = propertyFieldOfKey(header)) {
        if (propertyHeaderOf(info->field) == header && properties.value(info->field).isEmpty()) {
            properties.set(info->field, value);
            return;
        }
    }
    properties.addPair(header, value);
}

QString gabcHeaderLines(const ChantProperties& properties, QStringList& warnings) {
    QString out;
    for (const PropertyEntry& e : properties.entries()) {
        if (!e.pair) {
            const PropertyFieldInfo* info = propertyFieldOfKey(e.key);
            if (info)
                out += propertyHeaderText(propertyHeaderOf(info->field), e.value, warnings);
            continue;
        }
        if (!isGabcHeaderName(e.key) || isOwnGabcHeader(e.key)) {
            warnings.append(GabcHeaderTexts::tr("the pair \"%1\" is left out: GABC has no "
                                                "header of that name for it")
                                .arg(shownText(e.key)));
            continue;
        }
        out += propertyHeaderText(e.key, e.value, warnings);
    }
    return out;
}

}  // namespace chant

/*
 * Keeps, per syllable, what a GABC line cannot carry itself, as one line of space-separated
 * fields: the syllable fields (text, verse, phrase) first, then for each neume a number "nN"
 * followed by that neume's own fields. formatKept writes such a line from a KeptSyllable,
 * parseKept reads it back into one, and applyKept lays one kept neume onto the neume the import
 * built from the score. Texts travel in double quotes with backslash escapes, so quoted and
 * unquote must stay inverse; values with no name or symbol travel as "#n". A named detail is
 * written by name and turned back into a code only in applyKept, against the neume's type at that
 * moment.
 */
#include "interchange/gabc_kept_data.h"

#include "catalogue/neume_catalogue.h"
#include "interchange/gabc_import_rules.h"
#include "interchange/nabc_table.h"
#include "model/vocabularies.h"

#include <QCoreApplication>

namespace chant {

namespace {

// Gives tr() to the free functions below; the macro files every message here under the context
// chant::GabcKeptData.
struct KeptDataTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::GabcKeptData)
};

// Puts a backslash before each quote and backslash, and writes newline and carriage return as \n
// and \r, so that unquote gives the text back; for example, a"b becomes "a\"b".
QString quoted(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\r')) {
            out += QStringLiteral("\\r");
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// Reads a text in double quotes at the start of `s`; `used` is how much it took.
bool unquote(QStringView s, QString& text, qsizetype& used) {
    // Fails when `s` does not open with a quote, leaving `text` and `used` as they were.
    if (s.isEmpty() || s[0] != QLatin1Char('"'))
        return false;
    text.clear();
    for (qsizetype i = 1; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('"')) {
            used = i + 1;
            return true;
        }
        // A backslash takes the next character as it is, except n and r. A backslash as the very
        // last character is kept as text, and the loop then ends without a closing quote, so the
        // read fails.
        if (c == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar e = s[++i];
            text += e == QLatin1Char('n')   ? QChar(u'\n')
                    : e == QLatin1Char('r') ? QChar(u'\r')
                                            : e;
        } else {
            text += c;
        }
    }
    return false;
}

// Verse, phrase, liquescent and quilisma are written as 1 or 0, the only strings readFlag accepts.
QString flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// The "#n" spelling for a stored number that has no name or symbol; readKindAndValue and
// readNoteList read it back.
QString numberOutside(int value) { return QStringLiteral("#%1").arg(value); }

// An empty value gives "", so the detail is written as "K:" and reads back as empty; an integer
// gives #n, and text a quoted string.
QString taggedText(const TaggedValue& value) {
    if (value.isEmpty())
        return QString();
    if (value.isInteger())
        return numberOutside(value.toInt());
    return quoted(value.toText());
}

// Spells a neume's detail. For code details the words come first: 0 is "none", 1 to 4 are the
// plain detail words, and a code above 4 is named detail code − 4 of the neume's type. So with two
// named details, code 6 becomes named:"<second name>". A code past the type's named details, or
// any other detail kind, falls back to KIND:VALUE with the kind's stored number.
QString detailField(const std::pair<DetailKind, TaggedValue>& details, qint16 typeIndex,
                    const NeumeCatalogue& catalogue) {
    const auto& [kind, value] = details;
    if (kind == DetailKind::Code && (value.isInteger() || value.isEmpty())) {
        const int code = value.toInt();
        if (code == 0)
            return QStringLiteral("none");
        if (code >= 1 && code <= 4)
            return QLatin1String(NabcTable::plainDetailWords()[code - 1]);
        // `typeIndex` is that of the score neume being written, not a kept type, so the name is
        // looked up under the type the neume has when the line is formatted.
        if (code - 4 <= catalogue.detailCount(typeIndex))
            return QStringLiteral("named:") + quoted(catalogue.detailName(code - 4, typeIndex));
    }
    return QStringLiteral("%1:%2").arg(storedNumber(kind)).arg(taggedText(value));
}

// Joins one spelling per note with commas and no spaces, matching readNoteList's split on commas.
template <typename T, typename F>
QString noteList(const std::vector<T>& values, F spell) {
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(values.size()));
    for (const T v : values)
        parts.append(spell(v));
    return parts.join(QLatin1Char(','));
}

// A position without a symbol goes out as its stored number, e.g. #7.
QString relPosSpelling(RelPos v) {
    const QString symbol = relPosSymbol(v);
    return symbol.isEmpty() ? numberOutside(storedNumber(v)) : symbol;
}

// Lengths go out as the first letter of their word. The reader checks that letter against the
// lengths in order, so the first length whose word starts with it is the one read.
QString lengthSpelling(NoteLength v) {
    const QString word = lengthWord(v);
    return word.isEmpty() ? numberOutside(storedNumber(v)) : word.left(1);
}

// One field: key=value, or a neume number "n2".
struct Field {
    QString key;
    QString value;  // as written, quotes and all
    bool hasValue = false;
};

// Splits on whitespace into KEY or KEY=VALUE. A value runs to the next whitespace, but a quoted
// part is skipped whole through unquote. So text="a b" n1 yields the field text with value "a b"
// (quotes kept), then n1 without a value. The only failure is a quote that never closes.
bool splitFields(QStringView s, std::vector<Field>& fields, QString* problem) {
    qsizetype at = 0;
    while (at < s.size()) {
        if (s[at].isSpace()) {
            ++at;
            continue;
        }
        Field field;
        const qsizetype start = at;
        // A key stops at "=" as well as at whitespace, so "n1" with no "=" becomes a field without
        // a value.
        while (at < s.size() && !s[at].isSpace() && s[at] != QLatin1Char('='))
            ++at;
        field.key = s.mid(start, at - start).toString();
        if (at < s.size() && s[at] == QLatin1Char('=')) {
            field.hasValue = true;
            ++at;
            const qsizetype valueStart = at;
            while (at < s.size() && !s[at].isSpace()) {
                if (s[at] == QLatin1Char('"')) {
                    QString ignored;
                    qsizetype used = 0;
                    if (!unquote(s.mid(at), ignored, used)) {
                        *problem =
                            KeptDataTexts::tr("a text in double quotes has no closing quote");
                        return false;
                    }
                    at += used;
                } else {
                    ++at;
                }
            }
            field.value = s.mid(valueStart, at - valueStart).toString();
        }
        fields.push_back(std::move(field));
    }
    return true;
}

bool readFlag(const Field& f, bool& value, QString* problem) {
    if (f.value == QLatin1String("0") || f.value == QLatin1String("1")) {
        value = f.value == QLatin1String("1");
        return true;
    }
    *problem = KeptDataTexts::tr("%1 takes 0 or 1, got \"%2\"").arg(f.key, f.value);
    return false;
}

// The whole value must be one quoted text; anything after the closing quote, as in "a"b, fails.
bool readQuotedWhole(const Field& f, QString& text, QString* problem) {
    qsizetype used = 0;
    if (unquote(f.value, text, used) && used == f.value.size())
        return true;
    *problem = KeptDataTexts::tr("%1 takes a text in double quotes").arg(f.key);
    return false;
}

// "K:" followed by a text in quotes, #N or nothing.
bool readKindAndValue(const Field& f, qint16& kind, TaggedValue& value, QString* problem) {
    // KIND must be a number before the first colon; with no colon, or a colon in first place, the
    // read fails. The kind must fit in 16 bits. After the colon, nothing gives an empty value, #N
    // a 16-bit integer, and a quoted text covering the rest a text. For example, 2:#-5 gives kind
    // 2 and integer -5.
    const qsizetype colon = f.value.indexOf(QLatin1Char(':'));
    bool ok = false;
    const int k = colon > 0 ? f.value.left(colon).toInt(&ok) : 0;
    if (!ok || k < -32768 || k > 32767) {
        *problem = KeptDataTexts::tr("%1 takes KIND:VALUE, got \"%2\"").arg(f.key, f.value);
        return false;
    }
    kind = static_cast<qint16>(k);
    const QString rest = f.value.mid(colon + 1);
    if (rest.isEmpty()) {
        value = TaggedValue();
        return true;
    }
    if (rest.startsWith(QLatin1Char('#'))) {
        const int n = rest.mid(1).toInt(&ok);
        if (ok && n >= -32768 && n <= 32767) {
            value = TaggedValue::integer(static_cast<qint16>(n));
            return true;
        }
    } else {
        QString text;
        qsizetype used = 0;
        if (unquote(rest, text, used) && used == rest.size()) {
            value = TaggedValue::text(text);
            return true;
        }
    }
    *problem = KeptDataTexts::tr("%1 has a value that is no text, number or nothing").arg(f.key);
    return false;
}

// A list of note values: each as `parse` reads it, or "#n" for the value numbered n (one
// without a name), made by `fromNumber`.
template <typename T, typename Parse, typename FromNumber>
bool readNoteList(const Field& f, std::vector<T>& values, Parse parse, FromNumber fromNumber,
                  QString* problem) {
    // The value is split on every comma, and each part must read or the whole field fails; the
    // callers then drop the partly filled list.
    values.clear();
    for (const QString& part : f.value.split(QLatin1Char(','))) {
        std::optional<T> value;
        if (part.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const int v = part.mid(1).toInt(&ok);
            if (ok && v >= -32768 && v <= 32767)
                value = fromNumber(static_cast<qint16>(v));
        } else {
            value = parse(part);
        }
        if (!value) {
            *problem =
                KeptDataTexts::tr("%1 has \"%2\", which is no value of a note").arg(f.key, part);
            return false;
        }
        values.push_back(*value);
    }
    return true;
}

// Reads one field of the current neume into `n`. Each key fills its own member, so a repeated key
// overwrites the earlier value, and any key not handled here is an error.
bool readNeumeField(const Field& f, const NeumeCatalogue& catalogue, KeptNeume& n,
                    QString* problem) {
    if (f.key == QLatin1String("type")) {
        // type=none sets the type to 0. A type name must be one the catalogue finds, since a
        // result of 0 is taken as not found.
        if (f.value == QLatin1String("none")) {
            n.typeIndex = 0;
            return true;
        }
        QString name;
        if (!readQuotedWhole(f, name, problem))
            return false;
        const qint16 t = catalogue.findType(name);
        if (t == 0) {
            *problem = KeptDataTexts::tr("the catalogue has no neume type \"%1\"").arg(name);
            return false;
        }
        n.typeIndex = t;
        return true;
    }
    if (f.key == QLatin1String("liquescent") || f.key == QLatin1String("quilisma")) {
        bool value = false;
        if (!readFlag(f, value, problem))
            return false;
        (f.key == QLatin1String("liquescent") ? n.liquescent : n.quilisma) = value;
        return true;
    }
    // Read in the order detailField spells it: none, then the four plain words, then named:"...",
    // and last KIND:VALUE.
    if (f.key == QLatin1String("detail")) {
        if (f.value == QLatin1String("none")) {
            n.details = std::make_pair(DetailKind::Code, TaggedValue::integer(0));
            return true;
        }
        for (int d = 1; d <= 4; ++d) {
            if (f.value == QLatin1String(NabcTable::plainDetailWords()[d - 1])) {
                n.details = std::make_pair(DetailKind::Code, TaggedValue::integer(static_cast<qint16>(d)));
                return true;
            }
        }
        // Kept as a name only; applyKept turns it into a code once the neume's type is known. It
        // leaves `details` untouched, so both may be set.
        if (f.value.startsWith(QLatin1String("named:"))) {
            QString name;
            qsizetype used = 0;
            const QString rest = f.value.mid(6);
            if (!unquote(rest, name, used) || used != rest.size()) {
                *problem = KeptDataTexts::tr("detail=named: takes a name in double quotes");
                return false;
            }
            n.namedDetail = name;
            return true;
        }
        qint16 kind = 0;
        TaggedValue value;
        if (!readKindAndValue(f, kind, value, problem))
            return false;
        n.details = std::make_pair(detailKindFromStored(kind), value);
        return true;
    }
    if (f.key == QLatin1String("intervals")) {
        qint16 kind = 0;
        TaggedValue value;
        if (!readKindAndValue(f, kind, value, problem))
            return false;
        n.intervals = std::make_pair(intervalKindFromStored(kind), value.toText());
        return true;
    }
    if (f.key == QLatin1String("rel")) {
        std::vector<RelPos> values;
        if (!readNoteList(f, values, [](const QString& s) { return relPosOfSymbol(s); },
                          relPosFromStored, problem))
            return false;
        n.relPos = std::move(values);
        return true;
    }
    if (f.key == QLatin1String("len")) {
        std::vector<NoteLength> values;
        if (!readNoteList(f, values, [](const QString& s) -> std::optional<NoteLength> {
                for (int i = 0; i < kNoteLengthCount; ++i) {
                    if (s == lengthWord(noteLengthAt(i)).left(1))
                        return noteLengthAt(i);
                }
                return std::nullopt;
            }, noteLengthFromStored, problem))
            return false;
        n.lengths = std::move(values);
        return true;
    }
    // Marks are written unsigned (0 to 65535) and cast back to 16 bits here, so a stored -1 goes
    // out as 65535 and comes back as -1.
    if (f.key == QLatin1String("mark")) {
        std::vector<qint16> values;
        if (!readNoteList(f, values, [](const QString& s) -> std::optional<qint16> {
                bool ok = false;
                const int v = s.toInt(&ok);
                if (ok && v >= 0 && v <= 0xFFFF)
                    return static_cast<qint16>(v);
                return std::nullopt;
            }, [](qint16 v) { return v; }, problem))
            return false;
        n.marks = std::move(values);
        return true;
    }
    *problem = KeptDataTexts::tr("unknown field \"%1\"").arg(f.key);
    return false;
}

// True only when the kept list exists and has one entry per note. An absent list is no problem; a
// list of another length is reported and not applied.
template <typename T>
bool sameSize(const std::optional<std::vector<T>>& values, const Neume& neume,
              const char* field, QStringList& problems) {
    if (!values)
        return false;
    if (values->size() == neume.notes.size())
        return true;
    problems.append(KeptDataTexts::tr("%1 lists %2 notes, the neume has %3")
                        .arg(QLatin1String(field))
                        .arg(values->size())
                        .arg(neume.notes.size()));
    return false;
}

}  // namespace

// A kept neume is empty when none of its optionals is set; formatKept leaves such a neume out of
// the line.
bool KeptNeume::isEmpty() const {
    return !typeIndex && !liquescent && !quilisma && !details && !namedDetail && !intervals &&
           !relPos && !lengths && !marks;
}

// Empty means no syllable field is set and every kept neume is empty.
bool KeptSyllable::isEmpty() const {
    if (text || verse || phrase)
        return false;
    for (const auto& [number, neume] : neumes) {
        if (!neume.isEmpty())
            return false;
    }
    return true;
}

// Writes the fields in the order parseKept accepts: syllable fields first, then, for each
// non-empty kept neume, its number and its set fields. Unset fields produce nothing, so an empty
// KeptSyllable gives "".
QString formatKept(const KeptSyllable& kept, const std::vector<Neume>& neumes,
                   const NeumeCatalogue& catalogue) {
    QStringList fields;
    if (kept.text)
        fields.append(QStringLiteral("text=") + quoted(*kept.text));
    if (kept.verse)
        fields.append(QStringLiteral("verse=") + flag(*kept.verse));
    if (kept.phrase)
        fields.append(QStringLiteral("phrase=") + flag(*kept.phrase));
    for (const auto& [number, n] : kept.neumes) {
        if (n.isEmpty())
            continue;
        fields.append(QStringLiteral("n%1").arg(number));
        // The score neume with this number (counted from 1) gives the type under which a detail
        // code is named; a number outside `neumes` uses type 0.
        const qint16 typeIndex =
            number >= 1 && static_cast<size_t>(number) <= neumes.size()
                ? neumes[static_cast<size_t>(number - 1)].typeIndex
                : qint16(0);
        if (n.typeIndex)
            fields.append(*n.typeIndex == 0
                              ? QStringLiteral("type=none")
                              : QStringLiteral("type=") + quoted(catalogue.neumeName(*n.typeIndex)));
        if (n.liquescent)
            fields.append(QStringLiteral("liquescent=") + flag(*n.liquescent));
        if (n.quilisma)
            fields.append(QStringLiteral("quilisma=") + flag(*n.quilisma));
        if (n.details)
            fields.append(QStringLiteral("detail=") + detailField(*n.details, typeIndex, catalogue));
        if (n.namedDetail)
            fields.append(QStringLiteral("detail=named:") + quoted(*n.namedDetail));
        if (n.intervals)
            fields.append(QStringLiteral("intervals=%1:%2")
                              .arg(storedNumber(n.intervals->first))
                              .arg(quoted(n.intervals->second)));
        if (n.relPos)
            fields.append(QStringLiteral("rel=") + noteList(*n.relPos, relPosSpelling));
        if (n.lengths)
            fields.append(QStringLiteral("len=") + noteList(*n.lengths, lengthSpelling));
        if (n.marks)
            fields.append(QStringLiteral("mark=") +
                          noteList(*n.marks, [](qint16 v) { return QString::number(static_cast<quint16>(v)); }));
    }
    return fields.join(QLatin1Char(' '));
}

// Reads a line as formatKept writes it. Fields before the first neume number may only be text,
// verse or phrase. After nN, every field belongs to that neume until the next number, so text
// after n1 is reported as an unknown neume field. `kept` changes only on success, and `problem`,
// when not null, gets the first reason for a failure.
bool parseKept(QStringView fields, const NeumeCatalogue& catalogue, KeptSyllable& kept,
               QString* problem) {
    QString why;
    std::vector<Field> list;
    if (!splitFields(fields, list, &why)) {
        if (problem)
            *problem = why;
        return false;
    }
    KeptSyllable read;
    KeptNeume* current = nullptr;
    for (const Field& f : list) {
        bool ok = true;
        if (!f.hasValue) {
            bool number = false;
            const int n = f.key.startsWith(QLatin1Char('n')) ? f.key.mid(1).toInt(&number) : 0;
            // Neume numbers run from 1 to kMaxCount; any other key without "=" is an error.
            if (!number || n < 1 || n > kMaxCount) {
                why = KeptDataTexts::tr(
                          "expected a field KEY=VALUE or a neume number (n1), got "
                          "\"%1\"")
                          .arg(f.key);
                ok = false;
            } else {
                // The same number given twice goes on filling the same kept neume, which is
                // created on first use.
                current = &read.neumes[n];
            }
        } else if (!current && f.key == QLatin1String("text")) {
            QString text;
            ok = readQuotedWhole(f, text, &why);
            read.text = text;
        } else if (!current && (f.key == QLatin1String("verse") || f.key == QLatin1String("phrase"))) {
            bool value = false;
            ok = readFlag(f, value, &why);
            (f.key == QLatin1String("verse") ? read.verse : read.phrase) = value;
        } else if (current) {
            ok = readNeumeField(f, catalogue, *current, &why);
        } else {
            why = KeptDataTexts::tr("field \"%1\" before a neume number").arg(f.key);
            ok = false;
        }
        if (!ok) {
            if (problem)
                *problem = why;
            return false;
        }
    }
    kept = std::move(read);
    return true;
}

// Lays a kept neume onto one the import built, and order matters. The type comes first, so a named
// detail is looked up under the kept type. Details come before setLengthsFromDetail, so lengths
// follow the kept detail, and kept lengths come after it so that they override. A per-note list of
// the wrong length is reported in `problems` and skipped, while the other lists still apply.
void applyKept(const KeptNeume& kept, Neume& neume, const NeumeCatalogue& catalogue,
               QStringList& problems) {
    if (kept.typeIndex)
        neume.typeIndex = *kept.typeIndex;
    if (kept.liquescent)
        neume.liquescent = *kept.liquescent;
    if (kept.quilisma)
        neume.quilisma = *kept.quilisma;
    if (kept.details) {
        neume.detailKind = kept.details->first;
        neume.details = kept.details->second;
    }
    if (kept.namedDetail) {
        qint16 code = 0;
        // The k-th named detail of the type has code k + 4. If a name appears more than once, the
        // last match wins; with no match, the neume keeps its detail and a problem is added.
        for (int k = 1; k <= catalogue.detailCount(neume.typeIndex); ++k) {
            if (catalogue.detailName(k, neume.typeIndex) == *kept.namedDetail)
                code = static_cast<qint16>(k + 4);
        }
        if (code > 0) {
            neume.detailKind = DetailKind::Code;
            neume.details = TaggedValue::integer(code);
        } else {
            problems.append(KeptDataTexts::tr("neume type \"%1\" has no named detail \"%2\"")
                                .arg(catalogue.neumeName(neume.typeIndex), *kept.namedDetail));
        }
    }
    if (kept.intervals) {
        neume.intervalKind = kept.intervals->first;
        neume.intervals = kept.intervals->second;
    }
    // Runs even when no detail was kept, so every note's length is reset from the neume's current
    // detail before any kept lengths apply.
    setLengthsFromDetail(neume, catalogue);
    if (sameSize(kept.lengths, neume, "len", problems)) {
        for (size_t j = 0; j < neume.notes.size(); ++j)
            neume.notes[j].length = (*kept.lengths)[j];
    }
    if (sameSize(kept.relPos, neume, "rel", problems)) {
        for (size_t j = 0; j < neume.notes.size(); ++j)
            neume.notes[j].relPos = (*kept.relPos)[j];
    }
    if (sameSize(kept.marks, neume, "mark", problems)) {
        for (size_t j = 0; j < neume.notes.size(); ++j)
            neume.notes[j].mark = (*kept.marks)[j];
    }
}

}  // namespace chant

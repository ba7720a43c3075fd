/*
 * Reads a GABC score's bytes into a Chant, listing every problem it finds before refusing the
 * import. read() checks the size and the UTF-8; readHeader() takes the fields up to "%%";
 * readBody() walks the body character by character, building syllable text and passing each
 * parenthesised group to readGroup(). readGroup() splits the group at "|" into GABC snippets for
 * readGabcSnippet() and NABC lines for the neumes. Each clef appends to segments_ and each note
 * keeps the index of its clef, so buildChant() can compute per-clef offsets over the whole score
 * before buildNeumes() types each neume. buildChant() runs only when no problem was recorded.
 */
#include "interchange/gabc_reader.h"

#include "catalogue/neume_catalogue.h"
#include "syntax/file_bytes.h"
#include "syntax/text_encoding.h"
#include "interchange/gabc_headers.h"
#include "interchange/gabc_import_rules.h"
#include "interchange/gabc_kept_data.h"
#include "interchange/gabc_staff.h"
#include "interchange/gabc_text.h"
#include "interchange/nabc_table.h"
#include "model/nabc_kept_text.h"
#include "model/vocabularies.h"
#include "syntax/message_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <climits>
#include <set>

namespace chant {

namespace {

// Gives the reader's messages a static tr() under the translation context chant::GabcReader, so
// free functions and the class share one set of translations.
struct GabcTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::GabcReader)
};

// A note as it stands in the score, before clef offsets are known: `position` is what
// gabcPosition() gives for its letter, relative to its clef's staff, and turns into a step only in
// buildChant()/buildNeumes() by adding its segment's offset.
struct RawNote {
    int position = 0;
    // Set by an "r" modifier not followed by a digit 1 to 8; hollow notes are left out of the span
    // and the out-of-range count in buildChant().
    bool hollow = false;
    // 'p' unless a modifier changed it: 'v' for v or V, 's' for s, 'o' for o or O, 'w' for w or W;
    // the last such modifier wins.
    char shape = 'p';
    int segment = 0;  // which clef it stands under
};

// A gabc snippet with the NABC snippet after it (if any).
struct RawPart {
    // Every note of the snippet in order; a repeated-shape modifier such as "gvv" adds one entry
    // per stroke.
    std::vector<RawNote> notes;
    // Indexes into `notes`, ascending; the first note always starts one. buildNeumes() cuts the
    // notes at these indexes when there is no NABC, and with no notes the list is empty, so no
    // neume is made.
    std::vector<size_t> neumeStarts;  // notes that begin a new square neume (after a space or "/")
    // The first NABC line after "|", trimmed; empty optional when the group had no "|", empty
    // string when "|" had nothing after it.
    std::optional<QString> nabc;
    QStringList moreNabcLines;  // the second and later NABC lines
    // Where the group (its text, if any) began, used for every warning about its neumes.
    int line = 0;
    int column = 0;
};

// One syllable as read: its trimmed text, the strongest bar seen before it, the parts of every
// group that added notes or NABC to it, and what a "%@" comment on its last notes' line kept.
struct RawSyllable {
    QString text;
    // Taken from pendingBar_ when the syllable is made; setFlagsAfterBar() turns it into the
    // syllable's flags, which a kept verse= or phrase= then overrides.
    GabcBar barBefore = GabcBar::None;
    std::vector<RawPart> parts;
    int line = 0;
    std::optional<KeptSyllable> kept;
    // The comment's own line, so that warnings about applying it point there rather than at the
    // syllable's first line.
    int keptLine = 0;
};

// The notes under one clef. `positions` collects every note read under it and is moved out to
// readScoreOffsets() in buildChant(), which leaves it empty; `offset` is then what turns a
// position under this clef into a step.
struct Segment {
    GabcClef clef;
    std::vector<int> positions;
    int offset = 0;
};

// A text being read, with which of its characters were escaped (an escaped space is kept
// at the ends).
struct SyllableText {
    // The text with one entry in `escaped` per character; the two always grow and shrink together.
    QString text;
    std::vector<bool> escaped;
    // Counts only escaped "(" ("$("), while any ")" lowers it down to zero. readBody() then takes
    // a bare ")" as text while it is above zero, e.g. "$(Alleluia)" keeps both parentheses.
    int openParentheses = 0;  // "$(" not yet followed by a ")"

    void add(QChar c, bool isEscaped) {
        text += c;
        escaped.push_back(isEscaped);
        if (isEscaped && c == QLatin1Char('('))
            ++openParentheses;
        else if (c == QLatin1Char(')') && openParentheses > 0)
            --openParentheses;
    }
    // Every character is marked escaped, so the spaces of a tag's text survive trimmed() even at
    // the ends.
    void add(const QString& s) {
        for (const QChar c : s)
            add(c, true);
    }
    bool isEmpty() const { return text.isEmpty(); }
    void clear() {
        text.clear();
        escaped.clear();
        openParentheses = 0;
    }
    // Strips only unescaped whitespace at the ends: for " a " whose first space came from "$ ",
    // the first space stays and the last goes, giving " a".
    QString trimmed() const {
        qsizetype begin = 0;
        qsizetype end = text.size();
        while (begin < end && text[begin].isSpace() && !escaped[static_cast<size_t>(begin)])
            ++begin;
        while (end > begin && text[end - 1].isSpace() && !escaped[static_cast<size_t>(end - 1)])
            --end;
        return text.mid(begin, end - begin);
    }
};

// Longest stretch searched for the end of a tag, a bracket or a translation: a score
// holding many unclosed ones is then still read in time proportional to its length.
constexpr qsizetype kMaxTagLength = 64;
// Bounds the distance a closing "]", "</v>" or attribute end is looked for; past it the opening is
// reported as not closed.
constexpr qsizetype kMaxEnclosedLength = 4096;
// Most syllables named in the warning about notes without a letter.
constexpr qsizetype kNamedOutside = 8;
// Deepest nesting of square brackets inside notes.
constexpr int kMaxBracketDepth = 32;

// Where `needle` is found in `text` from `from` within `limit` characters, or -1.
qsizetype findWithin(const QString& text, QStringView needle, qsizetype from, qsizetype limit) {
    // The end is widened by the needle's length so that a needle beginning exactly at from + limit
    // still fits: with from 10, limit 4096 and "]", the view ends at 4107 and a match at 4106 is
    // found. Gives -1 when nothing is found or `from` is past the text.
    const qsizetype end = std::min(text.size(), from + limit + needle.size());
    const qsizetype at = QStringView(text).first(end).indexOf(needle, from);
    return at;
}

// findWithin() for searches that only move forward through one text: what was searched
// once is not searched again, so a score of a million unclosed "[" is read in time
// proportional to its length.
class ForwardSearch {
public:
    // Only holds a view of the needle: the members below pass string literals, which outlive the
    // reader.
    explicit ForwardSearch(QStringView needle) : needle_(needle) {}

    // `last` is the latest position a needle may begin at. A `from` outside the remembered clear
    // stretch starts afresh; otherwise a needle found earlier is reused if it is within the limit,
    // and a miss only searches from clearTo_ onwards. Example: "[" at 0 and 100 in a 200-character
    // text with no "]": the call from 0 searches up to 199 and sets clearTo_ to 200; the call from
    // 100 then returns -1 without searching again.
    qsizetype find(const QString& text, qsizetype from, qsizetype limit) {
        const qsizetype last = std::min(from + limit, text.size() - needle_.size());
        if (from < clearFrom_ || from > clearTo_) {
            clearFrom_ = clearTo_ = from;
            found_ = false;
        }
        if (found_)
            return clearTo_ <= last ? clearTo_ : -1;
        if (clearTo_ > last)
            return -1;
        // The view ends where a needle starting at `last` would end, so indexOf() cannot report
        // one that begins after the limit.
        const qsizetype at =
            QStringView(text).first(last + needle_.size()).indexOf(needle_, clearTo_);
        if (at >= 0) {
            clearTo_ = at;
            found_ = true;
            return at;
        }
        // A miss proves the whole stretch up to `last` clear; a later call from inside it with a
        // longer reach resumes here.
        clearTo_ = last + 1;
        return -1;
    }

private:
    QStringView needle_;
    // No needle begins in [clearFrom_, clearTo_); when found_, one begins at clearTo_.
    qsizetype clearFrom_ = 0;
    qsizetype clearTo_ = 0;
    bool found_ = false;
};

// A character escaped by "$" in notes and attributes: "$)", "$]", "$|" (not a line end).
bool escapesNext(QStringView text, qsizetype at) {
    // `at` must lie within the text. A "$" at the very end, or before a line end, escapes nothing
    // and stands as itself.
    return text[at] == QLatin1Char('$') && at + 1 < text.size() &&
           text[at + 1] != QLatin1Char('\n');
}

// The "]" that ends an attribute of the notes ("[alt:...]", "[cs:...]"): the first that
// no "$" escapes. Searches only move forward through one text, as ForwardSearch's do.
class AttributeEndSearch {
public:
    // The end from `from` within `limit` characters, or -1.
    qsizetype find(QStringView text, qsizetype from, qsizetype limit) {
        // The same caching as ForwardSearch::find(), scanning characters so an escaped "]" is
        // passed over. After an escape just before the limit, clearTo_ may land one past `last +
        // 1`, which only makes a later search begin past the skipped character.
        const qsizetype last = std::min(from + limit, text.size() - 1);
        if (from < clearFrom_ || from > clearTo_) {
            clearFrom_ = clearTo_ = from;
            found_ = false;
        }
        if (found_)
            return clearTo_ <= last ? clearTo_ : -1;
        qsizetype at = clearTo_;
        for (; at <= last; ++at) {
            // Steps over the escaped character too (the loop adds one more), so "$]" never ends
            // the attribute.
            if (escapesNext(text, at)) {
                ++at;
            } else if (text[at] == QLatin1Char(']')) {
                clearTo_ = at;
                found_ = true;
                return at;
            }
        }
        clearTo_ = at;
        return -1;
    }

private:
    qsizetype clearFrom_ = 0;
    qsizetype clearTo_ = 0;
    bool found_ = false;
};

// True when `at` begins an attribute of the notes: "[", a name and ":".
bool beginsAttribute(QStringView text, qsizetype at) {
    // Accepts one to eight lowercase letters after "[" followed by ":", e.g. "[alt:" or "[nv:";
    // nine letters, an uppercase letter or a missing ":" make it an ordinary bracket.
    qsizetype i = at + 1;
    while (i < text.size() && i - at <= 8 && text[i] >= QLatin1Char('a') &&
           text[i] <= QLatin1Char('z'))
        ++i;
    return i > at + 1 && i < text.size() && text[i] == QLatin1Char(':');
}

// The parts of a group's notes between the "|" that no "$" escapes (GABC, then NABC).
QStringList splitAtBars(const QString& content) {
    // Always gives at least one part: "ab" gives ["ab"], "ab|" gives ["ab", ""], and "a$|b" stays
    // whole because the escaped bar is skipped.
    QStringList parts;
    qsizetype from = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (escapesNext(content, i))
            ++i;
        else if (content[i] == QLatin1Char('|')) {
            parts << content.mid(from, i - from);
            from = i + 1;
        }
    }
    parts << content.mid(from);
    return parts;
}

// Holds everything one import gathers: the header's values, the raw syllables and clef segments of
// the body, and the problems and warnings. read() is to be called once per reader; importGabc()
// makes a fresh one each time.
class GabcReader {
public:
    GabcReader(const QString& fileName, const NeumeCatalogue& catalogue, const NabcTable& table)
        : fileName_(fileName), catalogue_(catalogue), table_(table) {}

    bool read(const QByteArray& data, GabcImport& result, ReadError* error);

private:
    // A problem that makes the score no GABC: reading goes on to find the others, and
    // nothing is imported.
    void problem(int line, int column, const QString& what) {
        // Only the first kKeptReaderMessages problems keep their text; errorCount_ counts all, so
        // report() can say how many more there were.
        if (errors_.size() < static_cast<size_t>(kKeptReaderMessages))
            errors_.push_back({line, column, what});
        ++errorCount_;
    }
    // A problem after which reading cannot go on.
    bool fail(int line, const QString& what) {
        // Column 0 makes report() print no column for it.
        problem(line, 0, what);
        return false;
    }
    void warn(int line, const QString& what) { warnings_.add({what, line}); }
    // A warning given once for its kind, at the first line it concerns.
    void warnOnce(const QString& kind, int line, const QString& what) {
        // set::insert() gives true only for a kind not met before, so each kind warns once per
        // import.
        if (warnedKinds_.insert(kind).second)
            warn(line, what);
    }
    // The same for kinds that carry a name from the score (a tag, an NABC glyph, a line),
    // of which a score may hold millions: past kMaxWarnedKinds of them, long after the kept
    // warnings are full, they are no longer remembered and each further warning of a new
    // one is only counted.
    void warnOncePerName(const QString& kind, int line, const QString& what) {
        // Once the set is full a new name is not stored, so each of its later warnings is passed
        // on to warnings_ again.
        if (warnedNames_.contains(kind))
            return;
        if (warnedNames_.size() < kMaxWarnedKinds)
            warnedNames_.insert(kind);
        warn(line, what);
    }
    static constexpr size_t kMaxWarnedKinds = 4096;
    // Guarantees the set fills only after warnings_ already holds as many warnings as it keeps.
    static_assert(kMaxWarnedKinds > static_cast<size_t>(kKeptReaderMessages));

    bool readHeader(const QStringList& lines, int& bodyLine);
    bool readBody(const QString& body, int firstLine);
    bool readTag(const QString& body, qsizetype& at, int& line, int column, SyllableText& text);
    bool readGroup(const QString& content, int line, int column, SyllableText& text,
                   bool spaceBefore);
    bool readGabcSnippet(const QString& snippet, int line, int column, RawPart& part,
                         std::optional<GabcBar>& bar, bool& onlyClefs, bool& onlyBars);
    bool buildChant(Chant& chant);
    // Makes the neumes of one part; `untyped` gets the numbers of neumes whose notes no
    // type fits (warned about unless the line's comment gives their type).
    bool buildNeumes(const RawPart& part, Syllable& syllable, std::optional<int>& previousStep,
                     std::vector<std::pair<int, int>>& untyped);
    ReadError report() const;

    // A reference to the caller's name: the reader must not outlive the string given to its
    // constructor.
    const QString& fileName_;
    const NeumeCatalogue& catalogue_;
    const NabcTable& table_;
    struct Problem {
        int line;
        int column;
        QString what;
    };
    std::vector<Problem> errors_;
    qint64 errorCount_ = 0;
    // A score written badly throughout would bury the reader in warnings: the first
    // ones are kept and the rest counted.
    ReaderMessages warnings_;
    std::set<QString> warnedKinds_;
    std::set<QString> warnedNames_;

    QString name_;
    QString shortName_;
    bool hasShortName_ = false;
    ChantProperties properties_;
    // 0 when the header gives no nabc-lines; readGroup() then still reads one NABC line if a group
    // holds "|".
    int nabcLines_ = 0;
    int staffLines_ = kGabcStaffLines;

    // Its first entry is the c3 clef read() adds before the body; each clef in the notes appends
    // another, and notes refer to the last one at the time they are read.
    std::vector<Segment> segments_;
    std::vector<RawSyllable> syllables_;
    // The strongest bar since the last syllable was made (by GabcBar's order, through std::max);
    // it becomes that next syllable's barBefore.
    GabcBar pendingBar_ = GabcBar::None;
    int bodyLine_ = 1;          // the first line after "%%"
    // A "%@" comment is taken only on this line, i.e. the line where the last syllable's ")"
    // stood.
    int lastSyllableLine_ = 0;  // line where the last syllable's notes ended; 0 after others
    // Set by readGroup(): false for a group holding only clefs or only bars, which made no
    // syllable.
    bool groupMadeSyllable_ = false;
    // Counted over the whole score, against kMaxGabcNotes, unlike the per-group count in
    // readGabcSnippet().
    qint64 notesRead_ = 0;
    // Where the closings of translations and of <v>, <sp> and <alt> were last looked for.
    ForwardSearch translationEnd_{u"]"};
    ForwardSearch verbatimEnd_{u"</v>"};
    ForwardSearch specialEnd_{u"</sp>"};
    ForwardSearch aboveEnd_{u"</alt>"};
    AttributeEndSearch attributeEnd_;
};

// Counts lines from 1 after the byte order mark is removed and checks each line apart; since "\n"
// is a single byte, a whole that fails always has a failing line, and 0 comes back only when every
// line is valid.
int lineOfFirstBadByte(QByteArrayView bytes) {
    int line = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\n') {
            if (!isValidUtf8(bytes.sliced(start, i - start)))
                return line;
            ++line;
            start = i + 1;
        }
    }
    return 0;
}

bool GabcReader::read(const QByteArray& data, GabcImport& result, ReadError* error) {
    QByteArrayView bytes(data);
    // A UTF-8 byte order mark is dropped before the checks, so it is neither reported as text nor
    // counted in line numbers.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    bool ok = true;
    // The size limit applies to the data as given, mark included; the message shows it in whole
    // megabytes (shift by 20).
    if (data.size() > kMaxGabcBytes) {
        ok = fail(0, GabcTexts::tr("the score is larger than %1 MB").arg(kMaxGabcBytes >> 20));
    } else if (!isValidUtf8(bytes)) {
        ok = fail(lineOfFirstBadByte(bytes), GabcTexts::tr("expected UTF-8 text"));
    }
    QStringList lines;
    int bodyLine = 0;
    if (ok) {
        lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
        for (QString& l : lines) {
            if (l.endsWith(QLatin1Char('\r')))
                l.chop(1);
        }
        ok = readHeader(lines, bodyLine);
    }
    if (ok) {
        // Notes before any clef stand under c3, as Gregorio reads them.
        Segment first;
        first.clef = GabcClef{'c', 3, false};
        segments_.push_back(first);
        bodyLine_ = bodyLine;
        // Rejoining from the first body line gives readBody() the body alone, with `bodyLine` as
        // the number of its first line.
        ok = readBody(lines.mid(bodyLine - 1).join(QLatin1Char('\n')), bodyLine);
    }
    Chant chant;
    // problem() records errors without making `ok` false, so both must be checked: the chant is
    // built only when nothing was recorded at all.
    if (ok && errors_.empty())
        ok = buildChant(chant);
    if (!ok || !errors_.empty()) {
        if (error)
            *error = report();
        return false;
    }
    result.chant = std::move(chant);
    // Warnings are handed over only on success; a refused score reports its errors alone.
    result.warnings = std::move(warnings_);
    return true;
}

// The first error gives the line and text of the returned error; each further kept one is appended
// on its own line in full "file:line" form through ReadError::toString(), and the number of those
// not kept closes the list.
ReadError GabcReader::report() const {
    ReadError e{fileName_, 0, QString()};
    if (errors_.empty())
        return e;
    const auto place = [](const Problem& p) {
        return p.column > 0 ? GabcTexts::tr("column %1: ").arg(p.column) : QString();
    };
    e.line = errors_.front().line;
    e.what = place(errors_.front()) + errors_.front().what;
    for (size_t i = 1; i < errors_.size(); ++i) {
        const Problem& p = errors_[i];
        e.what += QStringLiteral("\n") + ReadError{fileName_, p.line, place(p) + p.what}.toString();
    }
    if (errorCount_ > static_cast<qint64>(errors_.size()))
        e.what += GabcTexts::tr("\n%1: and %2 more errors")
                      .arg(fileName_)
                      .arg(errorCount_ - static_cast<qint64>(errors_.size()));
    return e;
}

bool GabcReader::readHeader(const QStringList& lines, int& bodyLine) {
    // A field name is letters and digits, with single hyphens between them, e.g. "short-name" or
    // "nabc-lines".
    static const QRegularExpression fieldName(QStringLiteral("^[A-Za-z0-9]+(-[A-Za-z0-9]+)*$"));
    bool hasName = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        const int line = static_cast<int>(i + 1);
        // "%%" is checked before comment lines are skipped, since it too begins with "%". Only
        // here are the fallback name and short name settled, so both are set even when no name
        // field came.
        if (trimmed == QLatin1String("%%")) {
            bodyLine = line + 1;
            if (!hasName) {
                warn(line, GabcTexts::tr("the header has no name: the chant is named after the "
                                         "file"));
                name_ = QFileInfo(fileName_).completeBaseName();
            }
            if (!hasShortName_)
                shortName_ = name_;
            return true;
        }
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('%')))
            continue;
        // The name is taken from the untrimmed line up to its first ":"; a line with no ":" or one
        // starting with ":" gives an empty name, which the pattern refuses.
        const qsizetype colon = lines[i].indexOf(QLatin1Char(':'));
        const QString name = colon > 0 ? lines[i].left(colon).trimmed() : QString();
        if (!fieldName.match(name).hasMatch()) {
            problem(line, 1,
                    GabcTexts::tr("expected a header field such as \"name: ...;\" "
                                  "or the line \"%%\" that ends the header, got \"%1\"")
                        .arg(shownText(trimmed)));
            continue;
        }
        // The value ends at ";" at the end of its line (a comment may follow), or at ";;"
        // on a later line.
        QString value;
        // A value that ends on its own line is taken whole; otherwise later lines are joined with
        // "\n" until one whose trimmed end is ";;", whose two characters are then cut.
        if (const std::optional<QString> one = gabcHeaderLineValue(lines[i].mid(colon + 1))) {
            value = *one;
        } else {
            value = lines[i].mid(colon + 1);
            qsizetype j = i + 1;
            for (; j < lines.size(); ++j) {
                value += QLatin1Char('\n') + lines[j];
                if (lines[j].trimmed().endsWith(QLatin1String(";;"))) {
                    value = value.trimmed();
                    value.chop(2);
                    break;
                }
            }
            // A value that never ends swallows the rest of the file, so reading stops here.
            if (j >= lines.size())
                return fail(line, GabcTexts::tr("the value of header field \"%1\" does not end "
                                                "(expected \";\" or \";;\")")
                                      .arg(shownText(name)));
            // The loop's own increment then moves past the value's last line.
            i = j;
        }
        value = value.trimmed();
        if (name == QLatin1String("name")) {
            name_ = value;
            hasName = true;
        } else if (name == QLatin1String("short-name")) {
            shortName_ = value;
            hasShortName_ = true;
        } else if (name == QLatin1String("nabc-lines")) {
            bool number = false;
            nabcLines_ = value.toInt(&number);
            if (!number || nabcLines_ < 0 || nabcLines_ > 9) {
                // colon + 2 is the 1-based column just after the ":". The fallback value only lets
                // reading go on; the recorded problem already refuses the import.
                problem(line, static_cast<int>(colon) + 2,
                        GabcTexts::tr("nabc-lines takes a number of lines (0 to 9), got \"%1\"")
                            .arg(shownText(value)));
                nabcLines_ = 1;
            }
        } else if (name == QLatin1String("staff-lines")) {
            bool number = false;
            staffLines_ = value.toInt(&number);
            if (!number || staffLines_ < 2 || staffLines_ > 5) {
                problem(
                    line, static_cast<int>(colon) + 2,
                    GabcTexts::tr("staff-lines takes 2 to 5, got \"%1\"").arg(shownText(value)));
                staffLines_ = kGabcStaffLines;
            }
        } else if (properties_.entries().size() >= static_cast<size_t>(kMaxPropertyEntries)) {
            warnOncePerName(QStringLiteral("headers"), line,
                            GabcTexts::tr("the header has more than %1 other fields: the rest "
                                          "are left out")
                                .arg(kMaxPropertyEntries));
        } else if (value.size() > kMaxPropertyValueChars) {
            warn(line, GabcTexts::tr("the value of header field \"%1\" is longer than %2 "
                                     "characters: it is left out")
                           .arg(shownText(name))
                           .arg(kMaxPropertyValueChars));
        } else if (!value.isEmpty()) {
            // Every other header is what scholars record about the chant: kept in its
            // field or as a pair, and written back by the export.
            keepGabcHeader(properties_, name, value);
        }
    }
    // Reaching the end without "%%" means there is no body; the error is placed on the last line.
    return fail(static_cast<int>(lines.size()),
                GabcTexts::tr("expected the line \"%%\" that ends the header of a GABC score"));
}

bool GabcReader::readBody(const QString& body, int firstLine) {
    SyllableText text;
    // True at the start and after whitespace that came before any text; readGroup() uses it to
    // tell "a(f)(g)", where (g) continues the syllable, from "a(f) (g)", where (g) begins a new
    // syllable with no text.
    bool spaceBefore = true;  // whitespace since the last notes
    int line = firstLine;
    qsizetype lineStart = 0;
    int textLine = firstLine;
    // Columns are 1-based within the current line, which lineStart tracks as newLinesIn() and the
    // whitespace branch move on.
    const auto columnOf = [&](qsizetype at) { return static_cast<int>(at - lineStart + 1); };
    // Used after steps that jump `at` over several characters, so that `line` counts the line ends
    // they passed.
    const auto newLinesIn = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            if (body[i] == QLatin1Char('\n')) {
                ++line;
                lineStart = i + 1;
            }
        }
    };
    for (qsizetype at = 0; at < body.size(); ++at) {
        const QChar c = body[at];
        // Whitespace inside text becomes one unescaped space per character, which trimmed()
        // removes at the ends; before any text it only marks that a space was seen.
        if (c == QLatin1Char('\n') || c.isSpace()) {
            if (text.isEmpty())
                spaceBefore = true;
            else
                text.add(QLatin1Char(' '), false);
            if (c == QLatin1Char('\n')) {
                ++line;
                lineStart = at + 1;
            }
        } else if (c == QLatin1Char('%')) {
            qsizetype end = body.indexOf(QLatin1Char('\n'), at);
            if (end < 0)
                end = body.size();
            const QStringView comment = QStringView(body).mid(at, end - at);
            if (comment.startsWith(QLatin1String("%@"))) {
                KeptSyllable kept;
                QString why;
                // Accepted only right after the notes of a syllable, on the same line and with no
                // text since; its fields replace nothing yet, they are applied in buildChant().
                if (syllables_.empty() || lastSyllableLine_ != line || !text.isEmpty()) {
                    warn(line, GabcTexts::tr("a \"%@\" comment without a syllable before it on "
                                             "its line is ignored"));
                } else if (!parseKept(comment.mid(2), catalogue_, kept, &why)) {
                    warn(line,
                         GabcTexts::tr("the \"%@\" comment is ignored: %1").arg(shownText(why)));
                } else {
                    syllables_.back().kept = std::move(kept);
                    syllables_.back().keptLine = line;
                }
            }
            // Stopping before the line end lets the next step meet the "\n" and count the line as
            // whitespace.
            at = end - 1;  // the line end counts as a space
        } else if (c == QLatin1Char('$')) {
            // "$" escapes any next character but a line end; a "$" at the end of a line or of the
            // body is kept as text.
            if (at + 1 < body.size() && body[at + 1] != QLatin1Char('\n')) {
                if (text.isEmpty())
                    textLine = line;
                text.add(body[++at], true);
            } else {
                text.add(c, false);
            }
        } else if (c == QLatin1Char('<')) {
            if (text.isEmpty())
                textLine = line;
            const int column = columnOf(at);
            const qsizetype from = at;
            // readTag() moves `at` to the tag's last character, possibly several lines on;
            // newLinesIn() then counts those lines, the last character included.
            if (!readTag(body, at, line, column, text))
                return false;
            newLinesIn(from, at + 1);
        } else if (c == QLatin1Char('{') || c == QLatin1Char('}')) {
            // Centering of the notes over the text: nothing of the text.
        } else if (c == QLatin1Char('[')) {
            // An unclosed "[" is reported and only the "[" itself is passed over, so reading goes
            // on with the text after it.
            const qsizetype end = translationEnd_.find(body, at, kMaxEnclosedLength);
            if (end < 0) {
                problem(line, columnOf(at),
                        GabcTexts::tr("a translation \"[\" is not closed (expected \"]\")"));
                continue;
            }
            warnOnce(QStringLiteral("translation"), line,
                     GabcTexts::tr("translations in square brackets are left out"));
            newLinesIn(at, end);
            at = end;
        } else if (c == QLatin1Char('(')) {
            const int groupLine = line;
            const int groupColumn = columnOf(at);
            qsizetype end = at + 1;
            int depth = 0;  // square brackets inside the notes may hold anything
            // Finds the ")" that closes the notes at bracket depth 0, passing over escapes,
            // comments and attributes; a "(" at depth 0 or nesting past kMaxBracketDepth stops the
            // scan as a failure.
            for (; end < body.size(); ++end) {
                const QChar d = body[end];
                if (escapesNext(body, end)) {
                    ++end;  // "$)", "$|", "$]": a character of the notes' texts
                    continue;
                }
                if (d == QLatin1Char('%') && depth == 0) {
                    // A comment in the notes runs to the line's end, and may hold "(";
                    // a ")" in it still closes the notes, as Gregorio reads them.
                    qsizetype lineEnd = body.indexOf(QLatin1Char('\n'), end);
                    if (lineEnd < 0)
                        lineEnd = body.size();
                    // Setting `end` one before the ")" makes the loop's increment land on it and
                    // close the notes; with no ")" before the line end, the scan continues from
                    // that line end.
                    const qsizetype close = QStringView(body).first(lineEnd).indexOf(
                        QLatin1Char(')'), end);
                    end = (close >= 0 ? close : lineEnd) - 1;
                    continue;
                }
                if (d == QLatin1Char('[') && beginsAttribute(body, end)) {
                    // "[alt:...]" may hold "(", "[" and escaped "]".
                    const qsizetype close = attributeEnd_.find(body, end, kMaxEnclosedLength);
                    if (close >= 0) {
                        end = close;
                        continue;
                    }
                }
                if (d == QLatin1Char('['))
                    ++depth;
                else if (d == QLatin1Char(']') && depth > 0)
                    --depth;
                else if (d == QLatin1Char(')') && depth == 0)
                    break;
                else if (d == QLatin1Char('(') && depth == 0)
                    break;
                if (depth > kMaxBracketDepth)
                    break;
            }
            if (end >= body.size() || body[end] != QLatin1Char(')')) {
                problem(
                    groupLine, groupColumn,
                    depth > kMaxBracketDepth
                        ? GabcTexts::tr("square brackets in the notes nest more than %1 deep")
                              .arg(kMaxBracketDepth)
                        : GabcTexts::tr("the notes opened here are not closed (expected \")\")"));
                // Go on after the line, where the next syllable may begin.
                const qsizetype next = body.indexOf(QLatin1Char('\n'), at);
                newLinesIn(at, next < 0 ? body.size() : next);
                at = (next < 0 ? body.size() : next) - 1;
                text.clear();
                continue;
            }
            const QString content = body.mid(at + 1, end - at - 1);
            newLinesIn(at, end);
            // A syllable with text is placed at the line where its text began; one without text at
            // the line of its "(".
            if (!readGroup(content, text.isEmpty() ? groupLine : textLine, groupColumn + 1, text,
                           spaceBefore))
                return false;
            // Uses the line of the closing ")", so a "%@" comment must follow on that line.
            lastSyllableLine_ = groupMadeSyllable_ ? line : 0;
            text.clear();
            // Cleared so that a group directly after this one, with no space or text, adds to the
            // same syllable.
            spaceBefore = false;
            at = end;
        } else if (c == QLatin1Char(')') && text.openParentheses > 0) {
            // Counts down openParentheses, so in "$(a)b)" only the first ")" is text and the
            // second is reported.
            text.add(c, false);  // "$(Alleluia)": the text's own parentheses
        } else if (c == QLatin1Char(')')) {
            problem(line, columnOf(at), GabcTexts::tr("expected text or \"(\", got \")\""));
        } else {
            if (text.isEmpty())
                textLine = line;
            text.add(c, false);
        }
    }
    // Text is only stored when its notes follow, so anything left here never reaches the chant.
    if (!text.trimmed().isEmpty())
        warn(textLine, GabcTexts::tr("text after the last notes is left out: \"%1\"")
                           .arg(shownText(text.trimmed())));
    return true;
}

bool GabcReader::readTag(const QString& body, qsizetype& at, int& line, int column,
                         SyllableText& text) {
    // A tag is "<", a name (perhaps after "/"), perhaps ":" and a value, and ">" on the same
    // line; any other "<" is text, as Gregorio reads it ("a < b").
    static const QRegularExpression tagForm(
        QStringLiteral("^</?[A-Za-z]+(:[^<>\\s]*)?/?>"));
    const QRegularExpressionMatch m =
        tagForm.match(QStringView(body).mid(at, std::min(kMaxTagLength, body.size() - at)));
    if (!m.hasMatch()) {
        text.add(QLatin1Char('<'), false);
        return true;
    }
    // `close` is the position of the ">", where `at` is left so the caller's loop goes on after
    // the tag.
    const qsizetype close = at + m.capturedLength() - 1;
    const QString tag = body.mid(at + 1, close - at - 1);
    at = close;
    static const QStringList styles{QStringLiteral("b"),  QStringLiteral("i"),
                                    QStringLiteral("c"),  QStringLiteral("sc"),
                                    QStringLiteral("tt"), QStringLiteral("ul"),
                                    QStringLiteral("e"),  QStringLiteral("eu"),
                                    QStringLiteral("nlba")};
    const QString bare = tag.startsWith(QLatin1Char('/')) ? tag.mid(1) : tag;
    // Only the opening forms are matched here; "</v>" and the like fall through to the later
    // branches.
    if (tag == QLatin1String("v") || tag == QLatin1String("sp") || tag == QLatin1String("alt")) {
        const QString closing = QStringLiteral("</%1>").arg(tag);
        ForwardSearch& search = tag == QLatin1String("v")    ? verbatimEnd_
                                : tag == QLatin1String("sp") ? specialEnd_
                                                             : aboveEnd_;
        // Searched from just after the opening tag; an unclosed one is reported, and reading goes
        // on after its ">" with its content read as ordinary text.
        const qsizetype end = search.find(body, at + 1, kMaxEnclosedLength);
        if (end < 0) {
            problem(line, column,
                    GabcTexts::tr("the tag <%1> is not closed (expected %2)").arg(tag, closing));
            return true;
        }
        const QString content = body.mid(at + 1, end - at - 1);
        // Leaves `at` on the ">" of the closing tag.
        at = end + closing.size() - 1;
        if (tag == QLatin1String("alt")) {
            warnOnce(QStringLiteral("alt"), line,
                     GabcTexts::tr("text above the staff (<alt>) is left out"));
        } else if (const std::optional<QString> character = gabcTaggedText(tag, content)) {
            text.add(*character);
        } else {
            warnOnce(QStringLiteral("tag ") + tag, line,
                     GabcTexts::tr("<%1>%2</%1> is kept as the text \"%2\"")
                         .arg(tag, shownText(content)));
            text.add(content);
        }
    } else if (styles.contains(bare)) {
        // warnOnce() keeps only the first message, so the style it names is the first one met in
        // the score.
        warnOnce(QStringLiteral("style"), line,
                 GabcTexts::tr("styles of the text (<%1> and others) are left out").arg(bare));
    } else if (!(bare == QLatin1String("clear") || bare == QLatin1String("clear/") ||
                 bare.startsWith(QLatin1String("pr")))) {
        warnOncePerName(QStringLiteral("tag ") + bare.left(kMaxTagLength), line,
                        GabcTexts::tr("the tag <%1> is left out").arg(shownText(tag)));
    }
    return true;
}

bool GabcReader::readGroup(const QString& content, int line, int column, SyllableText& text,
                           bool spaceBefore) {
    // Trimmed before the group is read, so escaped end spaces stay part of the syllable's text.
    const QString syllableText = text.trimmed();
    const QStringList snippets = splitAtBars(content);
    // A "|" in the group means at least one NABC line even when the header gave none.
    const int nabcLines = snippets.size() > 1 ? std::max(nabcLines_, 1) : nabcLines_;
    if (snippets.size() > 1 && nabcLines_ == 0)
        warnOnce(QStringLiteral("nabc-lines"), line,
                 GabcTexts::tr("NABC without \"nabc-lines\" in the header: read as one NABC line"));
    std::vector<RawPart> parts;
    bool onlyClefs = true;
    bool onlyBars = true;
    bool any = false;
    std::optional<GabcBar> bar;
    for (qsizetype i = 0; i < snippets.size(); ++i) {
        const qsizetype place = i % (nabcLines + 1);
        if (place == 0) {
            RawPart part;
            part.line = line;
            part.column = column;
            bool clefs = false;
            bool bars = false;
            if (!readGabcSnippet(snippets[i], line, column, part, bar, clefs, bars))
                return false;
            onlyClefs = onlyClefs && clefs;
            onlyBars = onlyBars && bars;
            any = any || clefs || bars || !part.notes.empty();
            parts.push_back(std::move(part));
        } else if (place == 1) {
            parts.back().nabc = snippets[i].trimmed();
            // A group with NABC is never read as clefs or bars alone, so it always makes or
            // extends a syllable.
            onlyClefs = onlyBars = false;
        } else {
            parts.back().moreNabcLines.append(snippets[i]);
        }
    }
    groupMadeSyllable_ = false;
    // `any` keeps an empty group "()" from passing as clefs only: a group of nothing still makes
    // or extends a syllable.
    if (syllableText.isEmpty() && any && onlyClefs)
        return true;
    if (syllableText.isEmpty() && any && onlyBars) {
        // A bar-only group without text makes no syllable; it raises the bar the next syllable
        // will begin after.
        pendingBar_ = std::max(pendingBar_, bar.value_or(GabcBar::None));
        return true;
    }
    // No text, no space since the last notes and a syllable to add to: the group continues that
    // syllable, e.g. "Ky(f)(g)" gives one syllable with two parts.
    const bool continues = syllableText.isEmpty() && !spaceBefore && !syllables_.empty();
    if (!continues) {
        // The count is checked before the push, so the score may hold at most kMaxCount syllables.
        if (syllables_.size() >= static_cast<size_t>(kMaxCount))
            return fail(line, GabcTexts::tr("the score has more than %1 syllables").arg(kMaxCount));
        RawSyllable s;
        s.text = syllableText;
        s.barBefore = pendingBar_;
        s.line = line;
        syllables_.push_back(std::move(s));
        pendingBar_ = GabcBar::None;
    }
    RawSyllable& s = syllables_.back();
    // Parts with neither notes nor NABC, such as a clef among the notes, add nothing to the
    // syllable.
    for (RawPart& p : parts) {
        if (!p.notes.empty() || p.nabc)
            s.parts.push_back(std::move(p));
    }
    // Raised only after the syllable was made, so a bar written among its notes goes to the
    // syllable that follows.
    if (bar)  // a bar among the notes: it begins what follows
        pendingBar_ = std::max(pendingBar_, *bar);
    groupMadeSyllable_ = true;
    return true;
}

bool GabcReader::readGabcSnippet(const QString& snippet, int line, int column, RawPart& part,
                                 std::optional<GabcBar>& bar, bool& onlyClefs, bool& onlyBars) {
    // "<nlba>" and "</nlba>" (no line break between the notes) say nothing of the notes,
    // and may follow a note as its modifiers do.
    const QString s = snippet.contains(u"nlba>")
                          ? QString(snippet).remove(QStringLiteral("<nlba>")).remove(QStringLiteral("</nlba>"))
                          : snippet;
    static const QStringView modifiers = u"oOwWvVsqrR~<>=.x#y_'0123456789?+";
    bool clefs = false;
    bool bars = false;
    bool notes = false;
    // True at the start, so the snippet's first note always begins a square neume; spaces, "/",
    // bars and clefs set it again.
    bool newNeume = true;
    // Counts the "@[" openings not yet closed, so that their "]" is consumed instead of being read
    // as a stray bracket.
    int fusion = 0;
    QString unknown;
    AttributeEndSearch attributeEnd;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        const QChar next = i + 1 < s.size() ? s[i + 1] : QChar();
        const QChar afterNext = i + 2 < s.size() ? s[i + 2] : QChar();
        if (c == QLatin1Char('%')) {
            // A comment to the end of the line, inside the notes too.
            const qsizetype end = s.indexOf(QLatin1Char('\n'), i);
            // Stops on the "\n", which the next step reads as a space and so ends the neume.
            i = end < 0 ? s.size() : end;
        } else if (c.isSpace()) {
            newNeume = true;
            ++i;
        } else if (c == QLatin1Char('/')) {
            // "/0" and "/!" are passed over without ending the neume; "/[...]" is passed over up
            // to its "]" and ends it, as "/" and "//" do.
            if (next == QLatin1Char('0') || next == QLatin1Char('!')) {
                i += 2;
            } else if (next == QLatin1Char('[')) {
                const qsizetype end = findWithin(s, u"]", i, kMaxEnclosedLength);
                // A missing "]" within the limit ends the snippet rather than reporting a problem.
                i = end < 0 ? s.size() : end + 1;
                newNeume = true;
            } else {
                newNeume = true;
                i += next == QLatin1Char('/') ? 2 : 1;
            }
        } else if (c == QLatin1Char('!') || c == QLatin1Char('-')) {
            ++i;
        } else if (c == QLatin1Char('@')) {
            if (next == QLatin1Char('[')) {
                ++fusion;
                ++i;
            }
            ++i;
        } else if (c == QLatin1Char('[') && next == QLatin1Char('[')) {
            i += 2;  // a bracket drawn around the notes that follow
        } else if (c == QLatin1Char(']') && next == QLatin1Char(']')) {
            i += 2;
        } else if (c == QLatin1Char(']') && fusion > 0) {
            --fusion;
            ++i;
        } else if (c == QLatin1Char('[')) {
            // An attribute of the note before: [cs:...], [alt:...], [ob:0;6mm], [nv:...],
            // which ends at the first "]" no "$" escapes.
            const qsizetype end = attributeEnd.find(s, i, kMaxEnclosedLength);
            if (end < 0) {
                // The column is the group's column plus the offset inside the snippet, which is
                // exact only while the snippet stays on one line.
                problem(line, column + static_cast<int>(i),
                        GabcTexts::tr("\"[\" in the notes is not closed (expected \"]\")"));
                // The rest of the snippet is not read; the flags set so far still decide onlyClefs
                // and onlyBars.
                break;
            }
            i = end + 1;
        } else if (c == QLatin1Char(':') || c == QLatin1Char(';') || c == QLatin1Char(',') ||
                   c == QLatin1Char('`')) {
            // ":" gives a verse bar, ";", "," and "`" a phrase bar; the strongest one in the
            // snippet is kept.
            const GabcBar kind = c == QLatin1Char(':') ? GabcBar::Verse : GabcBar::Phrase;
            bar = std::max(bar.value_or(GabcBar::None), kind);
            bars = true;
            ++i;
            // Characters of the bar's own form, such as a second ":" in "::" or a digit after ";",
            // are consumed with it.
            while (i < s.size() && QStringView(u":?0123456789'_").contains(s[i]))
                ++i;
            newNeume = true;
        } else if (c == QLatin1Char('z') || c == QLatin1Char('Z')) {
            ++i;
            // Consumed with at most one of "+", "-" or "0" after it; none of these counts as a
            // note, a bar or a clef.
            if (i < s.size() && QStringView(u"+-0").contains(s[i]))
                ++i;
        } else if ((c == QLatin1Char('c') || c == QLatin1Char('f')) &&
                   ((next >= QLatin1Char('1') && next <= QLatin1Char('5')) ||
                    (next == QLatin1Char('b') && afterNext >= QLatin1Char('1') &&
                     afterNext <= QLatin1Char('5')))) {
            GabcClef clef;
            clef.shape = static_cast<char>(c.unicode());
            clef.flat = next == QLatin1Char('b');
            clef.line = (clef.flat ? afterNext : next).unicode() - '0';
            const int clefColumn = column + static_cast<int>(i);
            i += clef.flat ? 3 : 2;
            // Checked against the header's staff-lines; such a clef opens no segment, so the notes
            // after it stay under the clef before.
            if (clef.line > staffLines_) {
                problem(line, clefColumn,
                        GabcTexts::tr("clef \"%1\" stands on a line the staff of %2 lines does "
                                      "not have")
                            .arg(clef.text())
                            .arg(staffLines_));
                continue;
            }
            if (clef.flat)
                warnOnce(QStringLiteral("clef flat"), line,
                         GabcTexts::tr("the flat of clef \"%1\" is not kept").arg(clef.text()));
            // A second clef joined with "@" only shows beside the first.
            if (i < s.size() && s[i] == QLatin1Char('@')) {
                ++i;
                while (i < s.size() && QStringView(u"cfb12345").contains(s[i]))
                    ++i;
            }
            // Checked before the push, so segments_ never holds more than kMaxCount clefs.
            if (segments_.size() >= static_cast<size_t>(kMaxCount))
                return fail(line, GabcTexts::tr("the score has more than %1 clefs").arg(kMaxCount));
            Segment segment;
            segment.clef = clef;
            segments_.push_back(segment);
            clefs = true;
            newNeume = true;
        } else if (gabcPosition(c) >= 0) {
            const int position = gabcPosition(c);
            // Positions from 2 * staffLines_ + 5 up are refused: 13 and more on a four-line staff,
            // 9 and more on a two-line one. The letter is skipped without its modifiers, which are
            // then read as the next characters.
            if (position >= 2 * staffLines_ + 5) {
                problem(line, column + static_cast<int>(i),
                        GabcTexts::tr("pitch \"%1\" lies above a staff of %2 lines")
                            .arg(c)
                            .arg(staffLines_));
                ++i;
                continue;
            }
            ++i;
            bool hollow = false;
            bool accidental = false;
            bool custos = false;
            char shape = 'p';
            int repeats = 0;
            const qsizetype start = i;
            // Only characters in `modifiers` belong to the note; the first other character ends
            // it.
            while (i < s.size() && modifiers.contains(s[i])) {
                const QChar m = s[i];
                const QChar after = i + 1 < s.size() ? s[i + 1] : QChar();
                // Only as the first modifier does "x", "#" or "y" make the letter an accidental;
                // after others they have no effect.
                if (i == start && (m == QLatin1Char('x') || m == QLatin1Char('#') ||
                                   m == QLatin1Char('y')))
                    accidental = true;
                else if (m == QLatin1Char('+'))
                    custos = true;
                else if (m == QLatin1Char('r') && !(after >= QLatin1Char('1') && after <= QLatin1Char('8')))
                    hollow = true;
                else if (m == QLatin1Char('v') || m == QLatin1Char('V') || m == QLatin1Char('s')) {
                    const char m8 = m == QLatin1Char('s') ? 's' : 'v';
                    // A repeated stroke adds notes, up to two more: "gv" gives one note, "gvv"
                    // two, "gvvv" and "gvvvv" three. "V" counts as "v", so "gvV" gives two.
                    if (shape == m8 && repeats < 2)
                        ++repeats;
                    shape = m8;
                } else if (m == QLatin1Char('o') || m == QLatin1Char('O'))
                    shape = 'o';
                else if (m == QLatin1Char('w') || m == QLatin1Char('W'))
                    shape = 'w';
                ++i;
            }
            // An accidental or a custos is no note: the letter and its modifiers are dropped, and
            // the current neume stays open for the next note.
            if (accidental) {
                warnOnce(QStringLiteral("accidental"), line,
                         GabcTexts::tr("flats, sharps and naturals are not kept"));
                continue;
            }
            if (custos)
                continue;
            for (int r = 0; r <= repeats; ++r) {
                // Stopped at once: a group of millions of notes would otherwise be held
                // whole before it is refused.
                if (part.notes.size() >= static_cast<size_t>(kMaxCount))
                    return fail(line,
                                GabcTexts::tr("more than %1 notes in one group").arg(kMaxCount));
                if (++notesRead_ > kMaxGabcNotes)
                    return fail(
                        line, GabcTexts::tr("the score has more than %1 notes").arg(kMaxGabcNotes));
                // Only the first note of a repeated stroke can begin a neume; the others join it.
                if (newNeume)
                    part.neumeStarts.push_back(part.notes.size());
                newNeume = false;
                part.notes.push_back({position, hollow, shape,
                                      static_cast<int>(segments_.size() - 1)});
                // Every note read, hollow ones too, is offered to the offset computation of its
                // clef.
                segments_.back().positions.push_back(position);
            }
            notes = true;
        } else {
            // Up to 16 distinct characters are collected, then warned about once for the whole
            // snippet.
            if (!unknown.contains(c) && unknown.size() < 16)
                unknown += c;
            ++i;
        }
    }
    if (!unknown.isEmpty())
        warn(line, GabcTexts::tr("\"%1\" in the notes is not understood and left out")
                       .arg(shownText(unknown)));
    // A snippet counts as clefs only or bars only when nothing else was read from it; a snippet of
    // nothing is neither.
    onlyClefs = clefs && !bars && !notes;
    onlyBars = bars && !clefs && !notes;
    return true;
}

bool GabcReader::buildChant(Chant& chant) {
    // Without syllables only the names are set: header fields kept in properties_ are not copied
    // in this case.
    if (syllables_.empty()) {
        // Only a clef and bars, say, as a score begun: an empty chant, as Chant > Add makes.
        warn(bodyLine_, GabcTexts::tr("the score holds no syllable: the chant is empty"));
        chant = blankChant();
        chant.fullName = name_;
        chant.shortName = shortName_;
        return true;
    }
    {
        std::vector<GabcClef> clefs;
        std::vector<std::vector<int>> positions;
        clefs.reserve(segments_.size());
        positions.reserve(segments_.size());
        for (Segment& segment : segments_) {
            clefs.push_back(segment.clef);
            positions.push_back(std::move(segment.positions));
        }
        // One offset per clef, computed from every note of the score at once; the positions were
        // moved out above, so the segments keep only their clef and offset.
        const std::vector<int> offsets = readScoreOffsets(clefs, staffLines_, positions);
        for (size_t i = 0; i < segments_.size(); ++i)
            segments_[i].offset = offsets[i];
    }
    chant.fullName = name_;
    chant.shortName = shortName_;
    chant.properties = properties_;
    chant.syllables.reserve(syllables_.size());
    std::optional<int> previousStep;
    int outside = 0;
    int outsideLine = 0;
    QStringList outsideSyllables;  // the first few syllables holding such notes
    int lowestStep = INT_MAX;      // the span of the score's solid notes
    int highestStep = INT_MIN;
    QString firstOutside;          // "m" under c1
    for (size_t s = 0; s < syllables_.size(); ++s) {
        const RawSyllable& raw = syllables_[s];
        Syllable syllable = blankSyllable();
        std::vector<std::pair<int, int>> untyped;  // neume number, line
        syllable.text = raw.text;
        setFlagsAfterBar(raw.barBefore, s == 0, syllable);
        for (const RawPart& part : raw.parts) {
            for (const RawNote& n : part.notes) {
                // Hollow notes take no part in the span or the out-of-range count; solid notes
                // outside 0 to 14 have no letter.
                const int step = n.position + segments_[static_cast<size_t>(n.segment)].offset;
                if (n.hollow)
                    continue;
                lowestStep = std::min(lowestStep, step);
                highestStep = std::max(highestStep, step);
                if (step < 0 || step > 14) {
                    // Only the first note outside is described, by its own letter and its clef;
                    // later ones are counted.
                    if (outside++ == 0) {
                        outsideLine = part.line;
                        firstOutside =
                            GabcTexts::tr("\"%1\" under clef %2")
                                .arg(gabcLetter(n.position))
                                .arg(segments_[static_cast<size_t>(n.segment)].clef.text());
                    }
                    const QString number = QString::number(s + 1);
                    // Syllables are named 1-based, each once in a row, and at most kNamedOutside
                    // of them; the "..." is added only when the list is full.
                    if (outsideSyllables.size() < kNamedOutside &&
                        (outsideSyllables.isEmpty() || outsideSyllables.back() != number))
                        outsideSyllables << number;
                }
            }
            if (!buildNeumes(part, syllable, previousStep, untyped))
                return false;
            // Checked after each part, so the count may pass kMaxCount only as far as one part
            // adds before the failure.
            if (syllable.neumes.size() > static_cast<size_t>(kMaxCount))
                return fail(raw.line,
                            GabcTexts::tr("more than %1 neumes in one syllable").arg(kMaxCount));
        }
        // The comment is applied after every part's neumes exist, so its neume numbers refer to
        // the syllable's whole list, counted from 1.
        if (raw.kept) {
            const KeptSyllable& kept = *raw.kept;
            if (kept.text)
                syllable.text = *kept.text;
            if (kept.verse)
                syllable.verse = *kept.verse;
            if (kept.phrase)
                syllable.phrase = *kept.phrase;
            for (const auto& [number, keptNeume] : kept.neumes) {
                // A number past the syllable's neumes is only warned about; the other neumes of
                // the comment are still applied.
                if (!syllable.hasNeume(number)) {
                    warn(raw.keptLine, GabcTexts::tr("the \"%@\" comment names neume %1, the "
                                                     "syllable has %2")
                                           .arg(number)
                                           .arg(syllable.neumes.size()));
                    continue;
                }
                QStringList problems;
                applyKept(keptNeume, syllable.neume(number), catalogue_, problems);
                for (const QString& p : problems)
                    warn(raw.keptLine, GabcTexts::tr("in the \"%@\" comment, neume %1: %2, left "
                                                     "out")
                                           .arg(number)
                                           .arg(shownText(p)));
            }
        }
        // Every neume gets a type: a chant file has no neume without one.
        for (const auto& [number, line] : untyped) {
            Neume& neume = syllable.neume(number);
            if (neume.typeIndex != 0)
                continue;
            neume.typeIndex = 1;
            warn(line, GabcTexts::tr("no neume type fits neume %1; it is read as %2, the "
                                     "catalogue's first type")
                           .arg(number)
                           .arg(catalogue_.neumeName(1)));
        }
        // Neumes listed in `untyped` were already given type 1 above, so the warning here blames
        // the "%@" comment.
        for (size_t j = 0; j < syllable.neumes.size(); ++j) {
            Neume& neume = syllable.neumes[j];
            if (neume.typeIndex == 0) {
                neume.typeIndex = 1;
                warn(raw.line, GabcTexts::tr("the \"%@\" comment gives neume %1 no type; it is "
                                             "read as %2, the catalogue's first type")
                                   .arg(j + 1)
                                   .arg(catalogue_.neumeName(1)));
            }
        }
        chant.syllables.push_back(std::move(syllable));
    }
    if (outside > 0) {
        // The octave was chosen for the whole score to letter as many notes as it can:
        // say which stay without a letter, and why.
        const QString why =
            highestStep - lowestStep > 14
                ? GabcTexts::tr("the score's notes reach over more than the fifteen letters")
                : GabcTexts::tr("no octave of the score's clefs puts every note within them");
        QString where = outsideSyllables.join(QStringLiteral(", "));
        // Equal to kNamedOutside means the list stopped growing, so more syllables may hold such
        // notes.
        if (outsideSyllables.size() == kNamedOutside)
            where += QStringLiteral(", ...");
        warn(outsideLine,
             (outside == 1 ? GabcTexts::tr("1 note outside the letters a..p got no letter")
                           : GabcTexts::tr("%1 notes outside the letters a..p got no letter")
                                 .arg(outside)) +
                 (outsideSyllables.size() == 1
                      ? GabcTexts::tr(" (in syllable %1; the first %2): %3")
                      : GabcTexts::tr(" (in syllables %1; the first %2): %3"))
                     .arg(where, firstOutside, why));
    }
    return true;
}

bool GabcReader::buildNeumes(const RawPart& part, Syllable& syllable,
                             std::optional<int>& previousStep,
                             std::vector<std::pair<int, int>>& untyped) {
    std::vector<ScoreNote> notes;
    notes.reserve(part.notes.size());
    for (const RawNote& n : part.notes)
        notes.push_back({n.position + segments_[static_cast<size_t>(n.segment)].offset, n.hollow,
                         n.shape});
    // Neumes of earlier parts come before this index; the first neume of this part is the one that
    // carries its further NABC lines.
    const size_t firstOfPart = syllable.neumes.size();
    // A neume of the part; `written` is the NABC it came from ("" for none, "+" when it
    // continues the descriptor of the neume before).
    const auto add = [&](NeumeHead head, std::vector<ScoreNote> group, const QString& written) {
        if (head.typeIndex == 0) {
            head = inferNeumeHead(group, table_, catalogue_);
            if (head.typeIndex == 0)
                untyped.emplace_back(syllable.neumeCount() + 1, part.line);
        }
        Neume neume = neumeFromScore(head, group, previousStep, catalogue_);
        const bool first = syllable.neumes.size() == firstOfPart;
        NabcKept kept;
        kept.continues = written == QLatin1String("+");
        if (!kept.continues)
            kept.written = written;
        if (first)
            kept.moreLines = part.moreNabcLines;
        // The NABC is stored in the intervals, under kNabcKeptIntervalKind, only when it could not
        // be recovered otherwise: a continuation, further lines, or a written glyph other than the
        // table's glyph for the built neume.
        if (kept.continues || !kept.moreLines.isEmpty() ||
            (!written.isEmpty() && written != tableGlyphOf(neume, catalogue_, table_))) {
            neume.intervalKind = kNabcKeptIntervalKind;
            neume.intervals = kept.text();
        }
        syllable.neumes.push_back(std::move(neume));
    };
    if (part.nabc && !part.nabc->isEmpty()) {
        NabcHeads read;
        readNabcSnippet(*part.nabc, table_, catalogue_, read);
        // Checked before the heads are used, so no neume of an oversized descriptor is added.
        if (read.tooMany)
            return fail(part.line,
                        GabcTexts::tr("more than %1 neumes in one syllable").arg(kMaxCount));
        // Each kind of glyph mapping is warned about once per score.
        for (const auto& [kind, message] : read.mappings)
            warnOncePerName(QStringLiteral("nabc ") + kind, part.line, message);
        // With no head read, the whole NABC text is kept only if isKeepableNabcText() accepts it;
        // the warning below says which of the two happened.
        const bool keepWhole = read.heads.empty() && isKeepableNabcText(*part.nabc);
        if (!read.unread.isEmpty())
            warn(part.line,
                 (read.unreadKept || keepWhole)
                     ? GabcTexts::tr("%1 is no NABC; it is kept with the neume as written")
                           .arg(shownText(read.unread))
                     : GabcTexts::tr("%1 is no NABC and holds characters a score "
                                     "cannot keep there; it is left out")
                           .arg(shownText(read.unread)));
        // One neume of all the part's notes, its type inferred from them.
        if (read.heads.empty()) {
            // A lone "/" is what a neume without a glyph gets on export: nothing to keep.
            add(NeumeHead{}, notes,
                *part.nabc == QLatin1String("/") || !keepWhole ? QString() : *part.nabc);
            return true;
        }
        if (syllable.neumes.size() + read.heads.size() > static_cast<size_t>(kMaxCount))
            return fail(part.line,
                        GabcTexts::tr("more than %1 neumes in one syllable").arg(kMaxCount));
        size_t next = 0;
        for (size_t h = 0; h < read.heads.size(); ++h) {
            // Each head but the last takes its type's template note count, at least one; the last
            // takes every note left. With 4 notes and template counts 2 and 3, the first neume
            // gets notes 0 and 1 and the last notes 2 and 3. With 2 notes and counts 3 and 2, the
            // first takes both, the warning below is given, and the last gets none.
            const size_t wanted = h + 1 == read.heads.size()
                                      ? notes.size() - std::min(next, notes.size())
                                      : static_cast<size_t>(std::max<int>(
                                            1, catalogue_.templateNoteCount(read.heads[h].typeIndex)));
            const size_t from = std::min(next, notes.size());
            const size_t to = std::min(from + wanted, notes.size());
            // Keyed by the line, so the warning comes once per score line however many parts there
            // fall short.
            if (h + 1 < read.heads.size() && to - from < wanted)
                warnOncePerName(QStringLiteral("unfilled %1").arg(part.line), part.line,
                                GabcTexts::tr("the notes do not fill the neumes of \"%1\"")
                                    .arg(shownText(*part.nabc)));
            add(read.heads[h],
                std::vector<ScoreNote>(notes.begin() + static_cast<qsizetype>(from),
                                       notes.begin() + static_cast<qsizetype>(to)),
                read.written[h].isEmpty() ? QStringLiteral("+") : read.written[h]);
            next = to;
        }
        return true;
    }
    // "|" followed by nothing: the notes make a single neume whatever their spacing.
    if (part.nabc) {  // "|" with no glyph after it: one neume, its type from the notes
        add(NeumeHead{}, notes, QString());
        return true;
    }
    // No NABC: every square neume a neume, its type from its notes.
    if (!notes.empty())
        warnOnce(QStringLiteral("no nabc"), part.line,
                 GabcTexts::tr("notes without NABC: their neume types come from the notes' "
                               "shapes and contour"));
    // Each square neume runs from its start to the next start, the last to the end of the notes.
    for (size_t g = 0; g < part.neumeStarts.size(); ++g) {
        const size_t from = part.neumeStarts[g];
        const size_t to = g + 1 < part.neumeStarts.size() ? part.neumeStarts[g + 1] : notes.size();
        add(NeumeHead{}, std::vector<ScoreNote>(notes.begin() + static_cast<qsizetype>(from),
                                                notes.begin() + static_cast<qsizetype>(to)),
            QString());
    }
    return true;
}

}  // namespace

// A new reader per import, so no state or warnings carry over from one score to the next.
bool importGabc(const QByteArray& data, const QString& fileName,
                const NeumeCatalogue& catalogue, const NabcTable& table, GabcImport& result,
                ReadError* error) {
    GabcReader reader(fileName, catalogue, table);
    return reader.read(data, result, error);
}

// The size limit applies while reading the file; the path then serves as the file name in messages
// and, when the header has no name, gives the chant its name.
bool readGabcFile(const QString& path, const NeumeCatalogue& catalogue, const NabcTable& table,
                  GabcImport& result, ReadError* error) {
    QByteArray data;
    if (!readFileBytes(path, data, error, kMaxGabcBytes))
        return false;
    return importGabc(data, path, catalogue, table, result, error);
}

}  // namespace chant

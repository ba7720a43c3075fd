/*
 * Reads one typed line into a TypedSyllable: optional bars, then the text (bare or quoted), then
 * neume tokens separated by spaces. LineReader walks the line with the cursor at_. It splits each
 * token at its first ':' into a head and letters. The head is read as an NABC glyph of the table,
 * else as a type's name or the unique beginning of one followed by marks. Every failure goes
 * through fail(), which records the character range and message in error_; read() hands that to
 * the caller. Names and detail words match regardless of case.
 */
#include "typing/entry_line.h"

#include "catalogue/neume_catalogue.h"
#include "interchange/nabc_table.h"

#include <QCoreApplication>
#include <QStringList>

namespace chant {

namespace {

// Exists only to give tr() the translation context chant::EntryLine.
struct EntryLineTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::EntryLine)
};

// "a", "a or b", "a, b or c" (at most `most` names, then "...").
QString orList(const QStringList& names, int most = 4) {
    QStringList shown = names.mid(0, most);
    if (names.size() > most)
        shown.append(QStringLiteral("..."));
    if (shown.size() == 1)
        return shown.front();
    const QString last = shown.takeLast();
    return shown.join(QStringLiteral(", ")) + EntryLineTexts::tr(" or ") + last;
}

// Letters and digits only, so "pesu2" reads as a name, and a mark such as '>' ends it.
bool isNameCharacter(QChar c) { return c.isLetterOrNumber(); }

class LineReader {
public:
    LineReader(QStringView line, const NeumeCatalogue& catalogue, const NabcTable& table)
        : line_(line), catalogue_(catalogue), table_(table) {}

    std::optional<TypedSyllable> read(EntryLineError* error);

private:
    // The length is at least 1 so that the range always covers a character, even for an empty
    // line. It always returns false, so callers can write return fail(...).
    bool fail(qsizetype from, qsizetype length, const QString& message) {
        error_.from = static_cast<int>(from);
        error_.length = static_cast<int>(std::max<qsizetype>(length, 1));
        error_.message = message;
        return false;
    }
    void skipSpaces() {
        while (at_ < line_.size() && line_[at_].isSpace())
            ++at_;
    }
    bool readText(QString& text);
    bool readNeume(QStringView token, qsizetype offset, TypedNeume& neume);
    bool readName(QStringView name, qsizetype offset, TypedNeume& neume);
    bool headFromTable(const QString& glyph, TypedNeume& neume) const;
    bool readMarks(QStringView marks, qsizetype offset, TypedNeume& neume);
    bool setDetail(qint16 detail, qsizetype from, qsizetype length, TypedNeume& neume);
    bool readLetters(QStringView letters, qsizetype offset, TypedNeume& neume);

    QStringView line_;
    const NeumeCatalogue& catalogue_;
    const NabcTable& table_;
    qsizetype at_ = 0;
    EntryLineError error_;
};

std::optional<TypedSyllable> LineReader::read(EntryLineError* error) {
    TypedSyllable syllable;
    const auto failed = [&]() -> std::optional<TypedSyllable> {
        if (error)
            *error = error_;
        return std::nullopt;
    };
    skipSpaces();
    // A line of only spaces fails over the whole line.
    if (at_ == line_.size()) {
        fail(0, line_.size(), EntryLineTexts::tr("Type a syllable: its text, then its neumes"));
        return failed();
    }
    if (line_[at_] == u'|') {
        // One bar marks a phrase; a second bar also marks a verse and keeps the phrase mark; a
        // third fails.
        ++at_;
        syllable.phrase = true;
        if (at_ < line_.size() && line_[at_] == u'|') {
            ++at_;
            syllable.verse = true;
        }
        if (at_ < line_.size() && line_[at_] == u'|') {
            fail(at_, 1, EntryLineTexts::tr("At most two bars: || begins a verse, | a phrase"));
            return failed();
        }
        skipSpaces();
    }
    if (!readText(syllable.text))
        return failed();
    while (true) {
        skipSpaces();
        if (at_ == line_.size())
            break;
        const qsizetype start = at_;
        // A token is a run of characters other than spaces; its start is passed on so that errors
        // point into the whole line.
        while (at_ < line_.size() && !line_[at_].isSpace())
            ++at_;
        TypedNeume neume;
        if (!readNeume(line_.sliced(start, at_ - start), start, neume))
            return failed();
        // Checked after the token is read, so a bad token reports its own error first; the
        // syllable never exceeds kMaxCount neumes.
        if (syllable.neumes.size() >= static_cast<size_t>(kMaxCount)) {
            fail(start, at_ - start, EntryLineTexts::tr("A syllable holds at most 32767 neumes"));
            return failed();
        }
        syllable.neumes.push_back(std::move(neume));
    }
    return syllable;
}

bool LineReader::readText(QString& text) {
    // Bars with nothing after them give a syllable with empty text.
    if (at_ == line_.size())
        return true;  // bars alone: a syllable without text
    if (line_[at_] != u'"') {
        // Unquoted text runs up to the next space.
        const qsizetype start = at_;
        while (at_ < line_.size() && !line_[at_].isSpace())
            ++at_;
        text = line_.sliced(start, at_ - start).toString();
        return true;
    }
    const qsizetype start = at_++;
    while (at_ < line_.size()) {
        const QChar c = line_[at_];
        // A backslash escapes any character that follows it; a backslash that ends the line is
        // kept as itself.
        if (c == u'\\' && at_ + 1 < line_.size()) {
            text += line_[at_ + 1];
            at_ += 2;
        } else if (c == u'"') {
            ++at_;
            // The closing quote must be followed by a space or by the end of the line.
            if (at_ < line_.size() && !line_[at_].isSpace())
                return fail(
                    at_, 1,
                    EntryLineTexts::tr("A space goes between the text and the first neume"));
            return true;
        } else {
            text += c;
            ++at_;
        }
    }
    // An unclosed quote fails over the range from the opening quote to the end of the line.
    return fail(start, line_.size() - start,
                EntryLineTexts::tr("The quoted text has no closing \""));
}

bool LineReader::readNeume(QStringView token, qsizetype offset, TypedNeume& neume) {
    const qsizetype colon = token.indexOf(u':');
    // Only the first ':' splits the token; a second one is rejected by readLetters().
    const QStringView head = colon < 0 ? token : token.first(colon);
    if (head.isEmpty())
        return fail(offset, 1, EntryLineTexts::tr("A neume's name or NABC glyph comes before ':'"));
    if (!readName(head, offset, neume))
        return false;
    if (colon >= 0)
        return readLetters(token.sliced(colon + 1), offset + colon + 1, neume);
    return true;
}

bool LineReader::headFromTable(const QString& glyph, TypedNeume& neume) const {
    // Forms whose type name the catalogue does not know (findType gives 0) are skipped; the first
    // known one wins.
    for (const NabcForm& form : table_.formsOf(glyph)) {
        const qint16 t = catalogue_.findType(form.typeName);
        if (t == 0)
            continue;
        neume.typeIndex = t;
        switch (form.variant) {
        case NabcForm::Variant::Plain:
            break;
        case NabcForm::Variant::Liquescent:
            neume.liquescent = true;
            break;
        case NabcForm::Variant::Quilisma:
            neume.quilisma = true;
            break;
        case NabcForm::Variant::PlainDetail:
            neume.detail = static_cast<qint16>(form.plainDetail);
            break;
        case NabcForm::Variant::Detail:
            // Named detail k gets code k + 4. When no name matches, the detail stays as it was,
            // yet the glyph still counts as found.
            for (int k = 1; k <= catalogue_.detailCount(t); ++k) {
                if (catalogue_.detailName(k, t) == form.detailName)
                    neume.detail = static_cast<qint16>(k + 4);
            }
            break;
        }
        return true;
    }
    return false;
}

bool LineReader::readName(QStringView head, qsizetype offset, TypedNeume& neume) {
    // The whole head as a glyph of the table ("cl-", "vi>", "ql!cl")...
    if (headFromTable(head.toString(), neume))
        return true;
    // ... else a name followed by marks.
    qsizetype end = 0;
    while (end < head.size() && isNameCharacter(head[end]))
        ++end;
    if (end == 0)
        return fail(offset, 1, EntryLineTexts::tr("A neume begins with its name or NABC glyph"));
    const QString name = head.first(end).toString();
    // The name part alone may be a glyph as well; the marks after it are then read on top of the
    // table's choices.
    if (!headFromTable(name, neume)) {
        qint16 found = catalogue_.findType(name);
        QStringList beginning;
        // A case-insensitive exact match stops the scan. Otherwise every type that the name begins
        // is collected, and exactly one of them is accepted. Example: "por" with only "porrectus"
        // beginning with it chooses porrectus.
        for (qint16 t = 1; found == 0 && t <= catalogue_.neumeTypeCount; ++t) {
            const QString& typeName = catalogue_.neumeName(t);
            if (typeName.compare(name, Qt::CaseInsensitive) == 0)
                found = t;
            else if (typeName.startsWith(name, Qt::CaseInsensitive))
                beginning.append(typeName);
        }
        if (found == 0 && beginning.size() == 1)
            found = catalogue_.findType(beginning.front());
        if (found == 0) {
            if (beginning.isEmpty())
                return fail(offset, end,
                            EntryLineTexts::tr("No neume type or NABC glyph \"%1\"").arg(name));
            return fail(offset, end,
                        EntryLineTexts::tr("\"%1\" could be %2").arg(name, orList(beginning)));
        }
        neume.typeIndex = found;
    }
    return readMarks(head.sliced(end), offset + end, neume);
}

bool LineReader::setDetail(qint16 detail, qsizetype from, qsizetype length, TypedNeume& neume) {
    // Giving the same detail again is allowed; only a different second detail fails.
    if (neume.detail != 0 && neume.detail != detail)
        return fail(from, length, EntryLineTexts::tr("A neume holds one detail"));
    neume.detail = detail;
    return true;
}

bool LineReader::readMarks(QStringView marks, qsizetype offset, TypedNeume& neume) {
    qsizetype i = 0;
    while (i < marks.size()) {
        const QChar c = marks[i];
        const qsizetype at = offset + i;
        if (c == u'>' || c == u'~') {
            neume.liquescent = true;
            ++i;
        } else if (c == u'*') {
            neume.quilisma = true;
            ++i;
        } else if (c == u'.') {
            qsizetype end = i + 1;
            while (end < marks.size() && isNameCharacter(marks[end]))
                ++end;
            const QStringView word = marks.sliced(i + 1, end - i - 1);
            if (word.isEmpty())
                return fail(at, 1, EntryLineTexts::tr("A detail's name follows '.'"));
            // The plain details and the type's named details, by name or beginning.
            QStringList names;
            // The plain words come first and the type's named details after them, so code chosen +
            // 1 gives named detail k the code (number of plain words) + k.
            for (const char* plain : NabcTable::plainDetailWords())
                names.append(QLatin1String(plain));
            for (int k = 1; k <= catalogue_.detailCount(neume.typeIndex); ++k)
                names.append(catalogue_.detailName(k, neume.typeIndex));
            int exact = -1;
            QStringList beginning;
            std::vector<int> beginningCodes;
            for (int n = 0; n < names.size(); ++n) {
                // The first exact match wins over any beginning; otherwise the word must begin
                // exactly one name.
                if (exact < 0 && names[n].compare(word, Qt::CaseInsensitive) == 0)
                    exact = n;
                else if (names[n].startsWith(word, Qt::CaseInsensitive)) {
                    beginning.append(names[n]);
                    beginningCodes.push_back(n);
                }
            }
            int chosen = exact;
            if (chosen < 0 && beginning.size() == 1)
                chosen = beginningCodes.front();
            if (chosen < 0) {
                const QString typeName = catalogue_.neumeName(neume.typeIndex);
                // When nothing begins with the word, the error lists up to eight of the names that
                // could be used.
                if (beginning.isEmpty())
                    return fail(at, end - i,
                                EntryLineTexts::tr("%1 has no detail \"%2\" (%3)")
                                    .arg(typeName, word.toString(), orList(names, 8)));
                return fail(at, end - i,
                            EntryLineTexts::tr("\"%1\" could be %2")
                                .arg(word.toString(), orList(beginning)));
            }
            if (!setDetail(static_cast<qint16>(chosen + 1), at, end - i, neume))
                return false;
            i = end;
        } else if (const int plain = table_.plainDetailOfModifier(c)) {
            if (!setDetail(static_cast<qint16>(plain), at, 1, neume))
                return false;
            ++i;
        } else {
            return fail(
                at, 1,
                EntryLineTexts::tr("'%1' is no mark: > or ~ liquescent, * quilisma, - episema, "
                                   ".c .t .ep .long or .NAME a detail")
                    .arg(c));
        }
    }
    return true;
}

bool LineReader::readLetters(QStringView letters, qsizetype offset, TypedNeume& neume) {
    // Nothing after ':' fails at the ':' itself.
    if (letters.isEmpty())
        return fail(
            offset - 1, 1,
            EntryLineTexts::tr("Letters a to p follow ':' (j or ? for a note without a pitch)"));
    std::vector<qint16> marks;
    marks.reserve(static_cast<size_t>(letters.size()));
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const char16_t c = letters[i].unicode();
        // Letters are stored as their character codes and '?' as 0.
        if (c >= u'a' && c <= u'p')
            marks.push_back(static_cast<qint16>(c));
        else if (c == u'?')
            marks.push_back(0);
        else if (c == u':')
            return fail(offset + i, 1,
                        EntryLineTexts::tr("A neume has one ':' before its letters; a second "
                                           "neume needs a space before it"));
        else
            return fail(
                offset + i, 1,
                EntryLineTexts::tr("Letters are a to p (j or ? for a note without a pitch)"));
    }
    // The letters are set only after the whole run has been read.
    neume.letters = std::move(marks);
    return true;
}

}  // namespace

std::optional<TypedSyllable> readEntryLine(QStringView line, const NeumeCatalogue& catalogue,
                                           const NabcTable& table, EntryLineError* error) {
    // A new reader for each line, so the cursor and error start afresh.
    return LineReader(line, catalogue, table).read(error);
}

}  // namespace chant

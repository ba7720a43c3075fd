/*
 * Converts between a neume's stored details and intervals and the state of the Neume Details form.
 * fillDetailsForm decodes the details (a detail code, a per-note string such as "c13tel2", or free
 * text) and a per-note interval string such as "a2iv3" into the shown columns. checkDetailsForm
 * rejects a form that mixes sorts of entry, and the focus handlers clear whatever would conflict
 * with the entry being edited. applyDetailsForm then rebuilds both strings, keeps what the stored
 * strings hold for notes beyond the shown columns, and changes note lengths and positions only for
 * a value that changed.
 */
#include "details/details_form.h"

#include "catalogue/neume_catalogue.h"
#include "model/vocabularies.h"

#include <QCoreApplication>

#include <utility>

namespace chant {

namespace {

constexpr int kColumns = DetailsForm::kColumns;

struct DetailsTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::NeumeDetails)
};

// The (code, note number) pairs of a per-note interval string, in order: each run of
// non-digits followed by a run of digits.
std::vector<std::pair<QString, int>> intervalTokens(const QString& text) {
    // Example: "a2iv3x" gives ("a",2) and ("iv",3) and drops the trailing "x". At most six digits
    // are read at a time, so "a1234567" gives ("a",123456) and then ("",7).
    std::vector<std::pair<QString, int>> tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype codeStart = i;
        while (i < text.size() && !text.at(i).isDigit())
            ++i;
        const qsizetype digitStart = i;
        while (i < text.size() && text.at(i).isDigit() && i - digitStart < 6)
            ++i;
        if (digitStart == i)
            break;  // trailing text without a note number
        tokens.emplace_back(text.mid(codeStart, digitStart - codeStart),
                            text.mid(digitStart, i - digitStart).toInt());
    }
    return tokens;
}

bool isLengthMark(NoteMark mark) {
    return mark == NoteMark::C || mark == NoteMark::T || mark == NoteMark::Epi ||
           mark == NoteMark::Long;
}

// The length marks (c, t, epi, long) of columns 1..shownNotes; a blank mark counts as none.
std::array<NoteMark, kColumns + 1> shownLengthMarks(const std::array<NoteMark, kColumns + 1>& marks,
                                                    int shownNotes) {
    // Marks other than c, t, epi and long become None, so that comparing two results compares
    // lengths only.
    std::array<NoteMark, kColumns + 1> out{};
    for (int i = 1; i <= shownNotes; ++i) {
        const NoteMark mark = marks[static_cast<size_t>(i)];
        out[static_cast<size_t>(i)] = isLengthMark(mark) ? mark : NoteMark::None;
    }
    return out;
}

// The four digit groups (c, t, e, l) of a per-note detail string, as marksFromDetailString
// reads them.
std::array<QString, 4> detailStringGroups(const QString& text) {
    // Parses the same way as marksFromDetailString but keeps every digit as text: "c12t3e4l5"
    // gives "12", "3", "4" and "5", including digits that name notes the form cannot show.
    std::array<QString, 4> groups;
    const int pt = static_cast<int>(text.indexOf(QLatin1Char('t'))) + 1;
    const int pe = static_cast<int>(text.indexOf(QLatin1Char('e'))) + 1;
    const int pl = static_cast<int>(text.indexOf(QLatin1Char('l'))) + 1;
    const int end = static_cast<int>(text.trimmed().size());
    auto take = [&](int from, int to, QString& group) {
        for (int p = maxOf(from, 1); p <= to && p <= text.size(); ++p) {
            if (text.at(p - 1).isDigit())
                group += text.at(p - 1);
        }
    };
    take(2, pt - 1, groups[0]);
    take(pt + 1, pe - 1, groups[1]);
    take(pe + 1, pl - 1, groups[2]);
    if (pl > 0)
        take(pl + 1, end, groups[3]);
    return groups;
}

// The per-note detail string of the form's marks, keeping the marks that `oldText` gives
// notes the dialog does not show (beyond `shownNotes`).
QString mergedDetailString(const std::array<NoteMark, kColumns + 1>& marks, const QString& oldText,
                           int shownNotes) {
    // Example with three shown notes: the form marks c on note 1 and the old string is "c19tel".
    // The form's "1" stands for note 1 and the hidden 9 is kept, giving "c19tel".
    const QString fromForm = perNoteDetailString(marks);
    const std::array<QString, 4> formGroups = detailStringGroups(fromForm);
    const std::array<QString, 4> oldGroups = detailStringGroups(oldText);
    const char letters[4] = {'c', 't', 'e', 'l'};
    QString out;
    for (size_t g = 0; g < 4; ++g) {
        out += QLatin1Char(letters[g]) + formGroups[g];
        for (const QChar digit : oldGroups[g]) {
            // A digit that names a shown note is dropped, because the form's own group already
            // covers that note; 0 and notes past shownNotes are kept.
            const int note = digit.unicode() - u'0';
            if (note < 1 || note > shownNotes)
                out += digit;
        }
    }
    return out;
}

// The relative position note `note` gets from interval code `code`.
void applyIntervalCode(const QString& code, Note& note) {
    if (code == QLatin1String("a") || code == QLatin1String("s")) {
        note.relPos = RelPos::Up;
    } else if (code == QLatin1String("e") || code == QLatin1String("eq")) {
        note.relPos = RelPos::Same;
    } else if (code == QLatin1String("i") || code == QLatin1String("io") ||
               code == QLatin1String("iu")) {
        note.relPos = RelPos::Down;
    } else if (code == QLatin1String("iv")) {
        note.relPos = RelPos::LeapDown;
    } else if (code == QLatin1String("m")) {
        // "m" only halves a step the note already has, so Up becomes HalfUp; on any other position
        // it does nothing. Its effect therefore depends on the note's current relPos.
        if (note.relPos == RelPos::Up)
            note.relPos = RelPos::HalfUp;
        else if (note.relPos == RelPos::Down)
            note.relPos = RelPos::HalfDown;
    } else if (code == QLatin1String("x")) {
        note.length = NoteLength::Long;
    }
}

}  // namespace

QString noteLimitNoticeText() { return DetailsTexts::tr("Only the first seven notes are shown"); }

const QStringList& intervalCodes() {
    static const QStringList codes{"a", "e", "eq", "i", "io", "iu", "iv", "m", "s", "x"};
    return codes;
}

QStringList intervalListItems(int i) {
    QStringList items;
    // The first item is blank (two spaces for list 1 and for lists 6 and up, one space otherwise).
    // It trims to nothing when read back, so it means no code.
    items << ((i == 1 || i >= 6) ? QStringLiteral("  ") : QStringLiteral(" "));
    items << intervalCodes();
    return items;
}

QString perNoteDetailString(const std::array<NoteMark, kColumns + 1>& marks) {
    QString c, t, e, l;
    for (int j = 1; j <= kColumns; ++j) {
        const QString digit = QString::number(j);
        switch (marks[static_cast<size_t>(j)]) {
        case NoteMark::C: c += digit; break;
        case NoteMark::T: t += digit; break;
        case NoteMark::Epi: e += digit; break;
        case NoteMark::Long: l += digit; break;
        default: break;
        }
    }
    // Example: c on notes 1 and 3 and long on note 2 give "c13tel2". Every letter is written even
    // when its group has no digits.
    return QLatin1Char('c') + c + QLatin1Char('t') + t + QLatin1Char('e') + e +
           QLatin1Char('l') + l;
}

std::array<NoteMark, kColumns + 1> marksFromDetailString(const QString& text) {
    std::array<NoteMark, kColumns + 1> marks{};
    // 1-based positions of the first t, e and l; 0 when missing.
    const int pt = static_cast<int>(text.indexOf(QLatin1Char('t'))) + 1;
    const int pe = static_cast<int>(text.indexOf(QLatin1Char('e'))) + 1;
    const int pl = static_cast<int>(text.indexOf(QLatin1Char('l'))) + 1;
    const int end = static_cast<int>(text.trimmed().size());
    auto markRange = [&](int from, int to, NoteMark mark) {
        // Only the digits 1..7 mark a column; a digit that appears in two groups takes the later
        // group's mark.
        for (int p = maxOf(from, 1); p <= to && p <= text.size(); ++p) {
            const char16_t ch = text.at(p - 1).unicode();
            if (ch >= u'1' && ch <= u'7')
                marks[static_cast<size_t>(ch - u'0')] = mark;
        }
    };
    markRange(2, pt - 1, NoteMark::C);
    markRange(pt + 1, pe - 1, NoteMark::T);
    markRange(pe + 1, pl - 1, NoteMark::Epi);
    if (pl > 0)
        markRange(pl + 1, end, NoteMark::Long);
    return marks;
}

std::vector<QString> codesFromIntervalString(const QString& text, int noteCount) {
    // Index 0 is unused. Index j holds the first code given for note j, so "a2e2" gives note 2 the
    // code "a"; notes outside 1..noteCount are ignored.
    std::vector<QString> codes(static_cast<size_t>(maxOf(noteCount, 0) + 1));
    std::vector<bool> seen(codes.size(), false);
    for (const auto& [code, j] : intervalTokens(text)) {
        if (j >= 1 && j <= noteCount && !seen[static_cast<size_t>(j)]) {
            codes[static_cast<size_t>(j)] = code;
            seen[static_cast<size_t>(j)] = true;
        }
    }
    return codes;
}

DetailsForm fillDetailsForm(const Neume& neume, const NeumeCatalogue& catalogue) {
    const Neume old = neume;
    DetailsForm form;
    // Each item's index equals its detail code: 0 is blank, 1..4 are the plain details, and 5 and
    // up are the type's named details.
    form.detailItems = QStringList{"", "c", "t", "ep", "long"};
    for (int k = 1; k <= catalogue.detailCount(old.typeIndex); ++k)
        form.detailItems << catalogue.detailName(k, old.typeIndex);
    form.selectedDetail = 0;
    const int shownNotes = minOf(static_cast<int>(old.noteCount()), kColumns);
    for (int i = 1; i <= kColumns; ++i)
        form.columnVisible[static_cast<size_t>(i)] = i <= shownNotes;

    if (old.detailKind == DetailKind::Code) {
        // A stored index beyond the list (the catalogue changed) selects nothing.
        const int d = old.details.toInt();
        // Example: a stored 7 for a type with only two named details (items 0..6) selects -1.
        form.selectedDetail = (d >= 0 && d < form.detailItems.size()) ? d : -1;
    } else if (old.detailKind == DetailKind::NoteString) {
        const auto marks = marksFromDetailString(old.details.toText());
        for (int i = 1; i <= shownNotes; ++i)  // a column without a note has no mark
            form.marks[static_cast<size_t>(i)] = marks[static_cast<size_t>(i)];
    } else {
        form.otherText = old.details.toText();
    }

    if (old.intervalKind != IntervalKind::NoteString) {
        form.otherIntervalText = old.intervals;
    } else {
        const auto codes = codesFromIntervalString(old.intervals, shownNotes);
        for (int j = 1; j <= shownNotes; ++j) {
            const QString& code = codes[static_cast<size_t>(j)];
            // Codes that are not in the list are left out of the form, because the lists could not
            // show them.
            if (intervalCodes().contains(code))
                form.intervalCodes[static_cast<size_t>(j)] = code;
        }
    }
    if (old.noteCount() > kColumns)
        form.noteLimitNotice = noteLimitNoticeText();
    return form;
}

// Returns the message to show, or "" when the form can be applied. Among the note marks, only c, t
// and epi count as a length entry here.
QString checkDetailsForm(const DetailsForm& form) {
    bool anyMark = false;
    bool anyCode = false;
    for (int i = 1; i <= kColumns; ++i) {
        const NoteMark mark = form.marks[static_cast<size_t>(i)];
        anyMark = anyMark || mark == NoteMark::C || mark == NoteMark::T || mark == NoteMark::Epi;
        anyCode = anyCode || !form.intervalCodes[static_cast<size_t>(i)].trimmed().isEmpty();
    }
    const int lengthSorts = (form.selectedDetail > 0 ? 1 : 0) +
                            (form.otherText.trimmed().isEmpty() ? 0 : 1) + (anyMark ? 1 : 0);
    if (lengthSorts >= 2)
        return DetailsTexts::tr("Only one sort of length entry please");
    const int pitchSorts = (anyCode ? 1 : 0) + (form.otherIntervalText.trimmed().isEmpty() ? 0 : 1);
    if (pitchSorts >= 2)
        return DetailsTexts::tr("Only one sort of pitch entry please");
    return QString();
}

// The details are chosen in priority order: a selected detail code, then free text, then the
// stored per-note string if its shown marks are unchanged, then a merged string, then the stored
// code when nothing is selected; otherwise the result is code 0. Returns whether the neume
// changed.
bool applyDetailsForm(const DetailsForm& form, Neume& neume, const NeumeCatalogue& catalogue) {
    const Neume old = neume;
    const int shownNotes = minOf(static_cast<int>(old.noteCount()), kColumns);

    // The new details.
    TaggedValue details = TaggedValue::integer(0);
    DetailKind detailKind = DetailKind::Code;
    bool anyMark = false;
    for (int i = 1; i <= kColumns; ++i)
        anyMark = anyMark || isLengthMark(form.marks[static_cast<size_t>(i)]);
    // A per-note string whose shown marks the user left as they were stays as it was
    // stored, with the marks of notes the dialog does not show.
    const QString oldDetailText = old.details.toText();
    const bool perNoteAsStored =
        old.detailKind == DetailKind::NoteString &&
        shownLengthMarks(form.marks, shownNotes) ==
            shownLengthMarks(marksFromDetailString(oldDetailText), shownNotes);
    // True when the old string has marks for notes that are not shown. With old "c9tel" and three
    // shown notes, merging no marks gives "c9tel" rather than "ctel".
    const bool oldHasHiddenMarks =
        old.detailKind == DetailKind::NoteString &&
        mergedDetailString({}, oldDetailText, shownNotes) != perNoteDetailString({});
    if (form.selectedDetail >= 1) {
        details = TaggedValue::integer(static_cast<qint16>(form.selectedDetail));
    } else if (!form.otherText.trimmed().isEmpty()) {
        details = TaggedValue::text(form.otherText.trimmed());
        detailKind = DetailKind::FreeText;
    } else if (perNoteAsStored) {
        details = old.details;
        detailKind = DetailKind::NoteString;
    } else if (anyMark || oldHasHiddenMarks) {
        details = TaggedValue::text(mergedDetailString(form.marks, oldDetailText, shownNotes));
        detailKind = DetailKind::NoteString;
    } else if (form.selectedDetail < 0 && old.detailKind == DetailKind::Code) {
        // No item selected at all (a stored code the list lacks is shown that way): the
        // stored code stays.
        details = old.details;
    }

    // The new intervals. Codes of notes beyond the seventh, which have no list, are kept.
    QString intervals;
    IntervalKind intervalKind = IntervalKind::NoteString;
    for (int j = 1; j <= kColumns; ++j) {
        const QString code = form.intervalCodes[static_cast<size_t>(j)].trimmed();
        // Example: "a" in column 2 and "x" in column 3 give "a2x3".
        if (!code.isEmpty())
            intervals += code + QString::number(j);
    }
    if (intervals.isEmpty() && !form.otherIntervalText.trimmed().isEmpty()) {
        intervals = form.otherIntervalText.trimmed();
        intervalKind = IntervalKind::FreeText;
    } else if (old.intervalKind == IntervalKind::NoteString) {
        // Codes the user left as the dialog showed them: the stored string stays, with
        // whatever it holds for notes the dialog does not show.
        const std::vector<QString> oldCodes = codesFromIntervalString(old.intervals, shownNotes);
        // asStored holds only if every column equals what fillDetailsForm would have shown for it.
        bool asStored = true;
        for (int j = 1; j <= kColumns; ++j) {
            const QString shown = j <= shownNotes && intervalCodes().contains(oldCodes[static_cast<size_t>(j)])
                                      ? oldCodes[static_cast<size_t>(j)]
                                      : QString();
            asStored = asStored && form.intervalCodes[static_cast<size_t>(j)].trimmed() == shown;
        }
        if (asStored) {
            intervals = old.intervals;
        } else {
            // Otherwise the old tokens for notes beyond the shown ones are appended after the
            // form's codes.
            for (const auto& [code, j] : intervalTokens(old.intervals)) {
                if (j > shownNotes)
                    intervals += code + QString::number(j);
            }
        }
    }

    // Lengths are rewritten only when the details changed. With a per-note string only marked
    // notes change, and unmarked notes keep their length.
    if (!(details == old.details) || detailKind != old.detailKind) {
        neume.details = details;
        neume.detailKind = detailKind;
        if (detailKind == DetailKind::Code) {
            catalogue.setDetailLengths(neume, details.toInt(), shownNotes);
        } else if (detailKind == DetailKind::NoteString) {
            for (int j = 1; j <= shownNotes; ++j) {
                switch (form.marks[static_cast<size_t>(j)]) {
                case NoteMark::C: neume.note(j).length = plainDetailLength(1); break;
                case NoteMark::T: neume.note(j).length = plainDetailLength(2); break;
                case NoteMark::Epi: neume.note(j).length = plainDetailLength(3); break;
                case NoteMark::Long: neume.note(j).length = plainDetailLength(4); break;
                default: break;
                }
            }
        }
    } else if (detailKind == DetailKind::Code && details.toInt() >= 1 &&
               details.toInt() <= 4 + catalogue.detailCount(old.typeIndex)) {
        // The detail stays as it was: lengths that disagree with it are put right, and
        // a note whose interval code is "x" is Long, as that code makes it.
        catalogue.setDetailLengths(neume, details.toInt(), shownNotes);
        for (int j = 1; j <= shownNotes; ++j) {
            if (form.intervalCodes[static_cast<size_t>(j)].trimmed() == QLatin1String("x"))
                applyIntervalCode(QStringLiteral("x"), neume.note(j));
        }
    }

    // Positions are applied from the form's codes, only to shown notes and only when the interval
    // string changed, so notes beyond the shown columns keep theirs.
    if (intervalKind != old.intervalKind || intervals != old.intervals) {
        neume.intervalKind = intervalKind;
        neume.intervals = intervals;
        if (intervalKind == IntervalKind::NoteString) {
            for (int j = 1; j <= shownNotes; ++j)
                applyIntervalCode(form.intervalCodes[static_cast<size_t>(j)], neume.note(j));
        }
    }
    // The result is compared with the copy taken on entry, so an apply that writes back identical
    // values reports no change.
    return !(neume == old);
}

// Editing a mark makes the marks the only length entry, so the detail choice and the free text are
// cleared.
void onMarkFocus(DetailsForm& form) {
    form.selectedDetail = 0;
    form.otherText.clear();
}

// Only length marks are cleared; other marks stay.
void onOtherTextFocus(DetailsForm& form) {
    form.selectedDetail = 0;
    for (int i = 1; i <= kColumns; ++i) {
        NoteMark& mark = form.marks[static_cast<size_t>(i)];
        if (isLengthMark(mark))
            mark = NoteMark::None;
    }
}

// Clearing every code leaves the free interval text as the only pitch entry.
void onOtherIntervalFocus(DetailsForm& form) {
    for (int i = 1; i <= kColumns; ++i)
        form.intervalCodes[static_cast<size_t>(i)].clear();
}

}  // namespace chant

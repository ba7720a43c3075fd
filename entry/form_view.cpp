/*
 * Builds a FormView, the plain record of what each control of the data-entry window shows, from a
 * chant and the column state. computeFormView fills the syllable columns, takes the syllable in
 * the selected syllable column, and from it fills the neume columns and then the note columns.
 * Each column window maps its columns to 1-based element numbers. The element one past the last is
 * the Add column, and columns beyond it keep the view's disabled defaults.
 */
#include "entry/form_view.h"

#include "catalogue/neume_catalogue.h"
#include "model/vocabularies.h"

namespace chant {

namespace {

QString number(int value) { return QString::number(value); }

// Marks column `slot` of a window as the selected one; a slot outside the columns marks
// nothing.
template <typename Column>
void markSelected(Columns<Column>& columns, int slot) {
    if (slot >= 1 && slot <= kColumnCount)
        columns[slot].button.mark = ColumnMark::Selected;
}

// The element number shown in the selected column, 0 when the slot lies outside the
// columns.
int selectedIn(const ColumnWindow& at, int slot) {
    return (slot >= 1 && slot <= kColumnCount) ? at[slot] : 0;
}

// The list row of a neume's type: the first entry equal to its type's name.
int typeRow(const Neume& neume, const NeumeCatalogue& catalogue) {
    // Type index 0 selects no entry. Otherwise the type's name is looked up again, so two types
    // with the same name both select the first one. findType counts from 1 and list rows count
    // from 0, so a find of 3 gives row 2, and a result below 1 gives -1.
    if (neume.typeIndex == 0)
        return -1;
    const qint16 t = catalogue.findType(catalogue.neumeName(neume.typeIndex));
    return t >= 1 ? t - 1 : -1;
}

void fillSyllables(FormView& view, const Chant& chant, const ColumnState& columns) {
    const int count = chant.syllableCount();
    for (int k = 1; k <= ColumnState::syllableSlots; ++k) {
        SyllableColumnView& col = view.syllables[k];
        const int j = columns.syllableAt[k];
        col.button.caption = number(j);
        col.button.mark = ColumnMark::Face;
        if (j >= 1 && j <= count) {
            const Syllable& y = chant.syllable(j);
            col.text = y.text;
            col.textEnabled = true;
            col.flagsEnabled = true;
            col.verse = y.verse;
            col.phrase = y.phrase;
        }
        // The column one past the last syllable is the Add column. Its text box takes a new
        // syllable, and its button is captioned Add and enabled.
        if (j == count + 1) {
            col.textEnabled = true;
            col.button.enabled = true;
            col.button.caption = QStringLiteral("Add");
        } else {
            col.button.enabled = j >= 1 && j <= count;
        }
    }
    // Forward stays enabled while the last column still shows an existing syllable. With the
    // window showing 3 to 7, a chant of 7 syllables enables it; one of 6 does not, because column
    // 7 is then Add.
    view.syllablesForward = count >= columns.syllableAt[ColumnState::syllableSlots];
    view.syllablesBack = columns.syllableAt[1] > 1;
    markSelected(view.syllables, columns.syllableSlot);
}

// The selected neume column is not marked here: fillNotes marks it, after this function has set
// every mark to the face.
void fillNeumes(FormView& view, const Syllable* syllable, const ColumnState& columns,
                const NeumeCatalogue& catalogue) {
    // When no syllable is selected the count is 0, so a column showing element 1 becomes the Add
    // column.
    const int count = syllable ? syllable->neumeCount() : 0;
    for (int k = 1; k <= ColumnState::neumeSlots; ++k) {
        NeumeColumnView& col = view.neumes[k];
        const int j = columns.neumeAt[k];
        col.button.caption = number(j);
        col.button.mark = ColumnMark::Face;
        if (j >= 1 && j <= count) {
            const Neume& m = syllable->neume(j);
            col.listEnabled = true;
            col.listRow = typeRow(m, catalogue);
            col.button.enabled = true;
            col.liquescent = m.liquescent;
            col.quilisma = m.quilisma;
            col.flagsEnabled = true;
            col.detailsText = neumeDetailsText(m, catalogue);
        } else if (j == count + 1) {
            col.button.enabled = true;
            col.listEnabled = true;
            col.button.caption = QStringLiteral("Add");
        }
    }
    view.neumesForward = count >= columns.neumeAt[ColumnState::neumeSlots];
    view.neumesBack = columns.neumeAt[1] > 1;
}

void fillNotes(FormView& view, const Syllable* syllable, const ColumnState& columns) {
    const int neumeCount = syllable ? syllable->neumeCount() : 0;
    for (int k = 1; k <= ColumnState::noteSlots; ++k) {
        NoteColumnView& col = view.notes[k];
        col.button.caption = number(columns.noteAt[k]);
        // Captions and default rows are written for every note column first, so they are set even
        // when the return below leaves the note controls disabled.
        col.relPosRow = vocabularyIndex(RelPos::Unknown);
        col.lengthRow = vocabularyIndex(NoteLength::Normal);
    }
    if (neumeCount == 0)
        return;  // every note control stays disabled, both note buttons too

    const int h = selectedIn(columns.neumeAt, columns.neumeSlot);
    markSelected(view.neumes, columns.neumeSlot);
    // The details button of the selected column opens the dialog on that neume: only
    // when the column shows one.
    const Neume* neume = syllable->hasNeume(h) ? &syllable->neume(h) : nullptr;
    if (neume && columns.neumeSlot >= 1 && columns.neumeSlot <= kColumnCount)
        view.neumes[columns.neumeSlot].detailEnabled = true;

    const int count = neume ? neume->noteCount() : 0;
    for (int k = 1; k <= ColumnState::noteSlots; ++k) {
        NoteColumnView& col = view.notes[k];
        const int j = columns.noteAt[k];
        if (j >= 1 && j <= count) {
            const Note& e = neume->note(j);
            col.button.enabled = true;
            col.fieldsEnabled = true;
            col.relPosRow = vocabularyIndex(e.relPos);
            col.lengthRow = vocabularyIndex(e.length);
        }
        if (j == count + 1) {
            col.button.enabled = true;
            col.button.caption = QStringLiteral("Add");
        }
    }
    view.notesForward = count >= columns.noteAt[ColumnState::noteSlots];
    view.notesBack = columns.noteAt[1] > 1;
    // A neume without notes shows only its Add column, and then no note column is marked.
    if (count >= 1)
        markSelected(view.notes, columns.noteSlot);
}

}  // namespace

QString neumeDetailsText(const Neume& neume, const NeumeCatalogue& catalogue) {
    QString details;
    if (neume.detailKind != DetailKind::Code) {
        details = neume.details.toText();
    } else {
        static const QStringList plain{QString(), QStringLiteral("c"), QStringLiteral("t"),
                                       QStringLiteral("ep"), QStringLiteral("long")};
        // Code values 0 to 4 name fixed details, with 0 meaning none. Any other value is a
        // catalogue detail of the neume's type, counted from 4, so value 6 asks for detail 2.
        const int v = neume.details.toInt();
        details = (v >= 0 && v < plain.size()) ? plain.at(v)
                                               : catalogue.detailName(v - 4, neume.typeIndex);
    }
    // The blank is always added, so code 0 gives a leading blank before the intervals, and code 2
    // gives "t " and then the intervals.
    return details + QLatin1Char(' ') + neume.intervals;
}

FormView computeFormView(const ChantStore& store, int n, const ColumnState& columns,
                         const NeumeCatalogue& catalogue) {
    static const Chant blank = blankChant();
    const Chant& chant = store.hasChant(n) ? store.chant(n) : blank;

    FormView view;
    view.fullName = chant.fullName;
    view.shortName = chant.shortName;
    fillSyllables(view, chant, columns);

    // The neume and note views follow the syllable in the selected syllable column; the Add column
    // gives none.
    const int s = selectedIn(columns.syllableAt, columns.syllableSlot);
    const Syllable* syllable = chant.hasSyllable(s) ? &chant.syllable(s) : nullptr;
    fillNeumes(view, syllable, columns, catalogue);

    view.chantsBack = store.currentChant >= 2;
    view.chantsForward = store.currentChant < store.chantCount();

    // This must run after fillNeumes because it marks the selected neume column, and fillNeumes
    // resets every mark to the face.
    fillNotes(view, syllable, columns);
    return view;
}

}  // namespace chant

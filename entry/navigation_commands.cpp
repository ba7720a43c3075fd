// The chant buttons, the moves of the three column windows and the column buttons.
#include "entry/command_support.h"
#include "entry/commands.h"

#include <QCoreApplication>

namespace chant {

using namespace entrysupport;

namespace {

// Gives tr() to the free functions below, whose status texts are translated in the context
// chant::Navigation.
struct NavigationTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::Navigation)
};

// Every column moves by the same amount while the selected slot is untouched, so the selected
// column then shows a neighbouring element.
void shiftWindow(ColumnWindow& at, int by) {
    for (qint16& element : at)
        element = static_cast<qint16>(element + by);
}

CommandResult showChantNumber(EditContext& ctx, int number) {
    // Every chant change goes through here, so the syllable window is reset for each chant shown.
    ctx.store.currentChant = static_cast<qint16>(number);
    ctx.columns.resetSyllableWindow();
    return shown();
}

}  // namespace

// ---- Chant buttons ----

CommandResult firstChant(EditContext& ctx) {
    if (ctx.store.chantCount() < 1)
        return unchanged();
    return showChantNumber(ctx, 1);
}

CommandResult previousChant(EditContext& ctx) {
    if (ctx.store.currentChant < 2)
        return unchanged();
    // currentChant can lie beyond the count, so it is clamped: current 9 in a store of 5 shows
    // chant 5.
    return showChantNumber(ctx, minOf(ctx.store.currentChant - 1,
                                      static_cast<int>(ctx.store.chantCount())));
}

CommandResult nextChant(EditContext& ctx) {
    if (ctx.store.currentChant >= ctx.store.chantCount())
        return unchanged();
    // A current chant of 0 or less goes to chant 1.
    return showChantNumber(ctx, maxOf(ctx.store.currentChant + 1, 1));
}

CommandResult lastChant(EditContext& ctx) {
    if (ctx.store.chantCount() < 1)
        return unchanged();
    return showChantNumber(ctx, ctx.store.chantCount());
}

// ---- Syllable window ----

CommandResult syllablesFirst(EditContext& ctx) {
    if (!ctx.store.current())
        return unchanged();
    ctx.columns.resetSyllableWindow();
    return shown();
}

CommandResult syllablesLast(EditContext& ctx) {
    const Chant* chant = ctx.store.current();
    if (!chant)
        return unchanged();
    ColumnState& cs = ctx.columns;
    // The reset comes first, so moveWindowToEnd starts from the reset window.
    cs.resetSyllableWindow();
    moveWindowToEnd(cs.syllableAt, cs.syllableSlot, chant->syllableCount(),
                    ColumnState::syllableSlots);
    return shown(FocusTarget::SyllableText, cs.syllableSlot);
}

CommandResult syllablesBack(EditContext& ctx) {
    if (!ctx.store.current())
        return unchanged();
    ColumnState& cs = ctx.columns;
    // At the first syllable the window stays put, yet the neume window is still reset and the
    // focus returns to the selected column.
    if (cs.syllableAt[1] > 1)
        shiftWindow(cs.syllableAt, -1);
    cs.resetNeumeWindow();
    return shown(FocusTarget::SyllableText, cs.syllableSlot);
}

CommandResult syllablesForward(EditContext& ctx) {
    const Chant* chant = ctx.store.current();
    if (!chant)
        return unchanged();
    ColumnState& cs = ctx.columns;
    const int count = chant->syllableCount();
    // The window already shows the Add column: it goes no further (its button is disabled).
    if (count < cs.syllableAt[ColumnState::syllableSlots])
        return shown();
    const qint16 old = cs.syllableSlot;
    // Example with five columns showing 3 to 7, a chant of 7 syllables and column 5 selected: the
    // window becomes 4 to 8 and column 5 shows Add. The selection then moves to column 4 (syllable
    // 7), and the focus goes to column 5.
    shiftWindow(cs.syllableAt, 1);
    if (cs.selectedSyllable() > count)
        --cs.syllableSlot;  // the last syllable stays selected
    else
        cs.resetNeumeWindow();
    if (cs.syllableSlot != old)
        return shown(FocusTarget::SyllableText, old);  // the Add column, ready for typing
    return shown();
}

namespace {

// Fast backward and forward: the syllable window from verse start `i`, its first column
// selected.
CommandResult showVerseFrom(ColumnState& cs, int i) {
    showFrom(cs.syllableAt, i, ColumnState::syllableSlots);
    cs.syllableSlot = 1;
    cs.resetNeumeWindow();
    return shown();
}

// Nothing moved; the status bar says why.
CommandResult stayed(const QString& why) {
    // A shown() result with a status message; the windows stay as they were.
    CommandResult nothing = shown();
    nothing.status = why;
    return nothing;
}

}  // namespace

CommandResult fastBackward(EditContext& ctx) {
    const Chant* chant = ctx.store.current();
    if (!chant)
        return unchanged();
    ColumnState& cs = ctx.columns;
    // The search starts one before the selected syllable, clamped to 1..count. With syllable 1
    // selected, syllable 1 itself is checked. An empty chant gives 0, so the loop never runs and
    // the message is returned.
    int i = minOf(maxOf(1, cs.selectedSyllable() - 1), static_cast<int>(chant->syllableCount()));
    while (i >= 1 && !chant->syllable(i).verse)
        --i;
    if (i < 1)
        return stayed(NavigationTexts::tr("Fast backward: no verse begins before syllable %1.")
                          .arg(cs.selectedSyllable()));
    return showVerseFrom(cs, i);
}

CommandResult fastForward(EditContext& ctx) {
    const Chant* chant = ctx.store.current();
    if (!chant)
        return unchanged();
    ColumnState& cs = ctx.columns;
    const int count = chant->syllableCount();
    // The start is clamped the same way, from one after the selected syllable. On the last
    // syllable only that syllable is checked, and with no syllables i is 1, already past the
    // count.
    int i = maxOf(1, minOf(cs.selectedSyllable() + 1, count));
    while (i <= count && !chant->syllable(i).verse)
        ++i;
    if (i > count)
        return stayed(NavigationTexts::tr("Fast forward: no verse begins after syllable %1.")
                          .arg(cs.selectedSyllable()));
    return showVerseFrom(cs, i);
}

// ---- Neume and note windows ----

CommandResult neumesBack(EditContext& ctx) {
    // With no selected syllable the windows are left alone, and a refresh is asked for only while
    // a chant is shown.
    if (!selectedSyllable(ctx))
        return ctx.store.current() ? shown() : unchanged();
    ColumnState& cs = ctx.columns;
    if (cs.neumeAt[1] > 1)
        shiftWindow(cs.neumeAt, -1);
    // The note window is reset even when the neume window could not move back.
    cs.resetNoteWindow();
    return shown(FocusTarget::NeumeTypeList, cs.neumeSlot);
}

CommandResult neumesForward(EditContext& ctx) {
    const Syllable* syllable = selectedSyllable(ctx);
    if (!syllable)
        return ctx.store.current() ? shown() : unchanged();
    ColumnState& cs = ctx.columns;
    const int count = syllable->neumeCount();
    if (count < cs.neumeAt[ColumnState::neumeSlots])
        return shown();  // the window already shows the Add column
    shiftWindow(cs.neumeAt, 1);
    // The last neume stays selected when its column now shows the Add column, as in
    // syllablesForward.
    if (cs.selectedNeume() > count)
        --cs.neumeSlot;
    cs.resetNoteWindow();
    return shown(FocusTarget::NeumeTypeList, cs.neumeSlot);
}

CommandResult notesBack(EditContext& ctx) {
    if (!ctx.store.current())
        return unchanged();
    ColumnState& cs = ctx.columns;
    // The note window moves back with no check of the selected neume.
    if (cs.noteAt[1] > 1)
        shiftWindow(cs.noteAt, -1);
    return shown(FocusTarget::NotePosition, cs.noteSlot);
}

CommandResult notesForward(EditContext& ctx) {
    if (!ctx.store.current())
        return unchanged();
    const Neume* neume = selectedNeume(ctx);
    // No selected neume counts as 0 notes.
    const int count = neume ? neume->noteCount() : 0;
    ColumnState& cs = ctx.columns;
    if (count < cs.noteAt[ColumnState::noteSlots])
        return shown();  // the window already shows the Add column
    shiftWindow(cs.noteAt, 1);
    if (cs.selectedNote() > count)
        --cs.noteSlot;
    return shown(FocusTarget::NotePosition, cs.noteSlot);
}

// ---- Column buttons ----

CommandResult selectSyllableColumn(EditContext& ctx, int k) {
    const Chant* chant = ctx.store.current();
    if (!chant || !validColumn(k, ColumnState::syllableSlots))
        return unchanged();
    ColumnState& cs = ctx.columns;
    if (cs.syllableAt[k] > chant->syllableCount()) {
        const qint16 old = cs.syllableSlot;
        // addSyllable is called with column k as the selected column.
        cs.syllableSlot = static_cast<qint16>(k);
        CommandResult r = addSyllable(ctx);
        if (!r.changed)
            cs.syllableSlot = old;  // nothing was added: the selection stays where it was
        return r;
    }
    cs.syllableSlot = static_cast<qint16>(k);
    // Selecting an existing syllable resets the neume window for it.
    cs.resetNeumeWindow();
    return shown(FocusTarget::SyllableText, k);
}

CommandResult selectNeumeColumn(EditContext& ctx, int k) {
    const Syllable* syllable = selectedSyllable(ctx);
    if (!syllable || !validColumn(k, ColumnState::neumeSlots))
        return unchanged();
    ColumnState& cs = ctx.columns;
    if (cs.neumeAt[k] > syllable->neumeCount()) {
        const qint16 old = cs.neumeSlot;
        // addNeume is called with column k as the selected column, as for syllables.
        cs.neumeSlot = static_cast<qint16>(k);
        CommandResult r = addNeume(ctx);
        if (!r.changed)
            cs.neumeSlot = old;
        return r;
    }
    cs.neumeSlot = static_cast<qint16>(k);
    cs.resetNoteWindow();
    return shown(FocusTarget::NeumeTypeList, k);
}

CommandResult selectNoteColumn(EditContext& ctx, int k) {
    const Neume* neume = selectedNeume(ctx);
    if (!neume || !validColumn(k, ColumnState::noteSlots))
        return unchanged();
    ColumnState& cs = ctx.columns;
    if (cs.noteAt[k] > neume->noteCount()) {
        const qint16 old = cs.noteSlot;
        cs.noteSlot = static_cast<qint16>(k);
        CommandResult r = addNote(ctx);
        if (!r.changed)
            cs.noteSlot = old;
        return r;
    }
    // Choosing a note resets nothing, because the note window has no window below it.
    cs.noteSlot = static_cast<qint16>(k);
    return shown(FocusTarget::NotePosition, k);
}

}  // namespace chant

// Storing what the user typed or ticked in a control of the data-entry window, when the
// control loses the focus.
#include "catalogue/neume_catalogue.h"
#include "entry/command_support.h"
#include "entry/commands.h"
#include "model/vocabularies.h"

namespace chant {

using namespace entrysupport;

namespace {

// Syllable `syllableAt(k)` of the current chant, or nullptr.
Syllable* syllableInColumn(EditContext& ctx, int k) {
    Chant* chant = ctx.store.current();
    if (!chant || !validColumn(k, ColumnState::syllableSlots))
        return nullptr;
    const int s = ctx.columns.syllableAt[k];
    return chant->hasSyllable(s) ? &chant->syllable(s) : nullptr;
}

// Neume `neumeAt(k)` of the selected syllable, or nullptr.
Neume* neumeInColumn(EditContext& ctx, int k) {
    Syllable* syllable = selectedSyllable(ctx);
    if (!syllable || !validColumn(k, ColumnState::neumeSlots))
        return nullptr;
    const int n = ctx.columns.neumeAt[k];
    return syllable->hasNeume(n) ? &syllable->neume(n) : nullptr;
}

// Note `noteAt(k)` of the selected neume, or nullptr.
Note* noteInColumn(EditContext& ctx, int k) {
    Neume* neume = selectedNeume(ctx);
    if (!neume || !validColumn(k, ColumnState::noteSlots))
        return nullptr;
    const int m = ctx.columns.noteAt[k];
    return neume->hasNote(m) ? &neume->note(m) : nullptr;
}

template <typename T>
CommandResult storeValue(T& field, const T& value) {
    const bool changed = !(field == value);
    field = value;
    return unchanged(changed);
}

bool beginsWithCapital(const QString& text) {
    const char16_t first = text.at(0).unicode();
    return first >= u'A' && first <= u'Z';
}

// Stores the item a note's list shows, read by `named` (relPosOfSymbol, lengthOfWord);
// an item the list does not hold stores nothing.
template <typename T>
CommandResult storeNamed(EditContext& ctx, int k, std::optional<T> named, T Note::*field) {
    Note* note = noteInColumn(ctx, k);
    if (!note || !named)
        return unchanged();
    return storeValue(note->*field, *named);
}

}  // namespace

CommandResult storeFullName(EditContext& ctx, const QString& text) {
    Chant* chant = ctx.store.current();
    return chant ? storeValue(chant->fullName, text) : unchanged();
}

CommandResult storeShortName(EditContext& ctx, const QString& text) {
    Chant* chant = ctx.store.current();
    return chant ? storeValue(chant->shortName, text) : unchanged();
}

CommandResult storeSyllableText(EditContext& ctx, int k, const QString& text) {
    Chant* chant = ctx.store.current();
    if (!chant || !validColumn(k, ColumnState::syllableSlots))
        return unchanged();
    ColumnState& cs = ctx.columns;
    const int s = cs.syllableAt[k];

    if (s > chant->syllableCount() + 1)
        return unchanged();  // an empty column past the Add column (disabled) stores nothing
    if (s > chant->syllableCount()) {
        // The Add column: typing a text there adds the syllable. Its flags stay clear.
        if (text.isEmpty())
            return unchanged();
        const bool before = ctx.deferRefresh;
        ctx.deferRefresh = true;
        const CommandResult added = addSyllable(ctx);
        ctx.deferRefresh = before;
        if (!added.changed)
            return unchanged();
        chant->syllables.back().text = text;
        cs.resetNeumeWindow();
        // The new syllable is the selected one; its column keeps the focus.
        return shown(FocusTarget::SyllableText, cs.syllableSlot, true);
    }

    Syllable& syllable = chant->syllable(s);
    CommandResult r;
    if (!text.isEmpty() && text != syllable.text && (beginsWithCapital(text) || s == 1)) {
        r.changed = !syllable.verse || !syllable.phrase;
        syllable.verse = true;
        syllable.phrase = true;
        r.verseAndPhraseColumn = k;
    }
    if (text != syllable.text) {
        syllable.text = text;
        r.changed = true;
    }
    return r;
}

CommandResult storeVerse(EditContext& ctx, int k, bool checked) {
    Syllable* syllable = syllableInColumn(ctx, k);
    return syllable ? storeValue(syllable->verse, checked) : unchanged();
}

CommandResult storePhrase(EditContext& ctx, int k, bool checked) {
    Syllable* syllable = syllableInColumn(ctx, k);
    return syllable ? storeValue(syllable->phrase, checked) : unchanged();
}

CommandResult storeLiquescent(EditContext& ctx, int k, bool checked,
                              const QStringList& typesWithLiquescentNote) {
    Neume* neume = neumeInColumn(ctx, k);
    if (!neume)
        return unchanged();
    const bool wasLiquescent = neume->liquescent;
    const CommandResult r = storeValue(neume->liquescent, checked);
    if (wasLiquescent == checked ||
        !typesWithLiquescentNote.contains(ctx.catalogue.neumeName(neume->typeIndex)))
        return r;
    // The liquescent form sings one note more than the type's own: ticking adds it (its
    // position not yet known), unticking takes it away again while it holds no letter.
    const int own = ctx.catalogue.templateNoteCount(neume->typeIndex);
    if (checked && neume->noteCount() == own && own < 32767) {
        neume->notes.push_back(blankNote());
        return shown(FocusTarget::Unchanged, 0, true);
    }
    if (!checked && neume->noteCount() == own + 1 && neume->notes.back().mark == 0) {
        neume->notes.pop_back();
        ColumnState& cs = ctx.columns;
        if (cs.noteAt[cs.noteSlot] > neume->noteCount())
            cs.resetNoteWindow();
        return shown(FocusTarget::Unchanged, 0, true);
    }
    return r;
}

CommandResult storeQuilisma(EditContext& ctx, int k, bool checked) {
    Neume* neume = neumeInColumn(ctx, k);
    if (!neume)
        return unchanged();
    bool changed = false;
    // Setting the quilisma makes the first note rise; leaving it set changes nothing.
    if (checked && !neume->quilisma && neume->noteCount() > 0) {
        changed = neume->note(1).relPos != RelPos::Up;
        neume->note(1).relPos = RelPos::Up;
    }
    const CommandResult r = storeValue(neume->quilisma, checked);
    // The note column shows the risen first note at once.
    if (changed)
        return shown(FocusTarget::Unchanged, 0, true);
    return unchanged(r.changed);
}

CommandResult storeNotePosition(EditContext& ctx, int k, const QString& shownItem) {
    return storeNamed(ctx, k, relPosOfSymbol(shownItem), &Note::relPos);
}

CommandResult storeLength(EditContext& ctx, int k, const QString& shownItem) {
    return storeNamed(ctx, k, lengthOfWord(shownItem), &Note::length);
}

}  // namespace chant

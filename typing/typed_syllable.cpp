/*
 * Turns a TypedSyllable read from the entry line into a chant Syllable and enters it at the
 * selection. makeTypedSyllable() builds each neume from the catalogue's template with the typed
 * marks and detail. Typed letters get relative positions from the pitch step of the note before
 * them, while neumes without letters keep the template's notes and have their first note adjusted
 * to follow the previous neume. enterTypedSyllable() fills an empty selected syllable or inserts
 * the new one after the selection, corrects the contour of the note that follows, and moves the
 * syllable window. entryLinePlace() describes that same choice of position in words.
 */
#include "typing/typed_syllable.h"

#include "catalogue/neume_catalogue.h"
#include "entry/commands.h"
#include "interchange/gabc_import_rules.h"
#include "model/pitch_letters.h"
#include "model/prompter.h"
#include "model/vocabularies.h"

#include <QCoreApplication>

namespace chant {

namespace {

struct TypedSyllableTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::TypedSyllable)
};

// The last note of syllables 1 .. before of `chant`, or nullptr.
const Note* lastNoteBefore(const Chant& chant, int before) {
    // Walks back from syllable `before` (capped at the syllable count), taking neumes from the
    // last one; a `before` below 1 gives nullptr.
    for (int s = std::min<int>(before, chant.syllableCount()); s >= 1; --s) {
        const Syllable& syllable = chant.syllable(s);
        for (int n = syllable.neumeCount(); n >= 1; --n) {
            const Neume& neume = syllable.neume(n);
            if (neume.noteCount() > 0)
                return &neume.notes.back();
        }
    }
    return nullptr;
}

// The first note of syllables from .. end of `chant`, or nullptr.
Note* firstNoteFrom(Chant& chant, int from) {
    for (int s = std::max(from, 1); s <= chant.syllableCount(); ++s) {
        for (Neume& neume : chant.syllable(s).neumes) {
            if (neume.noteCount() > 0)
                return &neume.notes.front();
        }
    }
    return nullptr;
}

// The previous neume's type name and last note's symbol, as choosing a type by name
// reads them: false when there is no previous neume to follow.
bool previousNeume(const Neume* before, bool sameSyllable, const NeumeCatalogue& catalogue,
                   QString& typeName, QString& symbol) {
    if (!before)
        return false;
    Note last = blankNote();
    // A blank note stands in when the neume has no notes, or when it lies in the same syllable and
    // has a typeIndex below 1.
    if (before->noteCount() > 0 && (!sameSyllable || before->typeIndex >= 1))
        last = before->notes.back();
    typeName = catalogue.neumeName(before->typeIndex);
    symbol = relPosSymbol(last.relPos);
    return true;
}

// Selects syllable `position` in the syllable window, moving the window on when the
// syllable lies past its last column.
void selectSyllable(ColumnState& cs, int position) {
    for (int k = 1; k <= ColumnState::syllableSlots; ++k) {
        // When the syllable is already in a slot, only the slot changes and the window stays where
        // it is.
        if (cs.syllableAt[k] == position) {
            cs.syllableSlot = static_cast<qint16>(k);
            return;
        }
    }
    // Otherwise the window is moved so that the syllable sits in its last column. Example: with 8
    // slots, position 20 gives columns 13..20 and slot 8, while position 3 gives columns 1..8 and
    // slot 3.
    const int first = std::max(1, position - ColumnState::syllableSlots + 1);
    for (int k = 1; k <= ColumnState::syllableSlots; ++k)
        cs.syllableAt[k] = static_cast<qint16>(first + k - 1);
    cs.syllableSlot = static_cast<qint16>(position - first + 1);
}

}  // namespace

Syllable makeTypedSyllable(const TypedSyllable& typed, const Chant& chant, int position,
                           const NeumeCatalogue& catalogue) {
    Syllable syllable = blankSyllable();
    syllable.text = typed.text;
    // The chant's first syllable always begins a verse and a phrase.
    syllable.verse = typed.verse || position == 1;
    syllable.phrase = typed.phrase || position == 1;
    syllable.neumes.reserve(typed.neumes.size());

    // `previous` follows the notes as they are made, so each typed letter is measured against the
    // note just before it.
    const Note* before = lastNoteBefore(chant, position - 1);
    std::optional<Note> previous;
    if (before)
        previous = *before;
    const Neume* neumeBefore = nullptr;
    if (position > 1 && position - 1 <= chant.syllableCount() &&
        chant.syllable(position - 1).neumeCount() > 0)
        neumeBefore = &chant.syllable(position - 1).neumes.back();

    for (const TypedNeume& t : typed.neumes) {
        const Neume pattern = catalogue.neumeTemplate(t.typeIndex);
        Neume neume = pattern;
        neume.liquescent = t.liquescent;
        neume.quilisma = t.quilisma;
        neume.detailKind = DetailKind::Code;
        neume.details = TaggedValue::integer(t.detail);
        const bool sameSyllable = !syllable.neumes.empty();
        const Neume* neumeBeforeThis = sameSyllable ? &syllable.neumes.back() : neumeBefore;
        if (t.letters) {
            neume.notes.clear();
            const std::vector<qint16>& letters = *t.letters;
            for (size_t j = 0; j < letters.size(); ++j) {
                // Notes take the template's note at the same index; letters beyond the template
                // get blank notes.
                Note note = j < pattern.notes.size() ? pattern.notes[j] : blankNote();
                note.mark = letters[j];
                if (!previous) {
                    note.relPos = relPosBetween(std::nullopt, 0);  // the chant's first note
                } else {
                    const std::optional<int> from = pitchStep(previous->mark);
                    const std::optional<int> to = pitchStep(note.mark);
                    // When either pitch step is unknown, the note keeps the template's relative
                    // position.
                    if (from && to)
                        note.relPos = relPosBetween(from, *to);
                }
                neume.notes.push_back(note);
                previous = note;
            }
        } else if (neume.noteCount() > 0) {
            QString typeName;
            QString symbol;
            // Within the syllable the previous neume is the last one made; for the first neume it
            // is the last neume of the syllable before.
            if (previousNeume(neumeBeforeThis, sameSyllable, catalogue, typeName, symbol)) {
                if (const std::optional<RelPos> relPos =
                        firstNoteAdjustment(catalogue.neumeName(t.typeIndex), typeName, symbol))
                    neume.note(1).relPos = *relPos;
            }
            // The quilisma's Up overrides any adjustment made just above.
            if (neume.quilisma)
                neume.note(1).relPos = RelPos::Up;
            // A neume with neither letters nor notes leaves `previous` unchanged.
            previous = neume.notes.back();
        }
        setLengthsFromDetail(neume, catalogue);
        syllable.neumes.push_back(std::move(neume));
    }
    return syllable;
}

QString entryLinePlace(const ChantStore& store, const ColumnState& columns) {
    const Chant* chant = store.current();
    if (!chant)
        return QString();
    // The same choice as enterTypedSyllable(): no selected syllable means appending, an empty one
    // is filled, and anything else is followed.
    const int selected = columns.selectedSyllable();
    if (!chant->hasSyllable(selected))
        return TypedSyllableTexts::tr("as syllable %1").arg(chant->syllableCount() + 1);
    const Syllable& s = chant->syllable(selected);
    if (s.text.isEmpty() && s.neumeCount() == 0)
        return TypedSyllableTexts::tr("into syllable %1").arg(selected);
    if (s.text.isEmpty())
        return TypedSyllableTexts::tr("after syllable %1").arg(selected);
    return TypedSyllableTexts::tr("after syllable %1 “%2”").arg(QString::number(selected), s.text);
}

CommandResult enterTypedSyllable(EditContext& ctx, const TypedSyllable& typed) {
    Chant* chant = ctx.store.current();
    // Without a current chant nothing changes and the empty result asks for nothing.
    if (!chant)
        return {};
    ColumnState& cs = ctx.columns;
    const int selected = cs.selectedSyllable();
    int position = chant->syllableCount() + 1;
    bool fill = false;
    if (chant->hasSyllable(selected)) {
        const Syllable& s = chant->syllable(selected);
        fill = s.text.isEmpty() && s.neumeCount() == 0;
        position = fill ? selected : selected + 1;
    }
    // The limit applies only to inserting; filling an empty syllable does not add one.
    if (!fill && chant->syllableCount() >= kMaxCount) {
        ctx.prompter.beep();
        return {};
    }
    Syllable made = makeTypedSyllable(typed, *chant, position, ctx.catalogue);
    if (fill)
        chant->syllable(position) = std::move(made);
    else
        chant->syllables.insert(chant->syllables.begin() + (position - 1), std::move(made));

    // The note after the new syllable follows its letters.
    const Syllable& entered = chant->syllable(position);
    const Note* last = nullptr;
    for (const Neume& neume : entered.neumes) {
        if (neume.noteCount() > 0)
            last = &neume.notes.back();
    }
    if (last) {
        Note* next = firstNoteFrom(*chant, position + 1);
        const std::optional<int> from = pitchStep(last->mark);
        if (next && from) {
            const std::optional<int> to = pitchStep(next->mark);
            // The next note is changed only when both pitch steps are known and its contour
            // disagrees with them.
            if (to && !contourAgrees(next->relPos, *from, *to))
                next->relPos = relPosBetween(from, *to);
        }
    }

    selectSyllable(cs, position);
    cs.resetNeumeWindow();
    CommandResult result;
    result.refresh = Refresh::ShowChant;
    result.changed = true;
    return result;
}

}  // namespace chant

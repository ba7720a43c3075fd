/*
 * Keeps the undo history as a deque of steps, each holding only what differs between two states of
 * the store. begin() takes a snapshot (chant count, current chant, a copy of the chant to be
 * edited, the column state), and end() compares the store with that snapshot. From the change in
 * the chant count it records a syllable-run edit, an appended chant or a removed chant. undo() and
 * redo() first check that the store still holds what the step expects; if it does not, they clear
 * the whole history rather than apply the step to the wrong data. undoCount_ splits the deque into
 * undoable and redoable steps, and savedAt_ remembers the undoCount_ at which the chants match
 * their file.
 */
#include "entry/edit_history.h"

#include <algorithm>

namespace chant {

namespace {

// An estimate: each QString and interval capacity counts two bytes per UTF-16 unit, and the
// details count by the length of their text form. For example, a syllable with no neumes and text
// capacity 8 counts as sizeof(Syllable) + 16.
size_t syllableBytes(const Syllable& syllable) {
    size_t bytes = sizeof(Syllable) + static_cast<size_t>(syllable.text.capacity()) * 2;
    for (const Neume& neume : syllable.neumes) {
        bytes += sizeof(Neume) + static_cast<size_t>(neume.intervals.capacity()) * 2 +
                 static_cast<size_t>(neume.details.toText().size()) * 2 +
                 neume.notes.capacity() * sizeof(Note);
    }
    return bytes;
}

size_t syllablesBytes(const std::vector<Syllable>& syllables) {
    size_t bytes = 0;
    for (const Syllable& s : syllables)
        bytes += syllableBytes(s);
    return bytes;
}

}  // namespace

// end() compares these fields to detect a change, and undo/redo write them back with setFields; a
// field added here must also be added there, or it is compared but never restored.
EditHistory::ChantFields EditHistory::fieldsOf(const Chant& chant) {
    return ChantFields{chant.fullName, chant.shortName, chant.verseSyllableStarts,
                       chant.notesPrepared, chant.facsimile, chant.properties};
}

void EditHistory::setFields(Chant& chant, const ChantFields& fields) {
    chant.fullName = fields.fullName;
    chant.shortName = fields.shortName;
    chant.verseSyllableStarts = fields.verseSyllableStarts;
    chant.notesPrepared = fields.notesPrepared;
    chant.facsimile = fields.facsimile;
    chant.properties = fields.properties;
}

// With chant 0, or no current chant, p.chant stays empty, so end() records no step when the chant
// count is unchanged.
void EditHistory::begin(const ChantStore& store, const ColumnState& columns, int chant) {
    Pending p;
    p.chantCount = store.chantCount();
    p.currentChant = store.currentChant;
    p.editedChant = chant > 0 ? chant : store.currentChant;
    if (store.hasChant(p.editedChant))
        p.chant = store.chant(p.editedChant);
    p.columns = columns;
    pending_ = std::move(p);
}

bool EditHistory::end(const QString& name, const ChantStore& store, const ColumnState& columns) {
    if (!pending_)
        return false;
    // The snapshot is cleared before any return, so every end() closes the pending command,
    // whether or not it records a step.
    Pending before = std::move(*pending_);
    pending_.reset();

    Step step;
    step.name = name;
    step.currentBefore = before.currentChant;
    step.currentAfter = store.currentChant;
    step.columnsBefore = before.columns;
    step.columnsAfter = columns;

    const int countBefore = before.chantCount;
    const int countAfter = store.chantCount();
    if (countAfter == countBefore) {
        if (!before.chant || !store.hasChant(before.editedChant))
            return false;
        const Chant& old = *before.chant;
        const Chant& now = store.chant(before.editedChant);
        const auto& a = old.syllables;
        const auto& b = now.syllables;
        // Trims the common prefix and suffix so the step keeps only the differing run. For a =
        // [A,B,C,D] and b = [A,X,D]: prefix 1 and suffix 1, so first 1, before [B,C], after [X].
        // Limiting the suffix to shorter - prefix keeps it from overlapping the prefix.
        const size_t shorter = std::min(a.size(), b.size());
        size_t prefix = 0;
        while (prefix < shorter && a[prefix] == b[prefix])
            ++prefix;
        size_t suffix = 0;
        while (suffix < shorter - prefix && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
            ++suffix;
        const ChantFields fieldsBefore = fieldsOf(old);
        const ChantFields fieldsAfter = fieldsOf(now);
        if (prefix == a.size() && prefix == b.size() && fieldsBefore == fieldsAfter)
            return false;  // nothing changed
        step.kind = Kind::EditChant;
        step.chantIndex = before.editedChant;
        step.first = static_cast<int>(prefix);
        step.before.assign(a.begin() + static_cast<std::ptrdiff_t>(prefix),
                           a.end() - static_cast<std::ptrdiff_t>(suffix));
        step.after.assign(b.begin() + static_cast<std::ptrdiff_t>(prefix),
                          b.end() - static_cast<std::ptrdiff_t>(suffix));
        step.fieldsBefore = fieldsBefore;
        step.fieldsAfter = fieldsAfter;
    } else if (countAfter == countBefore + 1) {
        step.kind = Kind::AddChant;
        step.chantIndex = countAfter;
        step.chant = store.chant(countAfter);
    } else if (countAfter == countBefore - 1 && countAfter > 0 && before.chant) {
        step.kind = Kind::RemoveChant;
        step.chantIndex = before.editedChant;
        step.chant = *before.chant;
    } else {
        // The collection was replaced or emptied: the steps recorded so far no longer fit.
        clear();
        return false;
    }
    push(std::move(step));
    return true;
}

// Drops the redoable steps before appending. For example, with savedAt_ 3 and undoCount_ 2, the
// saved point was redoable and is forgotten. Past kMaxSteps the oldest steps go and savedAt_
// shifts down, so a savedAt_ of 0 becomes -1.
void EditHistory::push(Step step) {
    // A saved state among the steps that could have been redone is gone with them.
    if (savedAt_ > static_cast<std::ptrdiff_t>(undoCount_))
        savedAt_ = -1;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(undoCount_), steps_.end());
    steps_.push_back(std::move(step));
    while (steps_.size() > static_cast<size_t>(kMaxSteps)) {
        steps_.pop_front();
        // The saved state moves with the steps; before the first step kept, it is lost.
        savedAt_ = savedAt_ > 0 ? savedAt_ - 1 : -1;
    }
    undoCount_ = steps_.size();
}

void EditHistory::markSaved() { savedAt_ = static_cast<std::ptrdiff_t>(undoCount_); }

void EditHistory::forgetSaved() { savedAt_ = -1; }

QString EditHistory::undoName() const {
    return canUndo() ? steps_[undoCount_ - 1].name : QString();
}

QString EditHistory::redoName() const {
    return canRedo() ? steps_[undoCount_].name : QString();
}

// The run at `first` must equal `from` exactly before it is swapped for `to`; otherwise the chant
// is left untouched and false makes the caller clear the history.
bool EditHistory::replaceSyllables(Chant& chant, int first, const std::vector<Syllable>& from,
                                   const std::vector<Syllable>& to) {
    auto& syllables = chant.syllables;
    if (first < 0 || static_cast<size_t>(first) + from.size() > syllables.size())
        return false;
    const auto begin = syllables.begin() + first;
    if (!std::equal(from.begin(), from.end(), begin))
        return false;
    const auto at = syllables.erase(begin, begin + static_cast<std::ptrdiff_t>(from.size()));
    syllables.insert(at, to.begin(), to.end());
    return true;
}

// Drops any open begin(), so an end() after an undo records nothing. An edit step replaces `after`
// with `before`. A removed chant may go back at any index from 1 to count + 1, the last meaning
// the end.
bool EditHistory::undo(ChantStore& store, ColumnState& columns) {
    if (!canUndo())
        return false;
    pending_.reset();
    const Step& step = steps_[undoCount_ - 1];
    bool ok = false;
    switch (step.kind) {
    case Kind::EditChant:
        if (store.hasChant(step.chantIndex)) {
            Chant& chant = store.chant(step.chantIndex);
            ok = replaceSyllables(chant, step.first, step.after, step.before);
            if (ok)
                setFields(chant, step.fieldsBefore);
        }
        break;
    case Kind::AddChant:
        ok = store.chantCount() == step.chantIndex && store.chant(step.chantIndex) == step.chant;
        if (ok)
            store.chants.pop_back();
        break;
    case Kind::RemoveChant:
        ok = step.chantIndex >= 1 && step.chantIndex <= store.chantCount() + 1;
        if (ok)
            store.chants.insert(store.chants.begin() + (step.chantIndex - 1), step.chant);
        break;
    }
    if (!ok) {
        clear();
        return false;
    }
    // A current chant that no longer exists falls back to 0, meaning no chant.
    store.currentChant = store.hasChant(step.currentBefore) ? step.currentBefore : qint16(0);
    columns = step.columnsBefore;
    --undoCount_;
    return true;
}

// Mirrors undo(): it checks that the store matches the state before the step, then applies
// `before`→`after`, the re-append or the re-removal.
bool EditHistory::redo(ChantStore& store, ColumnState& columns) {
    if (!canRedo())
        return false;
    pending_.reset();
    const Step& step = steps_[undoCount_];
    bool ok = false;
    switch (step.kind) {
    case Kind::EditChant:
        if (store.hasChant(step.chantIndex)) {
            Chant& chant = store.chant(step.chantIndex);
            ok = replaceSyllables(chant, step.first, step.before, step.after);
            if (ok)
                setFields(chant, step.fieldsAfter);
        }
        break;
    case Kind::AddChant:
        ok = store.chantCount() + 1 == step.chantIndex;
        if (ok)
            store.chants.push_back(step.chant);
        break;
    case Kind::RemoveChant:
        ok = store.hasChant(step.chantIndex) && store.chant(step.chantIndex) == step.chant;
        if (ok)
            store.chants.erase(store.chants.begin() + (step.chantIndex - 1));
        break;
    }
    if (!ok) {
        clear();
        return false;
    }
    store.currentChant = store.hasChant(step.currentAfter) ? step.currentAfter : qint16(0);
    columns = step.columnsAfter;
    ++undoCount_;
    return true;
}

void EditHistory::clear() {
    steps_.clear();
    undoCount_ = 0;
    savedAt_ = -1;
    pending_.reset();
}

// An estimate over steps: of the chant fields, only the two names of each side are counted.
size_t EditHistory::memoryBytes() const {
    size_t bytes = 0;
    for (const Step& step : steps_) {
        bytes += sizeof(Step) + static_cast<size_t>(step.name.capacity()) * 2;
        bytes += syllablesBytes(step.before) + syllablesBytes(step.after);
        bytes += syllablesBytes(step.chant.syllables);
        bytes += static_cast<size_t>(step.fieldsBefore.fullName.capacity() +
                                     step.fieldsBefore.shortName.capacity() +
                                     step.fieldsAfter.fullName.capacity() +
                                     step.fieldsAfter.shortName.capacity()) *
                 2;
    }
    return bytes;
}

}  // namespace chant

// The undo and redo history of the chant store.
//
// Every command that may change the store runs between begin() and end(). begin() takes
// a copy of the current chant and of the column state; end() compares the store with it
// and, when something changed, records one step. A step keeps only what it needs to go
// back and forth: for an edit of a chant, the run of syllables that differs (before and
// after) and the chant's own fields; for a chant added or deleted, that chant. So a
// history of many small edits on a large collection stays small.
#pragma once

#include "entry/column_state.h"
#include "model/records.h"

#include <QString>

#include <cstddef>

#include <deque>
#include <optional>
#include <vector>

namespace chant {

class EditHistory {
public:
    static constexpr int kMaxSteps = 500;

    // Call before a command runs. A begin() without end() is replaced by the next begin().
    // The command may edit chant `chant` (1-based; 0: the current chant) or add or delete
    // chants.
    void begin(const ChantStore& store, const ColumnState& columns, int chant = 0);
    // Call after the command ran; records a step named `name` ("Delete syllable") when the
    // store changed. Returns true when a step was recorded. Recording a step drops the
    // steps that could have been redone.
    bool end(const QString& name, const ChantStore& store, const ColumnState& columns);
    // True between begin() and end().
    bool isOpen() const { return pending_.has_value(); }

    bool canUndo() const { return undoCount_ > 0; }
    bool canRedo() const { return undoCount_ < steps_.size(); }
    // The names of the steps that undo() and redo() would take back or do again.
    QString undoName() const;
    QString redoName() const;

    // Take back the last step: the store, the current chant and the column windows
    // become what they were before it. False when there is nothing to undo, or when the
    // store no longer matches the step (the history is then cleared).
    bool undo(ChantStore& store, ColumnState& columns);
    bool redo(ChantStore& store, ColumnState& columns);

    // The saved state: the point of the history at which the chants are as in their file.
    // markSaved() puts it where the history is now (after a save, or after reading a
    // file); forgetSaved() says that no point of the history is saved (a change that made
    // no step, or a new step recorded after the saved one was undone). Undo and Redo come
    // back to it exactly when isAtSavedState() is true again.
    void markSaved();
    void forgetSaved();
    bool isAtSavedState() const { return savedAt_ == static_cast<std::ptrdiff_t>(undoCount_); }

    // Forgets every step, and the saved state with them.
    void clear();
    int stepCount() const { return static_cast<int>(steps_.size()); }
    // Bytes held by the recorded steps, counted over their texts and records.
    size_t memoryBytes() const;

private:
    enum class Kind { EditChant, AddChant, RemoveChant };

    // A chant's own fields, without its syllables.
    struct ChantFields {
        QString fullName;
        QString shortName;
        std::vector<qint16> verseSyllableStarts;
        bool notesPrepared = false;
        Facsimile facsimile;
        ChantProperties properties;
        bool operator==(const ChantFields&) const = default;
    };

    struct Step {
        QString name;
        Kind kind = Kind::EditChant;
        int chantIndex = 0;  // 1-based
        // EditChant: syllables from `first` (0-based) on: `before` became `after`.
        int first = 0;
        std::vector<Syllable> before;
        std::vector<Syllable> after;
        ChantFields fieldsBefore;
        ChantFields fieldsAfter;
        // AddChant / RemoveChant: the chant added or removed.
        Chant chant;
        qint16 currentBefore = 0;
        qint16 currentAfter = 0;
        ColumnState columnsBefore;
        ColumnState columnsAfter;
    };

    struct Pending {
        qint16 chantCount = 0;
        qint16 currentChant = 0;
        int editedChant = 0;         // the chant the command may edit
        std::optional<Chant> chant;  // copy of that chant, if any
        ColumnState columns;
    };

    static ChantFields fieldsOf(const Chant& chant);
    static void setFields(Chant& chant, const ChantFields& fields);
    static bool replaceSyllables(Chant& chant, int first, const std::vector<Syllable>& from,
                                 const std::vector<Syllable>& to);
    void push(Step step);

    std::optional<Pending> pending_;
    std::deque<Step> steps_;
    size_t undoCount_ = 0;  // steps_[0 .. undoCount_) can be undone
    std::ptrdiff_t savedAt_ = -1;  // the undoCount_ of the saved state; -1: none
};

}  // namespace chant

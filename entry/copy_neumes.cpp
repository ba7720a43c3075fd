#include "entry/copy_neumes.h"

#include "entry/commands.h"
#include "model/prompter.h"

#include <QCoreApplication>

namespace chant {

bool collectSelectedNeumes(const DisplayedNeumeTable& table, Prompter& prompter,
                           std::vector<Neume>& copied) {
    copied.clear();
    for (const DisplayedNeume& entry : table.entries) {
        if (entry.selected)
            copied.push_back(entry.neume);
    }
    if (copied.empty()) {
        prompter.message(QCoreApplication::translate("chant::CopyNeumes", "No neumes highlighted"),
                         Buttons::Ok);
        return false;
    }
    return true;
}

CommandResult copyNeumes(EditContext& ctx, const DisplayedNeumeTable& table, bool displayRan,
                         std::vector<Neume>* copied) {
    CommandResult result;
    if (!displayRan) {
        ctx.prompter.message(
            QCoreApplication::translate("chant::CopyNeumes",
                                        "Use the Display button, then select the neumes"),
            Buttons::Ok);
        return result;
    }
    if (!ctx.store.current())
        return result;
    std::vector<Neume> gathered;
    const bool found = collectSelectedNeumes(table, ctx.prompter, gathered);
    if (copied)
        *copied = gathered;
    if (!found)
        return result;

    const bool wasDeferred = ctx.deferRefresh;
    ctx.deferRefresh = true;
    for (const Neume& neume : gathered) {
        Chant* chant = ctx.store.current();
        const int s = ctx.columns.selectedSyllable();
        if (!chant || !chant->hasSyllable(s))
            break;
        const int before = chant->syllable(s).neumeCount();
        addNeume(ctx);
        // Neume > Add appends a blank neume and selects it; it refuses (and beeps) when the
        // syllable is full. Only a neume it really appended is overwritten, so a refusal
        // never replaces a neume the user had.
        chant = ctx.store.current();
        if (!chant || !chant->hasSyllable(s) || chant->syllable(s).neumeCount() != before + 1)
            break;
        // The copy stands somewhere else in the manuscript: it takes no zone along.
        Neume copy = neume;
        copy.zone = ImageZone{};
        chant->syllable(s).neume(before + 1) = std::move(copy);
        result.changed = true;
    }
    ctx.deferRefresh = wasDeferred;
    result.refresh = Refresh::ShowChant;
    return result;
}

}  // namespace chant

/*
 * Moves a claimed copy's chants into the edit context and points Save at the copy's file.
 */
#include "recovery/restore_copy.h"

#include "model/app_paths.h"
#include "model/prompter.h"
#include "recovery/recovery_folder.h"

namespace chant {

CommandResult restoreRecoveredChants(EditContext& ctx, AppPaths& paths, RecoveredCopy& copy) {
    // The store is reset first, so none of the old store's state stays; chant 1 becomes current,
    // or 0 when the copy has no chants.
    ctx.store = ChantStore{};
    ctx.store.chants = std::move(copy.chants);
    copy.chants.clear();
    ctx.store.currentChant = ctx.store.chants.empty() ? 0 : 1;
    ctx.columns.resetSyllableWindow();
    paths.chantFilePath = copy.note.documentPath;
    ctx.prompter.dialog().fileName = copy.note.documentPath;
    CommandResult result;
    result.changed = true;
    result.refresh = ctx.store.current() ? Refresh::ShowChant : Refresh::ShowNoChant;
    return result;
}

}  // namespace chant

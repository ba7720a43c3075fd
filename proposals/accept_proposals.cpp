/*
 * Wraps fillProposedLetters as an edit command: a missing chant or zero letters filled gives only
 * a status, while any filled letter marks the document changed and asks for the chant to be shown
 * again.
 */
#include "proposals/accept_proposals.h"

#include "proposals/letter_proposals.h"

#include <QCoreApplication>

namespace chant {

namespace {

struct AcceptTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::AcceptProposals)
};

}  // namespace

CommandResult acceptProposedLetters(EditContext& ctx, int chantNumber,
                                    const LetterProposals& proposals, int syllable) {
    CommandResult result;
    if (!ctx.store.hasChant(chantNumber)) {
        result.status = AcceptTexts::tr("The chant of the proposals is gone");
        return result;
    }
    const int filled = fillProposedLetters(ctx.store.chant(chantNumber), proposals, syllable);
    if (filled == 0) {
        result.status = AcceptTexts::tr("No proposed letters to accept");
        return result;
    }
    result.changed = true;
    result.refresh = Refresh::ShowChant;
    return result;
}

}  // namespace chant

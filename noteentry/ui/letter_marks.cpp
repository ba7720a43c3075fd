/*
 * Colours note-entry letter boxes by whether their letter agrees with the chant's contour, and
 * fills in the window's lettered count. showLetterAgreement first works out the chant as the boxes
 * show it, copying the chant only when some box differs from its stored note. It then checks every
 * box against that chant and asks for a proposed letter for each empty box. Each box goes to
 * markBox, which changes the palette, placeholder and tooltip only when one of them differs.
 */
#include "noteentry/ui/letter_marks.h"

#include "analysis/letter_check.h"
#include "model/records.h"
#include "model/vocabularies.h"
#include "noteentry/ui/note_entry_window.h"

#include <QCoreApplication>
#include <QLabel>

#include <optional>

namespace chant {

namespace {

qint16 shownLetter(const LetterBox& box) {
    return static_cast<qint16>(box.letter());
}

// Returns early when the box already shows this state, so marking after every key does not reset
// its palette again.
void markBox(LetterBox& box, bool disagrees, const QString& why, char proposed) {
    const QString shownProposal = proposed ? QString(QLatin1Char(proposed)) : QString();
    if (box.property("letterDisagrees").toBool() == disagrees && box.toolTip() == why &&
        box.placeholderText() == shownProposal)
        return;
    box.setProperty("letterDisagrees", disagrees);
    // A fresh palette drops an earlier red background once the box no longer disagrees.
    QPalette palette;  // the window's own colours
    if (disagrees)
        palette.setColor(QPalette::Base, disagreeingLetterColour());
    palette.setColor(QPalette::PlaceholderText, proposedLetterColour());
    box.setPalette(palette);
    box.setPlaceholderText(shownProposal);
    box.setToolTip(why);
}

}  // namespace

QColor disagreeingLetterColour() { return QColor(255, 150, 150); }

QColor proposedLetterColour() { return QColor(0, 90, 220); }

void showLetterAgreement(const Chant& chant, NoteEntryWindow& window,
                         const std::function<char(NotePlace)>& proposed) {
    // The chant as the page shows it: where a box shows another letter than its note holds
    // (one being typed), the shown letter counts.
    std::optional<Chant> shown;
    for (const LetterBox* box : window.letterBoxes()) {
        const PageLetterBox& p = box->place();
        const NotePlace place{p.syllable, p.neume, p.note};
        if (!hasNoteAt(chant, place) || noteAt(chant, place).mark == shownLetter(*box))
            continue;
        // The chant is copied at most once, on the first box that shows a different letter.
        if (!shown)
            shown = chant;
        shown->syllable(p.syllable).neume(p.neume).note(p.note).mark = shownLetter(*box);
    }
    const Chant& checked = shown ? *shown : chant;

    for (LetterBox* box : window.letterBoxes()) {
        const PageLetterBox& p = box->place();
        const NotePlace place{p.syllable, p.neume, p.note};
        const bool disagrees = letterDisagrees(checked, place);
        QString why;
        const char proposal =
            proposed && box->letter() == 0 ? proposed(place) : 0;
        if (proposal != 0)
            why = QCoreApplication::translate("chant::NoteEntryWindow",
                                              "%1 proposed from the source, not accepted yet")
                      .arg(QLatin1Char(proposal));
        if (disagrees) {
            const std::optional<NotePlace> before = previousNote(checked, place);
            why = QCoreApplication::translate("chant::NoteEntryWindow", "\"%1\" but %2 then %3")
                      .arg(relPosSymbol(noteAt(checked, place).relPos),
                           QString(QChar(noteAt(checked, *before).mark)),
                           QString(QChar(noteAt(checked, place).mark)));
        }
        markBox(*box, disagrees, why, proposal);
    }
    window.letterCountLabel()->setText(letterCountText(countLetters(checked)));
}

}  // namespace chant

// Chant > Propose Letters...: asks for a heighted source of the current chant (a GABC or
// MEI file, or a Volpiano line from a file or pasted), proposes letters for its notes that
// have none, and shows them in the review window. The proposals follow the chant: after
// every change they are made again from the same source, so that an accepted letter is
// kept and a note typed meanwhile is never overwritten. Every acceptance is one step of
// the edit history. Views ask proposedLetter() for the letter proposed for a note.
#pragma once

#include "model/records.h"
#include "proposals/heighted_source.h"
#include "proposals/letter_proposals.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <set>
#include <tuple>

namespace chant {

class ChantDocument;
class ProposalReviewWindow;

class ProposalReview : public QObject {
    Q_OBJECT
public:
    // Puts a new review window into the frame.
    using PlaceWindow = std::function<void(ProposalReviewWindow* window)>;
    // Brings an open review window to the front.
    using RaiseWindow = std::function<void(ProposalReviewWindow* window)>;

    ProposalReview(ChantDocument& document, QString cataloguePath, QString startFolder,
                   PlaceWindow place, RaiseWindow raise, QObject* parent = nullptr);

    // The menu command.
    void proposeLetters();
    // Proposes from `source` (read already) for the current chant and shows the review.
    void proposeFrom(HeightedSource source);

    // The letter proposed and not yet accepted nor rejected for the note at `place` of
    // the chant whose key is `chant`; 0 for none.
    char proposedLetter(const ChantKey& chant, NotePlace place) const;
    bool active() const { return active_; }
    const LetterProposals& proposals() const { return proposals_; }
    ProposalReviewWindow* window() const { return window_; }

    void acceptAll();
    void acceptSyllable(int syllable);
    void rejectSyllable(int syllable);

signals:
    // The proposals changed (made, made again, accepted, rejected, or given up).
    void proposalsChanged();
    // A syllable of the proposals' chant was chosen in the review.
    void placeChosen(int chant, int syllable);

private:
    void remake();
    void show();
    void accept(int syllable);
    QString sourceDescription() const;

    ChantDocument& document_;
    QString cataloguePath_;
    QString folder_;
    PlaceWindow place_;
    RaiseWindow raise_;
    QPointer<ProposalReviewWindow> window_;

    bool active_ = false;
    HeightedSource source_;
    int sourceChant_ = 0;
    ChantKey chant_;
    LetterProposals proposals_;
    std::set<std::tuple<int, int, int>> rejected_;
};

}  // namespace chant

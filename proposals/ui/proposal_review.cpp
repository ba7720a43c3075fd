/*
 * Holds one heighted source, the chant chosen within it, the key of the transcription chant and
 * the places the user rejected; from these remake() rebuilds the proposals whenever the document
 * changes during an active review. proposeLetters reads a source through the prompter and passes
 * it to proposeFrom. proposeFrom picks the best source chant, creates the window once, wires its
 * signals, then remakes and shows the proposals. An acceptance runs as a document command. When
 * the window is destroyed the review ends, and window_, a QPointer, becomes null.
 */
#include "proposals/ui/proposal_review.h"

#include "entry/chant_document.h"
#include "model/prompter.h"
#include "proposals/accept_proposals.h"
#include "proposals/ui/proposal_review_window.h"

#include <QDir>
#include <QFileInfo>

namespace chant {

ProposalReview::ProposalReview(ChantDocument& document, QString cataloguePath,
                               QString startFolder, PlaceWindow place, RaiseWindow raise,
                               QObject* parent)
    : QObject(parent),
      document_(document),
      cataloguePath_(std::move(cataloguePath)),
      folder_(std::move(startFolder)),
      place_(std::move(place)),
      raise_(std::move(raise)) {
    // Proposals are rebuilt rather than patched, so after an acceptance the newly typed letters
    // come back marked Kept.
    connect(&document_, &ChantDocument::changed, this, [this] {
        if (active_)
            remake();
    });
}

void ProposalReview::proposeLetters() {
    // Stores pending edits first, so the current-chant check and the proposals see edits still
    // open in windows.
    document_.storePendingEdits();
    Prompter& prompter = document_.prompter();
    if (!document_.store().current()) {
        prompter.message(tr("No chant to propose letters for"), Buttons::Ok);
        return;
    }
    const int choice = prompter.choose(
        tr("Propose letters from a heighted source of this chant: a GABC score, an MEI file "
           "with pitches, or a line of Volpiano."),
        {tr("From a &File..."), tr("&Paste Volpiano..."), tr("Cancel")}, 0, 2);
    HeightedSource source;
    ReadError error;
    bool read = false;
    if (choice == 0) {
        const std::optional<QString> file = prompter.chooseFile(
            {FileRequest::Purpose::Open, tr("Propose Letters From"), folder_,
             tr("Heighted sources (*.gabc *.mei *.txt *.volpiano);;Any files (*)"), QString()});
        if (!file || file->isEmpty())
            return;
        // Remembers the folder so the next file dialog opens there.
        folder_ = QFileInfo(*file).absolutePath();
        read = readHeightedSourceFile(*file, document_.catalogue(), cataloguePath_, source, &error);
    } else if (choice == 1) {
        QString line;
        if (!prompter.input(tr("The Volpiano of this chant, as the Cantus Database writes it "
                               "(1---...):"),
                            line) ||
            line.trimmed().isEmpty())
            return;
        // Trimmed before sniffing the format, because Volpiano is recognised by how the text
        // begins (1---).
        const QByteArray bytes = line.trimmed().toUtf8();
        if (sourceFormatOf(bytes) != SourceFormat::Volpiano) {
            prompter.message(tr("This is no Volpiano: a line begins with the clef 1 and "
                                "holds notes and dashes (1---f--g-h---4)."),
                             Buttons::Ok);
            return;
        }
        read = readHeightedSource(bytes, tr("the pasted Volpiano"), document_.catalogue(),
                                  cataloguePath_, source, &error);
        // An empty name is how sourceDescription recognises a pasted source.
        source.name.clear();  // pasted, from no file
    } else {
        return;
    }
    if (!read) {
        prompter.message(error.toString(), Buttons::Ok);
        return;
    }
    proposeFrom(std::move(source));
}

// source_ and sourceChant_ must be set before remake(), which indexes source_.chants by
// sourceChant_. Rejections from a previous source are cleared because their places no longer
// apply.
void ProposalReview::proposeFrom(HeightedSource source) {
    const Chant* chant = document_.store().current();
    if (!chant)
        return;
    source_ = std::move(source);
    sourceChant_ = bestSourceChant(*chant, source_);
    chant_ = chant->key;
    rejected_.clear();
    active_ = true;
    remake();
    // The window is made only once and reused after that; once the QPointer is null after a close,
    // a new window is made.
    if (!window_) {
        window_ = new ProposalReviewWindow;
        ProposalReviewWindow* window = window_;
        connect(window, &ProposalReviewWindow::acceptAll, this, &ProposalReview::acceptAll);
        connect(window, &ProposalReviewWindow::acceptSyllable, this, &ProposalReview::acceptSyllable);
        connect(window, &ProposalReviewWindow::rejectSyllable, this, &ProposalReview::rejectSyllable);
        connect(window, &ProposalReviewWindow::syllableChosen, this, [this](int syllable) {
            // indexOf returns 0 for a chant no longer in the store, and then nothing is emitted.
            if (const int c = document_.store().indexOf(chant_))
                emit placeChosen(c, syllable);
        });
        // Closing the review gives the proposals up.
        connect(window, &QObject::destroyed, this, [this] {
            // proposals_ stays as it is, but proposedLetter returns 0 once the review is inactive.
            active_ = false;
            emit proposalsChanged();
        });
        if (place_)
            place_(window);
    }
    // Clears any note left by an acceptance on an earlier source.
    window_->setNote(QString());
    QStringList warnings;
    // kept() may hold fewer messages than count(); the window reports how many more there are.
    for (const ReaderMessage& w : source_.warnings.kept())
        warnings << tr("line %1: %2").arg(w.line).arg(w.text);
    window_->setSourceWarnings(warnings, source_.warnings.count());
    show();
    if (raise_)
        raise_(window_);
}

// Views showing any other chant get 0.
char ProposalReview::proposedLetter(const ChantKey& chant, NotePlace place) const {
    if (!active_ || !chant.sameAs(chant_))
        return 0;
    return proposals_.offeredLetter(place);
}

// Rejections are kept by place and reapplied to each fresh set of proposals. rejectNote ignores a
// place that is no longer offered, for example one that is typed now.
void ProposalReview::remake() {
    const int c = document_.store().indexOf(chant_);
    if (c == 0) {
        proposals_ = LetterProposals();
        if (window_)
            window_->showNoChant();
        emit proposalsChanged();
        return;
    }
    proposals_ = chant::proposeLetters(document_.store().chant(c),
                                        source_.chants[static_cast<size_t>(sourceChant_)]);
    for (const auto& [s, n, m] : rejected_)
        proposals_.rejectNote({s, n, m});
    show();
    emit proposalsChanged();
}

void ProposalReview::show() {
    if (!window_)
        return;
    const int c = document_.store().indexOf(chant_);
    if (c == 0) {
        window_->showNoChant();
        return;
    }
    window_->showProposals(document_.store().chant(c), proposals_, sourceDescription());
}

// The chant number is shown 1-based; for example, sourceChant_ 2 of 5 chants reads "chant 3 of 5".
QString ProposalReview::sourceDescription() const {
    // What the reader left out (neume types it guessed, accidentals ...) is told on the
    // review's summary, one line a warning in its tip, not in a box of its own.
    const QString name = QFileInfo(source_.name).fileName();
    if (source_.name.isEmpty())
        return tr("the pasted Volpiano");
    if (source_.chants.size() > 1)
        return tr("%1 (%2, chant %3 of %4)")
            .arg(name, sourceFormatName(source_.format))
            .arg(sourceChant_ + 1)
            .arg(source_.chants.size());
    return tr("%1 (%2)").arg(name, sourceFormatName(source_.format));
}

void ProposalReview::acceptAll() { accept(0); }

void ProposalReview::acceptSyllable(int syllable) { accept(syllable); }

// proposals_ is remade on every document change, so the command lambda holds its own copy.
// Disagreements are counted beforehand, while the letters are still offered.
void ProposalReview::accept(int syllable) {
    const int c = document_.store().indexOf(chant_);
    if (c == 0)
        return;
    // What the proposals offer now, before the edits pending in the windows are stored.
    document_.storePendingEdits();
    const LetterProposals offered = proposals_;
    int disagreeing = 0;
    for (const NoteProposal& p : offered.notes())
        if (p.offered() && p.mark == ProposalMark::Disagrees &&
            (syllable == 0 || p.place.syllable == syllable))
            ++disagreeing;
    const CommandResult result = document_.runCommand(
        QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Accept proposed letters")),
        [c, offered, syllable](EditContext& ctx) {
            return acceptProposedLetters(ctx, c, offered, syllable);
        },
        ChantDocument::Commit::None, c);
    if (!window_)
        return;
    // When nothing changed, the command's status explains why.
    if (!result.changed)
        window_->setNote(result.status);
    else if (disagreeing > 0)
        window_->setNote(disagreeing == 1
                             ? tr("1 accepted letter disagrees with its neume: Check Letters "
                                  "(Ctrl+L) lists what still disagrees.")
                             : tr("%1 accepted letters disagree with their neumes: Check "
                                  "Letters (Ctrl+L) lists what still disagrees.")
                                   .arg(disagreeing));
    else
        window_->setNote(QString());
}

// Stores the places in rejected_ so they survive the next remake, then marks the current proposals
// too.
void ProposalReview::rejectSyllable(int syllable) {
    const auto [first, count] = proposals_.notesOfSyllable(syllable);
    for (int k = first; k < first + count; ++k) {
        const NoteProposal& p = proposals_.notes()[static_cast<size_t>(k)];
        if (p.offered())
            rejected_.insert({p.place.syllable, p.place.neume, p.place.note});
    }
    proposals_.reject(syllable);
    show();
    emit proposalsChanged();
}

}  // namespace chant

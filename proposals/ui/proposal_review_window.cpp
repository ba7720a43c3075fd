/*
 * A widget that shows the proposals for one chant and has no access to the chant itself.
 * showProposals redraws the summary, the syllable table and the disagreement list from a chant and
 * its proposals. User actions leave as signals carrying 1-based syllable numbers, taken from each
 * row's UserRole data. The selected row is carried across redraws by syllable number.
 * showProposals appends the line stored by setSourceWarnings, so that call must come first for the
 * warnings to appear.
 */
#include "proposals/ui/proposal_review_window.h"

#include "proposals/ui/object_names.h"

#include "model/records.h"
#include "proposals/letter_proposals.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace chant {

namespace {

// The colour of a row or line whose proposal disagrees with its neume.
QColor disagreeingColour() { return QColor(255, 200, 200); }

}  // namespace

ProposalReviewWindow::ProposalReviewWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(objectname::proposals::kWindow));
    setWindowTitle(tr("Proposed Letters"));
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setObjectName(QLatin1String(objectname::proposals::kSummary));
    summary_->setWordWrap(true);
    layout->addWidget(summary_);

    syllables_ = new QTreeWidget(this);
    syllables_->setObjectName(QLatin1String(objectname::proposals::kSyllables));
    syllables_->setRootIsDecorated(false);
    syllables_->setUniformRowHeights(true);
    syllables_->setHeaderLabels({tr("Syllable"), tr("Text"), tr("Source"), tr("Letters"),
                                 tr("Agree"), tr("Disagree"), tr("No source note")});
    syllables_->header()->setStretchLastSection(false);
    syllables_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The stretch factors 3 and 1 give the syllable table three times the list's share of spare
    // height.
    layout->addWidget(syllables_, 3);

    auto* disagreementsLabel = new QLabel(tr("&Disagreements:"), this);
    layout->addWidget(disagreementsLabel);
    disagreements_ = new QListWidget(this);
    disagreements_->setObjectName(QLatin1String(objectname::proposals::kDisagreements));
    // With the label as buddy, its mnemonic moves focus to the list.
    disagreementsLabel->setBuddy(disagreements_);
    layout->addWidget(disagreements_, 1);

    note_ = new QLabel(this);
    note_->setWordWrap(true);
    layout->addWidget(note_);

    auto* buttons = new QHBoxLayout;
    acceptAll_ = new QPushButton(tr("Accept &All"), this);
    acceptAll_->setObjectName(QLatin1String(objectname::proposals::kAcceptAll));
    acceptSyllable_ = new QPushButton(tr("Accept this &Syllable"), this);
    acceptSyllable_->setObjectName(QLatin1String(objectname::proposals::kAcceptSyllable));
    reject_ = new QPushButton(tr("&Reject"), this);
    reject_->setObjectName(QLatin1String(objectname::proposals::kReject));
    reject_->setToolTip(tr("Leaves the selected syllable's proposed letters out"));
    buttons->addWidget(acceptAll_);
    buttons->addWidget(acceptSyllable_);
    buttons->addWidget(reject_);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(acceptAll_, &QPushButton::clicked, this, &ProposalReviewWindow::acceptAll);
    // selectedSyllable is 0 when no row is current, so nothing is emitted.
    connect(acceptSyllable_, &QPushButton::clicked, this, [this] {
        if (const int s = selectedSyllable())
            emit acceptSyllable(s);
    });
    connect(reject_, &QPushButton::clicked, this, [this] {
        if (const int s = selectedSyllable())
            emit rejectSyllable(s);
    });
    connect(syllables_, &QTreeWidget::currentItemChanged, this,
            &ProposalReviewWindow::updateButtons);
    connect(syllables_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (item)
            emit syllableChosen(item->data(0, Qt::UserRole).toInt());
    });
    // Choosing a disagreement also selects the row nearest its syllable in the table.
    connect(disagreements_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (!item)
            return;
        const int s = item->data(Qt::UserRole).toInt();
        selectSyllable(s);
        emit syllableChosen(s);
    });
    resize(640, 420);
}

void ProposalReviewWindow::showProposals(const Chant& chant, const LetterProposals& proposals,
                                         const QString& from) {
    // The selection is read before the table is cleared, so it can be restored afterwards.
    const int selected = selectedSyllable();
    const ProposalCounts c = proposals.counts();
    summary_->setText(
        tr("Letters for \"%1\" from %2: %3 proposed (%4 agree, %5 disagree with their neumes), "
           "%6 notes without a source note, %7 letters already typed and kept.")
            .arg(chant.fullName, from)
            .arg(c.proposed)
            .arg(c.agreeing)
            .arg(c.disagreeing)
            .arg(c.unaligned)
            .arg(c.kept) +
        warningsLine_);
    syllables_->clear();
    disagreements_->clear();
    anyOffered_ = c.proposed > 0;
    QList<QTreeWidgetItem*> rows;
    // Bounded by both counts, because the proposals may describe the chant as it was before
    // syllables were removed.
    for (int s = 1; s <= proposals.syllableCount() && s <= chant.syllableCount(); ++s) {
        const auto [first, count] = proposals.notesOfSyllable(s);
        QStringList letters;
        int agree = 0;
        int disagree = 0;
        int unaligned = 0;
        // Each note gives a token: the offered letter, "·" for unaligned or rejected, or "(x)" for
        // a kept letter read from the chant. For example, a kept f, a proposed g and an unaligned
        // note give "(f) g ·".
        for (int k = first; k < first + count; ++k) {
            const NoteProposal& p = proposals.notes()[static_cast<size_t>(k)];
            if (p.offered()) {
                letters << QString(QLatin1Char(p.letter));
                ++(p.mark == ProposalMark::Agrees ? agree : disagree);
            } else if (p.mark == ProposalMark::Unaligned || p.rejected) {
                letters << QStringLiteral("·");
                ++unaligned;
            } else {
                letters << QStringLiteral("(%1)").arg(QChar(chant.syllable(p.place.syllable)
                                                             .neume(p.place.neume)
                                                             .note(p.place.note)
                                                             .mark));
            }
            if (p.offered() && p.mark == ProposalMark::Disagrees) {
                auto* line = new QListWidgetItem(
                    tr("syllable %1 \"%2\", neume %3, note %4: %5 proposed, %6")
                        .arg(s)
                        .arg(chant.syllable(s).text)
                        .arg(p.place.neume)
                        .arg(p.place.note)
                        .arg(QLatin1Char(p.letter))
                        .arg(proposalReason(p)),
                    disagreements_);
                line->setData(Qt::UserRole, s);
            }
        }
        // A syllable whose notes are all kept gets no row.
        if (agree + disagree + unaligned == 0)
            continue;  // nothing left to decide in this syllable
        auto* row = new QTreeWidgetItem(
            QStringList{QString::number(s), chant.syllable(s).text, proposals.sourceTextOf(s),
                        letters.join(QLatin1Char(' ')), QString::number(agree),
                        QString::number(disagree), QString::number(unaligned)});
        row->setData(0, Qt::UserRole, s);
        if (disagree > 0)
            for (int col = 0; col < row->columnCount(); ++col)
                row->setBackground(col, disagreeingColour());
        rows << row;
    }
    syllables_->addTopLevelItems(rows);
    // selectSyllable takes the first row numbered at or above the old selection, or else the last
    // row. Example: with rows 2, 5 and 9, an old selection of 4 picks row 5, and 10 picks row 9.
    if (selected)
        selectSyllable(selected);
    // Without an earlier selection, the first row becomes current.
    if (!syllables_->currentItem() && syllables_->topLevelItemCount() > 0)
        syllables_->setCurrentItem(syllables_->topLevelItem(0));
    updateButtons();
}

// The tooltip lists at most 20 messages, then the remainder of `total`. Example: 30 kept of 30
// shows 20 lines and "and 10 more"; 12 kept of 30 shows 12 lines and "and 18 more".
void ProposalReviewWindow::setSourceWarnings(const QStringList& kept, qint64 total) {
    if (total == 0) {
        warningsLine_.clear();
        summary_->setToolTip(QString());
        return;
    }
    warningsLine_ = QLatin1Char(' ') +
                    (total == 1 ? tr("Reading the source gave 1 warning (rest the mouse here to "
                                     "read it).")
                                : tr("Reading the source gave %1 warnings (rest the mouse here "
                                     "to read them).")
                                      .arg(total));
    QStringList shown = kept.mid(0, 20);
    if (total > shown.size())
        shown << tr("and %1 more").arg(total - shown.size());
    summary_->setToolTip(shown.join(QLatin1Char('\n')));
}

// anyOffered_ is cleared so that every button turns off.
void ProposalReviewWindow::showNoChant() {
    summary_->setText(tr("The chant of these proposals is no longer loaded."));
    syllables_->clear();
    disagreements_->clear();
    anyOffered_ = false;
    updateButtons();
}

void ProposalReviewWindow::setNote(const QString& note) { note_->setText(note); }

int ProposalReviewWindow::selectedSyllable() const {
    const QTreeWidgetItem* item = syllables_->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

// Rows are in syllable order, so the loop stops at the first row numbered at or above `syllable`.
void ProposalReviewWindow::selectSyllable(int syllable) {
    QTreeWidgetItem* nearest = nullptr;
    for (int i = 0; i < syllables_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = syllables_->topLevelItem(i);
        nearest = item;
        if (item->data(0, Qt::UserRole).toInt() >= syllable)
            break;
    }
    if (nearest)
        syllables_->setCurrentItem(nearest);
}

// Accepting or rejecting one syllable also needs a current row.
void ProposalReviewWindow::updateButtons() {
    acceptAll_->setEnabled(anyOffered_);
    const bool row = syllables_->currentItem() != nullptr;
    acceptSyllable_->setEnabled(anyOffered_ && row);
    reject_->setEnabled(anyOffered_ && row);
}

}  // namespace chant

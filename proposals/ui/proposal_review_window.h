// The review of proposed letters (object name "ProposeLetters"): what was proposed, a row
// a syllable (its text, the source's text, the letters proposed, how many agree, disagree
// or found no source note), the disagreements listed one a line, and the buttons Accept
// All, Accept this Syllable and Reject. The window shows; ProposalReview decides.
#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace chant {

struct Chant;
class LetterProposals;

class ProposalReviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProposalReviewWindow(QWidget* parent = nullptr);

    // Shows the proposals for `chant` from the source described by `from`; keeps the
    // selected syllable where it can.
    void showProposals(const Chant& chant, const LetterProposals& proposals, const QString& from);
    // What reading the source left out: `kept` of `total` warnings, each "line N: ...".
    void setSourceWarnings(const QStringList& kept, qint64 total);
    // The chant is gone: nothing to accept.
    void showNoChant();
    // A line under the lists (what the last acceptance left to check).
    void setNote(const QString& note);

    // The syllable of the selected row (1-based), 0 for none.
    int selectedSyllable() const;
    void selectSyllable(int syllable);

    QTreeWidget* syllableList() const { return syllables_; }
    QListWidget* disagreementList() const { return disagreements_; }

signals:
    void acceptAll();
    void acceptSyllable(int syllable);
    void rejectSyllable(int syllable);
    // A syllable (1-based) was chosen in a list: the data-entry window shows it.
    void syllableChosen(int syllable);

private:
    void updateButtons();

    QLabel* summary_ = nullptr;
    QTreeWidget* syllables_ = nullptr;
    QListWidget* disagreements_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* acceptAll_ = nullptr;
    QPushButton* acceptSyllable_ = nullptr;
    QPushButton* reject_ = nullptr;
    bool anyOffered_ = false;
    QString warningsLine_;
};

}  // namespace chant

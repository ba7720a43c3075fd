// "Neume Details" (object name "Form2"): the modal dialog in which the user qualifies a
// neume's length (a detail item, a free text or a mark per note) and gives the interval
// code of each of its first seven notes (or a free interval text). The dialog only shows
// and reads back a DetailsForm; filling, checking and applying live in
// details/details_form.
#pragma once

#include "details/details_form.h"
#include "entry/edit_context.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace chant {

class Prompter;
struct NeumeCatalogue;

class NeumeDetailsDialog : public QDialog {
    Q_OBJECT
public:
    explicit NeumeDetailsDialog(QWidget* parent = nullptr);

    // Where the dialog's messages go ("Only one sort of length entry please"...).
    void setPrompter(Prompter* prompter) { prompter_ = prompter; }

    // Puts a form into the controls, and reads the controls back.
    void showForm(const DetailsForm& form);
    DetailsForm readForm() const;

    // The OK button's work (also a double-click in the detail list): a form that fails
    // the check shows its message and the dialog stays open; otherwise it is accepted.
    void okPressed();
    // The form as it was when OK last accepted the dialog.
    const DetailsForm& acceptedForm() const { return acceptedForm_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showDetailSelection(int index);
    // What interval code `code` does to its note, for the interval lists.
    static QString intervalCodeMeaning(const QString& code);
    void showMarks(const DetailsForm& form);
    void showIntervalCodes(const DetailsForm& form);

    Prompter* prompter_ = nullptr;
    DetailsForm acceptedForm_;
    QListWidget* detlist_ = nullptr;
    std::array<QGroupBox*, 8> frames_{};
    std::array<QButtonGroup*, 8> markGroups_{};
    // markButtons_[i][m] for mark m (C, T, Epi, Long, Blank as 1..5) of column i.
    std::array<std::array<QRadioButton*, 6>, 8> markButtons_{};
    std::array<QListWidget*, 8> intervalLists_{};
    QLineEdit* otherText_ = nullptr;
    QLineEdit* otherIntervalText_ = nullptr;
    QString keptNabc_;  // the NABC an import kept in the neume's intervals, shown readably
    QLabel* noteLimit_ = nullptr;
};

// The Details command for one neume: fills the dialog from the neume, shows it modally
// and, when the user ends it with OK, applies it. True when the neume changed. Cancel
// and the window's close box change nothing.
bool runDetailsDialog(NeumeDetailsDialog& dialog, Neume& neume,
                      const NeumeCatalogue& catalogue, Prompter& prompter);

// Details(k) of the data-entry window: the dialog for the neume shown in neume column k
// (1..5) of the selected syllable. Refreshes the window whenever a chant is current;
// nothing else happens when the column shows no neume.
CommandResult showNeumeDetails(EditContext& ctx, NeumeDetailsDialog& dialog, int column);

}  // namespace chant

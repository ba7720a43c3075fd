/*
 * Builds the Neume Details dialog's controls at fixed twip positions, moves a DetailsForm into and
 * out of them, and runs the dialog for one neume. showForm writes a form into the detail list, the
 * seven columns of mark buttons, the interval lists and the two text fields, and readForm rebuilds
 * a form from those widgets. OK reads the form and checks it with checkDetailsForm; it either
 * shows the message through the prompter or stores the form and accepts. Focus-in events on the
 * mark buttons and text fields pass through the event filter, which applies the form's focus rules
 * to a freshly read form and writes back only the controls those rules touch. runDetailsDialog
 * sets the prompter, shows the form, runs the dialog and applies the accepted form, and
 * showNeumeDetails finds the neume from the selected syllable and neume column.
 */
#include "details/ui/neume_details_dialog.h"

#include "details/ui/object_names.h"

#include "model/twips.h"
#include "model/nabc_kept_text.h"
#include "model/prompter.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace chant {

namespace {

constexpr int kColumns = DetailsForm::kColumns;

namespace detailsNames = objectname::detailsdialog;

// The option buttons of a note column, top to bottom, with their object-name stems.
struct MarkRow {
    NoteMark mark;
    const char* name;
};
// The order of this table gives each button's row (top to bottom), and each mark's enum value (C=1
// to Blank=5) is both its button-group id and its index in markButtons_, so checkedId maps
// straight back to a NoteMark.
constexpr MarkRow kMarkRows[] = {{NoteMark::C, detailsNames::kCeleriterButton},
                                 {NoteMark::T, detailsNames::kTeneteButton},
                                 {NoteMark::Epi, detailsNames::kEpisemaButton},
                                 {NoteMark::Long, detailsNames::kLongButton},
                                 {NoteMark::Blank, detailsNames::kBlankButton}};

// Twips of the layout.
constexpr int kFrameTop = 2280;
constexpr int kRowTop = 480;  // first option row inside a frame
// Row r sits kRowTop + r * kRowStep below its frame's top: the blank row (r = 4) sits at 480 +
// 1440 = 1920, and a frame is 480 + 1800 + 120 = 2400 twips high.
constexpr int kRowStep = 360;
constexpr int kListTop = 480;
// List i starts at 480 + (i - 1) * 900, so list 7 runs from 5880 to 6735, above the Other Interval
// row at 7200.
constexpr int kListStep = 900;

// Also drops the current item, so the list has neither a selection nor a current row.
void clearSelection(QListWidget* list) {
    list->clearSelection();
    list->setCurrentRow(-1, QItemSelectionModel::Clear);
}

// The text exactly as listed, so a blank item comes back with its spaces; the lists allow one
// selection, so first() is the only one.
QString selectedText(const QListWidget* list) {
    const auto items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

}  // namespace

// The fixed size of 8925 by 8460 twips is converted per axis with the dialog's own DPI.
// CustomizeWindowHint limits the frame to a title and a close box, and closing the window rejects
// the dialog.
NeumeDetailsDialog::NeumeDetailsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QLatin1String(detailsNames::kDialog));
    setWindowTitle(tr("Neume Details"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    buildControls();
    setFixedSize(twips::toPixelsX(*this, 8925), twips::toPixelsY(*this, 8460));
}

void NeumeDetailsDialog::buildControls() {
    auto place = [](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(twips::toPixels(*w, x, y, width, height));
    };
    auto label = [&](QWidget* parent, const QString& name, const QString& text, int x, int y,
                     int width) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(name);
        place(l, x, y, width, 255);
        return l;
    };

    detlist_ = new QListWidget(this);
    detlist_->setObjectName(QLatin1String(detailsNames::kDetailList));
    detlist_->setFont(QFont(QStringLiteral("Fixedsys"), 9));
    detlist_->setSelectionMode(QAbstractItemView::SingleSelection);
    place(detlist_, 120, 120, 3600, 1815);
    connect(detlist_, &QListWidget::itemDoubleClicked, this, [this] { okPressed(); });

    label(this, QLatin1String(detailsNames::kNotesLabel), tr("Notes"), 60, 2040, 600);
    // Every row named; the last one is no mark.
    const QString rowLabelTexts[] = {QStringLiteral("c"), QStringLiteral("t"), QStringLiteral("epi"),
                                     QStringLiteral("long"), tr("none")};
    // Each row label sits at the same height as its buttons, which are placed relative to a frame
    // starting at kFrameTop.
    for (int r = 0; r < 5; ++r)
        label(this, QLatin1String(detailsNames::kMarkRowLabels[r]), rowLabelTexts[r],
              60, kFrameTop + kRowTop + r * kRowStep, 540);

    for (int i = 1; i <= kColumns; ++i) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(detailsNames::noteFrame(i));
        // Column i's frame starts at x = 600 * i, so column 1 sits just right of the row labels
        // and column 7 ends at 4800.
        place(frame, 600 * i, kFrameTop, 600, kRowTop + 5 * kRowStep + 120);
        frames_[static_cast<size_t>(i)] = frame;
        label(frame, detailsNames::noteNumber(i), QString::number(i), 200, 120, 300);

        // Parented to the dialog, not the frame, and kept per column so that each column has its
        // own exclusive set of five buttons.
        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        markGroups_[static_cast<size_t>(i)] = group;
        for (int r = 0; r < 5; ++r) {
            auto* button = new QRadioButton(frame);
            button->setObjectName(detailsNames::indexed(kMarkRows[r].name, i));
            place(button, 180, kRowTop + r * kRowStep, 300, 300);
            group->addButton(button, static_cast<int>(kMarkRows[r].mark));
            markButtons_[static_cast<size_t>(i)][static_cast<size_t>(kMarkRows[r].mark)] =
                button;
            // Blank buttons get no filter, so focusing one changes nothing else; eventFilter's
            // last branch relies on only c, t, epi and long buttons reaching it.
            if (kMarkRows[r].mark != NoteMark::Blank)
                button->installEventFilter(this);
        }
    }

    // 2280 + 480 + 1800 + 360 = 4920 twips, just below the frames.
    const int belowColumns = kFrameTop + kRowTop + 5 * kRowStep + 360;
    label(this, QStringLiteral("Other"), tr("Other Length"), 120, belowColumns + 60,
          1400);
    otherText_ = new QLineEdit(this);
    otherText_->setObjectName(QLatin1String(detailsNames::kOtherLength));
    place(otherText_, 1560, belowColumns, 3240, 375);
    otherText_->installEventFilter(this);

    noteLimit_ = new QLabel(this);
    noteLimit_->setObjectName(QLatin1String(detailsNames::kNoteLimit));
    noteLimit_->setWordWrap(true);
    place(noteLimit_, 120, belowColumns + 540, 4680, 495);
    // Stays hidden until showForm is given a notice.
    noteLimit_->hide();

    label(this, QStringLiteral("Interval"), tr("Note/end of interval"), 5040, 120,
          2400);
    for (int i = 1; i <= kColumns; ++i) {
        const int top = kListTop + (i - 1) * kListStep;
        label(this, detailsNames::intervalNumber(i), QString::number(i), 5040, top + 300, 300);
        auto* list = new QListWidget(this);
        list->setObjectName(detailsNames::intervalList(i));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // The items are put in in their sorted order: the blank item, then the codes.
        list->addItems(intervalListItems(i));
        // What each code does to the note, where it is chosen.
        for (int r = 0; r < list->count(); ++r)
            list->item(r)->setToolTip(intervalCodeMeaning(list->item(r)->text().trimmed()));
        place(list, 5400, top, 1800, 855);
        intervalLists_[static_cast<size_t>(i)] = list;
    }
    label(this, QLatin1String(detailsNames::kOtherIntervalLabel), tr("Other Interval"), 4920,
          7260, 1420);
    otherIntervalText_ = new QLineEdit(this);
    otherIntervalText_->setObjectName(QLatin1String(detailsNames::kOtherInterval));
    place(otherIntervalText_, 6380, 7200, 2300, 375);
    otherIntervalText_->installEventFilter(this);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    // With autoDefault off, giving a button the focus does not make it the dialog's default
    // button.
    ok->setAutoDefault(false);
    place(ok, 7560, 120, 1215, 375);
    connect(ok, &QPushButton::clicked, this, [this] { okPressed(); });
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setAutoDefault(false);
    place(cancel, 7560, 600, 1215, 375);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Compares whole codes, so any other text, including "", gives "No interval code".
QString NeumeDetailsDialog::intervalCodeMeaning(const QString& code) {
    if (code == QLatin1String("a") || code == QLatin1String("s"))
        return tr("%1: the note is higher than the one before (+)").arg(code);
    if (code == QLatin1String("e") || code == QLatin1String("eq"))
        return tr("%1: the note is at the same pitch as the one before (=)").arg(code);
    if (code == QLatin1String("i") || code == QLatin1String("io") || code == QLatin1String("iu"))
        return tr("%1: the note is lower than the one before (-)").arg(code);
    if (code == QLatin1String("iv"))
        return tr("%1: the note is a leap lower than the one before (--)").arg(code);
    if (code == QLatin1String("m"))
        return tr("%1: a semitone: a note higher becomes .5+, a note lower .5-").arg(code);
    if (code == QLatin1String("x"))
        return tr("%1: the note is long").arg(code);
    return tr("No interval code");
}

// Any index outside the current items, including -1, leaves nothing selected: with 6 items, an
// index of 7 clears the list.
void NeumeDetailsDialog::showDetailSelection(int index) {
    if (index >= 0 && index < detlist_->count())
        detlist_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    else
        clearSelection(detlist_);
}

// With exclusivity lifted, every button except the form's mark is unchecked, so a mark of None
// leaves all five clear. Restoring exclusivity afterwards makes the user's clicks act as radio
// buttons again.
void NeumeDetailsDialog::showMarks(const DetailsForm& form) {
    for (int i = 1; i <= kColumns; ++i) {
        QButtonGroup* group = markGroups_[static_cast<size_t>(i)];
        // An exclusive group cannot uncheck its last button: lift that while writing.
        group->setExclusive(false);
        for (const MarkRow& row : kMarkRows)
            markButtons_[static_cast<size_t>(i)][static_cast<size_t>(row.mark)]->setChecked(
                form.marks[static_cast<size_t>(i)] == row.mark);
        group->setExclusive(true);
    }
}

void NeumeDetailsDialog::showIntervalCodes(const DetailsForm& form) {
    for (int i = 1; i <= kColumns; ++i) {
        QListWidget* list = intervalLists_[static_cast<size_t>(i)];
        const QString& code = form.intervalCodes[static_cast<size_t>(i)];
        int row = -1;
        // Exact, untrimmed match: " " finds the one-space blank item of lists 2 to 5, but not the
        // two-space item of list 1. An empty code or an unknown one clears the list.
        for (int r = 0; r < list->count() && !code.isEmpty(); ++r) {
            if (list->item(r)->text() == code) {
                row = r;
                break;
            }
        }
        if (row >= 0)
            list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        else
            clearSelection(list);
    }
}

void NeumeDetailsDialog::showForm(const DetailsForm& form) {
    detlist_->clear();
    // The items are replaced before the selection index is applied, because the index refers to
    // the new list.
    detlist_->addItems(form.detailItems);
    showDetailSelection(form.selectedDetail);
    showMarks(form);
    for (int i = 1; i <= kColumns; ++i) {
        // Hides the buttons and the interval list but not the frame or its number; readForm reads
        // this back from the C button.
        const bool visible = form.columnVisible[static_cast<size_t>(i)];
        for (const MarkRow& row : kMarkRows)
            markButtons_[static_cast<size_t>(i)][static_cast<size_t>(row.mark)]->setVisible(
                visible);
        intervalLists_[static_cast<size_t>(i)]->setVisible(visible);
    }
    showIntervalCodes(form);
    otherText_->setText(form.otherText);
    // NABC kept from an imported score is shown as a person reads it, and kept as it is.
    const QString readable = nabcKeptReadable(kNabcKeptIntervalKind, form.otherIntervalText);
    // keptNabc_ is reset on each call, so a kept text never carries over to the next neume. When
    // set, the field is read-only and readForm returns the raw kept text instead of the readable
    // one.
    keptNabc_ = readable.isEmpty() ? QString() : form.otherIntervalText;
    otherIntervalText_->setReadOnly(!keptNabc_.isEmpty());
    otherIntervalText_->setText(keptNabc_.isEmpty()
                                    ? form.otherIntervalText
                                    : tr("NABC: %1, kept from the import").arg(readable));
    // Shows the start of a text longer than the field.
    otherIntervalText_->setCursorPosition(0);
    noteLimit_->setText(form.noteLimitNotice);
    noteLimit_->setVisible(!form.noteLimitNotice.isEmpty());
}

DetailsForm NeumeDetailsDialog::readForm() const {
    DetailsForm form;
    for (int r = 0; r < detlist_->count(); ++r)
        form.detailItems << detlist_->item(r)->text();
    const auto selected = detlist_->selectedItems();
    form.selectedDetail = selected.isEmpty() ? -1 : detlist_->row(selected.first());
    for (int i = 1; i <= kColumns; ++i) {
        const auto column = static_cast<size_t>(i);
        // checkedId is -1 when no button is checked; the ids are 1 to 5, so anything not positive
        // reads as None.
        const int checked = markGroups_[column]->checkedId();
        form.marks[column] = checked > 0 ? static_cast<NoteMark>(checked) : NoteMark::None;
        // isHidden reflects setVisible even before the dialog is shown, where isVisible would be
        // false for every column.
        form.columnVisible[column] = !markButtons_[column][1]->isHidden();
        form.intervalCodes[column] = selectedText(intervalLists_[column]);
    }
    form.otherText = otherText_->text();
    form.otherIntervalText = keptNabc_.isEmpty() ? otherIntervalText_->text() : keptNabc_;
    // Read from the label, so an unchanged dialog gives back the form it was shown.
    form.noteLimitNotice = noteLimit_->text();
    return form;
}

// When the check fails and no prompter is set, the dialog stays open with no message.
// acceptedForm_ changes only on success.
void NeumeDetailsDialog::okPressed() {
    const QString message = checkDetailsForm(readForm());
    if (!message.isEmpty()) {
        if (prompter_)
            prompter_->message(message, Buttons::Ok);
        return;
    }
    acceptedForm_ = readForm();
    accept();
}

bool NeumeDetailsDialog::eventFilter(QObject* watched, QEvent* event) {
    // The rules answer the user moving the focus into a control, not the window
    // system handing the focus back when the window is activated.
    if (event->type() == QEvent::FocusIn && isVisible() &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        // Starts from a fresh read, so the rules see what the user has set so far. Each branch
        // redraws only the controls its rule changes, so, for example, the mark just focused is
        // not rewritten.
        DetailsForm form = readForm();
        if (watched == otherText_) {
            onOtherTextFocus(form);
            showDetailSelection(form.selectedDetail);
            showMarks(form);
        } else if (watched == otherIntervalText_) {
            onOtherIntervalFocus(form);
            showIntervalCodes(form);
        } else {
            onMarkFocus(form);  // a c, t, epi or long button
            showDetailSelection(form.selectedDetail);
            otherText_->setText(form.otherText);
        }
    }
    // The event is passed on, not consumed, so the control still receives the focus.
    return QDialog::eventFilter(watched, event);
}

bool runDetailsDialog(NeumeDetailsDialog& dialog, Neume& neume,
                      const NeumeCatalogue& catalogue, Prompter& prompter) {
    // Set before exec so that okPressed has somewhere to send its messages.
    dialog.setPrompter(&prompter);
    dialog.showForm(fillDetailsForm(neume, catalogue));
    if (auto* list = dialog.findChild<QListWidget*>(QLatin1String(detailsNames::kDetailList)))
        list->setFocus();
    // Cancel or the close box returns here before anything is applied.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return applyDetailsForm(dialog.acceptedForm(), neume, catalogue);
}

CommandResult showNeumeDetails(EditContext& ctx, NeumeDetailsDialog& dialog, int column) {
    CommandResult result;
    Chant* chant = ctx.store.current();
    // With no chant or a column outside 1..neumeSlots the default result is returned, without any
    // refresh.
    if (!chant || column < 1 || column > ColumnState::neumeSlots)
        return result;
    // Set before the syllable and neume checks, so the window refreshes even when the column shows
    // no neume.
    result.refresh = Refresh::ShowChant;
    const int s = ctx.columns.selectedSyllable();
    if (!chant->hasSyllable(s))
        return result;
    Syllable& syllable = chant->syllable(s);
    const int n = ctx.columns.neumeAt[column];
    if (!syllable.hasNeume(n))
        return result;
    result.changed = runDetailsDialog(dialog, syllable.neume(n), ctx.catalogue, ctx.prompter);
    return result;
}

}  // namespace chant

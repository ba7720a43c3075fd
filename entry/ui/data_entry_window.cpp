/*
 * Shows one chant of the document in its fields, lists and boxes, and turns what the user does
 * there into commands run through ChantDocument::runCommand. The document emits commandRan with
 * the command's result; applyResult then redraws through showChant or showNoChant, which compute a
 * FormView and write it into the controls, and moves the keyboard focus. Text fields and neume
 * lists store when they are left or when Tab or Enter is pressed, while check boxes, boxes and
 * buttons store at once. The refreshing_ counter, held by RefreshGuard, marks focus changes that
 * the program itself makes, so those store nothing and report no pending edit.
 */
#include "entry/ui/data_entry_window.h"
#include "entry/ui/object_names.h"

#include "catalogue/neume_catalogue.h"
#include "entry/commands.h"
#include "entry/ui/button_marking.h"
#include "entry/keyboard_moves.h"
#include "entry/typed_choice.h"
#include "model/vocabularies.h"
#include "model/app_paths.h"
#include "model/prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>

namespace chant {

// The value of the "tag" property that disableTaggedControls looks for.
const QString DataEntryWindow::kNeedsInit = QStringLiteral("NeedsInit");

namespace {

// Counts a refresh in progress for as long as it lives.
class RefreshGuard {
public:
    // Guards can nest. For example, showNoChant holds one guard and its call to showChant holds
    // another, so refreshing_ goes 1, 2, 1, 0.
    explicit RefreshGuard(int& counter) : counter_(counter) { ++counter_; }
    ~RefreshGuard() { --counter_; }
    RefreshGuard(const RefreshGuard&) = delete;
    RefreshGuard& operator=(const RefreshGuard&) = delete;

private:
    int& counter_;
};

// Only the Selected mark is magenta; every other mark gets the plain button face.
QColor markColour(ColumnMark mark) {
    return mark == ColumnMark::Selected ? marking::magenta() : marking::buttonFace();
}

void writeColumnButton(QPushButton* button, const ColumnButtonView& view) {
    // The form view calls a column's empty place "Add"; the other captions are numbers.
    button->setText(view.caption == QLatin1String("Add")
                        ? QCoreApplication::translate("chant::DataEntryWindow", "Add")
                        : view.caption);
    button->setEnabled(view.enabled);
    marking::setBackground(button, markColour(view.mark));
}

// A step of the undo history as the Edit menu names it: the history keeps the English
// name the command was run under (marked QT_TRANSLATE_NOOP("UndoStep", ...)).
QString undoStepName(const QString& name) {
    // Looks the name up by its UTF-8 bytes. A name with no translation comes back unchanged.
    return QCoreApplication::translate("UndoStep", name.toUtf8().constData());
}

// A row out of range, such as -1 or a row equal to the count, clears both the selection and the
// current row and scrolls back to the top.
void showListRow(QListWidget* list, int row) {
    if (row >= 0 && row < list->count()) {
        list->setCurrentRow(row);
        list->scrollToItem(list->item(row));
    } else {
        list->clearSelection();
        list->setCurrentRow(-1);
        list->scrollToTop();
    }
}

// Columns are numbered from 1 to kColumnCount; any other value, 0 included, means no column.
bool inColumns(int k) { return k >= 1 && k <= DataEntryWindow::kColumnCount; }

// How long a message stays in the status bar.
constexpr int kStatusMilliseconds = 8000;

}  // namespace

// The controls must exist before fillLists fills them and before buildMenus looks the buttons up
// by name. connectControls comes last, after all the widgets it connects.
DataEntryWindow::DataEntryWindow(ChantDocument& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      store_(document.store()),
      columns_(document.columns()),
      catalogue_(document.catalogue()),
      prompter_(document.prompter()) {
    // The window and its controls keep the object names they have always had
    // (entry/ui/object_names.h), whatever the classes are called.
    setObjectName(objectname::kDataEntryWindow);
    setWindowTitle(tr("Data entry"));
    buildControls();
    fillLists();
    buildMenus();
    connectControls();
    buildEntryLine();
    // The document may outlive the window: a window gone has nothing to store.
    document_.addPendingEditStore([window = QPointer<DataEntryWindow>(this)] {
        // The QPointer is null once the window is destroyed, so the callback then does nothing.
        if (window)
            window->storePendingEdit();
    });
    // Lets the document ask for the edit that is typed but not yet stored, without storing it.
    document_.addPendingEditView(
        [window = QPointer<DataEntryWindow>(this)]() -> std::optional<ChantDocument::Command> {
            return window ? window->pendingEdit() : std::nullopt;
        });
    // Every command the document reports comes back here, whichever control started it.
    connect(&document_, &ChantDocument::commandRan, this, &DataEntryWindow::applyResult);
    connect(&document_, &ChantDocument::historyChanged, this,
            &DataEntryWindow::updateUndoActions);
}

DataEntryWindow::~DataEntryWindow() = default;

// ---------------------------------------------------------------------------------------
// Refresh

void DataEntryWindow::showChant(int n) {
    // The guard keeps the focus changes made while the controls are rewritten from storing
    // anything. Chant 0 stands for no chant, as showNoChant uses it.
    RefreshGuard guard(refreshing_);
    view_ = computeFormView(store_, n, columns_, catalogue_);
    writeView(view_);
}

void DataEntryWindow::writeView(const FormView& v) {
    // The name fields, the three display buttons and the palette buttons are enabled
    // unconditionally. The palette loop starts at 1 because index 0 is the hidden template.
    fullNameField_->setText(v.fullName);
    shortNameField_->setText(v.shortName);
    for (QWidget* w : {static_cast<QWidget*>(fullNameField_), static_cast<QWidget*>(shortNameField_),
                       static_cast<QWidget*>(displayNotes_), static_cast<QWidget*>(enterNotesButton_),
                       static_cast<QWidget*>(displayNeumes_)})
        w->setEnabled(true);
    for (size_t j = 1; j < paletteButtons_.size(); ++j)
        paletteButtons_[j]->setEnabled(true);

    // The view's column arrays are indexed by the 1-based k, while the widget arrays go through
    // columnIndex(k).
    for (int k = 1; k <= ColumnState::syllableSlots; ++k) {
        const size_t i = columnIndex(k);
        const SyllableColumnView& col = v.syllables[k];
        writeColumnButton(syllableButton_[i], col.button);
        syllableText_[i]->setText(col.text);
        syllableText_[i]->setEnabled(col.textEnabled);
        verse_[i]->setChecked(col.verse);
        phrase_[i]->setChecked(col.phrase);
        verse_[i]->setEnabled(col.flagsEnabled);
        phrase_[i]->setEnabled(col.flagsEnabled);
    }
    // Forward, Last and Fast forward share one flag, and Back, Fast backward and First share the
    // other.
    for (QPushButton* b : {syllablesForward_, lastSyllables_, fastForward_})
        b->setEnabled(v.syllablesForward);
    for (QPushButton* b : {syllablesBack_, fastBackward_, firstSyllables_})
        b->setEnabled(v.syllablesBack);

    for (int k = 1; k <= ColumnState::neumeSlots; ++k) {
        const size_t i = columnIndex(k);
        const NeumeColumnView& col = v.neumes[k];
        writeColumnButton(neumeButton_[i], col.button);
        neumeTypeList_[i]->setEnabled(col.listEnabled);
        showListRow(neumeTypeList_[i], col.listRow);
        liquescent_[i]->setChecked(col.liquescent);
        quilisma_[i]->setChecked(col.quilisma);
        liquescent_[i]->setEnabled(col.flagsEnabled);
        quilisma_[i]->setEnabled(col.flagsEnabled);
        detailsButton_[i]->setEnabled(col.detailEnabled);
        detailsText_[i]->setText(col.detailsText);
    }
    neumesForward_->setEnabled(v.neumesForward);
    neumesBack_->setEnabled(v.neumesBack);

    firstChant_->setEnabled(v.chantsBack);
    previousChant_->setEnabled(v.chantsBack);
    lastChant_->setEnabled(v.chantsForward);
    nextChant_->setEnabled(v.chantsForward);

    for (int k = 1; k <= ColumnState::noteSlots; ++k) {
        const size_t i = columnIndex(k);
        const NoteColumnView& col = v.notes[k];
        writeColumnButton(noteButton_[i], col.button);
        // The view's rows index the boxes in vocabulary order, as fillLists filled them.
        notePosition_[i]->setCurrentIndex(col.relPosRow);
        noteLength_[i]->setCurrentIndex(col.lengthRow);
        notePosition_[i]->setEnabled(col.fieldsEnabled);
        noteLength_[i]->setEnabled(col.fieldsEnabled);
    }
    notesForward_->setEnabled(v.notesForward);
    notesBack_->setEnabled(v.notesBack);
}

// The syllable window is reset before the empty view is written. The tagged controls are disabled
// afterwards because writeView has just enabled the name fields and the palette buttons.
void DataEntryWindow::showNoChant() {
    RefreshGuard guard(refreshing_);
    columns_.resetSyllableWindow();
    showChant(0);
    disableTaggedControls();
}

// Looks at every descendant, including the controls inside the column frames.
void DataEntryWindow::disableTaggedControls() {
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->property("tag").toString() == kNeedsInit)
            w->setEnabled(false);
    }
}

// From here on, Copy neumes stays enabled.
void DataEntryWindow::setNeumesDisplayed() {
    neumesDisplayed_ = true;
    copyNeumes_->setEnabled(true);
}

// ---------------------------------------------------------------------------------------
// Storing edits

void DataEntryWindow::storePendingEdit() {
    // A current chant of 0 or less means there is nothing to store into.
    if (store_.currentChant <= 0)
        return;
    // The control that has (or last had) the keyboard here is stored as it is, and the
    // keyboard stays where it is: Undo, Redo and the menu commands that store first
    // leave it in the entry line, a field or a list, as the user left it.
    if (QWidget* field = focusWidget())
        storeField(field);
}

// Only the name fields and the syllable texts are reported, and only when their text differs from
// the chant's. Nothing is reported during a refresh.
std::optional<ChantDocument::Command> DataEntryWindow::pendingEdit() const {
    const Chant* chant = store_.current();
    QWidget* field = focusWidget();
    if (!chant || !field || refreshing_ > 0)
        return std::nullopt;
    if (field == fullNameField_) {
        const QString text = fullNameField_->text();
        if (text == chant->fullName)
            return std::nullopt;
        return [text](EditContext& ctx) { return storeFullName(ctx, text); };
    }
    if (field == shortNameField_) {
        const QString text = shortNameField_->text();
        if (text == chant->shortName)
            return std::nullopt;
        return [text](EditContext& ctx) { return storeShortName(ctx, text); };
    }
    for (int k = 1; k <= kColumnCount; ++k) {
        if (field != syllableText(k))
            continue;
        const QString text = syllableText(k)->text();
        // Example for the Add column: a chant has 3 syllables and the column shows syllable 4 with
        // some text; that text differs. If the column showed syllable 5, nothing would be
        // reported.
        const int s = columns_.syllableAt[k];
        // The Add column holds a syllable to be once its text is stored.
        const bool differs = chant->hasSyllable(s) ? text != chant->syllable(s).text
                                                   : s == chant->syllableCount() + 1 &&
                                                         !text.isEmpty();
        if (!differs)
            return std::nullopt;
        return [k, text](EditContext& ctx) { return storeSyllableText(ctx, k, text); };
    }
    return std::nullopt;
}

// Installed on the fields, the boxes, the lists and the boxes' open lists.
bool DataEntryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // A text field with nothing of its own to undo or redo leaves the keys to the
        // program's Undo and Redo: Ctrl+Z twice takes back two steps.
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && ((key->matches(QKeySequence::Undo) && !edit->isUndoAvailable()) ||
                     (key->matches(QKeySequence::Redo) && !edit->isRedoAvailable()))) {
            // The override is left unaccepted, so the key goes to the window's Undo or Redo
            // shortcut instead of the field's own undo.
            event->ignore();
            return true;
        }
    }
    // The open list of a box is checked first, because handleKey does not know that widget.
    if (event->type() == QEvent::KeyPress &&
        typeIntoOpenList(watched, static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::KeyPress &&
        handleKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::Show) {
        // A type list, a box or a box's list entered: a new name is typed.
        typedTypeName_.clear();
        typedItem_.clear();
    }
    if (event->type() == QEvent::FocusOut) {
        // The focus going to a message box or a menu and coming back is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Any other reason for losing the focus counts as leaving the field, which stores it.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            fieldLeft(static_cast<QWidget*>(watched));
    }
    return QWidget::eventFilter(watched, event);
}

void DataEntryWindow::fieldLeft(QWidget* field) {
    // The early return covers focus changes made by the program itself.
    if (refreshing_ > 0)
        return;  // the refresh has rewritten the control; nothing of the user's is in it
    storeField(field);
}

// Each field is stored as its own step of the undo history. Check boxes and boxes are not handled
// here, because they store as soon as they change.
void DataEntryWindow::storeField(QWidget* field) {
    if (field == fullNameField_) {
        const QString text = fullNameField_->text();
        document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Full name")),
                   [text](EditContext& ctx) { return storeFullName(ctx, text); });
        return;
    }
    if (field == shortNameField_) {
        const QString text = shortNameField_->text();
        document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Short name")),
                   [text](EditContext& ctx) { return storeShortName(ctx, text); });
        return;
    }
    for (int k = 1; k <= kColumnCount; ++k) {
        if (field == syllableText(k)) {
            const QString text = syllableText(k)->text();
            document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Typing")),
                       [k, text](EditContext& ctx) { return storeSyllableText(ctx, k, text); });
            return;
        }
        if (field == neumeTypeList(k)) {
            storeNeumeList(k);
            return;
        }
    }
}

// The type is chosen by the first selected item's text, not by its row.
void DataEntryWindow::storeNeumeList(int k) {
    // Leaving a list in which nothing is chosen changes nothing and asks nothing.
    const QList<QListWidgetItem*> selected = neumeTypeList(k)->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = selected.first()->text();
    document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Neume type")),
               [k, name](EditContext& ctx) { return chooseNeumeType(ctx, k, name); });
}

// ---------------------------------------------------------------------------------------
// Moving with the keyboard

bool DataEntryWindow::moveByKeyboard(const Command& move) {
    // Everything was stored before the move: the focus changes it makes store nothing.
    RefreshGuard guard(refreshing_);
    // Runs the move with an empty undo label and reports whether the command moved the focus.
    return document_.runCommand(QString(), move).focus != FocusTarget::Unchanged;
}

// Ctrl+Up and Ctrl+Down are taken first. Any other key with Ctrl, Alt or Meta returns false so the
// menu shortcuts still get it.
bool DataEntryWindow::handleKey(QWidget* field, QKeyEvent* key) {
    if (key->modifiers() == Qt::ControlModifier &&
        (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up))
        return moveBetweenRows(field, key->key() == Qt::Key_Down);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    for (int k = 1; k <= kColumnCount; ++k) {
        if (field == notePosition(k) || field == noteLength(k)) {
            const QString text = key->text();
            // Space and keys with no printable text are left to the box itself.
            if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace())
                return false;
            chooseTypedItem(static_cast<QComboBox*>(field), k, text);
            return true;
        }
    }
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    const bool backtab = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && shift);
    const bool tab = key->key() == Qt::Key_Tab && !shift;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    for (int k = 1; k <= kColumnCount; ++k) {
        if (field == syllableText(k)) {
            if (!tab && !backtab && !enter)
                return false;
            // The text is stored first: typed into the Add column, it makes the syllable
            // that the next Tab goes on from.
            const int syllable = columns_.syllableAt[k];
            storeField(field);
            if (enter) {
                moveByKeyboard([k](EditContext& ctx) { return enterNeumesOfSyllable(ctx, k); });
                return true;
            }
            return moveByKeyboard([syllable, tab](EditContext& ctx) {
                return tabFromSyllableText(ctx, syllable, tab);
            });
        }
        if (field == neumeTypeList(k)) {
            if (key->key() == Qt::Key_Escape) {
                // Back to the syllable's text; the list forgets what was typed into it.
                RefreshGuard guard(refreshing_);
                if (store_.current())
                    showChant(store_.currentChant);
                moveFocus(FocusTarget::SyllableText, columns_.syllableSlot);
                return true;
            }
            // Backspace takes one letter off the typed name and shows the type that the rest
            // names; an empty name clears the selection.
            if (key->key() == Qt::Key_Backspace) {
                typedTypeName_.chop(1);
                showTypeNamed(neumeTypeList(k), typedTypeName_);
                return true;
            }
            const QString text = key->text();
            if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()) {
                typeIntoTypeList(neumeTypeList(k), text);
                return true;
            }
            if (!tab && !backtab && !enter)
                return false;
            typedTypeName_.clear();
            const int neume = columns_.neumeAt[k];
            const Chant* chant = store_.current();
            const int s = columns_.selectedSyllable();
            // Example: a syllable with 2 neumes whose column shows neume 3 is the Add column.
            const bool addColumn =
                chant && chant->hasSyllable(s) && neume > chant->syllable(s).neumeCount();
            const bool nothingChosen = neumeTypeList(k)->selectedItems().isEmpty();
            storeField(field);
            // Enter on an empty Add column, with no type chosen, goes on to the next syllable's
            // neumes.
            if (enter && addColumn && nothingChosen) {
                moveByKeyboard([](EditContext& ctx) { return nextSyllableNeumes(ctx); });
                return true;
            }
            const bool moved = moveByKeyboard([neume, backtab](EditContext& ctx) {
                return tabFromNeumeList(ctx, neume, !backtab);
            });
            // Enter is consumed even when no move happened.
            return moved || enter;
        }
    }
    return false;
}

// The rows run, from top to bottom, syllable text, neume list, relative position and length. Up
// from a syllable text is left unhandled, and Down from a length box is consumed and does nothing.
bool DataEntryWindow::moveBetweenRows(QWidget* field, bool down) {
    for (int k = 1; k <= kColumnCount; ++k) {
        if (field == syllableText(k)) {
            if (!down)
                return false;
            // The text is stored before the move, like Enter in handleKey.
            storeField(field);
            moveByKeyboard([k](EditContext& ctx) { return enterNeumesOfSyllable(ctx, k); });
            return true;
        }
        if (field == neumeTypeList(k)) {
            typedTypeName_.clear();
            const int neume = columns_.neumeAt[k];
            storeField(field);
            if (down) {
                if (!moveByKeyboard([neume](EditContext& ctx) { return notesOfNeume(ctx, neume); }))
                    prompter_.beep();  // no notes to go to
            } else {
                RefreshGuard guard(refreshing_);
                moveFocus(FocusTarget::SyllableText, columns_.syllableSlot);
            }
            return true;
        }
        if (field == notePosition(k)) {
            RefreshGuard guard(refreshing_);
            if (down)
                noteLength(k)->setFocus(Qt::OtherFocusReason);
            else
                moveFocus(FocusTarget::NeumeTypeList, columns_.neumeSlot);
            return true;
        }
        if (field == noteLength(k)) {
            RefreshGuard guard(refreshing_);
            if (!down)
                notePosition(k)->setFocus(Qt::OtherFocusReason);
            return true;  // the lowest row
        }
    }
    return false;
}

namespace {

// The items of a relative-position or length box as the user sees them (the length words
// in the interface's language).
QStringList shownItems(const QComboBox* box) {
    // The items in row order, as the box shows them.
    QStringList items;
    for (int row = 0; row < box->count(); ++row)
        items << box->itemText(row);
    return items;
}

}  // namespace

// typedItem_ is shared with the closed box and cleared on FocusIn and Show, so a letter typed into
// the open list continues what was typed before it opened.
bool DataEntryWindow::typeIntoOpenList(QObject* watched, QKeyEvent* key) {
    // The open list of a relative-position or length box: what is typed names the item
    // exactly, as in the closed box, and Enter chooses it.
    for (int k = 1; k <= kColumnCount; ++k) {
        for (QComboBox* box : {notePosition(k), noteLength(k)}) {
            if (watched != box->view())
                continue;
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                return false;
            const QString text = key->text();
            if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace())
                return false;
            const int row = typedChoice(shownItems(box), typedItem_, text);
            // A negative row means no item fits what was typed.
            if (row < 0)
                prompter_.beep();
            else
                box->view()->setCurrentIndex(box->model()->index(row, box->modelColumn()));
            return true;
        }
    }
    return false;
}

// The item is stored as soon as it is typed, with no wait for the box to be left.
void DataEntryWindow::chooseTypedItem(QComboBox* box, int k, const QString& text) {
    const int row = typedChoice(shownItems(box), typedItem_, text);
    if (row < 0) {
        prompter_.beep();
        return;
    }
    box->setCurrentIndex(row);
    // Stored by its English name, whatever the list shows.
    const QString item = storedItem(box, k, row);
    if (box == notePosition(k))
        document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Relative position")),
                   [k, item](EditContext& ctx) { return storeNotePosition(ctx, k, item); });
    else
        document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Length")),
                   [k, item](EditContext& ctx) { return storeLength(ctx, k, item); });
}

// Example: if "ab" has been typed and "c" fits no name beginning "abc", "c" alone is tried; if a
// name begins with "c", the typed name becomes "c", and otherwise there is a beep and the typed
// name stays "ab".
void DataEntryWindow::typeIntoTypeList(QListWidget* list, const QString& text) {
    // The letters typed so far name the type; a letter that fits no type name begins a
    // new name. However slowly they are typed.
    if (showTypeNamed(list, typedTypeName_ + text))
        typedTypeName_ += text;
    else if (showTypeNamed(list, text))
        typedTypeName_ = text;
    else
        prompter_.beep();
}

// The first row in list order whose name begins with the given letters, ignoring case, is chosen.
// Empty letters clear the selection and count as found.
bool DataEntryWindow::showTypeNamed(QListWidget* list, const QString& beginning) {
    if (beginning.isEmpty()) {
        list->clearSelection();
        return true;
    }
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().startsWith(beginning, Qt::CaseInsensitive)) {
            list->setCurrentRow(row);
            list->scrollToItem(list->item(row));
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Commands

void DataEntryWindow::onUndo() { document_.undo(); }

void DataEntryWindow::onRedo() { document_.redo(); }

// The captions name the step to be taken back, "&Undo Typing" for example, with the step's name
// translated.
void DataEntryWindow::updateUndoActions() {
    if (!undoAction_ || !redoAction_)
        return;
    const EditHistory& history = document_.history();
    undoAction_->setEnabled(history.canUndo());
    undoAction_->setText(history.canUndo() ? tr("&Undo %1").arg(undoStepName(history.undoName()))
                                            : tr("&Undo"));
    redoAction_->setEnabled(history.canRedo());
    redoAction_->setText(history.canRedo() ? tr("&Redo %1").arg(undoStepName(history.redoName()))
                                            : tr("&Redo"));
}

// The redraw comes first, so the focus is then moved onto controls the new view has enabled. An
// out-of-range verseAndPhraseColumn means no box is checked.
void DataEntryWindow::applyResult(const CommandResult& result) {
    switch (result.refresh) {
    case Refresh::None:
        break;
    case Refresh::ShowChant:
        showChant(store_.currentChant);
        break;
    case Refresh::ShowNoChant:
        showNoChant();
        break;
    }
    if (inColumns(result.verseAndPhraseColumn)) {
        // The checks are made under a guard, like every change the program makes itself.
        RefreshGuard guard(refreshing_);
        verse_[columnIndex(result.verseAndPhraseColumn)]->setChecked(true);
        phrase_[columnIndex(result.verseAndPhraseColumn)]->setChecked(true);
    }
    moveFocus(result.focus, result.focusColumn);
    if (!result.status.isEmpty())
        showStatus(result.status);
}

// A message stays for kStatusMilliseconds, eight seconds.
void DataEntryWindow::showStatus(const QString& text) {
    // In the frame's status bar; a window on its own has none and beeps.
    if (auto* frame = qobject_cast<QMainWindow*>(window()))
        frame->statusBar()->showMessage(text, kStatusMilliseconds);
    else
        prompter_.beep();
}

// The focus stays where it is if the target control is out of range or disabled.
void DataEntryWindow::moveFocus(FocusTarget target, int column) {
    QWidget* to = nullptr;
    switch (target) {
    case FocusTarget::Unchanged:
        return;
    case FocusTarget::FullName:
        to = fullNameField_;
        break;
    case FocusTarget::SyllableText:
        to = inColumns(column) ? syllableText(column) : nullptr;
        break;
    case FocusTarget::NeumeTypeList:
        to = inColumns(column) ? neumeTypeList(column) : nullptr;
        break;
    case FocusTarget::NotePosition:
        to = inColumns(column) ? notePosition(column) : nullptr;
        break;
    }
    if (to && to->isEnabled())
        to->setFocus(Qt::OtherFocusReason);
}

// textEdited fires only on the user's typing, not on setText, so writeView's rewrites tell the
// document nothing.
void DataEntryWindow::connectControls() {
    for (QWidget* field : {static_cast<QWidget*>(fullNameField_), static_cast<QWidget*>(shortNameField_)})
        field->installEventFilter(this);
    // What is typed and not yet stored goes into the recovery copy.
    for (QLineEdit* field : {fullNameField_, shortNameField_})
        connect(field, &QLineEdit::textEdited, &document_, &ChantDocument::tellPendingEdit);

    for (int k = 1; k <= kColumnCount; ++k) {
        const size_t i = columnIndex(k);
        connect(syllableButton_[i], &QPushButton::clicked, this, [this, k] {
            document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Select syllable")),
                       [k](EditContext& ctx) { return selectSyllableColumn(ctx, k); });
        });
        connect(neumeButton_[i], &QPushButton::clicked, this, [this, k] {
            document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Select neume")),
                       [k](EditContext& ctx) { return selectNeumeColumn(ctx, k); });
        });
        connect(noteButton_[i], &QPushButton::clicked, this, [this, k] {
            document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Select note")),
                       [k](EditContext& ctx) { return selectNoteColumn(ctx, k); });
        });
        // Details passes the 1-based column number on to whatever window shows the details.
        connect(detailsButton_[i], &QPushButton::clicked, this, [this, k] { onDetails(k); });

        syllableText_[i]->installEventFilter(this);
        connect(syllableText_[i], &QLineEdit::textEdited, &document_,
                &ChantDocument::tellPendingEdit);
        notePosition_[i]->installEventFilter(this);
        noteLength_[i]->installEventFilter(this);
        neumeTypeList_[i]->installEventFilter(this);
        // A null item gives an empty name to chooseNeumeType.
        connect(neumeTypeList_[i], &QListWidget::itemDoubleClicked, this,
                [this, k](QListWidgetItem* item) {
                    const QString name = item ? item->text() : QString();
                    document_.runCommand(
                        QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Neume type")),
                        [k, name](EditContext& ctx) { return chooseNeumeType(ctx, k, name); });
                });

        // Check boxes and drop-down lists store as soon as the user changes them.
        connect(verse_[i], &QCheckBox::clicked, this, [this, k](bool checked) {
            document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Verse")),
                       [k, checked](EditContext& ctx) { return storeVerse(ctx, k, checked); });
        });
        connect(phrase_[i], &QCheckBox::clicked, this, [this, k](bool checked) {
            document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Phrase")),
                       [k, checked](EditContext& ctx) { return storePhrase(ctx, k, checked); });
        });
        connect(liquescent_[i], &QCheckBox::clicked, this, [this, k](bool checked) {
            // The list of types comes from the typesWithLiquescentNote_ callback if one is set,
            // and is empty otherwise.
            const QStringList types =
                typesWithLiquescentNote_ ? typesWithLiquescentNote_() : QStringList();
            document_.runCommand(
                QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Liquescent")),
                [k, checked, types](EditContext& ctx) {
                    return storeLiquescent(ctx, k, checked, types);
                });
        });
        connect(quilisma_[i], &QCheckBox::clicked, this, [this, k](bool checked) {
            document_.runCommand(
                QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Quilisma")),
                [k, checked](EditContext& ctx) { return storeQuilisma(ctx, k, checked); });
        });
        // The open lists: typing there chooses as in the closed box.
        notePosition_[i]->view()->installEventFilter(this);
        noteLength_[i]->view()->installEventFilter(this);
        // activated fires only on the user's choice, so writeView's setCurrentIndex stores
        // nothing.
        connect(notePosition_[i], &QComboBox::activated, this, [this, k](int index) {
            const QString item = storedItem(notePosition(k), k, index);
            document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Relative position")),
                       [k, item](EditContext& ctx) { return storeNotePosition(ctx, k, item); });
        });
        connect(noteLength_[i], &QComboBox::activated, this, [this, k](int index) {
            const QString item = storedItem(noteLength(k), k, index);
            document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Length")),
                       [k, item](EditContext& ctx) { return storeLength(ctx, k, item); });
        });
    }
}

// The clicked button is marked before the command runs, and the command uses the type and variant
// that palette_ holds for index j.
void DataEntryWindow::paletteClicked(int j) {
    markPaletteButtons(j);
    const qint16 type = palette_.paletteType(j);
    const GlyphVariant variant = palette_.paletteVariant(j);
    document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Palette neume")),
               [type, variant](EditContext& ctx) { return paletteClick(ctx, type, variant); });
}

// Only presses on the window's own background arrive here; the base class still gets the event.
void DataEntryWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        backgroundClicked();
    QWidget::mousePressEvent(event);
}

// Runs with an empty undo label and Commit::First. The chant is redrawn only if there is a current
// chant, and the palette marking is then reset with index 0, the template's index.
void DataEntryWindow::backgroundClicked() {
    document_.runCommand(QString(), [](EditContext& ctx) {
        CommandResult result;
        if (ctx.store.currentChant > 0)
            result.refresh = Refresh::ShowChant;
        return result;
    }, Commit::First);
    markPaletteButtons(0);
}

// ---------------------------------------------------------------------------------------
// File menu and exit

void DataEntryWindow::onNew() { document_.newChants(); }
void DataEntryWindow::onOpen() { document_.open(); }
void DataEntryWindow::onSave() { document_.save(); }
void DataEntryWindow::onSaveAs() { document_.saveAs(); }

// Closes the top-level window, which is the frame when this window is inside one.
void DataEntryWindow::onExit() { window()->close(); }

void DataEntryWindow::closeEvent(QCloseEvent* event) {
    if (window() != this) {
        // Inside the frame, closing this window closes the program: the frame asks.
        event->ignore();
        // Queued, so the frame's close runs after this event has been handled.
        QMetaObject::invokeMethod(window(), &QWidget::close, Qt::QueuedConnection);
        return;
    }
    // The window closes only if queryUnload agrees.
    event->setAccepted(document_.queryUnload());
}

// ---------------------------------------------------------------------------------------
// Commands carried out by other windows

void DataEntryWindow::onDisplayNeumes() { emit displayNeumesRequested(); }
void DataEntryWindow::onDisplayNotes() { emit displayNotesRequested(); }
void DataEntryWindow::onEnterNotes() { emit enterNotesRequested(); }
void DataEntryWindow::onPrintNeumes() { emit printNeumesRequested(); }
void DataEntryWindow::onPrintNotes() { emit printNotesRequested(); }
void DataEntryWindow::onPrintSetup() { emit printSetupRequested(); }
void DataEntryWindow::onDetails(int column) { emit detailsRequested(column); }
void DataEntryWindow::onCopyNeumes() { emit copyNeumesRequested(); }

}  // namespace chant

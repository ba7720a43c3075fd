#include "entry/ui/data_entry_window.h"

#include "catalogue/neume_catalogue.h"
#include "entry/commands.h"
#include "entry/ui/button_marking.h"
#include "entry/file_commands.h"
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
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>

namespace chant {

const QString DataEntryWindow::kNeedsInit = QStringLiteral("NeedsInit");

namespace {

// Counts a refresh in progress for as long as it lives.
class RefreshGuard {
public:
    explicit RefreshGuard(int& counter) : counter_(counter) { ++counter_; }
    ~RefreshGuard() { --counter_; }
    RefreshGuard(const RefreshGuard&) = delete;
    RefreshGuard& operator=(const RefreshGuard&) = delete;

private:
    int& counter_;
};

QColor markColour(ColumnMark mark) {
    return mark == ColumnMark::Selected ? marking::magenta() : marking::buttonFace();
}

void writeColumnButton(QPushButton* button, const ColumnButtonView& view) {
    button->setText(view.caption);
    button->setEnabled(view.enabled);
    marking::setBackground(button, markColour(view.mark));
}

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

bool inColumns(int k) { return k >= 1 && k <= 5; }

// How long a message stays in the status bar.
constexpr int kStatusMilliseconds = 8000;

}  // namespace

DataEntryWindow::DataEntryWindow(ChantStore& store, const NeumeCatalogue& catalogue,
                                 AppPaths& paths, Prompter& prompter, QWidget* parent)
    : QWidget(parent), store_(store), catalogue_(catalogue), paths_(paths), prompter_(prompter) {
    // The window and its controls keep the object names they have always had ("Form1",
    // "SylText(3)", "Text1(4)"...), whatever the classes are called: tests, the help
    // and scripts find them by these names.
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Data entry"));
    buildControls();
    fillLists();
    buildMenus();
    connectControls();
    buildEntryLine();
    history_.markSaved();  // no chants yet: nothing to save
}

DataEntryWindow::~DataEntryWindow() = default;

// ---------------------------------------------------------------------------------------
// Refresh

void DataEntryWindow::showChant(int n) {
    RefreshGuard guard(refreshing_);
    view_ = computeFormView(store_, n, columns_, catalogue_);
    writeView(view_);
}

void DataEntryWindow::writeView(const FormView& v) {
    text1_->setText(v.fullName);
    text2_->setText(v.shortName);
    for (QWidget* w : {static_cast<QWidget*>(text1_), static_cast<QWidget*>(text2_),
                       static_cast<QWidget*>(dispNotes_), static_cast<QWidget*>(enterNotes_),
                       static_cast<QWidget*>(displayy_)})
        w->setEnabled(true);
    for (size_t j = 1; j < charac_.size(); ++j)
        charac_[j]->setEnabled(true);

    for (int k = 1; k <= ColumnState::syllableSlots; ++k) {
        const auto i = static_cast<size_t>(k);
        const SyllableColumnView& col = v.syllables[i];
        writeColumnButton(syllable_[i], col.button);
        sylText_[i]->setText(col.text);
        sylText_[i]->setEnabled(col.textEnabled);
        verse_[i]->setChecked(col.verse);
        phrase_[i]->setChecked(col.phrase);
        verse_[i]->setEnabled(col.flagsEnabled);
        phrase_[i]->setEnabled(col.flagsEnabled);
    }
    for (QPushButton* b : {forward_, sEnd_, fastForward_})
        b->setEnabled(v.syllablesForward);
    for (QPushButton* b : {back_, fastBack_, sFirst_})
        b->setEnabled(v.syllablesBack);

    for (int k = 1; k <= ColumnState::neumeSlots; ++k) {
        const auto i = static_cast<size_t>(k);
        const NeumeColumnView& col = v.neumes[i];
        writeColumnButton(neume_[i], col.button);
        neumeText1_[i]->setEnabled(col.listEnabled);
        showListRow(neumeText1_[i], col.listRow);
        liq_[i]->setChecked(col.liquescent);
        quil_[i]->setChecked(col.quilisma);
        liq_[i]->setEnabled(col.flagsEnabled);
        quil_[i]->setEnabled(col.flagsEnabled);
        detail_[i]->setEnabled(col.detailEnabled);
        label6_[i]->setText(col.detailsText);
    }
    neumeForward_->setEnabled(v.neumesForward);
    neumeBack_->setEnabled(v.neumesBack);

    shFirst_->setEnabled(v.chantsBack);
    shBack_->setEnabled(v.chantsBack);
    shLast_->setEnabled(v.chantsForward);
    shForward_->setEnabled(v.chantsForward);

    for (int k = 1; k <= ColumnState::noteSlots; ++k) {
        const auto i = static_cast<size_t>(k);
        const NoteColumnView& col = v.notes[i];
        writeColumnButton(note1_[i], col.button);
        relPos_[i]->setCurrentIndex(col.relPosRow);
        length_[i]->setCurrentIndex(col.lengthRow);
        relPos_[i]->setEnabled(col.fieldsEnabled);
        length_[i]->setEnabled(col.fieldsEnabled);
    }
    noteForward_->setEnabled(v.notesForward);
    noteBack_->setEnabled(v.notesBack);
}

void DataEntryWindow::showNoChant() {
    RefreshGuard guard(refreshing_);
    columns_.resetSyllableWindow();
    showChant(0);
    disableTaggedControls();
}

void DataEntryWindow::disableTaggedControls() {
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->property("tag").toString() == kNeedsInit)
            w->setEnabled(false);
    }
}

void DataEntryWindow::setNeumesDisplayed() {
    neumesDisplayed_ = true;
    neumeCopy_->setEnabled(true);
}

// ---------------------------------------------------------------------------------------
// Storing edits

void DataEntryWindow::addPendingEditStore(std::function<void()> store) {
    pendingEditStores_.push_back(std::move(store));
}

void DataEntryWindow::commitEdits() {
    for (const auto& store : pendingEditStores_)
        store();
    if (store_.currentChant <= 0)
        return;
    // The focus is elsewhere (another window of the frame, or no window is active): the
    // control last edited here is stored as it is, and the focus stays where it is.
    QWidget* focus = QApplication::focusWidget();
    if (!isActiveWindow() || !focus || !isAncestorOf(focus)) {
        if (QWidget* field = focusWidget())
            storeField(field);
        return;
    }
    text2_->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    text1_->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool DataEntryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // A text field with nothing of its own to undo or redo leaves the keys to the
        // program's Undo and Redo: Ctrl+Z twice takes back two steps.
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && ((key->matches(QKeySequence::Undo) && !edit->isUndoAvailable()) ||
                     (key->matches(QKeySequence::Redo) && !edit->isRedoAvailable()))) {
            event->ignore();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress &&
        handleKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::FocusIn) {
        // A type list or a box entered: a new name is typed.
        typedTypeName_.clear();
        typedItem_.clear();
    }
    if (event->type() == QEvent::FocusOut) {
        // The focus going to a message box or a menu and coming back is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            fieldLeft(static_cast<QWidget*>(watched));
    }
    return QWidget::eventFilter(watched, event);
}

void DataEntryWindow::fieldLeft(QWidget* field) {
    if (refreshing_ > 0)
        return;  // the refresh has rewritten the control; nothing of the user's is in it
    storeField(field);
}

void DataEntryWindow::storeField(QWidget* field) {
    if (field == text1_) {
        const QString text = text1_->text();
        runCommand(QStringLiteral("Full name"),
                   [text](EditContext& ctx) { return storeFullName(ctx, text); });
        return;
    }
    if (field == text2_) {
        const QString text = text2_->text();
        runCommand(QStringLiteral("Short name"),
                   [text](EditContext& ctx) { return storeShortName(ctx, text); });
        return;
    }
    for (int k = 1; k <= 5; ++k) {
        if (field == sylText(k)) {
            const QString text = sylText(k)->text();
            runCommand(QStringLiteral("Typing"),
                       [k, text](EditContext& ctx) { return storeSyllableText(ctx, k, text); });
            return;
        }
        if (field == neumeText1(k)) {
            storeNeumeList(k);
            return;
        }
    }
}

void DataEntryWindow::storeNeumeList(int k) {
    // Leaving a list in which nothing is chosen changes nothing and asks nothing.
    const QList<QListWidgetItem*> selected = neumeText1(k)->selectedItems();
    if (selected.isEmpty())
        return;
    const QString name = selected.first()->text();
    runCommand(QStringLiteral("Neume type"),
               [k, name](EditContext& ctx) { return chooseNeumeType(ctx, k, name); });
}

// ---------------------------------------------------------------------------------------
// Moving with the keyboard

bool DataEntryWindow::moveByKeyboard(const Command& move) {
    // Everything was stored before the move: the focus changes it makes store nothing.
    RefreshGuard guard(refreshing_);
    return runCommand(QString(), move).focus != FocusTarget::Unchanged;
}

bool DataEntryWindow::handleKey(QWidget* field, QKeyEvent* key) {
    if (key->modifiers() == Qt::ControlModifier &&
        (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up))
        return moveBetweenRows(field, key->key() == Qt::Key_Down);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    for (int k = 1; k <= 5; ++k) {
        if (field == relPos(k) || field == length(k)) {
            const QString text = key->text();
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
    for (int k = 1; k <= 5; ++k) {
        if (field == sylText(k)) {
            if (!tab && !backtab && !enter)
                return false;
            // The text is stored first: typed into the Add column, it makes the syllable
            // that the next Tab goes on from.
            const int syllable = columns_.syllableAt[static_cast<size_t>(k)];
            storeField(field);
            if (enter) {
                moveByKeyboard([k](EditContext& ctx) { return enterNeumesOfSyllable(ctx, k); });
                return true;
            }
            return moveByKeyboard([syllable, tab](EditContext& ctx) {
                return tabFromSyllableText(ctx, syllable, tab);
            });
        }
        if (field == neumeText1(k)) {
            if (key->key() == Qt::Key_Escape) {
                // Back to the syllable's text; the list forgets what was typed into it.
                RefreshGuard guard(refreshing_);
                if (store_.current())
                    showChant(store_.currentChant);
                moveFocus(FocusTarget::SylText, columns_.syllableSlot);
                return true;
            }
            if (key->key() == Qt::Key_Backspace) {
                typedTypeName_.chop(1);
                showTypeNamed(neumeText1(k), typedTypeName_);
                return true;
            }
            const QString text = key->text();
            if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()) {
                typeIntoTypeList(neumeText1(k), text);
                return true;
            }
            if (!tab && !backtab && !enter)
                return false;
            typedTypeName_.clear();
            const int neume = columns_.neumeAt[static_cast<size_t>(k)];
            const Chant* chant = store_.current();
            const int s = columns_.selectedSyllable();
            const bool addColumn =
                chant && chant->hasSyllable(s) && neume > chant->syllable(s).neumeCount();
            const bool nothingChosen = neumeText1(k)->selectedItems().isEmpty();
            storeField(field);
            if (enter && addColumn && nothingChosen) {
                moveByKeyboard([](EditContext& ctx) { return nextSyllableNeumes(ctx); });
                return true;
            }
            const bool moved = moveByKeyboard([neume, backtab](EditContext& ctx) {
                return tabFromNeumeList(ctx, neume, !backtab);
            });
            return moved || enter;
        }
    }
    return false;
}

bool DataEntryWindow::moveBetweenRows(QWidget* field, bool down) {
    for (int k = 1; k <= 5; ++k) {
        if (field == sylText(k)) {
            if (!down)
                return false;
            storeField(field);
            moveByKeyboard([k](EditContext& ctx) { return enterNeumesOfSyllable(ctx, k); });
            return true;
        }
        if (field == neumeText1(k)) {
            typedTypeName_.clear();
            const int neume = columns_.neumeAt[static_cast<size_t>(k)];
            storeField(field);
            if (down) {
                if (!moveByKeyboard([neume](EditContext& ctx) { return notesOfNeume(ctx, neume); }))
                    prompter_.beep();  // no notes to go to
            } else {
                RefreshGuard guard(refreshing_);
                moveFocus(FocusTarget::SylText, columns_.syllableSlot);
            }
            return true;
        }
        if (field == relPos(k)) {
            RefreshGuard guard(refreshing_);
            if (down)
                length(k)->setFocus(Qt::OtherFocusReason);
            else
                moveFocus(FocusTarget::NeumeText1, columns_.neumeSlot);
            return true;
        }
        if (field == length(k)) {
            RefreshGuard guard(refreshing_);
            if (!down)
                relPos(k)->setFocus(Qt::OtherFocusReason);
            return true;  // the lowest row
        }
    }
    return false;
}

void DataEntryWindow::chooseTypedItem(QComboBox* box, int k, const QString& text) {
    const int row = typedChoice(box == relPos(k) ? relPosNames() : lengthNames(), typedItem_, text);
    if (row < 0) {
        prompter_.beep();
        return;
    }
    box->setCurrentIndex(row);
    const QString item = box->itemText(row);
    if (box == relPos(k))
        runCommand(QStringLiteral("Relative position"),
                   [k, item](EditContext& ctx) { return storeRelPos(ctx, k, item); });
    else
        runCommand(QStringLiteral("Length"),
                   [k, item](EditContext& ctx) { return storeLength(ctx, k, item); });
}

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

CommandResult DataEntryWindow::runCommand(const QString& stepName, const Command& command,
                                          Commit commit, int chant) {
    // The pending edit is stored first, as a step of its own, so that it is undone
    // separately from the command.
    if (commit == Commit::First)
        commitEdits();
    EditContext ctx{store_, columns_, catalogue_, prompter_};
    // A command that runs inside another (a store while a command moves the focus) is
    // part of the outer step.
    const bool record = commandDepth_ == 0 && !stepName.isEmpty();
    if (record)
        history_.begin(store_, columns_, chant);
    ++commandDepth_;
    const CommandResult result = command(ctx);
    --commandDepth_;
    bool changed = result.changed;
    if (record) {
        changed = history_.end(stepName, store_, columns_) || changed;
        updateUndoActions();
    }
    applyResult(result);
    if (changed)
        storeChangePending_ = true;
    // A change that made no step of the history leaves no way back to the saved state.
    if (result.changed && commandDepth_ == 0 && !record)
        history_.forgetSaved();
    if (commandDepth_ == 0 && storeChangePending_)
        storeWasChanged();
    return result;
}

void DataEntryWindow::storeWasChanged(bool unsaved) {
    storeChangePending_ = false;
    setUnsaved(unsaved);
    emit storeChanged();
}

void DataEntryWindow::setUnsaved(bool unsaved) {
    // The chants are as in their file: Undo and Redo coming back here make them so again.
    if (!unsaved)
        history_.markSaved();
    unsaved_ = unsaved;
    emit documentChanged();
}

QString DataEntryWindow::documentPath() const { return paths_.chantFilePath; }

void DataEntryWindow::onUndo() {
    commitEdits();
    if (history_.undo(store_, columns_)) {
        showAfterHistoryMove();
        storeWasChanged(!history_.isAtSavedState());
    } else {
        prompter_.beep();
    }
    updateUndoActions();
}

void DataEntryWindow::onRedo() {
    commitEdits();
    if (history_.redo(store_, columns_)) {
        showAfterHistoryMove();
        storeWasChanged(!history_.isAtSavedState());
    } else {
        prompter_.beep();
    }
    updateUndoActions();
}

void DataEntryWindow::showAfterHistoryMove() {
    if (store_.current())
        showChant(store_.currentChant);
    else
        showNoChant();
}

void DataEntryWindow::updateUndoActions() {
    if (!undoAction_ || !redoAction_)
        return;
    undoAction_->setEnabled(history_.canUndo());
    undoAction_->setText(history_.canUndo() ? QStringLiteral("&Undo ") + history_.undoName()
                                            : QStringLiteral("&Undo"));
    redoAction_->setEnabled(history_.canRedo());
    redoAction_->setText(history_.canRedo() ? QStringLiteral("&Redo ") + history_.redoName()
                                            : QStringLiteral("&Redo"));
}

void DataEntryWindow::run(const QString& stepName, CommandResult (*command)(EditContext&),
                          Commit commit) {
    runCommand(stepName, command, commit);
}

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
    if (inColumns(result.flagsSetColumn)) {
        RefreshGuard guard(refreshing_);
        verse_[static_cast<size_t>(result.flagsSetColumn)]->setChecked(true);
        phrase_[static_cast<size_t>(result.flagsSetColumn)]->setChecked(true);
    }
    moveFocus(result.focus, result.focusColumn);
    if (!result.status.isEmpty())
        showStatus(result.status);
}

void DataEntryWindow::showStatus(const QString& text) {
    // In the frame's status bar; a window on its own has none and beeps.
    if (auto* frame = qobject_cast<QMainWindow*>(window()))
        frame->statusBar()->showMessage(text, kStatusMilliseconds);
    else
        prompter_.beep();
}

void DataEntryWindow::moveFocus(FocusTarget target, int column) {
    QWidget* to = nullptr;
    switch (target) {
    case FocusTarget::Unchanged:
        return;
    case FocusTarget::Text1:
        to = text1_;
        break;
    case FocusTarget::SylText:
        to = inColumns(column) ? sylText(column) : nullptr;
        break;
    case FocusTarget::NeumeText1:
        to = inColumns(column) ? neumeText1(column) : nullptr;
        break;
    case FocusTarget::RelPos:
        to = inColumns(column) ? relPos(column) : nullptr;
        break;
    }
    if (to && to->isEnabled())
        to->setFocus(Qt::OtherFocusReason);
}

void DataEntryWindow::connectControls() {
    for (QWidget* field : {static_cast<QWidget*>(text1_), static_cast<QWidget*>(text2_)})
        field->installEventFilter(this);

    const auto onClick = [this](QPushButton* b, const char* step,
                                CommandResult (*command)(EditContext&),
                                Commit commit = Commit::None) {
        const QString name = QString::fromLatin1(step);
        connect(b, &QPushButton::clicked, this,
                [this, name, command, commit] { run(name, command, commit); });
    };
    onClick(shFirst_, "First chant", &firstChant);
    onClick(shBack_, "Previous chant", &previousChant);
    onClick(shForward_, "Next chant", &nextChant);
    onClick(shLast_, "Last chant", &lastChant);
    onClick(sFirst_, "First syllables", &syllablesFirst);
    onClick(sEnd_, "Last syllables", &syllablesLast);
    onClick(back_, "Syllables back", &syllablesBack);
    onClick(forward_, "Syllables forward", &syllablesForward);
    onClick(fastBack_, "Fast backward", &fastBackward, Commit::First);
    onClick(fastForward_, "Fast forward", &fastForward, Commit::First);
    onClick(neumeBack_, "Neumes back", &neumesBack);
    onClick(neumeForward_, "Neumes forward", &neumesForward);
    onClick(noteBack_, "Notes back", &notesBack);
    onClick(noteForward_, "Notes forward", &notesForward);

    connect(displayy_, &QPushButton::clicked, this, &DataEntryWindow::onDisplayNeumes);
    connect(dispNotes_, &QPushButton::clicked, this, &DataEntryWindow::onDisplayNotes);
    connect(enterNotes_, &QPushButton::clicked, this, &DataEntryWindow::onEnterNotes);
    connect(neumeCopy_, &QPushButton::clicked, this, &DataEntryWindow::onCopyNeumes);

    for (int k = 1; k <= 5; ++k) {
        const auto i = static_cast<size_t>(k);
        connect(syllable_[i], &QPushButton::clicked, this, [this, k] {
            runCommand(QStringLiteral("Select syllable"),
                       [k](EditContext& ctx) { return selectSyllableColumn(ctx, k); });
        });
        connect(neume_[i], &QPushButton::clicked, this, [this, k] {
            runCommand(QStringLiteral("Select neume"),
                       [k](EditContext& ctx) { return selectNeumeColumn(ctx, k); });
        });
        connect(note1_[i], &QPushButton::clicked, this, [this, k] {
            runCommand(QStringLiteral("Select note"),
                       [k](EditContext& ctx) { return selectNoteColumn(ctx, k); });
        });
        connect(detail_[i], &QPushButton::clicked, this, [this, k] { onDetails(k); });

        sylText_[i]->installEventFilter(this);
        relPos_[i]->installEventFilter(this);
        length_[i]->installEventFilter(this);
        neumeText1_[i]->installEventFilter(this);
        connect(neumeText1_[i], &QListWidget::itemDoubleClicked, this,
                [this, k](QListWidgetItem* item) {
                    const QString name = item ? item->text() : QString();
                    runCommand(QStringLiteral("Neume type"), [k, name](EditContext& ctx) {
                        return chooseNeumeType(ctx, k, name);
                    });
                });

        // Check boxes and drop-down lists store as soon as the user changes them.
        connect(verse_[i], &QCheckBox::clicked, this, [this, k](bool checked) {
            runCommand(QStringLiteral("Verse"),
                       [k, checked](EditContext& ctx) { return storeVerse(ctx, k, checked); });
        });
        connect(phrase_[i], &QCheckBox::clicked, this, [this, k](bool checked) {
            runCommand(QStringLiteral("Phrase"),
                       [k, checked](EditContext& ctx) { return storePhrase(ctx, k, checked); });
        });
        connect(liq_[i], &QCheckBox::clicked, this, [this, k](bool checked) {
            const QStringList types =
                typesWithLiquescentNote_ ? typesWithLiquescentNote_() : QStringList();
            runCommand(QStringLiteral("Liquescent"), [k, checked, types](EditContext& ctx) {
                return storeLiquescent(ctx, k, checked, types);
            });
        });
        connect(quil_[i], &QCheckBox::clicked, this, [this, k](bool checked) {
            runCommand(QStringLiteral("Quilisma"), [k, checked](EditContext& ctx) {
                return storeQuilisma(ctx, k, checked);
            });
        });
        connect(relPos_[i], &QComboBox::activated, this, [this, k](int index) {
            const QString item = relPos(k)->itemText(index);
            runCommand(QStringLiteral("Relative position"),
                       [k, item](EditContext& ctx) { return storeRelPos(ctx, k, item); });
        });
        connect(length_[i], &QComboBox::activated, this, [this, k](int index) {
            const QString item = length(k)->itemText(index);
            runCommand(QStringLiteral("Length"),
                       [k, item](EditContext& ctx) { return storeLength(ctx, k, item); });
        });
    }
}

void DataEntryWindow::paletteClicked(int j) {
    markPaletteButtons(j);
    const qint16 type = palette_.paletteType(j);
    const qint16 variant = palette_.paletteVariant(j);
    runCommand(QStringLiteral("Palette neume"),
               [type, variant](EditContext& ctx) { return paletteClick(ctx, type, variant); });
}

void DataEntryWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        backgroundClicked();
    QWidget::mousePressEvent(event);
}

void DataEntryWindow::backgroundClicked() {
    runCommand(QString(), [](EditContext& ctx) {
        CommandResult result;
        if (ctx.store.currentChant > 0)
            result.refresh = Refresh::ShowChant;
        return result;
    }, Commit::First);
    markPaletteButtons(0);
}

// ---------------------------------------------------------------------------------------
// File menu and exit

void DataEntryWindow::onOpen() {
    // Reading a file is no step of the history; giving up the chants loaded before makes
    // the steps recorded on them meaningless.
    bool dropped = false;
    bool unsaved = unsaved_;
    runCommand(QString(), [this, &dropped, &unsaved](EditContext& ctx) {
        FileCommandContext files{ctx.store, ctx.columns, ctx.catalogue, ctx.prompter, paths_};
        files.unsaved = unsaved_;  // after the pending edit was stored
        const CommandResult result = openChants(files);
        dropped = files.chantsDropped;
        unsaved = files.unsaved;
        return result;
    }, Commit::First);
    if (dropped) {
        history_.clear();
        updateUndoActions();
    }
    setUnsaved(unsaved);
}

void DataEntryWindow::onSave() {
    runCommand(QStringLiteral("Save"), [this](EditContext& ctx) {
        FileCommandContext files{ctx.store, ctx.columns, ctx.catalogue, ctx.prompter, paths_};
        files.unsaved = unsaved_;
        saveChants(files);
        setUnsaved(files.unsaved);
        return CommandResult{};
    }, Commit::First);
}

void DataEntryWindow::onSaveAs() {
    runCommand(QStringLiteral("Save As"), [this](EditContext& ctx) {
        FileCommandContext files{ctx.store, ctx.columns, ctx.catalogue, ctx.prompter, paths_};
        files.unsaved = unsaved_;
        saveChantsAs(files);
        setUnsaved(files.unsaved);
        return CommandResult{};
    }, Commit::First);
}

void DataEntryWindow::openFiles(const QStringList& files) {
    if (files.isEmpty())
        return;
    bool unsaved = unsaved_;
    runCommand(QString(), [this, &files, &unsaved](EditContext& ctx) {
        FileCommandContext context{ctx.store, ctx.columns, ctx.catalogue, ctx.prompter, paths_};
        context.unsaved = unsaved_;
        const CommandResult result = openChantFiles(context, files);
        unsaved = context.unsaved;
        return result;
    });
    setUnsaved(unsaved);
}

void DataEntryWindow::onExit() { window()->close(); }

bool DataEntryWindow::queryUnload() {
    commitEdits();
    FileCommandContext files{store_, columns_, catalogue_, prompter_, paths_};
    files.unsaved = unsaved_;
    const bool mayEnd = chant::queryUnload(files);
    setUnsaved(files.unsaved);
    return mayEnd;
}

void DataEntryWindow::closeEvent(QCloseEvent* event) {
    if (window() != this) {
        // Inside the frame, closing this window closes the program: the frame asks.
        event->ignore();
        QMetaObject::invokeMethod(window(), &QWidget::close, Qt::QueuedConnection);
        return;
    }
    event->setAccepted(queryUnload());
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

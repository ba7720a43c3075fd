// "Data entry": the data-entry window. It shows the current chant
// through three windows of five columns (syllables, neumes of the selected syllable, notes
// of the selected neume), the palette of glyph buttons on the right, and the File, Chant,
// Syllable, Neume, Note, Window and Help menus.
//
// The window is a view of the chant document (entry/chant_document.h), which holds the
// chants, the columns, the undo history and the file. Edits are stored when their control
// loses the keyboard focus (check boxes and drop-down lists store when the user changes
// them); every change goes through the document's runCommand(), and the window applies
// what each command asks for: a refresh, the no-chant state, the focus. The edit being
// typed here is one of the document's pending edits, stored before the commands that ask
// for that. Tab, Shift+Tab, Enter and Escape move between syllable texts and type lists as
// entry/keyboard_moves.h describes.
//
// Every control is a real widget whose object name is its name of long standing, with the
// column in parentheses for a control of a column (entry/ui/object_names.h). Controls that
// the no-chant state disables carry the property "tag" = "NeedsInit".
#pragma once

#include "entry/ui/menu_provider.h"
#include "catalogue/palette.h"
#include "entry/chant_document.h"
#include "entry/column_state.h"
#include "entry/edit_context.h"
#include "entry/form_view.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace chant {

struct AppPaths;
struct NeumeCatalogue;
class EntryLineField;
class NabcTable;
class Prompter;
struct WindowCommand;

class DataEntryWindow : public QWidget, public MenuProvider {
    Q_OBJECT
public:
    // The tag of the controls that the no-chant state disables.
    static const QString kNeedsInit;

    using Commit = ChantDocument::Commit;
    using Command = ChantDocument::Command;

    // Builds every control and fills the type, relative-position and length lists from the
    // document's catalogue, and follows the document. All tagged controls start disabled.
    explicit DataEntryWindow(ChantDocument& document, QWidget* parent = nullptr);
    ~DataEntryWindow() override;

    // Builds the palette of glyph buttons and sets the window's height (once, at start-up).
    void loadSamples();

    // ---- Refresh ----
    // Rewrites every control from chant n (0: the blank chant) and the column state.
    void showChant(int n);
    // The no-chant state: windows back to their first columns, the blank chant shown,
    // every tagged control disabled.
    void showNoChant();
    // The window's pending edit, one of the document's: stores the edit in the control
    // that has the focus by moving the focus through Text2 and Text1, delivering pending
    // events after each move; the focus ends in Text1. While the focus is in another
    // window, stores the control last edited here without moving the focus. Stores
    // nothing while no chant is current.
    void storePendingEdit();
    // The store of the text field last edited here when its text is not what the current
    // chant holds: what the recovery copy takes in without storing it. Nothing otherwise.
    std::optional<ChantDocument::Command> pendingEdit() const;

    // ---- State ----
    ChantDocument& document() { return document_; }
    const PaletteLayout& palette() const { return palette_; }

    // Names the neume types whose liquescent form has one note more than the type:
    // ticking Liquescent on such a neume adds that note. Asked at each tick.
    void setTypesWithLiquescentNote(std::function<QStringList()> names) {
        typesWithLiquescentNote_ = std::move(names);
    }

    // True once Display Neumes has drawn the chant (the neumes can then be selected and
    // copied); enables "Copy neumes", which stays enabled from then on.
    bool neumesDisplayed() const { return neumesDisplayed_; }
    void setNeumesDisplayed();

    // The columns of each of the three windows: syllables, neumes and notes.
    static constexpr int kColumnCount = chant::kColumnCount;
    static_assert(kColumnCount == ColumnState::syllableSlots &&
                  kColumnCount == ColumnState::neumeSlots && kColumnCount == ColumnState::noteSlots);

    // ---- Controls (columns 1..kColumnCount; palette buttons 1..buttonCount) ----
    QLineEdit* fullNameField() const { return fullNameField_; }
    QLineEdit* shortNameField() const { return shortNameField_; }
    QLineEdit* syllableText(int k) const { return syllableText_.at(columnIndex(k)); }
    QListWidget* neumeTypeList(int k) const { return neumeTypeList_.at(columnIndex(k)); }
    QComboBox* notePosition(int k) const { return notePosition_.at(columnIndex(k)); }
    QComboBox* noteLength(int k) const { return noteLength_.at(columnIndex(k)); }
    QPushButton* paletteButton(int j) const;
    QPushButton* neumeCopyButton() const { return copyNeumes_; }

    // ---- Entry line (entry_line_field.cpp) ----
    // The field under the note columns that makes a syllable from a typed line, and the
    // message beside it that says what in a line could not be read.
    EntryLineField* entryLine() const { return entryLine_; }
    QLabel* entryLineMessage() const { return entryLineMessage_; }
    QLabel* entryLinePlace() const { return entryLinePlace_; }
    // The NABC glyphs the entry line knows come from the table beside this catalogue
    // file, read when the first line is entered.
    void setEntryLineCatalogue(const QString& cataloguePath);

    // ---- MenuProvider ----
    QList<QAction*> menuBarActions() const override;
    QMenu* windowMenu() const override { return windowMenu_; }
    QAction* cascadeAction() const override { return cascadeAction_; }
    QAction* helpAction() const override { return helpAction_; }
    // File, Edit, Window and Help.
    QList<QAction*> sharedMenuBarActions() const override { return sharedMenuBarActions_; }
    QAction* closeWindowAction() const override { return closeWindowAction_; }
    // A menu item by its name ("mnuOpenItem").
    QAction* menuItem(const QString& name) const;

    QSize sizeHint() const override;

public slots:
    // File menu.
    void onNew();
    void onOpen();
    void onSave();
    void onSaveAs();
    void onExit();
    // Commands that other windows carry out; connected, and wired to their windows by the
    // program's start.
    void onDisplayNeumes();
    void onDisplayNotes();
    void onEnterNotes();
    void onPrintNeumes();
    void onPrintNotes();
    void onPrintSetup();
    void onDetails(int column);
    void onCopyNeumes();
    // Edit menu: take back the last step, or do it again.
    void onUndo();
    void onRedo();
    // Edit > Entry line (Ctrl+E): the keyboard goes to the entry line.
    void onEntryLine();

signals:
    // Emitted by the slots above, so that the windows that do the work can listen.
    void displayNeumesRequested();
    void displayNotesRequested();
    void enterNotesRequested();
    void printNeumesRequested();
    void printNotesRequested();
    void printSetupRequested();
    void detailsRequested(int column);
    void copyNeumesRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Where the controls of column k (1..kColumnCount) are in the arrays below.
    static size_t columnIndex(int k) { return static_cast<size_t>(k - 1); }

    // Building (data_entry_controls.cpp, data_entry_menus.cpp, palette_buttons.cpp).
    void buildControls();
    void buildNameRows();
    void buildSyllableArea();
    void buildNeumeArea();
    void buildNoteArea();
    void buildTemplates();
    void setEditingTabOrder();
    void fillLists();
    void buildMenus();
    void connectControls();
    QMenu* addMenu(const QString& name, const QString& caption);
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption);

    // Writing the controls.
    void writeView(const FormView& view);
    void disableTaggedControls();
    void markPaletteButtons(int highlighted);

    // Field stores (the lost-focus protocol).
    void storeField(QWidget* field);
    void fieldLeft(QWidget* field);
    void storeNeumeList(int k);
    // Tab, Shift+Tab, Enter and Escape in a syllable text or a type list; true when the
    // key was used.
    bool handleKey(QWidget* field, QKeyEvent* key);
    bool moveByKeyboard(const Command& move);
    // Ctrl+Down or Ctrl+Up in a syllable text, a type list, a relative position or a
    // length: to the row below or above; true when the key was used.
    bool moveBetweenRows(QWidget* field, bool down);
    // A key typed into relative-position or length box `box` of note column k chooses
    // the item named by what was typed into the box (entry/typed_choice.h).
    void chooseTypedItem(QComboBox* box, int k, const QString& text);
    bool typeIntoOpenList(QObject* watched, QKeyEvent* key);
    // The name the files store for row `row` of column k's relative-position or length box.
    QString storedItem(const QComboBox* box, int k, int row) const;
    // Letters typed into a type list choose the first type whose name begins with them.
    void typeIntoTypeList(QListWidget* list, const QString& text);
    bool showTypeNamed(QListWidget* list, const QString& beginning);

    // A command of the command table, given by its menu item or button.
    void carryOut(const WindowCommand& command);
    void applyResult(const CommandResult& result);
    void showStatus(const QString& text);
    void moveFocus(FocusTarget target, int column);
    void paletteClicked(int j);
    void backgroundClicked();

    ChantDocument& document_;
    // Parts of the document, named as the window's code has always used them.
    ChantStore& store_;
    ColumnState& columns_;
    const NeumeCatalogue& catalogue_;
    Prompter& prompter_;
    FormView view_;
    PaletteLayout palette_;
    bool neumesDisplayed_ = false;
    int refreshing_ = 0;  // > 0 while controls are written: focus changes store nothing

    // Name rows.
    QLabel* fullNameLabel_ = nullptr;
    QLineEdit* fullNameField_ = nullptr;
    QLabel* shortNameLabel_ = nullptr;
    QLineEdit* shortNameField_ = nullptr;
    QPushButton* firstChant_ = nullptr;
    QPushButton* previousChant_ = nullptr;
    QPushButton* nextChant_ = nullptr;
    QPushButton* lastChant_ = nullptr;
    QPushButton* displayNeumes_ = nullptr;
    QPushButton* displayNotes_ = nullptr;
    QPushButton* enterNotesButton_ = nullptr;
    // Syllable area.
    QPushButton* firstSyllables_ = nullptr;
    QPushButton* lastSyllables_ = nullptr;
    QPushButton* fastBackward_ = nullptr;
    QPushButton* syllablesBack_ = nullptr;
    QPushButton* syllablesForward_ = nullptr;
    QPushButton* fastForward_ = nullptr;
    std::array<QPushButton*, kColumnCount> syllableButton_{};
    std::array<QLineEdit*, kColumnCount> syllableText_{};
    std::array<QCheckBox*, kColumnCount> verse_{};
    std::array<QCheckBox*, kColumnCount> phrase_{};
    // Neume area.
    QPushButton* copyNeumes_ = nullptr;
    QPushButton* neumesBack_ = nullptr;
    QPushButton* neumesForward_ = nullptr;
    std::array<QPushButton*, kColumnCount> neumeButton_{};
    std::array<QFrame*, kColumnCount> neumeFrame_{};
    std::array<QListWidget*, kColumnCount> neumeTypeList_{};
    std::array<QCheckBox*, kColumnCount> liquescent_{};
    std::array<QCheckBox*, kColumnCount> quilisma_{};
    std::array<QPushButton*, kColumnCount> detailsButton_{};
    std::array<QLabel*, kColumnCount> detailsText_{};
    // Note area.
    QPushButton* notesBack_ = nullptr;
    QPushButton* notesForward_ = nullptr;
    std::array<QPushButton*, kColumnCount> noteButton_{};
    std::array<QFrame*, kColumnCount> noteFrame_{};
    std::array<QComboBox*, kColumnCount> notePosition_{};
    std::array<QComboBox*, kColumnCount> noteLength_{};
    // Palette: element 0 of each array is the hidden template.
    std::vector<QPushButton*> paletteButtons_;
    std::vector<QLabel*> paletteLabels_;

    // Menus.
    QList<QAction*> menuBarActions_;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    void updateUndoActions();
    QMenu* windowMenu_ = nullptr;
    QAction* cascadeAction_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* closeWindowAction_ = nullptr;
    QList<QAction*> sharedMenuBarActions_;

    QString typedTypeName_;  // the letters typed into the type list that has the focus
    QString typedItem_;      // what was typed into the relative position or length box
    std::function<QStringList()> typesWithLiquescentNote_;

    // Entry line.
    void buildEntryLine();
    void enterLine();
    void showEntryLineMessage(const QString& message);
    // Tells under the entry line where its next syllable goes.
    void showEntryLinePlace();
    const NabcTable& entryLineTable();
    EntryLineField* entryLine_ = nullptr;
    QLabel* entryLineMessage_ = nullptr;
    QLabel* entryLinePlace_ = nullptr;
    QString entryLineCatalogue_;
    std::shared_ptr<NabcTable> entryLineTable_;  // read at the first line
    QString entryLineTableProblem_;
};

}  // namespace chant

// "Data entry" (object name "Form1"): the data-entry window. It shows the current chant
// through three windows of five columns (syllables, neumes of the selected syllable, notes
// of the selected neume), the palette of glyph buttons on the right, and the File, Chant,
// Syllable, Neume, Note, Window and Help menus.
//
// Edits are stored when their control loses the keyboard focus (check boxes and drop-down
// lists store when the user changes them). Every change to the chant store goes through
// runCommand(), which applies what the command asks for: a refresh, the no-chant state,
// the focus; and every command, whichever way it is started, stores the pending edit
// first. Tab, Shift+Tab, Enter and Escape move between syllable texts and type lists as
// entry/keyboard_moves.h describes.
//
// The window also keeps what the frame's title shows: the file Save writes to and
// whether the chants hold unsaved changes; and it tells the other windows when the chants
// changed, so that they can follow.
//
// Every control is a real widget whose object name is its name, with the column in
// parentheses for a control of a column: "SylText(3)", "NeumeText1(2)", "charac(7)".
// Controls that the no-chant state disables carry the property "tag" = "NeedsInit".
#pragma once

#include "entry/ui/menu_provider.h"
#include "catalogue/palette.h"
#include "entry/column_state.h"
#include "entry/edit_context.h"
#include "entry/edit_history.h"
#include "entry/form_view.h"

#include <QWidget>

#include <array>
#include <functional>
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

class DataEntryWindow : public QWidget, public MenuProvider {
    Q_OBJECT
public:
    // The tag of the controls that the no-chant state disables.
    static const QString kNeedsInit;

    // Whether a command first stores the edit pending in the control that has the focus.
    enum class Commit { None, First };
    using Command = std::function<CommandResult(EditContext&)>;

    // Builds every control and fills the type, relative-position and length lists from the
    // catalogue. All tagged controls start disabled; no chant is current.
    DataEntryWindow(ChantStore& store, const NeumeCatalogue& catalogue, AppPaths& paths,
                    Prompter& prompter, QWidget* parent = nullptr);
    ~DataEntryWindow() override;

    // Builds the palette of glyph buttons and sets the window's height (once, at start-up).
    void loadSamples();

    // ---- Refresh ----
    // Rewrites every control from chant n (0: the blank chant) and the column state.
    void showChant(int n);
    // The no-chant state: windows back to their first columns, the blank chant shown,
    // every tagged control disabled.
    void showNoChant();
    // Stores the edit pending in the control that has the focus: moves the focus through
    // Text2 and Text1, delivering pending events after each move; the focus ends in Text1.
    // While the focus is in another window, stores the control last edited here without
    // moving the focus. Edits pending in other windows (a letter typed in note entry) are
    // stored first, through the stores added with addPendingEditStore. The window's own
    // fields store nothing while no chant is current.
    void commitEdits();
    // Adds a store of an edit pending in another window, run first by every commitEdits.
    void addPendingEditStore(std::function<void()> store);

    // ---- The one way into the chant store ----
    // Runs one user-visible step named `stepName` ("Delete syllable", "Typing"): stores
    // the pending edit first when asked, runs the command, then refreshes, enters the
    // no-chant state, ticks V and P, and moves the focus as its result says.
    // `chant` names the chant the command edits when that need not be the current one
    // (note entry stores letters into the chant of its page); 0: the current chant.
    CommandResult runCommand(const QString& stepName, const Command& command,
                             Commit commit = Commit::None, int chant = 0);

    // The undo history of the steps run through runCommand.
    EditHistory& history() { return history_; }

    // Asked when the program is about to end: stores the pending edit and, when there are
    // unsaved changes, offers to save. False when the program must go on (Cancel, or the
    // chants the user wanted saved were not).
    bool queryUnload();

    // The chant files named when the program starts, read as Open reads a file whose
    // chants are added to those loaded.
    void openFiles(const QStringList& files);

    // The file Save writes to ("" before any was opened or saved) and whether the chants
    // hold changes that are in no file yet.
    QString documentPath() const;
    bool isUnsaved() const { return unsaved_; }

    // ---- State ----
    ChantStore& store() { return store_; }
    ColumnState& columns() { return columns_; }
    const NeumeCatalogue& catalogue() const { return catalogue_; }
    Prompter& prompter() { return prompter_; }
    AppPaths& paths() { return paths_; }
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

    // ---- Controls (index 1..5; palette buttons 1..buttonCount) ----
    QLineEdit* text1() const { return text1_; }
    QLineEdit* text2() const { return text2_; }
    QLineEdit* sylText(int k) const { return sylText_.at(static_cast<size_t>(k)); }
    QListWidget* neumeText1(int k) const { return neumeText1_.at(static_cast<size_t>(k)); }
    QComboBox* relPos(int k) const { return relPos_.at(static_cast<size_t>(k)); }
    QComboBox* length(int k) const { return length_.at(static_cast<size_t>(k)); }
    QPushButton* paletteButton(int j) const;
    QPushButton* neumeCopyButton() const { return neumeCopy_; }

    // ---- Entry line (entry_line_field.cpp) ----
    // The field under the note columns that makes a syllable from a typed line, and the
    // message beside it that says what in a line could not be read.
    EntryLineField* entryLine() const { return entryLine_; }
    QLabel* entryLineMessage() const { return entryLineMessage_; }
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
    // The chants changed (an edit, Undo, Redo, Open...): windows showing them follow.
    void storeChanged();
    // The file Save writes to, or whether there are unsaved changes, changed.
    void documentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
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
    // Letters typed into a type list choose the first type whose name begins with them.
    void typeIntoTypeList(QListWidget* list, const QString& text);
    bool showTypeNamed(QListWidget* list, const QString& beginning);

    // Unsaved changes and the store's followers.
    // Unsaved false also marks the history's saved state.
    void setUnsaved(bool unsaved);
    void storeWasChanged(bool unsaved = true);

    // Commands run from buttons and menus.
    void run(const QString& stepName, CommandResult (*command)(EditContext&),
             Commit commit = Commit::None);
    void applyResult(const CommandResult& result);
    void showStatus(const QString& text);
    void moveFocus(FocusTarget target, int column);
    void paletteClicked(int j);
    void backgroundClicked();

    ChantStore& store_;
    const NeumeCatalogue& catalogue_;
    AppPaths& paths_;
    Prompter& prompter_;
    ColumnState columns_;
    FormView view_;
    PaletteLayout palette_;
    bool neumesDisplayed_ = false;
    int refreshing_ = 0;  // > 0 while controls are written: focus changes store nothing

    // Name rows.
    QLabel* label1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QPushButton* shFirst_ = nullptr;
    QPushButton* shBack_ = nullptr;
    QPushButton* shForward_ = nullptr;
    QPushButton* shLast_ = nullptr;
    QPushButton* displayy_ = nullptr;
    QPushButton* dispNotes_ = nullptr;
    QPushButton* enterNotes_ = nullptr;
    // Syllable area.
    QPushButton* sFirst_ = nullptr;
    QPushButton* sEnd_ = nullptr;
    QPushButton* fastBack_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* fastForward_ = nullptr;
    std::array<QPushButton*, 6> syllable_{};
    std::array<QLineEdit*, 6> sylText_{};
    std::array<QCheckBox*, 6> verse_{};
    std::array<QCheckBox*, 6> phrase_{};
    // Neume area.
    QPushButton* neumeCopy_ = nullptr;
    QPushButton* neumeBack_ = nullptr;
    QPushButton* neumeForward_ = nullptr;
    std::array<QPushButton*, 6> neume_{};
    std::array<QFrame*, 6> frame2_{};
    std::array<QListWidget*, 6> neumeText1_{};
    std::array<QCheckBox*, 6> liq_{};
    std::array<QCheckBox*, 6> quil_{};
    std::array<QPushButton*, 6> detail_{};
    std::array<QLabel*, 6> label6_{};
    // Note area.
    QPushButton* noteBack_ = nullptr;
    QPushButton* noteForward_ = nullptr;
    std::array<QPushButton*, 6> note1_{};
    std::array<QFrame*, 6> frame1_{};
    std::array<QComboBox*, 6> relPos_{};
    std::array<QComboBox*, 6> length_{};
    // Palette: element 0 of each array is the hidden template.
    std::vector<QPushButton*> charac_;
    std::vector<QLabel*> label8_;

    // Menus.
    QList<QAction*> menuBarActions_;
    EditHistory history_;
    int commandDepth_ = 0;  // > 0 while a command runs: steps inside it fold into it
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    void updateUndoActions();
    void showAfterHistoryMove();
    QMenu* windowMenu_ = nullptr;
    QAction* cascadeAction_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* closeWindowAction_ = nullptr;
    QList<QAction*> sharedMenuBarActions_;

    std::vector<std::function<void()>> pendingEditStores_;
    QString typedTypeName_;  // the letters typed into the type list that has the focus
    QString typedItem_;      // what was typed into the relative position or length box
    std::function<QStringList()> typesWithLiquescentNote_;
    bool unsaved_ = false;
    bool storeChangePending_ = false;  // a change made inside a command, told at its end

    // Entry line.
    void buildEntryLine();
    void enterLine();
    void showEntryLineMessage(const QString& message);
    const NabcTable& entryLineTable();
    EntryLineField* entryLine_ = nullptr;
    QLabel* entryLineMessage_ = nullptr;
    QString entryLineCatalogue_;
    std::shared_ptr<NabcTable> entryLineTable_;  // read at the first line
    QString entryLineTableProblem_;
};

}  // namespace chant

// The data-entry window as a user meets it: its controls and lists, the palette, the
// refresh, the storing of edits when the focus leaves a control, and the File commands
// with their questions.
#include "support/quiet_messages.h"
#include "model/twips.h"
#include "entry/ui/button_marking.h"
#include "files/chant_file.h"
#include "entry/file_commands.h"
#include "ui_fixtures.h"
#include "support/metatypes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace test_ui_data_entry_window {

using namespace chant;
using chanttest::chantOf;
using chanttest::FormFixture;

namespace {

// Builds the object name of a column control by putting the index in parentheses after the name,
// so indexed("SylText", 2) gives "SylText(2)", the form the tests use to look controls up.
QString indexed(const char* name, int k) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k);
}

// A chant of three syllables; syllable 2 has a virga (one note "+") and a clivis.
Chant chantWithNeumes(const NeumeCatalogue& catalogue, const QString& shortName = "Ky") {
    // chantOf gives the three syllables whose texts the tests read back as "s1", "s2" and "s3".
    // Only syllable 2 gets neumes, so syllable 1 has none and its neume column becomes the Add
    // column.
    Chant c = chantOf(3, shortName);
    c.syllable(2).neumes.push_back(catalogue.neumeTemplate(2));
    c.syllable(2).neumes.push_back(catalogue.neumeTemplate(3));
    return c;
}

// The focus is set first because typed keys only reach the focused widget, and because edits are
// stored when the focus leaves. For a line edit, selecting everything makes the typed text replace
// the old text ("s2" becomes "gloria", not "s2gloria"). Other widgets get the keys without any
// selection.
void selectAndType(QWidget* field, const QString& text) {
    field->setFocus(Qt::MouseFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    QTest::keyClicks(field, text);
}

}  // namespace

// Qt Test runs the private slots in the order declared. A slot named X_data supplies the rows for
// slot X. Every test builds its own FormFixture, so no chants, answers or focus carry over from
// one test to the next.
class TestUiDataEntryWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test, so the quiet message handler covers every test.
    void initTestCase();

    void listsAreFilled();
    void controlsHaveTheirNamesTagsAndStates();
    void menusHaveTheirNamesAndCaptions();
    void paletteButtonsStandWhereTheyBelong();

    void showChantWritesTheControls();
    void showNoChantDisablesTheTaggedControls();

    void storingPendingEditsStoresTheField_data();
    void storingPendingEditsStoresTheField();
    void storingPendingEditsWithoutAChantMovesNoFocus();
    void typedSyllableIsStoredWhenTheFocusLeaves();
    void typingIntoTheAddColumnAddsASyllable();
    void tabGoesToTheNextSyllable();
    void clickingAButtonStoresThePendingEdit();
    void checkBoxesAndListsStoreWhenChanged();
    void quilismaShowsTheRisenNote();
    void leavingAnEmptyNeumeListChangesNothing();
    void doubleClickChoosesTheType();
    void paletteClickAppendsAndMarks();
    void backgroundClickStoresAndClearsTheMarking();

    void openAsksInOrderAndShowsChantOne();
    void openDroppingChantsThenCancellingShowsNoChant();
    void saveAfterSaveAsWritesTheCopy();
    void nothingToSave();
    void workingDirectoryAfterFileCommands_data();
    void workingDirectoryAfterFileCommands();
    void closingAsksAndStaysUnlessSaved();
};

void TestUiDataEntryWindow::initTestCase() { chanttest::installQuietMessageHandler(); }

// Each of the five columns gets the same three lists. List row p shows catalogue type p + 1,
// because catalogue types count from 1: row 0 is type 1.
void TestUiDataEntryWindow::listsAreFilled() {
    FormFixture f;
    for (int k = 1; k <= 5; ++k) {
        QComboBox* relPos = f.form->notePosition(k);
        QCOMPARE(relPos->count(), 10);
        for (int p = 0; p < 10; ++p)
            QCOMPARE(relPos->itemText(p), relPosNames().at(p));
        QCOMPARE(relPos->itemText(0), QStringLiteral("?"));
        QCOMPARE(relPos->itemText(9), QStringLiteral(".5-"));
        QVERIFY(!relPos->isEditable());
        // The position list is not editable, so only the ten listed positions can be chosen.
        QVERIFY(relPos->font().fixedPitch());

        QComboBox* length = f.form->noteLength(k);
        QCOMPARE(length->count(), 3);
        QCOMPARE(length->itemText(0), QStringLiteral("Normal"));
        QCOMPARE(length->itemText(1), QStringLiteral("Long"));
        QCOMPARE(length->itemText(2), QStringLiteral("Short"));

        QListWidget* types = f.form->neumeTypeList(k);
        QCOMPARE(types->count(), 3);
        for (int p = 0; p < 3; ++p)
            QCOMPARE(types->item(p)->text(), f.catalogue.neumeName(p + 1));
    }
}

// Checks every fixed control before any chant is shown. "tagged" means the "tag" property holds
// "NeedsInit", which showNoChant later uses to find the controls it turns off.
void TestUiDataEntryWindow::controlsHaveTheirNamesTagsAndStates() {
    FormFixture f;
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Data entry"));
    // name, caption (or "" for none), tagged
    const struct {
        const char* name;
        const char* caption;
        bool tagged;
    } controls[] = {
        {"Label1", "Full Name of Chant", false}, {"Text1", "", true},
        {"Label2", "Short Name", false},         {"SHFirst", "<<", true},
        {"SHBack", "<", true},                   {"Text2", "", true},
        {"SHForward", ">", true},                {"SHLast", ">>", true},
        {"displayy", "Display Neumes", true},    {"DispNotes", "Display Notes", true},
        {"EnterNotes", "Enter Notes", true},     {"Line2", "", false},
        {"Label3", "Syllable", false},           {"SFirst", "First", true},
        {"SEnd", "Last", true},                  {"fastBack", "Fast backward", true},
        {"Back", "Back", true},                  {"Forward", "Forward", true},
        {"FastForward", "Fast forward", true},   {"Line3", "", false},
        {"Label4", "Neumes", false},             {"NeumeCopy", "Copy neumes", false},
        {"NeumeBack", "Back", true},            {"NeumeForward", "Forward", true},
        {"Line1", "", false},                    {"Label5", "Note", false},
        {"NoteBack", "Back", true},              {"NoteForward", "Forward", true},
        {"charac(0)", "", true},                 {"Label8(0)", "", false},
    };
    // An empty caption means the text is not compared. A control is enabled at start only if it is
    // a label or its name starts with "Line". Untagged buttons such as NeumeCopy are therefore
    // disabled too.
    for (const auto& c : controls) {
        QWidget* w = f.control<QWidget>(QLatin1String(c.name));
        QVERIFY2(w, c.name);
        QCOMPARE(w->property("tag").toString() == QLatin1String("NeedsInit"), c.tagged);
        if (auto* b = qobject_cast<QPushButton*>(w))
            QCOMPARE(b->text(), QLatin1String(c.caption));
        if (auto* l = qobject_cast<QLabel*>(w); l && *c.caption)
            QCOMPARE(l->text(), QLatin1String(c.caption));
        // Everything starts disabled except labels, frames and lines.
        const bool passive = qobject_cast<QLabel*>(w) || QLatin1String(c.name).startsWith(QLatin1String("Line"));
        QCOMPARE(w->isEnabled(), passive);
    }
    // Index 0 of the palette buttons and the palette labels exists but stays hidden; the visible
    // ones are numbered from 1.
    QVERIFY(f.control<QWidget>("charac(0)")->isHidden());
    QVERIFY(f.control<QWidget>("Label8(0)")->isHidden());

    // Columns 1 to 5 each number their Syllable, Neume and Note1 buttons with the column index.
    // Label6 starts empty and carries no tag.
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(f.control<QPushButton>(indexed("Syllable", k))->text(), QString::number(k));
        QCOMPARE(f.control<QPushButton>(indexed("Neume", k))->text(), QString::number(k));
        QCOMPARE(f.control<QPushButton>(indexed("Note1", k))->text(), QString::number(k));
        QCOMPARE(f.control<QCheckBox>(indexed("Verse", k))->text(), QStringLiteral("V"));
        QCOMPARE(f.control<QCheckBox>(indexed("Phrase", k))->text(), QStringLiteral("P"));
        QCOMPARE(f.control<QLabel>(indexed("Label6", k))->text(), QString());  // no stray marks
        QVERIFY(!f.control<QLabel>(indexed("Label6", k))->property("tag").isValid());
        QVERIFY(f.control<QLineEdit>(indexed("SylText", k)));
        QVERIFY(!f.control<QComboBox>(indexed("Length", k))->property("tag").isValid());
        QVERIFY(!f.control<QComboBox>(indexed("Length", k))->isEnabled());

        // The neume and note controls of a column stand in its frame.
        QWidget* frame2 = f.control<QWidget>(indexed("Frame2", k));
        // Membership is checked through parentWidget, so moving one of these controls to another
        // frame fails the test.
        for (const char* inFrame : {"NeumeText1", "Liq", "Quil", "Detail", "Label6"})
            QCOMPARE(f.control<QWidget>(indexed(inFrame, k))->parentWidget(), frame2);
        QCOMPARE(f.control<QCheckBox>(indexed("Liq", k))->text(), QStringLiteral("Liquescent"));
        QCOMPARE(f.control<QCheckBox>(indexed("Quil", k))->text(), QStringLiteral("Quilisma"));
        QCOMPARE(f.control<QPushButton>(indexed("Detail", k))->text(), QStringLiteral("Details"));
        QWidget* frame1 = f.control<QWidget>(indexed("Frame1", k));
        QCOMPARE(f.control<QWidget>(indexed("RelPos", k))->parentWidget(), frame1);
        QCOMPARE(f.control<QWidget>(indexed("Length", k))->parentWidget(), frame1);

        // Columns stand left to right, each under its button.
        if (k > 1) {
            QVERIFY(f.control<QWidget>(indexed("SylText", k))->x() >
                    f.control<QWidget>(indexed("SylText", k - 1))->x());
        }
        QCOMPARE(f.control<QWidget>(indexed("SylText", k))->x(),
                 f.control<QWidget>(indexed("Syllable", k))->x());
    }
}

// The menu bar holds eight entries with their & mnemonics. Help is a plain action with no submenu,
// so choosing it acts at once.
void TestUiDataEntryWindow::menusHaveTheirNamesAndCaptions() {
    FormFixture f;
    const QList<QAction*> bar = f.form->menuBarActions();
    QStringList captions;
    for (QAction* a : bar)
        captions << a->text();
    QCOMPARE(captions, (QStringList{"&File", "&Edit", "&Chant", "&Syllable", "&Neume", "&Note",
                                    "&Window", "&Help"}));
    QVERIFY(!bar.last()->menu());  // Help is chosen directly
    QCOMPARE(bar.last()->objectName(), QStringLiteral("MnuHelp"));

    // Unlike the buttons, every menu item starts enabled. Handlers with no chant must therefore
    // cope by themselves, as nothingToSave shows.
    const QList<QPair<const char*, const char*>> items{
        {"mnuOpenItem", "&Open..."},         {"mnuSaveItem", "&Save..."},
        {"MnuSaveAs", "Save &As..."},        {"MnuPrint", "&PrintNeumes"},
        {"MnuPrintNotes", "Print&Notes"},    {"MnuPrtSet", "P&rint Setup"},
        {"mnuExitItem", "E&xit"},            {"mnuFindItem", "&Find..."},
        {"mnuAddItem", "&Add"},              {"mnuDeleteItem", "&Delete"},
        {"mnuAddSyllableItem", "&Add"},      {"mnuInsertSyllableItem", "&Insert before"},
        {"mnuDeleteSyllableItem", "&Delete"}, {"mnuAddNeumeItem", "&Add"},
        {"mnuInsertNeumeItem", "&Insert before"}, {"mnuDeleteNeumeItem", "&Delete"},
        {"mnuAddNoteItem", "&Add"},          {"mnuInsertNoteItem", "&Insert before"},
        {"mnuDeleteNoteItem", "&Delete"},    {"MnuCascade", "&Cascade"},
    };
    for (const auto& [name, caption] : items) {
        QAction* item = f.form->menuItem(QLatin1String(name));
        QVERIFY2(item, name);
        QCOMPARE(item->text(), QLatin1String(caption));
        QVERIFY(item->isEnabled());
    }
    // Open and Save use the platform's standard key sequences, not fixed keys.
    QCOMPARE(f.form->menuItem("mnuOpenItem")->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(f.form->menuItem("mnuSaveItem")->shortcut(), QKeySequence(QKeySequence::Save));
    // Cascade must be the first action of the Window menu.
    QCOMPARE(f.form->windowMenu()->actions().first(), f.form->cascadeAction());
}

// Each row stands 400 twips below the previous one (100, 500, 900) and holds 400-twip square
// buttons starting at 12000 twips. The seven virga buttons run from 12000 to 14400, so the row
// ends at 14800 and the names start at 14900.
void TestUiDataEntryWindow::paletteButtonsStandWhereTheyBelong() {
    FormFixture f;
    // punctum: one button; virga: plain, -2, -1, 1, 2, 5 and 6, all seven on its row;
    // clivis: one button.
    const struct {
        int type;
        GlyphVariant variant;
        int left, top;
        char16_t glyph;
    } expected[] = {
        {1, GlyphVariant::Plain, 12000, 100, 72},
        {2, GlyphVariant::Plain, 12000, 500, 65},
        {2, GlyphVariant::Liquescent, 12400, 500, 66},
        {2, GlyphVariant::Quilisma, 12800, 500, 67},
        {2, GlyphVariant::Celeriter, 13200, 500, 68},
        {2, GlyphVariant::Tenete, 13600, 500, 69},
        {2, glyphVariant(5), 14000, 500, 70},
        {2, glyphVariant(6), 14400, 500, 71},
        {3, GlyphVariant::Plain, 12000, 900, 73},
    };
    // Palette indices run from 1 to 9; index 10 gives no button.
    QCOMPARE(f.form->palette().buttonCount(), 9);
    QVERIFY(!f.form->paletteButton(10));
    // expected[] counts from 0 while palette indices count from 1, hence the j - 1.
    for (int j = 1; j <= 9; ++j) {
        const auto& e = expected[j - 1];
        QPushButton* b = f.control<QPushButton>(indexed("charac", j));
        QCOMPARE(b, f.form->paletteButton(j));
        QCOMPARE(f.form->palette().paletteType(j), e.type);
        QCOMPARE(f.form->palette().paletteVariant(j), e.variant);
        // twips::toPixels converts with the button's own screen resolution, so the test holds at
        // any dpi.
        QCOMPARE(b->geometry(), twips::toPixels(*b, e.left, e.top, 400, 400));
        QCOMPARE(b->text(), QString(QChar(e.glyph)));
        QCOMPARE(b->font().family(), QStringLiteral("Test Neumes"));
        QCOMPARE(b->font().pointSize(), 12);
        // NoFontMerging keeps Qt from drawing a missing glyph from another font, so each button
        // shows only what the "Test Neumes" font provides.
        QVERIFY(b->font().styleStrategy() & QFont::NoFontMerging);
        QCOMPARE(b->property("tag").toString(), QStringLiteral("NeedsInit"));
        QVERIFY(!b->isEnabled());
        QVERIFY(b->isVisible());
    }
    // Each name label shares the top of its row: type t's label sits at the row top of the buttons
    // of type t.
    const int labelTops[] = {100, 500, 900};
    for (int t = 1; t <= 3; ++t) {
        QLabel* l = f.control<QLabel>(indexed("Label8", t));
        QCOMPARE(l->text(), f.catalogue.neumeName(t));
        // The names stand right of the longest row, seven buttons long.
        QCOMPARE(l->geometry(), twips::toPixels(*l, 14900, labelTops[t - 1], 2535, 375));
        QVERIFY(l->isVisible());
    }
    // The palette ends at 1000 + 1300 twips, above the note columns: the window keeps
    // room for those, and is wide enough for the names.
    QVERIFY(f.form->height() >= twips::toPixelsY(*f.form, 8040));
    QVERIFY(f.form->width() >= twips::toPixelsX(*f.form, 14900 + 2535));
}

// The slots are set before showChant so that the markings follow them: syllable column 2 and neume
// column 1 should come out magenta. Chant 1 of 2 turns on ">" and ">>" and leaves "<<" and "<"
// off. Three syllables fit in five columns, so every syllable scroll button stays off.
void TestUiDataEntryWindow::showChantWritesTheControls() {
    FormFixture f;
    f.show({chantWithNeumes(f.catalogue, "Ky"), chantOf(1, "Gl")}, 1);
    f.form->document().columns().syllableSlot = 2;
    f.form->document().columns().neumeSlot = 1;
    f.form->showChant(1);

    QCOMPARE(f.form->fullNameField()->text(), QStringLiteral("Chant Ky"));
    QCOMPARE(f.form->shortNameField()->text(), QStringLiteral("Ky"));
    QVERIFY(f.form->fullNameField()->isEnabled());
    for (const char* name : {"displayy", "DispNotes", "EnterNotes", "SHForward", "SHLast"})
        QVERIFY2(f.control<QWidget>(name)->isEnabled(), name);
    for (const char* name : {"SHFirst", "SHBack", "Forward", "SEnd", "FastForward", "Back",
                             "fastBack", "SFirst", "NeumeBack", "NeumeForward", "NoteBack",
                             "NoteForward"})
        QVERIFY2(!f.control<QWidget>(name)->isEnabled(), name);
    for (int j = 1; j <= 9; ++j)
        QVERIFY(f.form->paletteButton(j)->isEnabled());

    // Syllables: three, the Add column, an empty column.
    QCOMPARE(f.control<QPushButton>("Syllable(4)")->text(), QStringLiteral("Add"));
    QVERIFY(f.control<QPushButton>("Syllable(4)")->isEnabled());
    QVERIFY(f.form->syllableText(4)->isEnabled());
    QVERIFY(!f.control<QCheckBox>("Verse(4)")->isEnabled());
    QCOMPARE(f.control<QPushButton>("Syllable(5)")->text(), QStringLiteral("5"));
    QVERIFY(!f.control<QPushButton>("Syllable(5)")->isEnabled());
    QVERIFY(!f.form->syllableText(5)->isEnabled());
    QCOMPARE(f.form->syllableText(2)->text(), QStringLiteral("s2"));
    QCOMPARE(marking::background(f.control<QPushButton>("Syllable(2)")), marking::magenta());
    QCOMPARE(marking::background(f.control<QPushButton>("Syllable(1)")), marking::buttonFace());

    // Neumes of syllable 2: virga (selected), clivis, then the Add column.
    QCOMPARE(f.form->neumeTypeList(1)->selectedItems().value(0)->text(), QStringLiteral("virga"));
    QCOMPARE(f.form->neumeTypeList(2)->selectedItems().value(0)->text(), QStringLiteral("clivis"));
    QVERIFY(f.form->neumeTypeList(3)->selectedItems().isEmpty());
    QVERIFY(f.form->neumeTypeList(3)->isEnabled());
    QCOMPARE(f.control<QPushButton>("Neume(3)")->text(), QStringLiteral("Add"));
    QVERIFY(!f.form->neumeTypeList(4)->isEnabled());
    QVERIFY(f.control<QPushButton>("Detail(1)")->isEnabled());
    QVERIFY(!f.control<QPushButton>("Detail(2)")->isEnabled());
    QCOMPARE(f.control<QLabel>("Label6(1)")->text(), QStringLiteral(" "));
    QCOMPARE(f.control<QLabel>("Label6(3)")->text(), QString());
    QCOMPARE(marking::background(f.control<QPushButton>("Neume(1)")), marking::magenta());

    // Notes of the virga: one note "+".
    QCOMPARE(f.form->notePosition(1)->currentText(), QStringLiteral("+"));
    QCOMPARE(f.form->noteLength(1)->currentText(), QStringLiteral("Normal"));
    QVERIFY(f.form->notePosition(1)->isEnabled());
    QVERIFY(f.form->noteLength(1)->isEnabled());
    QCOMPARE(f.control<QPushButton>("Note1(2)")->text(), QStringLiteral("Add"));
    QVERIFY(!f.form->notePosition(2)->isEnabled());
    QCOMPARE(f.form->notePosition(2)->currentText(), QStringLiteral("?"));
    QCOMPARE(marking::background(f.control<QPushButton>("Note1(1)")), marking::magenta());

    // The second of two chants: "<<" and "<" on, ">" and ">>" off.
    f.store.currentChant = 2;
    f.form->document().columns().resetSyllableWindow();
    f.form->showChant(2);
    QVERIFY(f.control<QWidget>("SHFirst")->isEnabled());
    QVERIFY(f.control<QWidget>("SHBack")->isEnabled());
    QVERIFY(!f.control<QWidget>("SHForward")->isEnabled());
    QVERIFY(!f.control<QWidget>("SHLast")->isEnabled());
    QVERIFY(!f.form->notePosition(1)->isEnabled());  // syllable 1 has no neumes
}

// setNeumesDisplayed is called before showNoChant to show that NeumeCopy keeps its enabled state.
// Every tagged control is disabled, while the Length lists are off even though they carry no tag.
// Verse(1) and Phrase(1) are left checked, and the column state returns to a default-built
// ColumnState.
void TestUiDataEntryWindow::showNoChantDisablesTheTaggedControls() {
    FormFixture f;
    f.show({chantWithNeumes(f.catalogue)}, 1);
    f.form->setNeumesDisplayed();
    f.store.currentChant = 0;
    f.form->showNoChant();

    for (QWidget* w : f.form->findChildren<QWidget*>()) {
        if (w->property("tag").toString() == QLatin1String("NeedsInit"))
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    }
    QCOMPARE(f.form->fullNameField()->text(), QString());
    QVERIFY(f.control<QCheckBox>("Verse(1)")->isChecked());
    QVERIFY(f.control<QCheckBox>("Phrase(1)")->isChecked());
    for (int k = 1; k <= 5; ++k)
        QVERIFY(!f.form->noteLength(k)->isEnabled());
    QVERIFY(f.form->neumeCopyButton()->isEnabled());  // keeps its state
    QCOMPARE(f.form->document().columns(), ColumnState{});
}

// The three line edits whose text storePendingEdits must move into the chant.
void TestUiDataEntryWindow::storingPendingEditsStoresTheField_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("full name") << "Text1";
    QTest::newRow("short name") << "Text2";
    QTest::newRow("syllable text") << "SylText(2)";
}

// storePendingEdits stores the focused field's text while the focus is still in it. The ternary
// maps the field name to the member that should hold the text: Text1 to fullName, Text2 to
// shortName, and any other name to syllable 2's text.
void TestUiDataEntryWindow::storingPendingEditsStoresTheField() {
    QFETCH(QString, field);
    FormFixture f;
    f.show({chantOf(3)}, 1);
    auto* edit = f.control<QLineEdit>(field);
    selectAndType(edit, QStringLiteral("gloria"));
    QVERIFY(edit->hasFocus());
    f.document.storePendingEdits();

    const Chant& chant = f.store.chant(1);
    const QString stored = field == "Text1"   ? chant.fullName
                           : field == "Text2" ? chant.shortName
                                              : chant.syllable(2).text;
    QCOMPARE(stored, QStringLiteral("gloria"));
    QVERIFY(edit->hasFocus());  // the keyboard stays where it was
}

// With currentChant 0 there is nothing to store into, and the call must leave the focus where it
// was.
void TestUiDataEntryWindow::storingPendingEditsWithoutAChantMovesNoFocus() {
    FormFixture f;
    f.show({chantOf(2)}, 1);
    f.form->syllableText(1)->setFocus();
    f.store.currentChant = 0;
    f.document.storePendingEdits();
    QVERIFY(f.form->syllableText(1)->hasFocus());
}

// Typing alone does not store anything: syllable 3 keeps "s3" until the focus moves to another
// control.
void TestUiDataEntryWindow::typedSyllableIsStoredWhenTheFocusLeaves() {
    FormFixture f;
    f.show({chantOf(3)}, 1);
    selectAndType(f.form->syllableText(3), QStringLiteral("Kyrie"));
    QCOMPARE(f.store.chant(1).syllable(3).text, QStringLiteral("s3"));  // not yet
    f.form->syllableText(1)->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.store.chant(1).syllable(3).text, QStringLiteral("Kyrie"));
    // A capital letter starts a verse and a phrase, and the boxes show it at once.
    QVERIFY(f.store.chant(1).syllable(3).verse);
    QVERIFY(f.control<QCheckBox>("Verse(3)")->isChecked());
    QVERIFY(f.control<QCheckBox>("Phrase(3)")->isChecked());
}

// Leaving the Add column with text appends syllable 4 and moves the Add label on to column 5. The
// focus then returns to column 4's box even though it was moved to the short name.
void TestUiDataEntryWindow::typingIntoTheAddColumnAddsASyllable() {
    FormFixture f;
    f.show({chantOf(3)}, 1);
    selectAndType(f.form->syllableText(4), QStringLiteral("Gloria"));
    f.form->shortNameField()->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.store.chant(1).syllableCount(), 4);
    QCOMPARE(f.store.chant(1).syllable(4).text, QStringLiteral("Gloria"));
    QVERIFY(!f.store.chant(1).syllable(4).verse);
    QCOMPARE(f.control<QPushButton>("Syllable(5)")->text(), QStringLiteral("Add"));
    QVERIFY(f.form->syllableText(4)->hasFocus());  // back in the same box for the next text
}

// Tab from a syllable box stores the text and goes to the next syllable's box. Tab from the full
// name goes to the short name.
void TestUiDataEntryWindow::tabGoesToTheNextSyllable() {
    FormFixture f;
    f.show({chantOf(3)}, 1);
    selectAndType(f.form->syllableText(2), QStringLiteral("ri"));
    QTest::keyClick(f.form->syllableText(2), Qt::Key_Tab);
    QVERIFY(f.form->syllableText(3)->hasFocus());
    QCOMPARE(f.store.chant(1).syllable(2).text, QStringLiteral("ri"));
    f.form->fullNameField()->setFocus();
    QTest::keyClick(f.form->fullNameField(), Qt::Key_Tab);
    QVERIFY(f.form->shortNameField()->hasFocus());
}

// Seven syllables are more than the five columns hold, so Forward is enabled. Clicking it first
// stores "eleison" into syllable 5, then shifts the window by one: syllableAt[1] becomes 2, so
// column 4 now shows syllable 5.
void TestUiDataEntryWindow::clickingAButtonStoresThePendingEdit() {
    // Buttons take the focus when clicked, so the edit is stored before the command.
    FormFixture f;
    f.show({chantOf(7)}, 1);
    selectAndType(f.form->syllableText(5), QStringLiteral("eleison"));
    auto* forward = f.control<QPushButton>("Forward");
    QVERIFY(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(f.store.chant(1).syllable(5).text, QStringLiteral("eleison"));
    QCOMPARE(f.form->document().columns().syllableAt[1], 2);
    QCOMPARE(f.form->syllableText(4)->text(), QStringLiteral("eleison"));
}

// Clicking Syllable(2) makes the neume columns show syllable 2, so Liq(2) acts on that syllable's
// neume 2, the clivis. Check boxes and lists store on change, without waiting for the focus to
// leave. A Down key moves the position from "+" to the next entry "?+", stored as
// RelPos::SameOrUp.
void TestUiDataEntryWindow::checkBoxesAndListsStoreWhenChanged() {
    FormFixture f;
    f.show({chantWithNeumes(f.catalogue)}, 1);
    QTest::mouseClick(f.control<QPushButton>("Syllable(2)"), Qt::LeftButton);
    QCOMPARE(f.form->document().columns().syllableSlot, 2);

    auto* verse = f.control<QCheckBox>("Verse(1)");
    QTest::mouseClick(verse, Qt::LeftButton);
    QVERIFY(f.store.chant(1).syllable(1).verse);

    auto* liq = f.control<QCheckBox>("Liq(2)");
    QTest::mouseClick(liq, Qt::LeftButton);
    QVERIFY(f.store.chant(1).syllable(2).neume(2).liquescent);

    QComboBox* relPos = f.form->notePosition(1);
    relPos->setFocus();
    QTest::keyClick(relPos, Qt::Key_Down);  // "+" to "?+"
    QCOMPARE(f.store.chant(1).syllable(2).neume(1).note(1).relPos, RelPos::SameOrUp);
}

// Checking Quilisma on a punctum whose note is "-" stores RelPos::Up and updates the position list
// to "+" at once.
void TestUiDataEntryWindow::quilismaShowsTheRisenNote() {
    FormFixture f;
    Chant c = chantOf(2);
    c.syllable(1).neumes.push_back(f.catalogue.neumeTemplate(1));  // a punctum, note 1 "-"
    f.show({c}, 1);
    QCOMPARE(f.form->notePosition(1)->currentText(), QStringLiteral("-"));
    QTest::mouseClick(f.control<QCheckBox>("Quil(1)"), Qt::LeftButton);
    QCOMPARE(f.store.chant(1).syllable(1).neume(1).note(1).relPos, RelPos::Up);
    QCOMPARE(f.form->notePosition(1)->currentText(), QStringLiteral("+"));
    QVERIFY(f.control<QCheckBox>("Quil(1)")->isChecked());
}

// Because syllable 1 has no neumes, column 1 is its Add column. Moving the focus into that list
// and out again with nothing chosen must leave the chant equal to the copy taken before, with no
// message.
void TestUiDataEntryWindow::leavingAnEmptyNeumeListChangesNothing() {
    FormFixture f;
    f.show({chantWithNeumes(f.catalogue)}, 1);
    const Chant before = f.store.chant(1);
    f.form->neumeTypeList(2)->setFocus();  // syllable 1 has no neumes: column 1 adds
    f.form->neumeTypeList(1)->setFocus(Qt::TabFocusReason);
    f.form->fullNameField()->setFocus(Qt::TabFocusReason);
    QVERIFY(f.prompter.messages.isEmpty());
    QCOMPARE(f.store.chant(1), before);
}

// List row 2 is catalogue type 3, the clivis. The single click selects it and the double-click
// chooses it, adding it as neume 1 of syllable 1. Its second note then shows "-" in note column 2.
void TestUiDataEntryWindow::doubleClickChoosesTheType() {
    FormFixture f;
    f.show({chantOf(2)}, 1);
    QListWidget* list = f.form->neumeTypeList(1);
    QListWidgetItem* clivis = list->item(2);
    const QRect place = list->visualItemRect(clivis);
    // A click, then the double-click (the second press of a double-click).
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(f.store.chant(1).syllable(1).neumeCount(), 1);
    QCOMPARE(f.store.chant(1).syllable(1).neume(1).typeIndex, 3);
    QCOMPARE(f.form->notePosition(2)->currentText(), QStringLiteral("-"));
    QVERIFY(f.prompter.messages.isEmpty());
}

// Palette button 4 is the virga with quilisma. After selecting syllable 2, it is appended as neume
// 3. Only the clicked palette button is highlighted, while the others keep the menu-bar colour.
// Former Add column 3 takes the number 3 and the magenta mark.
void TestUiDataEntryWindow::paletteClickAppendsAndMarks() {
    FormFixture f;
    f.show({chantWithNeumes(f.catalogue)}, 1);
    QTest::mouseClick(f.control<QPushButton>("Syllable(2)"), Qt::LeftButton);
    QTest::mouseClick(f.form->paletteButton(4), Qt::LeftButton);  // virga with quilisma
    const Syllable& y = f.store.chant(1).syllable(2);
    QCOMPARE(y.neumeCount(), 3);
    QCOMPARE(y.neume(3).typeIndex, 2);
    QVERIFY(y.neume(3).quilisma);
    QCOMPARE(marking::background(f.form->paletteButton(4)), marking::highlight());
    QCOMPARE(marking::background(f.form->paletteButton(1)), marking::menuBar());
    QCOMPARE(f.control<QPushButton>("Neume(3)")->text(), QStringLiteral("3"));
    QCOMPARE(marking::background(f.control<QPushButton>("Neume(3)")), marking::magenta());
}

// A click on the bare window near its bottom-left corner stores the typed short name and resets
// all nine palette buttons to the menu-bar colour.
void TestUiDataEntryWindow::backgroundClickStoresAndClearsTheMarking() {
    FormFixture f;
    f.show({chantWithNeumes(f.catalogue)}, 1);
    QTest::mouseClick(f.form->paletteButton(2), Qt::LeftButton);
    selectAndType(f.form->shortNameField(), QStringLiteral("Gl"));
    QTest::mouseClick(f.form.get(), Qt::LeftButton, {}, QPoint(5, f.form->height() - 5));
    QCOMPARE(f.store.chant(1).shortName, QStringLiteral("Gl"));
    for (int j = 1; j <= 9; ++j)
        QCOMPARE(marking::background(f.form->paletteButton(j)), marking::menuBar());
}

// Opening with an unsaved edit asks whether to save first (No), then whether to retain the chants
// (No), and only then shows the file dialog. The log records that order. The file's first chant
// "Al" has two syllables, so column 3 is the empty, enabled Add column.
void TestUiDataEntryWindow::openAsksInOrderAndShowsChantOne() {
    FormFixture f;
    const QString file = f.path("chants/two.cht");
    QVERIFY(writeChantFile(file, {chantOf(2, "Al"), chantOf(4, "Be")}, f.catalogue, nullptr));
    f.show({chantOf(3, "Old")}, 1);
    selectAndType(f.form->shortNameField(), QStringLiteral("Older"));
    f.prompter.answers << Answer::No << Answer::No;
    f.prompter.openPaths.enqueue(file);
    f.form->menuItem("mnuOpenItem")->trigger();

    QCOMPARE(f.prompter.log, (QStringList{"message:" + filetext::saveFirst(),
                                          "message:" + filetext::retain(), "open"}));
    QCOMPARE(f.store.chantCount(), 2);
    QCOMPARE(f.store.currentChant, 1);
    QCOMPARE(f.form->shortNameField()->text(), QStringLiteral("Al"));
    QCOMPARE(f.form->syllableText(3)->text(), QString());
    QVERIFY(f.form->syllableText(3)->isEnabled());  // the Add column
    QVERIFY(f.control<QWidget>("SHForward")->isEnabled());
}

// The answers decline saving and retaining. With no path queued, the file dialog is cancelled,
// which leaves an empty store with currentChant 0 and the controls off.
void TestUiDataEntryWindow::openDroppingChantsThenCancellingShowsNoChant() {
    FormFixture f;
    f.show({chantOf(3, "A"), chantOf(3, "B")}, 2);
    f.prompter.answers << Answer::No << Answer::No;  // no saving, no keeping; then Cancel
    f.form->onOpen();
    QCOMPARE(f.store.chantCount(), 0);
    QCOMPARE(f.store.currentChant, 0);
    QVERIFY(!f.form->fullNameField()->isEnabled());
    QVERIFY(!f.form->syllableText(1)->isEnabled());
    QCOMPARE(f.form->shortNameField()->text(), QString());
}

// Save As stores the pending "B" before writing to b.cht, and from then on the document's path is
// b.cht. The later Save therefore writes "B2" there without a dialog; the log holds a single
// "save". a.cht keeps "A".
void TestUiDataEntryWindow::saveAfterSaveAsWritesTheCopy() {
    FormFixture f;
    const QString a = f.path("chants/a.cht");
    const QString b = f.path("chants/b.cht");
    QVERIFY(writeChantFile(a, {chantOf(1, "A")}, f.catalogue, nullptr));
    f.prompter.openPaths.enqueue(a);
    f.form->onOpen();

    selectAndType(f.form->shortNameField(), QStringLiteral("B"));
    f.prompter.savePaths.enqueue(b);
    f.form->menuItem("MnuSaveAs")->trigger();  // stores "B" first
    selectAndType(f.form->shortNameField(), QStringLiteral("B2"));
    f.form->menuItem("mnuSaveItem")->trigger();

    QCOMPARE(f.prompter.log, (QStringList{"open", "save"}));
    ChantStore back;
    QVERIFY(readChantFile(b, f.catalogue, back, {}, nullptr));
    QCOMPARE(back.chant(1).shortName, QStringLiteral("B2"));
    back = ChantStore{};
    QVERIFY(readChantFile(a, f.catalogue, back, {}, nullptr));
    QCOMPARE(back.chant(1).shortName, QStringLiteral("A"));  // the original stays
    QCOMPARE(f.form->document().path(), b);
}

// With nothing loaded, both Save and Save As only give the nothingToSave message, once each.
void TestUiDataEntryWindow::nothingToSave() {
    FormFixture f;
    f.form->onSave();
    f.form->onSaveAs();
    QCOMPARE(f.prompter.messages,
             (QStringList{filetext::nothingToSave(), filetext::nothingToSave()}));
}

void TestUiDataEntryWindow::workingDirectoryAfterFileCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("open, cancelled") << "mnuOpenItem";
    QTest::newRow("save, cancelled") << "mnuSaveItem";
    QTest::newRow("save as, cancelled") << "MnuSaveAs";
}

// The current directory is moved into "chants" before each command. However the command ends, the
// current directory must afterwards equal the canonical application path.
void TestUiDataEntryWindow::workingDirectoryAfterFileCommands() {
    QFETCH(QString, command);
    FormFixture f;
    f.show({chantOf(1)}, 1);
    f.prompter.answers << Answer::No << Answer::Yes;
    QDir::setCurrent(f.path("chants"));
    f.form->menuItem(command)->trigger();
    QCOMPARE(QDir::currentPath(), QDir(f.paths.appPath).canonicalPath());
}

// Yes to saving at exit, but the path lies in a folder that does not exist. The save fails, its
// error is the last message, and the window stays open.
void TestUiDataEntryWindow::closingAsksAndStaysUnlessSaved() {
    FormFixture f;
    f.show({chantOf(1)}, 1);
    selectAndType(f.form->shortNameField(), QStringLiteral("Changed"));
    f.prompter.answers << Answer::Yes;
    f.prompter.savePaths.enqueue(f.path("missing/folder/x.cht"));
    f.form->menuItem("mnuExitItem")->trigger();
    QVERIFY(f.form->isVisible());  // the chants could not be saved: the window stays
    QCOMPARE(f.prompter.log.first(), "message:" + filetext::saveAtExit());
    QVERIFY(f.prompter.log.last().startsWith("message:The chants could not be saved."));

    // Yes again, but with no path queued the save dialog is cancelled. Nothing is saved and the
    // window stays.
    f.prompter.log.clear();
    f.prompter.answers << Answer::Yes;  // Yes, then Cancel in the dialog: nothing saved
    f.form->onExit();
    QVERIFY(f.form->isVisible());
    QCOMPARE(f.prompter.log, (QStringList{"message:" + filetext::saveAtExit(), "save"}));

    // Answering No closes the window without saving and without asking anything more.
    f.prompter.log.clear();
    f.prompter.answers << Answer::No;
    f.form->onExit();
    QVERIFY(!f.form->isVisible());
    QCOMPARE(f.prompter.log, (QStringList{"message:" + filetext::saveAtExit()}));
}

}  // namespace test_ui_data_entry_window

// QTEST_MAIN builds the application object and runs every test slot of the class.
QTEST_MAIN(test_ui_data_entry_window::TestUiDataEntryWindow)
#include "test_ui_data_entry_window.moc"

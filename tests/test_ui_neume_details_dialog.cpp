// The Neume Details dialog: its controls, what it shows for a neume, its two messages,
// the focus rules, and how OK, Cancel and the close box end it.
#include "details/ui/neume_details_dialog.h"
#include "entry_fixtures.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace test_ui_neume_details_dialog {

using namespace chant;
using namespace entrytest;

// Tests share one catalogue and one scripted prompter; the prompter's recorded messages carry over
// between tests unless a test clears them, as messages() does after each row.
class TestUiNeumeDetailsDialog : public QObject {
    Q_OBJECT
private slots:
    void controls();
    void columnsHiddenBeyondTheNoteCount();
    void showsAndReadsAForm();
    void messages_data();
    void messages();
    void focusRules();
    void okApplies();
    void doubleClickIsOk();
    void cancelAndCloseBoxChangeNothing_data();
    void cancelAndCloseBoxChangeNothing();

private:
    // Looks up a named descendant of `w`; when none exists it warns with the name and returns
    // null, so a failing QVERIFY can be traced to the missing control.
    template <typename T>
    static T* child(QWidget& w, const QString& name) {
        T* found = w.findChild<T*>(name);
        if (!found)
            qWarning("missing control %s", qPrintable(name));
        return found;
    }
    // Runs the Details command on `neume`; `act` runs once the dialog is showing. A
    // dialog still open after five seconds is rejected so that no test hangs.
    bool runWith(NeumeDetailsDialog& dialog, Neume& neume, const std::function<void()>& act);
    // The focus rules react to a control gaining focus, and Qt delivers focus-in events only in an
    // active window, so focusRules shows and activates the dialog and waits before setting focus.
    static void activate(QWidget& w) {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }

    // Used both to fill the forms shown by showForm and by runDetailsDialog when it applies the
    // dialog to a neume.
    NeumeCatalogue catalogue_ = entryCatalogue();
    // Records the messages the dialog shows; messages() compares them with the expected one, then
    // empties the list.
    chanttest::ScriptedPrompter prompter_;
};

// A torculus of three notes, all at "=", used as the plain neume: it leaves columns 4 to 7 hidden
// and gives a detail list of six rows.
static Neume threeNotes() {
    Neume n = neumeOf(Torculus, {"=", "=", "="});
    return n;
}

// A zero-interval single shot fires only when an event loop processes events, so `act` runs after
// runDetailsDialog has begun, not before it. The guard timer lives on this stack frame and is
// destroyed when runWith returns, so it cannot reject the dialog in a later run. The returned bool
// is what the tests read as "the neume changed".
bool TestUiNeumeDetailsDialog::runWith(NeumeDetailsDialog& dialog, Neume& neume,
                                       const std::function<void()>& act) {
    QTimer::singleShot(0, &dialog, act);
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &dialog, [&dialog] {
        qWarning("the dialog did not close");
        dialog.reject();
    });
    guard.start(5000);
    return runDetailsDialog(dialog, neume, catalogue_, prompter_);
}

void TestUiNeumeDetailsDialog::controls() {
    NeumeDetailsDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Neume Details"));
    // The expected size is in twips, 1440 to the inch, scaled by the logical DPI; at 96 DPI, 8925
    // twips are 8925 * 96 / 1440 = 595 pixels wide and 8460 twips are 564 pixels high.
    const double dpiX = dialog.logicalDpiX();
    const double dpiY = dialog.logicalDpiY();
    QCOMPARE(dialog.size(), QSize(qRound(8925 * dpiX / 1440), qRound(8460 * dpiY / 1440)));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    QListWidget* detlist = child<QListWidget>(dialog, "detlist");
    QVERIFY(detlist);
    QCOMPARE(detlist->font().family(), QString("Fixedsys"));
    QCOMPARE(detlist->font().pointSize(), 9);

    // Pairs of object name and expected caption for each fixed label.
    const QList<QPair<QString, QString>> labels{
        {"Label1", "Notes"},     {"clab", "c"},   {"tlab", "t"},
        {"epilab", "epi"},       {"longlab", "long"}, {"blanklab", "none"}, {"Other", "Other Length"},
        {"Interval", "Note/end of interval"}, {"OthInt", "Other Interval"}};
    for (const auto& [name, text] : labels) {
        QLabel* label = child<QLabel>(dialog, name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
    }
    QVERIFY(child<QLabel>(dialog, "blanklab"));
    QVERIFY(child<QLineEdit>(dialog, "Othertext"));
    QVERIFY(child<QLineEdit>(dialog, "OthIntText"));
    QCOMPARE(child<QPushButton>(dialog, "Command1")->text(), QString("OK"));
    QCOMPARE(child<QPushButton>(dialog, "Command2")->text(), QString("Cancel"));

    // Checks seven note columns, one per note. Each has a frame holding its number label and five
    // mark buttons named stem(i), a number label above its interval list, and an interval list
    // whose rows must equal intervalListItems(i).
    for (int i = 1; i <= 7; ++i) {
        QGroupBox* frame = child<QGroupBox>(dialog, QString("Frame1(%1)").arg(i));
        QVERIFY(frame);
        QCOMPARE(child<QLabel>(*frame, QString("nlab(%1)").arg(i))->text(), QString::number(i));
        for (const char* stem : {"c", "t", "epi", "longo", "blank"})
            QVERIFY(child<QRadioButton>(*frame, QString("%1(%2)").arg(stem).arg(i)));
        QCOMPARE(child<QLabel>(dialog, QString("Int%1").arg(i))->text(), QString::number(i));
        QListWidget* list = child<QListWidget>(dialog, QString("Intlist(%1)").arg(i));
        QVERIFY(list);
        QStringList items;
        for (int r = 0; r < list->count(); ++r)
            items << list->item(r)->text();
        QCOMPARE(items, intervalListItems(i));
    }
}

// Beyond the neume's note count, each column's mark buttons and interval list are hidden, while
// the frame and number labels stay visible. The NoteLimit notice appears only for neumes of more
// than seven notes.
void TestUiNeumeDetailsDialog::columnsHiddenBeyondTheNoteCount() {
    NeumeDetailsDialog dialog;
    dialog.showForm(fillDetailsForm(threeNotes(), catalogue_));
    for (int i = 1; i <= 7; ++i) {
        const bool shown = i <= 3;
        for (const char* stem : {"c", "t", "epi", "longo", "blank"})
            QCOMPARE(child<QRadioButton>(dialog, QString("%1(%2)").arg(stem).arg(i))->isHidden(),
                     !shown);
        QCOMPARE(child<QListWidget>(dialog, QString("Intlist(%1)").arg(i))->isHidden(), !shown);
        QVERIFY(!child<QGroupBox>(dialog, QString("Frame1(%1)").arg(i))->isHidden());
        QVERIFY(!child<QLabel>(dialog, QString("nlab(%1)").arg(i))->isHidden());
        QVERIFY(!child<QLabel>(dialog, QString("Int%1").arg(i))->isHidden());
    }
    QVERIFY(child<QLabel>(dialog, "NoteLimit")->isHidden());

    // A neume of nine notes: all seven columns, and the notice.
    Neume nine = neumeOf(Pes, {"=", "=", "=", "=", "=", "=", "=", "=", "="});
    dialog.showForm(fillDetailsForm(nine, catalogue_));
    QVERIFY(!child<QRadioButton>(dialog, "c(7)")->isHidden());
    QLabel* notice = child<QLabel>(dialog, "NoteLimit");
    QVERIFY(!notice->isHidden());
    QCOMPARE(notice->text(), QString("Only the first seven notes are shown"));
}

// The detail string "c1te3l4" checks c on note 1, epi on note 3 and long on note 4, leaving t on
// note 2 unchecked. The intervals "a2iv4" select "iv" in column 4's list. Reading the shown form
// back must give exactly the form that was filled.
void TestUiNeumeDetailsDialog::showsAndReadsAForm() {
    Neume n = neumeOf(Pes, {"=", "=", "=", "="});
    n.detailKind = DetailKind::NoteString;
    n.details = TaggedValue::text("c1te3l4");
    n.intervals = "a2iv4";
    NeumeDetailsDialog dialog;
    const DetailsForm form = fillDetailsForm(n, catalogue_);
    dialog.showForm(form);
    QVERIFY(child<QRadioButton>(dialog, "c(1)")->isChecked());
    QVERIFY(child<QRadioButton>(dialog, "epi(3)")->isChecked());
    QVERIFY(child<QRadioButton>(dialog, "longo(4)")->isChecked());
    QVERIFY(!child<QRadioButton>(dialog, "t(2)")->isChecked());
    QCOMPARE(child<QListWidget>(dialog, "Intlist(4)")->selectedItems().first()->text(),
             QString("iv"));
    // The detail list's length follows the neume: 7 rows for this four-note pes, and 6 for the
    // three-note torculus below.
    QCOMPARE(child<QListWidget>(dialog, "detlist")->count(), 7);
    QCOMPARE(dialog.readForm(), form);

    // Showing another neume clears what the first one left.
    dialog.showForm(fillDetailsForm(threeNotes(), catalogue_));
    QVERIFY(!child<QRadioButton>(dialog, "c(1)")->isChecked());
    QVERIFY(child<QListWidget>(dialog, "Intlist(2)")->selectedItems().isEmpty());
    QCOMPARE(child<QListWidget>(dialog, "detlist")->count(), 6);
}

// `set` is parsed by messages(): a "detail" prefix picks detail row 1, a "code" prefix picks
// interval row 1 in column 2 and types Other Interval text, and the suffix sets one more length
// control. An empty message means OK must succeed without any message.
void TestUiNeumeDetailsDialog::messages_data() {
    QTest::addColumn<QString>("set");  // what the user chooses
    QTest::addColumn<QString>("message");
    QTest::newRow("detail and c mark") << "detail+c" << "Only one sort of length entry please";
    QTest::newRow("detail and other text") << "detail+other"
                                           << "Only one sort of length entry please";
    QTest::newRow("code and other interval") << "code+othint"
                                             << "Only one sort of pitch entry please";
    QTest::newRow("detail with a long mark") << "detail+long" << "";
}

void TestUiNeumeDetailsDialog::messages() {
    QFETCH(QString, set);
    QFETCH(QString, message);
    Neume n = threeNotes();
    const Neume before = n;
    NeumeDetailsDialog dialog;
    bool stayedOpen = false;
    // The dialog's state is read right after the OK click. If a message kept it open, it is
    // rejected so that runWith returns without waiting for the guard.
    const bool changed = runWith(dialog, n, [&] {
        auto* detlist = child<QListWidget>(dialog, "detlist");
        if (set.startsWith("detail"))
            detlist->setCurrentRow(1);
        if (set.endsWith("+c"))
            child<QRadioButton>(dialog, "c(1)")->setChecked(true);
        if (set.endsWith("+long"))
            child<QRadioButton>(dialog, "longo(2)")->setChecked(true);
        if (set.endsWith("+other"))
            child<QLineEdit>(dialog, "Othertext")->setText("odd");
        if (set.startsWith("code")) {
            child<QListWidget>(dialog, "Intlist(2)")->setCurrentRow(1);
            child<QLineEdit>(dialog, "OthIntText")->setText("up");
        }
        QTest::mouseClick(child<QPushButton>(dialog, "Command1"), Qt::LeftButton);
        stayedOpen = dialog.isVisible();
        if (stayedOpen)
            dialog.reject();
    });
    // Without a conflict, OK stores the chosen detail row as the detail value: row 1 gives 1, just
    // as row 2 gives 2 in okApplies and row 4 gives 4 in doubleClickIsOk. With a conflict, exactly
    // one message is shown and the neume is unchanged.
    if (message.isEmpty()) {
        QVERIFY(prompter_.messages.isEmpty());
        QVERIFY(!stayedOpen);
        QVERIFY(changed);
        QCOMPARE(n.details.toInt(), qint16(1));
    } else {
        QCOMPARE(prompter_.messages, QStringList{message});
        QVERIFY(stayedOpen);
        QVERIFY(!changed);
        QCOMPARE(n, before);
    }
    // Empties the shared prompter so the next data row starts with no messages.
    prompter_.messages.clear();
}

void TestUiNeumeDetailsDialog::focusRules() {
    NeumeDetailsDialog dialog;
    dialog.showForm(fillDetailsForm(threeNotes(), catalogue_));
    activate(dialog);
    auto* detlist = child<QListWidget>(dialog, "detlist");
    auto* other = child<QLineEdit>(dialog, "Othertext");

    // A mark button: the empty detail item, no other-length text.
    detlist->setCurrentRow(3);
    other->setText("odd");
    child<QRadioButton>(dialog, "t(2)")->setFocus();
    QCOMPARE(detlist->selectedItems().size(), 1);
    QCOMPARE(detlist->row(detlist->selectedItems().first()), 0);
    QVERIFY(other->text().isEmpty());

    // Other Length: the empty detail item, no c, t, epi or long marks; blank stays.
    child<QRadioButton>(dialog, "c(1)")->setChecked(true);
    child<QRadioButton>(dialog, "blank(2)")->setChecked(true);
    child<QRadioButton>(dialog, "longo(3)")->setChecked(true);
    detlist->setCurrentRow(2);
    other->setFocus();
    QCOMPARE(detlist->row(detlist->selectedItems().first()), 0);
    QVERIFY(!child<QRadioButton>(dialog, "c(1)")->isChecked());
    QVERIFY(!child<QRadioButton>(dialog, "longo(3)")->isChecked());
    QVERIFY(child<QRadioButton>(dialog, "blank(2)")->isChecked());

    // Other Interval: no interval list keeps a selection.
    child<QListWidget>(dialog, "Intlist(1)")->setCurrentRow(2);
    child<QListWidget>(dialog, "Intlist(3)")->setCurrentRow(0);
    child<QLineEdit>(dialog, "OthIntText")->setFocus();
    for (int i = 1; i <= 7; ++i)
        QVERIFY(child<QListWidget>(dialog, QString("Intlist(%1)").arg(i))
                    ->selectedItems()
                    .isEmpty());
    // ... and the length side is left alone.
    QVERIFY(child<QRadioButton>(dialog, "blank(2)")->isChecked());

    // A blank button has no focus rule.
    detlist->setCurrentRow(4);
    child<QRadioButton>(dialog, "blank(1)")->setFocus();
    QCOMPARE(detlist->row(detlist->selectedItems().first()), 4);
}

// Detail row 2 (t) is stored as 2. Row 4 (i) of column 3's list is stored as "i3", the interval
// code followed by its note number, in the same form as "a2iv4". Applying the dialog also sets
// note 1 to Long and note 3 to "-", as the checks show.
void TestUiNeumeDetailsDialog::okApplies() {
    Neume n = threeNotes();
    NeumeDetailsDialog dialog;
    const bool changed = runWith(dialog, n, [&] {
        child<QListWidget>(dialog, "detlist")->setCurrentRow(2);  // t
        child<QListWidget>(dialog, "Intlist(3)")->setCurrentRow(4);  // i
        QTest::mouseClick(child<QPushButton>(dialog, "Command1"), Qt::LeftButton);
    });
    QVERIFY(changed);
    QCOMPARE(n.details.toInt(), qint16(2));
    QCOMPARE(n.intervals, QString("i3"));
    QCOMPARE(lengthWord(n.note(1).length), QString("Long"));
    QCOMPARE(relPosSymbol(n.note(3).relPos), QString("-"));

    // Reopened: the dialog shows what was stored, and OK changes nothing more.
    const Neume stored = n;
    bool shownT = false;
    const bool again = runWith(dialog, n, [&] {
        auto* detlist = child<QListWidget>(dialog, "detlist");
        shownT = detlist->currentRow() == 2 && detlist->currentItem()->isSelected();
        QTest::mouseClick(child<QPushButton>(dialog, "Command1"), Qt::LeftButton);
    });
    QVERIFY(shownT);
    QVERIFY(!again);
    QCOMPARE(n, stored);
}

// doItemsLayout makes the item geometry valid before the dialog has painted, so visualItemRect
// gives the real centre of row 4. A single click followed by a double click there applies row 4
// and closes the dialog, as OK would.
void TestUiNeumeDetailsDialog::doubleClickIsOk() {
    Neume n = threeNotes();
    NeumeDetailsDialog dialog;
    const bool changed = runWith(dialog, n, [&] {
        auto* detlist = child<QListWidget>(dialog, "detlist");
        detlist->doItemsLayout();
        const QPoint where = detlist->visualItemRect(detlist->item(4)).center();  // long
        QTest::mouseClick(detlist->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(detlist->viewport(), Qt::LeftButton, {}, where);
    });
    QVERIFY(changed);
    QCOMPARE(n.details.toInt(), qint16(4));
    QVERIFY(!dialog.isVisible());
}

void TestUiNeumeDetailsDialog::cancelAndCloseBoxChangeNothing_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

// The neume begins with intervals "a2"; the detail and interval selections made in the dialog must
// all be discarded.
void TestUiNeumeDetailsDialog::cancelAndCloseBoxChangeNothing() {
    QFETCH(bool, closeBox);
    Neume n = threeNotes();
    n.intervals = "a2";
    const Neume before = n;
    NeumeDetailsDialog dialog;
    const bool changed = runWith(dialog, n, [&] {
        child<QListWidget>(dialog, "detlist")->setCurrentRow(1);
        child<QListWidget>(dialog, "Intlist(2)")->setCurrentRow(3);
        // close() sends the same close event as the title bar's close box, so both rows end
        // without applying.
        if (closeBox)
            dialog.close();
        else
            QTest::mouseClick(child<QPushButton>(dialog, "Command2"), Qt::LeftButton);
    });
    QVERIFY(!changed);
    QCOMPARE(n, before);
    QVERIFY(!dialog.isVisible());
}

}  // namespace test_ui_neume_details_dialog

QTEST_MAIN(test_ui_neume_details_dialog::TestUiNeumeDetailsDialog)
#include "test_ui_neume_details_dialog.moc"

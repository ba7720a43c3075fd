// Every command stores the edit pending in the field being typed in before it runs,
// whichever way it is started: a menu opened with the mouse or with the Alt keys, a
// shortcut, a button.
#include "support/quiet_messages.h"
#include "entry/ui/data_entry_window.h"
#include "program_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace test_ui_pending_edits {

using namespace chant;
using namespace chanttest;

namespace {

// The value the store holds for the field named `field`.
QString storedFor(const ChantStore& store, const QString& field) {
    const Chant& chant = store.chant(1);
    if (field == QLatin1String("Text1"))
        return chant.fullName;
    if (field == QLatin1String("Text2"))
        return chant.shortName;
    const int s = field == QLatin1String("SylText(2)") ? 2 : 4;
    return chant.hasSyllable(s) ? chant.syllable(s).text : QStringLiteral("(no syllable %1)").arg(s);
}

}  // namespace

class TestUiPendingEdits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installQuietMessageHandler(); }
    void storedBeforeTheCommand_data();
    void storedBeforeTheCommand();
};

void TestUiPendingEdits::storedBeforeTheCommand_data() {
    // The chant has three syllables: SylText(4) is the Add column, where typing adds one.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("how");  // "mouse", "keys", "shortcut", "button"
    QTest::addColumn<QString>("what");  // menu and item, the keys, or the button's name

    QTest::newRow("full name, Neume > Add with the mouse") << "Text1" << "mouse" << "Neume/Add";
    QTest::newRow("syllable, Neume > Add with the mouse") << "SylText(2)" << "mouse" << "Neume/Add";
    QTest::newRow("Add column, Note > Add with the mouse") << "SylText(4)" << "mouse" << "Note/Add";
    QTest::newRow("short name, Note > Add with the mouse") << "Text2" << "mouse" << "Note/Add";
    QTest::newRow("syllable, Neume > Add with Alt+N, A") << "SylText(2)" << "keys" << "NA";
    QTest::newRow("Add column, Syllable > Add with Alt+S, A") << "SylText(4)" << "keys" << "SA";
    QTest::newRow("syllable, Chant > Add with the mouse") << "SylText(2)" << "mouse" << "Chant/Add";
    QTest::newRow("syllable, Ctrl+S") << "SylText(2)" << "shortcut" << "Ctrl+S";
    QTest::newRow("Add column, Ctrl+S") << "SylText(4)" << "shortcut" << "Ctrl+S";
    QTest::newRow("full name, the Display Neumes button") << "Text1" << "button" << "displayy";
    QTest::newRow("syllable, the Enter Notes button") << "SylText(2)" << "button" << "EnterNotes";
}

void TestUiPendingEdits::storedBeforeTheCommand() {
    QFETCH(QString, field);
    QFETCH(QString, how);
    QFETCH(QString, what);
    Chant chant = chantOf(3);
    chant.syllable(1).neumes.push_back(smallCatalogue().neumeTemplate(2));
    Started s({chant});
    const QString file = s.program->paths.chantFilePath;
    QVERIFY(!file.isEmpty());

    auto* edit = s.form()->findChild<QLineEdit*>(field);
    QVERIFY(edit);
    typeInto(edit, QStringLiteral("typed"));
    QVERIFY(edit->hasFocus());
    QCOMPARE(storedFor(s.chants(), field) == QLatin1String("typed"), false);

    if (how == QLatin1String("mouse")) {
        const QStringList path = what.split(QLatin1Char('/'));
        QVERIFY(chooseWithMouse(s.frame(), path.at(0), path.at(1)));
    } else if (how == QLatin1String("keys")) {
        QVERIFY(chooseWithKeys(s.frame(), what.at(0), what.at(1)));
    } else if (how == QLatin1String("shortcut")) {
        press(Qt::Key_S, Qt::ControlModifier);
    } else {
        auto* button = s.form()->findChild<QPushButton*>(what);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QTRY_COMPARE(storedFor(s.chants(), field), QStringLiteral("typed"));
    if (how == QLatin1String("shortcut")) {
        // Saved with it, to the file the program was started with.
        ChantStore back;
        QVERIFY(readChantFile(file, s.program->catalogue, back, {}, nullptr));
        QCOMPARE(storedFor(back, field), QStringLiteral("typed"));
    }
}

}  // namespace test_ui_pending_edits

QTEST_MAIN(test_ui_pending_edits::TestUiPendingEdits)
#include "test_ui_pending_edits.moc"

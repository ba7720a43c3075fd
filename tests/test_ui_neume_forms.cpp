// The forms of a neume as the started program makes them: a palette button gives the
// lengths of its detail and the first note's position, and its tooltip says what it adds;
// Liquescent on a type whose liquescent form sings one note more adds that note; and Fast
// forward and Fast backward say why they stay.
#include "support/quiet_messages.h"
#include "entry/ui/data_entry_window.h"
#include "model/vocabularies.h"
#include "program_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

namespace test_ui_neume_forms {

using namespace chant;
using namespace chanttest;

namespace {

QPushButton* paletteButtonSaying(Started& s, const QString& tooltip) {
    for (int j = 1; QPushButton* b = s.form()->paletteButton(j); ++j)
        if (b->toolTip() == tooltip)
            return b;
    return nullptr;
}

QStringList lengthsOf(const Neume& neume) {
    QStringList out;
    for (const Note& note : neume.notes)
        out << lengthWord(note.length);
    return out;
}

template <typename T>
T* control(Started& s, const QString& name) {
    return s.form()->findChild<T*>(name);
}

}  // namespace

class TestUiNeumeForms : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installQuietMessageHandler(); }
    void paletteButtonGivesItsDetailsLengths_data();
    void paletteButtonGivesItsDetailsLengths();
    void liquescentFormWithANoteMore_data();
    void liquescentFormWithANoteMore();
    void fastMovesSayWhyTheyStay();
};

void TestUiNeumeForms::paletteButtonGivesItsDetailsLengths_data() {
    QTest::addColumn<QString>("before");   // the type of the neume before
    QTest::addColumn<QString>("tooltip");  // of the button clicked
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("lengths");
    QTest::addColumn<QString>("firstNote");
    QTest::newRow("plain virga after a punctum rises")
        << "punctum" << "virga" << "virga" << QStringList{"Normal"} << "+";
    QTest::newRow("virga c") << "punctum" << "virga, c (celeriter)" << "virga"
                             << QStringList{"Short"} << "+";
    QTest::newRow("clivis, episema on the last note")
        << "punctum" << "clivis, episema on the last note" << "clivis"
        << QStringList{"Normal", "Long"} << "?";
    QTest::newRow("climacus with tractulus notes, after a punctum")
        << "punctum" << "climacus, with tractulus notes" << "climacus"
        << QStringList{"Normal", "Long", "Long"} << "+";
    QTest::newRow("tractulus t, after a virga")
        << "virga" << "tractulus, t (tenete)" << "tractulus" << QStringList{"Long"} << "-";
    QTest::newRow("pes quadratus") << "virga" << "pes, quadratus" << "pes"
                                   << QStringList{"Long", "Long"} << "?";
    QTest::newRow("liquescent pes") << "virga" << "pes, liquescent" << "pes"
                                    << QStringList{"Normal", "Normal"} << "?";
}

// Clicked, the button appends the neume as choosing its type by name and then its detail
// in Neume Details would have made it.
void TestUiNeumeForms::paletteButtonGivesItsDetailsLengths() {
    QFETCH(QString, before);
    QFETCH(QString, tooltip);
    QFETCH(QString, type);
    QFETCH(QStringList, lengths);
    QFETCH(QString, firstNote);
    Started s(Catalogue::Shipped);
    const NeumeCatalogue& catalogue = s.program->catalogue;
    Chant chant = chantOf(1);
    chant.syllable(1).neumes.push_back(catalogue.neumeTemplate(catalogue.findType(before)));
    s.chants().chants = {chant};
    s.chants().currentChant = 1;
    s.form()->document().columns().resetSyllableWindow();
    s.form()->showChant(1);

    QPushButton* button = paletteButtonSaying(s, tooltip);
    QVERIFY2(button, qPrintable(tooltip));
    QTest::mouseClick(button, Qt::LeftButton);

    const Syllable& syllable = s.chants().chant(1).syllable(1);
    QCOMPARE(int(syllable.neumeCount()), 2);
    const Neume& added = syllable.neume(2);
    QCOMPARE(catalogue.neumeName(added.typeIndex), type);
    QCOMPARE(lengthsOf(added), lengths);
    QCOMPARE(relPosSymbol(added.note(1).relPos), firstNote);
    // The note columns show it.
    QCOMPARE(s.form()->noteLength(1)->currentText(), lengths.first());
    QCOMPARE(s.form()->notePosition(1)->currentText(), firstNote);
}

void TestUiNeumeForms::liquescentFormWithANoteMore_data() {
    QTest::addColumn<int>("type");  // of the small catalogue
    QTest::addColumn<int>("notes");
    QTest::addColumn<int>("liquescentNotes");
    QTest::newRow("virga: augmentive vi>") << 2 << 1 << 2;
    QTest::newRow("clivis: diminutive cl~") << 3 << 2 << 2;
    QTest::newRow("punctum: no liquescent glyph") << 1 << 1 << 1;
}

// Ticking Liquescent adds the note the liquescent form sings; unticking takes it away;
// Undo takes back each.
void TestUiNeumeForms::liquescentFormWithANoteMore() {
    QFETCH(int, type);
    QFETCH(int, notes);
    QFETCH(int, liquescentNotes);
    Started s({chantWithTypes(QStringLiteral("Ky"), {{type}})});
    QFile table(s.paths.appPath + QStringLiteral("/neumes.nabc"));
    QVERIFY(table.open(QIODevice::WriteOnly));
    table.write("type punctum pu\ntype virga vi liquescent vi>\ntype clivis cl liquescent cl~\n");
    table.close();

    auto* liquescent = control<QCheckBox>(s, QStringLiteral("Liq(1)"));
    QVERIFY(liquescent && liquescent->isEnabled());
    const auto neume = [&s]() -> const Neume& { return s.chants().chant(1).syllable(1).neume(1); };
    QTest::mouseClick(liquescent, Qt::LeftButton, {}, QPoint(6, liquescent->height() / 2));
    QVERIFY(neume().liquescent);
    QCOMPARE(int(neume().noteCount()), liquescentNotes);
    QCOMPARE(s.form()->notePosition(2)->isEnabled(), liquescentNotes >= 2);
    if (liquescentNotes > notes) {
        QCOMPARE(relPosSymbol(neume().notes.back().relPos), QStringLiteral("?"));
        QCOMPARE(s.form()->notePosition(liquescentNotes)->isEnabled(), true);
    }

    QCOMPARE(focused(), static_cast<QWidget*>(liquescent));
    press(Qt::Key_Space);
    QVERIFY(!neume().liquescent);
    QCOMPARE(int(neume().noteCount()), notes);

    press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(neume().liquescent);
    QCOMPARE(int(neume().noteCount()), liquescentNotes);
    press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!neume().liquescent);
    QCOMPARE(int(neume().noteCount()), notes);
}

// Without a verse to go to, the buttons say so in the status bar.
void TestUiNeumeForms::fastMovesSayWhyTheyStay() {
    Chant chant = chantOf(8);
    for (Syllable& syllable : chant.syllables)
        syllable.verse = false;
    Started s({chant});
    QStatusBar* status = s.frame()->statusBar();
    auto* forward = control<QPushButton>(s, QStringLiteral("FastForward"));
    auto* backward = control<QPushButton>(s, QStringLiteral("fastBack"));

    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(status->currentMessage(),
             QStringLiteral("Fast forward: no verse begins after syllable 1."));
    QCOMPARE(int(s.form()->document().columns().syllableAt[1]), 1);

    QTest::mouseClick(control<QPushButton>(s, QStringLiteral("SEnd")), Qt::LeftButton);
    QVERIFY(backward->isEnabled());
    const int selected = s.form()->document().columns().selectedSyllable();
    QTest::mouseClick(backward, Qt::LeftButton);
    QCOMPARE(status->currentMessage(),
             QStringLiteral("Fast backward: no verse begins before syllable %1.").arg(selected));

    // With a verse to go to, the move says nothing.
    status->clearMessage();
    s.chants().chant(1).syllable(2).verse = true;
    QTest::mouseClick(backward, Qt::LeftButton);
    QCOMPARE(int(s.form()->document().columns().selectedSyllable()), 2);
    QCOMPARE(status->currentMessage(), QString());
}

}  // namespace test_ui_neume_forms

QTEST_MAIN(test_ui_neume_forms::TestUiNeumeForms)
#include "test_ui_neume_forms.moc"

// Chant > Properties in the started program: opened with Ctrl+Shift+P and from the Chant
// menu with the mouse, fields typed with the keys, the folio chosen from the facsimile's
// page labels, a further pair added, OK one step of Undo and Redo, Cancel nothing; Save
// writes the properties beside the chant file and a new start reads them back; the
// statistics and the search keep to a genre chosen from the chants' genres.
#include "analysis/ui/search_panel.h"
#include "analysis/ui/statistics_window.h"
#include "app/analysis_windows.h"
#include "facsimile/facsimile_saving.h"
#include "files/file_saver.h"
#include "program_fixture.h"
#include "properties/properties_file.h"
#include "properties/ui/chant_properties_dialog.h"
#include "support/support.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace test_ui_chant_properties {

using namespace chant;
using chanttest::Started;
using chanttest::press;
using chanttest::type;

namespace {

// Runs `act` on the properties dialog once it shows (it is modal: the command that opens
// it waits for it). A dialog still open after ten seconds is rejected so that no test
// hangs. Returns at once; `done` is set once `act` ran.
void whenDialogShows(const std::function<void(ChantPropertiesDialog*)>& act, bool& done) {
    done = false;
    auto* poll = new QTimer;
    auto* waited = new int(0);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, act, &done] {
        auto* dialog = qobject_cast<ChantPropertiesDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (++*waited > 1000) {
                qWarning("the properties dialog did not show");
                poll->deleteLater();
                delete waited;
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        delete waited;
        QTimer::singleShot(10000, dialog, [dialog] {
            if (dialog->isVisible()) {
                qWarning("the properties dialog did not close");
                dialog->reject();
            }
        });
        // The off-screen display activates no window by itself, as a window manager would.
        dialog->activateWindow();
        // Keys go where the focus is: into the dialog, once it holds the focus.
        if (!QTest::qWaitFor(
                [dialog] {
                    return dialog->isActiveWindow() && QApplication::focusWidget() &&
                           dialog->isAncestorOf(QApplication::focusWidget());
                },
                5000))
            qWarning("the properties dialog did not take the focus");
        act(dialog);
        done = true;
    });
    poll->start(10);
}

QPushButton* dialogButton(QDialog* dialog, QDialogButtonBox::StandardButton which) {
    auto* box = dialog->findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}

// Two chants of Cod. Sang. 359 written as the program saves them, the first with a
// facsimile of two pages and a genre, the second a communion.
QString writeCollection(const QString& folder) {
    Chant alleluia = chanttest::chantWithTypes(QStringLiteral("Alleluia"), {{1}, {2}, {3}});
    alleluia.fullName = QStringLiteral("Alleluia Dies sanctificatus");
    alleluia.facsimile.pages.push_back(
        {QStringLiteral("https://example.org/iiif/csg-0359/p33.jpg"), QStringLiteral("p. 33"), 0, 0});
    alleluia.facsimile.pages.push_back(
        {QStringLiteral("https://example.org/iiif/csg-0359/p34.jpg"), QStringLiteral("p. 34"), 0, 0});
    alleluia.properties.set(PropertyField::Genre, QStringLiteral("Alleluia"));
    Chant communion = chanttest::chantWithTypes(QStringLiteral("Viderunt"), {{1}, {1}});
    communion.properties.set(PropertyField::Genre, QStringLiteral("Communio"));
    const QString path = folder + QStringLiteral("/nativitas.cht");
    FileSaver saver(path);
    QString error;
    if (!writeChantsAndFacsimile(saver, {alleluia, communion}, chanttest::smallCatalogue(), &error))
        qFatal("%s", qPrintable(error));
    return path;
}

}  // namespace

class TestUiChantProperties : public QObject {
    Q_OBJECT
private slots:
    void typedFieldsAreOneStepOfUndo();
    void pairsAndCancel();
    void savedBesideTheChantFileAndReadAtStart();
    void statisticsAndSearchKeepToAGenre();
};

void TestUiChantProperties::typedFieldsAreOneStepOfUndo() {
    QTemporaryDir files;
    QVERIFY(files.isValid());
    Started s(chanttest::Catalogue::Small, files.filePath(QStringLiteral("data")),
              {writeCollection(files.path())});
    QCOMPARE(s.chants().chantCount(), qint16(2));
    const ChantProperties before = s.chants().chant(1).properties;
    QStringList offeredFolios;
    bool done = false;
    whenDialogShows(
        [&](ChantPropertiesDialog* dialog) {
            // The first field has the focus: the siglum; then the folio, whose list offers
            // the labels of the facsimile's pages.
            type(QStringLiteral("CH-SGs 359"));
            press(Qt::Key_Tab);
            auto* folio = qobject_cast<QComboBox*>(chanttest::focused());
            if (!folio)
                folio = dialog->findChild<QComboBox*>(QStringLiteral("Property_folio"));
            for (int i = 0; i < folio->count(); ++i)
                offeredFolios << folio->itemText(i);
            press(Qt::Key_Down);  // "p. 33"
            press(Qt::Key_Down);  // "p. 34"
            press(Qt::Key_Tab);
            type(QStringLiteral("1"));  // position
            press(Qt::Key_Tab);
            type(QStringLiteral("g01099"));
            press(Qt::Key_Tab);  // genre: Alleluia already
            press(Qt::Key_Tab);
            type(QStringLiteral("Missa"));
            press(Qt::Key_Tab);
            type(QStringLiteral("Nativitas Domini"));
            press(Qt::Key_Tab);
            type(QStringLiteral("2"));
            QTest::mouseClick(dialogButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        },
        done);
    // Ctrl+Shift+P, as a person presses it in the data-entry window.
    QTest::keyClick(chanttest::focused(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(done);
    QCOMPARE(offeredFolios, QStringList({QStringLiteral("p. 33"), QStringLiteral("p. 34")}));
    const ChantProperties& p = s.chants().chant(1).properties;
    QCOMPARE(p.value(PropertyField::Siglum), QStringLiteral("CH-SGs 359"));
    QCOMPARE(p.value(PropertyField::Folio), QStringLiteral("p. 34"));
    QCOMPARE(p.value(PropertyField::Position), QStringLiteral("1"));
    QCOMPARE(p.value(PropertyField::CantusId), QStringLiteral("g01099"));
    QCOMPARE(p.value(PropertyField::Genre), QStringLiteral("Alleluia"));
    QCOMPARE(p.value(PropertyField::Office), QStringLiteral("Missa"));
    QCOMPARE(p.value(PropertyField::Feast), QStringLiteral("Nativitas Domini"));
    QCOMPARE(p.value(PropertyField::Mode), QStringLiteral("2"));
    // The genre the chant had keeps its place, before the new fields.
    QCOMPARE(p.entries().front().key, QStringLiteral("genre"));
    const ChantProperties after = p;
    QVERIFY(s.program->document.isUnsaved());

    // One step: Undo takes every field back at once, Redo brings them again.
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("Edit"),
                                       QStringLiteral("Undo Chant properties")));
    QTRY_COMPARE(s.chants().chant(1).properties, before);
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("Edit"),
                                       QStringLiteral("Redo Chant properties")));
    QTRY_COMPARE(s.chants().chant(1).properties, after);
}

void TestUiChantProperties::pairsAndCancel() {
    QTemporaryDir files;
    QVERIFY(files.isValid());
    Started s(chanttest::Catalogue::Small, files.filePath(QStringLiteral("data")),
              {writeCollection(files.path())});
    // A pair added with the button and the keys, the notes over two lines; from the menu.
    bool done = false;
    whenDialogShows(
        [&](ChantPropertiesDialog* dialog) {
            auto* notes = dialog->findChild<QPlainTextEdit*>(QStringLiteral("Property_notes"));
            QTest::mouseClick(notes->viewport(), Qt::LeftButton);
            if (!notes->hasFocus())
                notes->setFocus(Qt::MouseFocusReason);
            type(QStringLiteral("Over an erasure."));
            press(Qt::Key_Return);
            type(QStringLiteral("See p. 35."));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("AddPair")),
                              Qt::LeftButton);
            // The key's cell is being edited.
            QTRY_VERIFY(chanttest::focused() != nullptr);
            type(QStringLiteral("nabc-source"));
            press(Qt::Key_Tab);
            type(QStringLiteral("CH-SGs 359, p. 34"));
            press(Qt::Key_Return);
            QTest::mouseClick(dialogButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        },
        done);
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("Chant"),
                                       QStringLiteral("Properties")));
    QTRY_VERIFY(done);
    const ChantProperties& p = s.chants().chant(1).properties;
    QCOMPARE(p.value(PropertyField::Notes), QStringLiteral("Over an erasure.\nSee p. 35."));
    QCOMPARE(p.pairs().size(), size_t(1));
    QCOMPARE(p.pairs()[0].key, QStringLiteral("nabc-source"));
    QCOMPARE(p.pairs()[0].value, QStringLiteral("CH-SGs 359, p. 34"));

    // Cancel after typing: nothing changes and no step is added.
    const ChantProperties kept = p;
    const QString undoText = s.program->document.history().canUndo()
                                 ? s.program->document.history().undoName()
                                 : QString();
    whenDialogShows(
        [&](ChantPropertiesDialog* dialog) {
            type(QStringLiteral("CH-Es 121"));
            QTest::mouseClick(dialogButton(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        },
        done);
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("Chant"),
                                       QStringLiteral("Properties")));
    QTRY_VERIFY(done);
    QCOMPARE(s.chants().chant(1).properties, kept);
    QCOMPARE(s.program->document.history().undoName(), undoText);
}

void TestUiChantProperties::savedBesideTheChantFileAndReadAtStart() {
    QTemporaryDir files;
    QVERIFY(files.isValid());
    const QString path = writeCollection(files.path());
    {
        Started s(chanttest::Catalogue::Small, files.filePath(QStringLiteral("data")), {path});
        bool done = false;
        whenDialogShows(
            [&](ChantPropertiesDialog* dialog) {
                type(QStringLiteral("CH-SGs 359"));
                QTest::mouseClick(dialogButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
            },
            done);
        QTest::keyClick(chanttest::focused(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(done);
        const QString saved = files.filePath(QStringLiteral("saved.cht"));
        s.prompter.savePaths.enqueue(saved);
        QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("Save As")));
        QTRY_VERIFY(QFileInfo::exists(propertiesPathFor(saved)));
        QVERIFY(chanttest::fileBytes(propertiesPathFor(saved))
                    .startsWith("chant-entry properties 1\nchant 1\ngenre \"Alleluia\"\n"
                                "siglum \"CH-SGs 359\"\nchant 2\ngenre \"Communio\"\n"));
    }
    Started again(chanttest::Catalogue::Small, files.filePath(QStringLiteral("data-again")),
                  {files.filePath(QStringLiteral("saved.cht"))});
    QCOMPARE(again.chants().chant(1).properties.value(PropertyField::Siglum),
             QStringLiteral("CH-SGs 359"));
    QVERIFY2(again.prompter.messages.isEmpty(), qPrintable(again.prompter.messages.join(" | ")));

    // A properties file that cannot be read is told; the chants open without it.
    QVERIFY(chanttest::writeFile(propertiesPathFor(path), "chant-entry properties 1\nmode 1\n"));
    Started broken(chanttest::Catalogue::Small, files.filePath(QStringLiteral("data-broken")), {path});
    QCOMPARE(broken.chants().chantCount(), qint16(2));
    QVERIFY(broken.chants().chant(1).properties.isEmpty());
    QVERIFY2(broken.prompter.messages.join(" | ").contains(
                 QStringLiteral("nativitas.properties:2: expected \"chant NUMBER\" before")),
             qPrintable(broken.prompter.messages.join(" | ")));
}

void TestUiChantProperties::statisticsAndSearchKeepToAGenre() {
    QTemporaryDir files;
    QVERIFY(files.isValid());
    Started s(chanttest::Catalogue::Small, files.filePath(QStringLiteral("data")),
              {writeCollection(files.path())});
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("Chant"), QStringLiteral("Statistics")));
    StatisticsWindow* window = s.program->analysisWindows()->statisticsWindow();
    QVERIFY(window);
    auto* scope = window->findChild<QComboBox*>(QStringLiteral("Scope"));
    QTest::keyClick(window->table(), Qt::Key_O, Qt::AltModifier);  // "Count:"
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(scope));
    QTest::keyClick(scope, Qt::Key_Down);  // All chants
    QCOMPARE(window->summary(), QStringLiteral("All chants: 5 syllables, 5 neumes, 6 notes"));
    auto* genre = window->findChild<QComboBox*>(QStringLiteral("StatisticsGenre"));
    QVERIFY(genre);
    QVERIFY(genre->isEnabled());
    QCOMPARE(genre->count(), 3);  // Any genre, Alleluia, Communio
    QTest::keyClick(scope, Qt::Key_G, Qt::AltModifier);  // "Genre:"
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(genre));
    QTest::keyClick(genre, Qt::Key_Down);
    QTest::keyClick(genre, Qt::Key_Down);  // Communio
    QCOMPARE(window->summary(), QStringLiteral("1 of 2 chants: 2 syllables, 2 neumes, 2 notes"));

    // The statistics window in front shows no Chant menu; its keys still work.
    QTest::keyClick(chanttest::focused(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(s.program->analysisWindows()->searchPanel());
    SearchPanel* search = s.program->analysisWindows()->searchPanel();
    type(QStringLiteral("s"));
    press(Qt::Key_Return);
    // "s1", "s2", ... in both chants; then those of the Alleluia alone.
    QTRY_COMPARE(search->message(), QStringLiteral("5 matches."));
    auto* searchGenre = search->findChild<QComboBox*>(QStringLiteral("SearchGenre"));
    QVERIFY(searchGenre);
    QTest::keyClick(chanttest::focused(), Qt::Key_G, Qt::AltModifier);  // "Genre:"
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(searchGenre));
    QTest::keyClick(searchGenre, Qt::Key_Down);  // Alleluia
    QCOMPARE(search->message(), QStringLiteral("3 matches."));
}

}  // namespace test_ui_chant_properties

QTEST_MAIN(test_ui_chant_properties::TestUiChantProperties)
#include "test_ui_chant_properties.moc"

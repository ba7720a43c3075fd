// File > Import GABC and File > Export as a user reaches them: the started program, the
// menus opened from the frame's menu bar with Alt and the underlined letters, the save and
// open dialogs (scripted), the files written, the warnings in one list, and the import as
// one step of the edit history.
#include "app/interchange_menu.h"
#include "app/main_frame.h"
#include "entry/ui/data_entry_window.h"
#include "program_fixture.h"
#include "support/file_size_limit.h"
#include "support/quiet_messages.h"
#include "support/support.h"

#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QtTest>

namespace test_ui_interchange_menu {

using namespace chant;
using chanttest::Started;
using chanttest::fileBytes;
using chanttest::writeFile;

namespace {

// Opens the frame's menu bar with Alt and the first key, then presses each further key in
// the menu that is open (a submenu opens on its letter, an item runs on its letter).
bool chooseFromMenuBar(Started& s, const QList<Qt::Key>& keys) {
    // The frame has the keyboard again after a menu closed (with no window manager off
    // screen, the user's click into the frame does that).
    QApplication::setActiveWindow(s.frame());
    if (!QTest::qWaitForWindowActive(s.frame()))
        return false;
    QTest::keyClick(s.frame(), keys.first(), Qt::AltModifier);
    QWidget* open = nullptr;
    for (qsizetype i = 1; i < keys.size(); ++i) {
        if (!QTest::qWaitFor([&] {
                QWidget* popup = QApplication::activePopupWidget();
                return popup && popup != open;
            }))
            return false;
        open = QApplication::activePopupWidget();
        QTest::keyClick(open, keys[i]);
    }
    return QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; });
}

// The test catalogue's NABC table, beside it in the application folder.
void writeTable(Started& s, const QByteArray& table = "plain c lsc3\n"
                                                      "type punctum pu\n"
                                                      "type virga vi liquescent vi>\n"
                                                      "type clivis cl\n") {
    QVERIFY(writeFile(s.paths.appPath + QStringLiteral("/neumes.nabc"), table));
}

// One chant "Ky": a virga on f and a clivis on h and g; made current and shown.
void showChant(Started& s) {
    Chant c = chanttest::chantOf(2, QStringLiteral("Ky"));
    Neume virga = s.program->catalogue.neumeTemplate(2);
    virga.notes.front().mark = 'f';
    Neume clivis = s.program->catalogue.neumeTemplate(3);
    clivis.notes[0].mark = 'h';
    clivis.notes[1].mark = 'g';
    c.syllable(1).neumes = {virga, clivis};
    s.program->store.chants = {c};
    s.program->store.currentChant = 1;
    s.form()->document().columns().resetSyllableWindow();
    s.form()->showChant(1);
}

}  // namespace

class TestUiInterchangeMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { chanttest::installQuietMessageHandler(); }
    void menuItems();
    void exportGabc();
    void exports_data();
    void exports();
    void pendingEditIsExported();
    void warningsInOneList();
    void pdfOnPrintSetupPages();
    void failedWriteKeepsTheFile_data();
    void failedWriteKeepsTheFile();
    void nothingToExport();
    void midiOfTheCurrentChant();
    void cancelledDialogWritesNothing();
    void importGabcIsOneStep();
    void scoreThatCannotBeRead();
    void scholarsScoreComesInWhole();
    void meiExportedAndImportedBack();
    void volpianoOfAllChants();
};

void TestUiInterchangeMenu::menuItems() {
    Started s;
    QVERIFY(s.program);
    QMenu* file = s.form()->menuItem(QStringLiteral("mnuFileMenu"))->menu();
    QStringList captions;
    for (QAction* a : file->actions())
        captions.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(captions, (QStringList{"Ne&w", "&Open...", "&Save...", "Save &As...", "-", "&Import GABC...",
                                    "Import &MEI...", "&Export", "-", "&PrintNeumes", "Print&Notes", "P&rint Setup",
                                    "-", "E&xit"}));
    QStringList exports;
    for (QAction* a : s.program->interchangeMenu()->exportMenu()->actions()) {
        if (!a->isSeparator())
            exports.append(a->text());
    }
    QCOMPARE(exports.size(), 14);
    QVERIFY(exports.contains(QStringLiteral("Cantus CSV of &All Chants...")));
}

void TestUiInterchangeMenu::exportGabc() {
    Started s;
    writeTable(s);
    showChant(s);
    const QString out = s.path(QStringLiteral("chants/ky.gabc"));
    s.prompter.savePaths.enqueue(out);
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_E, Qt::Key_G}));
    QTRY_VERIFY(QFileInfo::exists(out));
    const QByteArray gabc = fileBytes(out);
    QVERIFY2(gabc.startsWith("name: Chant Ky;\nshort-name: Ky;\nnabc-lines: 1;\n"), gabc.constData());
    QVERIFY2(gabc.contains("\ns1(f|vi|/hg|cl)"), gabc.constData());
    QVERIFY2(s.prompter.messages.isEmpty(), qPrintable(s.prompter.messages.join(QLatin1Char('\n'))));

    // The save dialog: the format's caption and filter, the short name in the documents folder.
    const FileDialogSettings shown = s.prompter.saveDialogs.last();
    QCOMPARE(shown.title, QStringLiteral("Export GABC"));
    QCOMPARE(shown.filter, QStringLiteral("GABC scores (*.gabc);;Any files (*)"));
    QCOMPARE(shown.fileName, s.paths.documentsPath + QStringLiteral("/Ky.gabc"));
    // Open and Save As keep their own settings.
    QVERIFY(s.prompter.dialog().title.isEmpty());
    QVERIFY(s.prompter.dialog().fileName != out);

    // The next export starts in the folder chosen last.
    s.prompter.savePaths.enqueue(QString());
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_E, Qt::Key_M}));
    QTRY_COMPARE(s.prompter.saveDialogs.size(), 2);
    QCOMPARE(s.prompter.saveDialogs.last().fileName, s.path(QStringLiteral("chants/chants.mei")));
}

void TestUiInterchangeMenu::exports_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("MEI of all chants") << Qt::Key_M << "mei" << QByteArray("<?xml");
    QTest::newRow("MEI of the current chant") << Qt::Key_C << "mei" << QByteArray("<?xml");
    QTest::newRow("PDF of neumes") << Qt::Key_P << "pdf" << QByteArray("%PDF");
    QTest::newRow("PDF of notes") << Qt::Key_N << "pdf" << QByteArray("%PDF");
    QTest::newRow("SVG of neumes") << Qt::Key_S << "svg" << QByteArray("<?xml");
    QTest::newRow("SVG of notes") << Qt::Key_T << "svg" << QByteArray("<?xml");
    QTest::newRow("PNG of neumes") << Qt::Key_U << "png" << QByteArray("\x89PNG");
    QTest::newRow("PNG of notes") << Qt::Key_E << "png" << QByteArray("\x89PNG");
}

void TestUiInterchangeMenu::exports() {
    QFETCH(Qt::Key, key);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, start);
    Started s;
    showChant(s);
    const QString out = s.path(QStringLiteral("chants/out.") + suffix);
    s.prompter.savePaths.enqueue(out);
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_E, key}));
    QTRY_VERIFY(QFileInfo::exists(out));
    const QByteArray bytes = fileBytes(out);
    QVERIFY(bytes.startsWith(start));
    QCOMPARE(s.prompter.saveDialogs.last().filter.left(3), suffix.toUpper());
    if (suffix == QLatin1String("mei") || suffix == QLatin1String("svg"))
        QVERIFY(bytes.contains("s2"));  // the syllable texts are there
    QVERIFY2(s.prompter.messages.isEmpty(), qPrintable(s.prompter.messages.join(QLatin1Char('\n'))));
}

void TestUiInterchangeMenu::pendingEditIsExported() {
    // A name typed into the full-name field is stored before the export reads the chant.
    Started s;
    writeTable(s);
    showChant(s);
    auto* text1 = s.form()->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(text1);
    text1->setFocus();
    QTRY_VERIFY(text1->hasFocus());
    text1->selectAll();
    QTest::keyClicks(text1, QStringLiteral("Kyrie typed"));
    const QString out = s.path(QStringLiteral("chants/typed.gabc"));
    s.prompter.savePaths.enqueue(out);
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_E, Qt::Key_G}));
    QTRY_VERIFY(QFileInfo::exists(out));
    QVERIFY(fileBytes(out).startsWith("name: Kyrie typed;\n"));
}

void TestUiInterchangeMenu::warningsInOneList() {
    Started s;
    writeTable(s, "type virga vi\n");  // no glyph for the clivis
    showChant(s);
    s.program->store.chant(1).syllable(2).neumes = {s.program->catalogue.neumeTemplate(3)};
    s.program->store.chant(1).syllable(1).neume(1).notes.front().mark = 'a';
    s.program->store.chant(1).syllable(2).neume(1).notes.front().mark = 'p';
    const QString out = s.path(QStringLiteral("chants/w.gabc"));
    s.prompter.savePaths.enqueue(out);
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_E, Qt::Key_G}));
    QTRY_COMPARE(s.prompter.lists.size(), 1);
    QVERIFY2(s.prompter.messages.isEmpty(), qPrintable(s.prompter.messages.join(QLatin1Char('\n'))));
    const auto& list = s.prompter.lists.first();
    QCOMPARE(list.heading, out + QStringLiteral(" was written; it could not hold everything:"));
    QCOMPARE(list.total, qint64(2));
    QStringList texts;
    for (const ListedMessage& m : list.messages) {
        texts.append(m.text);
        QCOMPARE(m.place, QStringLiteral("w.gabc"));
    }
    QVERIFY2(texts.join(QLatin1Char('\n')).contains(QStringLiteral("\"clivis\" has no NABC glyph")) &&
                 texts.join(QLatin1Char('\n')).contains(QStringLiteral("more than one staff holds")),
             qPrintable(texts.join(QLatin1Char('\n'))));
    QVERIFY(QFileInfo::exists(out));
}

void TestUiInterchangeMenu::pdfOnPrintSetupPages() {
    // The PDF is printed as Print prints: on the pages Print Setup chose.
    Started s;
    showChant(s);
    s.prompter.printerChoice = [](QPrinter& printer) {
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Landscape);
    };
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_R}));  // Print Setup
    QTRY_COMPARE(s.prompter.log, QStringList{"printer"});
    const QString out = s.path(QStringLiteral("chants/letter.pdf"));
    s.prompter.savePaths.enqueue(out);
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_E, Qt::Key_P}));
    QTRY_VERIFY(QFileInfo::exists(out));
    const QByteArray pdf = fileBytes(out);
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY2(pdf.contains("/MediaBox [0 0 792.000000 612.000000]"), pdf.mid(pdf.indexOf("/MediaBox"), 60).constData());
    // Only the export's own save dialog was shown: no printer, no second question.
    QCOMPARE(s.prompter.log, (QStringList{"printer", "save"}));
}

void TestUiInterchangeMenu::failedWriteKeepsTheFile_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("GABC") << Qt::Key_G << "big.gabc";
    QTest::newRow("MEI") << Qt::Key_M << "big.mei";
    QTest::newRow("PDF of notes") << Qt::Key_N << "big.pdf";
    QTest::newRow("PNG of neumes") << Qt::Key_U << "big.png";
}

void TestUiInterchangeMenu::failedWriteKeepsTheFile() {
    QFETCH(Qt::Key, key);
    QFETCH(QString, name);
    Started s;
    writeTable(s);
    showChant(s);
    // A chant whose export is larger than the disk can take.
    Chant& chant = s.program->store.chant(1);
    for (int i = 0; i < 300; ++i)
        chant.syllables.push_back(chant.syllable(1));
    const QString out = s.path(QStringLiteral("chants/") + name);
    QVERIFY(writeFile(out, "what the file held before"));
    s.prompter.savePaths.enqueue(out);

    bool chosen = false;
    bool told = false;
    if (!chanttest::withFileSizeLimit(4096, [&] {
            chosen = chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_E, key});
            told = QTest::qWaitFor([&] { return !s.prompter.messages.isEmpty(); });
        }))
        QSKIP("needs a file-size limit");
    QVERIFY(chosen);
    QVERIFY(told);

    QCOMPARE(s.prompter.messages, QStringList{out + QStringLiteral(": cannot be written: File too large")});
    QCOMPARE(fileBytes(out), QByteArray("what the file held before"));
    QCOMPARE(QDir(s.path(QStringLiteral("chants"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{name});
    QVERIFY(s.prompter.lists.isEmpty());
}

void TestUiInterchangeMenu::nothingToExport() {
    Started s;
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_E, Qt::Key_G}));
    QTRY_COMPARE(s.prompter.messages, QStringList{"No chant to export"});
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_E, Qt::Key_M}));
    QTRY_COMPARE(s.prompter.messages.size(), 2);
    QVERIFY(s.prompter.saveDialogs.isEmpty());
}

void TestUiInterchangeMenu::cancelledDialogWritesNothing() {
    Started s;
    showChant(s);
    s.prompter.savePaths.enqueue(QString());
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_E, Qt::Key_P}));
    QTRY_COMPARE(s.prompter.saveDialogs.size(), 1);
    QVERIFY(s.prompter.messages.isEmpty());
    QVERIFY(QDir(s.path(QStringLiteral("chants"))).isEmpty());
}

void TestUiInterchangeMenu::importGabcIsOneStep() {
    Started s;
    writeTable(s);
    showChant(s);
    const QString score = s.path(QStringLiteral("chants/in.gabc"));
    QVERIFY(writeFile(score, "name: Imported chant;\nnabc-lines: 1;\n%%\n(c4) A(f|vi) le(hg|cl) "
                             "(:) lu(ixf|pu)\n"));
    s.prompter.openPaths.enqueue(score);
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_I}));
    QTRY_COMPARE(s.program->store.chantCount(), 2);
    QCOMPARE(s.program->store.currentChant, 2);
    const Chant& chant = s.program->store.chant(2);
    QCOMPARE(chant.fullName, QStringLiteral("Imported chant"));
    QCOMPARE(chant.syllableCount(), 3);
    QVERIFY(chant.syllable(3).verse);
    QCOMPARE(s.form()->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(),
             QStringLiteral("Imported chant"));
    // The open dialog: its caption and filter; the warnings in one list.
    QCOMPARE(s.prompter.openDialogs.last().title, QStringLiteral("Import GABC"));
    QCOMPARE(s.prompter.openDialogs.last().filter, QStringLiteral("GABC scores (*.gabc);;Any files (*)"));
    QVERIFY(s.prompter.messages.isEmpty());
    QCOMPARE(s.prompter.lists.size(), 1);
    const auto& warnings = s.prompter.lists.first();
    QCOMPARE(warnings.heading, score + QStringLiteral(" was imported; what the chant could not take:"));
    QCOMPARE(warnings.total, qint64(1));
    QCOMPARE(warnings.messages.size(), size_t(1));
    QVERIFY2(warnings.messages[0].text.startsWith(QStringLiteral("flats, sharps")),
             qPrintable(warnings.messages[0].text));
    QCOMPARE(warnings.messages[0].place, QStringLiteral("in.gabc, line 4"));

    // Edit > Undo takes the import back.
    QCOMPARE(s.form()->document().history().undoName(), QStringLiteral("Import GABC"));
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_E, Qt::Key_U}));
    QTRY_COMPARE(s.program->store.chantCount(), 1);
}

void TestUiInterchangeMenu::scoreThatCannotBeRead() {
    Started s;
    writeTable(s);
    showChant(s);
    const QString score = s.path(QStringLiteral("chants/bad.gabc"));
    QVERIFY(writeFile(score, "name: Bad;\nnabc-lines: 1;\n%%\n(c4) A(f|vi) le)(f) mi(f\n"));
    s.prompter.openPaths.enqueue(score);
    const Chant before = s.program->store.chant(1);
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_I}));
    QTRY_COMPARE(s.prompter.messages.size(), 1);
    // Every error of the score in the one message, each with its line and column.
    QCOMPARE(s.prompter.messages.first(),
             score + QStringLiteral(":4: column 16: expected text or \"(\", got \")\"\n") +
                 score + QStringLiteral(":4: column 23: the notes opened here are not closed "
                                        "(expected \")\")"));
    QCOMPARE(s.program->store.chantCount(), 1);
    QVERIFY(s.program->store.chant(1) == before);
    QVERIFY(!s.form()->document().history().canUndo());
}

void TestUiInterchangeMenu::scholarsScoreComesInWhole() {
    Started s;
    // A table with a rule for Laon's uncinus, and a line for a type the catalogue lacks.
    writeTable(s, "plain c lsc3\ntype punctum pu\ntype virga vi liquescent vi>\n"
                  "type clivis cl\ntype stropha st\nglyph un punctum\nmodifier ~ liquescent\n");
    showChant(s);
    const QString score = s.path(QStringLiteral("chants/scholar.gabc"));
    QVERIFY(writeFile(score, "name: Scholar;\nnabc-lines: 1;\n%%\n"
                             "(c4) A(f|vi>1hglsc2lti3) le(hg|cl~) lu(f|un)\n"));
    s.prompter.openPaths.enqueue(score);
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_I}));
    QTRY_COMPARE(s.program->store.chantCount(), 2);
    const Chant& chant = s.program->store.chant(2);
    QCOMPARE(chant.syllableCount(), 3);
    // Every neume typed; what the table's glyph does not say is kept as written.
    const Neume& virga = chant.syllable(1).neume(1);
    QCOMPARE(s.program->catalogue.neumeName(virga.typeIndex), QStringLiteral("virga"));
    QVERIFY(virga.liquescent);
    QCOMPARE(virga.intervals, QStringLiteral("nabc:vi>1hglsc2lti3"));
    QCOMPARE(s.program->catalogue.neumeName(chant.syllable(2).neume(1).typeIndex),
             QStringLiteral("clivis"));
    QVERIFY(chant.syllable(2).neume(1).liquescent);
    QCOMPARE(s.program->catalogue.neumeName(chant.syllable(3).neume(1).typeIndex),
             QStringLiteral("punctum"));
    // One list: the table's line first, then each kind of reading once, with its line.
    QVERIFY(s.prompter.messages.isEmpty());
    QCOMPARE(s.prompter.lists.size(), 1);
    const auto& list = s.prompter.lists.first();
    QStringList lines;
    for (const auto& m : list.messages)
        lines.append(m.place + QStringLiteral(": ") + m.text);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("neumes.nabc, line 5: the catalogue has no neume type \"stropha\""));
    QVERIFY2(lines[1].startsWith(QStringLiteral("scholar.gabc, line 4: NABC \"vi>1\" has no glyph")),
             qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY2(lines[2].contains(QStringLiteral("\"cl~\"")) && lines[2].contains(QStringLiteral("clivis liquescent")),
             qPrintable(lines[2]));
    QVERIFY2(lines[3].contains(QStringLiteral("\"un\"")) && lines[3].contains(QStringLiteral("punctum")),
             qPrintable(lines[3]));
}

// File > Export > MEI of the Current Chant, then File > Import MEI of that file: the chant
// comes back as a second chant, equal to the first, made current; Undo takes it back.
void TestUiInterchangeMenu::meiExportedAndImportedBack() {
    Started s;
    QVERIFY(writeFile(s.paths.appPath + QStringLiteral("/neumes.mei"),
                      "type punctum punctum .\ntype virga virga tilt=n\ntype clivis clivis tilt=n .\n"));
    showChant(s);
    // The catalogue's templates hold the position -1, which MEI has no token for: "?".
    for (Syllable& syllable : s.program->store.chant(1).syllables)
        for (Neume& neume : syllable.neumes)
            for (Note& note : neume.notes)
                if (note.relPos == RelPos::NotInPattern)
                    note.relPos = RelPos::Unknown;
    const QString mei = s.path(QStringLiteral("chants/ky.mei"));
    s.prompter.savePaths.enqueue(mei);
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_E, Qt::Key_C}));
    QTRY_VERIFY(QFileInfo::exists(mei));
    QVERIFY2(fileBytes(mei).contains("<neume type=\"virga\"><nc pname=\"f\" oct=\"3\" intm="),
             fileBytes(mei).constData());
    QVERIFY2(s.prompter.lists.isEmpty(), "the export warned");

    s.prompter.openPaths.enqueue(mei);
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_M}));
    QTRY_COMPARE(s.program->store.chantCount(), 2);
    QCOMPARE(s.program->store.currentChant, 2);
    // Everything a chant holds (the verse table is made again when notes are prepared).
    QCOMPARE(s.program->store.chant(2).fullName, s.program->store.chant(1).fullName);
    QCOMPARE(s.program->store.chant(2).shortName, s.program->store.chant(1).shortName);
    const Chant& a = s.program->store.chant(2);
    const Chant& b = s.program->store.chant(1);
    QCOMPARE(a.syllableCount(), b.syllableCount());
    for (int i = 1; i <= b.syllableCount(); ++i) {
        QCOMPARE(a.syllable(i).text, b.syllable(i).text);
        QCOMPARE(a.syllable(i).verse, b.syllable(i).verse);
        QCOMPARE(a.syllable(i).phrase, b.syllable(i).phrase);
        QCOMPARE(a.syllable(i).neumeCount(), b.syllable(i).neumeCount());
        for (int n = 1; n <= b.syllable(i).neumeCount(); ++n) {
            QCOMPARE(a.syllable(i).neume(n).typeIndex, b.syllable(i).neume(n).typeIndex);
            QCOMPARE(a.syllable(i).neume(n).detailKind, b.syllable(i).neume(n).detailKind);
            QCOMPARE(a.syllable(i).neume(n).intervals, b.syllable(i).neume(n).intervals);
            QVERIFY(a.syllable(i).neume(n).notes == b.syllable(i).neume(n).notes);
        }
    }
    QVERIFY(a.syllables == b.syllables);
    QCOMPARE(s.prompter.openDialogs.last().title, QStringLiteral("Import MEI"));
    QVERIFY(s.prompter.messages.isEmpty());
    QCOMPARE(s.form()->document().history().undoName(), QStringLiteral("Import MEI"));
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_E, Qt::Key_U}));
    QTRY_COMPARE(s.program->store.chantCount(), 1);

    // A file that is no MEI: one message with its line; nothing changes.
    const QString bad = s.path(QStringLiteral("chants/bad.mei"));
    QVERIFY(writeFile(bad, "<mei>\n<music><body><mdiv><syllable><syl>a</syl>\n</mdiv>"));
    s.prompter.openPaths.enqueue(bad);
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_M}));
    QTRY_COMPARE(s.prompter.messages.size(), 1);
    QVERIFY2(s.prompter.messages.first().startsWith(bad + QStringLiteral(":3: not well-formed XML")),
             qPrintable(s.prompter.messages.first()));
    QCOMPARE(s.program->store.chantCount(), 1);
}

// File > Export > Volpiano of All Chants: one line, the letters as Volpiano pitches.
void TestUiInterchangeMenu::volpianoOfAllChants() {
    Started s;
    showChant(s);
    const QString out = s.path(QStringLiteral("chants/all.txt"));
    s.prompter.savePaths.enqueue(out);
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_E, Qt::Key_V}));
    QTRY_VERIFY(QFileInfo::exists(out));
    // Ky: a virga on f, a clivis on h and g; the second syllable has no notes.
    QCOMPARE(fileBytes(out), QByteArray("1---f-hg--6------6---4\n"));
    QCOMPARE(s.prompter.saveDialogs.last().title, QStringLiteral("Export Volpiano"));
    QCOMPARE(s.prompter.lists.size(), 1);
    QCOMPARE(s.prompter.lists.first().messages.size(), size_t(1));
    QCOMPARE(s.prompter.lists.first().messages[0].text,
             QStringLiteral("1 syllable without a lettered note written as 6------6"));
}

// File > Export > MIDI of the Current Chant: a Standard MIDI File of the chant's lettered
// notes, at the playback toolbar's tempo.
void TestUiInterchangeMenu::midiOfTheCurrentChant() {
    Started s;
    showChant(s);
    const QString out = s.path(QStringLiteral("chants/ky.mid"));
    s.prompter.savePaths.enqueue(out);
    QVERIFY(chooseFromMenuBar(s, {Qt::Key_F, Qt::Key_E, Qt::Key_I}));
    QTRY_VERIFY(QFileInfo::exists(out));
    const QByteArray midi = fileBytes(out);
    // Format 1, two tracks (the tempo's and the chant's), 480 ticks a beat.
    QCOMPARE(midi.left(14), QByteArray("MThd\0\0\0\x06\0\x01\0\x02\x01\xE0", 14));
    QVERIFY(midi.contains(QByteArray("Chant Ky")));
    QCOMPARE(s.prompter.saveDialogs.last().title, QStringLiteral("Export MIDI"));
    QCOMPARE(s.prompter.saveDialogs.last().fileName, s.paths.documentsPath + QStringLiteral("/Ky.mid"));
    // The clivis and virga are lettered: nothing to warn of.
    QVERIFY(s.prompter.lists.isEmpty());
}

}  // namespace test_ui_interchange_menu

QTEST_MAIN(test_ui_interchange_menu::TestUiInterchangeMenu)
#include "test_ui_interchange_menu.moc"

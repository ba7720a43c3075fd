// The catalogue file: its item layout into the tables, the pattern buffer, the failures
// that send the program to the open dialog, and the start-up load with its fallback.
#include "catalogue/catalogue_loader.h"
#include "catalogue/palette.h"
#include "model/app_paths.h"
#include "support/scripted_prompter.h"
#include "support/support.h"

#include <QtTest>

namespace test_catalogue_loader {

using namespace chant;
using chanttest::fileBytes;
using chanttest::writeFile;

namespace {

// Parses `data` under the name test.dat. A failure is only logged as a warning and the catalogue
// is returned as it stands, so the tests catch it through their own comparisons.
NeumeCatalogue parsed(const QByteArray& data) {
    NeumeCatalogue catalogue;
    ReadError error;
    if (!parseCatalogue(data, QStringLiteral("test.dat"), catalogue, &error))
        qWarning("%s", qPrintable(error.toString()));
    return catalogue;
}

// Relative positions of type t's template notes, in note order.
QList<RelPos> relPosOf(const NeumeCatalogue& catalogue, int t) {
    QList<RelPos> values;
    for (const Note& note : catalogue.neumeTemplate(t).notes)
        values << note.relPos;
    return values;
}

// A catalogue of one type without named details, `notes` notes and `pattern`.
QByteArray oneType(int notes, const QByteArray& pattern) {
    // The type line declares no named details and a plain glyph code of 1, with zeros for the
    // other variants; `notes` and the quoted `pattern` are filled in.
    return "1,\"F\"\r\n\"t\",0," + QByteArray::number(notes) + ",0,0,1,0,0,0,0,\"" + pattern +
           "\"\r\n";
}

// Two types. virga has no named details and seven glyph codes. pes has two named details, so it
// has nine codes, and a name-and-pattern line follows for each detail.
const QByteArray kGoodCatalogue =
    "2,\"Good\"\r\n\"virga\",0,1,0,0,33,0,0,0,0,\"+\"\r\n"
    "\"pes\",2,2,0,0,40,41,42,43,44,45,46,\"? +\"\r\n\"quadratus\",\"0 1\"\r\n"
    "\"rotundus\",\"1 0\"\r\n";

}  // namespace

class TestCatalogueLoader : public QObject {
    Q_OBJECT
private slots:
    void typesWithAndWithoutDetails();
    void negativeGlyphCodesMeanNoGlyph();
    void headerOnOneOrTwoLines();
    void relPosPatterns_data();
    void relPosPatterns();
    void detailPatterns_data();
    void detailPatterns();
    void failures_data();
    void failures();
    void failedParseLeavesCatalogue();

    void loadsFromApplicationFolder();
    void fallsBackToChosenFile_data();
    void fallsBackToChosenFile();
    void cancelledFallbackFails();
    void chosenFileNoCatalogue();
    void unwritableLogDoesNotForceFallback();

private:
    QTemporaryDir docs_;
    QTemporaryDir app_;
};

void TestCatalogueLoader::typesWithAndWithoutDetails() {
    const NeumeCatalogue c = parsed(kGoodCatalogue);
    QCOMPARE(c.neumeTypeCount, qint16(2));
    QCOMPARE(c.glyphFontName, QStringLiteral("Good"));
    // Type 0 does not exist in the file, so its name is empty.
    QCOMPARE(c.neumeName(0), QString());
    QCOMPARE(c.neumeName(1), QStringLiteral("virga"));
    QCOMPARE(c.neumeName(2), QStringLiteral("pes"));
    // D = 0: seven glyph codes, variants -2..4.
    QCOMPARE(c.detailCount(1), qint16(0));
    QCOMPARE(c.glyphCode(GlyphVariant::Plain, 1), qint16(33));
    // Variant 5 lies past the seven codes of a type without details and reads 0.
    QCOMPARE(c.glyphCode(glyphVariant(5), 1), qint16(0));
    // D = 2: nine glyph codes, variants -2..6, then two detail pairs.
    QCOMPARE(c.detailCount(2), qint16(2));
    QList<qint16> glyphs;
    for (int v = -2; v <= 7; ++v)
        glyphs << c.glyphCode(glyphVariant(v), 2);
    // The nine codes map to variants -2..6 in file order: the two leading zeros are -2 and -1, and
    // 7 is past the end and reads 0.
    QCOMPARE(glyphs, (QList<qint16>{0, 0, 40, 41, 42, 43, 44, 45, 46, 0}));
    QCOMPARE(c.detailName(0, 2), QString());
    QCOMPARE(c.detailName(1, 2), QStringLiteral("quadratus"));
    QCOMPARE(c.detailName(2, 2), QStringLiteral("rotundus"));
    // Details 0 and 3 lie outside the two named ones and read empty.
    QCOMPARE(c.detailName(3, 2), QString());
    // The arguments are note, type and detail. Note 1 of rotundus (pattern "1 0") is digit 1,
    // Long; its note 2 is digit 0, Normal.
    QCOMPARE(c.detailPattern(1, 2, 2), NoteLength::Long);
    QCOMPARE(c.detailPattern(2, 2, 2), NoteLength::Normal);
    // Templates: own type number, notes with the pattern's positions, nothing else.
    const Neume pes = c.neumeTemplate(2);
    QCOMPARE(pes.typeIndex, qint16(2));
    QCOMPARE(relPosOf(c, 2), (QList<RelPos>{RelPos::Unknown, RelPos::Up}));
    QCOMPARE(pes.note(2).length, NoteLength::Normal);
    QCOMPARE(pes.note(2).mark, qint16(0));
    QVERIFY(!pes.liquescent && !pes.quilisma && pes.intervals.isEmpty());
}

void TestCatalogueLoader::negativeGlyphCodesMeanNoGlyph() {
    // Below 0 for a variant other than the plain one: no glyph, as 0, and so no palette
    // button; the catalogue loads.
    const NeumeCatalogue c =
        parsed("1,\"F\"\r\n\"t\",1,1,-5,-1,33,-32768,7,0,0,-2,\"+\"\r\n\"d\",\"1\"\r\n");
    QCOMPARE(c.neumeTypeCount, qint16(1));
    QList<qint16> glyphs;
    for (int v = -2; v <= 5; ++v)
        glyphs << c.glyphCode(glyphVariant(v), 1);
    QCOMPARE(glyphs, (QList<qint16>{0, 0, 33, 0, 7, 0, 0, 0}));
    const PaletteLayout palette = buildPalette(c);
    // Only the two codes left non-zero, 33 and 7, get buttons; the second one is the Tenete
    // variant.
    QCOMPARE(palette.buttonCount(), 2);
    QCOMPARE(palette.paletteVariant(2), GlyphVariant::Tenete);
}

void TestCatalogueLoader::headerOnOneOrTwoLines() {
    const QByteArray body = "\"virga\",0,1,0,0,33,0,0,0,0,\"+\"\r\n";
    const NeumeCatalogue oneLine = parsed("1,\"F\"\r\n" + body);
    const NeumeCatalogue twoLines = parsed("1\r\n\"F\"\r\n" + body);
    // The same type with each field on its own line and no quotes parses to the same names, codes
    // and templates, so fields may end at a comma or a line end and quotes are optional.
    const NeumeCatalogue unquoted = parsed("1\r\nF\r\nvirga\r\n0\r\n1\r\n0\r\n0\r\n33\r\n0\r\n0\r\n"
                                           "0\r\n0\r\n+\r\n");
    QCOMPARE(oneLine.neumeTypeCount, qint16(1));
    QCOMPARE(twoLines.glyphFontName, oneLine.glyphFontName);
    QCOMPARE(twoLines.neumeTemplates, oneLine.neumeTemplates);
    QCOMPARE(unquoted.neumeNames, oneLine.neumeNames);
    QCOMPARE(unquoted.glyphCodes, oneLine.glyphCodes);
    QCOMPARE(unquoted.neumeTemplates, oneLine.neumeTemplates);
}

void TestCatalogueLoader::relPosPatterns_data() {
    QTest::addColumn<int>("notes");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QList<RelPos>>("relPos");
    const RelPos up = RelPos::Up;
    // Note n reads pattern character 2n-1, so the three signs sit at 1, 3 and 5 with separators
    // between.
    QTest::newRow("+ = - at 1, 3, 5")
        << 3 << QByteArray("+ = -") << QList<RelPos>{up, RelPos::Same, RelPos::Down};
    // ? is Unknown, + is Up, ) is SameOrUp, = is Same, - is Down, and x is NotInPattern.
    QTest::newRow("every mapped character")
        << 6 << QByteArray("? + ) = - x")
        << QList<RelPos>{RelPos::Unknown, up,           RelPos::SameOrUp,
                         RelPos::Same,    RelPos::Down, RelPos::NotInPattern};
    // Note 2 reads character 3, past the one-character pattern. That padding space maps to
    // NotInPattern, not Unknown.
    QTest::newRow(") alone: ?+ then a padding space")
        << 2 << QByteArray(")") << QList<RelPos>{RelPos::SameOrUp, RelPos::NotInPattern};
    // The x at character 2 is never read, and the + signs at 1 and 3 make both notes Up.
    QTest::newRow("separators are ignored") << 2 << QByteArray("+x+") << QList<RelPos>{up, up};
    // Notes 11 and 12 would read characters 21 and 23, which lie past the buffer, so they stay
    // Unknown.
    QTest::newRow("notes 11 and 12 lie beyond the buffer")
        << 12 << QByteArray("+ + + + + + + + + + + +")
        << QList<RelPos>{up, up, up, up, up, up, up, up, up, up, RelPos::Unknown, RelPos::Unknown};
}

void TestCatalogueLoader::relPosPatterns() {
    QFETCH(int, notes);
    QFETCH(QByteArray, pattern);
    QFETCH(QList<RelPos>, relPos);
    const NeumeCatalogue c = parsed(oneType(notes, pattern));
    QCOMPARE(relPosOf(c, 1), relPos);
}

void TestCatalogueLoader::detailPatterns_data() {
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QList<NoteLength>>("lengths");
    QTest::newRow("digits at 1, 3, 5")
        << QByteArray("0 1 2")
        << QList<NoteLength>{NoteLength::Normal, NoteLength::Long, NoteLength::Short};
    // Commas serve as separators because only odd characters are read. A digit above 2 is stored
    // as it is, not rejected.
    QTest::newRow("digit above 2 is kept")
        << QByteArray("2,1,7")
        << QList<NoteLength>{NoteLength::Short, NoteLength::Long, noteLengthFromStored(7)};
    // Only characters 1, 3 and 5 are read for three notes; a pattern longer than 20 characters
    // still loads without error.
    QTest::newRow("only the first 20 characters count")
        << QByteArray("0 0 1xxxxxxxxxxxxxxxxxxxxxxx")
        << QList<NoteLength>{NoteLength::Normal, NoteLength::Normal, NoteLength::Long};
}

void TestCatalogueLoader::detailPatterns() {
    QFETCH(QByteArray, pattern);
    QFETCH(QList<NoteLength>, lengths);
    const NeumeCatalogue c =
        parsed("1,\"F\"\r\n\"t\",1,3,0,0,1,0,0,0,0,0,\"+ + +\"\r\n\"d\",\"" + pattern + "\"\r\n");
    QCOMPARE(c.neumeTypeCount, qint16(1));
    QList<NoteLength> got;
    for (int j = 1; j <= 3; ++j)
        got << c.detailPattern(j, 1, 1);
    QCOMPARE(got, lengths);
}

void TestCatalogueLoader::failures_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("what");
    const QByteArray head = "1,\"F\"\r\n";
    QTest::newRow("no types") << QByteArray("0,\"F\"\r\n") << 1
                              << "expected an integer from 1 to 32767 (number of neume types), found 0";
    QTest::newRow("ends early") << QByteArray(head + "\"t\",0,1,0,0,1\r\n") << 2
                                << "type 1 \"t\": the file ends early: expected the glyph code";
    // A count of 32767 passes its range check. The failure comes when the second type's name is
    // missing, so the message names no type.
    QTest::newRow("count the file cannot hold")
        << QByteArray("32767,\"F\"\r\n\"t\",0,1,0,0,1,0,0,0,0,\"+\"\r\n") << 2
        << "the file ends early: expected the type name";
    QTest::newRow("16 named details")
        << QByteArray(head + "\"t\",16,1\r\n") << 2
        << "type 1 \"t\": expected an integer from 0 to 15 (number of named details), found 16";
    // Types with named details allow at most 10 notes, against 99 for the others.
    QTest::newRow("11 notes with named details")
        << QByteArray(head + "\"t\",1,11\r\n") << 2
        << "type 1 \"t\": expected an integer from 1 to 10 (number of notes of a type with "
           "named details), found 11";
    // Types without named details take 1 to 99 notes; 0 and 100 both fail.
    QTest::newRow("no notes") << QByteArray(head + "\"t\",0,0\r\n") << 2
                              << "type 1 \"t\": expected an integer from 1 to 99 (number of notes), found 0";
    QTest::newRow("100 notes") << QByteArray(head + "\"t\",0,100\r\n") << 2
                               << "type 1 \"t\": expected an integer from 1 to 99 (number of notes), found 100";
    // The plain glyph must be 0..255, while other variants accept values down to -32768 as "no
    // glyph"; so -1 fails only here.
    QTest::newRow("plain glyph code above 255")
        << QByteArray(head + "\"t\",0,1,0,0,256,0,0,0,0,\"+\"\r\n") << 2
        << "type 1 \"t\": expected an integer from 0 to 255 (glyph code of the plain glyph), "
           "found 256";
    QTest::newRow("negative plain glyph code")
        << QByteArray(head + "\"t\",0,1,0,0,-1,0,0,0,0,\"+\"\r\n") << 2
        << "type 1 \"t\": expected an integer from 0 to 255 (glyph code of the plain glyph), "
           "found -1";
    QTest::newRow("glyph code above 255")
        << QByteArray(head + "\"t\",0,1,0,0,1,0,300,0,0,\"+\"\r\n") << 2
        << "type 1 \"t\": expected an integer from -32768 to 255 (glyph code), found 300";
    QTest::newRow("a type name of ten megabytes and a line break")
        << QByteArray(head + "\"t\r\n" + QByteArray(10 << 20, 'x') + "\",0,1,0,0,x") << 3
        << QStringLiteral("type 1 \"t\\r\\n%1\u2026\": expected an integer (glyph code of the "
                          "plain glyph), found \"x\"")
               .arg(QString(37, QLatin1Char('x')));
    // The escape byte in the detail name appears in the message as the text \x1B, not as the raw
    // byte.
    QTest::newRow("escape sequence in a detail name")
        << QByteArray(head + "\"t\",1,1,0,0,1,0,0,0,0,0,\"+\"\r\n\"\x1B[2J\",\"x\"\r\n") << 3
        << "type 1 \"t\": expected a digit for note 1 of the pattern of detail \"\\x1B[2J\" (at "
           "character 1), found \"x\"";
    // A control byte in the pattern is likewise shown as \x07.
    QTest::newRow("control character in a detail pattern")
        << QByteArray(head + "\"t\",1,1,0,0,1,0,0,0,0,0,\"+\"\r\n\"d\",\"\x07\"\r\n") << 3
        << "type 1 \"t\": expected a digit for note 1 of the pattern of detail \"d\" (at "
           "character 1), found \"\\x07\"";
    // In "012", note 1 reads 0 and note 2 reads the 2 at character 3. Note 3 reaches character 5
    // and finds the padding space, which is not a digit.
    QTest::newRow("digits side by side")
        << QByteArray(head + "\"t\",1,3,0,0,1,0,0,0,0,0,\"+ + +\"\r\n\"d\",\"012\"\r\n") << 3
        << "type 1 \"t\": expected a digit for note 3 of the pattern of detail \"d\" (at "
           "character 5), found a space";
    // The x stands where note 2's digit belongs, at character 3.
    QTest::newRow("letter in a detail pattern")
        << QByteArray(head + "\"t\",1,2,0,0,1,0,0,0,0,0,\"+ +\"\r\n\"d\",\"0 x\"\r\n") << 3
        << "type 1 \"t\": expected a digit for note 2 of the pattern of detail \"d\" (at "
           "character 3), found \"x\"";
    // A detail line with a name but no pattern runs out of file.
    QTest::newRow("detail pattern missing")
        << QByteArray(head + "\"t\",1,2,0,0,1,0,0,0,0,0,\"+ +\"\r\n\"d\"\r\n") << 3
        << "type 1 \"t\": the file ends early: expected the detail pattern";
}

void TestCatalogueLoader::failures() {
    QFETCH(QByteArray, data);
    QFETCH(int, line);
    QFETCH(QString, what);
    NeumeCatalogue catalogue;
    ReadError error;
    // The error carries the file name given here, the message and the line.
    QVERIFY(!parseCatalogue(data, QStringLiteral("bad.dat"), catalogue, &error));
    QCOMPARE(error.file, QStringLiteral("bad.dat"));
    QCOMPARE(error.what, what);
    QCOMPARE(error.line, line);
    // The catalogue started empty and the failed parse added nothing to it.
    QCOMPARE(catalogue.neumeTypeCount, qint16(0));
}

void TestCatalogueLoader::failedParseLeavesCatalogue() {
    NeumeCatalogue catalogue = parsed(kGoodCatalogue);
    const NeumeCatalogue before = catalogue;
    ReadError error;
    // The type line breaks off partway. Every table of the earlier good parse must survive, so
    // nothing half-read replaces it.
    QVERIFY(!parseCatalogue("1,\"Other\"\r\n\"x\",0,1,0\r\n", QStringLiteral("x.dat"), catalogue,
                            &error));
    QCOMPARE(catalogue.neumeTypeCount, before.neumeTypeCount);
    QCOMPARE(catalogue.glyphFontName, before.glyphFontName);
    QCOMPARE(catalogue.neumeNames, before.neumeNames);
    QCOMPARE(catalogue.neumeTemplates, before.neumeTemplates);
}

void TestCatalogueLoader::loadsFromApplicationFolder() {
    QTemporaryDir docs, app;
    QVERIFY(writeFile(app.filePath("neumes.dat"), kGoodCatalogue));
    // A log already present gets lines appended, not overwritten.
    QVERIFY(writeFile(docs.filePath("Logfile1.log"), "earlier line\r\n"));
    const AppPaths paths = AppPaths::at(docs.path(), app.path());
    chanttest::ScriptedPrompter prompter;
    NeumeCatalogue catalogue;
    QString failure;
    // neumes.dat in the application folder parses, so no dialog opens.
    QVERIFY(loadCatalogue(paths, prompter, catalogue, &failure));
    QCOMPARE(catalogue.neumeTypeCount, qint16(2));
    QVERIFY(prompter.log.isEmpty());  // no dialog
    // Loading makes the application folder the current directory; canonical paths are compared so
    // two spellings of one folder match.
    QCOMPARE(QDir::current().canonicalPath(), QDir(app.path()).canonicalPath());
    // A second start appends a second line.
    NeumeCatalogue again;
    QVERIFY(loadCatalogue(paths, prompter, again, &failure));
    QCOMPARE(fileBytes(paths.logPath()),
             "earlier line\r\n" + app.path().toUtf8() + "\r\n" + app.path().toUtf8() + "\r\n");
}

void TestCatalogueLoader::fallsBackToChosenFile_data() {
    QTest::addColumn<QByteArray>("ownCatalogue");  // empty: no neumes.dat at all
    QTest::newRow("no neumes.dat") << QByteArray();
    QTest::newRow("neumes.dat ends early") << QByteArray("2,\"Good\"\r\n\"virga\",0,1\r\n");
    QTest::newRow("neumes.dat with a bad detail pattern")
        << QByteArray("1,\"F\"\r\n\"t\",1,2,0,0,1,0,0,0,0,0,\"+ +\"\r\n\"d\",\"0\"\r\n");
}

void TestCatalogueLoader::fallsBackToChosenFile() {
    QFETCH(QByteArray, ownCatalogue);
    QTemporaryDir docs, app, elsewhere;
    if (!ownCatalogue.isEmpty())
        QVERIFY(writeFile(app.filePath("neumes.dat"), ownCatalogue));
    QVERIFY(writeFile(elsewhere.filePath("mine.dat"), kGoodCatalogue));
    const AppPaths paths = AppPaths::at(docs.path(), app.path());
    chanttest::ScriptedPrompter prompter;
    // The scripted prompter answers the open dialog with this path.
    prompter.openPaths.enqueue(elsewhere.filePath("mine.dat"));
    NeumeCatalogue catalogue;
    QString failure;
    QVERIFY(loadCatalogue(paths, prompter, catalogue, &failure));
    // Exactly one open dialog, starting in the documents folder and filtered to neume files.
    QCOMPARE(prompter.log, QStringList{"open"});
    QCOMPARE(prompter.dialog().initialDir, docs.path());
    QCOMPARE(prompter.dialog().filter, neumeFileFilter());
    QCOMPARE(catalogue.neumeTypeCount, qint16(2));
    QCOMPARE(catalogue.neumeName(2), QStringLiteral("pes"));
    QCOMPARE(QDir::current().canonicalPath(), QDir(app.path()).canonicalPath());
    // The log line is written once, before the first attempt.
    QCOMPARE(fileBytes(paths.logPath()), app.path().toUtf8() + "\r\n");
}

void TestCatalogueLoader::cancelledFallbackFails() {
    QTemporaryDir docs, app;
    // neumes.dat ends early, and with no path queued the dialog returns nothing.
    QVERIFY(writeFile(app.filePath("neumes.dat"), "2,\"Good\"\r\n\"virga\",0,1\r\n"));
    const AppPaths paths = AppPaths::at(docs.path(), app.path());
    chanttest::ScriptedPrompter prompter;  // no path: the dialog is cancelled
    NeumeCatalogue catalogue;
    QString failure;
    QVERIFY(!loadCatalogue(paths, prompter, catalogue, &failure));
    QCOMPARE(prompter.log, QStringList{"open"});
    QCOMPARE(catalogue.neumeTypeCount, qint16(0));
    // The failure carries the application catalogue's error with its path and line, and also says
    // no other file was chosen.
    QVERIFY2(failure.contains(app.filePath("neumes.dat") + ":2: type 1 \"virga\": the file ends "
                                                          "early"),
             qPrintable(failure));
    QVERIFY(failure.contains(QStringLiteral("no other catalogue file was chosen")));
    // The current directory moves to the application folder even when loading fails.
    QCOMPARE(QDir::current().canonicalPath(), QDir(app.path()).canonicalPath());
}

void TestCatalogueLoader::chosenFileNoCatalogue() {
    QTemporaryDir docs, app;
    QVERIFY(writeFile(docs.filePath("notes.txt"), "hello\r\n"));
    const AppPaths paths = AppPaths::at(docs.path(), app.path());
    chanttest::ScriptedPrompter prompter;
    prompter.openPaths.enqueue(docs.filePath("notes.txt"));
    NeumeCatalogue catalogue;
    QString failure;
    QVERIFY(!loadCatalogue(paths, prompter, catalogue, &failure));
    QCOMPARE(catalogue.neumeTypeCount, qint16(0));
    QCOMPARE(failure, QStringLiteral("No neume catalogue: %1:1: expected an integer (number of "
                                     "neume types), found \"hello\"")
                          .arg(docs.filePath("notes.txt")));
}

void TestCatalogueLoader::unwritableLogDoesNotForceFallback() {
    QTemporaryDir app;
    QVERIFY(writeFile(app.filePath("neumes.dat"), kGoodCatalogue));
    // A file stands where the documents folder should be, so the log cannot be written.
    QVERIFY(writeFile(app.filePath("blocker"), ""));
    // The documents folder would lie under a plain file, so the log cannot be written.
    const AppPaths paths = AppPaths::at(app.filePath("blocker/folder"), app.path());
    chanttest::ScriptedPrompter prompter;
    NeumeCatalogue catalogue;
    QString failure;
    // Loading still succeeds from neumes.dat: the log failure neither opens a dialog nor stops the
    // catalogue from loading.
    QVERIFY(loadCatalogue(paths, prompter, catalogue, &failure));
    QVERIFY(prompter.log.isEmpty());
    QCOMPARE(catalogue.neumeTypeCount, qint16(2));
    QVERIFY(!QFile::exists(paths.logPath()));
}

}  // namespace test_catalogue_loader

QTEST_GUILESS_MAIN(test_catalogue_loader::TestCatalogueLoader)
#include "test_catalogue_loader.moc"

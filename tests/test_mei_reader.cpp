// MEI in and out: every export validates against the MEI 5 neumes schema (jing), comes back
// equal through the reader, MEI from other programs and the guidelines' St. Gall examples
// read as far as a chant holds them, and hostile files end in one message, never a crash.
#include "details/details_form.h"
#include "interchange/gabc_reader.h"
#include "interchange/mei_reader.h"
#include "interchange/mei_writer.h"
#include "interchange_fixtures.h"
#include "support/metatypes.h"
#include "support/time_bounds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace test_mei_reader {

using namespace chant;
using chanttest::shippedInterchange;

namespace {

QByteArray exportChants(const QList<Chant>& chants, QStringList* warnings = nullptr) {
    // Each chant gets its number from its place in the list, counted from 1; the list holds
    // pointers into `chants`, so the QList must stay alive until exportMei returns.
    std::vector<MeiChant> list;
    for (qsizetype i = 0; i < chants.size(); ++i)
        list.push_back({static_cast<int>(i + 1), &chants[i]});
    // The shipped catalogue and MEI table are used here, and import() reads with the same ones, so
    // a round trip runs through a single mapping.
    const MeiExport out = exportMei(list, shippedInterchange().catalogue, shippedInterchange().mei,
                                    QStringLiteral("T"));
    // Warnings are optional; callers that pass no list still get the text.
    if (warnings)
        *warnings = out.warnings;
    return out.text;
}

// Every import reads under the name "t.mei", which is the file name hostile() expects to see in
// the ReadError.
bool import(const QByteArray& data, MeiImport& result, ReadError* error) {
    return importMei(data, QStringLiteral("t.mei"), shippedInterchange().catalogue,
                     shippedInterchange().mei, result, error);
}

// A chant as MEI can hold it: relative positions of catalogue templates (-1) have no MEI
// token, so the generated chants are given "?" there.
Chant meiKnown(Chant c) {
    // Each note of each neume of each syllable is visited, and only those positions whose
    // vocabulary index is negative are replaced.
    for (Syllable& s : c.syllables)
        for (Neume& n : s.neumes)
            for (Note& note : n.notes)
                if (vocabularyIndex(note.relPos) < 0)
                    note.relPos = RelPos::Unknown;
    return c;
}

// Seeds start at 1 and go up to `count`, so every call with the same count yields the same chants
// and the data rows stay reproducible.
QList<Chant> generated(int count) {
    QList<Chant> chants;
    for (quint32 seed = 1; seed <= static_cast<quint32>(count); ++seed)
        chants.append(meiKnown(chanttest::generatedChant(seed, 40, shippedInterchange().catalogue)));
    return chants;
}

// A chant with one neume of every catalogue type, each liquescent, quilisma, with a detail.
Chant everyType() {
    // Type indices run from 1 to neumeTypeCount inclusive. Each type yields three syllables, so a
    // catalogue of N types gives 3N syllables of one neume each.
    const NeumeCatalogue& cat = shippedInterchange().catalogue;
    Chant c;
    c.fullName = QStringLiteral("Every type");
    c.shortName = QStringLiteral("types");
    for (int t = 1; t <= cat.neumeTypeCount; ++t) {
        // Form 0 is plain, 1 is liquescent and 2 is quilisma; the detail integer is form + 1, so
        // the three neumes of a type carry details 1, 2 and 3.
        for (int form = 0; form < 3; ++form) {
            Syllable s = blankSyllable();
            // The syllable text is the first three characters of the type's name, which gives each
            // syllable a short text that still tells the types apart.
            s.text = cat.neumeName(t).left(3);
            Neume n = cat.neumeTemplate(t);
            n.typeIndex = static_cast<qint16>(t);
            // The template's NotInPattern positions are turned into Unknown so that every note
            // holds a position the export can write.
            for (Note& note : n.notes)
                if (note.relPos == RelPos::NotInPattern)
                    note.relPos = RelPos::Unknown;
            n.liquescent = form == 1;
            n.quilisma = form == 2;
            n.details = TaggedValue::integer(static_cast<qint16>(form + 1));
            s.neumes.push_back(n);
            c.syllables.push_back(s);
        }
    }
    // Only the first syllable starts a verse and a phrase, so the flags are exercised once and the
    // rest carry none.
    c.syllables.front().verse = c.syllables.front().phrase = true;
    return c;
}

}  // namespace

class TestMeiReader : public QObject {
    Q_OBJECT
private slots:
    void validates_data();
    void validates();
    void roundTrip_data();
    void roundTrip();
    void stGallExamples();
    void verovioOutput();
    void tellsMeiByContent_data();
    void tellsMeiByContent();
    void hostile_data();
    void hostile();
    void millionWarnings();
    void largeTablesStayQuick();
    void tables_data();
    void tables();
    void onlyRegularFiles_data();
    void onlyRegularFiles();
};

void TestMeiReader::validates_data() {
    QTest::addColumn<QList<Chant>>("chants");
    QTest::newRow("sample") << QList<Chant>{chanttest::sampleChant()};
    QTest::newRow("generated, every type, detail and mark") << generated(6);
    QTest::newRow("every type in every form") << QList<Chant>{everyType()};
    // A GABC score imported, then exported as MEI.
    const QByteArray gabc = "name: Imported;\n%%\n(c4) Ky(f/gh)ri(h!iwj)e(ji~) e(g.)(::)\n";
    GabcImport imported;
    ReadError error;
    // A row that cannot be built stops the whole run with the GABC reader's message, since a data
    // function has no test row to fail.
    if (!importGabc(gabc, QStringLiteral("s.gabc"), shippedInterchange().catalogue,
                    shippedInterchange().table, imported, &error))
        qFatal("%s", qPrintable(error.toString()));
    QTest::newRow("imported GABC") << QList<Chant>{imported.chant};
}

void TestMeiReader::validates() {
    QFETCH(QList<Chant>, chants);
    // jing is looked up on PATH; without it, or without the schema file, the row is skipped rather
    // than failed.
    const QString jing = QStandardPaths::findExecutable(QStringLiteral("jing"));
    if (jing.isEmpty())
        QSKIP("jing is not installed (scripts/install-deps.sh --tests installs it)");
    // CHANT_MEI_SCHEMA is a string macro given at build time; the check below tells a missing file
    // apart from a failed validation.
    const QString schema = QStringLiteral(CHANT_MEI_SCHEMA);
    if (!QFileInfo::exists(schema))
        QSKIP(qPrintable(QStringLiteral("no MEI schema at %1 (set CHANT_MEI_SCHEMA)").arg(schema)));
    // The temporary folder and the exported file are removed when `dir` goes out of scope at the
    // end of the row.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.mei"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(exportChants(chants));
    file.close();
    QProcess process;
    // jing takes the schema first and then the document; an exit code of 0 means the document
    // validated.
    process.start(jing, {schema, path});
    // A timeout of two minutes leaves room for jing to start up and load the schema.
    QVERIFY(process.waitForFinished(120000));
    // jing writes its findings to standard output; the first 2000 bytes become the failure
    // message.
    QVERIFY2(process.exitCode() == 0, process.readAllStandardOutput().left(2000).constData());
}

void TestMeiReader::roundTrip_data() {
    QTest::addColumn<QList<Chant>>("chants");
    QTest::newRow("sample") << QList<Chant>{chanttest::sampleChant()};
    QTest::newRow("generated collection") << generated(6);
    QTest::newRow("every type in every form") << QList<Chant>{everyType()};
    // The chant with no syllables comes first and the sample after it, so the check covers both
    // that an empty chant survives and that it does not shift the chant that follows.
    Chant empty;
    empty.fullName = QStringLiteral("No syllables");
    QTest::newRow("a chant without syllables") << QList<Chant>{empty, chanttest::sampleChant()};
}

void TestMeiReader::roundTrip() {
    QFETCH(QList<Chant>, chants);
    MeiImport back;
    ReadError error;
    // The export goes straight into the reader with no file in between; a failure reports the
    // reader's file, line and message.
    QVERIFY2(import(exportChants(chants), back, &error), qPrintable(error.toString()));
    QCOMPARE(back.chants.size(), size_t(chants.size()));
    // Fields are compared one at a time before the whole-value comparisons, so a failure names the
    // first field that differs instead of only reporting unequal chants.
    for (qsizetype i = 0; i < chants.size(); ++i) {
        const Chant& expected = chants[i];
        const Chant& got = back.chants[static_cast<size_t>(i)];
        QCOMPARE(got.fullName, expected.fullName);
        QCOMPARE(got.shortName, expected.shortName);
        QCOMPARE(got.syllableCount(), expected.syllableCount());
        // Syllables, neumes and notes are addressed from 1 through syllable(), neume() and note().
        for (int s = 1; s <= expected.syllableCount(); ++s) {
            const Syllable& a = got.syllable(s);
            const Syllable& b = expected.syllable(s);
            QCOMPARE(a.text, b.text);
            QCOMPARE(a.verse, b.verse);
            QCOMPARE(a.phrase, b.phrase);
            QCOMPARE(a.neumeCount(), b.neumeCount());
            for (int n = 1; n <= b.neumeCount(); ++n) {
                QCOMPARE(a.neume(n).typeIndex, b.neume(n).typeIndex);
                QCOMPARE(a.neume(n).detailKind, b.neume(n).detailKind);
                // Details are compared both as text and as kind, so an integer detail cannot pass
                // as equal text of another kind.
                QCOMPARE(a.neume(n).details.toText(), b.neume(n).details.toText());
                QCOMPARE(a.neume(n).details.kind(), b.neume(n).details.kind());
                QCOMPARE(a.neume(n).intervalKind, b.neume(n).intervalKind);
                QCOMPARE(a.neume(n).intervals, b.neume(n).intervals);
                QCOMPARE(a.neume(n).liquescent, b.neume(n).liquescent);
                QCOMPARE(a.neume(n).quilisma, b.neume(n).quilisma);
                QCOMPARE(a.neume(n).noteCount(), b.neume(n).noteCount());
                for (int m = 1; m <= b.neume(n).noteCount(); ++m) {
                    QCOMPARE(a.neume(n).note(m).relPos, b.neume(n).note(m).relPos);
                    QCOMPARE(a.neume(n).note(m).length, b.neume(n).note(m).length);
                    QCOMPARE(a.neume(n).note(m).mark, b.neume(n).note(m).mark);
                }
            }
            // The whole-syllable comparison catches any field not listed above, and its message
            // names the chant and syllable, both counted from 1.
            QVERIFY2(got.syllable(s) == expected.syllable(s),
                     qPrintable(QStringLiteral("chant %1 syllable %2").arg(i + 1).arg(s)));
        }
        // The whole-chant comparison covers fields outside the syllables.
        QVERIFY(got == expected);
    }
    // The message is taken from the first kept warning only when there is one, so front() is never
    // called on an empty list.
    QVERIFY2(back.warnings.isEmpty(), back.warnings.isEmpty() ? "" : qPrintable(back.warnings.kept().front().text));
}

void TestMeiReader::stGallExamples() {
    MeiImport got;
    ReadError error;
    // readMeiFile reads a file from disk; the fixture lies under CHANT_TEST_DATA_DIR, a path given
    // at build time.
    QVERIFY2(readMeiFile(QStringLiteral(CHANT_TEST_DATA_DIR "/mei/st_gall_examples.mei"),
                         shippedInterchange().catalogue, shippedInterchange().mei, got, &error),
             qPrintable(error.toString()));
    QCOMPARE(got.chants.size(), size_t(1));
    const Chant& c = got.chants.front();
    QCOMPARE(c.fullName, QStringLiteral("St. Gall examples of the MEI guidelines"));
    const NeumeCatalogue& cat = shippedInterchange().catalogue;
    QStringList types;
    // Only each syllable's first neume is named here; the fixture gives one neume to each of its
    // six syllables.
    for (const Syllable& s : c.syllables)
        types.append(cat.neumeName(s.neume(1).typeIndex));
    // By the strokes' shapes: a virga, a salicus (oriscus before the virga), a climacus, a
    // pes; the oriscus alone; and plain strokes by their contour (up, down: a torculus).
    QCOMPARE(types, (QStringList{"virga", "salicus", "climacus", "pes", "oriscus", "torculus"}));
    // The letter c above the climacus' first note is its plain detail c; the episema on the
    // pes' upper note a per-note detail.
    QCOMPARE(c.syllable(3).neume(1).details.toInt(), 1);
    const Neume& pes = c.syllable(4).neume(1);
    QCOMPARE(pes.detailKind, DetailKind::NoteString);
    // In the per-note detail string, index 2 is the pes' upper note and holds the episema, while
    // index 1, the lower note, has no mark.
    QCOMPARE(marksFromDetailString(pes.details.toText())[2], NoteMark::Epi);
    QCOMPARE(marksFromDetailString(pes.details.toText())[1], NoteMark::None);
    QCOMPARE(c.syllable(6).neume(1).note(2).relPos, RelPos::Up);    // u
    QCOMPARE(c.syllable(6).neume(1).note(3).relPos, RelPos::Down);  // d
    // The reader marks the first syllable as the start of both a verse and a phrase.
    QVERIFY(c.syllable(1).verse && c.syllable(1).phrase);
}

void TestMeiReader::verovioOutput() {
    // Verovio's own MEI (version 6 development) of the sample, written without our
    // header's annotations: pitches, intervals and the notes' shapes only.
    MeiImport got;
    ReadError error;
    QVERIFY2(readMeiFile(QStringLiteral(CHANT_TEST_DATA_DIR "/mei/verovio_output.mei"),
                         shippedInterchange().catalogue, shippedInterchange().mei, got, &error),
             qPrintable(error.toString()));
    QCOMPARE(got.chants.size(), size_t(1));
    // The expected chant is the sample itself, so the fixture is the sample as the other program
    // wrote it.
    const Chant sample = chanttest::sampleChant();
    const Chant& c = got.chants.front();
    QCOMPARE(c.syllableCount(), sample.syllableCount());
    // Names and details are left out of the comparison because this file has no annotations to
    // carry them; only types, liquescence, marks and positions can come back.
    for (int s = 1; s <= sample.syllableCount(); ++s) {
        QCOMPARE(c.syllable(s).text, sample.syllable(s).text);
        QCOMPARE(c.syllable(s).neumeCount(), sample.syllable(s).neumeCount());
        for (int n = 1; n <= sample.syllable(s).neumeCount(); ++n) {
            const Neume& a = c.syllable(s).neume(n);
            const Neume& b = sample.syllable(s).neume(n);
            QCOMPARE(a.typeIndex, b.typeIndex);
            QCOMPARE(a.liquescent, b.liquescent);
            QCOMPARE(a.noteCount(), b.noteCount());
            for (int m = 1; m <= b.noteCount(); ++m) {
                QCOMPARE(a.note(m).mark, b.note(m).mark);
                QCOMPARE(a.note(m).relPos, b.note(m).relPos);
            }
        }
    }
}

void TestMeiReader::tellsMeiByContent_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("mei");
    QTest::newRow("declaration") << QByteArray("<?xml version=\"1.0\"?>\n<mei xmlns=\"http://www.music-encoding.org/ns/mei\">") << true;
    // A UTF-8 byte-order mark and a comment before the root still count as MEI.
    QTest::newRow("byte-order mark, comment") << QByteArray("\xEF\xBB\xBF<!-- x --><mei>") << true;
    // Processing instructions before the root are skipped; the head ends in the middle of the
    // root's start tag, so the check needs only its name.
    QTest::newRow("processing instructions first") << QByteArray("<?xml version=\"1.0\"?><?xml-model href=\"a\"?>\n<mei ") << true;
    QTest::newRow("GABC") << QByteArray("name: Kyrie;\n%%\n(c4) Ky(f)") << false;
    // Well-formed XML whose root is not <mei> is refused.
    QTest::newRow("other XML") << QByteArray("<?xml version=\"1.0\"?><score-partwise>") << false;
    // An empty head is refused rather than read past its end.
    QTest::newRow("empty") << QByteArray() << false;
}

void TestMeiReader::tellsMeiByContent() {
    QFETCH(QByteArray, head);
    QFETCH(bool, mei);
    // Only the head bytes are passed, so the decision rests on the start of the content and not on
    // a file name.
    QCOMPARE(looksLikeMei(head), mei);
}

void TestMeiReader::hostile_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("what");
    const QByteArray open = "<mei xmlns=\"http://www.music-encoding.org/ns/mei\"><music><body><mdiv><score><section><staff><layer>\n";
    QTest::newRow("not XML") << QByteArray("(c4) Ky(f)") << 1 << "not well-formed XML";
    QTest::newRow("another root") << QByteArray("<score/>") << 1 << "not <mei>";
    QTest::newRow("truncated") << open + "<syllable><syl>Ky</syl><neume><nc" << 2 << "not well-formed XML";
    QTest::newRow("no music") << QByteArray("<mei><meiHead/></mei>") << 1 << "holds no chant";
    // 400 nested sections go past the reader's depth limit; the message begins "nested more than"
    // and names the limit.
    QByteArray deep = open;
    for (int i = 0; i < 400; ++i)
        deep += "<section>";
    for (int i = 0; i < 400; ++i)
        deep += "</section>";
    deep += "</layer></staff></section></score></mdiv></body></music></mei>";
    QTest::newRow("nested too deep") << deep << 2 << "nested more than";
    // kMaxCount + 1 <nc/> elements in one neume is one note past the bound, and the message names
    // 32767.
    QByteArray notes = open + "<syllable><neume>";
    for (int i = 0; i < kMaxCount + 1; ++i)
        notes += "<nc/>";
    QTest::newRow("too many notes in a neume") << notes + "</neume></syllable></layer></staff></section></score></mdiv></body></music></mei>" << 2 << "more than 32767 notes";
    // Entities b to j each hold ten references to the letter before them, so &j; would expand to
    // 10^9 copies of a's text; the reader must stop with an XML message instead of expanding it.
    QByteArray bomb = "<!DOCTYPE mei [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
    for (char c = 'b'; c <= 'j'; ++c)
        bomb += QByteArray("<!ENTITY ") + c + " \"" + QByteArray(10, '&').replace("&", QByteArray("&") + char(c - 1) + ";") + "\">";
    bomb += "]>\n" + open + "<syllable><syl>&j;</syl></syllable></layer></staff></section></score></mdiv></body></music></mei>";
    QTest::newRow("entity expansion") << bomb << 3 << "XML";
    // Annotations are kept by the neume they point at: their number is bounded as the
    // notes' is, not only by the size of the file.
    QByteArray annotations = "<mei><meiHead>\n";
    // One plist of kMaxCount targets, #n0 up to #n(kMaxCount-1), built once and repeated in every
    // annotation.
    const QByteArray targets = [] {
        QByteArray t;
        for (int i = 0; i < kMaxCount; ++i)
            t += "#n" + QByteArray::number(i) + ' ';
        return t;
    }();
    // The loop runs kMaxMeiItems / kMaxCount + 1 times. With the bounds the messages name, that is
    // 123 annotations of 32767 targets, 4,030,341 in all, just past 4,000,000.
    for (qint64 i = 0; i <= kMaxMeiItems / kMaxCount; ++i)
        annotations += "<annot plist=\"" + targets + "\"/>";
    annotations += "\n</meiHead>" + open + "<syllable/></layer></staff></section></score></mdiv></body></music></mei>";
    // The XML parser compares each attribute with every one before it, and each prefix
    // with every declaration in scope: such files are refused before they are parsed.
    QByteArray attributes = open + "<syllable\n";
    for (int i = 0; i < 200000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"x\"";
    attributes += "/></layer></staff></section></score></mdiv></body></music></mei>";
    QTest::newRow("an element of 200,000 attributes")
        << attributes << 2 << "an element with more than 64 attributes";
    // The comment in the internal subset holds a lone apostrophe, so the check that counts
    // attributes before parsing must not take that apostrophe as the start of a quoted string.
    QTest::newRow("attributes after a document type with a quote in a comment")
        << "<!DOCTYPE mei [<!-- the scribe's hand -->]>" + attributes << 2
        << "an element with more than 64 attributes";
    QByteArray namespaces = "<mei xmlns=\"http://www.music-encoding.org/ns/mei\">\n";
    for (int i = 0; i < 100; ++i)
        namespaces += "<section xmlns:p" + QByteArray::number(i) + "=\"urn:x\">\n";
    QTest::newRow("namespace declarations in scope")
        << namespaces << 65 << "more than 64 namespace declarations in scope";
    QTest::newRow("annotations beyond the bound")
        << annotations << 2 << "more than 4000000 works and annotated neumes";
}

void TestMeiReader::hostile() {
    QFETCH(QByteArray, data);
    QFETCH(int, line);
    QFETCH(QString, what);
    MeiImport got;
    ReadError error;
    // Each hostile input must fail, leave no partly read chant behind and give one short message
    // that names the file and line.
    QVERIFY(!import(data, got, &error));
    QVERIFY(got.chants.empty());
    QCOMPARE(error.file, QStringLiteral("t.mei"));
    QCOMPARE(error.line, line);
    QVERIFY2(error.what.contains(what), qPrintable(error.what));
    QVERIFY2(error.what.size() < 200, qPrintable(error.what));
}

void TestMeiReader::millionWarnings() {
    // A million elements a chant has no place for, one with a long name that holds control
    // characters: bounded warnings, each message short and printable, in little time.
    QByteArray data = "<mei><music><body><mdiv><score><section><staff><layer>\n<syllable><syl>a</syl></syllable>\n<x"
                      + QByteArray(500, 'y') + "\x01/>\n";
    // Six MiB is reserved ahead, since a million four-byte <z/> tags take about 4 MB.
    data.reserve(6 << 20);
    for (int i = 0; i < 1000000; ++i)
        data += "<z/>";
    data += "</layer></staff></section></score></mdiv></body></music></mei>";
    QElapsedTimer timer;
    timer.start();
    MeiImport got;
    ReadError error;
    const bool ok = import(data, got, &error);
    // \x01 is no XML character: the reader stops there with a short message.
    QVERIFY(!ok);
    QVERIFY(error.what.size() < 200);
    // Once the byte is removed, the same million elements parse, and each element that has no
    // place in a chant becomes a warning.
    data.replace("\x01", "");
    QVERIFY2(import(data, got, &error), qPrintable(error.toString()));
    // 1000001 is the one long <x…> element plus the million <z/> elements; the count covers every
    // warning even though only some are kept.
    QCOMPARE(got.warnings.count(), qint64(1000001));
    // Only kKeptReaderMessages warnings are kept, so memory stays bounded whatever the count.
    QCOMPARE(got.warnings.kept().size(), size_t(kKeptReaderMessages));
    const QString first = got.warnings.kept().front().text;
    // The 500-character name is cut short in the message, which stays under 120 characters and
    // still shows how the name begins.
    QVERIFY2(first.size() < 120 && first.contains(QStringLiteral("<xyyy")), qPrintable(first));
    QCOMPARE(got.warnings.kept().front().line, 3);
    // The time covers both imports, the failing one and the successful one.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
}

// Quick enough for a reader with no quadratic path: a few seconds, several times that
// under AddressSanitizer.
constexpr qint64 kQuickMilliseconds = chanttest::timeBound(5000, 30000);

void TestMeiReader::largeTablesStayQuick() {
    // A table of thousands of lines the catalogue has no type for, before the ones it has,
    // and 200,000 neumes whose type comes from their shapes or their contour: each neume
    // costs the same whatever the table's size.
    QByteArray tableText;
    // 20000 lines of each kind name types the catalogue lacks; they come before the two usable
    // lines, so a lookup that scanned the table would pay for all of them on every neume.
    for (int i = 0; i < 20000; ++i) {
        const QByteArray n = QByteArray::number(i);
        tableText += "type nosuch" + n + " m" + n + " . tilt=n\ncontour nosuch" + n + " u\n";
    }
    // The shape line maps a second note with tilt="n" to pes, and the contour line maps a falling
    // second note to clivis.
    tableText += "type pes pes . tilt=n\ncontour clivis d\n";
    MeiTable table;
    ReadError error;
    QVERIFY2(parseMeiTable(tableText, QStringLiteral("big.mei"), table, &error),
             qPrintable(error.toString()));
    QByteArray data = "<mei><music><body><mdiv><score><section><staff><layer>\n";
    data.reserve(16 << 20);
    // 10000 syllables of 10 pairs each make 200,000 neumes: in each pair the first neume matches
    // the pes shape and the second the clivis contour.
    for (int i = 0; i < 10000; ++i) {
        data += "<syllable>";
        for (int j = 0; j < 10; ++j)
            data += "<neume><nc/><nc tilt=\"n\"/></neume><neume><nc/><nc intm=\"d\"/></neume>";
        data += "</syllable>\n";
    }
    data += "</layer></staff></section></score></mdiv></body></music></mei>";
    QElapsedTimer timer;
    timer.start();
    MeiImport got;
    QVERIFY2(importMei(data, QStringLiteral("t.mei"), shippedInterchange().catalogue, table, got,
                       &error),
             qPrintable(error.toString()));
    // kQuickMilliseconds allows 5 s, or 30 s under AddressSanitizer.
    QVERIFY2(timer.elapsed() < kQuickMilliseconds, qPrintable(QString::number(timer.elapsed())));
    const NeumeCatalogue& catalogue = shippedInterchange().catalogue;
    QCOMPARE(got.chants.at(0).syllables.size(), size_t(10000));
    const Syllable& last = got.chants[0].syllables.back();
    QCOMPARE(last.neumes.size(), size_t(20));
    // Positions 18 and 19 are the last pair of the last syllable, so the mapping still holds at
    // the end of the file.
    QCOMPARE(catalogue.neumeName(last.neumes.at(18).typeIndex), QStringLiteral("pes"));
    QCOMPARE(catalogue.neumeName(last.neumes.at(19).typeIndex), QStringLiteral("clivis"));
    // No warnings means every one of the 200,000 neumes found a type.
    QVERIFY(got.warnings.isEmpty());

    // A neume @type of a million words, none a type: looked up in the catalogue a word at
    // a time, each at the cost of one; the type then comes from the note's shape.
    QByteArray words = "<mei><music><body><mdiv><score><section><staff><layer>\n<syllable><neume type=\"";
    words.reserve(8 << 20);
    // A million unknown words in one @type; if a lookup's cost grew with the attribute's length, a
    // time bound would catch it.
    for (int i = 0; i < 1000000; ++i)
        words += "Nosuch_Type ";
    words += "\"><nc/></neume></syllable></layer></staff></section></score></mdiv></body></music></mei>";
    timer.restart();
    QVERIFY2(import(words, got, &error), qPrintable(error.toString()));
    QVERIFY2(timer.elapsed() < kQuickMilliseconds, qPrintable(QString::number(timer.elapsed())));
    // `plain` holds the same neume with no @type, and its syllable sits directly in <mdiv>; the
    // reader still gives it a chant.
    MeiImport plain;
    QVERIFY(import("<mei><music><body><mdiv><syllable><neume><nc/></neume></syllable></mdiv>"
                   "</body></music></mei>", plain, &error));
    QCOMPARE(got.chants.at(0).syllables.at(0).neumes.at(0).typeIndex,
             plain.chants.at(0).syllables.at(0).neumes.at(0).typeIndex);
    QVERIFY(got.chants[0].syllables[0].neumes[0].typeIndex != 0);
}

void TestMeiReader::tables_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("what");
    QTest::newRow("not UTF-8") << QByteArray("type pes pes .\ntype a\xff b .\n") << 2
                               << "expected UTF-8 text";
    QTest::newRow("unknown keyword with control characters")
        << QByteArray("type pes pes .\n\x1b[2Jclear\n") << 2
        << "found \"\\x1B[2Jclear\"";
    QTest::newRow("shape with a long word")
        << QByteArray("type pes pes tilt=") + QByteArray(5000, 'n') + "\n" << 1
        << "found \"tilt=nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn\u2026\"";
    QTest::newRow("type twice") << QByteArray("type pes pes .\ntype pes\r\r pes2 .\n") << 2
                                << "type \"pes\" or its MEI value is given twice";
}

void TestMeiReader::tables() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, what);
    MeiTable table;
    ReadError error;
    // Each bad table must fail with its file, line and a short message, and it must leave `table`
    // empty rather than partly filled.
    QVERIFY(!parseMeiTable(text, QStringLiteral("bad.mei"), table, &error));
    QCOMPARE(error.file, QStringLiteral("bad.mei"));
    QCOMPARE(error.line, line);
    QVERIFY2(error.what.contains(what), qPrintable(error.what));
    QVERIFY2(error.what.size() < 200, qPrintable(error.what));
    QVERIFY(table.isEmpty());
}

void TestMeiReader::onlyRegularFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("what");
    // The expected text is a prefix of the message, so the reader may add more after it.
    QTest::newRow("named pipe") << "fifo" << "is a pipe or a socket, not a file";
    QTest::newRow("folder") << "folder" << "is a folder, not a file";
    QTest::newRow("device") << "device" << "is a device, not a file";
    // The broken link points at "none" in the temporary folder, a file that never exists.
    QTest::newRow("link to nothing") << "broken link" << "cannot be opened";
}

void TestMeiReader::onlyRegularFiles() {
    // A score or a table beside the catalogue that is no regular file is refused before it
    // is opened (a pipe with no writer would keep the reader waiting for ever).
    QFETCH(QString, kind);
    QFETCH(QString, what);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Creates the kind named by the row at `path`: a FIFO with mode 0600, a folder, or a symbolic
    // link to /dev/zero or to the absent "none".
    const auto make = [&](const QString& path) {
        if (kind == QLatin1String("fifo"))
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        if (kind == QLatin1String("folder"))
            return QDir().mkdir(path);
        return QFile::link(kind == QLatin1String("device") ? QStringLiteral("/dev/zero")
                                                           : dir.filePath(QStringLiteral("none")),
                           path);
    };
    const QString score = dir.filePath(QStringLiteral("score.mei"));
    QVERIFY(make(score));
    MeiImport got;
    ReadError error;
    // readMeiFile must refuse the path before it opens it, and the error names the score's own
    // path.
    QVERIFY(!readMeiFile(score, shippedInterchange().catalogue, shippedInterchange().mei, got,
                         &error));
    QCOMPARE(error.file, score);
    QVERIFY2(error.what.startsWith(what), qPrintable(error.what));
    // The content check that reads a file's head must also refuse anything that is not a regular
    // file.
    QVERIFY(!fileLooksLikeMei(score));

    // The table sits beside the catalogue and is named after it: neumes.dat gives neumes.mei.
    const QString table = dir.filePath(QStringLiteral("neumes.mei"));
    QFile::remove(table);
    QVERIFY(make(table));
    MeiTable read;
    bool found = false;
    // The catalogue file itself need not exist; `found` reports that a table path exists, and the
    // error names that table rather than the catalogue.
    QVERIFY(!loadMeiTableFor(dir.filePath(QStringLiteral("neumes.dat")), read, &found, &error));
    QVERIFY(found);
    QCOMPARE(error.file, table);
    QVERIFY2(error.what.startsWith(what), qPrintable(error.what));
}

}  // namespace test_mei_reader

// The test runs with no GUI application, since it needs only core Qt and the file system.
QTEST_GUILESS_MAIN(test_mei_reader::TestMeiReader)
#include "test_mei_reader.moc"

// The properties file beside a chant file: what scholars record about each chant comes
// back as it was written (fields, further pairs, their order, texts with quotes and line
// ends), a bad or hostile file is refused with its line and leaves the chants as they
// were, the chant file keeps its format, and the three files are saved together, all or
// nothing, and travel through undo and the recovery copy.
#include "support/support.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/neume_catalogue.h"
#include "entry/column_state.h"
#include "entry/edit_history.h"
#include "facsimile/facsimile_file.h"
#include "facsimile/facsimile_saving.h"
#include "files/chant_file.h"
#include "files/file_saver.h"
#include "properties/properties_file.h"
#include "properties/property_filter.h"
#include "support/time_bounds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace test_properties_file {

using namespace chant;
using chanttest::writeFile;

namespace {

// Builds a chant whose full and short names are the same, with one syllable per text. Each
// syllable holds one neume of type 1 with one default note, and properties start empty.
Chant chantOf(const QString& name, std::initializer_list<const char*> texts) {
    Chant chant;
    chant.fullName = name;
    chant.shortName = name;
    for (const char* text : texts) {
        Syllable syllable;
        syllable.text = QString::fromUtf8(text);
        Neume neume;
        neume.typeIndex = 1;
        neume.notes.push_back(Note{});
        syllable.neumes.push_back(neume);
        chant.syllables.push_back(syllable);
    }
    return chant;
}

// Three chants as a scholar describes them: an Alleluia of Cod. Sang. 359 with all its
// fields and two headers of its GABC score kept as pairs, a chant with none, and a
// communion with a few fields and notes over two lines.
std::vector<Chant> describedChants() {
    Chant alleluia = chantOf(QStringLiteral("Alleluia Dies sanctificatus"),
                             {"Al", "le", "lu", "ia"});
    ChantProperties& a = alleluia.properties;
    a.set(PropertyField::Siglum, QStringLiteral("CH-SGs 359"));
    a.set(PropertyField::Folio, QStringLiteral("p. 34"));
    // A pair placed between fields: the round trip below expects it written third, after siglum
    // and folio, so entries keep the order in which they were added.
    a.addPair(QStringLiteral("manuscript-storage-place"),
              QStringLiteral("St. Gallen, Stiftsbibliothek"));
    a.set(PropertyField::Position, QStringLiteral("1"));
    a.set(PropertyField::CantusId, QStringLiteral("g01099"));
    a.set(PropertyField::Genre, QStringLiteral("Alleluia"));
    a.set(PropertyField::Office, QStringLiteral("Missa"));
    a.set(PropertyField::Feast, QStringLiteral("Nativitas Domini"));
    a.set(PropertyField::Mode, QStringLiteral("2"));
    a.set(PropertyField::Differentia, QStringLiteral("D"));
    a.set(PropertyField::Finalis, QStringLiteral("D"));
    a.set(PropertyField::Transcriber, QStringLiteral("Anna Quellenberg"));
    a.set(PropertyField::Date, QStringLiteral("2026-11-02"));
    // Quotes and a backslash in a value, which the file must escape and then read back.
    a.set(PropertyField::Source, QStringLiteral("Cantatorium, ed. \"facsimile\" \\ 1988"));
    // Two pairs with the same key are both kept, not merged.
    a.addPair(QStringLiteral("annotation"), QStringLiteral("All."));
    a.addPair(QStringLiteral("annotation"), QStringLiteral("II"));
    // A key with spaces and non-ASCII letters, since a pair accepts any key text.
    a.addPair(QStringLiteral("Bemerkung des Schreibers"), QStringLiteral("Rasur über \"Al\""));
    Chant plain = chantOf(QStringLiteral("Kyrie"), {"Ky", "ri", "e"});
    Chant communion = chantOf(QStringLiteral("Viderunt omnes"), {"Vi", "de", "runt"});
    communion.properties.set(PropertyField::Genre, QStringLiteral("Communio"));
    // A line end and a tab, which are written as \n and \t escapes.
    communion.properties.set(PropertyField::Notes,
                             QStringLiteral("Neumes over erasure.\n\tSee line 3."));
    communion.properties.set(PropertyField::Feast, QStringLiteral("Nativitas Domini"));
    return {alleluia, plain, communion};
}

// Takes the chants by value and returns them with every chant's properties cleared; names and
// syllables stay.
std::vector<Chant> withoutProperties(std::vector<Chant> chants) {
    for (Chant& chant : chants)
        chant.properties = ChantProperties();
    return chants;
}

}  // namespace

class TestPropertiesFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pathBesideTheChantFile_data();
    void pathBesideTheChantFile();
    void fieldsKeepTheirPlaces();
    void roundTripKeepsEveryEntry();
    void badFileIsRefusedWithItsLine_data();
    void badFileIsRefusedWithItsLine();
    void chantTheFileLacksIsTold();
    void hostileFilesStayBounded_data();
    void hostileFilesStayBounded();
    void chantFileKeepsItsFormat();
    void savedTogetherWithTheChantFile();
    void failedPropertiesLeaveEveryFileAsItWas();
    void unreadablePropertiesAreKeptAside();
    void filterKeepsChantsByGenreModeAndFeast();
    void propertiesFollowUndo();

private:
    NeumeCatalogue catalogue_;
};

// The shipped catalogue is needed to write and read chant files in the later tests.
void TestPropertiesFile::initTestCase() {
    ReadError error;
    QVERIFY2(readCatalogueFile(chanttest::shippedCataloguePath(), catalogue_, &error),
             qPrintable(error.toString()));
}

void TestPropertiesFile::pathBesideTheChantFile_data() {
    QTest::addColumn<QString>("chantPath");
    QTest::addColumn<QString>("propertiesPath");
    // Only the last extension is replaced, so "csg.359.cht" keeps ".359". A name with no extension
    // gets ".properties" appended, and so does a hidden name such as ".cht", which counts as
    // having none.
    QTest::newRow("extension") << "/home/anna/kyrie.cht" << "/home/anna/kyrie.properties";
    QTest::newRow("two dots") << "/home/anna/csg.359.cht" << "/home/anna/csg.359.properties";
    QTest::newRow("no extension") << "/home/anna/kyrie" << "/home/anna/kyrie.properties";
    QTest::newRow("hidden file") << "/home/anna/.cht" << "/home/anna/.cht.properties";
}

void TestPropertiesFile::pathBesideTheChantFile() {
    QFETCH(QString, chantPath);
    QFETCH(QString, propertiesPath);
    QCOMPARE(propertiesPathFor(chantPath), propertiesPath);
}

void TestPropertiesFile::fieldsKeepTheirPlaces() {
    ChantProperties p;
    // Entries start as book, mode, annotation, siglum.
    p.addPair(QStringLiteral("book"), QStringLiteral("Graduale"));
    p.set(PropertyField::Mode, QStringLiteral("1"));
    p.addPair(QStringLiteral("annotation"), QStringLiteral("Gr."));
    p.set(PropertyField::Siglum, QStringLiteral("CH-SGs 359"));
    // A field set again keeps its place; one emptied goes.
    p.set(PropertyField::Mode, QStringLiteral("2"));
    p.set(PropertyField::Siglum, QString());
    QCOMPARE(p.entries().size(), size_t(3));
    QCOMPARE(p.entries()[1].key, QStringLiteral("mode"));
    QCOMPARE(p.value(PropertyField::Mode), QStringLiteral("2"));
    // A pair named like a field is a pair, not the field.
    p.addPair(QStringLiteral("mode"), QStringLiteral("protus"));
    QCOMPARE(p.value(PropertyField::Mode), QStringLiteral("2"));
    // New pairs take the old pairs' places; the fields stay where they are.
    p.setPairs({{QStringLiteral("annotation"), QStringLiteral("GR."), true},
                {QString(), QStringLiteral("no key"), true},
                {QStringLiteral("commentary"), QStringLiteral("Ps. 97"), true},
                {QStringLiteral("occasion"), QStringLiteral("Nativitas"), true},
                {QStringLiteral("language"), QStringLiteral("la"), true}});
    QStringList order;
    for (const PropertyEntry& e : p.entries())
        order << e.key + QLatin1Char('=') + e.value;
    QCOMPARE(order, QStringList({"annotation=GR.", "mode=2", "commentary=Ps. 97",
                                 "occasion=Nativitas", "language=la"}));
}

void TestPropertiesFile::roundTripKeepsEveryEntry() {
    const std::vector<Chant> chants = describedChants();
    // The file starts with its header line, then each described chant as "chant N" with one line
    // per entry in entry order. Fields are written as NAME "VALUE" and pairs as pair "KEY"
    // "VALUE".
    const QByteArray bytes = serializeProperties(chants);
    QVERIFY(bytes.startsWith("chant-entry properties 1\nchant 1\nsiglum \"CH-SGs 359\"\n"
                             "folio \"p. 34\"\npair \"manuscript-storage-place\" "));
    QVERIFY(bytes.contains("source \"Cantatorium, ed. \\\"facsimile\\\" \\\\ 1988\"\n"));
    // The notes' line end and tab come out as escapes, keeping each entry on one line.
    QVERIFY(bytes.contains("chant 3\ngenre \"Communio\"\nnotes \"Neumes over erasure.\\n\\tSee "
                           "line 3.\"\n"));
    // Chant 2 has no properties, so it gets no block.
    QVERIFY(!bytes.contains("chant 2"));

    std::vector<Chant> read = withoutProperties(chants);
    // The file lists no chant 2, yet read must end up equal to chants, whose chant 2 is empty. So
    // parsing replaces the properties of every chant, not only of those listed.
    read[1].properties.set(PropertyField::Mode, QStringLiteral("8"));  // replaced by the file's
    ReaderMessages messages;
    ReadError error;
    QVERIFY2(parseProperties(bytes, QStringLiteral("nativitas.properties"), read,
                             messages.sink(), &error),
             qPrintable(error.toString()));
    // A clean file leaves no messages.
    QCOMPARE(messages.count(), 0);
    QVERIFY(read == chants);
}

void TestPropertiesFile::badFileIsRefusedWithItsLine_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("what");
    const QByteArray head = "chant-entry properties 1\nchant 1\n";
    QTest::newRow("empty") << QByteArray() << 0 << "is empty";
    QTest::newRow("a facsimile file") << QByteArray("chant-entry facsimile 1\nchant 1\n") << 1
                                      << "expected \"chant-entry properties 1\"";
    QTest::newRow("not UTF-8") << QByteArray("chant-entry properties 1\nchant 1\nmode \"\xff\"\n")
                               << 0 << "is not UTF-8 text";
    QTest::newRow("entry before a chant")
        << QByteArray("chant-entry properties 1\nmode \"1\"\n") << 2
        << "expected \"chant NUMBER\" before \"mode \"1\"\"";
    QTest::newRow("chant zero") << QByteArray("chant-entry properties 1\nchant 0\n") << 2
                                << "expected \"chant NUMBER\" with a number from 1 to 32767";
    // A number too large for any integer still gets the range message.
    QTest::newRow("chant beyond any collection")
        << QByteArray("chant-entry properties 1\nchant 99999999999\n") << 2
        << "expected \"chant NUMBER\" with a number from 1 to 32767";
    QTest::newRow("chant twice") << QByteArray(head + "mode \"1\"\nchant 1\n") << 4
                                 << "chant 1 was given before";
    QTest::newRow("field twice") << QByteArray(head + "mode \"1\"\nmode \"2\"\n") << 4
                                 << "the field \"mode\" was given before";
    QTest::newRow("unknown field") << QByteArray(head + "manuscript \"CH-SGs 359\"\n") << 3
                                   << "expected a field (siglum, folio, ..., notes) or \"pair\"";
    QTest::newRow("field name in quotes") << QByteArray(head + "\"mode\" \"1\"\n") << 3
                                          << "expected a field";
    QTest::newRow("value without quotes") << QByteArray(head + "mode 1\n") << 3
                                          << "expected mode \"VALUE\"";
    QTest::newRow("pair without its value") << QByteArray(head + "pair \"book\"\n") << 3
                                            << "expected pair \"KEY\" \"VALUE\"";
    QTest::newRow("something after the value") << QByteArray(head + "pair \"a\" \"b\" \"c\" d\n")
                                               << 3 << "expected KEY \"VALUE\", found more";
    QTest::newRow("empty value") << QByteArray(head + "genre \"\"\n") << 3 << "the value is empty";
    QTest::newRow("empty key") << QByteArray(head + "pair \"\" \"x\"\n") << 3
                               << "the key of a pair is empty";
    QTest::newRow("text never ends") << QByteArray(head + "notes \"Neumes over\n") << 3
                                     << "a text in quotes does not end";
    QTest::newRow("escape that is none") << QByteArray(head + "notes \"a \\q b\"\n") << 3
                                         << "\"\\q\" is no escape";
    // 201 characters, one past the limit for a key.
    QTest::newRow("key too long")
        << QByteArray(head + "pair \"" + QByteArray(201, 'k') + "\" \"v\"\n") << 3
        << "the key is longer than 200 characters";
    // An escape sequence where a field name belongs; the check below that the message holds no ESC
    // character shows the bad text is not echoed raw.
    QTest::newRow("control characters")
        << QByteArray(head + "\x1b[31mred \"x\"\n") << 3 << "expected a field";
}

void TestPropertiesFile::badFileIsRefusedWithItsLine() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, what);
    const std::vector<Chant> before = describedChants();
    std::vector<Chant> chants = before;
    ReaderMessages messages;
    ReadError error;
    // parseProperties must return false, name the file and the line, and begin its message with
    // the expected text.
    QVERIFY(!parseProperties(bytes, QStringLiteral("kyrie.properties"), chants, messages.sink(),
                             &error));
    QCOMPARE(error.file, QStringLiteral("kyrie.properties"));
    QCOMPARE(error.line, line);
    QVERIFY2(error.what.startsWith(what), qPrintable(error.what));
    QVERIFY2(!error.what.contains(QLatin1Char('\x1b')), qPrintable(error.what));
    // The chants are unchanged even when valid entries came before the bad line, as in "field
    // twice": a failed parse applies nothing.
    QVERIFY(chants == before);
}

void TestPropertiesFile::chantTheFileLacksIsTold() {
    std::vector<Chant> chants = withoutProperties(describedChants());
    ReaderMessages messages;
    ReadError error;
    // The # line is a comment and is skipped. Chant 7 lies past the three chants, which gives a
    // message rather than an error, and its entries are dropped until the next chant line.
    QVERIFY2(parseProperties("chant-entry properties 1\n# kept by hand\nchant 7\nmode \"1\"\n"
                             "chant 2\nmode \"3\"\n",
                             QStringLiteral("kyrie.properties"), chants, messages.sink(), &error),
             qPrintable(error.toString()));
    QCOMPARE(messages.count(), 1);
    // The message points at the "chant 7" line, the third of the file.
    QCOMPARE(messages.kept().front().line, 3);
    QCOMPARE(messages.kept().front().text,
             QStringLiteral("the chant file has no chant 7: its properties are left out"));
    QCOMPARE(chants[1].properties.value(PropertyField::Mode), QStringLiteral("3"));
    // Chant 1 was not listed and stays empty.
    QVERIFY(chants[0].properties.isEmpty());
}

void TestPropertiesFile::hostileFilesStayBounded_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("what");
    const QByteArray head = "chant-entry properties 1\nchant 1\n";
    // Each row must fail at the first limit it meets: a 400000-character line against the line
    // limit, and a 70000-character value against 65536. The others are the 1001st entry among
    // 200000 pairs, chant 32768 among 40000, and 17 MiB of comment bytes against 16 MiB.
    QTest::newRow("one endless line")
        << QByteArray(head + "notes \"" + QByteArray(400000, 'a') + "\"\n")
        << "the line is longer than 131488 characters";
    QTest::newRow("a value longer than a chant keeps")
        << QByteArray(head + "notes \"" + QByteArray(70000, 'a') + "\"\n")
        << "the value is longer than 65536 characters";
    QByteArray manyPairs = head;
    for (int i = 0; i < 200000; ++i)
        manyPairs += "pair \"annotation\" \"x\"\n";
    QTest::newRow("200,000 pairs") << manyPairs << "a chant has more than 1000 entries";
    QByteArray manyChants = "chant-entry properties 1\n";
    // Numbers rise one at a time, so the first one refused is 32768, after 32767 chants were
    // accepted.
    for (int i = 1; i <= 40000; ++i)
        manyChants += "chant " + QByteArray::number(i) + "\n";
    QTest::newRow("more chants than a collection holds")
        << manyChants << "expected \"chant NUMBER\" with a number from 1 to 32767";
    // 17 << 20 bytes is 17 MiB. The message ends in "bytes long or more", which is why it is
    // matched with contains.
    QTest::newRow("larger than 16 MiB") << QByteArray(head + QByteArray(17 << 20, '#'))
                                        << "bytes long or more";
}

void TestPropertiesFile::hostileFilesStayBounded() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, what);
    std::vector<Chant> chants = withoutProperties(describedChants());
    ReaderMessages messages;
    ReadError error;
    // A reader that slowed down with the number of lines or chants read would take minutes.
    constexpr qint64 quick = chanttest::timeBound(10000, 60000);
    QElapsedTimer timer;
    // Timing covers only the parse, so building the large inputs does not count.
    timer.start();
    QVERIFY(!parseProperties(bytes, QStringLiteral("kyrie.properties"), chants, messages.sink(),
                             &error));
    QVERIFY2(timer.elapsed() < quick, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    QVERIFY2(error.what.contains(what), qPrintable(error.what));
    // Kept messages are capped, so warnings from huge input cannot pile up.
    QVERIFY(messages.kept().size() <= static_cast<size_t>(kKeptReaderMessages));
}

void TestPropertiesFile::chantFileKeepsItsFormat() {
    // The properties live beside the chant file: its bytes are those of the same chants
    // without them, and a chant file written before reads as it did.
    const std::vector<Chant> chants = describedChants();
    QCOMPARE(serializeChants(chants, catalogue_),
             serializeChants(withoutProperties(chants), catalogue_));
    ChantStore store;
    ReaderMessages messages;
    ReadError error;
    // A chant file from the test data reads with every chant's properties empty, since the chant
    // file itself holds none.
    QVERIFY2(readChantFile(chanttest::dataPath(QStringLiteral("small.cht")), catalogue_, store,
                           messages.sink(), &error),
             qPrintable(error.toString()));
    QVERIFY(!store.chants.empty());
    for (const Chant& chant : store.chants)
        QVERIFY(chant.properties.isEmpty());
}

void TestPropertiesFile::savedTogetherWithTheChantFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString chantPath = dir.filePath(QStringLiteral("nativitas.cht"));
    const QString sidecar = dir.filePath(QStringLiteral("nativitas.properties"));
    std::vector<Chant> chants = describedChants();
    // With a facsimile too: the three files go together.
    chants[0].facsimile.pages.push_back(
        {QStringLiteral("https://example.org/iiif/csg-0359/p34.jpg"), QStringLiteral("p. 34"), 0, 0});
    {
        // Each FileSaver sits in its own block, so it is gone before the files are checked.
        FileSaver saver(chantPath);
        QString error;
        QVERIFY2(writeChantsAndFacsimile(saver, chants, catalogue_, &error), qPrintable(error));
    }
    QVERIFY(QFileInfo(sidecar).isFile());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("nativitas.facsimile"))).isFile());

    ChantStore store;
    ReaderMessages messages;
    ReadError error;
    QVERIFY2(readChantFile(chantPath, catalogue_, store, messages.sink(), &error),
             qPrintable(error.toString()));
    // The properties are found from the chant file's path, by the naming that propertiesPathFor
    // gives.
    QVERIFY2(readPropertiesBeside(chantPath, store.chants, messages.sink(), &error),
             qPrintable(error.toString()));
    QCOMPARE(messages.count(), 0);
    for (size_t c = 0; c < chants.size(); ++c)
        QCOMPARE(store.chants[c].properties, chants[c].properties);

    // Chants whose properties were all taken away leave no properties file behind, and the
    // facsimile stays.
    {
        FileSaver saver(chantPath);
        QString writeError;
        // Saving chants with no properties removes the existing properties file.
        QVERIFY2(writeChantsAndFacsimile(saver, withoutProperties(chants), catalogue_, &writeError),
                 qPrintable(writeError));
    }
    QVERIFY(!QFileInfo::exists(sidecar));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("nativitas.facsimile"))).isFile());
    // And with neither, the chant file alone.
    {
        FileSaver saver(chantPath);
        QString writeError;
        std::vector<Chant> bare = withoutProperties(chants);
        bare[0].facsimile = Facsimile();
        QVERIFY2(writeChantsAndFacsimile(saver, bare, catalogue_, &writeError),
                 qPrintable(writeError));
    }
    // Because Hidden is in the filter, any leftover hidden file would also appear, so this list
    // shows that nothing else remains.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("nativitas.cht")}));
}

void TestPropertiesFile::failedPropertiesLeaveEveryFileAsItWas() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString chantPath = dir.filePath(QStringLiteral("kyrie.cht"));
    QVERIFY(writeFile(chantPath, "old chants"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("kyrie.facsimile")), "old facsimile"));
    // A folder where the properties file would go: it cannot be replaced.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kyrie.properties")));
    std::vector<Chant> chants = describedChants();
    // The facsimile gets a manifest so that it too has content to write, which the save would
    // otherwise replace.
    chants[0].facsimile.manifest = QStringLiteral("https://example.org/iiif/manifest.json");
    FileSaver saver(chantPath);
    QString error;
    // The save fails as a whole: the error names the properties file, replaced() is false, and
    // both old files keep their bytes.
    QVERIFY(!writeChantsAndFacsimile(saver, chants, catalogue_, &error));
    QVERIFY2(error.contains(QStringLiteral("kyrie.properties")), qPrintable(error));
    QVERIFY(!saver.replaced());
    QCOMPARE(chanttest::fileBytes(chantPath), QByteArray("old chants"));
    QCOMPARE(chanttest::fileBytes(dir.filePath(QStringLiteral("kyrie.facsimile"))),
             QByteArray("old facsimile"));
    // Exactly these three names remain; no other file is left beside them.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("kyrie.cht"), QStringLiteral("kyrie.facsimile"),
                          QStringLiteral("kyrie.properties")}));
}

void TestPropertiesFile::unreadablePropertiesAreKeptAside() {
    // Someone's properties file this reader refuses: a save never replaces or removes it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString chantPath = dir.filePath(QStringLiteral("kyrie.cht"));
    const QString sidecar = dir.filePath(QStringLiteral("kyrie.properties"));
    QVERIFY(writeFile(sidecar, "written by a later version\n"));
    // The first pass saves with properties, the second without; each time the unreadable file is
    // moved aside rather than lost.
    for (const bool described : {true, false}) {
        std::vector<Chant> chants = describedChants();
        if (!described)
            chants = withoutProperties(chants);
        // The first pass replaced the sidecar with readable properties, so the unreadable text is
        // written again.
        if (!described)
            QVERIFY(writeFile(sidecar, "written by a later version\n"));
        FileSaver saver(chantPath);
        QString error;
        QString aside;
        QVERIFY2(writeChantsAndFacsimile(saver, chants, catalogue_, &error, &aside),
                 qPrintable(error));
        // The first move takes ".unreadable"; that name is then in use, so the second move gets
        // ".unreadable-2".
        QCOMPARE(aside, sidecar + (described ? QStringLiteral(".unreadable")
                                             : QStringLiteral(".unreadable-2")));
        QCOMPARE(chanttest::fileBytes(aside), QByteArray("written by a later version\n"));
        // With properties a new file is written in the sidecar's place; without them, none is
        // left.
        QCOMPARE(QFileInfo(sidecar).isFile(), described);
    }
}

void TestPropertiesFile::filterKeepsChantsByGenreModeAndFeast() {
    const std::vector<Chant> chants = describedChants();
    // Values are distinct: Nativitas Domini is in two chants but is listed once, and a chant
    // without the field adds nothing.
    QCOMPARE(propertyValues(chants, PropertyField::Feast),
             QStringList({QStringLiteral("Nativitas Domini")}));
    QCOMPARE(propertyValues(chants, PropertyField::Genre),
             QStringList({QStringLiteral("Alleluia"), QStringLiteral("Communio")}));
    PropertyFilter filter;
    // An empty filter keeps every chant, even one with no properties.
    QVERIFY(filter.keeps(chants[1]));
    // Case and a leading space are ignored, so " nativitas domini" matches "Nativitas Domini". A
    // chant with no feast is then dropped.
    filter.feast = QStringLiteral(" nativitas domini");
    QVERIFY(filter.keeps(chants[0]));
    QVERIFY(!filter.keeps(chants[1]));
    QVERIFY(filter.keeps(chants[2]));
    // All criteria that are set must hold: genre Communio drops the Alleluia even though its feast
    // matches.
    filter.genre = QStringLiteral("Communio");
    QVERIFY(!filter.keeps(chants[0]));
    QVERIFY(filter.keeps(chants[2]));
    // The communion has no mode, so a mode of 2 drops it.
    filter.mode = QStringLiteral("2");
    QVERIFY(!filter.keeps(chants[2]));
}

void TestPropertiesFile::propertiesFollowUndo() {
    ChantStore store;
    store.chants = describedChants();
    store.currentChant = 2;
    ColumnState columns;
    EditHistory history;
    const ChantStore before = store;
    // begin takes the state before the change, and end records the change under a name, returning
    // true here.
    history.begin(store, columns);
    store.chant(2).properties.set(PropertyField::Genre, QStringLiteral("Kyrie"));
    QVERIFY(history.end(QStringLiteral("Chant properties"), store, columns));
    const ChantStore after = store;
    // Undo restores the whole store, properties included, and redo brings back the changed store.
    QVERIFY(history.undo(store, columns));
    QVERIFY(store == before);
    QVERIFY(history.redo(store, columns));
    QVERIFY(store == after);
    QCOMPARE(store.chant(2).properties.value(PropertyField::Genre), QStringLiteral("Kyrie"));
}

}  // namespace test_properties_file

QTEST_GUILESS_MAIN(test_properties_file::TestPropertiesFile)
#include "test_properties_file.moc"

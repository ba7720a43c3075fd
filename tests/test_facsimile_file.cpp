// The facsimile file beside a chant file: pages and zones come back as they were written,
// image paths stay relative to the chant file's folder, a bad or hostile file is refused
// with its line and leaves the chants as they were, what cannot be kept is told, and the
// chant file and its facsimile are saved together, all or nothing.
#include "support/support.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/neume_catalogue.h"
#include "entry/column_state.h"
#include "entry/edit_history.h"
#include "facsimile/facsimile_file.h"
#include "facsimile/facsimile_saving.h"
#include "facsimile/zone_editing.h"
#include "files/chant_file.h"
#include "files/file_saver.h"
#include "support/metatypes.h"
#include "support/time_bounds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace test_facsimile_file {

using namespace chant;
using chanttest::writeFile;

namespace {

// Two chants as a transcriber leaves them: the first tied to two pages of Cod. Sang. 359,
// the second with no facsimile.
std::vector<Chant> twoChants(const QString& imageFolder) {
    // Each of the five syllables holds two copies of one neume of type 1 with a single default
    // note, so syllable 1 has a neume 2 to carry a zone.
    Chant introit;
    introit.fullName = QStringLiteral("Ad te levavi");
    introit.shortName = QStringLiteral("Ad te");
    for (const char* text : {"Ad", "te", "le", "va", "vi"}) {
        Syllable syllable;
        syllable.text = QString::fromLatin1(text);
        Neume neume;
        neume.typeIndex = 1;
        neume.notes.push_back(Note{});
        syllable.neumes.push_back(neume);
        syllable.neumes.push_back(neume);
        introit.syllables.push_back(syllable);
    }
    // The manifest travels with the pages and is read back from its own "manifest" line.
    introit.facsimile.manifest = QStringLiteral("https://example.org/iiif/csg-0359/manifest.json");
    // Page 1 is a local image, 6000 by 8000, in the image folder, so the file must write its path
    // relative to that folder. Page 2 is a remote address of unknown size, 0 by 0, whose label
    // holds quotes and a backslash that must be escaped.
    introit.facsimile.pages.push_back(
        {imageFolder + QStringLiteral("/csg-0359_025.png"), QStringLiteral("p. 25"), 6000, 8000});
    introit.facsimile.pages.push_back({QStringLiteral("https://example.org/iiif/csg-0359_026/full/"
                                                      "full/0/default.jpg"),
                                       QStringLiteral("p. \"26\" \\ verso"), 0, 0});
    // ImageZone holds x, y, width, height and then the page, as the written line "zone 1 830 1410
    // 90 120 neume 1 2" for the neume's zone shows.
    introit.syllable(1).zone = ImageZone{812, 1405, 240, 180, 1};
    introit.syllable(1).neume(2).zone = ImageZone{830, 1410, 90, 120, 1};
    // Syllable 5's zone is on page 2, the remote one.
    introit.syllable(5).zone = ImageZone{10, 20, 30, 40, 2};
    // The second chant copies the first's syllables and then loses its pages and zones, so it
    // writes nothing to the facsimile file.
    Chant gradual = introit;
    gradual.fullName = QStringLiteral("Universi");
    clearFacsimile(gradual);
    return {introit, gradual};
}

// One chant of one syllable on one page of the given size and image, `pages` times.
std::vector<Chant> onePageChant(const QString& image, qint32 width, qint32 height,
                                const QString& label = QStringLiteral("p. 25"), int pages = 1) {
    Chant chant;
    chant.fullName = QStringLiteral("Ad te levavi");
    Syllable syllable;
    syllable.text = QStringLiteral("Ad");
    Neume neume;
    neume.typeIndex = 1;
    neume.notes.push_back(Note{});
    syllable.neumes.push_back(neume);
    chant.syllables.push_back(syllable);
    // Holds pages copies of the same page, for the rows that test the page count.
    chant.facsimile.pages.assign(static_cast<size_t>(pages), FacsimilePage{image, label, width, height});
    return {chant};
}

// Takes the chants by value and returns cleared copies, leaving the caller's chants as they were.
std::vector<Chant> withoutFacsimile(std::vector<Chant> chants) {
    for (Chant& chant : chants)
        clearFacsimile(chant);
    return chants;
}

}  // namespace

class TestFacsimileFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pathBesideTheChantFile_data();
    void pathBesideTheChantFile();
    void roundTripKeepsPagesAndZones();
    void whatIsReadIsWrittenBack_data();
    void whatIsReadIsWrittenBack();
    void badFileIsRefusedWithItsLine_data();
    void badFileIsRefusedWithItsLine();
    void whatCannotBeKeptIsTold_data();
    void whatCannotBeKeptIsTold();
    void hostileFilesStayBounded_data();
    void hostileFilesStayBounded();
    void whatIsWrittenReadsBackWhole_data();
    void whatIsWrittenReadsBackWhole();
    void unreadableFileIsKeptAsideBySave_data();
    void unreadableFileIsKeptAsideBySave();
    void savedTogetherWithTheChantFile();
    void failedFacsimileLeavesBothFilesAsTheyWere();
    void zonesFollowTheirSyllablesThroughUndo();

private:
    // Read once in initTestCase from the shipped catalogue file; the saves write chants with it.
    NeumeCatalogue catalogue_;
    // Holds the image file the local page points to, for the whole test run.
    QTemporaryDir images_;
};

void TestFacsimileFile::initTestCase() {
    ReadError error;
    QVERIFY2(readCatalogueFile(chanttest::shippedCataloguePath(), catalogue_, &error),
             qPrintable(error.toString()));
    QVERIFY(images_.isValid());
    // The file only has to exist, so that the reader does not report the image missing; its bytes
    // are not an image.
    QVERIFY(writeFile(images_.filePath(QStringLiteral("csg-0359_025.png")), "not looked at here"));
}

// facsimilePathFor swaps the last extension for ".facsimile" or adds it where there is none; a
// name like ".cht", only a dot and letters, counts as having none.
void TestFacsimileFile::pathBesideTheChantFile_data() {
    QTest::addColumn<QString>("chantPath");
    QTest::addColumn<QString>("facsimilePath");
    QTest::newRow("extension") << "/home/anna/kyrie.cht" << "/home/anna/kyrie.facsimile";
    QTest::newRow("two dots") << "/home/anna/csg.359.cht" << "/home/anna/csg.359.facsimile";
    QTest::newRow("no extension") << "/home/anna/kyrie" << "/home/anna/kyrie.facsimile";
    QTest::newRow("hidden file") << "/home/anna/.cht" << "/home/anna/.cht.facsimile";
}

void TestFacsimileFile::pathBesideTheChantFile() {
    QFETCH(QString, chantPath);
    QFETCH(QString, facsimilePath);
    QCOMPARE(facsimilePathFor(chantPath), facsimilePath);
}

void TestFacsimileFile::roundTripKeepsPagesAndZones() {
    const std::vector<Chant> chants = twoChants(images_.path());
    const QByteArray bytes = serializeFacsimile(chants, images_.path());
    // Only chant 1 has a facsimile; its local image is written relative to the folder.
    QVERIFY(bytes.startsWith("chant-entry facsimile 1\nchant 1\n"));
    QVERIFY(bytes.contains("page \"csg-0359_025.png\" 6000 8000 \"p. 25\"\n"));
    QVERIFY(bytes.contains("page \"https://example.org/iiif/csg-0359_026/full/full/0/default.jpg\" "
                           "0 0 \"p. \\\"26\\\" \\\\ verso\"\n"));
    QVERIFY(bytes.contains("zone 1 830 1410 90 120 neume 1 2\n"));
    // The second chant has no facsimile, so it gets no "chant" section.
    QVERIFY(!bytes.contains("chant 2"));

    std::vector<Chant> read = withoutFacsimile(chants);
    // A zone on a chant the file does not name must also be cleared by reading, since the
    // comparison below expects the chant as it was written.
    read[1].syllable(2).zone = ImageZone{1, 1, 1, 1, 1};  // replaced by what the file says
    ReaderMessages messages;
    ReadError error;
    QVERIFY2(parseFacsimile(bytes, QStringLiteral("ad-te.facsimile"), images_.path(), read,
                            messages.sink(), &error),
             qPrintable(error.toString()));
    QCOMPARE(messages.count(), 0);
    // Chant equality covers pages, the manifest and every zone, so the round trip neither loses
    // nor adds anything.
    QVERIFY(read == chants);
}

void TestFacsimileFile::whatIsReadIsWrittenBack_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("label");  // the first page's label as read
    // Every line here ends in CR LF, which the reader must accept.
    const QByteArray head = "chant-entry facsimile 1\r\nchant 1\r\n";
    QTest::newRow("line ends of Windows")
        << QByteArray(head + "page \"https://example.org/p25.jpg\" 0 0 \"p. 25\"\r\n"
                             "zone 1 812 1405 240 180 syllable 1\r\n")
        << "p. 25";
    // Found by fuzz_facsimile_file: written back, the carriage return was a space.
    QTest::newRow("carriage return inside a text")
        << QByteArray(head + "page \"https:/\r/example.org/p25.jpg\" 0 0 \"p.\r25\"\n")
        << "p. 25";
    // Also found by fuzz_facsimile_file: written relative to the folder, "//" became "/".
    QTest::newRow("absolute path with doubled slashes")
        << QByteArray(head + "page \"/home/scholar//scans/./csg-0359_025.jpg\" 0 0 \"p. 25\"\n")
        << "p. 25";
    // And: a path beginning with ":" was taken for one from the root.
    QTest::newRow("relative path beginning with a colon")
        << QByteArray(head + "page \"::scans/csg-0359_025.jpg\" 0 0 \"p. 25\"\n") << "p. 25";
}

// A file written by another hand reads back, once written, as it was read, and is written
// the same again.
void TestFacsimileFile::whatIsReadIsWrittenBack() {
    QFETCH(QByteArray, file);
    QFETCH(QString, label);
    const std::vector<Chant> blank = withoutFacsimile(twoChants(images_.path()));
    std::vector<Chant> read = blank;
    ReaderMessages messages;
    ReadError error;
    QVERIFY2(parseFacsimile(file, QStringLiteral("other.facsimile"), images_.path(), read,
                            messages.sink(), &error),
             qPrintable(error.toString()));
    QCOMPARE(read[0].facsimile.pages.size(), size_t(1));
    QCOMPARE(read[0].facsimile.pages[0].label, label);
    // Writing what was read and reading it again must give the same chants.
    const QByteArray written = serializeFacsimile(read, images_.path());
    std::vector<Chant> again = blank;
    QVERIFY2(parseFacsimile(written, QStringLiteral("again.facsimile"), images_.path(), again,
                            messages.sink(), &error),
             qPrintable(error.toString()));
    QVERIFY(again == read);
    // A second write gives the same bytes, so the written form is stable after one round.
    QCOMPARE(serializeFacsimile(again, images_.path()), written);
}

void TestFacsimileFile::badFileIsRefusedWithItsLine_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("what");
    // head and page make a valid start; each row adds or replaces one line, so the fault lies on
    // the reported line.
    const QByteArray head = "chant-entry facsimile 1\nchant 1\n";
    const QByteArray page = "page \"csg-0359_025.png\" 6000 8000 \"p. 25\"\n";
    QTest::newRow("empty") << QByteArray() << 0 << "is empty";
    QTest::newRow("other kind of file") << QByteArray("<mei>\n") << 1
                                        << "expected \"chant-entry facsimile 1\"";
    QTest::newRow("not UTF-8") << QByteArray("chant-entry facsimile 1\n\xff\xfe\n") << 0
                               << "is not UTF-8 text";
    QTest::newRow("line before a chant") << QByteArray("chant-entry facsimile 1\n" + page) << 2
                                         << "expected \"chant NUMBER\" before \"page\"";
    QTest::newRow("chant zero") << QByteArray("chant-entry facsimile 1\nchant 0\n") << 2
                                << "a chant number must be a whole number from 1 to 32767";
    QTest::newRow("chant twice") << QByteArray(head + "chant 1\n") << 3
                                 << "chant 1 was given before";
    QTest::newRow("quote not closed") << QByteArray(head + "page \"p.png 1 1 \"x\"\n") << 3
                                      << "expected page";
    QTest::newRow("text never ends") << QByteArray(head + "manifest \"https://x\n") << 3
                                     << "a text in quotes does not end";
    QTest::newRow("negative size") << QByteArray(head + "page \"p.png\" -1 8000 \"\"\n") << 3
                                   << "a page's width must be a whole number from 0 to 1000000";
    // The coordinate has 20 digits, too large for a 64-bit integer, and it is refused rather than
    // read as some other value.
    QTest::newRow("huge coordinate")
        << QByteArray(head + page + "zone 1 99999999999999999999 0 1 1 syllable 1\n") << 4
        << "a zone's x must be a whole number";
    QTest::newRow("empty zone") << QByteArray(head + page + "zone 1 0 0 0 10 syllable 1\n") << 4
                                << "a zone's width must be a whole number from 1";
    // The zone names page 1 while no page line has come yet.
    QTest::newRow("zone before its page") << QByteArray(head + "zone 1 0 0 5 5 syllable 1\n") << 3
                                          << "the zone is on page 1, but the chant has 0 pages";
    QTest::newRow("zone of nothing") << QByteArray(head + page + "zone 1 0 0 5 5 verse 1\n") << 4
                                     << "expected \"zone PAGE X Y WIDTH HEIGHT syllable S\"";
    // The line starts with an escape sequence; the check below makes sure the escape character is
    // not copied into the message.
    QTest::newRow("unknown line with control characters")
        << QByteArray(head + "\x1b[31mred\n") << 3 << "unknown line \"";
}

void TestFacsimileFile::badFileIsRefusedWithItsLine() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, what);
    const std::vector<Chant> before = twoChants(images_.path());
    std::vector<Chant> chants = before;
    ReaderMessages messages;
    ReadError error;
    QVERIFY(!parseFacsimile(bytes, QStringLiteral("kyrie.facsimile"), images_.path(), chants,
                            messages.sink(), &error));
    QCOMPARE(error.file, QStringLiteral("kyrie.facsimile"));
    QCOMPARE(error.line, line);
    // Messages are compared by their beginning, since some go on to quote the line or its value.
    QVERIFY2(error.what.startsWith(what), qPrintable(error.what));
    QVERIFY2(!error.what.contains(QLatin1Char('\x1b')), qPrintable(error.what));
    // A refused file leaves every chant as it was, facsimile and zones included, even when the
    // earlier lines were valid.
    QVERIFY(chants == before);
}

void TestFacsimileFile::whatCannotBeKeptIsTold_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("zoneKept");
    const QByteArray head = "chant-entry facsimile 1\nchant 1\n";
    // A missing image is reported, but its page and the zone on it are kept.
    QTest::newRow("missing image keeps its page and zones")
        << QByteArray(head + "page \"lost/p1.png\" 10 10 \"\"\nzone 1 1 1 2 2 syllable 1\n")
        << "the image \"lost/p1.png\" is missing; its page and zones are kept" << 1 << true;
#ifdef Q_OS_UNIX
    // On Unix, a device path names something that exists but is not a regular file; its page and
    // zone are kept too, with a message.
    QTest::newRow("a device named as an image")
        << QByteArray(head + "page \"/dev/zero\" 10 10 \"\"\nzone 1 1 1 2 2 syllable 1\n")
        << "the image \"/dev/zero\" is not a file (a folder, a device or a pipe); its page and "
           "zones are kept"
        << 1 << true;
#endif
    // Zones pointing past the chant's syllables or neumes are dropped with a message, while the
    // page itself is kept.
    QTest::newRow("syllable the chant lacks")
        << QByteArray(head + "page \"csg-0359_025.png\" 10 10 \"\"\nzone 1 1 1 2 2 syllable 9\n")
        << "chant 1 has no syllable 9: the zone is left out" << 1 << false;
    QTest::newRow("neume the syllable lacks")
        << QByteArray(head + "page \"csg-0359_025.png\" 10 10 \"\"\nzone 1 1 1 2 2 neume 1 3\n")
        << "syllable 1 of chant 1 has no neume 3: the zone is left out" << 1 << false;
    // Chant 7 is beyond the two chants, so its section is skipped and chant 1 gets no page.
    QTest::newRow("chant the file lacks")
        << QByteArray("chant-entry facsimile 1\nchant 7\npage \"csg-0359_025.png\" 1 1 \"\"\n")
        << "the chant file has no chant 7: its facsimile is left out" << 0 << false;
}

void TestFacsimileFile::whatCannotBeKeptIsTold() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(int, pages);
    QFETCH(bool, zoneKept);
    std::vector<Chant> chants = withoutFacsimile(twoChants(images_.path()));
    ReaderMessages messages;
    ReadError error;
    QVERIFY2(parseFacsimile(bytes, QStringLiteral("kyrie.facsimile"), images_.path(), chants,
                            messages.sink(), &error),
             qPrintable(error.toString()));
    // Each row produces exactly one message.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.kept().front().text, message);
    QCOMPARE(static_cast<int>(chants[0].facsimile.pages.size()), pages);
    QCOMPARE(chants[0].syllable(1).zone.isSet(), zoneKept);
}

void TestFacsimileFile::hostileFilesStayBounded_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("what");
    const QByteArray head = "chant-entry facsimile 1\nchant 1\n";
    // A single line of 300,000 characters is longer than kMaxFacsimileLineChars and fails the
    // read.
    QTest::newRow("one endless line")
        << QByteArray(head + "manifest \"" + QByteArray(300000, 'a') + "\"\n") << false
        << QStringLiteral("the line is longer than %1 characters").arg(kMaxFacsimileLineChars);
    // Each of 300,000 zones on a missing syllable warrants a warning; the file is still read, but
    // the kept messages must stay within kKeptReaderMessages.
    QByteArray manyWarnings = head + "page \"csg-0359_025.png\" 10 10 \"\"\n";
    for (int i = 0; i < 300000; ++i)
        manyWarnings += "zone 1 1 1 1 1 syllable 999\n";
    QTest::newRow("300,000 zones of no syllable") << manyWarnings << true << QString();
    QByteArray manyPages = head;
    // 40,000 page lines exceed the 32767 pages a chant may have.
    for (int i = 0; i < 40000; ++i)
        manyPages += "page \"p.png\" 1 1 \"\"\n";
    QTest::newRow("more pages than a chant may have")
        << manyPages << false << "a chant has more than 32767 pages";
}

void TestFacsimileFile::hostileFilesStayBounded() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    QFETCH(QString, what);
    std::vector<Chant> chants = withoutFacsimile(twoChants(images_.path()));
    ReaderMessages messages;
    ReadError error;
    // Read in little time, whatever the size: a reader that slowed down with the number of
    // lines read would take minutes. AddressSanitizer slows every reader down many times
    // (12 s alone, 20 s beside another test on a busy machine).
    constexpr qint64 quick = chanttest::timeBound(10000, 60000);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(parseFacsimile(bytes, QStringLiteral("kyrie.facsimile"), images_.path(), chants,
                            messages.sink(), &error),
             read);
    QVERIFY2(timer.elapsed() < quick, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    // Checked for every row, the refused ones included.
    QVERIFY(messages.kept().size() <= static_cast<size_t>(kKeptReaderMessages));
    if (!read)
        QVERIFY2(error.what.startsWith(what), qPrintable(error.what));
}

// One table of the bounds the writer and the reader share: what lies within them is written
// and read back whole, what lies beyond them is not written (the save fails and says what
// is too large) and is refused by the reader.
void TestFacsimileFile::whatIsWrittenReadsBackWhole_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<qint32>("width");
    QTest::addColumn<qint32>("height");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("pages");
    QTest::addColumn<ImageZone>("zone");
    QTest::addColumn<QString>("refused");  // what the writer says; empty: written
    QTest::addColumn<QByteArray>("beyond");  // a line the reader refuses, with its message
    QTest::addColumn<QString>("readerSays");
    const QString iiif = QStringLiteral("https://example.org/iiif/csg-0359_025/full/full/0/");
    // Builds an address of exactly length characters from the fixed prefix, a run of 'a's and
    // ".jpg"; e.g. length 100 takes 100 minus the prefix length minus 4 letters.
    const auto address = [&](int length) {
        return iiif + QString(length - iiif.size() - 4, QLatin1Char('a')) + QStringLiteral(".jpg");
    };
    const ImageZone zone{812, 1405, 240, 180, 1};
    const QString limitText = QString::number(kMaxFacsimileTextChars);
    // A 20,000-character address is written and read back whole.
    QTest::newRow("signed address of 20,000 characters")
        << address(20000) << 6000 << 8000 << "p. 25" << 1 << zone << QString() << QByteArray()
        << QString();
    QTest::newRow("address at the limit")
        << address(kMaxFacsimileTextChars) << 6000 << 8000 << "p. 25" << 1 << zone << QString()
        << QByteArray() << QString();
    // One character over kMaxFacsimileTextChars: the writer refuses with its message, and a page
    // line holding the same address is refused by the reader.
    QTest::newRow("address beyond the limit")
        << address(kMaxFacsimileTextChars + 1) << 6000 << 8000 << "p. 25" << 1 << zone
        << "the image's location is longer than " + limitText
        << QByteArray("page \"" + address(kMaxFacsimileTextChars + 1).toUtf8() + "\" 1 1 \"\"\n")
        << "a text is longer than " + limitText;
    // Each quote and backslash gets a backslash when written, so the written text is twice the
    // limit in characters, yet it must still be written and read back.
    QTest::newRow("label of quotes and backslashes at the limit")
        << address(kMaxFacsimileTextChars) << 6000 << 8000
        << QString(kMaxFacsimileTextChars / 2, QLatin1Char('"')) +
               QString(kMaxFacsimileTextChars / 2, QLatin1Char('\\'))
        << 1 << zone << QString() << QByteArray() << QString();
    // Each of these characters lies above 0x7F and takes more than one byte in UTF-8, so this row
    // shows that the limit holds in characters, not bytes.
    QTest::newRow("label of letters beyond the Latin alphabet at the limit")
        << address(100) << 6000 << 8000 << QString(kMaxFacsimileTextChars, QChar(0x2c80)) << 1
        << zone << QString() << QByteArray() << QString();
    // A page may be far wider than tall; the zone lies at its right end, from 1,999,000 to
    // 2,000,000.
    QTest::newRow("a page of 2,000,000 × 1 pixels")
        << address(100) << 2000000 << 1 << "strip" << 1 << ImageZone{1999000, 0, 1000, 1, 1}
        << QString() << QByteArray() << QString();
    // The largest size, with a one-pixel zone in its last corner, is written and read back.
    QTest::newRow("size and zone at the limit")
        << address(100) << kMaxImagePixels << kMaxImagePixels << "p. 25" << 1
        << ImageZone{kMaxImagePixels - 1, kMaxImagePixels - 1, 1, 1, 1} << QString()
        << QByteArray() << QString();
    // A width of kMaxImagePixels + 1 is refused by the writer, and as a page line by the reader.
    QTest::newRow("size beyond the limit")
        << address(100) << kMaxImagePixels + 1 << 1 << "p. 25" << 1 << zone
        << "is beyond " + QString::number(kMaxImagePixels) + " pixels"
        << QByteArray("page \"p.png\" " + QByteArray::number(kMaxImagePixels + 1) + " 1 \"\"\n")
        << "a page's width must be a whole number from 0 to " + QString::number(kMaxImagePixels);
    // A negative x is refused by the writer; the reader is not tried.
    QTest::newRow("zone beyond the limit")
        << address(100) << 6000 << 8000 << "p. 25" << 1 << ImageZone{-5, 0, 10, 10, 1}
        << "the zone lies beyond" << QByteArray() << QString();
    // Page 2 does not exist on a chant of one page.
    QTest::newRow("zone on a page the chant lacks")
        << address(100) << 6000 << 8000 << "p. 25" << 1 << ImageZone{5, 5, 10, 10, 2}
        << "the zone is on page 2, which the chant does not have" << QByteArray() << QString();
    // Many long pages that stay under the file-size bound are written.
    QTest::newRow("32,000 pages of 600-character addresses (19 MB)")
        << address(600) << 6000 << 8000 << "p. 25" << 32000 << zone << QString() << QByteArray()
        << QString();
    // Nearly the same page count with longer addresses passes kMaxFacsimileFileBytes; shifting
    // right by 20 turns that byte count into megabytes for the message.
    QTest::newRow("32,767 pages of 2,100-character addresses (69 MB)")
        << address(2100) << 6000 << 8000 << "p. 25" << kMaxFacsimilePages << zone
        << QStringLiteral("the facsimile file would be larger than %1 MB")
               .arg(kMaxFacsimileFileBytes >> 20)
        << QByteArray() << QString();
    // One page past kMaxFacsimilePages is refused, with the page count in the message.
    QTest::newRow("more pages than a chant may have")
        << address(100) << 6000 << 8000 << "p. 25" << kMaxFacsimilePages + 1 << zone
        << QStringLiteral("more than %1 pages").arg(kMaxFacsimilePages) << QByteArray()
        << QString();
}

void TestFacsimileFile::whatIsWrittenReadsBackWhole() {
    QFETCH(QString, image);
    QFETCH(qint32, width);
    QFETCH(qint32, height);
    QFETCH(QString, label);
    QFETCH(int, pages);
    QFETCH(ImageZone, zone);
    QFETCH(QString, refused);
    QFETCH(QByteArray, beyond);
    QFETCH(QString, readerSays);
    std::vector<Chant> chants = onePageChant(image, width, height, label, pages);
    chants[0].syllable(1).zone = zone;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString chantPath = dir.filePath(QStringLiteral("csg-0359.cht"));
    FileSaver saver(chantPath);
    QString error;
    // Writes the chant file and the facsimile file beside it through one FileSaver.
    const bool written = writeChantsAndFacsimile(saver, chants, catalogue_, &error);
    if (!refused.isEmpty()) {
        QVERIFY(!written);
        QVERIFY2(error.contains(refused), qPrintable(error.left(400)));
        // Nothing was written: neither file.
        QVERIFY(!QFileInfo::exists(chantPath));
        QVERIFY(!QFileInfo::exists(facsimilePathFor(chantPath)));
    } else {
        QVERIFY2(written, qPrintable(error.left(400)));
        ChantStore store;
        ReaderMessages messages;
        ReadError readError;
        QVERIFY2(readChantFile(chantPath, catalogue_, store, messages.sink(), &readError),
                 qPrintable(readError.toString()));
        // readFacsimileBeside reads the file that facsimilePathFor names beside the chant file.
        QVERIFY2(readFacsimileBeside(chantPath, store.chants, messages.sink(), &readError),
                 qPrintable(readError.toString().left(400)));
        QCOMPARE(messages.count(), 0);
        QVERIFY(store.chant(1).facsimile == chants[0].facsimile);
        QCOMPARE(store.chant(1).syllable(1).zone, zone);
    }
    if (!beyond.isEmpty()) {
        std::vector<Chant> read = withoutFacsimile(chants);
        ReaderMessages messages;
        ReadError readError;
        QVERIFY(!parseFacsimile("chant-entry facsimile 1\nchant 1\n" + beyond,
                                QStringLiteral("csg-0359.facsimile"), dir.path(), read,
                                messages.sink(), &readError));
        QCOMPARE(readError.line, 3);
        QVERIFY2(readError.what.startsWith(readerSays), qPrintable(readError.what.left(400)));
    }
}

// A facsimile file the reader cannot take (someone else's, a later version's) is neither
// replaced nor removed by a save: it is renamed beside it and the save says where.
void TestFacsimileFile::unreadableFileIsKeptAsideBySave_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("withFacsimile");
    QTest::addColumn<QString>("keptAs");
    // Readable by the reader, so a save may replace it or remove it.
    const QByteArray readable = "chant-entry facsimile 1\nchant 1\npage \"p.png\" 10 10 \"\"\n";
    QTest::newRow("readable, replaced") << readable << true << QString();
    QTest::newRow("readable, removed with the facsimile") << readable << false << QString();
    // A line over kMaxFacsimileLineChars makes the old file unreadable, so it is renamed rather
    // than lost.
    QTest::newRow("line too long, kept aside")
        << QByteArray("chant-entry facsimile 1\nchant 1\nmanifest \"" +
                      QByteArray(kMaxFacsimileLineChars + 10, 'a') + "\"\n")
        << true << "csg-0359.facsimile.unreadable";
    // Version 2 is not read; even a save with no facsimile to write keeps the file aside rather
    // than removing it.
    QTest::newRow("a later version, kept aside when the chants have no facsimile")
        << QByteArray("chant-entry facsimile 2\nchant 1\n") << false
        << "csg-0359.facsimile.unreadable";
    // The name ending ".unreadable" is taken by the file made below, so "-2" is added.
    QTest::newRow("kept aside under a free name")
        << QByteArray("not a facsimile") << true << "csg-0359.facsimile.unreadable-2";
}

void TestFacsimileFile::unreadableFileIsKeptAsideBySave() {
    QFETCH(QByteArray, old);
    QFETCH(bool, withFacsimile);
    QFETCH(QString, keptAs);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString chantPath = dir.filePath(QStringLiteral("csg-0359.cht"));
    const QString facsimilePath = facsimilePathFor(chantPath);
    QVERIFY(writeFile(facsimilePath, old));
    // The earlier kept-aside file is made only for the row that expects the second name.
    if (keptAs.endsWith(QLatin1String("-2")))
        QVERIFY(writeFile(facsimilePath + QStringLiteral(".unreadable"), "an earlier one"));
    std::vector<Chant> chants =
        onePageChant(QStringLiteral("https://example.org/p25.jpg"), 6000, 8000);
    if (!withFacsimile)
        chants = withoutFacsimile(chants);
    FileSaver saver(chantPath);
    QString error;
    QString keptAside;
    QVERIFY2(writeChantsAndFacsimile(saver, chants, catalogue_, &error, &keptAside),
             qPrintable(error));
    if (keptAs.isEmpty()) {
        QVERIFY(keptAside.isEmpty());
    } else {
        QCOMPARE(keptAside, dir.filePath(keptAs));
        // The kept file holds the old bytes unchanged.
        QCOMPARE(chanttest::fileBytes(keptAside), old);
    }
    // After the save, the facsimile file exists only when the chants have a facsimile.
    QCOMPARE(QFileInfo::exists(facsimilePath), withFacsimile);
    if (withFacsimile)
        QVERIFY(isReadableFacsimileFile(facsimilePath, nullptr));
}

void TestFacsimileFile::savedTogetherWithTheChantFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString chantPath = dir.filePath(QStringLiteral("ad-te.cht"));
    const QString sidecar = dir.filePath(QStringLiteral("ad-te.facsimile"));
    const std::vector<Chant> chants = twoChants(images_.path());
    {
        // Each save uses its own FileSaver, gone before the files are read back.
        FileSaver saver(chantPath);
        QString error;
        QVERIFY2(writeChantsAndFacsimile(saver, chants, catalogue_, &error), qPrintable(error));
    }
    QVERIFY(QFileInfo(sidecar).isFile());
    // The image in another folder is found from the chant file's folder.
    QVERIFY(chanttest::fileBytes(sidecar).contains(
        "page \"" + QDir(dir.path()).relativeFilePath(images_.filePath("csg-0359_025.png")).toUtf8()));

    ChantStore store;
    ReaderMessages messages;
    ReadError error;
    QVERIFY2(readChantFile(chantPath, catalogue_, store, messages.sink(), &error),
             qPrintable(error.toString()));
    QVERIFY2(readFacsimileBeside(chantPath, store.chants, messages.sink(), &error),
             qPrintable(error.toString()));
    QCOMPARE(messages.count(), 0);
    // Both pages and the manifest come back, along with the zones on a neume and on page 2.
    QCOMPARE(store.chant(1).facsimile, chants[0].facsimile);
    QCOMPARE(store.chant(1).syllable(1).neume(2).zone, chants[0].syllable(1).neume(2).zone);
    QCOMPARE(store.chant(1).syllable(5).zone, chants[0].syllable(5).zone);

    // Chants whose facsimile was taken away leave no facsimile file to be read again.
    {
        FileSaver saver(chantPath);
        QString writeError;
        // Saving the same chants without a facsimile removes the file left by the first save.
        QVERIFY2(writeChantsAndFacsimile(saver, withoutFacsimile(chants), catalogue_, &writeError),
                 qPrintable(writeError));
    }
    QVERIFY(!QFileInfo::exists(sidecar));
    QVERIFY(QFileInfo(chantPath).isFile());
}

void TestFacsimileFile::failedFacsimileLeavesBothFilesAsTheyWere() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString chantPath = dir.filePath(QStringLiteral("kyrie.cht"));
    QVERIFY(writeFile(chantPath, "old chants"));
    // A folder where the facsimile file would go: it cannot be replaced.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kyrie.facsimile")));
    FileSaver saver(chantPath);
    QString error;
    // The facsimile cannot be written over the folder, so the whole save fails.
    QVERIFY(!writeChantsAndFacsimile(saver, twoChants(images_.path()), catalogue_, &error));
    QVERIFY2(error.contains(QStringLiteral("kyrie.facsimile")), qPrintable(error));
    // The chant file is not replaced either, and it still holds its old bytes.
    QVERIFY(!saver.replaced());
    QCOMPARE(chanttest::fileBytes(chantPath), QByteArray("old chants"));
    // Only the two entries remain, hidden ones included, so the failed save leaves no file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("kyrie.cht"), QStringLiteral("kyrie.facsimile")}));
}

void TestFacsimileFile::zonesFollowTheirSyllablesThroughUndo() {
    ChantStore store;
    store.chants = twoChants(images_.path());
    store.currentChant = 1;
    ColumnState columns;
    EditHistory history;
    // The zone of the last syllable, on page 2, is followed through the edits.
    const ImageZone lastZone = store.chant(1).syllable(5).zone;

    // A syllable inserted before the last one: the zone moves along with its syllable.
    history.begin(store, columns);
    store.chant(1).syllables.insert(store.chant(1).syllables.begin() + 1, Syllable{});
    // end closes the step opened by begin and names it for undo; each step here must return true.
    QVERIFY(history.end(QStringLiteral("Insert syllable"), store, columns));
    // The zone has moved with its syllable from 5 to 6.
    QCOMPARE(store.chant(1).syllable(6).zone, lastZone);

    // A zone drawn and a page added are steps of their own.
    history.begin(store, columns);
    store.chant(1).syllable(2).zone = ImageZone{5, 5, 50, 50, 2};
    QVERIFY(history.end(QStringLiteral("Link zone"), store, columns));
    history.begin(store, columns);
    store.chant(1).facsimile.pages.push_back({QStringLiteral("/tmp/p3.png"), QString(), 1, 1});
    QVERIFY(history.end(QStringLiteral("Add page"), store, columns));

    // Undo takes the steps back in reverse order, first the added page, which leaves two pages.
    QVERIFY(history.undo(store, columns));
    QCOMPARE(store.chant(1).facsimile.pages.size(), size_t(2));
    QVERIFY(history.undo(store, columns));
    QVERIFY(!store.chant(1).syllable(2).zone.isSet());
    QVERIFY(history.undo(store, columns));
    // After all three undos, the chant equals the one twoChants builds, zones included.
    QVERIFY(store.chant(1) == twoChants(images_.path())[0]);
    // Redo brings back only the insertion, with the zone again on syllable 6.
    QVERIFY(history.redo(store, columns));
    QCOMPARE(store.chant(1).syllable(6).zone, lastZone);
}

}  // namespace test_facsimile_file

QTEST_GUILESS_MAIN(test_facsimile_file::TestFacsimileFile)
#include "test_facsimile_file.moc"

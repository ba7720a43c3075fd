// Chant files: the writer's exact bytes, round trips, the reader's messages, and files
// that are malformed, truncated or claim more than they hold.
#include "catalogue/catalogue_loader.h"
#include "files/chant_file.h"
#include "syntax/file_bytes.h"
#include "files/file_saver.h"
#include "model/vocabularies.h"
#include "support/failing_save_calls.h"
#include "support/support.h"

#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

// Lets Step be used as a QTest data column in injectedSaveFailures_data.
Q_DECLARE_METATYPE(chanttest::FailingSaveCalls::Step)

namespace test_chant_file {

using namespace chant;
using chanttest::fileBytes;
using chanttest::writeFile;

namespace {

// Lines joined with CR LF, one after the last line too.
QByteArray crlf(const QList<QByteArray>& lines) {
    // For example, {"1", "\"F\""} gives "1\r\n\"F\"\r\n".
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + "\r\n";
    return out;
}

// The smallest whole file: one chant, one syllable, one punctum of one note.
const QList<QByteArray> kSmallestLines = {
    "1", "\"F\"", "\"S\"", "1", "\"T\"", "#TRUE#", "#TRUE#", "1", "\"punctum\"",
    "#FALSE#", "#FALSE#", "0", "\"\"", "0", "\"\"", "1", "\"+\"", "\"Normal\""};

// Builds the chant that kSmallestLines writes. The indices of kSmallestLines that the tests use
// are: 0 chant count, 1 full name, 2 short name, 3 syllable count, 4 syllable text, 5 verse flag,
// 7 neume count, 8 type name, 10 quilisma flag, 11 detail kind, 12 details, 15 note count, 16
// relative position, 17 length.
Chant smallestChant() {
    Chant chant;
    chant.fullName = QStringLiteral("F");
    chant.shortName = QStringLiteral("S");
    Syllable syllable;
    syllable.text = QStringLiteral("T");
    syllable.verse = syllable.phrase = true;
    Neume neume;
    neume.typeIndex = 1;  // punctum in mini.dat
    // Integer details 0 are written as the empty quoted text at index 12. Reading "" gives integer
    // 0 again, as the "none" row of detailTexts shows.
    neume.details = TaggedValue::integer(0);
    // An Up note of Normal length with mark 0 is written as "+" and then "Normal" alone.
    neume.notes = {Note{RelPos::Up, NoteLength::Normal, 0}};
    syllable.neumes = {neume};
    chant.syllables = {syllable};
    return chant;
}

// A file of one chant whose only neume has the given items from the type name on.
QByteArray oneNeumeFile(const QList<QByteArray>& neumeLines) {
    // The header has the verse flag true, the phrase flag false and a neume count of 1. Callers
    // pass the neume's items starting with its type name; in the tests here those items end with a
    // note count of 0.
    return crlf(QList<QByteArray>{"1", "\"F\"", "\"S\"", "1", "\"T\"", "#TRUE#", "#FALSE#", "1"} +
                neumeLines);
}

// Collects everything parseChants reports. messages and messageLines are parallel lists: entry i
// of each belongs to the same message.
struct ReadResult {
    bool ok = false;
    std::vector<Chant> chants;
    QStringList messages;
    QList<int> messageLines;
    ReadError error;
    TextDecoding decoding;
};

// The name "t.cht" appears in error texts. The chants are appended to result.chants, which starts
// empty.
ReadResult readBytes(const QByteArray& data, const NeumeCatalogue& catalogue) {
    ReadResult result;
    result.ok = parseChants(
        data, QStringLiteral("t.cht"), catalogue, result.chants,
        [&](const ReaderMessage& m) {
            result.messages << m.text;
            result.messageLines << m.line;
        },
        &result.error, &result.decoding);
    return result;
}

}  // namespace

class TestChantFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void smallestFileExactBytes();
    void lengthLines_data();
    void lengthLines();
    void readingLengthLines_data();
    void readingLengthLines();
    void namedDetailRoundTrip();
    void namedDetailMissingFromCatalogue();
    void detailTexts_data();
    void detailTexts();
    void taggedDetails_data();
    void taggedDetails();
    void quotesRoundTrip();
    void emptySyllablesAndNeumesRoundTrip();
    void neumeWithoutTypeReadsBackSilently();
    void fourMessagesInOrder();
    void malformed_data();
    void malformed();
    void tooManyChantsForTheStore();
    void appendingSetsFirstChantCurrent();
    void fileWithoutChants();
    void windows1252File();
    void missingFile();
    void valuesOutsideTheVocabulariesReadBackCleanly();
    void onlyRegularFilesOfBoundedSizeAreRead_data();
    void onlyRegularFilesOfBoundedSizeAreRead();
    void saveReplacesWholeFile();
    void largeSaveMatchesSerializedBytes();
    void failedSaveKeepsOldFile();
    void saveCallsInOrder();
    void injectedSaveFailures_data();
    void injectedSaveFailures();
    void folderSyncFailureIsReported();
    void writeFailingMidwayKeepsOldFile_data();
    void writeFailingMidwayKeepsOldFile();

private:
    NeumeCatalogue mini_;
};

void TestChantFile::initTestCase() {
    ReadError error;
    // mini.dat is read once for every test. In it, type 1 is punctum and type 2 is pes. If reading
    // fails, the printed error says why.
    QVERIFY2(readCatalogueFile(chanttest::dataPath("mini.dat"), mini_, &error),
             qPrintable(error.toString()));
}

void TestChantFile::smallestFileExactBytes() {
    // Checks the exact bytes written, then that reading them back gives an equal chant with no
    // messages.
    const QByteArray bytes = serializeChants({smallestChant()}, mini_);
    QCOMPARE(bytes, crlf(kSmallestLines));
    const ReadResult back = readBytes(bytes, mini_);
    QVERIFY(back.ok);
    QVERIFY(back.messages.isEmpty());
    QCOMPARE(back.chants.size(), size_t(1));
    QCOMPARE(back.chants[0], smallestChant());
}

void TestChantFile::lengthLines_data() {
    QTest::addColumn<NoteLength>("length");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QByteArray>("line");
    // The mark is a character code written after the length word and a space. A mark of 0 gives
    // the word alone. A quote as mark is doubled inside the quoted line. A space as mark leaves
    // two spaces. 0xE9 is written as the UTF-8 bytes C3 A9.
    QTest::newRow("Short p") << NoteLength::Short << 112 << QByteArray("\"Short p\"");
    QTest::newRow("Normal alone") << NoteLength::Normal << 0 << QByteArray("\"Normal\"");
    QTest::newRow("Long a") << NoteLength::Long << 97 << QByteArray("\"Long a\"");
    QTest::newRow("quote as mark") << NoteLength::Normal << 34 << QByteArray("\"Normal \"\"\"");
    QTest::newRow("space as mark") << NoteLength::Long << 32 << QByteArray("\"Long  \"");
    QTest::newRow("comma as mark") << NoteLength::Short << 44 << QByteArray("\"Short ,\"");
    QTest::newRow("non-ASCII mark")
        << NoteLength::Normal << 0xE9 << QByteArray("\"Normal \xC3\xA9\"");
}

void TestChantFile::lengthLines() {
    QFETCH(NoteLength, length);
    QFETCH(int, mark);
    QFETCH(QByteArray, line);
    Chant chant = smallestChant();
    // note(1), neume(1) and syllable(1) are 1-based. RelPos::Same is written as "=", so line index
    // 16 changes as well.
    chant.syllable(1).neume(1).note(1) = Note{RelPos::Same, length, static_cast<qint16>(mark)};
    const QByteArray bytes = serializeChants({chant}, mini_);
    QList<QByteArray> lines = kSmallestLines;
    lines[16] = "\"=\"";
    lines[17] = line;
    QCOMPARE(bytes, crlf(lines));
    const ReadResult back = readBytes(bytes, mini_);
    QVERIFY(back.ok);
    QCOMPARE(back.chants[0], chant);
}

void TestChantFile::readingLengthLines_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<NoteLength>("length");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QStringList>("messages");
    // A trailing space with nothing after it gives mark 0.
    QTest::newRow("word ending in its space has no mark")
        << QByteArray("\"Long \"") << NoteLength::Long << 0 << QStringList{};
    // Only the first character after the space is kept, so "pq" gives 112.
    QTest::newRow("only the first character marks")
        << QByteArray("\"Short pq\"") << NoteLength::Short << 112 << QStringList{};
    // An unknown word gives Normal and "Bad long", but the character after its space is still kept
    // as the mark.
    QTest::newRow("unknown word keeps its mark")
        << QByteArray("\"Lang a\"") << NoteLength::Normal << 97 << QStringList{"Bad long"};
    QTest::newRow("word is compared exactly")
        << QByteArray("\"long\"") << NoteLength::Normal << 0 << QStringList{"Bad long"};
    // The length line is also accepted without quotes.
    QTest::newRow("unquoted line")
        << QByteArray("Short b") << NoteLength::Short << 98 << QStringList{};
    // A four-byte UTF-8 character is expected to read as 0xFFFD stored in a signed 16-bit value,
    // which is -3 as an int.
    QTest::newRow("character beyond 16 bits") << QByteArray("\"Long \xF0\x9F\x8E\xB5\"")
                                              << NoteLength::Long << int(qint16(0xFFFD))
                                              << QStringList{};
}

void TestChantFile::readingLengthLines() {
    QFETCH(QByteArray, line);
    QFETCH(NoteLength, length);
    QFETCH(int, mark);
    QFETCH(QStringList, messages);
    QList<QByteArray> lines = kSmallestLines;
    lines[17] = line;
    const ReadResult back = readBytes(crlf(lines), mini_);
    QVERIFY2(back.ok, qPrintable(back.error.toString()));
    const Note& note = back.chants[0].syllable(1).neume(1).note(1);
    QCOMPARE(note.length, length);
    QCOMPARE(int(note.mark), mark);
    QCOMPARE(back.messages, messages);
}

void TestChantFile::namedDetailRoundTrip() {
    Chant chant = smallestChant();
    Neume& pes = chant.syllable(1).neume(1);
    pes.typeIndex = 2;
    // Details are numbered "" 0, c 1, t 2, e 3, l 4, then the named details from 5 on. So 6 is
    // pes's second named detail, "rotundus".
    pes.details = TaggedValue::integer(6);  // the second named detail of pes
    pes.notes = {Note{RelPos::Unknown, NoteLength::Long, 0}, Note{RelPos::Up, NoteLength::Normal, 0}};
    const QByteArray bytes = serializeChants({chant}, mini_);
    // After the type name come the two flags, detail kind 0, the detail's name and a 0.
    QVERIFY(bytes.contains("\r\n\"pes\"\r\n#FALSE#\r\n#FALSE#\r\n0\r\n\"rotundus\"\r\n0\r\n"));
    const ReadResult back = readBytes(bytes, mini_);
    QVERIFY(back.ok);
    QVERIFY(back.messages.isEmpty());
    QCOMPARE(back.chants[0].syllable(1).neume(1).details, TaggedValue::integer(6));
    QCOMPARE(back.chants[0], chant);
}

void TestChantFile::namedDetailMissingFromCatalogue() {
    // The same file read with a catalogue whose pes has only its first detail.
    NeumeCatalogue older;
    ReadError error;
    QVERIFY(parseCatalogue("1,\"Older\"\r\n\"pes\",1,2,0,0,80,81,82,83,84,85,\"? +\"\r\n"
                           "\"quadratus\",\"0 1\"\r\n",
                           QStringLiteral("older.dat"), older, &error));
    // The file names "rotundus", which this catalogue lacks. The read still succeeds, with one
    // message and empty details.
    const ReadResult back = readBytes(
        oneNeumeFile({"\"pes\"", "#FALSE#", "#FALSE#", "0", "\"rotundus\"", "0", "\"\"", "0"}),
        older);
    QVERIFY(back.ok);
    QCOMPARE(back.messages, QStringList{"Bad details"});
    const Neume& neume = back.chants[0].syllable(1).neume(1);
    QVERIFY(neume.details.isEmpty());
    QCOMPARE(neume.details.toInt(), qint16(0));
    // pes is the only type of this catalogue, so its index there is 1.
    QCOMPARE(neume.typeIndex, qint16(1));
}

void TestChantFile::detailTexts_data() {
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<int>("kind");  // 0: empty, 1: integer
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("messages");
    // An empty quoted text and an unquoted empty line both read as integer 0.
    QTest::newRow("none") << QByteArray("\"\"") << 1 << 0 << QStringList{};
    QTest::newRow("c") << QByteArray("\"c\"") << 1 << 1 << QStringList{};
    // Spaces around a single letter are trimmed, so " c " reads as 1.
    QTest::newRow("c with a space on each side") << QByteArray("\" c \"") << 1 << 1 << QStringList{};
    QTest::newRow("t") << QByteArray("\"t\"") << 1 << 2 << QStringList{};
    QTest::newRow("e") << QByteArray("\"e\"") << 1 << 3 << QStringList{};
    QTest::newRow("l") << QByteArray("\"l\"") << 1 << 4 << QStringList{};
    QTest::newRow("spaces only") << QByteArray("\"   \"") << 1 << 0 << QStringList{};
    QTest::newRow("empty line") << QByteArray("") << 1 << 0 << QStringList{};
    QTest::newRow("first named detail") << QByteArray("\"quadratus\"") << 1 << 5 << QStringList{};
    // Named details are compared exactly: a leading space, or the capital "C" below, fails and
    // gives empty details with "Bad details".
    QTest::newRow("named detail with a space it lacks")
        << QByteArray("\" rotundus\"") << 0 << 0 << QStringList{"Bad details"};
    QTest::newRow("capital C") << QByteArray("\"C\"") << 0 << 0 << QStringList{"Bad details"};
}

void TestChantFile::detailTexts() {
    QFETCH(QByteArray, item);
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QStringList, messages);
    const ReadResult back = readBytes(
        oneNeumeFile({"\"pes\"", "#FALSE#", "#FALSE#", "0", item, "0", "\"\"", "0"}), mini_);
    QVERIFY2(back.ok, qPrintable(back.error.toString()));
    const TaggedValue& details = back.chants[0].syllable(1).neume(1).details;
    QCOMPARE(details.isInteger(), kind == 1);
    QCOMPARE(int(details.toInt()), code);
    QCOMPARE(back.messages, messages);
}

void TestChantFile::taggedDetails_data() {
    QTest::addColumn<DetailKind>("detailKind");
    QTest::addColumn<TaggedValue>("details");
    QTest::addColumn<QByteArray>("line");
    // Texts are written quoted even when they contain a comma. An empty TaggedValue is written as
    // an empty line. An integer is written unquoted even under a free-text kind.
    QTest::newRow("per-note detail string") << DetailKind::NoteString << TaggedValue::text("c13tel2") << QByteArray("\"c13tel2\"");
    QTest::newRow("free text") << DetailKind::FreeText << TaggedValue::text("with, comma") << QByteArray("\"with, comma\"");
    QTest::newRow("empty text") << DetailKind::FreeText << TaggedValue::text("") << QByteArray("\"\"");
    QTest::newRow("empty value is an empty line") << DetailKind::NoteString << TaggedValue() << QByteArray("");
    QTest::newRow("integer unquoted") << DetailKind::FreeText << TaggedValue::integer(-7) << QByteArray("-7");
}

void TestChantFile::taggedDetails() {
    QFETCH(DetailKind, detailKind);
    QFETCH(TaggedValue, details);
    QFETCH(QByteArray, line);
    Chant chant = smallestChant();
    Neume& neume = chant.syllable(1).neume(1);
    neume.detailKind = detailKind;
    neume.details = details;
    QList<QByteArray> lines = kSmallestLines;
    // Index 11 holds the stored number of the detail kind, and index 12 holds the value.
    lines[11] = QByteArray::number(storedNumber(detailKind));
    lines[12] = line;
    const QByteArray bytes = serializeChants({chant}, mini_);
    QCOMPARE(bytes, crlf(lines));
    const ReadResult back = readBytes(bytes, mini_);
    QVERIFY(back.ok);
    const TaggedValue& read = back.chants[0].syllable(1).neume(1).details;
    // Kind and text are compared separately, so an empty value and an empty text stay distinct.
    QCOMPARE(read.kind(), details.kind());
    QCOMPARE(read.toText(), details.toText());
}

void TestChantFile::quotesRoundTrip() {
    Chant chant = smallestChant();
    chant.fullName = QStringLiteral("Alleluia \"Dies sanctificatus\"");
    // A lone quote is written as four quote characters: the opening quote, the doubled quote and
    // the closing quote.
    chant.shortName = QStringLiteral("\"");
    // Each quote is doubled on writing. The comma stays inside the quoted line, so "a\"\"b, c" is
    // written as "a\"\"\"\"b, c".
    chant.syllable(1).text = QStringLiteral("a\"\"b, c");
    Neume& neume = chant.syllable(1).neume(1);
    neume.detailKind = DetailKind::FreeText;
    neume.details = TaggedValue::text(QStringLiteral("say \"hi\""));
    neume.intervalKind = IntervalKind::FreeText;
    neume.intervals = QStringLiteral("\"\"\"");
    const QByteArray bytes = serializeChants({chant}, mini_);
    QVERIFY(bytes.contains("\r\n\"Alleluia \"\"Dies sanctificatus\"\"\"\r\n\"\"\"\"\r\n"));
    QVERIFY(bytes.contains("\r\n\"a\"\"\"\"b, c\"\r\n"));
    const ReadResult back = readBytes(bytes, mini_);
    QVERIFY2(back.ok, qPrintable(back.error.toString()));
    QCOMPARE(back.chants[0], chant);
}

void TestChantFile::emptySyllablesAndNeumesRoundTrip() {
    Chant chant = smallestChant();
    // A neume with no notes is written with a note count of 0.
    chant.syllable(1).neume(1).notes.clear();
    Syllable bare;
    bare.text = QStringLiteral("le");
    chant.syllables.push_back(bare);
    const QByteArray bytes = serializeChants({chant, blankChant()}, mini_);
    // After the first syllable's note count of 0 comes the bare syllable: "le", both flags false
    // and a neume count of 0. Then the blank chant begins with its empty full name.
    QVERIFY(bytes.contains("\r\n0\r\n\"\"\r\n0\r\n\"le\"\r\n#FALSE#\r\n#FALSE#\r\n0\r\n\"\"\r\n"));
    const ReadResult back = readBytes(bytes, mini_);
    QVERIFY(back.ok);
    QCOMPARE(back.chants.size(), size_t(2));
    QCOMPARE(back.chants[0], chant);
    QCOMPARE(back.chants[1], blankChant());
    // A syllable read with a neume count of 0 keeps a neume list of capacity 0.
    QCOMPARE(back.chants[0].syllable(2).neumes.capacity(), size_t(0));
}

// A neume added and saved before its type is chosen is written as "" and read back as
// a neume without a type, without a message.
void TestChantFile::neumeWithoutTypeReadsBackSilently() {
    Chant chant = smallestChant();
    Neume untyped;
    untyped.typeIndex = 0;
    chant.syllable(1).neumes.push_back(untyped);
    const QByteArray bytes = serializeChants({chant}, mini_);
    const ReadResult back = readBytes(bytes, mini_);
    QVERIFY2(back.ok, qPrintable(back.error.toString()));
    QCOMPARE(back.messages, QStringList());
    QCOMPARE(back.chants[0], chant);
    // The whole chant is compared, and also the second neume's typeIndex of 0 on its own.
    QCOMPARE(back.chants[0].syllable(1).neume(2).typeIndex, qint16(0));
}

void TestChantFile::fourMessagesInOrder() {
    const QByteArray file = crlf({"1", "\"F\"", "\"S\"", "1", "\"T\"", "#TRUE#", "#TRUE#", "2",
                                  "\"virgo\"", "#FALSE#", "#FALSE#", "0", "\"x\"", "0", "\"\"",
                                  "1", "\"+\"", "\"Normal\"",
                                  "\"clivis\"", "#FALSE#", "#FALSE#", "0", "\"\"", "0", "\"\"",
                                  "2", "\"up\"", "\"Normal\"", "\"-\"", "\"Longer b\""});
    const ReadResult back = readBytes(file, mini_);
    QVERIFY(back.ok);
    QCOMPARE(back.messages,
             (QStringList{"Bad neume name", "Bad details", "Bad relpos", "Bad long"}));
    QCOMPARE(back.messageLines, (QList<int>{9, 13, 27, 30}));
    const Syllable& syllable = back.chants[0].syllable(1);
    // An unknown type name gives typeIndex 0.
    QCOMPARE(syllable.neume(1).typeIndex, qint16(0));
    QVERIFY(syllable.neume(1).details.isEmpty());
    QCOMPARE(syllable.neume(2).note(1).relPos, RelPos::Unknown);
    // "-" reads as Down.
    QCOMPARE(syllable.neume(2).note(2).relPos, RelPos::Down);
    QCOMPARE(syllable.neume(2).note(2).length, NoteLength::Normal);
    // The unknown length word "Longer" still leaves 'b' as the mark.
    QCOMPARE(syllable.neume(2).note(2).mark, qint16('b'));
}

void TestChantFile::malformed_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("error");
    const QByteArray smallest = crlf(kSmallestLines);
    auto replaced = [](int index, const QByteArray& line) {
        QList<QByteArray> lines = kSmallestLines;
        lines[index] = line;
        return crlf(lines);
    };
    QTest::newRow("truncated after ten lines")
        << crlf(kSmallestLines.mid(0, 10))
        << "t.cht:10: chant 1, syllable 1, neume 1: the file ends early: expected the quilisma flag";
    QTest::newRow("cut inside the last line")
        << smallest.left(smallest.size() - 5)
        << "t.cht:18: chant 1, syllable 1, neume 1, note 1: the file ends inside a quoted text "
           "(the length) that begins on line 18";
    QTest::newRow("syllable count 0")
        << replaced(3, "0")
        << "t.cht:4: chant 1: expected an integer from 1 to 32767 (number of syllables), found 0";
    QTest::newRow("negative neume count")
        << replaced(7, "-1")
        << "t.cht:8: chant 1, syllable 1: expected an integer from 0 to 32767 (number of "
           "neumes), found -1";
    QTest::newRow("note count beyond 16 bits")
        << replaced(15, "40000")
        << "t.cht:16: chant 1, syllable 1, neume 1: expected an integer from 0 to 32767 "
           "(number of notes), found 40000";
    QTest::newRow("negative chant count")
        << replaced(0, "-2") << "t.cht:1: expected an integer from 0 to 32767 (number of chants), found -2";
    QTest::newRow("number as flag")
        << replaced(5, "-1")
        << "t.cht:6: chant 1, syllable 1: expected #TRUE# or #FALSE# (verse flag), found \"-1\"";
    QTest::newRow("text as detail kind")
        << replaced(11, "\"0\"")
        << "t.cht:12: chant 1, syllable 1, neume 1: expected an integer (detail kind), found "
           "the quoted text \"0\"";
    QTest::newRow("more than the count says")
        << smallest + "\"another chant\"\r\n"
        << "t.cht:19: expected the end of the file after its 1 chants, found the quoted text "
           "\"another chant\"";
    QTest::newRow("hostile counts in a small file")
        << crlf({"1", "\"F\"", "\"S\"", "32767", "\"T\"", "#TRUE#", "#TRUE#", "32767",
                 "\"punctum\"", "#FALSE#", "#FALSE#", "0", "\"\"", "0", "\"\"", "32767", "\"+\"",
                 "\"Normal\""})
        << "t.cht:18: chant 1, syllable 1, neume 1, note 2: the file ends early: expected the "
           "relative position";
    QTest::newRow("commas after the last chant")
        << QByteArray("0\r\n\r\n") + QByteArray(100000, ',')
        << "t.cht:3: expected the end of the file after its 0 chants, found \",\"";
    QTest::newRow("text after blank lines")
        << smallest + "\r\n \r\n\x1B[31m" << "t.cht:21: expected the end of the file after its 1 "
                                             "chants, found \"\\x1B[31m\"";
    QTest::newRow("UTF-16 file")
        << QByteArray("\xFF\xFE" "1\0\r\0\n\0", 8)
        << "t.cht:1: the file is UTF-16 text (it begins with a UTF-16 byte-order mark); only "
           "UTF-8 and Windows-1252 files are read";
    QTest::newRow("10 MB name where a count belongs")
        << QByteArray("1\r\n\"F\"\r\n\"S\"\r\n\"") + QByteArray(10 << 20, 'n') + "\"\r\n"
        << QStringLiteral("t.cht:4: chant 1: expected an integer (number of syllables), found "
                          "the quoted text \"%1\u2026\"").arg(QString(40, QLatin1Char('n')));
    QTest::newRow("line break and escape in a flag")
        << replaced(5, "\"yes\r\n\x1B]0;x\x07\"")
        << "t.cht:6: chant 1, syllable 1: expected #TRUE# or #FALSE# (verse flag), found the "
           "quoted text \"yes\\r\\n\\x1B]0;x\\x07\"";
    QTest::newRow("32767 chants claimed")
        << QByteArray("32000\r\n\"F\"\r\n")
        << "t.cht:2: chant 1: the file ends early: expected the short name of the chant";
}

void TestChantFile::malformed() {
    QFETCH(QByteArray, data);
    QFETCH(QString, error);
    // A store holding one chant, the second one current.
    ChantStore store;
    // Two chants with the second current, so that any change to the store would show in the
    // comparison.
    store.chants = {smallestChant(), blankChant()};
    store.currentChant = 2;
    const ChantStore before = store;
    QTemporaryDir dir;
    const QString path = dir.filePath("t.cht");
    QVERIFY(writeFile(path, data));
    ReadError readError;
    QVERIFY(!readChantFile(path, mini_, store, {}, &readError));
    // The error text carries the full path, so "t.cht" in the expected text is replaced with that
    // path.
    QCOMPARE(readError.toString(), QString(error).replace(QLatin1String("t.cht"), path));
    // A failed read leaves the store exactly as it was.
    QCOMPARE(store, before);
    // The file was released: it can be removed and rewritten.
    QVERIFY(QFile::remove(path));
}

void TestChantFile::tooManyChantsForTheStore() {
    // 32766 default chants are already present. parseChants appends to this vector.
    std::vector<Chant> chants(32766);
    const ReadResult ok = readBytes(crlf(kSmallestLines), mini_);
    QVERIFY(ok.ok);
    QStringList messages;
    ReadError error;
    QByteArray two = crlf(kSmallestLines);
    // The count becomes 2, and a second copy of the chant without its count line is appended.
    two.replace(0, 1, "2");
    two += crlf(kSmallestLines.mid(1));
    QVERIFY(!parseChants(two, QStringLiteral("t.cht"), mini_, chants, {}, &error));
    QCOMPARE(error.toString(), QStringLiteral("t.cht:1: the file holds 2 chants; with the 32766 "
                                              "chants already loaded that would be more than 32767"));
    QCOMPARE(chants.size(), size_t(32766));
    // One more chant brings the total to exactly 32767, which is accepted.
    QVERIFY(parseChants(crlf(kSmallestLines), QStringLiteral("t.cht"), mini_, chants, {}, &error));
    QCOMPARE(chants.size(), size_t(32767));
}

void TestChantFile::appendingSetsFirstChantCurrent() {
    ChantStore store;
    for (int i = 1; i <= 3; ++i) {
        Chant chant = blankChant();
        chant.fullName = QStringLiteral("loaded %1").arg(i);
        store.chants.push_back(chant);
    }
    store.currentChant = 3;
    const std::vector<Chant> loaded = store.chants;
    Chant second = smallestChant();
    second.fullName = QStringLiteral("second");
    QTemporaryDir dir;
    QString error;
    QVERIFY(writeChantFile(dir.filePath("two.cht"), {smallestChant(), second}, mini_, &error));
    ReadError readError;
    // Reading appends the file's chants after the three already in the store: they keep positions
    // 1 to 3, and the new ones take 4 and 5.
    QVERIFY(readChantFile(dir.filePath("two.cht"), mini_, store, {}, &readError));
    QCOMPARE(store.chantCount(), qint16(5));
    // After the read, the first chant is current, even though it was 3 before.
    QCOMPARE(store.currentChant, qint16(1));
    QCOMPARE(store.chant(1), loaded[0]);
    QCOMPARE(store.chant(3), loaded[2]);
    QCOMPARE(store.chant(4), smallestChant());
    QCOMPARE(store.chant(5).fullName, QStringLiteral("second"));
}

void TestChantFile::fileWithoutChants() {
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("none.cht"), "0\r\n"));
    ReadError error;
    ChantStore empty;
    // A file holding only a count of 0 reads without error. An empty store keeps currentChant 0.
    QVERIFY(readChantFile(dir.filePath("none.cht"), mini_, empty, {}, &error));
    QCOMPARE(empty.chantCount(), qint16(0));
    QCOMPARE(empty.currentChant, qint16(0));
    ChantStore two;
    two.chants = {blankChant(), blankChant()};
    two.currentChant = 2;
    QVERIFY(readChantFile(dir.filePath("none.cht"), mini_, two, {}, &error));
    QCOMPARE(two.chantCount(), qint16(2));
    // A read that adds nothing still makes chant 1 current in a non-empty store.
    QCOMPARE(two.currentChant, qint16(1));
    QCOMPARE(serializeChants({}, mini_), QByteArray("0\r\n"));
}

void TestChantFile::windows1252File() {
    QList<QByteArray> lines = kSmallestLines;
    // These bytes are not valid UTF-8, so the file is read as Windows-1252. firstNonUtf8Line is 2,
    // the full name's line.
    lines[1] = "\"Kyri\xE9 \x93" "eleison\x94\"";
    const ReadResult back = readBytes(crlf(lines), mini_);
    QVERIFY(back.ok);
    QVERIFY(back.decoding.windows1252);
    QCOMPARE(back.decoding.firstNonUtf8Line, 2);
    // A UTF-8 file is not flagged as Windows-1252.
    QVERIFY(!readBytes(crlf(kSmallestLines), mini_).decoding.windows1252);
    QCOMPARE(back.chants[0].fullName, QString::fromUtf8("Kyri\u00e9 \u201celeison\u201d"));
    // Written back, the file is UTF-8.
    QVERIFY(serializeChants(back.chants, mini_)
                .contains("\r\n\"Kyri\xC3\xA9 \xE2\x80\x9C" "eleison\xE2\x80\x9D\"\r\n"));
}

void TestChantFile::missingFile() {
    ChantStore store;
    store.chants = {smallestChant()};
    store.currentChant = 1;
    const ChantStore before = store;
    ReadError error;
    QTemporaryDir dir;
    QVERIFY(!readChantFile(dir.filePath("absent.cht"), mini_, store, {}, &error));
    // An open failure has no line, so the line is 0 and the message starts with the path alone.
    QCOMPARE(error.line, 0);
    QVERIFY(error.toString().startsWith(dir.filePath("absent.cht") + ": cannot be opened"));
    QCOMPARE(store, before);
}

void TestChantFile::valuesOutsideTheVocabulariesReadBackCleanly() {
    // A catalogue pattern character outside the map gives relative position -1; a detail
    // pattern digit above 2 gives length 3 or more. Neither has a word in the file: they
    // are written as "?" and "Normal", what reading would make of them anyway.
    Chant chant = smallestChant();
    chant.syllable(1).neume(1).notes = {
        Note{RelPos::NotInPattern, noteLengthFromStored(7), 0},
        Note{relPosFromStored(10), noteLengthFromStored(-2), 'a'}};
    const QByteArray bytes = serializeChants({chant}, mini_);
    QVERIFY(bytes.endsWith("\r\n2\r\n\"?\"\r\n\"Normal\"\r\n\"?\"\r\n\"Normal a\"\r\n"));
    const ReadResult back = readBytes(bytes, mini_);
    QVERIFY(back.ok);
    // Reading "?" gives Unknown with no message, unlike "up" in fourMessagesInOrder.
    QCOMPARE(back.messages, QStringList{});
    QCOMPARE(back.chants[0].syllable(1).neume(1).notes,
             (NoteList{Note{RelPos::Unknown, NoteLength::Normal, 0},
                       Note{RelPos::Unknown, NoteLength::Normal, 'a'}}));
}

void TestChantFile::onlyRegularFilesOfBoundedSizeAreRead_data() {
    // The values "folder", "pipe" and "large" are turned into paths below. Any other value, such
    // as /dev/zero, is used as the path itself.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("what");
    QTest::newRow("folder") << "folder" << "is a folder, not a file";
    QTest::newRow("endless device") << "/dev/zero" << "is a device, not a file";
    QTest::newRow("pipe with no writer") << "pipe" << "is a pipe or a socket, not a file";
    QTest::newRow("larger than 1 GiB")
        << "large"
        << "is 1073741825 bytes long or more; files larger than 1 GiB (1073741824 bytes) are "
           "not read";
}

void TestChantFile::onlyRegularFilesOfBoundedSizeAreRead() {
    QFETCH(QString, kind);
    QFETCH(QString, what);
    QTemporaryDir dir;
    QString path = kind;
    if (kind == QLatin1String("folder")) {
        path = dir.filePath("folder.cht");
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("pipe")) {
#ifdef Q_OS_UNIX
        path = dir.filePath("pipe.cht");
        // A named pipe with mode 0600 and no writer.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#else
        QSKIP("no named pipes");
#endif
    } else if (kind == QLatin1String("large")) {
        // A sparse file: it takes no room on the disk and is refused before it is read.
        path = dir.filePath("large.cht");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // kMaxFileBytes + 1 is the 1073741825 bytes named in the expected message.
        QVERIFY(file.resize(kMaxFileBytes + 1));
    }
    ChantStore store;
    store.chants = {smallestChant()};
    store.currentChant = 1;
    const ChantStore before = store;
    QElapsedTimer timer;
    timer.start();
    ReadError error;
    QVERIFY(!readChantFile(path, mini_, store, {}, &error));
    // The five-second bound checks that the reader gives up on the pipe and the endless device
    // instead of waiting on them or reading them.
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(error.toString(), path + ": " + what);
    QCOMPARE(store, before);
    // The catalogue reader takes the same care.
    NeumeCatalogue catalogue;
    QVERIFY(!readCatalogueFile(path, catalogue, &error));
    QCOMPARE(error.toString(), path + ": " + what);
}

void TestChantFile::saveReplacesWholeFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("c.cht");
    // The old file is 5000 bytes, longer than the new one. The exact comparison below proves that
    // no tail of it is left.
    QVERIFY(writeFile(path, QByteArray(5000, 'x')));
    QString error;
    QVERIFY(writeChantFile(path, {smallestChant()}, mini_, &error));
    QCOMPARE(fileBytes(path), crlf(kSmallestLines));
    // Only c.cht is listed, so no temporary file was left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"c.cht"});
}

void TestChantFile::largeSaveMatchesSerializedBytes() {
    // More than the writer's 1 MB pieces, with texts that grow when written.
    Chant chant = smallestChant();
    chant.syllables.assign(200, chant.syllable(1));
    // An accented letter, doubled quotes, a euro sign and a four-byte character make the written
    // bytes differ from the character count.
    chant.syllable(7).text = QString::fromUtf8("\u00e9\"\u20ac\"\U0001F3B5");
    std::vector<Chant> chants(150, chant);
    chants[149].fullName = QStringLiteral("last");
    const QByteArray expected = serializeChants(chants, mini_);
    // Over 2 MB, the save spans several of the writer's pieces.
    QVERIFY(expected.size() > 2 * 1024 * 1024);
    QTemporaryDir dir;
    QString error;
    QVERIFY(writeChantFile(dir.filePath("big.cht"), chants, mini_, &error));
    QCOMPARE(fileBytes(dir.filePath("big.cht")), expected);
    const ReadResult back = readBytes(expected, mini_);
    QVERIFY(back.ok);
    QVERIFY(back.chants == chants);
}

void TestChantFile::failedSaveKeepsOldFile() {
    QTemporaryDir dir;
    QString error;
    // Into a folder that does not exist: reported, nothing made.
    QVERIFY(!writeChantFile(dir.filePath("none/c.cht"), {smallestChant()}, mini_, &error));
    // The error names the path. The missing folder is not created.
    QVERIFY(error.startsWith(dir.filePath("none/c.cht") + ": cannot be written"));
    QVERIFY(!QFileInfo::exists(dir.filePath("none")));

    // Into a folder that may not be written: the old file stays as it was.
    const QString folder = dir.filePath("locked");
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + "/c.cht";
    QVERIFY(writeFile(path, "old contents\r\n"));
    // A folder that can be read and entered but not written.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(folder + "/probe");
    // The probe shows whether the permissions actually bind this user. If the probe can still
    // write, the locked case is skipped.
    const bool canStillWrite = probe.open(QIODevice::WriteOnly);
    if (canStillWrite)
        probe.remove();
    else {
        error.clear();
        QVERIFY(!writeChantFile(path, {smallestChant()}, mini_, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(fileBytes(path), QByteArray("old contents\r\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"c.cht"});
    }
    // Write permission is restored before any skip. QSKIP returns at once, and QTemporaryDir has
    // to be able to remove the folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
    if (canStillWrite)
        QSKIP("folder permissions do not bind this user (root): the locked-folder case is not "
              "checked");
}

namespace {

using chanttest::FailingSaveCalls;
using Step = FailingSaveCalls::Step;

// Chants that take about 300 KB: five pieces for the writer.
std::vector<Chant> severalPieces() {
    Chant chant = smallestChant();
    chant.syllables.assign(700, chant.syllable(1));
    return std::vector<Chant>(5, chant);
}

// Everything in a folder, hidden files too.
QStringList filesIn(const QString& folder) {
    // Hidden and System are included so that a leftover temporary dot-file would be listed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace

void TestChantFile::saveCallsInOrder() {
    // Every byte is on the disk before the new file takes the old one's place, and the
    // folder is synced after that.
    QTemporaryDir dir;
    const QString path = dir.filePath("c.cht");
    QVERIFY(writeFile(path, "old contents\r\n"));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    auto record = std::make_shared<FailingSaveCalls::Record>();
    // Step::None fails nothing; it only records each call, in order.
    FileSaver saver(path, std::make_unique<FailingSaveCalls>(Step::None, 0, record));
    QVERIFY2(writeChantFile(saver, severalPieces(), mini_), qPrintable(saver.errorString()));
    QCOMPARE(record->calls, (QStringList{"create", "permissions", "write", "flush", "sync",
                                         "close", "rename", "syncFolder"}));
    // The five-piece save performs at least four writes.
    QVERIFY(record->writes >= 4);
    QCOMPARE(fileBytes(path), serializeChants(severalPieces(), mini_));
    QCOMPARE(filesIn(dir.path()), QStringList{"c.cht"});
    // The new file keeps the old one's permissions.
    QCOMPARE(QFile::permissions(path) & 0x7077,  // owner, group and others
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestChantFile::injectedSaveFailures_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("piece");  // for Step::Write: 1 the first, -1 the last, 0 the middle
    QTest::newRow("creating the temporary file") << Step::Create << 0;
    QTest::newRow("first piece") << Step::Write << 1;
    QTest::newRow("piece in the middle") << Step::Write << 0;
    QTest::newRow("last piece") << Step::Write << -1;
    QTest::newRow("flush") << Step::Flush << 0;
    QTest::newRow("sync") << Step::Sync << 0;
    QTest::newRow("close") << Step::Close << 0;
    QTest::newRow("rename") << Step::Rename << 0;
}

void TestChantFile::injectedSaveFailures() {
    QFETCH(Step, step);
    QFETCH(int, piece);
    const std::vector<Chant> chants = severalPieces();
    QTemporaryDir dir;
    const QString path = dir.filePath("c.cht");
    // How many pieces a whole save writes.
    auto counted = std::make_shared<FailingSaveCalls::Record>();
    {
        // A first save to a separate file counts the writes. That file is removed before the real
        // test.
        FileSaver saver(dir.filePath("count.cht"),
                        std::make_unique<FailingSaveCalls>(Step::None, 0, counted));
        QVERIFY(writeChantFile(saver, chants, mini_));
        QVERIFY(QFile::remove(dir.filePath("count.cht")));
    }
    // For example, with 5 counted writes, the first piece is write 1, the last is write 5 and the
    // middle is 5 / 2 + 1 = 3.
    const int nth = piece == 1 ? 1 : piece == -1 ? counted->writes : counted->writes / 2 + 1;

    QVERIFY(writeFile(path, "old contents\r\n"));
    auto record = std::make_shared<FailingSaveCalls::Record>();
    // The saver fails at the given step; for writes, it fails on write number nth.
    FileSaver saver(path, std::make_unique<FailingSaveCalls>(step, nth, record));
    QVERIFY(!writeChantFile(saver, chants, mini_));
    // Every injected failure is expected to report the same "No space left on device" text.
    QCOMPARE(saver.errorString(), path + ": cannot be written: No space left on device");
    // A failure before the rename keeps the old file's bytes, and no temporary file is left
    // behind.
    QVERIFY(!saver.replaced());
    QCOMPARE(fileBytes(path), QByteArray("old contents\r\n"));
    QCOMPARE(filesIn(dir.path()), QStringList{"c.cht"});
    if (step == Step::Write)
        QCOMPARE(record->writes, nth);  // nothing written after the failure
}

void TestChantFile::folderSyncFailureIsReported() {
    // The new file has taken the old one's place; the save still says that a crash now
    // might lose it.
    QTemporaryDir dir;
    const QString path = dir.filePath("c.cht");
    QVERIFY(writeFile(path, "old contents\r\n"));
    auto record = std::make_shared<FailingSaveCalls::Record>();
    // Only the folder sync fails, with EIO, after the rename.
    FileSaver saver(path, std::make_unique<FailingSaveCalls>(Step::SyncFolder, 0, record, EIO));
    // The save reports failure even though replaced() is true and the file already holds the new
    // bytes.
    QVERIFY(!writeChantFile(saver, {smallestChant()}, mini_));
    QVERIFY(saver.replaced());
    QCOMPARE(saver.errorString(),
             path + ": was written, but its folder could not be synced to the disk: "
                    "Input/output error");
    QCOMPARE(fileBytes(path), crlf(kSmallestLines));
    QCOMPARE(filesIn(dir.path()), QStringList{"c.cht"});
}

void TestChantFile::writeFailingMidwayKeepsOldFile_data() {
    QTest::addColumn<int>("chants");
    QTest::addColumn<qint64>("limit");  // most bytes a file may take
    // The smallest chant takes 84 bytes: 400 take 33 KB, 12600 take 1 MB and 9 KB.
    QTest::newRow("in the first piece") << 400 << qint64(4096);
    QTest::newRow("in the last piece, under 16 KB") << 12600 << qint64((1 << 20) + 4096);
}

void TestChantFile::writeFailingMidwayKeepsOldFile() {
#ifdef Q_OS_UNIX
    // A file-size limit makes the write fail part way, as a full disk would.
    QFETCH(int, chants);
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    const QString path = dir.filePath("c.cht");
    QVERIFY(writeFile(path, "old contents\r\n"));
    const std::vector<Chant> many(static_cast<size_t>(chants), smallestChant());
    // Makes sure the save really goes past the limit, so the write has to fail.
    QVERIFY(serializeChants(many, mini_).size() > limit);
    rlimit previous{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = static_cast<rlim_t>(limit);
    // SIGXFSZ is ignored so that going past the limit makes the write fail with "File too large"
    // instead of ending the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool written = writeChantFile(path, many, mini_, &error);
    // The limit and the signal handler are restored before any check. A failing QVERIFY returns
    // early and would otherwise leave them set for the later tests.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    QVERIFY(!written);
    QCOMPARE(error, path + ": cannot be written: File too large");
    QCOMPARE(fileBytes(path), QByteArray("old contents\r\n"));
    // Hidden is included so that a leftover temporary dot-file would show in the list.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"c.cht"});
#else
    QSKIP("needs a file-size limit");
#endif
}

}  // namespace test_chant_file

// The tests need no GUI application object.
QTEST_GUILESS_MAIN(test_chant_file::TestChantFile)
#include "test_chant_file.moc"

// The item syntax shared by the catalogue and chant files: separators, quoting, line
// numbers, encodings, and the errors for missing or wrong items.
#include "syntax/item_reader.h"
#include "syntax/text_encoding.h"

#include <QtTest>

namespace test_item_reader {

using namespace chant;

namespace {

// Every item of `data` as "q:<text>@<line>" (quoted) or "u:<text>@<line>" (unquoted).
QStringList allItems(const QByteArray& data) {
    ItemReader in(data, QStringLiteral("items.txt"));
    QStringList items;
    // atEnd() is checked before every next(), so the loop never asks for an item past the last; an
    // empty array gives an empty list, while a trailing comma still yields one more empty item.
    while (!in.atEnd()) {
        const ItemReader::Item item = in.next("item");
        // Each item becomes a string such as "q:a b@1": the quoted flag picks q or u, the decoded
        // text follows, and after @ comes the line the item began on, so a quoted text running
        // over two lines reports its first line.
        items << QStringLiteral("%1:%2@%3")
                     .arg(item.quoted ? QStringLiteral("q") : QStringLiteral("u"),
                          ItemReader::toQString(item.text))
                     .arg(item.line);
    }
    return items;
}

// Runs reads given as letters (i integer 0..32767, f flag, t text) and returns the error
// of the first that fails, or a ReadError with line -1 when none fails.
ReadError firstError(const QByteArray& data, const QString& reads) {
    // The try wraps the constructor as well as the reads, so a failure raised while the reader is
    // built is returned the same way as one raised by a read.
    try {
        ItemReader in(data, QStringLiteral("items.txt"));
        // The letters run in order as one read each, and any letter other than i or f reads text;
        // "iti" reads an integer, a text, then an integer.
        for (const QChar op : reads) {
            if (op == QLatin1Char('i'))
                in.readInteger("number", 0, 32767);
            else if (op == QLatin1Char('f'))
                in.readFlag("flag");
            else
                in.readText("text");
        }
    } catch (const ReadFailure& failure) {
        // Only the first failure is returned, because the throw skips every read after it.
        return failure.error;
    }
    // Line -1 stands for no failure; no row in errors_data expects it, so a read list that
    // unexpectedly succeeds fails the line comparison in errors().
    return ReadError{QString(), -1, QString()};
}

}  // namespace

// Each slot pair follows the QtTest rule that foo_data() adds the rows and foo() runs once per
// row, fetching the columns by name.
class TestItemReader : public QObject {
    Q_OBJECT
private slots:
    void items_data();
    void items();
    void integersAndFlags();
    void errors_data();
    void errors();
    void hostileTextsInMessages_data();
    void hostileTextsInMessages();
    void errorCarriesContext();
    void endOfFile_data();
    void endOfFile();
    void encodings_data();
    void encodings();
    void firstLineThatIsNotUtf8_data();
    void firstLineThatIsNotUtf8();
    void utf8Validation_data();
    void utf8Validation();
};

void TestItemReader::items_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("commas and line ends")
        << QByteArray("1,\"a b\",c\r\nd\n") << QStringList{"u:1@1", "q:a b@1", "u:c@1", "u:d@2"};
    QTest::newRow("spaces before an item are skipped")
        << QByteArray("  x,\t  \"y\"\r\n") << QStringList{"u:x@1", "q:y@1"};
    QTest::newRow("quoted text holds commas")
        << QByteArray("\"a,b\",c") << QStringList{"q:a,b@1", "u:c@1"};
    QTest::newRow("doubled quote is one quote")
        << QByteArray("\"say \"\"hi\"\"\",\"\"\r\n") << QStringList{"q:say \"hi\"@1", "q:@1"};
    // Four quotes: the outer two open and close the text and the doubled pair inside stands for
    // one quote, so the item holds a single quote character.
    QTest::newRow("three quotes make one")
        << QByteArray("\"\"\"\"\r\n") << QStringList{"q:\"@1"};
    // A line with nothing on it still counts as one empty item, so blank lines between items are
    // not skipped and the line numbers go 1, 2, 3.
    QTest::newRow("empty line is an empty item")
        << QByteArray("a\r\n\r\nb\r\n") << QStringList{"u:a@1", "u:@2", "u:b@3"};
    QTest::newRow("comma at the end announces an empty item")
        << QByteArray("a,") << QStringList{"u:a@1", "u:@1"};
    QTest::newRow("no line end after the last item") << QByteArray("a") << QStringList{"u:a@1"};
    QTest::newRow("lone CR ends a line") << QByteArray("a\rb") << QStringList{"u:a@1", "u:b@2"};
    QTest::newRow("unquoted item loses trailing spaces")
        << QByteArray("abc  ,d e \r\n") << QStringList{"u:abc@1", "u:d e@1"};
    QTest::newRow("spaces after the closing quote")
        << QByteArray("\"a\"  ,b") << QStringList{"q:a@1", "u:b@1"};
    QTest::newRow("quoted text over two lines keeps its line end")
        << QByteArray("\"a\r\nb\",c\nd") << QStringList{"q:a\r\nb@1", "u:c@2", "u:d@3"};
    QTest::newRow("quote inside an unquoted item is a character")
        << QByteArray("ab\"c,d") << QStringList{"u:ab\"c@1", "u:d@1"};
    QTest::newRow("empty file has no items") << QByteArray() << QStringList{};
    QTest::newRow("byte-order mark is dropped")
        << QByteArray("\xEF\xBB\xBF\"x\"\r\n") << QStringList{"q:x@1"};
}

void TestItemReader::items() {
    QFETCH(QByteArray, data);
    QFETCH(QStringList, expected);
    QCOMPARE(allItems(data), expected);
}

void TestItemReader::integersAndFlags() {
    // The leading space and the space before the comma are skipped, a plus sign is accepted, and
    // both ends of the range -32768..32767 read back exactly; only upper-case #TRUE# and #FALSE#
    // are flags.
    ItemReader in(QByteArray(" -12 ,+7,32767,-32768\r\n#TRUE#,#FALSE#\r\n"), QStringLiteral("f"));
    QCOMPARE(in.readInteger("n", -32768, 32767), -12);
    QCOMPARE(in.readInteger("n", -32768, 32767), 7);
    QCOMPARE(in.readInteger("n", -32768, 32767), 32767);
    QCOMPARE(in.readInteger("n", -32768, 32767), -32768);
    QCOMPARE(in.readFlag("f"), true);
    QCOMPARE(in.readFlag("f"), false);
    QVERIFY(in.atEnd());
}

void TestItemReader::errors_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("reads");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("what");
    QTest::newRow("not an integer") << QByteArray("abc\r\n") << "i" << 1
                                    << "expected an integer (number), found \"abc\"";
    QTest::newRow("quoted integer") << QByteArray("1\r\n\"12\"\r\n") << "ii" << 2
                                    << "expected an integer (number), found the quoted text \"12\"";
    QTest::newRow("empty integer") << QByteArray("\r\n") << "i" << 1
                                   << "expected an integer (number), found an empty item";
    QTest::newRow("decimal point") << QByteArray("1.5") << "i" << 1
                                   << "expected an integer (number), found \"1.5\"";
    QTest::newRow("out of range") << QByteArray("40000") << "i" << 1
                                  << "expected an integer from 0 to 32767 (number), found 40000";
    QTest::newRow("negative") << QByteArray("-1") << "i" << 1
                              << "expected an integer from 0 to 32767 (number), found -1";
    // Twenty digits are more than any machine integer holds, yet the message is the range message
    // with the digits unchanged, so the number does not wrap round to a value that might pass.
    QTest::newRow("far beyond any integer")
        << QByteArray("99999999999999999999") << "i" << 1
        << "expected an integer from 0 to 32767 (number), found 99999999999999999999";
    QTest::newRow("not a flag") << QByteArray("#TRUE#\r\nyes\r\n") << "ff" << 2
                                << "expected #TRUE# or #FALSE# (flag), found \"yes\"";
    QTest::newRow("flag in lower case") << QByteArray("#true#") << "f" << 1
                                        << "expected #TRUE# or #FALSE# (flag), found \"#true#\"";
    QTest::newRow("empty file") << QByteArray() << "i" << 1
                                << "the file ends early: expected the number";
    QTest::newRow("ends after a comma") << QByteArray("1,") << "iti" << 1
                                        << "the file ends early: expected the number";
    QTest::newRow("ends after a line end") << QByteArray("1\r\n") << "ii" << 1
                                           << "the file ends early: expected the number";
    QTest::newRow("unterminated quote")
        << QByteArray("x\r\n\"abc\r\ndef") << "tt" << 2
        << "the file ends inside a quoted text (the text) that begins on line 2";
    QTest::newRow("junk after the closing quote")
        << QByteArray("\"a\"x,b") << "t" << 1
        << "expected a comma or a line end after the closing quote, found \"x\"";
    // A 60-character item is shown as its first 40 characters followed by an ellipsis (U+2026).
    QTest::newRow("long item is cut in the message")
        << QByteArray(60, 'z') << "i" << 1
        << QStringLiteral("expected an integer (number), found \"%1\u2026\"").arg(QString(40, 'z'));
    QTest::newRow("UTF-16 little-endian")
        << QByteArray("\xFF\xFE" "1\0\r\0\n\0", 8) << "i" << 1
        << "the file is UTF-16 text (it begins with a UTF-16 byte-order mark); only UTF-8 and "
           "Windows-1252 files are read";
    QTest::newRow("UTF-16 big-endian")
        << QByteArray("\xFE\xFF\0" "1", 4) << "i" << 1
        << "the file is UTF-16 text (it begins with a UTF-16 byte-order mark); only UTF-8 and "
           "Windows-1252 files are read";
    QTest::newRow("second byte-order mark")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "1\r\n") << "i" << 1
        << "a second UTF-8 byte-order mark (the bytes EF BB BF) follows the first";
    // A byte-order mark that is not at the very start is not dropped: it stays part of the next
    // item and is shown escaped in the message.
    QTest::newRow("byte-order mark of a file joined on")
        << QByteArray("1\r\n\xEF\xBB\xBF" "2\r\n") << "ii" << 2
        << "expected an integer (number), found \"\\u{FEFF}2\"";
}

void TestItemReader::errors() {
    QFETCH(QByteArray, data);
    QFETCH(QString, reads);
    QFETCH(int, line);
    QFETCH(QString, what);
    // toString() joins the file, the line and the message as file:line: message; a context set
    // with setContext goes between the line and the message, as errorCarriesContext shows.
    const ReadError error = firstError(data, reads);
    QCOMPARE(error.file, QStringLiteral("items.txt"));
    QCOMPARE(error.line, line);
    QCOMPARE(error.what, what);
    QCOMPARE(error.toString(), QStringLiteral("items.txt:%1: %2").arg(line).arg(what));
}

void TestItemReader::hostileTextsInMessages_data() {
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("shown");
    // The item is 10 << 20 = 10485760 bytes long, but the message holds only 40 of them plus the
    // ellipsis.
    QTest::newRow("ten megabytes")
        << QByteArray(10 << 20, 'k') << QString(40, QLatin1Char('k')) + QChar(0x2026);
    QTest::newRow("line breaks")
        << QByteArray("\"Ky\r\nri\ne\"") << "the quoted text \"Ky\\r\\nri\\ne\"";
    QTest::newRow("terminal escape") << QByteArray("\x1B[2J\x1B]0;owned\x07")
                                     << "\\x1B[2J\\x1B]0;owned\\x07";
    QTest::newRow("C1 control and DEL") << QByteArray("a\xC2\x9B" "31m\x7F")
                                        << "a\\x9B31m\\x7F";
    QTest::newRow("right-to-left override")
        << QByteArray("abc\xE2\x80\xAE" "fed") << "abc\\u{202E}fed";
    // 39 letters and then one 4-byte character: keeping that character would take the text past
    // 40, so the whole character is dropped and the ellipsis follows the 39 letters.
    QTest::newRow("a cut never splits a character")
        << QByteArray(39, 'a') + "\xF0\x9F\x8E\xB5"
        << QString(39, QLatin1Char('a')) + QChar(0x2026);
}

void TestItemReader::hostileTextsInMessages() {
    // Whatever an item holds, the message stays one short line that is safe to print.
    QFETCH(QByteArray, item);
    QFETCH(QString, shown);
    const ReadError error = firstError(item + "\r\n", QStringLiteral("i"));
    QCOMPARE(error.line, 1);
    QString expected = QStringLiteral("expected an integer (number), found ");
    // Rows for quoted items already hold their "the quoted text" prefix and quotes, so only the
    // unquoted ones are wrapped in quotes here.
    expected += shown.startsWith(QLatin1String("the quoted")) ? shown : '"' + shown + '"';
    QCOMPARE(error.what, expected);
}

void TestItemReader::errorCarriesContext() {
    ItemReader in(QByteArray("x"), QStringLiteral("c.cht"));
    // setContext takes a function whose text goes between the line number and the message in the
    // error.
    in.setContext([] { return QStringLiteral("chant 2, syllable 5"); });
    try {
        in.readInteger("number of neumes", 0, 10);
        QFAIL("no error");
    } catch (const ReadFailure& failure) {
        QCOMPARE(failure.error.toString(),
                 QStringLiteral("c.cht:1: chant 2, syllable 5: expected an integer (number of "
                                "neumes), found \"x\""));
    }
}

void TestItemReader::encodings_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("windows1252");
    QTest::newRow("UTF-8") << QByteArray("\"Kyri\xC3\xA9 \xE2\x80\x9Cx\xE2\x80\x9D\"")
                           << QString::fromUtf8("Kyri\u00e9 \u201cx\u201d") << false;
    QTest::newRow("Windows-1252") << QByteArray("\"Kyri\xE9 \x93x\x94 \x80\"")
                                  << QString::fromUtf8("Kyri\u00e9 \u201cx\u201d \u20ac") << true;
    // One byte that is not valid UTF-8 sends the whole file through Windows-1252, so the two bytes
    // before it, valid UTF-8 on their own, also come out as two Windows-1252 characters.
    QTest::newRow("one bad byte makes the whole file Windows-1252")
        << QByteArray("\"\xC3\xA9\xFF\"") << QString::fromUtf8("\u00c3\u00a9\u00ff") << true;
    QTest::newRow("undefined byte becomes its control character")
        << QByteArray("\"\x81\"") << QString(QChar(0x81)) << true;
    QTest::newRow("UTF-8 byte-order mark is skipped")
        << QByteArray("\xEF\xBB\xBF\"Kyri\xC3\xA9\"") << QString::fromUtf8("Kyri\u00e9") << false;
}

void TestItemReader::encodings() {
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    QFETCH(bool, windows1252);
    ItemReader in(data, QStringLiteral("e.txt"));
    QCOMPARE(in.readAsWindows1252(), windows1252);
    // firstNonUtf8Line is 0 when the file is read as UTF-8; in these one-line rows it is 1
    // whenever the Windows-1252 reading is chosen.
    QCOMPARE(in.decoding().firstNonUtf8Line, windows1252 ? 1 : 0);
    QCOMPARE(in.readText("text"), text);
}

void TestItemReader::firstLineThatIsNotUtf8_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("line");
    // The line of the first byte that is not UTF-8 is counted with the same line ends as the
    // items; CR LF, LF and lone CR each end one line.
    QTest::newRow("CR LF") << QByteArray("1\r\n\"a\"\r\n\"Kyri\xE9\"\r\n") << 3;
    QTest::newRow("LF") << QByteArray("1\n\n\n\"\xC3\xA9\"\n\"\xE9\"\n") << 5;
    QTest::newRow("lone CR") << QByteArray("1\r\"\xE9\"\r") << 2;
    QTest::newRow("inside a quoted text of two lines")
        << QByteArray("1\r\n\"a\r\nb\x93\"\r\n") << 3;
    QTest::newRow("after a byte-order mark") << QByteArray("\xEF\xBB\xBF\xE9") << 1;
}

void TestItemReader::firstLineThatIsNotUtf8() {
    QFETCH(QByteArray, data);
    QFETCH(int, line);
    ItemReader in(data, QStringLiteral("e.txt"));
    QVERIFY(in.readAsWindows1252());
    QCOMPARE(in.decoding().firstNonUtf8Line, line);
}

void TestItemReader::endOfFile_data() {
    QTest::addColumn<QByteArray>("rest");  // what follows the item "0"
    QTest::addColumn<QString>("error");    // "" for none
    QTest::newRow("nothing") << QByteArray() << "";
    QTest::newRow("blank lines and spaces") << QByteArray("\r\n \t\r\n\n\r") << "";
    QTest::newRow("one comma ending the item") << QByteArray(",") << "";
    QTest::newRow("commas") << QByteArray(",,,,,,") << "1: expected the end, found \",\"";
    QTest::newRow("a comma on a later line")
        << QByteArray("\r\n\r\n ,") << "3: expected the end, found \",\"";
    QTest::newRow("text") << QByteArray("\r\n\r\n\"more\"\r\n")
                          << "3: expected the end, found the quoted text \"more\"";
    QTest::newRow("a character") << QByteArray("\n\x1B") << "2: expected the end, found \"\\x1B\"";
}

void TestItemReader::endOfFile() {
    QFETCH(QByteArray, rest);
    QFETCH(QString, error);
    // The item "0" comes first and the row's rest follows; expectEnd then accepts blank lines,
    // spaces and one comma, and fails on anything more, naming the line where the extra item
    // stands.
    ItemReader in("0" + rest, QStringLiteral("e.txt"));
    QCOMPARE(in.readInteger("n", 0, 1), 0);
    try {
        in.expectEnd(QStringLiteral("expected the end"));
        // Reaching this line means expectEnd did not throw, so the comparison passes only for rows
        // that expect no error.
        QCOMPARE(QString(), error);
    } catch (const ReadFailure& failure) {
        // The failure is compared as "line: message", the form the rows use.
        QCOMPARE(QStringLiteral("%1: %2").arg(failure.error.line).arg(failure.error.what), error);
    }
}

void TestItemReader::utf8Validation_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ascii") << QByteArray("plain ascii text, long enough for words") << true;
    QTest::newRow("two, three and four bytes")
        << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5") << true;
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << false;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    // The ASCII prefix puts the cut sequence at the very end of the data, so a sequence missing
    // its last byte there must still be rejected.
    QTest::newRow("cut short at the end") << QByteArray("abcdefgh\xE2\x82") << false;
    QTest::newRow("stray continuation byte") << QByteArray("abc\x80") << false;
}

void TestItemReader::utf8Validation() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(isValidUtf8(bytes), valid);
}

}  // namespace test_item_reader

// QTEST_GUILESS_MAIN makes a main that runs every private slot without a GUI application, and the
// moc include supplies the Q_OBJECT code for the class defined in this file.
QTEST_GUILESS_MAIN(test_item_reader::TestItemReader)
#include "test_item_reader.moc"

// A chant file read as it lies in memory, a block at a time from a file, or a few bytes at
// a time from a source that hands out little: the same chants, messages, errors and
// encoding every way. A file that turns out not to be UTF-8 only after some of it was
// read is read again as Windows-1252, with each message given once, as if its bytes had
// been Windows-1252 from the start.
#include "catalogue/catalogue_loader.h"
#include "files/chant_file.h"
#include "syntax/text_encoding.h"
#include "syntax/text_source.h"
#include "support/support.h"

#include <QtTest>

namespace test_chant_reading {

using namespace chant;

namespace {

struct Outcome {
    bool read = false;
    std::vector<Chant> chants;
    QStringList messages;  // "LINE: text"
    QString error;
    bool windows1252 = false;
    int firstNonUtf8Line = 0;

    bool operator==(const Outcome&) const = default;
};

QString describe(const Outcome& o) {
    return QStringLiteral("read %1, %2 chants, messages [%3], error \"%4\", Windows-1252 %5 "
                          "from line %6")
        .arg(o.read)
        .arg(o.chants.size())
        .arg(o.messages.join(QStringLiteral("; ")), o.error)
        .arg(o.windows1252)
        .arg(o.firstNonUtf8Line);
}

template <typename Read>
Outcome outcomeOf(Read read) {
    Outcome o;
    ReadError error;
    TextDecoding decoding;
    o.read = read(o.chants,
                  [&o](const ReaderMessage& m) {
                      o.messages << QStringLiteral("%1: %2").arg(m.line).arg(m.text);
                  },
                  error, decoding);
    o.error = o.read ? QString() : error.toString();
    o.windows1252 = decoding.windows1252;
    o.firstNonUtf8Line = decoding.firstNonUtf8Line;
    return o;
}

const NeumeCatalogue& mini() {
    static const NeumeCatalogue catalogue = [] {
        NeumeCatalogue c;
        ReadError error;
        if (!readCatalogueFile(chanttest::dataPath(QStringLiteral("mini.dat")), c, &error))
            qFatal("%s", qPrintable(error.toString()));
        return c;
    }();
    return catalogue;
}

Outcome fromMemory(const QByteArray& bytes) {
    return outcomeOf([&](std::vector<Chant>& chants, const ReaderMessageSink& sink,
                         ReadError& error, TextDecoding& decoding) {
        return parseChants(bytes, QStringLiteral("c.cht"), mini(), chants, sink, &error,
                           &decoding);
    });
}

Outcome fromTrickle(const QByteArray& bytes, qsizetype piece) {
    return outcomeOf([&](std::vector<Chant>& chants, const ReaderMessageSink& sink,
                         ReadError& error, TextDecoding& decoding) {
        TrickleTextSource source(bytes, piece);
        return parseChants(source, QStringLiteral("c.cht"), mini(), chants, sink, &error,
                           &decoding);
    });
}

Outcome fromFile(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    Outcome o = outcomeOf([&](std::vector<Chant>& chants, const ReaderMessageSink& sink,
                              ReadError& error, TextDecoding& decoding) {
        return readChantFile(path, mini(), 0, chants, sink, &error, &decoding);
    });
    o.error.replace(path, QStringLiteral("c.cht"));
    return o;
}

// One syllable with one neume of one note; `name` is the neume's type name.
QByteArray syllable(const QByteArray& text, const QByteArray& name) {
    return "\"" + text + "\"\r\n#FALSE#\r\n#FALSE#\r\n1\r\n\"" + name +
           "\"\r\n#FALSE#\r\n#FALSE#\r\n0\r\n\r\n0\r\n\"\"\r\n1\r\n\"?\"\r\n\"Normal\"\r\n";
}

QByteArray chantOf(const QByteArray& name, const QList<QByteArray>& syllables) {
    QByteArray out = "\"" + name + "\"\r\n\"" + name.left(4) + "\"\r\n" +
                     QByteArray::number(syllables.size()) + "\r\n";
    for (const QByteArray& s : syllables)
        out += s;
    return out;
}

QByteArray fileOf(const QList<QByteArray>& chants) {
    QByteArray out = QByteArray::number(chants.size()) + "\r\n";
    for (const QByteArray& c : chants)
        out += c;
    return out;
}

// The line of the first `needle` in `bytes`, whose lines end in LF or CR LF (or in a lone
// CR when `loneCr`).
int lineOf(const QByteArray& bytes, const QByteArray& needle, bool loneCr = false) {
    return int(bytes.left(bytes.indexOf(needle)).count(loneCr ? '\r' : '\n')) + 1;
}

// Many chants of plain syllables, so that what follows lies far into the file.
QList<QByteArray> manyChants(int count) {
    QList<QByteArray> chants;
    for (int c = 0; c < count; ++c)
        chants << chantOf("Chant " + QByteArray::number(c),
                          {syllable("Al", "pes"), syllable("le", "clivis"), syllable("lu", "pes")});
    return chants;
}

}  // namespace

class TestChantReading : public QObject {
    Q_OBJECT
private slots:
    void everyWayAlike_data();
    void everyWayAlike();
    void aMessageWaitsForTheEncoding();
};

void TestChantReading::everyWayAlike_data() {
    QTest::addColumn<QByteArray>("bytes");
    // How the bytes read as Windows-1252 look as UTF-8 (empty: the bytes are UTF-8), and
    // the first line that is not UTF-8.
    QTest::addColumn<QByteArray>("asUtf8");
    QTest::addColumn<int>("firstNonUtf8Line");

    for (const char* name : {"small.cht", "messages.cht", "letters.cht", "truncated.cht"}) {
        QFile file(chanttest::dataPath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow(name) << file.readAll() << QByteArray() << 0;
    }

    const QByteArray kyrie = fileOf({chantOf("Kyri\xC3\xA9", {syllable("Ky", "pes"),
                                                               syllable("ri", "virga"),
                                                               syllable("\xC3\xA9", "clivis")})});
    QTest::newRow("UTF-8 with a message after a letter beyond ASCII") << kyrie << QByteArray() << 0;

    // A message before any letter beyond ASCII, one after, then a byte that is no UTF-8.
    QByteArray late = fileOf({chantOf("A", {syllable("x", "virga")}),
                              chantOf("Kyri\xC3\xA9", {syllable("Ky", "pes"), syllable("e", "podatus")}),
                              chantOf("Gloria", {syllable("Glo\xE9", "pes")})});
    QTest::newRow("not UTF-8 only late, messages before and after")
        << late << decodeWindows1252(late).toUtf8() << lineOf(late, "Glo\xE9");

    // The whole file read again, from far into it, in memory a block at a time.
    QList<QByteArray> chants = manyChants(3000);
    chants.insert(0, chantOf("First", {syllable("x", "virga")}));
    chants.insert(1, chantOf("Pr\xC3\xA9", {syllable("a", "virga")}));
    chants << chantOf("Sanct\xE9", {syllable("us", "virgo")});
    const QByteArray far = fileOf(chants);
    QTest::newRow("not UTF-8 only after many blocks")
        << far << decodeWindows1252(far).toUtf8() << lineOf(far, "Sanct\xE9");

    // The error in the middle reads differently as Windows-1252: it must be that one.
    QByteArray error = "1\r\n\"\xC3\xA9\"\r\n\"S\"\r\n\xC3\xA9\r\n\"\xE9\"\r\n";
    QTest::newRow("an error before the byte that is no UTF-8")
        << error << decodeWindows1252(error).toUtf8() << 5;

    QByteArray quoted = fileOf({chantOf("Two \"\"quoted\"\"\r\nlines,\rand \"\"more\"\"",
                                        {syllable("a\"\"b", "pes"), syllable("\r\n", "clivis")})});
    QTest::newRow("quotes and line ends inside texts") << quoted << QByteArray() << 0;

    QByteArray loneCr = fileOf({chantOf("X", {syllable("a", "pes")})}).replace("\r\n", "\r");
    QTest::newRow("lone CR line ends") << loneCr << QByteArray() << 0;
    QTest::newRow("lone CR line ends, not UTF-8")
        << loneCr + "\xE9" << decodeWindows1252(loneCr + "\xE9").toUtf8()
        << lineOf(loneCr + "\xE9", "\xE9", true);

    const QByteArray small = fileOf({chantOf("\xE9t\xE9", {syllable("a", "pes")})});
    QTest::newRow("byte-order mark, then Windows-1252")
        << "\xEF\xBB\xBF" + small << decodeWindows1252(small).toUtf8() << 2;
    QTest::newRow("byte-order mark, then UTF-8") << "\xEF\xBB\xBF" + kyrie << QByteArray() << 0;
    QTest::newRow("UTF-16") << "\xFF\xFE" + small << QByteArray() << 0;
    QTest::newRow("two byte-order marks") << "\xEF\xBB\xBF\xEF\xBB\xBF" + small << QByteArray() << 0;
    QTest::newRow("a character cut short at the end")
        << kyrie + "\xE2\x82" << decodeWindows1252(kyrie + "\xE2\x82").toUtf8()
        << lineOf(kyrie + "\xE2\x82", "\xE2\x82");
    QTest::newRow("empty") << QByteArray() << QByteArray() << 0;
    QTest::newRow("junk after the closing quote")
        << QByteArray("1\r\n\"A\" x,y\r\n") << QByteArray() << 0;
    QTest::newRow("junk at the end, after a quoted line end")
        << QByteArray("11\r\n\"F\"\r\n\"S\r\n\"Al") << QByteArray() << 0;
    QTest::newRow("ends inside a quoted text") << QByteArray("1\r\n\"F\"\r\n\"Sh") << QByteArray() << 0;
    QTest::newRow("ends with a CR inside a quoted text") << QByteArray("1\r\n\"F\r") << QByteArray() << 0;
    QTest::newRow("ends right after a quote") << QByteArray("1\r\n\"F\"") << QByteArray() << 0;
    QTest::newRow("ends after a doubled quote") << QByteArray("1\r\n\"F\"\"") << QByteArray() << 0;
    QTest::newRow("ends with a CR after a number") << QByteArray("1\r") << QByteArray() << 0;
}

void TestChantReading::everyWayAlike() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, asUtf8);
    QFETCH(int, firstNonUtf8Line);

    const Outcome inMemory = fromMemory(bytes);
    if (!asUtf8.isEmpty()) {
        // As if the bytes had been Windows-1252 from the start.
        Outcome expected = fromMemory(asUtf8);
        expected.windows1252 = true;
        expected.firstNonUtf8Line = firstNonUtf8Line;
        QVERIFY2(inMemory == expected, qPrintable(describe(inMemory) + "\n  expected: " +
                                                 describe(expected)));
    } else {
        QVERIFY2(!inMemory.windows1252, qPrintable(describe(inMemory)));
    }

    for (const qsizetype piece : {1, 2, 3, 7, 1000}) {
        const Outcome trickled = fromTrickle(bytes, piece);
        QVERIFY2(trickled == inMemory,
                 qPrintable(QStringLiteral("%1 bytes a read: %2\n  in memory: %3")
                                .arg(piece)
                                .arg(describe(trickled), describe(inMemory))));
    }
    QTemporaryDir dir;
    const Outcome fromDisk = fromFile(bytes, dir.filePath(QStringLiteral("c.cht")));
    QVERIFY2(fromDisk == inMemory,
             qPrintable(describe(fromDisk) + "\n  in memory: " + describe(inMemory)));
}

// The neume's name is no type's name as UTF-8, but it is one as Windows-1252, which the
// file turns out to be further on: no message may be given for it.
void TestChantReading::aMessageWaitsForTheEncoding() {
    NeumeCatalogue catalogue;
    catalogue.reset(1);
    catalogue.neumeNames[1] = QString::fromUtf8("\xC3\x83\xC2\xA9");  // "é" read as Windows-1252
    const QByteArray bytes =
        fileOf({chantOf("A", {syllable("x", "\xC3\xA9")}), chantOf("B\xE9", {syllable("y", "pes")})});
    for (const qsizetype piece : {1, 5, 1 << 20}) {
        TrickleTextSource source(bytes, piece);
        std::vector<Chant> chants;
        QStringList messages;
        ReadError error;
        TextDecoding decoding;
        QVERIFY(parseChants(source, QStringLiteral("c.cht"), catalogue, chants,
                            [&](const ReaderMessage& m) {
                                messages << QStringLiteral("%1: %2").arg(m.line).arg(m.text);
                            },
                            &error, &decoding));
        QVERIFY(decoding.windows1252);
        QCOMPARE(chants.at(0).syllable(1).neume(1).typeIndex, qint16(1));
        QCOMPARE(messages, QStringList{QStringLiteral("%1: Bad neume name").arg(lineOf(bytes, "\"pes\""))});
    }
}

}  // namespace test_chant_reading

QTEST_GUILESS_MAIN(test_chant_reading::TestChantReading)
#include "test_chant_reading.moc"

// UTF-8 checked a piece at a time, as a file is read in blocks: wherever the pieces are
// cut, the first bad byte is found at the same offset as in the whole text.
#include "syntax/text_encoding.h"
#include "syntax/utf8_validator.h"

#include <QtTest>

namespace test_utf8_validator {

using namespace chant;

namespace {

// The offset of the first bad byte of `text` given in pieces of the sizes `cuts` (the
// rest in one last piece), or -1.
qint64 firstBadByte(const QByteArray& text, const QList<qsizetype>& cuts) {
    Utf8Validator validator;
    qsizetype at = 0;
    for (qsizetype cut : cuts) {
        cut = std::min(cut, text.size() - at);
        const qint64 bad = validator.check(text.constData() + at, cut);
        if (bad >= 0)
            return bad;
        at += cut;
    }
    const qint64 bad = validator.check(text.constData() + at, text.size() - at);
    return bad >= 0 ? bad : validator.finish();
}

}  // namespace

class TestUtf8Validator : public QObject {
    Q_OBJECT
private slots:
    void firstBadByte_data();
    void firstBadByte();
};

void TestUtf8Validator::firstBadByte_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("bad");
    QTest::addColumn<bool>("nonAscii");
    QTest::newRow("empty") << QByteArray() << qint64(-1) << false;
    QTest::newRow("ascii") << QByteArray("plain ascii text, long enough for words") << qint64(-1)
                           << false;
    QTest::newRow("two, three and four bytes")
        << QByteArray("Kyri\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E, and more text after") << qint64(-1)
        << true;
    QTest::newRow("highest code point") << QByteArray("\xF4\x8F\xBF\xBF") << qint64(-1) << true;
    QTest::newRow("stray continuation byte") << QByteArray("abc\x80") << qint64(3) << false;
    QTest::newRow("byte no character begins with") << QByteArray("abcdefghij\xFF") << qint64(10)
                                                   << false;
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << qint64(0) << false;
    QTest::newRow("overlong three bytes") << QByteArray("ab\xE0\x80\xAF") << qint64(2) << false;
    QTest::newRow("overlong four bytes") << QByteArray("\xF0\x8F\xBF\xBF") << qint64(0) << false;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << qint64(0) << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << qint64(0) << false;
    QTest::newRow("cut short at the end") << QByteArray("abcdefgh\xE2\x82") << qint64(8) << false;
    QTest::newRow("cut short by ascii") << QByteArray("\xE2\x82z \xC3\xA9") << qint64(0) << false;
    QTest::newRow("Windows-1252 after UTF-8")
        << QByteArray("\xC3\xA9t\xC3\xA9 Kyri\xE9 eleison") << qint64(10) << true;
}

// The whole text at once, then cut in two everywhere, then one byte at a time.
void TestUtf8Validator::firstBadByte() {
    QFETCH(QByteArray, text);
    QFETCH(qint64, bad);
    QFETCH(bool, nonAscii);
    QCOMPARE(test_utf8_validator::firstBadByte(text, {}), bad);
    QCOMPARE(isValidUtf8(text), bad < 0);
    for (qsizetype cut = 0; cut <= text.size(); ++cut)
        QVERIFY2(test_utf8_validator::firstBadByte(text, {cut}) == bad,
                 qPrintable(QStringLiteral("cut at %1").arg(cut)));
    QCOMPARE(test_utf8_validator::firstBadByte(text, QList<qsizetype>(text.size(), 1)), bad);

    Utf8Validator validator;
    const qint64 found = validator.check(text.constData(), text.size());
    QCOMPARE(found < 0 && validator.finish() < 0, bad < 0);
    if (bad < 0) {
        QCOMPARE(validator.sawNonAscii(), nonAscii);
        QCOMPARE(validator.checked(), qint64(text.size()));
    }
}

}  // namespace test_utf8_validator

QTEST_GUILESS_MAIN(test_utf8_validator::TestUtf8Validator)
#include "test_utf8_validator.moc"

/*
 * Checks applyLetterKey, which takes the current letter's character code (0 for none) and a Qt key
 * code and returns a LetterResult with the new letter and whether the key was accepted. The
 * data-driven keys test and its table pin single presses, both arrows and typed letters.
 * arrowsWalkTheSequence chains Up presses and then Down presses to check the whole order. Every
 * rejected row expects newLetter to equal the current letter, so a refused key changes nothing.
 */
#include "noteentry/letter_rules.h"

#include <QtTest>

namespace test_letter_rules {

using namespace chant;

class TestLetterRules : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void arrowsWalkTheSequence();
};

// Each row gives the current letter as a character code, the key as a Qt::Key value, the letter
// expected afterwards and the accepted flag. The first rows pin the side branch at j: Left from i
// goes to j, Right or Down from j comes back to i, and Up from j skips to k just as Up from i
// does. Left from j and Right from i are refused.
void TestLetterRules::keys_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("i up gives k") << int('i') << int(Qt::Key_Up) << int('k') << true;
    QTest::newRow("i down gives h") << int('i') << int(Qt::Key_Down) << int('h') << true;
    QTest::newRow("i left gives j") << int('i') << int(Qt::Key_Left) << int('j') << true;
    QTest::newRow("i right rejected") << int('i') << int(Qt::Key_Right) << int('i') << false;
    QTest::newRow("j right gives i") << int('j') << int(Qt::Key_Right) << int('i') << true;
    QTest::newRow("j up gives k") << int('j') << int(Qt::Key_Up) << int('k') << true;
    QTest::newRow("j down gives i") << int('j') << int(Qt::Key_Down) << int('i') << true;
    QTest::newRow("j left rejected") << int('j') << int(Qt::Key_Left) << int('j') << false;
    QTest::newRow("k down gives i") << int('k') << int(Qt::Key_Down) << int('i') << true;
    QTest::newRow("c up gives d") << int('c') << int(Qt::Key_Up) << int('d') << true;
    // The ends of the chain are closed: nothing lies above p or below a.
    QTest::newRow("up from p rejected") << int('p') << int(Qt::Key_Up) << int('p') << false;
    QTest::newRow("down from a rejected") << int('a') << int(Qt::Key_Down) << int('a')
                                          << false;
    // A typed letter replaces whatever is current, even j, which the arrows reach only through
    // Left from i. Row 38 shows typing works with no letter at all.
    QTest::newRow("typing C") << int('k') << int(Qt::Key_C) << int('c') << true;
    QTest::newRow("typing A") << 0 << int(Qt::Key_A) << int('a') << true;
    QTest::newRow("typing P") << int('b') << int(Qt::Key_P) << int('p') << true;
    QTest::newRow("typing J") << int('b') << int(Qt::Key_J) << int('j') << true;
    // Letters past p, digits, and the editing and modifier keys are all refused.
    QTest::newRow("typing Q rejected") << int('e') << int(Qt::Key_Q) << int('e') << false;
    QTest::newRow("typing Z rejected") << int('e') << int(Qt::Key_Z) << int('e') << false;
    QTest::newRow("digit rejected") << int('e') << int(Qt::Key_5) << int('e') << false;
    QTest::newRow("Enter rejected") << int('e') << int(Qt::Key_Return) << int('e') << false;
    QTest::newRow("Backspace rejected") << int('e') << int(Qt::Key_Backspace) << int('e')
                                        << false;
    QTest::newRow("Shift rejected") << int('e') << int(Qt::Key_Shift) << int('e') << false;
    // With no letter there is nothing to move from, so every arrow is refused and the result stays
    // 0.
    QTest::newRow("no letter, up") << 0 << int(Qt::Key_Up) << 0 << false;
    QTest::newRow("no letter, down") << 0 << int(Qt::Key_Down) << 0 << false;
    QTest::newRow("no letter, left") << 0 << int(Qt::Key_Left) << 0 << false;
    QTest::newRow("no letter, right") << 0 << int(Qt::Key_Right) << 0 << false;
    QTest::newRow("no letter, Z") << 0 << int(Qt::Key_Z) << 0 << false;
}

void TestLetterRules::keys() {
    QFETCH(int, current);
    QFETCH(int, key);
    QFETCH(int, expected);
    QFETCH(bool, accepted);
    const LetterResult result = applyLetterKey(current, key);
    QCOMPARE(result.newLetter, expected);
    QCOMPARE(result.accepted, accepted);
}

// Up from a reaches p in 14 steps (j left out); down walks the same way back.
void TestLetterRules::arrowsWalkTheSequence() {
    QString up;
    int letter = 'a';
    // Appends before each press, so the last letter is kept even though its Up is refused. For
    // example: a is added and Up gives b, and so on until p is added, Up from p is refused and the
    // loop breaks with letter still p.
    for (;;) {
        up += QChar(letter);
        const LetterResult r = applyLetterKey(letter, Qt::Key_Up);
        if (!r.accepted)
            break;
        letter = r.newLetter;
    }
    QCOMPARE(up, QStringLiteral("abcdefghiklmnop"));

    QString down;
    // Starts from the p the first loop stopped on, so the two walks cover the same chain in
    // reverse.
    for (;;) {
        down += QChar(letter);
        const LetterResult r = applyLetterKey(letter, Qt::Key_Down);
        if (!r.accepted)
            break;
        letter = r.newLetter;
    }
    QCOMPARE(down, QStringLiteral("ponmlkihgfedcba"));
}

}  // namespace test_letter_rules

QTEST_APPLESS_MAIN(test_letter_rules::TestLetterRules)
#include "test_letter_rules.moc"

// The letters of a chant against its contour: which notes disagree, across neumes and
// syllables, and how many notes are lettered.
#include "analysis/letter_check.h"
#include "analysis_fixtures.h"

#include <QtTest>

namespace test_letter_check {

using namespace chant;
using analysistest::chantOf;

namespace {
// A line of the check with ' for each " (easier to read in the tables below).
QString q(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1Char('\''), QLatin1Char('"'));
}
}  // namespace

class TestLetterCheck : public QObject {
    Q_OBJECT
private slots:
    void oneChant_data();
    void oneChant();
    void allChants();
    void typedLetter_data();
    void typedLetter();
    void previousNote_data();
    void previousNote();
    void quotesInNames();
};

// The rows expect each note to be checked only against the note just before it in the chant. That
// holds across neume and syllable ends and over neumes or syllables without notes. No check is
// made when either note lacks a letter or has one without a pitch, such as j. A message gives the
// previous letter, then the note's own. j is not counted as lettered, so f, j, k gives 2 of 3.
void TestLetterCheck::oneChant_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("count");

    QTest::newRow("no letters") << "Ky: pes ? +" << QStringList() << "0 of 2 notes lettered";
    QTest::newRow("agreeing within a neume")
        << "Ky: pes ?f +g" << QStringList() << "2 of 2 notes lettered";
    QTest::newRow("disagreeing within a neume")
        << "Ky: pes ?f +e"
        << QStringList{q("chant 1 'T', syllable 1 'Ky', neume 1, note 2: '+' but f then e")}
        << "2 of 2 notes lettered";
    QTest::newRow("across neumes")
        << "Ky: pes ?f +g | clivis =h -g"
        << QStringList{q("chant 1 'T', syllable 1 'Ky', neume 2, note 1: '=' but g then h")}
        << "4 of 4 notes lettered";
    QTest::newRow("across syllables")
        << "Ky: pes ?f +g; ri: punctum +f"
        << QStringList{q("chant 1 'T', syllable 2 'ri', neume 1, note 1: '+' but g then f")}
        << "3 of 3 notes lettered";
    QTest::newRow("over a syllable without neumes")
        << "Ky: punctum ?f; ri:; e: punctum -g"
        << QStringList{q("chant 1 'T', syllable 3 'e', neume 1, note 1: '-' but f then g")}
        << "2 of 2 notes lettered";
    QTest::newRow("over a neume without notes")
        << "Ky: punctum ?f | pes | punctum ++g"
        << QStringList{q("chant 1 'T', syllable 1 'Ky', neume 3, note 1: '++' but f then g")}
        << "2 of 2 notes lettered";
    QTest::newRow("a note without a letter between")
        << "Ky: torculus ?f + -k" << QStringList() << "2 of 3 notes lettered";
    QTest::newRow("a note without a letter after")
        << "Ky: torculus ?f -g +"
        << QStringList{q("chant 1 'T', syllable 1 'Ky', neume 1, note 2: '-' but f then g")}
        << "2 of 3 notes lettered";
    QTest::newRow("j has no pitch") << "Ky: pes ?f +j | punctum -k" << QStringList()
                                    << "2 of 3 notes lettered";
    QTest::newRow("the first note has no note before it")
        << "Ky: punctum -f" << QStringList() << "1 of 1 notes lettered";
    // Half steps: e to f and f to e agree with .5+ and .5-, while e to d, a whole step, disagrees.
    QTest::newRow("half steps at E-F and B-C agree")
        << "Ky: pes ?e .5+f | pes .5-e .5-d"
        << QStringList{q("chant 1 'T', syllable 1 'Ky', neume 2, note 2: '.5-' but e then d")}
        << "4 of 4 notes lettered";
    // f to g is a whole step, so .5+ disagrees; b to c, across the syllable boundary, agrees.
    QTest::newRow("a whole step is no half step")
        << "Ky: pes ?f .5+g; ri: pes ?b .5+c"
        << QStringList{q("chant 1 'T', syllable 1 'Ky', neume 1, note 2: '.5+' but f then g")}
        << "4 of 4 notes lettered";
    // A leap mark needs more than one step: f to h and h to f agree, while f to g and g to f, one
    // step each, disagree.
    QTest::newRow("leaps")
        << "Ky: torculus ?f ++h --f | clivis ++g --f"
        << QStringList{q("chant 1 'T', syllable 1 'Ky', neume 2, note 1: '++' but f then g"),
                       q("chant 1 'T', syllable 1 'Ky', neume 2, note 2: '--' but g then f")}
        << "5 of 5 notes lettered";
    // A ? note never disagrees, whatever letters surround it, and its letter still counts as
    // lettered.
    QTest::newRow("? agrees with anything") << "Ky: clivis ?a ?p; ri: punctum ?a"
                                            << QStringList() << "3 of 3 notes lettered";
}

// Three entry points are cross-checked on one chant. checkChantLetters runs as chant number 1,
// letterDisagrees must confirm every reported place, and countLetters must give the check's own
// count.
void TestLetterCheck::oneChant() {
    QFETCH(QString, written);
    QFETCH(QStringList, expected);
    QFETCH(QString, count);
    const Chant chant = chantOf(QStringLiteral("T"), written);
    const LetterCheck check = checkChantLetters(chant, 1);
    QStringList found;
    for (const LetterDisagreement& d : check.disagreements) {
        found << describeDisagreement(d, chant.shortName);
        QVERIFY(letterDisagrees(chant, d.place));
    }
    QCOMPARE(found, expected);
    QCOMPARE(letterCountText(check.count), count);
    QCOMPARE(countLetters(chant), check.count);
}

void TestLetterCheck::allChants() {
    // The first note of a chant is not compared with the last note of the chant before.
    ChantStore store;
    // A has 3 lettered notes of 3, B 2 of 3 (its ? note is bare) and C 2 of 2, so 7 of 8, lettered
    // first. The disagreements are A's +e after f, A's -k after e across neumes, and C's -d after
    // c. B's -k begins its chant and its =g follows a bare note, so neither is checked.
    store.chants.push_back(chantOf(QStringLiteral("A"), "Ky: pes ?f +e | punctum -k"));
    store.chants.push_back(chantOf(QStringLiteral("B"), "Glo: punctum -k; ri: pes ? =g"));
    store.chants.push_back(chantOf(QStringLiteral("C"), "San: pes ?c -d"));
    const LetterCheck check = checkAllLetters(store);
    QCOMPARE(check.count, (LetterCount{7, 8}));
    QCOMPARE(check.disagreements.size(), size_t(3));
    // Chant numbers are 1-based positions in the store, so C is chant 3.
    QCOMPARE(check.disagreements[0].chant, 1);
    QCOMPARE(check.disagreements[0].place, (NotePlace{1, 1, 2}));
    QCOMPARE(check.disagreements[1].chant, 1);
    QCOMPARE(check.disagreements[1].place, (NotePlace{1, 2, 1}));
    QCOMPARE(check.disagreements[1].previousLetter, 'e');
    QCOMPARE(check.disagreements[1].letter, 'k');
    QCOMPARE(check.disagreements[2].chant, 3);
    QCOMPARE(check.disagreements[2].syllableText, QStringLiteral("San"));
    QCOMPARE(checkAllLetters(ChantStore()).count, (LetterCount{0, 0}));
}

void TestLetterCheck::typedLetter_data() {
    // A letter being typed into note 2 of "Ky: pes ?f +g | clivis ?h -g" is checked against
    // the note before; the note after it is not its concern.
    QTest::addColumn<int>("neume");
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("letter");
    QTest::addColumn<bool>("disagrees");
    // Note 2 is marked +, so only a letter above f agrees: e disagrees, f disagrees because equal
    // is not up, and h agrees. j and 0, no letter, give no check.
    QTest::newRow("e after f for +") << 1 << 2 << int('e') << true;
    QTest::newRow("f after f for +") << 1 << 2 << int('f') << true;
    QTest::newRow("h after f for +") << 1 << 2 << int('h') << false;
    QTest::newRow("j has no pitch") << 1 << 2 << int('j') << false;
    QTest::newRow("no letter") << 1 << 2 << 0 << false;
    // The first note has nothing before it, so even p passes. Note 2 of neume 2 is marked - after
    // h, so k disagrees. A neume the chant lacks yields false rather than a failure.
    QTest::newRow("the first note") << 1 << 1 << int('p') << false;
    QTest::newRow("after the previous neume") << 2 << 2 << int('k') << true;
    QTest::newRow("a note the chant lacks") << 3 << 1 << int('a') << false;
}

void TestLetterCheck::typedLetter() {
    QFETCH(int, neume);
    QFETCH(int, note);
    QFETCH(int, letter);
    QFETCH(bool, disagrees);
    const Chant chant = chantOf(QStringLiteral("T"), "Ky: pes ?f +g | clivis ?h -g");
    QCOMPARE(letterDisagrees(chant, NotePlace{1, neume, note}, static_cast<qint16>(letter)),
             disagrees);
}

// Places are 1-based {syllable, neume, note}. Neume 2 of syllable 1 and all of syllable 2 have no
// notes, so the search steps back over them; a place past the chant's notes or in syllable 0 has
// none.
void TestLetterCheck::previousNote_data() {
    QTest::addColumn<NotePlace>("place");
    QTest::addColumn<NotePlace>("previous");  // {0,0,0}: none
    QTest::newRow("within a neume") << NotePlace{1, 1, 2} << NotePlace{1, 1, 1};
    QTest::newRow("the first note") << NotePlace{1, 1, 1} << NotePlace{};
    QTest::newRow("over an empty neume") << NotePlace{1, 3, 1} << NotePlace{1, 1, 2};
    QTest::newRow("over an empty syllable") << NotePlace{3, 1, 1} << NotePlace{1, 3, 1};
    QTest::newRow("not in the chant") << NotePlace{3, 1, 2} << NotePlace{};
    QTest::newRow("syllable 0") << NotePlace{0, 1, 1} << NotePlace{};
}

void TestLetterCheck::previousNote() {
    QFETCH(NotePlace, place);
    QFETCH(NotePlace, previous);
    const Chant chant =
        chantOf(QStringLiteral("T"), "Ky: pes ?f +g | pes | punctum -e; ri:; e: punctum =e");
    // Qualified because, inside a member function, the slot previousNote would hide the namespace
    // function of the same name.
    const auto found = chant::previousNote(chant, place);
    QCOMPARE(found.value_or(NotePlace{}), previous);
}

// Fields in order: chant 2, place {5, 1, 2}, syllable text, direction, previous letter f, letter
// e. Both names are quoted with each double quote and backslash escaped, and the %1 must come
// through unchanged.
void TestLetterCheck::quotesInNames() {
    LetterDisagreement d{2, {5, 1, 2}, QStringLiteral("\"lei\\"), RelPos::Up, 'f', 'e'};
    QCOMPARE(describeDisagreement(d, QStringLiteral("Ky %1 \"rie\"")),
             QStringLiteral("chant 2 \"Ky %1 \\\"rie\\\"\", syllable 5 \"\\\"lei\\\\\", neume 1, "
                            "note 2: \"+\" but f then e"));
}

}  // namespace test_letter_check

// QTEST_APPLESS_MAIN runs the slots without an application object; the .moc include supplies
// meta-object code for the Q_OBJECT class declared here.
QTEST_APPLESS_MAIN(test_letter_check::TestLetterCheck)
#include "test_letter_check.moc"

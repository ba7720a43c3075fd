// Notes on the GABC staff: positions and letters, how a clef is read, the clef a chant
// gets, and where notes without letters are placed.
#include "interchange/gabc_staff.h"
#include "model/pitch_letters.h"
#include "model/vocabularies.h"

#include <QtTest>

namespace test_gabc_staff {

using namespace chant;

namespace {

RelPos rel(const char* symbol) { return relPosOfSymbol(QLatin1String(symbol)).value(); }

// One neume of one syllable holding the notes: "f" a letter, "+" etc. a note without one.
Chant chantOf(const QStringList& notes) {
    Chant chant = blankChant();
    Neume neume = blankNeume();
    for (const QString& n : notes) {
        Note note;
        if (n.size() == 1 && n[0].isLetter())
            note.mark = static_cast<qint16>(n[0].unicode());
        else
            note.relPos = rel(n.toLatin1().constData());
        neume.notes.push_back(note);
    }
    chant.syllable(1).neumes.push_back(neume);
    return chant;
}

}  // namespace

class TestGabcStaff : public QObject {
    Q_OBJECT
private slots:
    void positions();
    void clefReadings_data();
    void clefReadings();
    void placement_data();
    void placement();
    void everyPlanReadsBack_data();
    void everyPlanReadsBack();
    void lettersBeyondOneStaff();
};

void TestGabcStaff::positions() {
    QCOMPARE(gabcPosition(QLatin1Char('a')), 0);
    QCOMPARE(gabcPosition(QLatin1Char('M')), 12);
    QCOMPARE(gabcPosition(QLatin1Char('n')), 13);
    QCOMPARE(gabcPosition(QLatin1Char('p')), 14);
    QCOMPARE(gabcPosition(QLatin1Char('o')), -1);
    QCOMPARE(gabcPosition(QLatin1Char('z')), -1);
    for (int p = 0; p <= 14; ++p)
        QCOMPARE(gabcPosition(gabcLetter(p)), p);
    QCOMPARE((GabcClef{'c', 4, false}).text(), QStringLiteral("c4"));
    QCOMPARE((GabcClef{'c', 3, true}).text(), QStringLiteral("cb3"));
}

void TestGabcStaff::clefReadings_data() {
    QTest::addColumn<QString>("clef");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("offset");
    // c4: the C on "j" (position 9) is our c (step 2) or k (step 9).
    QTest::newRow("c4, notes on the staff") << "c4" << QList<int>{3, 5, 9} << 0;
    QTest::newRow("c4, no notes") << "c4" << QList<int>{} << 0;
    QTest::newRow("c3") << "c3" << QList<int>{5, 7} << 2;
    QTest::newRow("f3") << "f3" << QList<int>{5, 7} << -2;
    // Read as the default, "m" under c2 would lie above p; the other octave holds it.
    QTest::newRow("c2, high notes decide") << "c2" << QList<int>{11, 12} << -3;
    QTest::newRow("c2, both fit, nearer the middle") << "c2" << QList<int>{3, 9} << 4;
}

void TestGabcStaff::clefReadings() {
    QFETCH(QString, clef);
    QFETCH(QList<int>, positions);
    QFETCH(int, offset);
    const GabcClef c{static_cast<char>(clef[0].unicode()), clef.back().digitValue(), false};
    QCOMPARE(readClefOffset(c, 4, std::vector<int>(positions.begin(), positions.end())), offset);
}

void TestGabcStaff::placement_data() {
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("clef");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QList<bool>>("hollow");
    // Without letters: c4, the first note on the middle line "h", then by contour.
    QTest::newRow("no letters")
        << QStringList{"?", "+", "++", "=", "-", "--", ".5+", ".5-", "?+", "?-"} << "c4"
        << QList<int>{7, 8, 10, 10, 9, 7, 8, 7, 7, 7}
        << QList<bool>{true, true, true, true, true, true, true, true, true, true};
    QTest::newRow("letters on the staff")
        << QStringList{"f", "h", "+", "g"} << "c4" << QList<int>{5, 7, 8, 6}
        << QList<bool>{false, false, true, false};
    // An unlettered first note goes to the chant's first letter.
    QTest::newRow("first note without a letter")
        << QStringList{"-", "g"} << "c4" << QList<int>{6, 6} << QList<bool>{true, false};
    // High letters get a clef that keeps them on the staff, without ledger lines.
    QTest::newRow("high letters") << QStringList{"k", "m", "p"} << "c2" << QList<int>{5, 7, 10}
                                  << QList<bool>{false, false, false};
    QTest::newRow("low letters") << QStringList{"a", "c", "e"} << "f3" << QList<int>{2, 4, 6}
                                 << QList<bool>{false, false, false};
    // Placement never leaves the letters: a rise beyond p stays on p.
    QTest::newRow("rising without end")
        << QStringList{"m", "++", "++", "++", "++", "++", "++"} << "c2"
        << QList<int>{7, 9, 10, 10, 10, 10, 10}
        << QList<bool>{false, true, true, true, true, true, true};
}

void TestGabcStaff::placement() {
    QFETCH(QStringList, notes);
    QFETCH(QString, clef);
    QFETCH(QList<int>, positions);
    QFETCH(QList<bool>, hollow);
    const StaffPlan plan = planStaff(chantOf(notes));
    QCOMPARE(plan.clef.text(), clef);
    QList<int> gotPositions;
    QList<bool> gotHollow;
    for (const PlacedNote& p : plan.notes) {
        gotPositions.append(p.position);
        gotHollow.append(p.hollow);
    }
    QCOMPARE(gotPositions, positions);
    QCOMPARE(gotHollow, hollow);
    QCOMPARE(plan.lettersOutside, 0);
}

void TestGabcStaff::everyPlanReadsBack_data() {
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    for (int low = 0; low <= 14; ++low) {
        for (int high = low; high <= std::min(14, low + 11); ++high)
            QTest::addRow("%c..%c", letterAtStep(low)->letter, letterAtStep(high)->letter)
                << low << high;
    }
}

void TestGabcStaff::everyPlanReadsBack() {
    // Any range of up to twelve steps fits one staff; import reads the clef the way the
    // export meant it, so every letter comes back.
    QFETCH(int, low);
    QFETCH(int, high);
    QStringList notes;
    for (int s = low; s <= high; ++s)
        notes.append(QString(QLatin1Char(letterAtStep(s)->letter)));
    const StaffPlan plan = planStaff(chantOf(notes));
    QCOMPARE(plan.lettersOutside, 0);
    std::vector<int> positions;
    for (size_t i = 0; i < plan.notes.size(); ++i) {
        QVERIFY(!plan.notes[i].hollow);
        QVERIFY(plan.notes[i].position >= 0 && plan.notes[i].position < kGabcStaffPositions);
        QCOMPARE(plan.notes[i].position + plan.offset, low + static_cast<int>(i));
        positions.push_back(plan.notes[i].position);
    }
    QCOMPARE(readClefOffset(plan.clef, kGabcStaffLines, positions), plan.offset);
}

void TestGabcStaff::lettersBeyondOneStaff() {
    const StaffPlan plan = planStaff(chantOf({"a", "h", "p"}));
    QCOMPARE(plan.lettersOutside, 1);
    QCOMPARE(plan.lowestLetterStep, 0);
    QCOMPARE(plan.highestLetterStep, 14);
    int hollow = 0;
    for (const PlacedNote& p : plan.notes) {
        QVERIFY(p.position >= 0 && p.position < kGabcStaffPositions);
        hollow += p.hollow ? 1 : 0;
    }
    QCOMPARE(hollow, 1);
}

}  // namespace test_gabc_staff

QTEST_GUILESS_MAIN(test_gabc_staff::TestGabcStaff)
#include "test_gabc_staff.moc"

// The melody on a staff: where the notes of letter sequences land (the clef chosen, the
// ledger lines), a clef that changes where a new line's range moves, the shapes of
// liquescent, quilisma, long and unlettered notes, the custos, pages of a printout, the
// drawing operations and the SVG picture grouped by element.
#include "analysis_fixtures.h"

#include "model/pitch_letters.h"
#include "render/recording_surface.h"
#include "render/svg_surface.h"
#include "staff/paint_staff.h"
#include "staff/staff_layout.h"

#include <QXmlStreamReader>
#include <QtTest>

namespace test_staff_layout {

using namespace chant;
using analysistest::chantOf;

namespace {

// One punctum a syllable, each with the letter of `letters` ("fghgf").
Chant chantOfLetters(const QString& letters) {
    QStringList syllables;
    for (const QChar letter : letters)
        syllables << QStringLiteral("la: punctum ?%1").arg(letter);
    return chantOf(QStringLiteral("Letters"), syllables.join(QLatin1String("; ")));
}

QString clefName(const Clef& clef) {
    return QStringLiteral("%1%2")
        .arg(clef.kind == ClefKind::C ? QLatin1Char('c') : QLatin1Char('f'))
        .arg(clef.line);
}

std::vector<const StaffNote*> notesOf(const StaffLayout& layout) {
    std::vector<const StaffNote*> notes;
    for (const StaffSystem& system : layout.systems)
        for (const StaffSyllable& syllable : system.syllables)
            for (const StaffNeume& neume : syllable.neumes)
                for (const StaffNote& note : neume.notes)
                    notes.push_back(&note);
    return notes;
}

StaffLayout layOut(const Chant& chant, float width = 9930) {
    static RecordingSurface metrics(9930, 10000);
    return layOutStaff(chant, 1, analysistest::miniCatalogue(), StaffGeometry::display(width),
                       metrics);
}

}  // namespace

class TestStaffLayout : public QObject {
    Q_OBJECT
private slots:
    void notesLandByTheirLetters_data();
    void notesLandByTheirLetters();
    void clefChangesWhereTheRangeMoves();
    void shapesOfTheNotes();
    void custosShowsTheNextLinesFirstNote();
    void printedPagesBreakBetweenSystems();
    void emptyChantHasAStaff();
    void operationsGiveLinesAndInk();
    void svgIsGroupedByElement();
};

void TestStaffLayout::notesLandByTheirLetters_data() {
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("clef");
    QTest::addColumn<QString>("positions");
    QTest::addColumn<int>("ledgerLines");
    // Positions in half spaces above the bottom line (6 is the top line).
    QTest::newRow("around the middle: c4") << "fghgf" << "c4" << "2 3 4 3 2" << 0;
    QTest::newRow("low: c3") << "abcde" << "c3" << "2 3 4 5 6" << 0;
    QTest::newRow("high: f3") << "klmnop" << "f3" << "1 2 3 4 5 6" << 0;
    QTest::newRow("a third higher: c3") << "khmh" << "c3" << "4 2 6 2" << 0;
    QTest::newRow("two octaves need ledger lines") << "aekp" << "c4" << "-3 1 6 11" << 3;
    QTest::newRow("j has no pitch: placed as the note before") << "gjg" << "c4" << "3 3 3" << 0;
}

void TestStaffLayout::notesLandByTheirLetters() {
    QFETCH(QString, letters);
    QFETCH(QString, clef);
    QFETCH(QString, positions);
    QFETCH(int, ledgerLines);
    const StaffLayout layout = layOut(chantOfLetters(letters));
    QCOMPARE(layout.systems.size(), size_t(1));
    const StaffSystem& system = layout.systems.front();
    QCOMPARE(clefName(system.clef), clef);
    QStringList landed;
    int ledgers = 0;
    float previousX = 0;
    for (const StaffNote* note : notesOf(layout)) {
        landed << QString::number(note->position);
        ledgers += static_cast<int>(note->ledgerLines.size());
        QCOMPARE(note->y, system.yOf(note->position));
        // Ledger lines lie outside the staff, the farthest through or next to the note.
        for (const float y : note->ledgerLines)
            QVERIFY(y < system.staffTop - 1 || y > system.staffTop + 3 * system.space + 1);
        if (!note->ledgerLines.empty())
            QVERIFY(std::abs(note->ledgerLines.back() - note->y) <= system.space / 2);
        QVERIFY(note->x > previousX);
        previousX = note->x;
    }
    QCOMPARE(landed.join(' '), positions);
    QCOMPARE(ledgers, ledgerLines);
    // The staff's lines: the clef's line lies 2 * (line - 1) half spaces above the bottom.
    QCOMPARE(system.clefY, system.yOf(2 * (system.clef.line - 1)));
}

void TestStaffLayout::clefChangesWhereTheRangeMoves() {
    // Eight low syllables, then a verse of eight high ones: each line gets its own clef
    // and no note needs a ledger line.
    Chant chant = chantOfLetters(QStringLiteral("cdefedcdklmnopnm"));
    chant.syllable(9).verse = true;
    const StaffLayout layout = layOut(chant);
    QCOMPARE(layout.systems.size(), size_t(2));
    QVERIFY(!(layout.systems[0].clef == layout.systems[1].clef));
    QCOMPARE(layout.systems[1].syllables.front().number, 9);
    for (const StaffNote* note : notesOf(layout))
        QVERIFY2(note->ledgerLines.empty(), qPrintable(QString::number(note->position)));

    // A line whose range moves only a little keeps the clef of the line before: one
    // ledger line is not worth a change.
    Chant small = chantOfLetters(QStringLiteral("defedhkmkh"));
    small.syllable(6).verse = true;
    const StaffLayout kept = layOut(small);
    QCOMPARE(kept.systems.size(), size_t(2));
    QCOMPARE(clefName(kept.systems[0].clef), QStringLiteral("c4"));
    QCOMPARE(kept.systems[0].clef, kept.systems[1].clef);
    int ledgers = 0;
    for (const StaffNote* note : notesOf(kept))
        ledgers += static_cast<int>(note->ledgerLines.size());
    QCOMPARE(ledgers, 1);
}

void TestStaffLayout::shapesOfTheNotes() {
    Chant chant = chantOf(QStringLiteral("Shapes"),
                          QStringLiteral("A: ~clivis ?h -g; B: !pes ?f +h; C: torculus +f =g -f; "
                                         "D: punctum ?; E: punctum +; F: punctum =h; "
                                         "G: pes ?f +h"));
    chant.syllable(6).neume(1).note(1).length = NoteLength::Long;
    const StaffLayout layout = layOut(chant);
    const std::vector<const StaffNote*> notes = notesOf(layout);
    QCOMPARE(notes.size(), size_t(12));
    const auto shapeOf = [&](int i) { return notes[static_cast<size_t>(i)]->shape; };
    QCOMPARE(shapeOf(0), NoteShape::Punctum);
    QCOMPARE(shapeOf(1), NoteShape::Liquescent);  // the liquescent clivis's last note
    QCOMPARE(shapeOf(2), NoteShape::Quilisma);    // the pes's first note, before the rise
    QCOMPARE(shapeOf(3), NoteShape::Punctum);
    for (int i = 4; i <= 6; ++i)
        QCOMPARE(shapeOf(i), NoteShape::Punctum);
    // D and E have no letter: hollow, in the lighter ink, placed from the note before.
    const StaffNote& d = *notes[7];
    const StaffNote& e = *notes[8];
    QCOMPARE(d.shape, NoteShape::Hollow);
    QCOMPARE(d.state, LetterState::Unlettered);
    QCOMPARE(d.step, *pitchStep('f'));
    QCOMPARE(e.step, placeByContour(RelPos::Up, d.step));
    QVERIFY(inkOf(LetterState::Unlettered) != inkOf(LetterState::Lettered));
    const StaffNote& f = *notes[9];
    QCOMPARE(f.state, LetterState::Lettered);
    QVERIFY(f.episema);
    QVERIFY(!d.episema);
    // A plain pes stands upright; the pes with a quilisma does not.
    QVERIFY(notes[11]->stacked);
    QCOMPARE(notes[11]->x, notes[10]->x);
    QVERIFY(notes[11]->y < notes[10]->y);
    QVERIFY(!notes[3]->stacked);
    QVERIFY(notes[3]->x > notes[2]->x);
    // Notes of one neume stand closer together than neumes and syllables.
    QVERIFY(notes[1]->x - notes[0]->x < notes[2]->x - notes[1]->x);
    // Every note is found where it is drawn.
    for (const StaffNote* note : notes)
        QCOMPARE(layout.noteAt(static_cast<float>(note->box.center().x()),
                               static_cast<float>(note->box.center().y())),
                 note);
    QCOMPARE(layout.noteAt(0, 0), nullptr);
}

void TestStaffLayout::custosShowsTheNextLinesFirstNote() {
    // Enough syllables for three lines on a narrow drawing.
    const QString letters = QStringLiteral("fghgfedcdefghkhgfgfedfg");
    const StaffLayout layout = layOut(chantOfLetters(letters), 4000);
    QVERIFY(layout.systems.size() >= 3);
    for (size_t i = 0; i + 1 < layout.systems.size(); ++i) {
        const StaffSystem& system = layout.systems[i];
        const StaffSystem& next = layout.systems[i + 1];
        QVERIFY(system.custos);
        QVERIFY(!system.final);
        const StaffNote& first = next.syllables.front().neumes.front().notes.front();
        QCOMPARE(system.custos->position, system.clef.positionOf(first.step));
        // Full lines reach the right margin; every syllable stays inside them.
        QVERIFY(system.syllables.back().box.right() <= system.right);
        QVERIFY(next.top >= system.bottom);
    }
    QVERIFY(layout.systems.back().final);
    QVERIFY(!layout.systems.back().custos);
}

void TestStaffLayout::printedPagesBreakBetweenSystems() {
    const Chant chant = chantOfLetters(QString(300, QLatin1Char('g')));
    RecordingSurface page = RecordingSurface::printer();
    const StaffLayout layout = layOutStaff(chant, 1, analysistest::miniCatalogue(),
                                           StaffGeometry::printed(page.width(), page.height()),
                                           page);
    QVERIFY(layout.heading);
    QVERIFY(layout.heading->text.contains(chant.fullName));
    QVERIFY(layout.pageCount > 1);
    int page_ = 0;
    for (const StaffSystem& system : layout.systems) {
        QVERIFY(system.page >= page_);
        page_ = system.page;
        QVERIFY(system.bottom <= page.height());
    }
    QCOMPARE(page_ + 1, layout.pageCount);

    // The printout: the heading first, a new page where a system went on the next one.
    RecordingSurface printed = RecordingSurface::printer();
    printStaff(printed, analysistest::miniCatalogue(), chant, 1);
    int newPages = 0;
    for (const SurfaceOp& op : printed.ops())
        newPages += op.kind == SurfaceOp::Kind::NewPage;
    QCOMPARE(newPages, layout.pageCount - 1);
}

void TestStaffLayout::emptyChantHasAStaff() {
    Chant chant;
    chant.fullName = QStringLiteral("Empty");
    const StaffLayout layout = layOut(chant);
    QCOMPARE(layout.systems.size(), size_t(1));
    QVERIFY(layout.systems.front().final);
    QCOMPARE(layout.noteCount(), 0);
    // A chant of notes without any letter stands in the middle of the staff.
    const StaffLayout unlettered = layOut(chantOf(QStringLiteral("None"),
                                                  QStringLiteral("A: punctum ?; B: punctum ?")));
    for (const StaffNote* note : notesOf(unlettered)) {
        QCOMPARE(note->state, LetterState::Unlettered);
        QVERIFY(note->ledgerLines.empty());
    }
}

void TestStaffLayout::operationsGiveLinesAndInk() {
    const Chant chant = chantOf(QStringLiteral("Ops"), QStringLiteral("A: punctum ?g; B: punctum +"));
    RecordingSurface surface(9930, 5000);
    displayStaff(surface, analysistest::miniCatalogue(), chant, 1);
    const QString ops = formatOps(surface.ops());
    // Four staff lines and the final double bar.
    QCOMPARE(ops.count(QLatin1String("\nline ")), 6);
    QVERIFY(ops.contains(QStringLiteral("caption \"Ops (full name)\"")));
    // The unlettered note in the lighter ink, and black again after it.
    const qsizetype grey = ops.indexOf(QLatin1String("ink 8a8a8a"));
    QVERIFY(grey > 0);
    QVERIFY(ops.indexOf(QLatin1String("ink 000000"), grey) > grey);
    QVERIFY(ops.contains(QString(QChar(staffglyph::kHollow))));
    QVERIFY(ops.contains(QString(QChar(staffglyph::kPunctum))));
    QVERIFY(ops.contains(QString(QChar(staffglyph::kCClef))));
    QVERIFY(ops.contains(QStringLiteral("\"A\"")));
}

void TestStaffLayout::svgIsGroupedByElement() {
    Chant chant = chantOf(QStringLiteral("Svg"),
                          QStringLiteral("Ky: clivis ?h -g; ri: pes ?f +h | punctum -; e: punctum ?"));
    SvgSurface surface(9930, 5000);
    displayStaff(surface, analysistest::miniCatalogue(), chant, 3);
    const QByteArray svg = surface.toSvg();
    QXmlStreamReader xml(svg);
    QStringList notes;
    int neumes = 0;
    int syllables = 0;
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("g")) {
            ++depth;
            const QXmlStreamAttributes a = xml.attributes();
            const QString kind = a.value(QLatin1String("class")).toString();
            if (kind.startsWith(QLatin1String("note"))) {
                QCOMPARE(a.value(QLatin1String("data-chant")).toString(), QStringLiteral("3"));
                QVERIFY(a.value(QLatin1String("transform")).startsWith(QLatin1String("translate(")));
                notes << QStringLiteral("%1.%2.%3%4%5")
                             .arg(a.value(QLatin1String("data-syllable")))
                             .arg(a.value(QLatin1String("data-neume")))
                             .arg(a.value(QLatin1String("data-note")))
                             .arg(a.value(QLatin1String("data-letter")))
                             .arg(kind == QLatin1String("note unlettered") ? QStringLiteral("?")
                                                                         : QString());
            } else if (kind == QLatin1String("neume")) {
                ++neumes;
                QVERIFY(a.hasAttribute(QLatin1String("data-neume")));
            } else if (kind == QLatin1String("syl")) {
                ++syllables;
                QVERIFY(a.hasAttribute(QLatin1String("data-syllable")));
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            --depth;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(depth, 0);
    QCOMPARE(notes.join(' '), QStringLiteral("1.1.1h 1.1.2g 2.1.1f 2.1.2h 2.2.1? 3.1.1?"));
    QCOMPARE(neumes, 4);
    QCOMPARE(syllables, 3);
    // The unlettered notes are drawn in the lighter ink.
    QVERIFY(svg.contains("fill=\"#8a8a8a\""));
}

}  // namespace test_staff_layout

QTEST_GUILESS_MAIN(test_staff_layout::TestStaffLayout)
#include "test_staff_layout.moc"

#include "noteentry/note_page_layout.h"
#include "noteentry/verse_table.h"
#include "render/recording_surface.h"

#include "note_entry_fixtures.h"

#include <QtTest>

namespace test_note_page_layout {

using namespace chant;
using chanttest::twoNeumeCatalogue;

namespace {

using PageSurface = RecordingSurface;
constexpr float kWidth = 8940;
constexpr float kHeight = 9690;

// A chant whose syllable s holds neumes with the given note counts.
Chant chantOfNotes(const std::vector<std::vector<int>>& syllables) {
    Chant c;
    c.fullName = QStringLiteral("Layout chant");
    for (size_t s = 0; s < syllables.size(); ++s) {
        Syllable syl;
        syl.text = QStringLiteral("s%1").arg(s + 1);
        for (int notes : syllables[s]) {
            Neume n;
            n.typeIndex = 1;
            n.notes.resize(static_cast<size_t>(notes));
            syl.neumes.push_back(n);
        }
        c.syllables.push_back(syl);
    }
    if (!c.syllables.empty())
        c.syllables.front().verse = true;
    prepareNotes(c);
    return c;
}

NotePageState wholeChant(const Chant& c) { return {1, c.syllableCount()}; }

// The texts drawn at x = 5 (the margin labels), as "Y:TEXT".
QStringList marginLabels(const RecordingSurface& surface) {
    QStringList labels;
    for (const SurfaceOp& op : surface.texts())
        if (op.x == 5)
            labels << QStringLiteral("%1:%2").arg(formatTwips(op.y), op.text);
    return labels;
}

}  // namespace

class TestNotePageLayout : public QObject {
    Q_OBJECT
private slots:
    void boxesBelongToTheirNotes();
    void splitNeumeKeepsItsNotes();
    void boxesSitUnderTheirNotes();
    void labelsVersesAndPhrases();
    void firstSyllableLabelledWithItsVerse();
    void neumesWrapWithoutSyllableNumber();
    void heightGrowsAndIsCapped();
    void pageWithoutNeumes();
    void textsNotPrintedOverEachOther_data();
    void textsNotPrintedOverEachOther();
    void syllableKeepsItsNeumesOnOneRow();
};

// Rows of neumes of two notes: nine fit in a row of the window (at 400, 1300, ... 7600).
void TestNotePageLayout::boxesBelongToTheirNotes() {
    const Chant c = chantOfNotes({{2, 2, 2}, {2, 2, 2, 2, 2, 2}, {2, 2, 2}});
    const NeumeCatalogue cat = twoNeumeCatalogue();
    PageSurface surface(kWidth, kHeight);
    const NotePageLayout layout = drawNotePage(c, cat, wholeChant(c), surface, true);

    QVERIFY(layout.hasNeumes);
    QCOMPARE(layout.neumes.size(), size_t(12));
    QCOMPARE(layout.boxes.size(), size_t(24));
    QCOMPARE(layout.neumes[8].x, 7600.0f);
    QCOMPARE(layout.neumes[9].x, 400.0f);  // the second row
    QCOMPARE(layout.neumes[9].y, layout.neumes[8].y + kNotePageRowHeight);

    // The boxes follow the neumes in drawing order, one a note, each under its note.
    size_t b = 0;
    for (const PageNeume& neume : layout.neumes) {
        for (int note = 1; note <= neume.noteCount; ++note, ++b) {
            const PageLetterBox& box = layout.boxes.at(b);
            QCOMPARE((std::array{box.syllable, box.neume, box.note}),
                     (std::array{neume.syllable, neume.number, note}));
            QCOMPARE(box.left, neume.x + (note - 1) * kLetterBoxWidth);
            QCOMPARE(box.top, neume.y + 1000);
        }
    }
    // The second note of the middle neume of the first syllable.
    const PageLetterBox& middle = layout.boxes[3];
    QCOMPARE((std::array{middle.syllable, middle.neume, middle.note}), (std::array{1, 2, 2}));
    QCOMPARE(middle.left, 1300.0f + 250.0f);
    // The last neume of the first row.
    const PageLetterBox& rowEnd = layout.boxes[17];
    QCOMPARE((std::array{rowEnd.syllable, rowEnd.neume, rowEnd.note}), (std::array{2, 6, 2}));
}

// Neume 9 starts at 7850 with four notes: its notes 3 and 4 pass the right edge and go
// to the next row, together with their boxes.
void TestNotePageLayout::splitNeumeKeepsItsNotes() {
    const Chant c = chantOfNotes({{2, 2, 2, 2, 2, 3, 3, 1, 4, 1}});
    const NeumeCatalogue cat = twoNeumeCatalogue();
    PageSurface surface(kWidth, kHeight);
    const NotePageLayout layout = drawNotePage(c, cat, wholeChant(c), surface, true);

    QCOMPARE(layout.neumes[8].x, 7850.0f);
    const float row = layout.neumes[8].y;
    std::vector<PageLetterBox> split;
    for (const PageLetterBox& box : layout.boxes)
        if (box.neume == 9)
            split.push_back(box);
    QCOMPARE(split.size(), size_t(4));
    QCOMPARE(split[1].left, 8100.0f);
    QCOMPARE(split[1].top, row + 1000);
    QCOMPARE(split[2].left, 400.0f);
    QCOMPARE(split[2].top, row + kNotePageRowHeight + 1000);
    QCOMPARE(split[2].note, 3);
    QCOMPARE(split[3].left, 650.0f);
    QCOMPARE(split[3].note, 4);
    // The next neume continues in the new row.
    QCOMPARE(layout.neumes[9].x, 1300.0f);
    QCOMPARE(layout.neumes[9].y, row + kNotePageRowHeight);
}

// The boxes recorded by the surface are the page's boxes, in order, with their letters.
void TestNotePageLayout::boxesSitUnderTheirNotes() {
    Chant c = chantOfNotes({{3}, {1, 2}});
    c.syllable(1).neume(1).note(2).mark = 'c';
    c.syllable(2).neume(2).note(1).mark = 'p';
    const NeumeCatalogue cat = twoNeumeCatalogue();
    PageSurface surface(kWidth, kHeight);
    const NotePageLayout layout = drawNotePage(c, cat, wholeChant(c), surface, true);

    QStringList recorded;
    for (const SurfaceOp& op : surface.ops())
        if (op.kind == SurfaceOp::Kind::Box)
            recorded << formatOp(op);
    QCOMPARE(recorded, (QStringList{"box 400 1800 \"\"", "box 650 1800 \"c\"",
                                    "box 900 1800 \"\"", "box 1550 1800 \"\"",
                                    "box 2200 1800 \"p\"", "box 2450 1800 \"\""}));
    QCOMPARE(layout.boxes.size(), size_t(6));
    QCOMPARE(layout.boxes[1].mark, qint16('c'));
    QCOMPARE((std::array{layout.boxes[4].syllable, layout.boxes[4].neume,
                         layout.boxes[4].note}),
             (std::array{2, 2, 1}));
}

void TestNotePageLayout::labelsVersesAndPhrases() {
    Chant c = chantOfNotes({{1}, {1}, {1}, {1}});
    c.syllable(2).phrase = true;
    c.syllable(3).verse = true;
    c.syllable(4).phrase = true;
    c.syllable(4).verse = true;  // a verse start gets no "["
    prepareNotes(c);
    const NeumeCatalogue cat = twoNeumeCatalogue();
    PageSurface surface(kWidth, kHeight);
    drawNotePage(c, cat, wholeChant(c), surface, true);

    QCOMPARE(marginLabels(surface),
             (QStringList{"800:V 1 ", "1050: 1 ", "2400:V 2 ", "2650: 3 ", "4000:V 3 ",
                          "4250: 4 "}));
    QStringList texts;
    for (const SurfaceOp& op : surface.texts())
        if (op.y == 1050 || op.y == 2650 || op.y == 4250)
            if (op.x != 5)
                texts << QStringLiteral("%1:%2").arg(formatTwips(op.x), op.text);
    // "[" is 82.5 wide at 8.25 points on the recording surface.
    QCOMPARE(texts, (QStringList{"400:s1", "1050:[", "1132.5:s2", "400:s3", "400:s4"}));
    // Labels before the first neume are in the window's own font.
    QCOMPARE(surface.texts().front().face, QStringLiteral("MS Sans Serif"));
    QCOMPARE(surface.texts().front().size, 9.75f);
    QCOMPARE(surface.ops().front().kind, SurfaceOp::Kind::Cls);
    QCOMPARE(surface.ops()[1].text, QStringLiteral("Layout chant"));
}

void TestNotePageLayout::firstSyllableLabelledWithItsVerse() {
    Chant c = chantOfNotes({{1}, {1}, {1}, {1}, {1}});
    c.syllable(4).verse = true;
    prepareNotes(c);
    const NeumeCatalogue cat = twoNeumeCatalogue();
    PageSurface surface(kWidth, kHeight);
    drawNotePage(c, cat, {2, 5}, surface, true);
    QCOMPARE(marginLabels(surface),
             (QStringList{"800:V 1 ", "1050: 2 ", "2400:V 2 ", "2650: 4 "}));
}

// Neumes of one syllable run on into the next row; that row has no syllable number.
void TestNotePageLayout::neumesWrapWithoutSyllableNumber() {
    // Neumes of one note are 650 apart: twelve fit in a row (400 ... 7550).
    const Chant c = chantOfNotes({std::vector<int>(13, 1), {1}});
    const NeumeCatalogue cat = twoNeumeCatalogue();
    PageSurface surface(kWidth, kHeight);
    const NotePageLayout layout = drawNotePage(c, cat, wholeChant(c), surface, true);
    QCOMPARE(layout.neumes[11].y, 800.0f);
    QCOMPARE(layout.neumes[12].x, 400.0f);
    QCOMPARE(layout.neumes[12].y, 800.0f + kNotePageRowHeight);
    QCOMPARE(layout.neumes[13].syllable, 2);
    QCOMPARE(layout.neumes[13].x, 1050.0f);
    QCOMPARE(layout.neumes[13].y, 800.0f + kNotePageRowHeight);
    QCOMPARE(marginLabels(surface), (QStringList{"800:V 1 ", "1050: 1 "}));
}

void TestNotePageLayout::heightGrowsAndIsCapped() {
    std::vector<std::vector<int>> syllables(80, std::vector<int>{1});
    Chant c = chantOfNotes(syllables);
    for (int s = 1; s <= c.syllableCount(); ++s)
        c.syllable(s).verse = true;  // one row each
    prepareNotes(c);
    const NeumeCatalogue cat = twoNeumeCatalogue();
    PageSurface surface(kWidth, kHeight);
    drawNotePage(c, cat, wholeChant(c), surface, true);

    std::vector<float> heights;
    for (const SurfaceOp& op : surface.ops())
        if (op.kind == SurfaceOp::Kind::Height)
            heights.push_back(op.height);
    QVERIFY(!heights.empty());
    // The first row that starts less than 1000 above the bottom (9690): y = 800 + 5 * 1600.
    QCOMPARE(heights.front(), 800.0f + 5 * 1600 + 5000);
    QCOMPARE(heights.back(), kMaxWindowHeight);
    for (float h : heights)
        QVERIFY(h <= kMaxWindowHeight);
}

void TestNotePageLayout::pageWithoutNeumes() {
    const Chant c = chantOfNotes({{}, {}, {}});
    const NeumeCatalogue cat = twoNeumeCatalogue();
    PageSurface surface(kWidth, kHeight);
    const NotePageLayout layout = drawNotePage(c, cat, wholeChant(c), surface, true);
    QVERIFY(!layout.hasNeumes);
    QVERIFY(layout.boxes.empty());
    QStringList lines;
    for (const SurfaceOp& op : surface.ops())
        lines << formatOp(op);
    QCOMPARE(lines, (QStringList{"cls", "caption \"Layout chant\"", ""}));

    // The empty page after the last draws no more either.
    PageSurface after(kWidth, kHeight);
    QVERIFY(!drawNotePage(c, cat, {4, 3}, after, true).hasNeumes);
    QCOMPARE(after.ops().size(), size_t(3));
}

void TestNotePageLayout::textsNotPrintedOverEachOther_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("neumes");  // each of one note
    QTest::addColumn<QList<float>>("textX");
    // Texts are 97.5 a character at 9.75 points on the recording surface; a neume of one
    // note takes 650; the next syllable starts at least 120 behind a text.
    QTest::newRow("neumes wider than the texts") << QStringList{"s1", "s2", "s3"}
                                                 << QList<int>{1, 1, 1}
                                                 << QList<float>{400, 1050, 1700};
    QTest::newRow("syllables without neumes, typed first")
        << QStringList{"Ky", "ri", "e"} << QList<int>{0, 0, 1} << QList<float>{400, 715, 1030};
    QTest::newRow("a text wider than its neume")
        << QStringList{"eleison", "Chri"} << QList<int>{1, 1} << QList<float>{400, 1202.5};
    // "Christ" ends at 985, 65 before its neume's end: the text gap (120) decides.
    QTest::newRow("a text a little narrower than its neume")
        << QStringList{"Christ", "e"} << QList<int>{1, 1} << QList<float>{400, 1105};
}

// Text typed before its neumes, or longer than them, still leaves the next syllable room.
void TestNotePageLayout::textsNotPrintedOverEachOther() {
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, neumes);
    QFETCH(QList<float>, textX);
    std::vector<std::vector<int>> notes;
    for (int n : neumes)
        notes.push_back(std::vector<int>(static_cast<size_t>(n), 1));
    Chant c = chantOfNotes(notes);
    for (int i = 0; i < texts.size(); ++i)
        c.syllable(i + 1).text = texts[i];
    const NeumeCatalogue cat = twoNeumeCatalogue();
    PageSurface surface(kWidth, kHeight);
    drawNotePage(c, cat, wholeChant(c), surface, true);
    QList<float> drawnX;
    for (const SurfaceOp& op : surface.texts())
        if (op.y == 1050 && op.x != 5)
            drawnX << op.x;
    QCOMPARE(drawnX, textX);
}

// Eleven syllables of one note fill the first row to 7550. The twelfth, three neumes of
// two notes, would have its second neume at 8450, past the row's end: the whole syllable
// starts the next row, boxes and all, labelled with its number.
void TestNotePageLayout::syllableKeepsItsNeumesOnOneRow() {
    std::vector<std::vector<int>> notes(11, std::vector<int>{1});
    notes.push_back({2, 2, 2});
    const Chant c = chantOfNotes(notes);
    const NeumeCatalogue cat = twoNeumeCatalogue();
    PageSurface surface(kWidth, kHeight);
    const NotePageLayout layout = drawNotePage(c, cat, wholeChant(c), surface, true);
    QCOMPARE(layout.neumes.size(), size_t(14));
    QCOMPARE(layout.neumes[10].x, 6900.0f);
    QCOMPARE(layout.neumes[10].y, 800.0f);
    QStringList twelfth;
    for (const PageNeume& n : layout.neumes)
        if (n.syllable == 12)
            twelfth << formatTwips(n.x) + "," + formatTwips(n.y);
    QCOMPARE(twelfth, (QStringList{"400,2400", "1300,2400", "2200,2400"}));
    for (const PageLetterBox& box : layout.boxes)
        if (box.syllable == 12)
            QCOMPARE(box.top, 3400.0f);
    QVERIFY(marginLabels(surface).contains("2650: 12 "));
}

}  // namespace test_note_page_layout

QTEST_APPLESS_MAIN(test_note_page_layout::TestNotePageLayout)
#include "test_note_page_layout.moc"

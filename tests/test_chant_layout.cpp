// The layout as data: every note's box lies inside its neume's box and every neume's inside
// its syllable's; rows and pages break at the page geometry's limits (and move with them);
// the displays' table of neumes is the layout's neumes, and a press at a neume's glyph
// finds that neume.
#include "render/chant_layout.h"
#include "render/displayed_neumes.h"
#include "render/recording_surface.h"
#include "render_fixtures.h"

#include <QtTest>

// Lets QFETCH and the data columns carry a PageGeometry as a row value.
Q_DECLARE_METATYPE(chant::PageGeometry)

namespace test_chant_layout {

using namespace chant;
using namespace chanttest;

namespace {

// A long chant of texts of every width, verses, phrase marks, neumes of one to three
// notes, and a syllable wider than a row.
Chant mixedChant() {
    Chant c = chantOf("Mixed", {});
    // A fixed seed makes every call build the same chant; boxesNest calls mixedChant() again
    // inside its loop to count a neume's notes and relies on getting identical syllables.
    quint32 seed = 777;
    const auto next = [&seed](quint32 n) {
        // A linear congruential step; next(n) takes the upper bits of the new seed modulo n, so it
        // returns a value in 0..n-1.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int i = 0; i < 200; ++i) {
        Syllable s;
        // Between 1 and 9 letters, each one of the twenty letters from 'a'.
        const int letters = 1 + static_cast<int>(next(9));
        for (int k = 0; k < letters; ++k)
            s.text += QChar(u'a' + static_cast<char16_t>(next(20)));
        // Syllables 0, 30, 60 and so on up to 180 carry a verse mark, which makes seven in all.
        s.verse = i % 30 == 0;
        s.phrase = next(5) == 0;
        // Syllable 50 gets 30 neumes so that it is wider than a row; every other syllable gets 0
        // to 3, so some syllables have no neumes.
        const int neumes = i == 50 ? 30 : static_cast<int>(next(4));
        for (int n = 0; n < neumes; ++n) {
            // Both arguments are drawn from 1..3.
            Neume neume = neumeWithNotes(static_cast<qint16>(1 + next(3)),
                                         1 + static_cast<int>(next(3)));
            neume.liquescent = next(4) == 0;
            // About one neume in three carries the interval text "2"; the others carry an empty
            // string.
            neume.intervals = next(3) == 0 ? QStringLiteral("2") : QString();
            s.neumes.push_back(neume);
        }
        c.syllables.push_back(s);
    }
    return c;
}

// Returns the geometry with its three page-break limits set through its pages member.
PageGeometry withBreaks(PageGeometry g, float syllable, float neume, float note) {
    g.pages->syllableLimit = syllable;
    g.pages->neumeLimit = neume;
    g.pages->noteLimit = note;
    return g;
}

// Qt's contains() rejects an empty rectangle, so a zero-width or zero-height box counts as inside
// when its top-left corner lies in the outer box.
bool inside(const QRectF& inner, const QRectF& outer) {
    return outer.contains(inner) || (inner.isEmpty() && outer.contains(inner.topLeft()));
}

}  // namespace

class TestChantLayout : public QObject {
    Q_OBJECT
private slots:
    void boxesNest_data();
    void boxesNest();
    void pagesBreakAtTheLimits_data();
    void pagesBreakAtTheLimits();
    void tableOfNeumesIsTheLayout_data();
    void tableOfNeumesIsTheLayout();
};

void TestChantLayout::boxesNest_data() {
    QTest::addColumn<PageGeometry>("geometry");
    // The two display rows at 9930 differ only in whether notes are laid; the 3000-wide row forces
    // many row breaks, and the printed row adds pages.
    QTest::newRow("neume display") << PageGeometry::display(9930, false);
    QTest::newRow("notes display") << PageGeometry::display(9930, true);
    QTest::newRow("narrow notes display") << PageGeometry::display(3000, true);
    QTest::newRow("printed notes") << PageGeometry::printed(11906, true);
}

void TestChantLayout::boxesNest() {
    QFETCH(PageGeometry, geometry);
    const RecordingSurface metrics(geometry.width, 19650);
    const ChantLayout layout = layOutChant(mixedChant(), renderCatalogue(), geometry, metrics);
    // The layout keeps one laid syllable for each of the chant's 200 syllables, including those
    // without neumes.
    QCOMPARE(static_cast<int>(layout.syllables.size()), 200);
    int notes = 0;
    for (const LaidSyllable& s : layout.syllables) {
        QVERIFY(inside(s.text.box(), s.box));
        for (const LaidNeume& n : s.neumes) {
            const QString where = QStringLiteral("syllable %1 neume %2").arg(s.number).arg(n.number);
            QVERIFY2(inside(n.box, s.box), qPrintable(where));
            // A neume may have no glyph; when it does, the glyph sits at the neume's own x and y.
            if (n.glyph) {
                QVERIFY2(inside(n.glyph->box(), n.box), qPrintable(where));
                QCOMPARE(n.glyph->x, n.x);
                QCOMPARE(n.glyph->y, n.y);
            }
            for (const PlacedText& label : n.labels)
                QVERIFY2(inside(label.box(), n.box), qPrintable(where));
            // Notes are laid only when the geometry asks for them, and then one for each note of
            // the matching chant neume.
            QCOMPARE(n.notes.size(), geometry.notes ? mixedChant().syllable(s.number)
                                                           .neume(n.number)
                                                           .notes.size()
                                                     : size_t(0));
            for (const LaidNote& note : n.notes) {
                QVERIFY2(inside(note.box, n.box), qPrintable(where));
                QVERIFY(inside(note.symbol.box(), note.box));
                QVERIFY(inside(note.length.box(), note.box));
                ++notes;
            }
        }
    }
    // This fails both when a notes geometry lays no notes and when a neume-only geometry lays
    // some.
    QCOMPARE(notes > 0, geometry.notes);
}

void TestChantLayout::pagesBreakAtTheLimits_data() {
    QTest::addColumn<PageGeometry>("geometry");
    const PageGeometry a4 = PageGeometry::printed(11906, true);
    QTest::newRow("A4 limits") << a4;
    // Moving the limits above their A4 values must move the breaks with them.
    QTest::newRow("limits moved up") << withBreaks(a4, 6000, 6500, 7000);
    QTest::newRow("narrow pages") << withBreaks(PageGeometry::printed(3000, true), 15000, 15100,
                                                15200);
    // With no notes laid, only the syllable and neume limits can force a break.
    QTest::newRow("neumes alone, narrow pages") << PageGeometry::printed(3000, false);
}

// Nothing stands below its limit on a page: a syllable's row (its verse mark may move it
// 250 lower), a neume, a note. What opens a page starts at the page's top.
void TestChantLayout::pagesBreakAtTheLimits() {
    QFETCH(PageGeometry, geometry);
    const RecordingSurface metrics(geometry.width, 16838);
    const ChantLayout layout = layOutChant(mixedChant(), renderCatalogue(), geometry, metrics);
    const PageBreaks& limits = *geometry.pages;
    const int pages = layout.pageCount;
    // The chant must fill at least two pages, or the break checks below would never run.
    QVERIFY(pages >= 2);
    int page = 0;
    int pagesOpened = 0;
    for (const LaidSyllable& s : layout.syllables) {
        QVERIFY(s.y <= limits.syllableLimit + kTextBelowRow);
        // page holds the highest page seen so far, in layout order across syllables, neumes and
        // notes; each rise counts as one opened page.
        if (s.page > page) {
            // A syllable that opens a page must be one whose row would have started below the
            // syllable limit.
            QCOMPARE(s.rowStart > limits.syllableLimit, true);
            QVERIFY(s.y == limits.top || s.y == limits.top + kTextBelowRow);
            page = s.page;
            ++pagesOpened;
        }
        for (const LaidNeume& n : s.neumes) {
            QVERIFY(n.y <= limits.neumeLimit);
            if (n.page > page) {
                // A neume that opens a page starts at the page's top, and a note that opens one
                // starts at noteTop.
                QCOMPARE(n.y, limits.top);
                page = n.page;
                ++pagesOpened;
            }
            for (const LaidNote& note : n.notes) {
                QVERIFY(note.y <= limits.noteLimit);
                if (note.page > page) {
                    QCOMPARE(note.y, limits.noteTop);
                    page = note.page;
                    ++pagesOpened;
                }
            }
        }
    }
    // Each page after the first is opened exactly once, so three pages give two openings; a jump
    // of two pages at one step would leave the count short.
    QCOMPARE(pagesOpened, pages - 1);
    // The rows: in order, each page's from its top down.
    QVERIFY(!layout.lines.empty());
    for (size_t i = 1; i < layout.lines.size(); ++i) {
        const LaidLine& a = layout.lines[i - 1];
        const LaidLine& b = layout.lines[i];
        // Within a page each row lies strictly below the one before; otherwise the next row starts
        // exactly one page on.
        QVERIFY(b.page == a.page ? b.y > a.y : b.page == a.page + 1);
    }
    // Pages are numbered from 0, so the last row must lie on page pageCount - 1.
    QCOMPARE(layout.lines.back().page, pages - 1);
}

void TestChantLayout::tableOfNeumesIsTheLayout_data() {
    QTest::addColumn<PageGeometry>("geometry");
    QTest::newRow("neume display") << PageGeometry::display(9930, false);
    QTest::newRow("notes display") << PageGeometry::display(9930, true);
    QTest::newRow("narrow neume display") << PageGeometry::display(3000, false);
}

void TestChantLayout::tableOfNeumesIsTheLayout() {
    QFETCH(PageGeometry, geometry);
    const Chant chant = mixedChant();
    const RecordingSurface metrics(geometry.width, 19650);
    const ChantLayout layout = layOutChant(chant, renderCatalogue(), geometry, metrics);
    DisplayedNeumeTable table;
    // The chant is passed along with the layout so that each table entry can hold the chant's own
    // neume.
    fillFromLayout(table, layout, chant);
    QVERIFY(table.filled);
    QCOMPARE(table.count(), layout.neumeCount());
    // Table positions count from 1 in layout order, syllable by syllable, so p is raised before it
    // is used.
    int p = 0;
    for (const LaidSyllable& s : layout.syllables) {
        for (const LaidNeume& n : s.neumes) {
            ++p;
            QCOMPARE(table.at(p).neume, chant.syllable(s.number).neume(n.number));
            QCOMPARE(table.at(p).x, n.x);
            QCOMPARE(table.at(p).y, n.y);
            // A freshly filled table has no neume selected.
            QVERIFY(!table.at(p).selected);
            // A press at the top-left corner of a drawn glyph finds its neume.
            if (n.glyph) {
                const QPointF corner = n.glyph->box().topLeft();
                // hitTest answers with the table position, which must be the position of the neume
                // just checked.
                QCOMPARE(hitTest(table, static_cast<float>(corner.x()),
                                 static_cast<float>(corner.y())),
                         p);
            }
        }
    }

    // A layout without neumes leaves the table as it was.
    const ChantLayout empty = layOutChant(chantOf("None", {syllable("a", {})}), renderCatalogue(),
                                          geometry, metrics);
    // The empty layout is filled together with the first chant, and the table keeps its count from
    // the first fill.
    fillFromLayout(table, empty, chant);
    QCOMPARE(table.count(), layout.neumeCount());
}

}  // namespace test_chant_layout

QTEST_GUILESS_MAIN(test_chant_layout::TestChantLayout)
#include "test_chant_layout.moc"

// The palette arithmetic: which buttons each neume type gets, where they stand, what they
// stand for, and how tall the window becomes.
#include "catalogue/neume_catalogue.h"
#include "catalogue/palette.h"

#include <QtTest>

namespace test_palette {

using namespace chant;

namespace {

// A catalogue whose type t has a glyph code for each variant listed in variants[t - 1]
// (code 33 + type * 23 + variant + 2, all above 0) and the name "type<t>". A variant
// written as 100 + v gives variant v the code 0; 200 + v gives it a negative code.
NeumeCatalogue catalogueWith(const QList<QList<int>>& variants) {
    // Sizes the catalogue for the number of types, then fills only the listed variants. For type
    // 1, variant 0 gets code 33 + 23 + 0 + 2 = 58.
    NeumeCatalogue c;
    c.reset(static_cast<int>(variants.size()));
    for (int t = 1; t <= variants.size(); ++t) {
        c.neumeNames[t] = QStringLiteral("type%1").arg(t);
        for (int v : variants[t - 1]) {
            qint16 code = static_cast<qint16>(33 + t * 23 + (v % 100) + 2);
            if (v >= 200)
                code = -5;
            else if (v >= 100)
                code = 0;
            // The column is the variant plus 2, so variant -2 lands in column 0. In C++, -2 % 100
            // stays -2, which keeps negative variants in place.
            c.glyphCodes[static_cast<size_t>(t)][static_cast<size_t>(v % 100 + 2)] = code;
        }
    }
    return c;
}

// "type:variant@left,top" for every button, in button order.
QStringList describe(const PaletteLayout& layout) {
    QStringList out;
    for (const PaletteButton& b : layout.buttons)
        out << QStringLiteral("%1:%2@%3,%4").arg(b.type).arg(variantNumber(b.variant)).arg(b.left).arg(b.top);
    return out;
}

}  // namespace

class TestPalette : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void labelsStandRightOfEachTypesFirstRow();
    void lookupOutsideTheButtonsGivesZero();
    void captionIsTheGlyphCharacter();
    void manyVariantsAreAllBuilt();
    void descriptionNamesTypeAndForm_data();
    void descriptionNamesTypeAndForm();
};

// Buttons start at left 12000 and top 100, 400 apart across a row and down, with one row per type.
// The plain variant comes first, then the others in ascending order. The window height is 1000 +
// 100 + 400 per row. labelLeft is 12000 + 400 times the longer of 5 and the longest row, plus 100:
// one button gives 14100 and seven give 14900.
void TestPalette::layout_data() {
    QTest::addColumn<QList<QList<int>>>("variants");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("labelLeft");

    QTest::newRow("plain glyph only: one button on one row")
        << QList<QList<int>>{{0}} << QStringList{"1:0@12000,100"} << 1000 + 500 << 14100;
    QTest::newRow("seven buttons stand on one row, the type's only row")
        << QList<QList<int>>{{-2, -1, 0, 1, 2, 5, 6}}
        << QStringList{"1:0@12000,100",  "1:-2@12400,100", "1:-1@12800,100",
                       "1:1@13200,100",  "1:2@13600,100",  "1:5@14000,100",
                       "1:6@14400,100"}
        << 1000 + 500 << 14900;
    QTest::newRow("three one-row types")
        << QList<QList<int>>{{0}, {0}, {0}}
        << QStringList{"1:0@12000,100", "2:0@12000,500", "3:0@12000,900"} << 1000 + 1300
        << 14100;
    // Variant 1 has code 0 and variant 2 a negative code, so both are skipped. The plain variant
    // also has code 0 but still gets a button.
    QTest::newRow("zero and negative codes make no button; the plain one is always made")
        << QList<QList<int>>{{100, 101, 202, 4}}
        << QStringList{"1:0@12000,100", "1:4@12400,100"} << 1000 + 500 << 14100;
    QTest::newRow("exactly five buttons stay on one row")
        << QList<QList<int>>{{0, 1, 2, 3, 4}, {0}}
        << QStringList{"1:0@12000,100",  "1:1@12400,100", "1:2@12800,100",
                       "1:3@13200,100",  "1:4@13600,100", "2:0@12000,500"}
        << 1000 + 900 << 14100;
    QTest::newRow("no types") << QList<QList<int>>{} << QStringList{} << 1000 + 100 << 14100;
}

void TestPalette::layout() {
    QFETCH(QList<QList<int>>, variants);
    QFETCH(QStringList, buttons);
    QFETCH(int, height);
    QFETCH(int, labelLeft);
    const PaletteLayout layout = buildPalette(catalogueWith(variants));
    QCOMPARE(describe(layout), buttons);
    QCOMPARE(layout.windowHeight, height);
    QCOMPARE(layout.labelLeft, labelLeft);
    // The right edge always stands 2535 past the label column.
    QCOMPARE(layout.right, labelLeft + 2535);
    // paletteType and paletteVariant count buttons from 1 and must match the buttons in order.
    for (int j = 1; j <= layout.buttonCount(); ++j) {
        QCOMPARE(layout.paletteType(j), layout.buttons[static_cast<size_t>(j - 1)].type);
        QCOMPARE(layout.paletteVariant(j), layout.buttons[static_cast<size_t>(j - 1)].variant);
    }
}

// rowButtons is the longest row, here type 1's seven buttons, and it places the single column of
// labels.
void TestPalette::labelsStandRightOfEachTypesFirstRow() {
    const PaletteLayout layout =
        buildPalette(catalogueWith({{-2, -1, 0, 1, 2, 5, 6}, {0}, {0, 1}}));
    QCOMPARE(layout.labels.size(), size_t(3));
    QCOMPARE(layout.rowButtons, 7);
    const int tops[] = {100, 500, 900};
    for (int t = 1; t <= 3; ++t) {
        const PaletteLabel& label = layout.labels[static_cast<size_t>(t - 1)];
        QCOMPARE(label.type, t);
        QCOMPARE(label.caption, QStringLiteral("type%1").arg(t));
        // One column of names, right of the longest row's last button (12000 + 6 * 400,
        // 400 wide) with a gap of 100.
        QCOMPARE(label.left, 14900);
        QCOMPARE(label.top, tops[t - 1]);
    }
}

// The second button is variant -2, which is Liquescent. Indexes outside 1..buttonCount give type 0
// and Plain.
void TestPalette::lookupOutsideTheButtonsGivesZero() {
    const PaletteLayout layout = buildPalette(catalogueWith({{0, -2}}));
    QCOMPARE(layout.paletteType(2), 1);
    QCOMPARE(layout.paletteVariant(2), GlyphVariant::Liquescent);
    QCOMPARE(layout.paletteType(0), 0);
    QCOMPARE(layout.paletteType(3), 0);
    QCOMPARE(layout.paletteVariant(3), GlyphVariant::Plain);
}

void TestPalette::captionIsTheGlyphCharacter() {
    NeumeCatalogue c = catalogueWith({{100}});
    PaletteLayout layout = buildPalette(c);
    // A code of 0 gives an empty caption.
    QCOMPARE(layout.buttons[0].caption(), QString());  // plain code 0: an empty caption
    // Column 2 is type 1's plain variant. The palette is rebuilt after the change, and the caption
    // becomes the character with code 0x41.
    c.glyphCodes[1][2] = 0x41;
    layout = buildPalette(c);
    QCOMPARE(layout.buttons[0].caption(), QStringLiteral("A"));
}

void TestPalette::manyVariantsAreAllBuilt() {
    // Every variant from -2 to 20: 23 buttons on one row, none left out.
    QList<int> all;
    for (int v = -2; v <= 20; ++v)
        all << v;
    const PaletteLayout layout = buildPalette(catalogueWith({all, {0}}));
    QCOMPARE(layout.buttonCount(), 24);
    // Button 23 is variant 20, because the plain variant is first and 0 is not repeated among
    // -2..20.
    QCOMPARE(layout.paletteVariant(23), glyphVariant(20));
    QCOMPARE(layout.buttons[22].top, 100);
    QCOMPARE(layout.buttons[22].left, 12000 + 22 * 400);
    QCOMPARE(layout.buttons[23].top, 100 + 400);  // type 2 starts a new row
    QCOMPARE(layout.rowButtons, 23);
    QCOMPARE(layout.labelLeft, 12000 + 23 * 400 + 100);
    QCOMPARE(layout.windowHeight, 1000 + 100 + 2 * 400);
}

// A type with no form is named alone; fixed forms follow a comma. glyphVariant(5) to
// glyphVariant(7) take detail names 1 to 3, so "episemaLast" is written out in words and
// "initioDebilis" is split into two words. glyphVariant(8) asks for detail 4, which lies beyond
// detailCounts of 3, so only the type name is given.
void TestPalette::descriptionNamesTypeAndForm_data() {
    QTest::addColumn<GlyphVariant>("variant");
    QTest::addColumn<QString>("description");
    QTest::newRow("plain") << GlyphVariant::Plain << "clivis";
    QTest::newRow("liquescent") << GlyphVariant::Liquescent << "clivis, liquescent";
    QTest::newRow("quilisma") << GlyphVariant::Quilisma << "clivis, with quilisma";
    QTest::newRow("c") << GlyphVariant::Celeriter << "clivis, c (celeriter)";
    QTest::newRow("long") << GlyphVariant::Long << "clivis, long";
    QTest::newRow("named, with words") << glyphVariant(5) << "clivis, episema on the last note";
    QTest::newRow("named, written out") << glyphVariant(6) << "clivis, initio debilis";
    QTest::newRow("named, one word") << glyphVariant(7) << "clivis, sharp";
    QTest::newRow("named detail the type lacks") << glyphVariant(8) << "clivis";
}

void TestPalette::descriptionNamesTypeAndForm() {
    QFETCH(GlyphVariant, variant);
    QFETCH(QString, description);
    NeumeCatalogue c = catalogueWith({{0}});
    c.neumeNames[1] = QStringLiteral("clivis");
    c.detailCounts[1] = 3;
    c.detailNames[1][1] = QStringLiteral("episemaLast");
    c.detailNames[1][2] = QStringLiteral("initioDebilis");
    c.detailNames[1][3] = QStringLiteral("sharp");
    QCOMPARE(paletteButtonDescription(c, 1, variant), description);
}

}  // namespace test_palette

QTEST_APPLESS_MAIN(test_palette::TestPalette)
#include "test_palette.moc"

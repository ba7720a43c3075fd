// The SVG picture of a layout: neumes as outlines defined once and placed with <use>,
// other texts as text with the width the layout measured, the picture cropped to what
// is drawn. The outlines come from a small stand-in for the neume font.
#include "render/paint_chant.h"
#include "render/svg_surface.h"
#include "render_fixtures.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace test_svg_surface {

using namespace chant;
using namespace chanttest;

namespace {

// Every glyph of "TestNeumes" is a box 100 wide and 200 high whose path names the glyph
// (its height is the character's code); "V" is missing from the font.
class BoxOutlines : public TextOutlines {
public:
    bool outline(const SurfaceFont& font, float points, const QString& text, QString& pathData,
                 QRectF& box) const override {
        Q_UNUSED(points);
        if (font.name != QLatin1String("TestNeumes") || text.contains(QLatin1Char('V')))
            return false;
        const int h = text.at(0).unicode();
        pathData = QStringLiteral("M0 0L100 0L100 %1L0 %1Z").arg(h);
        box = QRectF(0, 0, 100, h);
        ++calls;
        return true;
    }
    mutable int calls = 0;
};

struct Element {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
};

// The picture's elements in order; fails the test when the XML is not well formed.
std::vector<Element> elementsOf(const QByteArray& svg) {
    std::vector<Element> elements;
    QXmlStreamReader xml(svg);
    bool inElement = false;  // characters belong to the element last started until it ends
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            elements.push_back({xml.name().toString(), xml.attributes(), QString()});
            inElement = true;
        } else if (xml.isEndElement()) {
            inElement = false;
        } else if (xml.isCharacters() && inElement) {
            elements.back().text += xml.text();
        }
    }
    if (xml.hasError())
        qWarning("%s", qPrintable(xml.errorString()));
    return xml.hasError() ? std::vector<Element>{} : elements;
}

std::vector<Element> named(const std::vector<Element>& all, const QString& name) {
    std::vector<Element> out;
    for (const Element& e : all)
        if (e.name == name)
            out.push_back(e);
    return out;
}

QString attr(const Element& e, const char* name) {
    return e.attributes.value(QLatin1String(name)).toString();
}

// "Pu" (verse) with a punctum and a pes, then "er" with a clivis.
Chant puer() {
    return chantOf("Puer <natus>", {syllable("Pu", {neumeWithNotes(1, 1), neumeWithNotes(2, 2)}, true),
                                    syllable("er", {neumeWithNotes(3, 2)})});
}

}  // namespace

class TestSvgSurface : public QObject {
    Q_OBJECT
private slots:
    void neumesAreOutlinesDefinedOnce();
    void croppedToWhatIsDrawn();
    void textsKeepTheirMeasuredWidth();
    void withoutOutlinesNeumesStayText();
    void emptyAndClearedPictures();
};

void TestSvgSurface::neumesAreOutlinesDefinedOnce() {
    const NeumeCatalogue catalogue = renderCatalogue();
    Chant c = puer();
    // Four more punctums: the same glyph placed again, not defined again.
    for (int i = 0; i < 4; ++i)
        c.syllables.push_back(syllable("a", {neumeWithNotes(1, 1)}));
    SvgSurface surface(9930, 19650);
    BoxOutlines outlines;
    surface.setOutlines(&outlines, {catalogue.glyphFontName});
    displayChant(surface, catalogue, c, false);
    const std::vector<Element> all = elementsOf(surface.toSvg());
    QVERIFY(!all.empty());

    const std::vector<Element> paths = named(all, "path");
    QStringList defined;
    for (const Element& p : paths)
        defined << attr(p, "id") + "=" + attr(p, "d");
    QCOMPARE(defined, (QStringList{"n1=M0 0L100 0L100 65L0 65Z", "n2=M0 0L100 0L100 80L0 80Z"}));
    QCOMPARE(outlines.calls, 2);

    QStringList placed;
    for (const Element& u : named(all, "use"))
        placed << attr(u, "xlink:href") + " " + attr(u, "x") + "," + attr(u, "y");
    QCOMPARE(placed, (QStringList{"#n1 400,750", "#n2 800,750", "#n1 1600,750",
                                  "#n1 2000,750", "#n1 2400,750", "#n1 2800,750"}));
    // The clivis' glyph is missing from the font: it stays a text in its face.
    std::vector<Element> glyphTexts;
    for (const Element& t : named(all, "text"))
        if (attr(t, "font-family").startsWith("'TestNeumes'"))
            glyphTexts.push_back(t);
    QCOMPARE(glyphTexts.size(), size_t(1));
    QCOMPARE(glyphTexts[0].text, QStringLiteral("V"));
    QCOMPARE(attr(glyphTexts[0], "x"), QStringLiteral("1200"));
}

// Margin labels from x = 5 and y = 500, the text "er" ending at 1200 + 2 x 82.5, lines
// 198 high (8.25 pt): the picture shows that much and the margin (60) around it.
void TestSvgSurface::croppedToWhatIsDrawn() {
    const NeumeCatalogue catalogue = renderCatalogue();
    SvgSurface surface(9930, 19650);
    BoxOutlines outlines;
    surface.setOutlines(&outlines, {catalogue.glyphFontName});
    displayChant(surface, catalogue, puer(), false);
    const std::vector<Element> all = elementsOf(surface.toSvg());
    QVERIFY(!all.empty());
    const Element& svg = all.front();
    QCOMPARE(svg.name, QStringLiteral("svg"));
    QCOMPARE(attr(svg, "viewBox"), QStringLiteral("-55 440 1480 818"));
    QCOMPARE(attr(svg, "width"), QStringLiteral("98.7"));
    QCOMPARE(attr(svg, "height"), QStringLiteral("54.5"));
    const Element background = named(all, "rect").at(0);
    QCOMPARE(attr(background, "x") + " " + attr(background, "y") + " " +
                 attr(background, "width") + " " + attr(background, "height"),
             QStringLiteral("-55 440 1480 818"));
    QCOMPARE(named(all, "title").at(0).text, QStringLiteral("Puer <natus>"));
}

void TestSvgSurface::textsKeepTheirMeasuredWidth() {
    const NeumeCatalogue catalogue = renderCatalogue();
    SvgSurface surface(9930, 19650);
    displayChant(surface, catalogue, puer(), false);
    QStringList texts;
    for (const Element& t : named(elementsOf(surface.toSvg()), "text"))
        if (!attr(t, "font-family").startsWith("'TestNeumes'"))
            texts << QStringLiteral("%1|%2|%3|%4").arg(t.text, attr(t, "x"), attr(t, "textLength"),
                                                       attr(t, "font-family"));
    const QString family = QStringLiteral("'MS Sans Serif', sans-serif");
    QCOMPARE(texts, (QStringList{"v 1 |5|330|" + family, " 1 |5|247.5|" + family,
                                 " 1 |5|247.5|" + family, "Pu|400|165|" + family,
                                 "er|1200|165|" + family}));
}

// Without outlines (no GUI, or the font missing) every text, the neumes too, is a text.
void TestSvgSurface::withoutOutlinesNeumesStayText() {
    const NeumeCatalogue catalogue = renderCatalogue();
    SvgSurface surface(9930, 19650);
    displayChant(surface, catalogue, puer(), false);
    const std::vector<Element> all = elementsOf(surface.toSvg());
    QVERIFY(named(all, "use").empty());
    QVERIFY(named(all, "path").empty());
    QStringList glyphs;
    for (const Element& t : named(all, "text"))
        if (attr(t, "font-family") == QLatin1String("'TestNeumes', sans-serif"))
            glyphs << t.text;
    QCOMPARE(glyphs, (QStringList{"A", "P", "V"}));
}

void TestSvgSurface::emptyAndClearedPictures() {
    const NeumeCatalogue catalogue = renderCatalogue();
    SvgSurface surface(9930, 19650);
    BoxOutlines outlines;
    surface.setOutlines(&outlines, {catalogue.glyphFontName});
    displayChant(surface, catalogue, puer(), false);
    // Drawn again (as a window is): only the last drawing counts.
    displayChant(surface, catalogue, chantOf("Nothing", {}), false);
    const std::vector<Element> all = elementsOf(surface.toSvg());
    QVERIFY(!all.empty());
    QCOMPARE(attr(all.front(), "viewBox"), QStringLiteral("0 0 120 120"));
    QVERIFY(named(all, "text").empty());
    QVERIFY(named(all, "use").empty());
    QVERIFY(named(all, "path").empty());
    QCOMPARE(named(all, "title").at(0).text, QStringLiteral("Nothing"));
}

}  // namespace test_svg_surface

QTEST_GUILESS_MAIN(test_svg_surface::TestSvgSurface)
#include "test_svg_surface.moc"

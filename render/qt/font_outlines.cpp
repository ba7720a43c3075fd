/*
 * Gives a text as one SVG path of its glyph outlines, sized so that path units are twips and y = 0
 * is the top of the line, along with the path's bounding box.
 */
#include "render/qt/font_outlines.h"

#include "render/ops_lines.h"

#include <QFont>
#include <QPainterPath>
#include <QRawFont>

namespace chant {

namespace {

// A point is 20 twips.
constexpr qreal kTwipsPerPoint = 20;

QString number(qreal value) { return formatTwips(static_cast<float>(value)); }

// The path as SVG path data: absolute moves, lines and cubic curves, every figure closed.
QString svgPathData(const QPainterPath& path) {
    // QPainterPath stores each cubic curve as a CurveToElement, which holds the first control
    // point, followed by two data elements holding the second control point and the end point.
    // Each new move first closes the figure before it.
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (!d.isEmpty())
                d += QLatin1Char('Z');
            d += QLatin1Char('M') + number(e.x) + QLatin1Char(' ') + number(e.y);
            break;
        case QPainterPath::LineToElement:
            d += QLatin1Char('L') + number(e.x) + QLatin1Char(' ') + number(e.y);
            break;
        case QPainterPath::CurveToElement: {
            // A curve cut short at the end of the path stops the output there.
            if (i + 2 >= path.elementCount())
                return d;
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            d += QLatin1Char('C') + number(e.x) + QLatin1Char(' ') + number(e.y) +
                 QLatin1Char(' ') + number(c2.x) + QLatin1Char(' ') + number(c2.y) +
                 QLatin1Char(' ') + number(to.x) + QLatin1Char(' ') + number(to.y);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (!d.isEmpty())
        d += QLatin1Char('Z');
    return d;
}

}  // namespace

bool FontOutlines::outline(const SurfaceFont& font, float points, const QString& text,
                           QString& pathData, QRectF& box) const {
    QFont qfont(font.name);
    qfont.setItalic(font.italic);
    // With merging off and the family checked against the name asked for, a face Qt replaced with
    // another gives no outline.
    qfont.setStyleStrategy(QFont::NoFontMerging);
    QRawFont raw = QRawFont::fromFont(qfont);
    if (!raw.isValid() || raw.familyName().compare(font.name, Qt::CaseInsensitive) != 0)
        return false;
    // Sized in twips: the path comes out in the picture's units.
    raw.setPixelSize(points * kTwipsPerPoint);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    // Glyph index 0 is the font's missing glyph, so any unmapped character rejects the whole text.
    if (glyphs.isEmpty() || glyphs.contains(0))
        return false;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    QPainterPath path;
    // The pen starts at the ascent, which puts the baseline that far below y = 0.
    QPointF pen(0, raw.ascent());  // the baseline, below the line's top
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(raw.pathForGlyph(glyphs[i]).translated(pen));
        if (i < advances.size())
            pen += advances[i];
    }
    pathData = svgPathData(path);
    box = path.boundingRect();
    return true;
}

}  // namespace chant

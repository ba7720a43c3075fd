/*
 * Builds an SVG picture from what is drawn. The recording base still sees each text, caption,
 * clear and element, so element framing and metrics behave as in the recording surface, but its
 * ops go to a sink that discards them. This class keeps its own items instead: texts, lines, and
 * group starts and ends, in drawing order. Texts in the chosen faces become outlines, each
 * distinct font-and-text pair made once and shared by index. toSvg walks the items twice: first to
 * find the box they cover and which outlines are used, then to write the elements, offsetting
 * coordinates by the origin of the innermost positioned group.
 */
#include "render/svg_surface.h"

#include "model/twips.h"
#include "render/ops_lines.h"
#include "syntax/text_bytes.h"

#include <algorithm>
#include <optional>

namespace chant {

namespace {

// The picture's size in pixels: 96 dots per inch, 15 twips to a pixel.
constexpr double kPictureDpi = 96;

// An inch is 1440 twips, so at 96 dpi a pixel is 15 twips: a length of 1500 twips is written as
// 100.
QString pixelsOf(float length) {
    return formatTwips(static_cast<float>(twips::toPixels(length, kPictureDpi)));
}

// Text as XML character data: the markup characters and quotes escaped, and the control
// characters below the blank (tab aside) left out.
QString xmlText(const QString& text) {
    XmlEscaping escaping;
    escaping.quotes = true;
    escaping.dropControls = true;
    escaping.unfit = 0;
    escaping.loneSurrogate = U'?';
    QByteArray bytes;
    bytes.reserve(text.size());
    appendXml(bytes, text, escaping);
    return QString::fromUtf8(bytes);
}

// The face first, then the generic family a viewer without it uses.
QString fontFamilies(const QString& face) {
    // Any face whose name contains "Times", in any case, falls back to serif; every other face
    // falls back to sans-serif.
    const QString generic = face.contains(QLatin1String("Times"), Qt::CaseInsensitive)
                                ? QStringLiteral("serif")
                                : QStringLiteral("sans-serif");
    return QStringLiteral("'%1', %2").arg(xmlText(face), generic);
}

// Takes the operations and keeps none: the SVG surface keeps its own list of what it drew.
class NoOps : public SurfaceOpSink {
public:
    void add(const SurfaceOp&) override {}
};
// One sink with no state, shared by every SvgSurface.
NoOps noOps;

}  // namespace

// With this sink set the base never keeps ops, so the drawing is held only once, as items.
SvgSurface::SvgSurface(float width, float height) : RecordingSurface(width, height) {
    setSink(&noOps);
}

// Changing the outlines drops every outline made so far. Items already drawn go back to plain text
// (outline -1); only texts drawn after this use the new outlines.
void SvgSurface::setOutlines(const TextOutlines* outlines, const QStringList& faces) {
    outlines_ = outlines;
    outlinedFaces_ = faces;
    outlineList_.clear();
    outlineIndex_.clear();
    for (Item& item : items_)
        item.outline = -1;
}

// The base clear records a Cls to the discarding sink and resets the base's ink. The items, the
// groups and this class's own ink are reset here, so toSvg then shows only what is drawn
// afterwards.
void SvgSurface::clear() {
    RecordingSurface::clear();
    items_.clear();
    groups_.clear();
    ink_ = kBlackInk;
}

void SvgSurface::drawLine(float x1, float y1, float x2, float y2, float thickness) {
    Item item;
    item.kind = Item::Kind::Line;
    item.ink = ink_;
    item.x = x1;
    item.y = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.thickness = thickness;
    items_.push_back(std::move(item));
}

void SvgSurface::setInk(Ink ink) { ink_ = ink; }

// The group is stored apart and its start item refers to it by index; groups_ and items_ are
// cleared together, so the index stays valid.
void SvgSurface::beginGroup(const DrawnGroup& group) {
    Item item;
    item.kind = Item::Kind::GroupStart;
    item.group = static_cast<int>(groups_.size());
    groups_.push_back(group);
    items_.push_back(std::move(item));
}

void SvgSurface::endGroup() {
    Item item;
    item.kind = Item::Kind::GroupEnd;
    items_.push_back(std::move(item));
}

void SvgSurface::setCaption(const QString& caption) {
    RecordingSurface::setCaption(caption);
    caption_ = caption;
}

// Called only when outlines_ is set. The key joins face, size, italic flag and text with a
// unit-separator character, so fonts that differ in any of these get separate outlines. A failed
// outline is cached as -1, so the font is asked only once for each key.
int SvgSurface::outlineOf(const SurfaceFont& f, const QString& text) {
    const float points = f.size;
    const QString key = QStringLiteral("%1\x1f%2\x1f%3\x1f%4")
                            .arg(f.name)
                            .arg(static_cast<double>(points))
                            .arg(f.italic ? 1 : 0)
                            .arg(text);
    if (const auto found = outlineIndex_.constFind(key); found != outlineIndex_.cend())
        return found.value();
    Outline outline;
    int index = -1;
    if (outlines_->outline(f, points, text, outline.pathData, outline.box)) {
        index = static_cast<int>(outlineList_.size());
        outlineList_.push_back(std::move(outline));
    }
    outlineIndex_.insert(key, index);
    return index;
}

// The base call comes first, even for blank texts, so element line handling behaves as in the
// recording surface. A blank or whitespace-only text makes no item, since it would draw nothing
// yet still widen the crop box.
void SvgSurface::drawText(float x, float y, const QString& text, const SurfaceFont& font) {
    RecordingSurface::drawText(x, y, text, font);
    if (text.trimmed().isEmpty())
        return;
    Item item;
    item.x = x;
    item.y = y;
    item.font = font;
    item.text = text;
    item.ink = ink_;
    // The measured width and line height are used both for the crop box and for the written
    // textLength.
    item.width = textWidth(font, text);
    item.height = lineHeight(font);
    if (outlines_ && outlinedFaces_.contains(font.name))
        item.outline = outlineOf(font, text);
    items_.push_back(std::move(item));
}

QByteArray SvgSurface::toSvg() const {
    // What is drawn covers this box (twips); the picture is cropped to it.
    std::optional<QRectF> drawn;
    // drawn stays empty until the first item covers something; each later box widens it to the
    // union of both.
    const auto cover = [&drawn](const QRectF& box) {
        drawn = drawn ? drawn->united(box) : box;
    };
    std::vector<bool> used(outlineList_.size(), false);
    for (const Item& item : items_) {
        if (item.kind == Item::Kind::GroupStart || item.kind == Item::Kind::GroupEnd)
            continue;
        if (item.kind == Item::Kind::Line) {
            // A line covers its endpoints widened by half its thickness on every side: from
            // (100,200) to (500,200) with thickness 20 it covers x 90–510 and y 190–210.
            const float t = item.thickness / 2;
            cover(QRectF(QPointF(std::min(item.x, item.x2) - t, std::min(item.y, item.y2) - t),
                         QPointF(std::max(item.x, item.x2) + t, std::max(item.y, item.y2) + t)));
            continue;
        }
        // An outlined text covers its outline's box, moved to where the text was drawn; an empty
        // box adds nothing. Marking the outline as used here means the defs hold only outlines
        // some item still refers to.
        if (item.outline >= 0) {
            const Outline& outline = outlineList_[static_cast<size_t>(item.outline)];
            used[static_cast<size_t>(item.outline)] = true;
            if (!outline.box.isEmpty())
                cover(outline.box.translated(item.x, item.y));
        } else {
            // A plain text covers its measured line, at least 1 twip wide, so a text measured as
            // zero width still counts.
            cover(QRectF(item.x, item.y, std::max(item.width, 1.0f), item.height));
        }
    }
    // The area is the covered box with kCropMargin added on each side. With nothing drawn it is a
    // 120-twip square at the origin.
    const QRectF area = drawn ? drawn->adjusted(-kCropMargin, -kCropMargin, kCropMargin,
                                                 kCropMargin)
                              : QRectF(0, 0, 2 * kCropMargin, 2 * kCropMargin);
    const auto number = [](qreal value) { return formatTwips(static_cast<float>(value)); };

    QString svg;
    svg += QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%1\" height=\"%2\" "
               "viewBox=\"%3 %4 %5 %6\">\n")
               .arg(pixelsOf(static_cast<float>(area.width())),
                    pixelsOf(static_cast<float>(area.height())), number(area.left()),
                    number(area.top()), number(area.width()), number(area.height()));
    if (!caption_.isEmpty())
        svg += QStringLiteral("<title>%1</title>\n").arg(xmlText(caption_));
    // Outlines are written in defs only when some item uses one. Their ids count from 1, so
    // outline 0 is n1.
    if (std::find(used.begin(), used.end(), true) != used.end()) {
        svg += QStringLiteral("<defs>\n");
        for (size_t i = 0; i < outlineList_.size(); ++i) {
            if (used[i])
                svg += QStringLiteral("<path id=\"n%1\" d=\"%2\"/>\n")
                           .arg(i + 1)
                           .arg(outlineList_[i].pathData);
        }
        svg += QStringLiteral("</defs>\n");
    }
    // A white rectangle the size of the whole picture, behind everything else.
    svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"white\"/>\n")
               .arg(number(area.left()), number(area.top()), number(area.width()),
                    number(area.height()));
    // The origin of each open group: what it holds is written relative to it.
    std::vector<QPointF> origins{QPointF(0, 0)};
    // Black ink writes no fill, leaving the SVG default of black for texts and paths. Any other
    // ink is written as six hex digits, so 0x00ff00 becomes #00ff00.
    const auto fill = [](Ink ink) {
        return ink == kBlackInk ? QString()
                                : QStringLiteral(" fill=\"#%1\"").arg(ink, 6, 16, QLatin1Char('0'));
    };
    for (const Item& item : items_) {
        // Every coordinate below is written relative to the origin of the innermost open
        // positioned group.
        const QPointF origin = origins.back();
        const float ox = static_cast<float>(origin.x());
        const float oy = static_cast<float>(origin.y());
        if (item.kind == Item::Kind::GroupStart) {
            const DrawnGroup& g = groups_[static_cast<size_t>(item.group)];
            svg += QStringLiteral("<g class=\"%1\"").arg(xmlText(g.kind));
            const auto attribute = [&svg](const char* name, int value) {
                if (value > 0)
                    svg += QStringLiteral(" data-%1=\"%2\"").arg(QLatin1String(name)).arg(value);
            };
            attribute("chant", g.chant);
            attribute("syllable", g.syllable);
            attribute("neume", g.neume);
            attribute("note", g.note);
            if (!g.letter.isEmpty())
                svg += QStringLiteral(" data-letter=\"%1\"").arg(xmlText(g.letter));
            // A positioned group is translated by its point minus the enclosing origin, so nested
            // translations add up to the absolute point. A group at (1000,500) inside one at
            // (400,300) is written as translate(600 200).
            if (g.positioned) {
                svg += QStringLiteral(" transform=\"translate(%1 %2)\"")
                           .arg(formatTwips(g.x - ox), formatTwips(g.y - oy));
                origins.push_back(QPointF(g.x, g.y));
            } else {
                // An unpositioned group keeps the enclosing origin, so the stack of origins still
                // matches the open groups.
                origins.push_back(origin);
            }
            svg += QStringLiteral(">\n");
            continue;
        }
        if (item.kind == Item::Kind::GroupEnd) {
            // An end without a matching start never pops the base origin and never writes a stray
            // </g>.
            if (origins.size() > 1) {
                origins.pop_back();
                svg += QStringLiteral("</g>\n");
            }
            continue;
        }
        if (item.kind == Item::Kind::Line) {
            svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" "
                                  "stroke=\"#%5\" stroke-width=\"%6\"/>\n")
                       .arg(formatTwips(item.x - ox), formatTwips(item.y - oy),
                            formatTwips(item.x2 - ox), formatTwips(item.y2 - oy))
                       .arg(item.ink, 6, 16, QLatin1Char('0'))
                       .arg(formatTwips(item.thickness));
            continue;
        }
        // The shared path is placed at the text's origin, the top left of its line, which is the
        // point the outline is relative to.
        if (item.outline >= 0) {
            svg += QStringLiteral("<use xlink:href=\"#n%1\" x=\"%2\" y=\"%3\"%4/>\n")
                       .arg(item.outline + 1)
                       .arg(formatTwips(item.x - ox), formatTwips(item.y - oy), fill(item.ink));
            continue;
        }
        // A point is 20 twips. The text's top is at item.y; its baseline lies about 0.8 em
        // lower.
        const float fontTwips = item.font.size * 20;
        // textLength with spacingAndGlyphs stretches or squeezes whatever font the viewer uses to
        // the width the layout measured.
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"%3\" font-size=\"%4\"%5 "
                              "textLength=\"%6\" lengthAdjust=\"spacingAndGlyphs\" "
                              "xml:space=\"preserve\"%8>%7</text>\n")
                   .arg(formatTwips(item.x - ox), formatTwips(item.y - oy + 0.8f * fontTwips),
                        fontFamilies(item.font.name), formatTwips(fontTwips),
                        item.font.italic ? QStringLiteral(" font-style=\"italic\"") : QString(),
                        formatTwips(item.width), xmlText(item.text), fill(item.ink));
    }
    // Groups still open when the items run out are closed here, so the SVG stays well formed.
    for (size_t open = origins.size(); open > 1; --open)
        svg += QStringLiteral("</g>\n");
    svg += QStringLiteral("</svg>\n");
    // Encoded as UTF-8, as the XML declaration states.
    return svg.toUtf8();
}

}  // namespace chant

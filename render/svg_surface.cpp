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
NoOps noOps;

}  // namespace

SvgSurface::SvgSurface(float width, float height) : RecordingSurface(width, height) {
    setSink(&noOps);
}

void SvgSurface::setOutlines(const TextOutlines* outlines, const QStringList& faces) {
    outlines_ = outlines;
    outlinedFaces_ = faces;
    outlineList_.clear();
    outlineIndex_.clear();
    for (Item& item : items_)
        item.outline = -1;
}

void SvgSurface::clear() {
    RecordingSurface::clear();
    items_.clear();
}

void SvgSurface::setCaption(const QString& caption) {
    RecordingSurface::setCaption(caption);
    caption_ = caption;
}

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

void SvgSurface::drawText(float x, float y, const QString& text, const SurfaceFont& font) {
    RecordingSurface::drawText(x, y, text, font);
    if (text.trimmed().isEmpty())
        return;
    Item item;
    item.x = x;
    item.y = y;
    item.font = font;
    item.text = text;
    item.width = textWidth(font, text);
    item.height = lineHeight(font);
    if (outlines_ && outlinedFaces_.contains(font.name))
        item.outline = outlineOf(font, text);
    items_.push_back(std::move(item));
}

QByteArray SvgSurface::toSvg() const {
    // What is drawn covers this box (twips); the picture is cropped to it.
    std::optional<QRectF> drawn;
    const auto cover = [&drawn](const QRectF& box) {
        drawn = drawn ? drawn->united(box) : box;
    };
    std::vector<bool> used(outlineList_.size(), false);
    for (const Item& item : items_) {
        if (item.outline >= 0) {
            const Outline& outline = outlineList_[static_cast<size_t>(item.outline)];
            used[static_cast<size_t>(item.outline)] = true;
            if (!outline.box.isEmpty())
                cover(outline.box.translated(item.x, item.y));
        } else {
            cover(QRectF(item.x, item.y, std::max(item.width, 1.0f), item.height));
        }
    }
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
    svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"white\"/>\n")
               .arg(number(area.left()), number(area.top()), number(area.width()),
                    number(area.height()));
    for (const Item& item : items_) {
        if (item.outline >= 0) {
            svg += QStringLiteral("<use xlink:href=\"#n%1\" x=\"%2\" y=\"%3\"/>\n")
                       .arg(item.outline + 1)
                       .arg(formatTwips(item.x), formatTwips(item.y));
            continue;
        }
        // A point is 20 twips. The text's top is at item.y; its baseline lies about 0.8 em
        // lower.
        const float fontTwips = item.font.size * 20;
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"%3\" font-size=\"%4\"%5 "
                              "textLength=\"%6\" lengthAdjust=\"spacingAndGlyphs\" "
                              "xml:space=\"preserve\">%7</text>\n")
                   .arg(formatTwips(item.x), formatTwips(item.y + 0.8f * fontTwips),
                        fontFamilies(item.font.name), formatTwips(fontTwips),
                        item.font.italic ? QStringLiteral(" font-style=\"italic\"") : QString(),
                        formatTwips(item.width), xmlText(item.text));
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

}  // namespace chant

#include "render/svg_surface.h"

#include "model/twips.h"

namespace chant {

namespace {

// The picture's size in pixels: 96 dots per inch, 15 twips to a pixel.
constexpr double kPictureDpi = 96;

QString pixelsOf(float length) {
    return formatTwips(static_cast<float>(twips::toPixels(length, kPictureDpi)));
}

// Text as XML character data: the markup characters escaped, and the characters XML does
// not allow (control characters below the blank) left out.
QString xmlText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 && u != 0x09)
            continue;
        switch (u) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c; break;
        }
    }
    return out;
}

}  // namespace

QByteArray SvgSurface::toSvg() const {
    // Only what the last Cls left.
    size_t first = 0;
    for (size_t i = 0; i < ops().size(); ++i) {
        if (ops()[i].kind == SurfaceOp::Kind::Cls)
            first = i + 1;
    }
    QString caption;
    for (const SurfaceOp& op : ops()) {
        if (op.kind == SurfaceOp::Kind::Caption)
            caption = op.text;
    }

    QString svg;
    svg += QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
               "viewBox=\"0 0 %3 %4\">\n")
               .arg(pixelsOf(width()), pixelsOf(height()),
                    formatTwips(width()), formatTwips(height()));
    if (!caption.isEmpty())
        svg += QStringLiteral("<title>%1</title>\n").arg(xmlText(caption));
    svg += QStringLiteral("<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n");
    for (size_t i = first; i < ops().size(); ++i) {
        const SurfaceOp& op = ops()[i];
        const QString text = xmlText(op.text);
        if (op.kind != SurfaceOp::Kind::Text || text.trimmed().isEmpty())
            continue;
        // A point is 20 twips. The text's top is at op.y; its baseline lies about 0.8 em
        // lower.
        const float fontTwips = op.size * 20;
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"%3\" font-size=\"%4\"%5 "
                              "xml:space=\"preserve\">%6</text>\n")
                   .arg(formatTwips(op.x), formatTwips(op.y + 0.8f * fontTwips),
                        xmlText(op.face), formatTwips(fontTwips),
                        op.italic ? QStringLiteral(" font-style=\"italic\"") : QString(),
                        text);
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

}  // namespace chant

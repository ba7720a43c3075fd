#include "render/recording_surface.h"

#include "model/twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <cmath>

namespace chant {

namespace {

SurfaceOp opOfKind(SurfaceOp::Kind kind) {
    SurfaceOp op;
    op.kind = kind;
    return op;
}

}  // namespace

RecordingSurface::RecordingSurface(float width, float height)
    : RecordingSurface(width, height, false) {}

RecordingSurface::RecordingSurface(float width, float height, bool printer)
    : width_(width), height_(height), printer_(printer),
      defaultSize_(printer ? kPrinterDefaultSize : kWindowDefaultSize) {
    resetFont(printer ? kPrinterDefaultFace : kWindowDefaultFace);
}

RecordingSurface RecordingSurface::printer(float pageWidth, float pageHeight) {
    return RecordingSurface(pageWidth, pageHeight, true);
}

std::vector<SurfaceOp> RecordingSurface::texts() const {
    std::vector<SurfaceOp> result;
    for (const SurfaceOp& op : ops_) {
        if (op.kind == SurfaceOp::Kind::Text)
            result.push_back(op);
    }
    return result;
}

float RecordingSurface::effectiveFontSize() const {
    return font().size > 0 ? font().size : defaultSize_;
}

void RecordingSurface::setHeight(float twips) {
    if (printer_ || twips == height_)
        return;
    height_ = twips;
    SurfaceOp op;
    op.kind = SurfaceOp::Kind::Height;
    op.height = twips;
    ops_.push_back(op);
}

void RecordingSurface::cls() {
    DrawingSurface::cls();
    ops_.push_back(opOfKind(SurfaceOp::Kind::Cls));
}

void RecordingSurface::setCaption(const QString& caption) {
    SurfaceOp op;
    op.kind = SurfaceOp::Kind::Caption;
    op.text = caption;
    ops_.push_back(op);
}

void RecordingSurface::show() { ops_.push_back(opOfKind(SurfaceOp::Kind::Show)); }

void RecordingSurface::newPage() {
    DrawingSurface::newPage();
    ops_.push_back(opOfKind(SurfaceOp::Kind::NewPage));
}

void RecordingSurface::endDoc() { ops_.push_back(opOfKind(SurfaceOp::Kind::EndDoc)); }

namespace {

QFont fontFor(const SurfaceFont& f, float size) {
    QFont font(f.name);
    font.setPointSizeF(size);
    font.setItalic(f.italic);
    return font;
}

// Metrics at 96 dots per inch, whatever the screen says.
const QImage& metricsDevice() {
    static const QImage image(1, 1, QImage::Format_RGB32);
    return image;
}

float pixelsToTwips(qreal pixels) {
    return static_cast<float>(twips::fromPixels(pixels, metricsDevice().logicalDpiX()));
}

}  // namespace

float RecordingSurface::textWidth(const QString& text) const {
    if (measureWithFonts_) {
        const QFontMetricsF metrics(fontFor(font(), effectiveFontSize()), &metricsDevice());
        return pixelsToTwips(metrics.horizontalAdvance(text));
    }
    return static_cast<float>(text.size()) * kAdvancePerPoint * effectiveFontSize();
}

float RecordingSurface::lineHeight() const {
    if (measureWithFonts_) {
        const QFontMetricsF metrics(fontFor(font(), effectiveFontSize()), &metricsDevice());
        return pixelsToTwips(metrics.height());
    }
    return kLinePerPoint * effectiveFontSize();
}

int RecordingSurface::addLetterBox(float left, float top, qint16 mark) {
    if (!recordBoxes_)
        return 0;
    SurfaceOp op;
    op.kind = SurfaceOp::Kind::Box;
    op.x = left;
    op.y = top;
    if (mark >= 1 && mark <= 255)
        op.text = QString(QChar(mark));
    ops_.push_back(op);
    return ++boxCount_;
}

void RecordingSurface::drawText(float x, float y, const QString& text) {
    SurfaceOp op;
    op.kind = SurfaceOp::Kind::Text;
    op.x = x;
    op.y = y;
    op.face = font().name;
    op.size = effectiveFontSize();
    op.italic = font().italic;
    op.text = text;
    ops_.push_back(op);
}

void RecordingSurface::lineEnded() { ops_.push_back(opOfKind(SurfaceOp::Kind::NewLine)); }

QString formatTwips(float value) {
    const double rounded = std::round(static_cast<double>(value) * 10.0) / 10.0;
    if (rounded == 0)
        return QStringLiteral("0");
    QString s = QString::number(rounded, 'f', 1);
    if (s.endsWith(QLatin1String(".0")))
        s.chop(2);
    return s;
}

QString quoteOpString(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString formatOp(const SurfaceOp& op) {
    switch (op.kind) {
    case SurfaceOp::Kind::Text:
        return QStringLiteral("text %1 %2 %3 %4 %5 %6")
            .arg(formatTwips(op.x), formatTwips(op.y), quoteOpString(op.face),
                 formatTwips(op.size), op.italic ? QStringLiteral("1") : QStringLiteral("0"),
                 quoteOpString(op.text));
    case SurfaceOp::Kind::NewLine:
        return QStringLiteral("newline");
    case SurfaceOp::Kind::Height:
        return QStringLiteral("height ") + formatTwips(op.height);
    case SurfaceOp::Kind::NewPage:
        return QStringLiteral("newpage");
    case SurfaceOp::Kind::Caption:
        return QStringLiteral("caption ") + quoteOpString(op.text);
    case SurfaceOp::Kind::Cls:
        return QStringLiteral("cls");
    case SurfaceOp::Kind::Box:
        return QStringLiteral("box %1 %2 %3")
            .arg(formatTwips(op.x), formatTwips(op.y), quoteOpString(op.text));
    case SurfaceOp::Kind::Show:
    case SurfaceOp::Kind::EndDoc:
        return QString();
    }
    return QString();
}

QString formatOps(const std::vector<SurfaceOp>& ops) {
    QString out;
    for (const SurfaceOp& op : ops) {
        const QString line = formatOp(op);
        if (!line.isEmpty()) {
            out += line;
            out += QLatin1Char('\n');
        }
    }
    return out;
}

}  // namespace chant

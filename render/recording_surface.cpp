#include "render/recording_surface.h"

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
    record(std::move(op));
}

void RecordingSurface::cls() {
    DrawingSurface::cls();
    record(opOfKind(SurfaceOp::Kind::Cls));
}

void RecordingSurface::setCaption(const QString& caption) {
    SurfaceOp op;
    op.kind = SurfaceOp::Kind::Caption;
    op.text = caption;
    record(std::move(op));
}

void RecordingSurface::show() { record(opOfKind(SurfaceOp::Kind::Show)); }

void RecordingSurface::newPage() {
    DrawingSurface::newPage();
    record(opOfKind(SurfaceOp::Kind::NewPage));
}

void RecordingSurface::endDoc() { record(opOfKind(SurfaceOp::Kind::EndDoc)); }

float RecordingSurface::textWidth(const QString& text) const {
    if (measure_)
        return measure_->textWidth(font(), effectiveFontSize(), text);
    return static_cast<float>(text.size()) * kAdvancePerPoint * effectiveFontSize();
}

float RecordingSurface::lineHeight() const {
    if (measure_)
        return measure_->lineHeight(font(), effectiveFontSize());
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
    record(std::move(op));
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
    record(std::move(op));
}

void RecordingSurface::lineEnded() { record(opOfKind(SurfaceOp::Kind::NewLine)); }

void RecordingSurface::record(SurfaceOp&& op) {
    if (sink_)
        sink_->add(op);
    else
        ops_.push_back(std::move(op));
}

}  // namespace chant

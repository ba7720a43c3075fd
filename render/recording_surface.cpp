/*
 * Records each drawing call as a SurfaceOp. Every op passes through record, which hands it to the
 * sink when one is set and otherwise appends it to the surface's own list. beginElement and
 * endElement frame an element, and its kind decides two things: whether a text is followed by a
 * NewLine op, and whether a rectangle becomes a Box op carrying the element's content. Outside any
 * element the kind is SyllableText, which adds neither. Ink and height ops are recorded only when
 * the value changes. clear resets the ink to black, so the next non-black ink is recorded again.
 */
#include "render/recording_surface.h"

namespace chant {

namespace {

// The elements whose every text is a line of its own in the operations.
bool textEndsLine(DrawnElement element) {
    switch (element) {
    case DrawnElement::Heading:
    case DrawnElement::Glyph:
    case DrawnElement::NoteSymbol:
    case DrawnElement::NoteLength:
    case DrawnElement::NoteMark:
    case DrawnElement::EntryLabel:
    case DrawnElement::EntryText:
        return true;
    default:
        return false;
    }
}

}  // namespace

RecordingSurface::RecordingSurface(float width, float height) : width_(width), height_(height) {}

RecordingSurface RecordingSurface::printer(float pageWidth, float pageHeight) {
    return RecordingSurface(pageWidth, pageHeight);
}

std::vector<SurfaceOp> RecordingSurface::texts() const {
    std::vector<SurfaceOp> result;
    // Copies the texts in recorded order. Ops handed to a sink are not kept, so they are not among
    // them.
    for (const SurfaceOp& op : ops_) {
        if (op.kind == SurfaceOp::Kind::Text)
            result.push_back(op);
    }
    return result;
}

// Without metrics the width depends only on the length, counted in UTF-16 units: "Amen" at 8.25 pt
// is 4 × 10 × 8.25 = 330 twips.
float RecordingSurface::textWidth(const SurfaceFont& font, const QString& text) const {
    if (metrics_)
        return metrics_->textWidth(font, text);
    return static_cast<float>(text.size()) * kAdvancePerPoint * font.size;
}

// Without metrics, 8.25 pt gives 24 × 8.25 = 198 twips a line.
float RecordingSurface::lineHeight(const SurfaceFont& font) const {
    if (metrics_)
        return metrics_->lineHeight(font);
    return kLinePerPoint * font.size;
}

// Setting the height it already has records nothing.
void RecordingSurface::setHeight(float twips) {
    if (twips == height_)
        return;
    height_ = twips;
    SurfaceOp op;
    op.kind = SurfaceOp::Kind::Height;
    op.height = twips;
    record(std::move(op));
}

void RecordingSurface::clear() {
    ink_ = kBlackInk;
    recordKind(SurfaceOp::Kind::Cls);
}

void RecordingSurface::setCaption(const QString& caption) {
    SurfaceOp op;
    op.kind = SurfaceOp::Kind::Caption;
    op.text = caption;
    record(std::move(op));
}

void RecordingSurface::show() { recordKind(SurfaceOp::Kind::Show); }

void RecordingSurface::beginPage() { recordKind(SurfaceOp::Kind::NewPage); }

void RecordingSurface::beginElement(DrawnElement kind, const QString& content) {
    element_ = kind;
    elementContent_ = content;
    // A printout begins with an empty line before its heading.
    if (kind == DrawnElement::Heading)
        recordKind(SurfaceOp::Kind::NewLine);
}

// SyllableText is the resting kind: texts drawn after this add no NewLine, and rectangles are
// ignored.
void RecordingSurface::endElement() {
    element_ = DrawnElement::SyllableText;
    elementContent_.clear();
}

void RecordingSurface::drawText(float x, float y, const QString& text, const SurfaceFont& font) {
    SurfaceOp op;
    op.kind = SurfaceOp::Kind::Text;
    op.x = x;
    op.y = y;
    op.face = font.name;
    op.size = font.size;
    op.italic = font.italic;
    op.text = text;
    record(std::move(op));
    // The NewLine is recorded after its Text, so the ops read as the text followed by its line
    // break.
    if (textEndsLine(element_))
        recordKind(SurfaceOp::Kind::NewLine);
}

void RecordingSurface::drawRect(const QRectF& rect) {
    // Only a letter box has a line of its own.
    if (element_ != DrawnElement::LetterBox)
        return;
    SurfaceOp op;
    op.kind = SurfaceOp::Kind::Box;
    op.x = static_cast<float>(rect.x());
    op.y = static_cast<float>(rect.y());
    op.text = elementContent_;
    record(std::move(op));
}

void RecordingSurface::drawLine(float x1, float y1, float x2, float y2, float thickness) {
    SurfaceOp op;
    op.kind = SurfaceOp::Kind::Line;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.height = thickness;
    record(std::move(op));
}

void RecordingSurface::setInk(Ink ink) {
    if (ink == ink_)
        return;
    ink_ = ink;
    SurfaceOp op;
    op.kind = SurfaceOp::Kind::Ink;
    op.ink = ink;
    record(std::move(op));
}

void RecordingSurface::recordKind(SurfaceOp::Kind kind) {
    SurfaceOp op;
    op.kind = kind;
    record(std::move(op));
}

// While a sink is set nothing is added to ops_, so ops() holds only what was recorded before the
// sink was set.
void RecordingSurface::record(SurfaceOp&& op) {
    if (sink_)
        sink_->add(op);
    else
        ops_.push_back(std::move(op));
}

}  // namespace chant

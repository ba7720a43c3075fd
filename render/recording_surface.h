// A window-like surface that draws nothing and keeps every operation as data: the tests read
// the operations back, and `chant-tool render --ops` prints them one a line (given to a
// SurfaceOpSink as they are drawn; see ops_lines.h for the lines).
//
// The lines follow the elements drawn: a neume's glyph, each line of a note, a printout's
// heading and a note-entry page's labels and texts are each followed by a `newline`, and a
// heading is preceded by one; a letter box is one `box` line with the letter it shows.
//
// Text metrics. By default the surface measures text without any font: every character
// advances kAdvancePerPoint twips per point of the font's size (half an em: 82.5 twips a
// character at 8.25 pt) and a text line is kLinePerPoint twips per point high (1.2 em).
// Layouts recorded this way are the same on every machine. Given other TextMetrics (such
// as render/qt/font_measure.h, the installed fonts at 96 dpi) the surface measures with
// them instead.
#pragma once

#include "render/drawing_surface.h"
#include "render/ops_lines.h"
#include "render/surface_op.h"

#include <QString>

#include <vector>

namespace chant {

// Takes the operations of a recording surface as they are drawn, in place of the surface
// keeping them: a long layout can be written out without being held.
class SurfaceOpSink {
public:
    virtual ~SurfaceOpSink() = default;
    virtual void add(const SurfaceOp& op) = 0;
};

class RecordingSurface : public WindowSurface {
public:
    static constexpr float kAdvancePerPoint = 10.0f;
    static constexpr float kLinePerPoint = 24.0f;

    // A surface of the given size in twips.
    RecordingSurface(float width, float height);
    // A surface the size of a page (A4 by default), for printouts.
    static RecordingSurface printer(float pageWidth = 11906, float pageHeight = 16838);

    const std::vector<SurfaceOp>& ops() const { return ops_; }
    // From now on every operation goes to `sink` (not kept; null: kept again).
    void setSink(SurfaceOpSink* sink) { sink_ = sink; }
    void clearOps() { ops_.clear(); }
    // The text operations alone.
    std::vector<SurfaceOp> texts() const;

    // Texts are measured with `metrics` (null: without fonts, as above).
    void setTextMetrics(const TextMetrics* metrics) { metrics_ = metrics; }

    float textWidth(const SurfaceFont& font, const QString& text) const override;
    float lineHeight(const SurfaceFont& font) const override;

    float width() const override { return width_; }
    float height() const override { return height_; }
    // Records a Height operation when the height changes.
    void setHeight(float twips) override;
    void clear() override;
    void setCaption(const QString& caption) override;
    void show() override;
    void beginPage() override;
    void beginElement(DrawnElement kind, const QString& content) override;
    void endElement() override;
    void drawText(float x, float y, const QString& text, const SurfaceFont& font) override;
    void drawRect(const QRectF& rect) override;
    // A `line` operation.
    void drawLine(float x1, float y1, float x2, float y2, float thickness) override;
    // An `ink` operation when the ink changes.
    void setInk(Ink ink) override;

private:
    void record(SurfaceOp&& op);
    void recordKind(SurfaceOp::Kind kind);

    float width_;
    float height_;
    const TextMetrics* metrics_ = nullptr;
    DrawnElement element_ = DrawnElement::SyllableText;
    QString elementContent_;
    Ink ink_ = kBlackInk;
    std::vector<SurfaceOp> ops_;
    SurfaceOpSink* sink_ = nullptr;
};

}  // namespace chant

// A drawing surface that draws nothing and keeps every operation as data: the tests read
// the operations back, and `chant-tool render --ops` prints them one a line (given to a
// SurfaceOpSink as they are drawn; see ops_lines.h for the lines).
//
// Text metrics. By default the surface measures text without any font: every character
// advances kAdvancePerPoint twips per point of the current size (half an em: 82.5 twips a
// character at 8.25 pt) and a text line is kLinePerPoint twips per point high (1.2 em).
// Layouts recorded this way are the same on every machine. Given a TextMeasure (such as
// render/qt/font_measure.h, the installed fonts at 96 dpi) the surface measures with it
// instead.
#pragma once

#include "render/drawing_surface.h"
#include "render/ops_lines.h"
#include "render/surface_op.h"
#include "render/text_measure.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace chant {

// Takes the operations of a recording surface as they are drawn, in place of the surface
// keeping them: a long layout can be written out without being held.
class SurfaceOpSink {
public:
    virtual ~SurfaceOpSink() = default;
    virtual void add(const SurfaceOp& op) = 0;
};

class RecordingSurface : public DrawingSurface {
public:
    static constexpr float kAdvancePerPoint = 10.0f;
    static constexpr float kLinePerPoint = 24.0f;
    // The defaults of a display window: the toolkit's default face and size.
    static inline const QString kWindowDefaultFace = QStringLiteral("MS Sans Serif");
    static constexpr float kWindowDefaultSize = 8.25f;
    // The printer's: the face the heading sets, at 10 points.
    static inline const QString kPrinterDefaultFace = QStringLiteral("Helvetica");
    static constexpr float kPrinterDefaultSize = 10.0f;

    // A window-like surface of the given size in twips.
    RecordingSurface(float width, float height);
    // A printer-like surface whose page is width x height twips (A4 by default).
    static RecordingSurface printer(float pageWidth = 11906, float pageHeight = 16838);

    const std::vector<SurfaceOp>& ops() const { return ops_; }
    // From now on every operation goes to `sink` (not kept; null: kept again).
    void setSink(SurfaceOpSink* sink) { sink_ = sink; }
    void clearOps() { ops_.clear(); }
    // The text operations alone.
    std::vector<SurfaceOp> texts() const;

    // Texts are measured with `measure` (null: without fonts, as above).
    void setTextMeasure(const TextMeasure* measure) { measure_ = measure; }
    // The size a text is drawn at: the font's size, or the default size when it has none.
    float effectiveFontSize() const;
    float defaultFontSize() const { return defaultSize_; }
    // Letter boxes are recorded (and numbered) only when this is on.
    void setRecordLetterBoxes(bool on) { recordBoxes_ = on; }

    float width() const override { return width_; }
    // Records a Height operation when the height changes (never on a printer).
    float height() const override { return height_; }
    void setHeight(float twips) override;
    void cls() override;
    void setCaption(const QString& caption) override;
    void show() override;
    void newPage() override;
    void endDoc() override;
    bool isPrinter() const override { return printer_; }
    float textWidth(const QString& text) const override;
    float lineHeight() const override;
    int addLetterBox(float left, float top, qint16 mark) override;

protected:
    void drawText(float x, float y, const QString& text) override;
    void lineEnded() override;

private:
    RecordingSurface(float width, float height, bool printer);
    void record(SurfaceOp&& op);

    float width_;
    float height_;
    bool printer_;
    float defaultSize_;
    const TextMeasure* measure_ = nullptr;
    bool recordBoxes_ = true;
    int boxCount_ = 0;
    std::vector<SurfaceOp> ops_;
    SurfaceOpSink* sink_ = nullptr;
};

}  // namespace chant

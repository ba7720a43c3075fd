// A drawing surface that draws nothing and keeps every operation as data: the tests read
// the operations back, and `chant-tool render --ops` prints them one a line.
//
// Text metrics. By default the surface measures text without any font: every character
// advances kAdvancePerPoint twips per point of the current size (half an em: 82.5 twips a
// character at 8.25 pt) and a text line is kLinePerPoint twips per point high (1.2 em).
// Layouts recorded this way are the same on every machine. With
// setMeasureWithFonts(true) the surface measures with the installed fonts instead
// (QFontMetricsF at 96 dpi; needs a QGuiApplication).
#pragma once

#include "render/drawing_surface.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace chant {

struct SurfaceOp {
    enum class Kind { Text, NewLine, Height, NewPage, Caption, Cls, Box, Show, EndDoc };
    Kind kind = Kind::Text;
    float x = 0;     // Text: where the print started; Box: left
    float y = 0;     // Text: CurrentY of the print; Box: top
    QString face;    // Text: the face name the drawing code set
    float size = 0;  // Text: points (the surface's default size when none was set)
    bool italic = false;
    QString text;    // Text: the string drawn; Caption: the caption; Box: its character
    float height = 0;  // Height: the new height

    bool operator==(const SurfaceOp&) const = default;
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
    void clearOps() { ops_.clear(); }
    // The text operations alone.
    std::vector<SurfaceOp> texts() const;

    void setMeasureWithFonts(bool on) { measureWithFonts_ = on; }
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

    float width_;
    float height_;
    bool printer_;
    float defaultSize_;
    bool measureWithFonts_ = false;
    bool recordBoxes_ = true;
    int boxCount_ = 0;
    std::vector<SurfaceOp> ops_;
};

// One operation as a line of `chant-tool render --ops`:
//   text X Y "FACE" SIZE ITALIC "STRING"   newline   height H   newpage   caption "..."
//   cls   box X Y "CHAR"
// Show and EndDoc give no line (an empty string). Numbers have at most one decimal; in
// strings `"` and `\` are escaped by a backslash and control characters written \xHH.
QString formatOp(const SurfaceOp& op);
// Every operation that gives a line, each followed by '\n'.
QString formatOps(const std::vector<SurfaceOp>& ops);
// A number with at most one decimal: 1000, 82.5, -3.
QString formatTwips(float value);
// A string in double quotes, escaped as above.
QString quoteOpString(const QString& text);

}  // namespace chant

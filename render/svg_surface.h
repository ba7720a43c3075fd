// A window-like surface that writes what is drawn on it as an SVG picture.
//
// Texts in the outlined faces (the neume font) are drawn as paths, the outlines of their
// glyphs: each different glyph text is defined once and placed with <use>, so the neumes
// look the same in any viewer, whether or not the neume font is installed there. Other
// texts are <text> elements positioned in twips (the picture's user units), with their
// face, a generic family to fall back on, their size and style, and the width the layout
// measured (textLength), so that a viewer's other font still keeps them where the
// layout put them.
//
// The picture is cropped to what is drawn, with a small margin; 15 twips make a pixel.
// Text is measured like the recording surface's (fixed widths by default, the installed
// fonts through a FontMeasure). Rectangles are not drawn; lines are.
//
// Groups (beginGroup) become <g> elements with the group's kind as their class and its
// chant, syllable, neume, note and letter as data-* attributes; a positioned group is
// placed with transform="translate(x y)" and what it holds is written relative to that
// point. Ink other than black is given to texts as their fill and to lines as their
// stroke.
#pragma once

#include "render/recording_surface.h"
#include "render/text_outlines.h"

#include <QByteArray>
#include <QHash>
#include <QRectF>
#include <QStringList>

#include <vector>

namespace chant {

class SvgSurface : public RecordingSurface {
public:
    // Around what is drawn.
    static constexpr float kCropMargin = 60;

    SvgSurface(float width, float height);

    // Texts in `faces` are drawn as the outlines `outlines` gives (null: as text).
    void setOutlines(const TextOutlines* outlines, const QStringList& faces);

    // The picture of everything drawn since the drawing was last cleared, as UTF-8 SVG.
    QByteArray toSvg() const;

    void clear() override;
    void setCaption(const QString& caption) override;
    void drawText(float x, float y, const QString& text, const SurfaceFont& font) override;
    void drawLine(float x1, float y1, float x2, float y2, float thickness) override;
    void setInk(Ink ink) override;
    void beginGroup(const DrawnGroup& group) override;
    void endGroup() override;

private:
    struct Item {
        enum class Kind { Text, Line, GroupStart, GroupEnd };
        Kind kind = Kind::Text;
        Ink ink = kBlackInk;
        int group = -1;     // GroupStart: index into groups_
        float x2 = 0;       // Line: its end and thickness
        float y2 = 0;
        float thickness = 0;
        float x = 0;
        float y = 0;
        SurfaceFont font;  // with its size in points
        QString text;
        float width = 0;
        float height = 0;  // of its line
        int outline = -1;  // index into outlines_, or -1: drawn as text
    };
    struct Outline {
        QString pathData;
        QRectF box;  // relative to the text's origin
    };
    // The outline of `text` in `font`, made once; -1 when there is none.
    int outlineOf(const SurfaceFont& font, const QString& text);

    const TextOutlines* outlines_ = nullptr;
    QStringList outlinedFaces_;
    QString caption_;
    std::vector<Item> items_;
    std::vector<DrawnGroup> groups_;
    Ink ink_ = kBlackInk;
    std::vector<Outline> outlineList_;
    QHash<QString, int> outlineIndex_;
};

}  // namespace chant

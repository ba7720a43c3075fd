// A place to draw a chant on: a window canvas, the printer, or a recording of the
// drawing operations. Positions are in twips (1/1440 inch) from the top-left corner,
// x to the right and y downwards. The layout and drawing code is written once against
// this class.
//
// Printing: print() draws its items one after another from the current position in the
// current font, with the top of the text at CurrentY; afterwards CurrentX lies just right
// of the text. A number item is drawn as " 7 " (or "-7 "). A print that ends the line then
// moves CurrentX to 0 and CurrentY down by one text line of the current font.
#pragma once

#include <QString>

#include <initializer_list>
#include <variant>

namespace chant {

// One item of a print: a text, or a number that prints with a blank (or its minus sign)
// before it and a blank after it.
class PrintItem {
public:
    PrintItem(const QString& text) : value_(text) {}       // NOLINT: implicit on purpose
    PrintItem(const char* text) : value_(QString::fromUtf8(text)) {}  // NOLINT
    PrintItem(int number) : value_(number) {}              // NOLINT
    // The characters the item draws.
    QString toString() const;

private:
    std::variant<QString, int> value_;
};

// Formats a number as a print draws it: " 7 ", "-7 ".
QString printedNumber(int number);

struct SurfaceFont {
    QString name;
    float size = 0;  // points; 0 means the surface's default size
    bool italic = false;
    bool operator==(const SurfaceFont&) const = default;
};

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    float CurrentX = 0;
    float CurrentY = 0;

    // The current text font. Setting the size to 0 gives the default size of a new font.
    const SurfaceFont& font() const { return font_; }
    void setFontName(const QString& name);
    void setFontSize(float points);
    void setFontItalic(bool italic);
    // Face as set by the drawing code, upright, default size (0).
    void resetFont(const QString& name);

    // Draws the items at the current position; see the comment at the top of the file.
    void print(std::initializer_list<PrintItem> items, bool endLine);
    void print(const QString& text, bool endLine) { print({PrintItem(text)}, endLine); }

    virtual float width() const = 0;
    virtual float height() const = 0;
    // Grows (or shrinks) a window's drawing area; ignored by the printer.
    virtual void setHeight(float twips) { (void)twips; }
    // Erases everything drawn and sets the current position to (0, 0).
    virtual void cls() { CurrentX = 0; CurrentY = 0; }
    virtual void setCaption(const QString& caption) { (void)caption; }
    virtual void show() {}
    // Printer only: ends the page; output goes on a new page at (0, 0).
    virtual void newPage() { CurrentX = 0; CurrentY = 0; }
    // Printer only: ends the document.
    virtual void endDoc() {}
    virtual bool isPrinter() const { return false; }

    // Width in twips of `text` in the current font.
    virtual float textWidth(const QString& text) const = 0;
    // Height in twips of one text line in the current font.
    virtual float lineHeight() const = 0;

    // Note entry: a one-character letter box with its top-left corner at (left, top)
    // showing `mark` (0: empty). Surfaces that cannot hold boxes ignore it. Returns the
    // box's number on this surface (1, 2, ... in order of creation), 0 if not made.
    virtual int addLetterBox(float left, float top, qint16 mark) {
        (void)left; (void)top; (void)mark;
        return 0;
    }

protected:
    // Draws `text` with the top of its cell at (x, y) in the current font. Called once
    // for every print that has items, also when their text is empty.
    virtual void drawText(float x, float y, const QString& text) = 0;
    // Called after the font changed.
    virtual void fontChanged() {}
    // Called when a print ends the line, before the position moves to the next line.
    virtual void lineEnded() {}

private:
    SurfaceFont font_;
};

}  // namespace chant

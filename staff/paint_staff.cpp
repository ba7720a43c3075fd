/*
 * Paints laid-out staff systems onto a drawing surface, both on a window and on printed pages. A
 * StaffLayouter yields one StaffSystem at a time, and SystemPainter draws each: four staff lines
 * and an optional final double bar, the clef, every syllable's division, text, neume glyph and
 * notes, then an optional custos. Each item sits in a beginGroup/endGroup pair tagged with its
 * kind and its chant, syllable, neume and note numbers, and text pieces sit in
 * beginElement/endElement pairs. The window path grows the window ahead of each system; the page
 * path starts pages until it reaches each system's page.
 */
#include "staff/paint_staff.h"

#include "catalogue/neume_catalogue.h"

namespace chant {

namespace {

// Line thicknesses, in staff spaces.
constexpr float kStaffLine = 0.07f;
constexpr float kLedgerLine = 0.08f;
constexpr float kThinBar = 0.09f;
constexpr float kThickBar = 0.3f;
// A ledger line reaches this far beyond its note on either side.
constexpr float kLedgerOverhang = 0.25f;
// An episema stands this far above the note's middle (below it for a note on the top).
constexpr float kEpisemaAbove = 0.85f;

const QString& glyphText(char16_t code) {
    static const QString kTexts[] = {
        QString(QChar(staffglyph::kPunctum)),   QString(QChar(staffglyph::kLiquescent)),
        QString(QChar(staffglyph::kQuilisma)),  QString(QChar(staffglyph::kHollow)),
        QString(QChar(staffglyph::kCClef)),     QString(QChar(staffglyph::kFClef)),
        QString(QChar(staffglyph::kCustosUp)),  QString(QChar(staffglyph::kCustosDown)),
        QString(QChar(staffglyph::kEpisema)),
    };
    // Indexes by distance from kPunctum, so the nine codes must follow kPunctum consecutively in
    // the listed order; the strings are built once, on the first call.
    return kTexts[code - staffglyph::kPunctum];
}

char16_t noteGlyph(NoteShape shape) {
    switch (shape) {
    case NoteShape::Punctum: return staffglyph::kPunctum;
    case NoteShape::Liquescent: return staffglyph::kLiquescent;
    case NoteShape::Quilisma: return staffglyph::kQuilisma;
    case NoteShape::Hollow: return staffglyph::kHollow;
    }
    // Reached only by a value outside the four named shapes, which is drawn as a punctum.
    return staffglyph::kPunctum;
}

class SystemPainter {
public:
    SystemPainter(DrawingSurface& surface, const StaffGeometry& geometry, int chant,
                  const QString& glyphFont)
        : surface_(surface),
          geometry_(geometry),
          chant_(chant),
          noteFont_{glyphFont, geometry.noteFontSize(), false},
          em_(geometry.noteFontSize() * 20) {}

    void paint(const StaffSystem& system) {
        const float space = geometry_.space;
        group(QStringLiteral("staff"));
        // Line i lies i spaces below staffTop: with space 100 the lines are at staffTop + 0, 100,
        // 200 and 300.
        for (int line = 0; line < 4; ++line) {
            const float y = system.staffTop + static_cast<float>(line) * space;
            surface_.drawLine(system.left, y, system.right, y, kStaffLine * space);
        }
        if (system.final) {
            const float top = system.staffTop;
            const float bottom = system.staffTop + 3 * space;
            const float thick = kThickBar * space;
            // The thick bar is centred half its width inside system.right so its outer edge meets
            // the staff's end; with space 100 it is 30 wide centred at right - 15, and the thin
            // bar, 9 wide, stands at right - 75.
            surface_.drawLine(system.right - thick / 2, top, system.right - thick / 2, bottom,
                              thick);
            const float thin = system.right - thick - 0.45f * space;
            surface_.drawLine(thin, top, thin, bottom, kThinBar * space);
        }
        surface_.endGroup();

        // Clef and custos groups carry their anchor point, so whoever reads the groups can place
        // them without the glyph's box.
        group(system.clef.kind == ClefKind::C ? QStringLiteral("clef c") : QStringLiteral("clef f"),
              0, 0, 0, QString(), true, system.clefX, system.clefY);
        glyph(system.clefX, system.clefY,
              system.clef.kind == ClefKind::C ? staffglyph::kCClef : staffglyph::kFClef);
        surface_.endGroup();

        for (const StaffSyllable& syllable : system.syllables)
            paintSyllable(system, syllable);

        if (system.custos) {
            const Custos& custos = *system.custos;
            group(QStringLiteral("custos"), 0, 0, 0, QString(), true, custos.x, custos.y);
            // The ledger lines span the custos glyph's width, converted from font units into staff
            // spaces.
            ledgers(custos.ledgerLines, custos.x,
                    space * staffglyph::kCustosWidthUnits / staffglyph::kSpaceUnits);
            glyph(custos.x, custos.y,
                  custos.position < 4 ? staffglyph::kCustosUp : staffglyph::kCustosDown);
            surface_.endGroup();
        }
    }

private:
    void group(const QString& kind, int syllable = 0, int neume = 0, int note = 0,
               const QString& letter = QString(), bool positioned = false, float x = 0,
               float y = 0) {
        DrawnGroup g;
        g.kind = kind;
        g.chant = chant_;
        g.syllable = syllable;
        g.neume = neume;
        g.note = note;
        g.letter = letter;
        g.positioned = positioned;
        g.x = x;
        g.y = y;
        surface_.beginGroup(g);
    }

    // A glyph with its pitch line (y = 0 of the font) at y.
    void glyph(float x, float y, char16_t code) {
        // drawText is given the point one em above y, which puts the font's pitch line at y.
        surface_.drawText(x, y - em_, glyphText(code), noteFont_);
    }

    void ledgers(const std::vector<float>& ys, float x, float width) {
        // With space 100 a ledger line runs from x - 25 to x + width + 25 and is 8 thick.
        const float over = kLedgerOverhang * geometry_.space;
        for (const float y : ys)
            surface_.drawLine(x - over, y, x + width + over, y, kLedgerLine * geometry_.space);
    }

    void paintSyllable(const StaffSystem& system, const StaffSyllable& syllable) {
        const float space = geometry_.space;
        if (syllable.divisionX) {
            group(QStringLiteral("division"), syllable.number);
            surface_.drawLine(*syllable.divisionX, system.yOf(5), *syllable.divisionX,
                              system.yOf(1), kThinBar * space);
            surface_.endGroup();
        }
        group(QStringLiteral("syl"), syllable.number);
        surface_.beginElement(DrawnElement::SyllableText);
        surface_.drawText(syllable.text.x, syllable.text.y, syllable.text.text,
                          syllable.text.font);
        surface_.endElement();
        surface_.endGroup();

        for (const StaffNeume& neume : syllable.neumes) {
            const LaidNeume& above = neume.above;
            // The neume group is positioned at its glyph's anchor above the staff; its notes
            // follow as separate note groups, not inside it.
            group(QStringLiteral("neume"), neume.syllable, neume.number, 0, QString(), true,
                  above.x, above.y);
            if (above.glyph) {
                surface_.beginElement(DrawnElement::Glyph);
                surface_.drawText(above.glyph->x, above.glyph->y, above.glyph->text,
                                  above.glyph->font);
                surface_.endElement();
            }
            for (const PlacedText& label : above.labels) {
                surface_.beginElement(DrawnElement::NeumeLabel);
                surface_.drawText(label.x, label.y, label.text, label.font);
                surface_.endElement();
            }
            surface_.endGroup();
            for (size_t i = 0; i < neume.notes.size(); ++i) {
                const StaffNote& note = neume.notes[i];
                // A stacked note joins the note before it with a stem; the first note of a neume
                // never does, even when marked stacked.
                if (note.stacked && i > 0)
                    paintStem(neume.notes[i - 1], note);
                paintNote(note);
            }
        }
    }

    // The stem on the right that joins the notes of an upright pes.
    void paintStem(const StaffNote& lower, const StaffNote& upper) {
        const float thickness = kThinBar * geometry_.space;
        // Placed so the stem's right edge lines up with the right side of the lower note.
        const float x = lower.x + geometry_.noteWidth() - thickness / 2;
        const Ink ink = inkOf(upper.state);
        // The stem takes the upper note's ink, and black is restored afterwards, since every group
        // starts in black ink.
        if (ink != kBlackInk)
            surface_.setInk(ink);
        surface_.drawLine(x, lower.y, x, upper.y, thickness);
        if (ink != kBlackInk)
            surface_.setInk(kBlackInk);
    }

    void paintNote(const StaffNote& note) {
        const float space = geometry_.space;
        // A mark is below the surrogates: one character.
        const QString letter =
            note.letter > 0 ? QString(QChar(char16_t(note.letter))) : QString();
        // The group's kind tells lettered, unlettered and proposed notes apart, matching the ink
        // that inkOf gives the same state.
        group(note.state == LetterState::Lettered     ? QStringLiteral("note")
              : note.state == LetterState::Unlettered ? QStringLiteral("note unlettered")
                                                      : QStringLiteral("note proposed"),
              note.syllable, note.neume, note.number, letter, true, note.x, note.y);
        const Ink ink = inkOf(note.state);
        if (ink != kBlackInk)
            surface_.setInk(ink);
        ledgers(note.ledgerLines, note.x, geometry_.noteWidth());
        glyph(note.x, note.y, noteGlyph(note.shape));
        if (note.episema) {
            // Over the note, or under it when the note stands above the staff's top.
            const float rise = note.position >= 7 ? -kEpisemaAbove : kEpisemaAbove;
            glyph(note.x, note.y - rise * space, staffglyph::kEpisema);
        }
        if (ink != kBlackInk)
            surface_.setInk(kBlackInk);
        surface_.endGroup();
    }

    DrawingSurface& surface_;
    const StaffGeometry& geometry_;
    int chant_;
    SurfaceFont noteFont_;
    float em_;
};

}  // namespace

void paintStaffSystem(DrawingSurface& surface, const StaffSystem& system,
                      const StaffGeometry& geometry, int chantNumber, const QString& glyphFont) {
    SystemPainter(surface, geometry, chantNumber, glyphFont).paint(system);
}

float paintStaffOnWindow(StaffLayouter& layouter, const QString& caption, WindowSurface& window,
                         const QString& glyphFont) {
    // Clearing, captioning and showing happen before the first system, so the window is shown even
    // when the layouter yields none.
    window.clear();
    window.setCaption(caption);
    window.show();
    SystemPainter painter(window, layouter.geometry(), layouter.chantNumber(), glyphFont);
    float bottom = 0;
    while (std::optional<StaffSystem> system = layouter.next()) {
        // Room ahead of the drawing, as the other displays make it, without their limit.
        const float needed = system->bottom + WindowGrowth::kRoom;
        if (needed > window.height())
            window.setHeight(needed + WindowGrowth::kGrowth);
        painter.paint(*system);
        bottom = system->bottom;
    }
    // The bottom of the last system drawn, or 0 when there was none.
    return bottom;
}

void paintStaffOnPages(StaffLayouter& layouter, DrawingSurface& pages, const QString& glyphFont) {
    if (const std::optional<PlacedText>& heading = layouter.heading()) {
        pages.beginElement(DrawnElement::Heading);
        pages.drawText(heading->x, heading->y, heading->text, heading->font);
        pages.endElement();
    }
    SystemPainter painter(pages, layouter.geometry(), layouter.chantNumber(), glyphFont);
    // Page 0 is the one already open; a system on page 2 starts two new pages first, and a page
    // with no system is still started.
    int page = 0;
    while (std::optional<StaffSystem> system = layouter.next()) {
        for (; page < system->page; ++page)
            pages.beginPage();
        painter.paint(*system);
    }
}

void displayStaff(WindowSurface& window, const NeumeCatalogue& catalogue, const Chant& chant,
                  int chantNumber) {
    // The display geometry is fitted to the window's width, the printed one to the page's width
    // and height.
    StaffLayouter layouter(chant, chantNumber, catalogue, StaffGeometry::display(window.width()),
                           window);
    paintStaffOnWindow(layouter, chant.fullName, window, catalogue.glyphFontName);
}

void printStaff(DrawingSurface& pages, const NeumeCatalogue& catalogue, const Chant& chant,
                int chantNumber) {
    StaffLayouter layouter(chant, chantNumber, catalogue,
                           StaffGeometry::printed(pages.width(), pages.height()), pages);
    paintStaffOnPages(layouter, pages, catalogue.glyphFontName);
}

}  // namespace chant

/*
 * Lays out the palette from the catalogue in one pass over the types. Each type gets a label and a
 * row of buttons: the plain glyph first, then every other variant with a glyph code above 0, while
 * the longest row is tracked. The label column and the right edge are placed only after all rows
 * are known, because both depend on that longest row. paletteButtonDescription turns a button's
 * type and variant into tooltip words, taken from fixed texts or from the catalogue's detail
 * names.
 */
#include "catalogue/palette.h"

#include "catalogue/neume_catalogue.h"

#include <QCoreApplication>

#include <algorithm>

namespace chant {

QString PaletteButton::caption() const {
    if (glyphCode <= 0)
        return QString();
    // The glyph code is used directly as a UTF-16 code unit.
    return QString(QChar(static_cast<char16_t>(glyphCode)));
}

qint16 PaletteLayout::paletteType(int j) const {
    return (j >= 1 && j <= buttonCount()) ? buttons[static_cast<size_t>(j - 1)].type : qint16(0);
}

GlyphVariant PaletteLayout::paletteVariant(int j) const {
    return (j >= 1 && j <= buttonCount()) ? buttons[static_cast<size_t>(j - 1)].variant
                                          : GlyphVariant::Plain;
}

PaletteLayout buildPalette(const NeumeCatalogue& catalogue) {
    using namespace palette;
    PaletteLayout layout;
    int top = kFirstRowTop;
    for (int t = 1; t <= catalogue.neumeTypeCount; ++t) {
        const auto type = static_cast<qint16>(t);
        int x = kFirstButtonLeft;
        int onRow = 1;
        layout.labels.push_back({type, catalogue.neumeName(t), 0, top});
        layout.buttons.push_back(
            {type, GlyphVariant::Plain, catalogue.glyphCode(GlyphVariant::Plain, t), x, top});
        // Variants are visited from -2 upward, so after the plain button at 12000 come the
        // liquescent, quilisma, plain-detail and named-detail buttons, each 400 further right.
        for (int v = NeumeCatalogue::kMinVariant; v <= NeumeCatalogue::kMaxVariant; ++v) {
            const qint16 code = catalogue.glyphCode(glyphVariant(v), t);
            if (glyphVariant(v) == GlyphVariant::Plain || code <= 0)
                continue;
            x += kButtonStep;
            ++onRow;
            layout.buttons.push_back({type, glyphVariant(v), code, x, top});
        }
        layout.rowButtons = std::max(layout.rowButtons, onRow);
        top += kRowStep;
    }
    // With five-button rows this is 12000 + 4*400 + 400 + 100 = 14100, the fixed kLabelLeft;
    // seven-button rows move it to 14900.
    layout.labelLeft = kFirstButtonLeft + (layout.rowButtons - 1) * kButtonStep + kButtonSize +
                       kLabelGap;
    for (PaletteLabel& label : layout.labels)
        label.left = layout.labelLeft;
    layout.right = layout.labelLeft + kLabelWidth;
    // top is now 100 + 400n, so three types give 1300 and a window height of 2300.
    layout.windowHeight = kWindowHeightMargin + top;
    return layout;
}

namespace {

struct PaletteTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::Palette)
};

// Words for the named details of the catalogue, by name.
struct DetailWords {
    const char* name;
    const char* words;
};
constexpr DetailWords kDetailWords[] = {
    {"episemaFirst", QT_TRANSLATE_NOOP("chant::Palette", "episema on the first note")},
    {"episemaLast", QT_TRANSLATE_NOOP("chant::Palette", "episema on the last note")},
    {"episemaVirga", QT_TRANSLATE_NOOP("chant::Palette", "episema on the virga")},
    {"episemaDouble", QT_TRANSLATE_NOOP("chant::Palette", "double episema")},
    {"episemata", QT_TRANSLATE_NOOP("chant::Palette", "episemata on both notes")},
    {"tractulis", QT_TRANSLATE_NOOP("chant::Palette", "with tractulus notes")},
    {"quadratus", QT_TRANSLATE_NOOP("chant::Palette", "quadratus")},
    {"joined", QT_TRANSLATE_NOOP("chant::Palette", "joined")},
    {"initioDebilis", QT_TRANSLATE_NOOP("chant::Palette", "initio debilis")},
};

// "initioDebilis" -> "initio debilis".
QString wordsOfName(const QString& name) {
    QString words;
    for (const QChar c : name) {
        // A leading capital gets no space, so "Joined" gives "joined".
        if (c.isUpper() && !words.isEmpty())
            words += QLatin1Char(' ');
        words += c.toLower();
    }
    return words;
}

}  // namespace

QString paletteButtonDescription(const NeumeCatalogue& catalogue, int type,
                                 GlyphVariant variant) {
    const QString name = catalogue.neumeName(type);
    QString form;
    switch (variant) {
    case GlyphVariant::Plain: return name;
    case GlyphVariant::Liquescent: form = PaletteTexts::tr("liquescent"); break;
    case GlyphVariant::Quilisma: form = PaletteTexts::tr("with quilisma"); break;
    case GlyphVariant::Celeriter: form = PaletteTexts::tr("c (celeriter)"); break;
    case GlyphVariant::Tenete: form = PaletteTexts::tr("t (tenete)"); break;
    case GlyphVariant::Episema: form = PaletteTexts::tr("episema"); break;
    case GlyphVariant::Long: form = PaletteTexts::tr("long"); break;
    default: {
        // Variant numbers above 4 are named details, so variant 7 is detail 3.
        const QString detail = catalogue.detailName(variantNumber(variant) - 4, type);
        form = wordsOfName(detail);
        // The table's words replace the spelled-out name only when the name matches exactly,
        // including case.
        for (const DetailWords& known : kDetailWords) {
            if (detail == QLatin1String(known.name))
                form = PaletteTexts::tr(known.words);
        }
        break;
    }
    }
    // An empty form, such as a detail slot the type leaves unnamed, gives the type's name alone.
    return form.isEmpty() ? name : name + QStringLiteral(", ") + form;
}

}  // namespace chant

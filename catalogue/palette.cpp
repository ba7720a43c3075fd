#include "catalogue/palette.h"

#include "catalogue/neume_catalogue.h"

#include <algorithm>

namespace chant {

QString PaletteButton::caption() const {
    if (glyphCode <= 0)
        return QString();
    return QString(QChar(static_cast<char16_t>(glyphCode)));
}

qint16 PaletteLayout::paletteType(int j) const {
    return (j >= 1 && j <= buttonCount()) ? buttons[static_cast<size_t>(j - 1)].type : qint16(0);
}

qint16 PaletteLayout::paletteVariant(int j) const {
    return (j >= 1 && j <= buttonCount()) ? buttons[static_cast<size_t>(j - 1)].variant
                                          : qint16(0);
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
        layout.buttons.push_back({type, 0, catalogue.glyphCode(0, t), x, top});
        for (int v = NeumeCatalogue::kMinVariant; v <= NeumeCatalogue::kMaxVariant; ++v) {
            const qint16 code = catalogue.glyphCode(v, t);
            if (v == 0 || code <= 0)
                continue;
            x += kButtonStep;
            ++onRow;
            layout.buttons.push_back({type, static_cast<qint16>(v), code, x, top});
        }
        layout.rowButtons = std::max(layout.rowButtons, onRow);
        top += kRowStep;
    }
    layout.labelLeft = kFirstButtonLeft + (layout.rowButtons - 1) * kButtonStep + kButtonSize +
                       kLabelGap;
    for (PaletteLabel& label : layout.labels)
        label.left = layout.labelLeft;
    layout.right = layout.labelLeft + kLabelWidth;
    layout.windowHeight = kWindowHeightMargin + top;
    return layout;
}

}  // namespace chant

// The palette of glyph buttons on the right of the data-entry window.
#include "model/twips.h"
#include "entry/ui/object_names.h"
#include "catalogue/neume_catalogue.h"
#include "entry/ui/button_marking.h"
#include "entry/ui/data_entry_window.h"

#include <QLabel>
#include <QPushButton>

namespace chant {

namespace {
// Room right of the palette's names, in twips.
constexpr int kPaletteRightMargin = 200;
}  // namespace

void DataEntryWindow::loadSamples() {
    palette_ = buildPalette(catalogue_);

    // The glyphs come from the neume font alone: a glyph it lacks shows as missing rather
    // than as a letter of some other font.
    QFont glyphFont(catalogue_.glyphFontName, palette::kFontPoints);
    glyphFont.setStyleStrategy(QFont::NoFontMerging);
    QPushButton* templateButton = paletteButtons_.front();
    templateButton->setFont(glyphFont);

    for (const PaletteLabel& place : palette_.labels) {
        auto* l = new QLabel(place.caption, this);
        l->setObjectName(objectname::paletteLabel(place.type));
        l->setGeometry(twips::toPixels(*l, place.left, place.top, palette::kLabelWidth,
                                       palette::kLabelHeight));
        l->show();
        paletteLabels_.push_back(l);
    }
    for (int j = 1; j <= palette_.buttonCount(); ++j) {
        const PaletteButton& place = palette_.buttons[static_cast<size_t>(j - 1)];
        auto* b = new QPushButton(place.caption(), this);
        b->setObjectName(objectname::paletteButton(j));
        b->setProperty("tag", templateButton->property("tag"));
        b->setFont(templateButton->font());
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(false);
        b->setEnabled(false);
        b->setToolTip(paletteButtonDescription(catalogue_, place.type, place.variant));
        b->setGeometry(twips::toPixels(*b, place.left, place.top, palette::kButtonSize,
                                       palette::kButtonSize));
        marking::setBackground(b, marking::buttonFace());
        connect(b, &QPushButton::clicked, this, [this, j] { paletteClicked(j); });
        b->show();
        paletteButtons_.push_back(b);
    }
    // Wide enough for the longest row and its names, tall enough for the palette and for
    // the columns.
    setFixedSize(std::max(width(), twips::toPixelsX(*this, palette_.right + kPaletteRightMargin)),
                 std::max(height(), twips::toPixelsY(*this, palette_.windowHeight)));
}

QPushButton* DataEntryWindow::paletteButton(int j) const {
    return (j >= 1 && j < static_cast<int>(paletteButtons_.size())) ? paletteButtons_[static_cast<size_t>(j)]
                                                            : nullptr;
}

void DataEntryWindow::markPaletteButtons(int highlighted) {
    for (int j = 1; j < static_cast<int>(paletteButtons_.size()); ++j) {
        marking::setBackground(paletteButtons_[static_cast<size_t>(j)],
                               j == highlighted ? marking::highlight() : marking::menuBar());
    }
}

}  // namespace chant

// The display windows (object names `report`, the neume display, and `report1`, the notes
// display). Each shows the picture of its CanvasSurface in a scrolling area (the picture
// grows taller than the window on a long chant); what is drawn stays until the next display
// clears it. On `report` a mouse press and release select drawn neumes: the window turns
// the pointer position into twips, the displayed-neume table's rules decide, and the window
// draws the selection marks in invert mode. The title is the chant's full name followed by
// the window's role, "(neumes)" or "(notes)", so that the Window menu tells them apart.
#pragma once

#include "render/qt/canvas_surface.h"

#include <QRectF>
#include <QImage>
#include <QWidget>

#include <functional>

#include <memory>

class QLabel;
class QScrollArea;

namespace chant {

struct DisplayedNeumeTable;

class ChantDisplayWindow : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Neumes, Notes };

    // `table` (neume display only) is the displayed-neume table the mouse selects in; it
    // must outlive the window.
    explicit ChantDisplayWindow(Kind kind, DisplayedNeumeTable* table = nullptr,
                                QWidget* parent = nullptr);
    ~ChantDisplayWindow() override;

    // Position and size of a newly opened window, in twips: report at (45, 330),
    // 9930 x 19650; report1 at (30, 300), 9930 x 9630.
    static QRectF initialTwips(Kind kind);
    // The title of a window of `kind` showing the chant named `fullName`.
    static QString titleFor(const QString& fullName, Kind kind);

    Kind kind() const { return kind_; }
    CanvasSurface& surface() { return *surface_; }
    // Shows what was drawn since the last call.
    void pictureChanged();

    // The mouse on the picture, at a point given in twips (what a press or release of
    // the mouse at that point does).
    void pressAtTwips(float x, float y);
    void releaseAtTwips(float x, float y);
    // Draws the marks of every selected neume of the table (after a new drawing).
    void drawSelectionMarks();

    // Marks the place of the syllable being sung (a box in twips; an empty one: none)
    // over the picture, scrolled into view.
    void markSungSyllable(const QRectF& twipsBox);
    QRectF sungSyllableMark() const { return sungMark_; }

    // The picture shown while the mouse rests on a drawn neume (the neume display only):
    // `tip` gives it for the neume's position in the table; a null image shows none.
    void setNeumeTip(std::function<QImage(int position)> tip) { neumeTip_ = std::move(tip); }
    // Shows the tip of the neume drawn nearest to (x, y) in twips at `globalPos`, or hides
    // it; true when one is shown.
    bool showNeumeTipAt(float x, float y, QPoint globalPos);
    // The tip while it is shown.
    QLabel* neumeTip() const { return tipLabel_; }

signals:
    // Show was called on the surface: whoever placed the window brings it up.
    void showRequested();

private:
    class Picture;
    void drawMarks(const std::vector<int>& positions);
    void fitPicture();

    Kind kind_;
    DisplayedNeumeTable* table_;
    std::unique_ptr<CanvasSurface> surface_;
    QScrollArea* scroll_ = nullptr;
    Picture* picture_ = nullptr;
    std::function<QImage(int position)> neumeTip_;
    QLabel* tipLabel_ = nullptr;
    QRectF sungMark_;  // twips
};

}  // namespace chant

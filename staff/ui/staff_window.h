// The staff display (object name `Staff`): the chant it shows on a four-line staff, in a
// scrolling area as wide as the window, laid out again when the window's width changes.
// Only the systems in view are painted, so a long chant scrolls and redraws at once.
// A click on a square note asks for that note to be selected (noteChosen); a double click
// asks for the data-entry window to come forward with it.
#pragma once

#include "staff/staff_layout.h"

#include <QWidget>

#include <functional>
#include <memory>

class QScrollArea;

namespace chant {

struct NeumeCatalogue;
class PaintingSurface;

class StaffWindow : public QWidget {
    Q_OBJECT
public:
    explicit StaffWindow(const NeumeCatalogue& catalogue, QWidget* parent = nullptr);
    ~StaffWindow() override;

    // The initial size in twips.
    static QSizeF initialTwips();
    // The title of the window showing the chant named `fullName`.
    static QString titleFor(const QString& fullName);

    // The letter proposed (and not yet accepted) for a note of the chant shown, 0 for none:
    // such a note stands at the proposed pitch in the proposals' blue.
    using ProposedLetter = std::function<char(int syllable, int neume, int note)>;
    void setProposedLetters(ProposedLetter proposed);
    // Lays the chant out again with the proposals as they are now.
    void showProposedLetters();

    // Shows `chant`, number `chantNumber` of the collection, laid out afresh.
    void showChant(const Chant& chant, int chantNumber);
    const StaffLayout& layout() const { return layout_; }
    // The picture's point (pixels) where a note is drawn: its middle.
    QPoint pixelOfNote(const StaffNote& note) const;
    QWidget* picture() const;
    // Marks syllable `syllable` (from 1) as the one being sung, scrolled into view; 0
    // takes the mark away.
    void markSungSyllable(int syllable);
    // The marked syllable's box in twips (empty without a mark).
    QRectF sungSyllableMark() const { return sungMark_; }

signals:
    // A click on note `note` of neume `neume` of syllable `syllable` of chant `chant`;
    // `forward`: a double click.
    void noteChosen(int chant, int syllable, int neume, int note, bool forward);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Picture;
    void layOut();
    void paintPicture(QPainter& painter, const QRect& rect);
    void clickAt(QPoint pixel, bool forward);
    float toTwips(int pixels) const;
    int pictureColumns() const;
    QRect pixelsOf(const QRectF& twipsBox) const;

    const NeumeCatalogue& catalogue_;
    Chant chant_;
    int chantNumber_ = 0;
    StaffLayout layout_;
    ProposedLetter proposed_;
    int sungSyllable_ = 0;
    QRectF sungMark_;
    QScrollArea* scroll_ = nullptr;
    Picture* picture_ = nullptr;
    std::unique_ptr<PaintingSurface> surface_;
};

}  // namespace chant

// The printer as a drawing surface: any paged paint device, a QPrinter in the program or
// a QPdfWriter in chant-tool. Width and Height are the page's printable area in twips,
// as the device reports it. Until the drawing code sets a face, text is drawn in
// "Helvetica" at 10 pt.
#pragma once

#include "render/qt/painter_surface.h"

#include <memory>

class QPagedPaintDevice;

namespace chant {

class PrinterSurface : public PainterSurface {
public:
    static inline const QString kDefaultFace = QStringLiteral("Helvetica");
    static constexpr float kDefaultSize = 10;

    // Begins a document on `device`, which must outlive the surface's drawing.
    explicit PrinterSurface(QPagedPaintDevice* device);
    ~PrinterSurface() override;

    // False when the device could not be opened for painting (no printer, a file that
    // cannot be written); nothing is drawn then.
    bool isActive() const;
    // Pages begun so far (1 for a new document).
    int pageCount() const { return pages_; }

    float width() const override;
    float height() const override;
    void newPage() override;
    void endDoc() override;
    bool isPrinter() const override { return true; }

protected:
    void paintRows(qreal top, qreal bottom,
                   const std::function<void(QPainter&)>& draw) override;

private:
    QPagedPaintDevice* device_;
    std::unique_ptr<QPainter> painter_;
    bool ended_ = false;
    int pages_ = 1;
};

}  // namespace chant

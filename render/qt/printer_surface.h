// The printer as a drawing surface: any paged paint device, a QPrinter in the program or
// a QPdfWriter in chant-tool. Width and Height are the page's printable area in twips,
// as the device reports it. The document ends when the surface goes.
#pragma once

#include "render/qt/painter_surface.h"

#include <memory>

class QPagedPaintDevice;

namespace chant {

class PrinterSurface : public PainterSurface<DrawingSurface> {
public:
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
    void beginPage() override;

protected:
    void paintRows(qreal top, qreal bottom,
                   const std::function<void(QPainter&)>& draw) override;

private:
    QPagedPaintDevice* device_;
    std::unique_ptr<QPainter> painter_;
    int pages_ = 1;
};

}  // namespace chant

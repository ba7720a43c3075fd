/*
 * Draws on a paged device through one QPainter begun in the constructor and ended in the
 * destructor. Every row range goes to that single painter, and beginPage starts a new device page
 * and counts it.
 */
#include "render/qt/printer_surface.h"

#include <QPagedPaintDevice>

namespace chant {

PrinterSurface::PrinterSurface(QPagedPaintDevice* device)
    : device_(device) {
    setMetricsDevice(device_);
    painter_ = std::make_unique<QPainter>();
    // With a null device, or when begin fails, the painter stays inactive, and drawing and
    // beginPage then do nothing.
    if (device_ && painter_->begin(device_))
        painter_->setPen(Qt::black);
}

PrinterSurface::~PrinterSurface() {
    if (isActive())
        painter_->end();
}

bool PrinterSurface::isActive() const { return painter_ && painter_->isActive(); }

float PrinterSurface::width() const { return device_ ? toTwipsX(device_->width()) : 0; }

float PrinterSurface::height() const { return device_ ? toTwipsY(device_->height()) : 0; }

void PrinterSurface::paintRows(qreal, qreal, const std::function<void(QPainter&)>& draw) {
    if (isActive())
        draw(*painter_);
}

void PrinterSurface::beginPage() {
    // A page is counted only when the device actually started it.
    if (isActive() && device_->newPage())
        ++pages_;
}

}  // namespace chant

// Panning and zooming a 6,000 × 8,000 pixel manuscript page in the facsimile window's page
// view, through the events a person makes: dragging with the middle button (pan) and
// Ctrl with the wheel (zoom), each frame painted at once. Prints, by wall clock and by the
// CPU time of the thread, the fastest, the median and the slowest frame of each (the goal:
// every frame under 16 ms), and the frame painted smoothly once the page rests.
//
// Usage: bench_ui_facsimile [FRAMES]
#include "bench/step_timer.h"
#include "facsimile/ui/page_view.h"
#include "facsimile/ui/tiled_image.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace chant;
using namespace chantbench;

namespace {

double ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }

QImage page(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(236, 222, 190));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(60, 40, 30), 8));
    for (int y = 150; y < height; y += 220)
        for (int x = 100; x < width - 200; x += 300)
            painter.drawLine(x, y, x + 120, y - 60);
    return image;
}

void report(const char* what, std::vector<qint64> wall, std::vector<qint64> cpu) {
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%-22s wall %6.2f / %6.2f / %6.2f ms   cpu %6.2f / %6.2f / %6.2f ms  (fastest / median / slowest, %zu frames)\n",
                what, ms(wall.front()), ms(wall[wall.size() / 2]), ms(wall.back()), ms(cpu.front()),
                ms(cpu[cpu.size() / 2]), ms(cpu.back()), wall.size());
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::atoi(argv[1]) : 200;
    if (frames < 2 || frames > 100000) {
        std::fprintf(stderr, "usage: bench_ui_facsimile [FRAMES]\n");
        return 2;
    }
    QElapsedTimer made;
    made.start();
    auto image = std::make_shared<const TiledImage>(page(6000, 8000));
    std::printf("page 6000 x 8000 cut into tiles in %lld ms\n", static_cast<long long>(made.elapsed()));

    PageView view;
    view.resize(1400, 1000);
    view.show();
    view.setPage(image, QSize(6000, 8000), QString());
    view.setZones({}, std::nullopt);
    view.setZoom(0.5);
    QWidget* viewport = view.viewport();
    QCoreApplication::processEvents();

    // Pan: the middle button held, the mouse moved 23 pixels a frame, back and forth.
    std::vector<qint64> wall;
    std::vector<qint64> cpu;
    QPointF at(700, 500);
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::MiddleButton,
                      Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    for (int f = 0; f < frames; ++f) {
        const int direction = (f / 40) % 2 == 0 ? -1 : 1;
        at += QPointF(direction * 23, direction * 17);
        StepTimer timer;
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                         Qt::MiddleButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        viewport->repaint();
        wall.push_back(timer.wallNs());
        cpu.push_back(timer.cpuNs());
    }
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at),
                        Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    report("pan (middle button)", wall, cpu);

    // Zoom: Ctrl and the wheel, one notch a frame, from a tenth of the page to twice its
    // pixels and back.
    wall.clear();
    cpu.clear();
    view.setZoom(0.1);
    int notch = 1;
    for (int f = 0; f < frames; ++f) {
        if (view.zoom() >= 2.0)
            notch = -1;
        else if (view.zoom() <= 0.1)
            notch = 1;
        const QPointF mouse(500 + (f % 7) * 20, 400 + (f % 5) * 30);
        StepTimer timer;
        QWheelEvent wheel(mouse, viewport->mapToGlobal(mouse), QPoint(), QPoint(0, 120 * notch),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        viewport->repaint();
        wall.push_back(timer.wallNs());
        cpu.push_back(timer.cpuNs());
    }
    report("zoom (Ctrl+wheel)", wall, cpu);

    // The page at rest: drawn smoothly once.
    wall.clear();
    cpu.clear();
    for (int f = 0; f < 10; ++f) {
        QElapsedTimer rest;
        rest.start();
        while (rest.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        StepTimer timer;
        viewport->repaint();
        wall.push_back(timer.wallNs());
        cpu.push_back(timer.cpuNs());
        view.setZoom(0.3 + f * 0.15);
    }
    report("at rest (smooth)", wall, cpu);
    return 0;
}

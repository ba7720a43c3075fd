// The display windows' canvas: its size in pixels, invert-mode marks that a second drawing
// removes, growth that keeps the picture, clearing, and text drawn across the canvas's bands.
#include "render/qt/canvas_surface.h"

#include <QtTest>

namespace test_canvas_surface {

using namespace chant;

namespace {

const SurfaceFont kTextFont{QStringLiteral("MS Sans Serif"), 8.25f, false};

// The rows of `image` from `top` to `bottom` (inclusive) that hold a pixel other than white.
bool hasInk(const QImage& image, int top, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) != 255)
                return true;
        }
    }
    return false;
}

}  // namespace

class TestCanvasSurface : public QObject {
    Q_OBJECT
private slots:
    void sizeInPixels();
    void invertTwiceRestores();
    void growthKeepsThePicture();
    void clearErasesEverything();
    void textAcrossBands();
    void textBelowTheAreaIsDropped();
    void windowCallbacks();
};

void TestCanvasSurface::sizeInPixels() {
    CanvasSurface canvas(9930, 19650);
    QCOMPARE(canvas.pixelSize(), QSize(662, 1310));
    QCOMPARE(canvas.image().size(), QSize(662, 1310));
    QCOMPARE(canvas.width(), 9930.0f);
    QCOMPARE(canvas.toPixelsX(1440), 96.0);
    QVERIFY(!hasInk(canvas.image(), 0, 1309));
}

void TestCanvasSurface::invertTwiceRestores() {
    CanvasSurface canvas(9930, 9630);
    canvas.drawText(400, 1800, "Alleluia", kTextFont);
    const QImage before = canvas.image();
    QVERIFY(hasInk(before, 115, 140));

    // A mark across the text and across the boundary of two bands (rows 127 and 128).
    canvas.drawInvertSquare(350, 1700, 400, 400);
    const QImage marked = canvas.image();
    QVERIFY(marked != before);
    // (350, 1700) twips is pixel (23.3, 113.3): a white pixel inside the mark is black now.
    QCOMPARE(qGray(marked.pixel(24, 114)), 0);
    QCOMPARE(qGray(marked.pixel(24, 138)), 0);
    for (int y = 114; y < 140; ++y) {
        for (int x = 24; x < 49; ++x)
            QCOMPARE(qGray(marked.pixel(x, y)), 255 - qGray(before.pixel(x, y)));
    }
    QCOMPARE(qGray(marked.pixel(60, 114)), 255);  // outside it nothing changed

    canvas.drawInvertSquare(350, 1700, 400, 400);
    QCOMPARE(canvas.image(), before);
}

void TestCanvasSurface::growthKeepsThePicture() {
    CanvasSurface canvas(9930, 9630);
    canvas.drawText(400, 9000, "tus", kTextFont);
    const QImage before = canvas.image();
    canvas.setHeight(24000);
    QCOMPARE(canvas.pixelSize(), QSize(662, 1600));
    const QImage grown = canvas.image();
    QCOMPARE(grown.copy(0, 0, 662, 642), before);
    QVERIFY(!hasInk(grown, 642, 1599));

    // Drawing goes on below the old edge.
    canvas.drawText(400, 20000, "nobis", kTextFont);
    QVERIFY(hasInk(canvas.image(), 1330, 1350));

    // Shrinking gives up the rows; growing back shows them white.
    canvas.setHeight(9630);
    canvas.setHeight(24000);
    QVERIFY(!hasInk(canvas.image(), 642, 1599));
    QVERIFY(hasInk(canvas.image(), 600, 641));

    canvas.setHeight(200000);
    QCOMPARE(canvas.height(), CanvasSurface::kMaxHeight);
}

void TestCanvasSurface::clearErasesEverything() {
    CanvasSurface canvas(9930, 9630);
    for (float y = 0; y < 9000; y += 250) {
        canvas.drawText(100, y, "Kyrie eleison", kTextFont);
    }
    QVERIFY(hasInk(canvas.image(), 0, 641));
    canvas.clear();
    QVERIFY(!hasInk(canvas.image(), 0, 641));
}

void TestCanvasSurface::textAcrossBands() {
    // Text whose top is at pixel row 122 reaches below row 128, into the second band.
    CanvasSurface canvas(9930, 9630);
    canvas.drawText(100, 122 * 15, "Hodie", SurfaceFont{"MS Sans Serif", 12, false});
    const QImage picture = canvas.image();
    QVERIFY(hasInk(picture, 122, 127));
    QVERIFY(hasInk(picture, 128, 140));
    QVERIFY(!hasInk(picture, 0, 119));
}

void TestCanvasSurface::textBelowTheAreaIsDropped() {
    CanvasSurface canvas(9930, 9630);
    canvas.drawText(100, 70000, "lost", kTextFont);
    QVERIFY(canvas.textWidth(kTextFont, "lost") > 0);  // measured all the same
    QVERIFY(!hasInk(canvas.image(), 0, 641));
    // Growing later does not bring it back: it was never drawn.
    canvas.setHeight(80000);
    QVERIFY(!hasInk(canvas.image(), 0, canvas.pixelSize().height() - 1));
}

void TestCanvasSurface::windowCallbacks() {
    CanvasSurface canvas(9930, 9630);
    QStringList told;
    canvas.onResized = [&] { told << QStringLiteral("resized %1").arg(canvas.height()); };
    canvas.onCaption = [&](const QString& c) { told << "caption " + c; };
    canvas.onShow = [&] { told << "show"; };
    canvas.setCaption("Puer");
    canvas.show();
    canvas.setHeight(9630);  // no change: nothing told
    canvas.setHeight(15000);
    QCOMPARE(told, (QStringList{"caption Puer", "show", "resized 15000"}));
}

}  // namespace test_canvas_surface

QTEST_MAIN(test_canvas_surface::TestCanvasSurface)
#include "test_canvas_surface.moc"

// The facsimile window in the started program: opened from the Chant menu, a page image
// added, a zone dragged with the mouse for the syllable selected in the data-entry window,
// a click on it selecting that syllable, Undo and Redo from the Edit menu, Delete, Save
// writing the facsimile beside the chant file and a new start reading it back; the pages
// of a IIIF manifest served over HTTP on this machine, and a manifest that cannot be had;
// pages from elsewhere that must not cost work, memory or control: large, huge, cut short,
// pipes, devices and paths outside the chant's folder, slow and oversized answers, a drag
// in the margin.
#include "app/facsimile_windows.h"
#include "entry/ui/data_entry_window.h"
#include "render/ui/chant_display_window.h"
#include "render/ui/chant_output.h"
#include "facsimile/facsimile_file.h"
#include "facsimile/ui/facsimile_window.h"
#include "facsimile/ui/page_decoding.h"
#include "facsimile/ui/page_images.h"
#include "facsimile/ui/page_view.h"
#include "facsimile/ui/tiled_image.h"
#include "program_fixture.h"
#include "support/support.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <QElapsedTimer>
#include <QNetworkDiskCache>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <png.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

#include <cstdio>
#include <memory>

namespace test_ui_facsimile {

using namespace chant;
using chanttest::Started;

namespace {

// A page as a camera gives it: parchment with a few dark strokes.
QImage manuscriptPage(int width, int height) {
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(QColor(236, 222, 190));
    QPainter painter(&page);
    painter.setPen(QPen(QColor(60, 40, 30), 6));
    for (int y = 100; y < height; y += 160)
        painter.drawLine(80, y, width - 80, y + 10);
    return page;
}

// Writes a grey PNG of width × height pixels a row at a time (no picture of that size is
// ever held), ruled with a dark line every 160 rows; only its first `rows` rows when given
// (a file cut short), then nothing more.
bool writeRuledPng(const QString& path, int width, int height, int rows = -1) {
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row(static_cast<size_t>(width));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const int written = rows < 0 ? height : rows;
    for (int y = 0; y < written; ++y) {
        std::fill(row.begin(), row.end(), png_byte(y % 160 < 6 ? 50 : 228));
        png_write_row(png, row.data());
    }
    if (rows < 0)
        png_write_end(png, nullptr);
    else
        png_write_flush(png);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Answers every request for `path` on 127.0.0.1 with `body` (HTTP/1.1, then closes).
class LocalServer : public QTcpServer {
public:
    QHash<QByteArray, QByteArray> files;  // path -> body
    QByteArray headers;                   // more header lines, each ending in \r\n
    int requests = 0;

    LocalServer() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    const QByteArray path = request.split(' ').value(1);
                    ++requests;
                    const auto found = files.constFind(path);
                    const QByteArray body = found == files.constEnd() ? QByteArray() : *found;
                    const QByteArray status = found == files.constEnd() ? "404 Not Found" : "200 OK";
                    socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " +
                                  QByteArray::number(body.size()) +
                                  "\r\n" + headers + "Connection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }
};

QToolButton* toolButton(QWidget* window, const QString& text) {
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        if (button->defaultAction() && button->defaultAction()->text() == text)
            return button;
    }
    return nullptr;
}

}  // namespace

class TestUiFacsimile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void zonesDrawnClickedUndoneAndSaved();
    void neumeDisplayShowsTheZone();
    void tabKeepsTheCurrentZoneInView();
    void manifestFromALocalServer();
    void manifestThatCannotBeHad();
    void pagesFetchedOnceOpenOffline();
    void pagesFromElsewhereWithinBounds_data();
    void pagesFromElsewhereWithinBounds();
    void addImagesOfAPipeDoesNotWait();
    void dragInTheMarginChangesNothing();
    void slowManifestShowsProgressAndIsCancelled();
    void refusedManifestIsNotCached_data();
    void refusedManifestIsNotCached();
    void workersStopWhenAsked();
    void unreadableFacsimileIsKeptAsideBySave();

private:
    FacsimileWindow* openFacsimile(Started& s);
    void addImage(Started& s, FacsimileWindow* window, const QString& path);
    void clickSyllable(Started& s, int column);

    QTemporaryDir cacheHome_;
};

void TestUiFacsimile::initTestCase() {
    // Pages fetched from the network are cached in the user's cache folder: here, one of
    // the test's own.
    QVERIFY(cacheHome_.isValid());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome_.path()));
}

FacsimileWindow* TestUiFacsimile::openFacsimile(Started& s) {
    if (!chanttest::chooseWithMouse(s.frame(), QStringLiteral("Chant"), QStringLiteral("Facsimile")))
        return nullptr;
    FacsimileWindow* window = s.program->facsimileWindows()->window();
    if (window)
        (void)QTest::qWaitFor([window] { return window->isVisible(); });
    return window;
}

void TestUiFacsimile::addImage(Started& s, FacsimileWindow* window, const QString& path) {
    s.prompter.openPaths.enqueue(path);
    QToolButton* add = toolButton(window, QStringLiteral("Add Images..."));
    QVERIFY(add);
    const int before = window->pageList()->count();
    QTest::mouseClick(add, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(window->pageList()->count(), before + 1, 20000);
    PageImages& images = s.program->facsimileWindows()->images();
    QVERIFY(QTest::qWaitFor([&] { return images.image(path).image != nullptr; }, 20000));
}

void TestUiFacsimile::clickSyllable(Started& s, int column) {
    QLineEdit* field = s.form()->syllableText(column);
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
    QTRY_COMPARE(QApplication::focusWidget(), field);
}

void TestUiFacsimile::zonesDrawnClickedUndoneAndSaved() {
    Started s({chanttest::chantWithTypes(QStringLiteral("Ad te"), {{1}, {2}, {3}})});
    const QString image = s.path(QStringLiteral("chants/csg-0359_025.png"));
    QVERIFY(manuscriptPage(1200, 1600).save(image));

    FacsimileWindow* window = openFacsimile(s);
    QVERIFY(window);
    addImage(s, window, image);
    QCOMPARE(window->pageList()->count(), 1);
    QCOMPARE(s.chants().chant(1).facsimile.pages.front().width, 1200);
    QVERIFY(s.frame()->isWindowModified());

    // Syllable 2 selected in the data-entry window, a rectangle dragged on the page.
    clickSyllable(s, 2);
    PageView* view = window->pageView();
    const QPoint from = view->pageToView(QPointF(100, 200)).toPoint();
    const QPoint to = view->pageToView(QPointF(400, 350)).toPoint();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(view->viewport(), (from + to) / 2);
    QTest::mouseMove(view->viewport(), to);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
    const ImageZone drawn = s.chants().chant(1).syllable(2).zone;
    QCOMPARE(drawn.page, qint16(1));
    const QRect expected(QPoint(100, 200), QPoint(400, 350));
    // Within a screen pixel of where the mouse went, at the window's zoom.
    const int slack = qCeil(2 / view->zoom());
    QVERIFY2(qAbs(drawn.x - expected.x()) <= slack && qAbs(drawn.y - expected.y()) <= slack &&
                 qAbs(drawn.width - expected.width()) <= slack &&
                 qAbs(drawn.height - expected.height()) <= slack,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(drawn.x).arg(drawn.y).arg(drawn.width).arg(drawn.height)));

    // Another syllable selected; a click on the zone selects syllable 2 again.
    clickSyllable(s, 1);
    const QPoint inside = view->pageToView(QPointF(250, 280)).toPoint();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, inside);
    QTRY_COMPARE(s.program->document.columns().selectedSyllable(), qint16(2));

    // Undo and Redo from the Edit menu.
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("Edit"), QStringLiteral("Undo Link zone")));
    QTRY_VERIFY(!s.chants().chant(1).syllable(2).zone.isSet());
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("Edit"), QStringLiteral("Redo Link zone")));
    QTRY_COMPARE(s.chants().chant(1).syllable(2).zone, drawn);

    // Saved: the facsimile lies beside the chant file, the image named from there.
    const QString saved = s.path(QStringLiteral("chants/ad-te.cht"));
    s.prompter.savePaths.enqueue(saved);
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("Save As")));
    QTRY_VERIFY(QFileInfo::exists(facsimilePathFor(saved)));
    QVERIFY(chanttest::fileBytes(facsimilePathFor(saved))
                .contains("page \"csg-0359_025.png\" 1200 1600 \"csg-0359_025\""));
    QVERIFY(!s.frame()->isWindowModified());

    // A click on the zone and Delete remove it, as one step.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, inside);
    QTRY_COMPARE(s.program->document.columns().selectedSyllable(), qint16(2));
    QTRY_COMPARE(QApplication::focusWidget(), view);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTRY_VERIFY(!s.chants().chant(1).syllable(2).zone.isSet());
    QVERIFY(s.frame()->isWindowModified());
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("Edit"), QStringLiteral("Undo Remove zone")));
    QTRY_COMPARE(s.chants().chant(1).syllable(2).zone, drawn);

    // A new start on the saved file has the page and the zone.
    Started again(chanttest::Catalogue::Small, s.paths.dataPath + QStringLiteral("-again"),
                  {saved});
    QCOMPARE(again.chants().chant(1).facsimile.pages.size(), size_t(1));
    QCOMPARE(again.chants().chant(1).facsimile.pages.front().image, image);
    QCOMPARE(again.chants().chant(1).syllable(2).zone, drawn);
}

void TestUiFacsimile::neumeDisplayShowsTheZone() {
    Started s({chanttest::chantWithTypes(QStringLiteral("Ad te"), {{1}, {2, 1}})});
    const QString image = s.path(QStringLiteral("chants/p25.png"));
    QVERIFY(manuscriptPage(800, 1000).save(image));
    FacsimileWindow* window = openFacsimile(s);
    QVERIFY(window);
    addImage(s, window, image);
    clickSyllable(s, 2);
    PageView* view = window->pageView();
    const QPoint from = view->pageToView(QPointF(100, 100)).toPoint();
    const QPoint to = view->pageToView(QPointF(300, 200)).toPoint();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(view->viewport(), to);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
    QVERIFY(s.chants().chant(1).syllable(2).zone.isSet());

    auto* display = s.form()->findChild<QPushButton*>(QStringLiteral("displayy"));
    QVERIFY(display && display->isEnabled());
    QTest::mouseClick(display, Qt::LeftButton);
    ChantDisplayWindow* neumes = s.program->output()->neumeWindow();
    QVERIFY(neumes);
    QTRY_VERIFY(neumes->isVisible());
    QWidget* picture = neumes->findChild<QScrollArea*>()->widget();
    const DisplayedNeumeTable& table = s.program->output()->table();
    QCOMPARE(table.count(), 3);
    auto hover = [&](int position) {
        const DisplayedNeume& neume = table.at(position);
        const QPoint at(qRound(neumes->surface().toPixelsX(neume.x + 100)),
                        qRound(neumes->surface().toPixelsY(neume.y + 100)));
        QHelpEvent help(QEvent::ToolTip, at, picture->mapToGlobal(at));
        QApplication::sendEvent(picture, &help);
    };
    // The second syllable's neumes show the page where the syllable stands.
    hover(3);
    QVERIFY(neumes->neumeTip() && neumes->neumeTip()->isVisible());
    const QSize shown = neumes->neumeTip()->pixmap().size();
    QVERIFY2(shown.width() <= 240 && shown.height() <= 240 && shown.width() > 100,
             qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
    // The first syllable has no zone: nothing is shown.
    hover(1);
    QVERIFY(!neumes->neumeTip()->isVisible());
}

// A tall page with the first syllable at its top and the last at its foot: walking through
// the syllables with Tab brings each one's zone into view.
void TestUiFacsimile::tabKeepsTheCurrentZoneInView() {
    QTemporaryDir images;
    const QString image = images.filePath(QStringLiteral("einsiedeln-121_p043.png"));
    QVERIFY(manuscriptPage(1000, 6000).save(image));
    Chant chant = chanttest::chantWithTypes(QStringLiteral("Populus Sion"),
                                            {{1}, {2}, {3}, {1}, {2}, {3}, {1}});
    chant.facsimile.pages.push_back(FacsimilePage{image, QStringLiteral("p. 43"), 1000, 6000});
    chant.syllable(1).zone = ImageZone{100, 150, 200, 120, 1};
    chant.syllable(7).zone = ImageZone{600, 5600, 200, 120, 1};
    // The chant file and its facsimile beside it, opened at start.
    const QString file = images.filePath(QStringLiteral("populus-sion.cht"));
    QString error;
    QVERIFY2(writeChantFile(file, {chant}, chanttest::smallCatalogue(), &error), qPrintable(error));
    QFile facsimile(facsimilePathFor(file));
    QVERIFY(facsimile.open(QIODevice::WriteOnly));
    facsimile.write(serializeFacsimile({chant}, images.path()));
    facsimile.close();
    Started s(chanttest::Catalogue::Small, images.filePath(QStringLiteral("data")), {file});
    QCOMPARE(s.chants().chant(1).syllable(7).zone, chant.syllable(7).zone);
    FacsimileWindow* window = openFacsimile(s);
    QVERIFY(window);
    PageView* view = window->pageView();
    QTRY_COMPARE(view->pageSize(), QSize(1000, 6000));
    view->fitWidth();
    auto inView = [view](const ImageZone& zone) {
        const QRectF seen(view->viewToPage(QPointF(0, 0)),
                          view->viewToPage(QPointF(view->viewport()->width(), view->viewport()->height())));
        return seen.contains(QRectF(zone.x, zone.y, zone.width, zone.height));
    };
    QVERIFY(!inView(chant.syllable(7).zone) || !inView(chant.syllable(1).zone));

    clickSyllable(s, 1);
    QTRY_VERIFY(inView(chant.syllable(1).zone));
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(s.program->document.columns().syllableAt[5], qint16(7));
    QCOMPARE(QApplication::focusWidget(), s.form()->syllableText(5));
    QTRY_VERIFY(inView(chant.syllable(7).zone));
    // And back with Shift+Tab.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(inView(chant.syllable(1).zone));
}

void TestUiFacsimile::manifestFromALocalServer() {
    LocalServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(manuscriptPage(600, 800).save(&buffer, "PNG"));
    }
    server.files.insert("/scans/p25.png", png);
    server.files.insert("/csg-0359/manifest.json",
                        QStringLiteral(
                            "{\"@context\": \"http://iiif.io/api/presentation/2/context.json\","
                            " \"@type\": \"sc:Manifest\", \"label\": \"Cod. Sang. 359\","
                            " \"sequences\": [{\"canvases\": [{\"label\": \"p. 25\", \"width\": 600,"
                            " \"height\": 800, \"images\": [{\"resource\": {\"@id\": \"%1\"}}]}]}]}")
                            .arg(server.url(QStringLiteral("/scans/p25.png")))
                            .toUtf8());
    Started s({chanttest::chantWithTypes(QStringLiteral("Ad te"), {{1}, {2}})});
    FacsimileWindow* window = openFacsimile(s);
    QVERIFY(window);
    const QString manifest = server.url(QStringLiteral("/csg-0359/manifest.json"));
    s.prompter.inputs.enqueue(manifest);
    QTest::mouseClick(toolButton(window, QStringLiteral("Add IIIF Manifest...")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(window->pageList()->count(), 1, 20000);
    const Facsimile& facsimile = s.chants().chant(1).facsimile;
    QCOMPARE(facsimile.manifest, manifest);
    QCOMPARE(facsimile.pages.front().label, QStringLiteral("p. 25"));
    PageImages& images = s.program->facsimileWindows()->images();
    QVERIFY(QTest::qWaitFor(
        [&] { return images.image(facsimile.pages.front().image).image != nullptr; }, 20000));
    QCOMPARE(images.image(facsimile.pages.front().image).image->size(), QSize(600, 800));
    QVERIFY(s.prompter.messages.isEmpty());
}

void TestUiFacsimile::manifestThatCannotBeHad() {
    // A port nobody listens on: the network says no at once.
    LocalServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const QString manifest = closed.url(QStringLiteral("/manifest.json"));
    closed.close();
    Started s({chanttest::chantWithTypes(QStringLiteral("Ad te"), {{1}})});
    FacsimileWindow* window = openFacsimile(s);
    QVERIFY(window);
    s.prompter.inputs.enqueue(manifest);
    QTest::mouseClick(toolButton(window, QStringLiteral("Add IIIF Manifest...")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(s.prompter.messages.size(), 1, 20000);
    QVERIFY2(s.prompter.messages.front().startsWith(QStringLiteral("The manifest could not be read.\n") + manifest),
             qPrintable(s.prompter.messages.front()));
    QCOMPARE(window->pageList()->count(), 0);
    QVERIFY(s.chants().chant(1).facsimile.isEmpty());
}

// A manifest and a page fetched once, with the server asking to be asked again each time,
// still open when the server is gone: the chant file saved, the program started again.
void TestUiFacsimile::pagesFetchedOnceOpenOffline() {
    auto server = std::make_unique<LocalServer>();
    QVERIFY(server->listen(QHostAddress::LocalHost));
    server->headers = "Cache-Control: no-cache\r\nLast-Modified: Sat, 12 Dec 2026 10:00:00 GMT\r\n";
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(manuscriptPage(500, 700).save(&buffer, "JPEG"));
    }
    // A IIIF image service's full image at the size the window asks for.
    const QString service = server->url(QStringLiteral("/iiif/laon-239_p12"));
    server->files.insert("/iiif/laon-239_p12/full/!6000,6000/0/default.jpg", jpeg);
    server->files.insert("/laon-239/manifest.json",
                         QStringLiteral(
                             "{\"@context\": \"http://iiif.io/api/presentation/3/context.json\","
                             " \"id\": \"m\", \"type\": \"Manifest\", \"label\": {\"none\": [\"Laon 239\"]},"
                             " \"items\": [{\"id\": \"c12\", \"type\": \"Canvas\", \"label\": {\"none\": [\"p. 12\"]},"
                             " \"width\": 500, \"height\": 700, \"items\": [{\"type\": \"AnnotationPage\","
                             " \"items\": [{\"type\": \"Annotation\", \"motivation\": \"painting\","
                             " \"body\": {\"id\": \"%1/full/max/0/default.jpg\", \"type\": \"Image\","
                             " \"service\": [{\"id\": \"%1\", \"type\": \"ImageService3\"}]}}]}]}]}")
                             .arg(service)
                             .toUtf8());
    const QString manifest = server->url(QStringLiteral("/laon-239/manifest.json"));

    Started s({chanttest::chantWithTypes(QStringLiteral("Ad te"), {{1}, {2}})});
    FacsimileWindow* window = openFacsimile(s);
    QVERIFY(window);
    s.prompter.inputs.enqueue(manifest);
    QTest::mouseClick(toolButton(window, QStringLiteral("Add IIIF Manifest...")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(window->pageList()->count(), 1, 20000);
    const QString image = s.chants().chant(1).facsimile.pages.front().image;
    PageImages& images = s.program->facsimileWindows()->images();
    QVERIFY(QTest::qWaitFor([&] { return images.image(image).image != nullptr; }, 20000));
    QVERIFY2(s.prompter.messages.isEmpty(), qPrintable(s.prompter.messages.join(" | ")));
    const QString saved = s.path(QStringLiteral("chants/laon.cht"));
    s.prompter.savePaths.enqueue(saved);
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("Save As")));
    QTRY_VERIFY(QFileInfo::exists(facsimilePathFor(saved)));
    const int asked = server->requests;
    QVERIFY(asked >= 2);

    server.reset();  // offline
    Started again(chanttest::Catalogue::Small, s.paths.dataPath + QStringLiteral("-again"), {saved});
    FacsimileWindow* reopened = openFacsimile(again);
    QVERIFY(reopened);
    PageImages& cached = again.program->facsimileWindows()->images();
    QVERIFY(QTest::qWaitFor([&] { return !cached.image(image).loading; }, 20000));
    QVERIFY2(cached.image(image).image, qPrintable(cached.image(image).problem));
    QCOMPARE(cached.image(image).image->size(), QSize(500, 700));
    // And the manifest itself, added again.
    again.prompter.inputs.enqueue(manifest);
    QTest::mouseClick(toolButton(reopened, QStringLiteral("Add IIIF Manifest...")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(reopened->pageList()->count(), 2, 20000);
    QVERIFY2(again.prompter.messages.isEmpty(), qPrintable(again.prompter.messages.join(" | ")));
}

// Pages named by someone else's facsimile file, opened with the chant file: each page shows
// its image, a smaller picture of a large one, or says on the page why there is none or
// what is wrong with it. Nothing outside the chant's folder is opened, nor anything that is
// no regular file.
void TestUiFacsimile::pagesFromElsewhereWithinBounds_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("image");  // as the facsimile file names it
    QTest::addColumn<QSize>("shown");    // the page's size; empty: no image
    QTest::addColumn<QString>("note");   // what the page says (a part of it)
    QTest::newRow("a scan of 3,000 × 2,000 read whole")
        << "png" << "p25.png" << QSize(3000, 2000) << QString();
    QTest::newRow("a PNG larger than is held, read smaller")
        << "large png" << "p26.png" << QSize(8000, 6100) << QString();
    QTest::newRow("a PNG of 60,000 × 60,000 refused")
        << "huge png" << "p27.png" << QSize()
        << "The image has 60000 × 60000 pixels, more than the 1000 million pixels a page may have.";
    QTest::newRow("a PNG cut short")
        << "cut png" << "p28.png" << QSize(1200, 1600)
        << "The image is incomplete: its file ends after";
    QTest::newRow("a JPEG cut short")
        << "cut jpeg" << "p29.jpg" << QSize(1200, 1600)
        << "The image is incomplete: its file ends before the picture does.";
#ifdef Q_OS_UNIX
    QTest::newRow("a named pipe called page.png")
        << "pipe" << "page.png" << QSize() << "is a pipe or a socket, not a file";
    QTest::newRow("a link in the folder to /dev/zero")
        << "link" << "zero.png" << QSize() << "lies outside the folder of the chant file";
    QTest::newRow("/dev/zero") << "" << "/dev/zero" << QSize()
                               << "lies outside the folder of the chant file";
    QTest::newRow("/proc/self/mem") << "" << "/proc/self/mem" << QSize()
                                    << "lies outside the folder of the chant file";
#endif
    QTest::newRow("../../etc/passwd") << "" << "../../etc/passwd" << QSize()
                                      << "lies outside the folder of the chant file";
}

void TestUiFacsimile::pagesFromElsewhereWithinBounds() {
    QFETCH(QString, kind);
    QFETCH(QString, image);
    QFETCH(QSize, shown);
    QFETCH(QString, note);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(image);
    if (kind == QLatin1String("png")) {
        QVERIFY(manuscriptPage(3000, 2000).save(path));
    } else if (kind == QLatin1String("large png")) {
        // Just over the pixels held: read at half its size, a row at a time.
        QVERIFY(writeRuledPng(path, 8000, 6100));
    } else if (kind == QLatin1String("huge png")) {
        QVERIFY(writeRuledPng(path, 60000, 60000, 2));
    } else if (kind == QLatin1String("cut png") || kind == QLatin1String("cut jpeg")) {
        // A photographed page has grain: its file is large, as a scan's is.
        QImage page = manuscriptPage(1200, 1600);
        QRandomGenerator grain(359);
        for (int y = 0; y < page.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
            for (int x = 0; x < page.width(); ++x) {
                const int d = grain.bounded(-12, 13);
                row[x] = qRgb(qBound(0, qRed(row[x]) + d, 255), qBound(0, qGreen(row[x]) + d, 255),
                              qBound(0, qBlue(row[x]) + d, 255));
            }
        }
        const QByteArray whole = encoded(page, kind == QLatin1String("cut png") ? "PNG" : "JPEG");
        QVERIFY(chanttest::writeFile(path, whole.left(whole.size() * 6 / 10)));
#ifdef Q_OS_UNIX
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
#endif
    }
    Chant chant = chanttest::chantWithTypes(QStringLiteral("Ad te levavi"), {{1}, {2}});
    const QString file = folder.filePath(QStringLiteral("csg-0359.cht"));
    QString error;
    QVERIFY2(writeChantFile(file, {chant}, chanttest::smallCatalogue(), &error), qPrintable(error));
    // Someone else's facsimile file, as written by hand.
    QVERIFY(chanttest::writeFile(facsimilePathFor(file),
                                 "chant-entry facsimile 1\nchant 1\npage \"" + image.toUtf8() +
                                     "\" 0 0 \"p. 25\"\nzone 1 10 10 50 50 syllable 1\n"));
    QElapsedTimer timer;
    timer.start();
    Started s(chanttest::Catalogue::Small, folder.filePath(QStringLiteral("data")), {file});
    QCOMPARE(s.chants().chant(1).facsimile.pages.size(), size_t(1));
    FacsimileWindow* window = openFacsimile(s);
    QVERIFY(window);
    PageView* view = window->pageView();
    PageImages& images = s.program->facsimileWindows()->images();
    const QString location = s.chants().chant(1).facsimile.pages.front().image;
    QVERIFY(QTest::qWaitFor([&] { return !images.image(location).loading; }, 30000));
    QTRY_VERIFY(!view->note().startsWith(QStringLiteral("Loading")));
    QCOMPARE(view->hasImage(), !shown.isEmpty());
    if (!shown.isEmpty()) {
        QCOMPARE(view->pageSize(), shown);
        QVERIFY(images.image(location).image->byteCount() <= kMaxDecodedPixels * 4 * 3 / 2);
    }
    if (note.isEmpty())
        QVERIFY2(view->note().isEmpty(), qPrintable(view->note()));
    else
        QVERIFY2(view->note().contains(note), qPrintable(view->note()));
    // The page and its zone are kept whatever became of the image.
    QCOMPARE(s.chants().chant(1).syllable(1).zone, (ImageZone{10, 10, 50, 50, 1}));
    QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));
}

#ifdef Q_OS_UNIX
// Add Images of a named pipe called page.png: the program does not wait on it, says it is
// no file, and adds no page.
void TestUiFacsimile::addImagesOfAPipeDoesNotWait() {
    Started s({chanttest::chantWithTypes(QStringLiteral("Ad te"), {{1}})});
    const QString pipe = s.path(QStringLiteral("chants/page.png"));
    QVERIFY(QDir().mkpath(QFileInfo(pipe).absolutePath()));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    FacsimileWindow* window = openFacsimile(s);
    QVERIFY(window);
    s.prompter.openPaths.enqueue(pipe);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(toolButton(window, QStringLiteral("Add Images...")), Qt::LeftButton);
    // The window's thread came back at once; the answer follows.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(s.prompter.messages.size(), 1, 10000);
    QVERIFY2(s.prompter.messages.front().contains(QStringLiteral("is a pipe or a socket, not a file")),
             qPrintable(s.prompter.messages.front()));
    QCOMPARE(window->pageList()->count(), 0);
}
#else
void TestUiFacsimile::addImagesOfAPipeDoesNotWait() { QSKIP("named pipes are a Unix thing"); }
#endif

// A drag wholly in the grey margin around the page, or one of a pixel or two, changes no
// zone; a drag over the page's edge makes the zone of the part on the page.
void TestUiFacsimile::dragInTheMarginChangesNothing() {
    Started s({chanttest::chantWithTypes(QStringLiteral("Ad te"), {{1}, {2}})});
    const QString image = s.path(QStringLiteral("chants/p25.png"));
    QVERIFY(QDir().mkpath(QFileInfo(image).absolutePath()));
    QVERIFY(manuscriptPage(400, 300).save(image));
    FacsimileWindow* window = openFacsimile(s);
    QVERIFY(window);
    addImage(s, window, image);
    // Zoomed out with the minus key: the page lies in a grey margin on every side.
    PageView* view = window->pageView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().center());
    QTRY_COMPARE(QApplication::focusWidget(), view);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(view, Qt::Key_Minus);
    clickSyllable(s, 1);
    auto drag = [&](QPointF fromPage, QPointF toPage) {
        const QPoint from = view->pageToView(fromPage).toPoint();
        const QPoint to = view->pageToView(toPage).toPoint();
        QVERIFY(view->viewport()->rect().contains(from) && view->viewport()->rect().contains(to));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(view->viewport(), (from + to) / 2);
        QTest::mouseMove(view->viewport(), to);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
    };
    drag(QPointF(50, 40), QPointF(200, 150));
    const ImageZone zone = s.chants().chant(1).syllable(1).zone;
    QVERIFY(zone.isSet());
    const QString lastStep = s.program->document.history().undoName();
    // Left of the page, wholly in the margin.
    const qreal margin = view->pageToView(QPointF(0, 0)).x() / view->zoom();
    QVERIFY2(margin > 8, qPrintable(QString::number(margin)));
    drag(QPointF(-margin * 0.9, 20), QPointF(-margin * 0.2, 120));
    QCOMPARE(s.chants().chant(1).syllable(1).zone, zone);
    QCOMPARE(s.program->document.history().undoName(), lastStep);
    // A drag of two pixels on the page makes no zone either.
    drag(QPointF(100, 100), QPointF(102, 102));
    QCOMPARE(s.chants().chant(1).syllable(1).zone, zone);
    // Over the left edge: what lies on the page.
    drag(QPointF(-margin * 0.5, 20), QPointF(60, 120));
    const ImageZone cut = s.chants().chant(1).syllable(1).zone;
    QCOMPARE(cut.x, 0);
    QVERIFY(cut.width > 50 && cut.width <= 62);
}

// A server that sends its manifest a few bytes at a time, never finishing: the hint shows
// how much came, and Cancel Fetch (or Esc) ends it with nothing added.
void TestUiFacsimile::slowManifestShowsProgressAndIsCancelled() {
    QTcpServer slow;
    QVERIFY(slow.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> sockets;
    QTimer drip;
    connect(&slow, &QTcpServer::newConnection, &slow, [&] {
        while (QTcpSocket* socket = slow.nextPendingConnection()) {
            sockets.append(socket);
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n{\"type\": ");
        }
    });
    connect(&drip, &QTimer::timeout, &slow, [&] {
        for (QTcpSocket* socket : sockets)
            socket->write(QByteArray(2048, ' '));
    });
    drip.start(100);
    const QString manifest = QStringLiteral("http://127.0.0.1:%1/slow/manifest.json").arg(slow.serverPort());
    Started s({chanttest::chantWithTypes(QStringLiteral("Ad te"), {{1}})});
    FacsimileWindow* window = openFacsimile(s);
    QVERIFY(window);
    s.prompter.inputs.enqueue(manifest);
    QTest::mouseClick(toolButton(window, QStringLiteral("Add IIIF Manifest...")), Qt::LeftButton);
    QToolButton* cancel = toolButton(window, QStringLiteral("Cancel Fetch"));
    QVERIFY(cancel);
    QTRY_VERIFY(cancel->isVisible());
    QLabel* hint = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("Fetching")))
            hint = label;
    }
    QVERIFY(hint);
    QTRY_VERIFY_WITH_TIMEOUT(hint->text().contains(QStringLiteral(" of 976 kB")), 10000);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(s.prompter.messages.size(), 1, 10000);
    QVERIFY2(s.prompter.messages.front().contains(QStringLiteral("cancelled")),
             qPrintable(s.prompter.messages.front()));
    QTRY_VERIFY(!cancel->isVisible());
    QCOMPARE(window->pageList()->count(), 0);
}

// What is refused does not stay in the disk cache to be refused again: a body that is no
// manifest, and one larger than a manifest may be (said so by its length, not fetched).
void TestUiFacsimile::refusedManifestIsNotCached_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("toldLength");  // empty: the body's
    QTest::addColumn<QString>("says");
    QTest::newRow("a megabyte that is no manifest")
        << QByteArray("{\"type\": \"Collection\", \"x\": \"" + QByteArray(1 << 20, 'x') + "\"}")
        << QByteArray() << "not Manifest";
    QTest::newRow("a length beyond what a manifest may be")
        << QByteArray("{}") << QByteArray("300000000") << "larger than 64 MB";
}

void TestUiFacsimile::refusedManifestIsNotCached() {
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, toldLength);
    QFETCH(QString, says);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const bool lie = !toldLength.isEmpty();
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
                socket->readAll();
                const QByteArray length = lie ? toldLength : QByteArray::number(body.size());
                socket->write("HTTP/1.1 200 OK\r\nCache-Control: max-age=86400\r\nContent-Length: " +
                              length + "\r\n\r\n" + body);
                if (!lie)
                    socket->disconnectFromHost();
            });
        }
    });
    const QString manifest = QStringLiteral("http://127.0.0.1:%1/m.json").arg(server.serverPort());
    Started s({chanttest::chantWithTypes(QStringLiteral("Ad te"), {{1}})});
    FacsimileWindow* window = openFacsimile(s);
    QVERIFY(window);
    s.prompter.inputs.enqueue(manifest);
    QTest::mouseClick(toolButton(window, QStringLiteral("Add IIIF Manifest...")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(s.prompter.messages.size(), 1, 20000);
    QVERIFY2(s.prompter.messages.front().contains(says), qPrintable(s.prompter.messages.front()));
    QNetworkDiskCache cache;
    cache.setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                            QStringLiteral("/facsimile"));
    QTRY_VERIFY(!cache.metaData(QUrl(manifest)).isValid());
}

// A large page being read and cut into tiles when the program ends: the workers stop at
// once, and nothing is handed back.
void TestUiFacsimile::workersStopWhenAsked() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("p26.png"));
    QVERIFY(writeRuledPng(path, 8000, 6100));
    auto images = std::make_unique<PageImages>();
    QVERIFY(images->image(path).loading);
    QTest::qWait(200);
    QElapsedTimer timer;
    timer.start();
    images.reset();
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
}

// Someone else's facsimile file (of a later version) beside the chants: the chants open
// without it, and a save keeps it aside under another name, says where, and removes
// nothing.
void TestUiFacsimile::unreadableFacsimileIsKeptAsideBySave() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("ad-te.cht"));
    QString error;
    QVERIFY2(writeChantFile(file, {chanttest::chantWithTypes(QStringLiteral("Ad te"), {{1}, {2}})},
                            chanttest::smallCatalogue(), &error),
             qPrintable(error));
    const QByteArray theirs = "chant-entry facsimile 2\nchant 1\nregion 1 0 0 10 10 syllable 1\n";
    QVERIFY(chanttest::writeFile(facsimilePathFor(file), theirs));
    Started s(chanttest::Catalogue::Small, folder.filePath(QStringLiteral("data")), {file});
    QCOMPARE(s.prompter.messages.size(), 1);
    QVERIFY2(s.prompter.messages.front().startsWith(QStringLiteral("The facsimile could not be read.")),
             qPrintable(s.prompter.messages.front()));
    s.prompter.savePaths.enqueue(file);
    QVERIFY(chanttest::chooseWithMouse(s.frame(), QStringLiteral("File"), QStringLiteral("Save As")));
    const QString aside = facsimilePathFor(file) + QStringLiteral(".unreadable");
    QTRY_VERIFY(QFileInfo::exists(aside));
    QCOMPARE(chanttest::fileBytes(aside), theirs);
    QVERIFY2(s.prompter.messages.join(QLatin1Char('|')).contains(aside),
             qPrintable(s.prompter.messages.join(QLatin1Char('|'))));
    // The chants have no facsimile of their own: none is written, and theirs is not lost.
    QVERIFY(!QFileInfo::exists(facsimilePathFor(file)));
    QVERIFY(QFileInfo(file).isFile());
}

}  // namespace test_ui_facsimile

QTEST_MAIN(test_ui_facsimile::TestUiFacsimile)
#include "test_ui_facsimile.moc"

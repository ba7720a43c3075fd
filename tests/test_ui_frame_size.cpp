// The frame as it opens: on a 1600 x 1200 screen it shows the data-entry window with the
// whole palette of the shipped catalogue without scrolling, and no palette row wraps; on
// a smaller screen it opens maximized. The test runs on an off-screen display of the size
// it names (CHANT_TEST_SCREEN, 1600x1200 unless told otherwise).
#include "support/quiet_messages.h"
#include "catalogue/palette.h"
#include "entry/ui/data_entry_window.h"
#include "program_fixture.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

namespace test_ui_frame_size {

using namespace chant;
using namespace chanttest;

namespace {

QSize screenAsked() {
    const QString asked = qEnvironmentVariable("CHANT_TEST_SCREEN", QStringLiteral("1600x1200"));
    const QStringList parts = asked.split(QLatin1Char('x'));
    return QSize(parts.value(0).toInt(), parts.value(1).toInt());
}

bool onSmallScreen() { return screenAsked().width() < 1600; }

}  // namespace

class TestUiFrameSize : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeWindowAndPaletteWithoutScrolling();
    void maximizedOnASmallScreen();
};

void TestUiFrameSize::initTestCase() {
    installQuietMessageHandler();
    QCOMPARE(QGuiApplication::primaryScreen()->size(), screenAsked());
}

void TestUiFrameSize::wholeWindowAndPaletteWithoutScrolling() {
    if (onSmallScreen())
        QSKIP("run on the large screen");
    Started s(Catalogue::Shipped);
    QVERIFY(s.program);
    QVERIFY(!s.frame()->isMaximized());
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(s.frame()->frameGeometry()));

    QMdiArea* area = s.frame()->mdiArea();
    QMdiSubWindow* child = area->subWindowList().first();
    QVERIFY(area->viewport()->rect().contains(child->geometry()));
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(area->verticalScrollBar()->maximum(), 0);

    // Every glyph button and name inside the window, each type's buttons on its name's row.
    const DataEntryWindow* form = s.form();
    const PaletteLayout& palette = form->palette();
    QCOMPARE(palette.labels.size(), size_t(s.program->catalogue.neumeTypeCount));
    QVERIFY(palette.rowButtons > 5);  // the shipped catalogue has longer rows
    for (int j = 1; j <= palette.buttonCount(); ++j) {
        QPushButton* button = form->paletteButton(j);
        QVERIFY(form->rect().contains(button->geometry()));
        const PaletteButton& place = palette.buttons[static_cast<size_t>(j - 1)];
        QCOMPARE(place.top, palette.labels[static_cast<size_t>(place.type - 1)].top);
    }
    for (int t = 1; t <= s.program->catalogue.neumeTypeCount; ++t) {
        auto* label = form->findChild<QLabel*>(QStringLiteral("Label8(%1)").arg(t));
        QVERIFY(label);
        QVERIFY(form->rect().contains(label->geometry()));
    }
}

void TestUiFrameSize::maximizedOnASmallScreen() {
    if (!onSmallScreen()) {
        // Runs itself again on a screen of 800 x 600.
        QProcess self;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CHANT_TEST_SCREEN"), QStringLiteral("800x600"));
        self.setProcessEnvironment(environment);
        self.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("test_ui_frame_size"), QStringLiteral("maximizedOnASmallScreen")});
        QVERIFY(self.waitForFinished(60000));
        QVERIFY2(self.exitCode() == 0, self.readAllStandardOutput().constData());
        return;
    }
    Started s(Catalogue::Shipped);
    QVERIFY(s.program);
    QTRY_VERIFY(s.frame()->windowState() & Qt::WindowMaximized);
}

// The test's own main, entered in the test program's table like the others (see
// support/grouped_tests.h): it makes an off-screen display of the size asked for before
// the application starts.
static int frameSizeMain(int argc, char* argv[]) {
    QTemporaryDir folder;
    const QSize screen = screenAsked();
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                              "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(screen.width())
                   .arg(screen.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    TestUiFrameSize test;
    return QTest::qExec(&test, argc, argv);
}
[[maybe_unused]] static const bool frameSizeRegistered =
    chanttest::registerTestMain(__FILE__, frameSizeMain);

}  // namespace test_ui_frame_size

#include "test_ui_frame_size.moc"

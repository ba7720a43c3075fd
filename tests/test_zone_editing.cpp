// Zones as the facsimile window edits them: the zone under a point (a neume's before its
// syllable's), rectangles cut to the page, and pages removed with their zones while the
// zones of later pages keep their pages.
#include "facsimile/zone_editing.h"

#include <QtTest>

namespace test_zone_editing {

using namespace chant;

namespace {

// Two syllables of two neumes each on two pages: syllable 1 and its first neume on page 1,
// syllable 2 on page 2.
Chant twoPageChant() {
    // Each syllable gets two neumes but no zones of its own. Both pages measure 1000 by 800.
    Chant chant;
    for (int s = 0; s < 2; ++s) {
        Syllable syllable;
        syllable.neumes.resize(2);
        chant.syllables.push_back(syllable);
    }
    chant.facsimile.pages = {{QStringLiteral("/scans/p1.png"), QStringLiteral("p. 1"), 1000, 800},
                             {QStringLiteral("/scans/p2.png"), QStringLiteral("p. 2"), 1000, 800}};
    // As these tests use ImageZone, its fields are x, y, width, height and a 1-based page number.
    // Syllable 1 covers x 100 to 300 and y 100 to 200, and its first neume covers x 120 to 160 and
    // y 110 to 150.
    chant.syllable(1).zone = ImageZone{100, 100, 200, 100, 1};
    chant.syllable(1).neume(1).zone = ImageZone{120, 110, 40, 40, 1};
    chant.syllable(2).zone = ImageZone{100, 100, 200, 100, 2};
    return chant;
}

}  // namespace

class TestZoneEditing : public QObject {
    Q_OBJECT
private slots:
    void zoneUnderAPoint_data();
    void zoneUnderAPoint();
    void rectangleCutToThePage_data();
    void rectangleCutToThePage();
    void removingAPage();
    void zonesOnlyOnPagesThatExist();
};

void TestZoneEditing::zoneUnderAPoint_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QPoint>("point");
    // A neume of 0 means the zone found belongs to the syllable itself.
    QTest::addColumn<int>("syllable");  // 0: none
    QTest::addColumn<int>("neume");
    QTest::newRow("inside the neume") << 1 << QPoint(130, 120) << 1 << 1;
    QTest::newRow("inside the syllable only") << 1 << QPoint(250, 150) << 1 << 0;
    QTest::newRow("outside every zone") << 1 << QPoint(50, 50) << 0 << 0;
    QTest::newRow("same place on the other page") << 2 << QPoint(130, 120) << 2 << 0;
    QTest::newRow("no such page") << 3 << QPoint(130, 120) << 0 << 0;
}

void TestZoneEditing::zoneUnderAPoint() {
    QFETCH(int, page);
    QFETCH(QPoint, point);
    QFETCH(int, syllable);
    QFETCH(int, neume);
    // The point (130, 120) lies in both syllable 1's zone and its first neume's zone, and the
    // neume wins. On page 2 the same point finds syllable 2, and on page 3, which does not exist,
    // it finds nothing.
    const std::optional<PlacedZone> found = zoneAt(twoPageChant(), page, point);
    QCOMPARE(found.has_value(), syllable > 0);
    if (found)
        QCOMPARE(found->owner, (ZoneOwner{syllable, neume}));
}

// Rectangles are cut to the 1000 by 800 page. For example, y 790 with height 50 is cut to height
// 10. A zone that is too thin after cutting is dropped: "grazing the corner" cuts to 2 by 2 and
// gives no zone, while 10 by 10 is kept.
void TestZoneEditing::rectangleCutToThePage_data() {
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("zone");
    QTest::newRow("inside") << QRect(10, 20, 30, 40) << QRect(10, 20, 30, 40);
    QTest::newRow("over the bottom edge") << QRect(10, 790, 20, 50) << QRect(10, 790, 20, 10);
    QTest::newRow("over the right edge") << QRect(990, 10, 50, 10) << QRect(990, 10, 10, 10);
    QTest::newRow("left of the page") << QRect(-20, 10, 30, 10) << QRect(0, 10, 10, 10);
    QTest::newRow("a click, no drag") << QRect(5, 5, 0, 0) << QRect();
    QTest::newRow("smaller than a few pixels") << QRect(5, 5, 3, 40) << QRect();
    QTest::newRow("wholly in the margin above") << QRect(10, -60, 40, 50) << QRect();
    QTest::newRow("wholly in the margin left") << QRect(-80, 10, 70, 30) << QRect();
    QTest::newRow("wholly right of the page") << QRect(1010, 10, 40, 30) << QRect();
    QTest::newRow("grazing the corner") << QRect(-50, -50, 52, 52) << QRect();
}

void TestZoneEditing::rectangleCutToThePage() {
    QFETCH(QRect, rect);
    QFETCH(QRect, zone);
    const Chant chant = twoPageChant();
    // The page number passed in is stored in the zone, while the page record supplies the size to
    // cut to.
    const std::optional<ImageZone> made = zoneOfRect(rect, 1, chant.facsimile.pages.front());
    QCOMPARE(made.has_value(), !zone.isNull());
    if (made) {
        QCOMPARE(made->page, qint16(1));
        QCOMPARE(rectOf(*made), zone);
    }
}

void TestZoneEditing::removingAPage() {
    Chant chant = twoPageChant();
    // Removing page 1 clears the zones that were on it and moves the zones on page 2 down to page
    // 1.
    QVERIFY(removePage(chant, 1));
    QCOMPARE(chant.facsimile.pages.size(), size_t(1));
    QCOMPARE(chant.facsimile.pages.front().label, QStringLiteral("p. 2"));
    QVERIFY(!chant.syllable(1).zone.isSet());
    QVERIFY(!chant.syllable(1).neume(1).zone.isSet());
    QCOMPARE(chant.syllable(2).zone.page, qint16(1));
    // Only one page is left, so there is no page 2 to remove any more.
    QVERIFY(!removePage(chant, 2));
}

void TestZoneEditing::zonesOnlyOnPagesThatExist() {
    Chant chant = twoPageChant();
    // setZone refuses a zone on page 3, which does not exist, and refuses syllable 3, which the
    // chant does not have.
    QVERIFY(!setZone(chant, {1, 2}, ImageZone{1, 1, 5, 5, 3}));
    QVERIFY(!setZone(chant, {3, 0}, ImageZone{1, 1, 5, 5, 1}));
    QVERIFY(setZone(chant, {1, 2}, ImageZone{1, 1, 5, 5, 2}));
    // After this, page 2 holds syllable 2's zone and the new zone of syllable 1's second neume.
    QCOMPARE(zonesOnPage(chant, 2).size(), size_t(2));
    QVERIFY(removeZone(chant, {1, 2}));
    // The zone is already gone, so a second removal reports false.
    QVERIFY(!removeZone(chant, {1, 2}));
}

}  // namespace test_zone_editing

QTEST_GUILESS_MAIN(test_zone_editing::TestZoneEditing)
#include "test_zone_editing.moc"

// The catalogue that ships with the program and the neume font it names: the catalogue
// reads, the font registers under the catalogue's font name, and every glyph code the
// catalogue uses draws a shape of its own that fits the program's rows.
#include "catalogue/catalogue_loader.h"
#include "catalogue/font_registry.h"
#include "catalogue/neume_catalogue.h"
#include "files/chant_file.h"
#include "support/support.h"

#include <QFile>
#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <set>

namespace test_neume_font {

using namespace chant;

namespace {

// The font size at which the program draws a glyph, and the step between neumes.
constexpr double kGlyphPoints = 12.0;
constexpr double kNeumeStepTwips = 400.0;
constexpr double kTwipsPerPoint = 20.0;

NeumeCatalogue shippedCatalogue() {
    NeumeCatalogue catalogue;
    ReadError error;
    if (!readCatalogueFile(chanttest::shippedCataloguePath(), catalogue, &error))
        qWarning("%s", qPrintable(error.toString()));
    return catalogue;
}

// Every non-zero glyph code of the catalogue, with one "type/variant" that uses it.
std::map<int, QString> usedGlyphCodes(const NeumeCatalogue& catalogue) {
    std::map<int, QString> codes;
    for (int t = 1; t <= catalogue.neumeTypeCount; ++t) {
        for (int v = NeumeCatalogue::kMinVariant; v <= NeumeCatalogue::kMaxVariant; ++v) {
            const int code = catalogue.glyphCode(glyphVariant(v), t);
            if (code != 0)
                codes.emplace(code, QStringLiteral("%1/%2").arg(catalogue.neumeName(t)).arg(v));
        }
    }
    return codes;
}

QRawFont neumeFont(const QString& family, double pixelSize) {
    QFont font(family);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPixelSize(qRound(pixelSize));
    return QRawFont::fromFont(font);
}

QPainterPath glyphOutline(const QRawFont& font, int code) {
    const QList<quint32> indexes = font.glyphIndexesForString(QString(QChar(code)));
    return indexes.isEmpty() ? QPainterPath() : font.pathForGlyph(indexes.first());
}

}  // namespace

class NeumeFontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void catalogueFileIsOneItemALine();
    void catalogueReadsWithTypesOfEveryKind();
    void firstNoteGroupsHaveTheirTypes();
    void templatesHaveKnownPositionsAndLengths();
    void registeringGivesTheCatalogueFont();
    void everyGlyphCodeIsDrawn();
    void glyphsFitTheirRowAndStep();
    void episemaMarkIsDrawn();
    void fontsBesideTheProgramAreRegistered();
    void sampleChantReadsWithTheCatalogue();

private:
    NeumeCatalogue catalogue_;
    QString family_;
};

void NeumeFontTest::initTestCase() {
    catalogue_ = shippedCatalogue();
    QVERIFY2(catalogue_.neumeTypeCount > 0, "the shipped catalogue does not read");
    const QStringList families = registerNeumeFonts(QString());
    QVERIFY2(families.contains(catalogue_.glyphFontName),
             qPrintable(families.join(QLatin1String(", "))));
    family_ = catalogue_.glyphFontName;
}

void NeumeFontTest::catalogueFileIsOneItemALine() {
    QFile file(chanttest::shippedCataloguePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.endsWith("\r\n"));
    const QList<QByteArray> lines = data.left(data.size() - 2).split('\n');
    static const QRegularExpression item(QStringLiteral("^(-?[0-9]+|\"[^\"]*\")$"));
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        QVERIFY2(i == lines.size() - 1 || line.endsWith('\r'),
                 qPrintable(QStringLiteral("line %1 does not end in CR LF").arg(i + 1)));
        line.chop(line.endsWith('\r') ? 1 : 0);
        QVERIFY2(item.match(QString::fromLatin1(line)).hasMatch(),
                 qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(line)));
    }
}

void NeumeFontTest::catalogueReadsWithTypesOfEveryKind() {
    QVERIFY(catalogue_.neumeTypeCount >= 20);
    int liquescent = 0, quilisma = 0, plainDetails = 0, namedDetails = 0;
    bool namedWithoutGlyph = false;
    for (int t = 1; t <= catalogue_.neumeTypeCount; ++t) {
        QVERIFY2(catalogue_.glyphCode(GlyphVariant::Plain, t) > 0, qPrintable(catalogue_.neumeName(t)));
        QCOMPARE(catalogue_.findType(catalogue_.neumeName(t)), qint16(t));  // names unique
        liquescent += catalogue_.glyphCode(GlyphVariant::Liquescent, t) > 0;
        quilisma += catalogue_.glyphCode(GlyphVariant::Quilisma, t) > 0;
        plainDetails += catalogue_.glyphCode(GlyphVariant::Celeriter, t) > 0 &&
                        catalogue_.glyphCode(GlyphVariant::Long, t) > 0;
        namedDetails += catalogue_.detailCount(t) > 0;
        for (int k = 1; k <= catalogue_.detailCount(t); ++k)
            namedWithoutGlyph |= catalogue_.glyphCode(glyphVariant(k + 4), t) == 0;
    }
    QVERIFY(liquescent >= 5);
    QVERIFY(quilisma >= 3);
    QVERIFY(plainDetails >= 5);
    QVERIFY(namedDetails >= 5);
    // A named detail without its own glyph is drawn as the plain glyph with its name.
    QVERIFY(namedWithoutGlyph);
    const int joined = catalogue_.findType(QStringLiteral("clivis"));
    bool hasJoined = false;
    for (int k = 1; k <= catalogue_.detailCount(joined); ++k)
        hasJoined |= catalogue_.detailName(k, joined) == QLatin1String("joined");
    QVERIFY(hasJoined);
}

void NeumeFontTest::firstNoteGroupsHaveTheirTypes() {
    for (const char* name : {"virga", "virgaStrata", "pressusMaior", "punctum", "tractulus",
                             "gravis"})
        QVERIFY2(catalogue_.findType(QString::fromLatin1(name)) > 0, name);
    auto anyName = [this](auto test) {
        for (int t = 1; t <= catalogue_.neumeTypeCount; ++t) {
            if (test(catalogue_.neumeName(t)))
                return true;
        }
        return false;
    };
    QVERIFY(anyName([](const QString& n) { return n.startsWith(QLatin1String("climacus")); }));
    QVERIFY(anyName([](const QString& n) { return n.startsWith(QLatin1String("scandicus")); }));
    // Outside the names tested before them, so that their own tests decide.
    auto compound = [](const char* part) {
        return [part](const QString& n) {
            return n.contains(QLatin1String(part)) && !n.startsWith(QLatin1String("climacus"))
                   && !n.startsWith(QLatin1String("scandicus"));
        };
    };
    QVERIFY(anyName(compound("Cumbi")));
    QVERIFY(anyName(compound("Praebip")));
}

void NeumeFontTest::templatesHaveKnownPositionsAndLengths() {
    for (int t = 1; t <= catalogue_.neumeTypeCount; ++t) {
        const Neume neume = catalogue_.neumeTemplate(t);
        const QString name = catalogue_.neumeName(t);
        QVERIFY2(neume.noteCount() >= 1, qPrintable(name));
        for (int j = 1; j <= neume.noteCount(); ++j) {
            const int relPos = vocabularyIndex(neume.note(j).relPos);
            QVERIFY2(relPos >= 0, qPrintable(QStringLiteral("%1 note %2").arg(name).arg(j)));
            for (int k = 1; k <= catalogue_.detailCount(t); ++k) {
                const int length = vocabularyIndex(catalogue_.detailPattern(j, k, t));
                QVERIFY2(length >= 0,
                         qPrintable(QStringLiteral("%1 detail %2 note %3").arg(name).arg(k).arg(j)));
            }
        }
    }
}

void NeumeFontTest::registeringGivesTheCatalogueFont() {
    QCOMPARE(catalogue_.glyphFontName, QStringLiteral("Sangall Neumes"));
    const QRawFont font = neumeFont(family_, 100);
    QVERIFY(font.isValid());
    QCOMPARE(font.familyName(), family_);
    // A second registration finds the same family and adds nothing.
    QCOMPARE(registerNeumeFonts(QString()), QStringList{family_});
}

void NeumeFontTest::everyGlyphCodeIsDrawn() {
    const QRawFont font = neumeFont(family_, 200);
    QVERIFY(font.isValid());
    const auto codes = usedGlyphCodes(catalogue_);
    QVERIFY(!codes.empty());
    std::set<QString> outlines;  // each code draws a shape of its own
    for (const auto& [code, use] : codes) {
        const QString where = QStringLiteral("code %1 (%2)").arg(code).arg(use);
        // Printable Latin-1, and none of the characters the program's files and buttons
        // treat specially.
        QVERIFY2((code >= 33 && code <= 126) || (code >= 161 && code <= 255), qPrintable(where));
        QVERIFY2(code != '"' && code != ',' && code != '&' && code != 'd' && code != 0xAD,
                 qPrintable(where));
        QVERIFY2(font.supportsCharacter(QChar(code)), qPrintable(where));
        const QPainterPath outline = glyphOutline(font, code);
        QVERIFY2(!outline.isEmpty() && outline.boundingRect().width() > 1, qPrintable(where));
        QString signature;
        QDebug(&signature) << outline;
        QVERIFY2(outlines.insert(signature).second,
                 qPrintable(where + QLatin1String(" draws the same shape as another code")));
    }
}

void NeumeFontTest::glyphsFitTheirRowAndStep() {
    // At a pixel size of 1000 one pixel is one unit of the em. The program draws a glyph
    // with the top of its text cell at the row's y and the next neume 400 twips further
    // right, so a glyph must lie inside its cell and be narrower than that step.
    constexpr double em = 1000.0;
    const QRawFont font = neumeFont(family_, em);
    const double maxWidth = kNeumeStepTwips / (kGlyphPoints * kTwipsPerPoint) * em;
    for (const auto& [code, use] : usedGlyphCodes(catalogue_)) {
        const QRectF box = glyphOutline(font, code).boundingRect();
        const QString where = QStringLiteral("code %1 (%2): %3 %4 %5 %6")
                                  .arg(code).arg(use).arg(box.left()).arg(box.top())
                                  .arg(box.width()).arg(box.height());
        QVERIFY2(box.top() >= -font.ascent() && box.bottom() <= font.descent(), qPrintable(where));
        QVERIFY2(box.left() >= 0 && box.width() < maxWidth, qPrintable(where));
    }
}

void NeumeFontTest::episemaMarkIsDrawn() {
    // The program marks an episema with the "d" of the neume font, drawn at 10 points from
    // 200 twips right of the neume and 140 twips above it: the mark must stand above the
    // top of the neume's cell and over the neume, left of its own origin.
    constexpr double em = 1000.0;
    const QRawFont font = neumeFont(family_, em);
    QVERIFY(font.supportsCharacter(QLatin1Char('d')));
    const QRectF mark = glyphOutline(font, 'd').boundingRect();
    QVERIFY(!mark.isEmpty());
    const double twipsPerUnit = 10.0 * kTwipsPerPoint / em;
    // Relative to the neume's cell: the mark's cell starts 140 twips higher and 200 to the right.
    const double top = -140.0 + (font.ascent() + mark.top()) * twipsPerUnit;
    const double bottom = -140.0 + (font.ascent() + mark.bottom()) * twipsPerUnit;
    const double left = 200.0 + mark.left() * twipsPerUnit;
    const double right = 200.0 + mark.right() * twipsPerUnit;
    QVERIFY2(bottom <= 20.0 && top >= -60.0, qPrintable(QStringLiteral("%1..%2").arg(top).arg(bottom)));
    QVERIFY2(left >= 0.0 && right <= 200.0, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
}

void NeumeFontTest::fontsBesideTheProgramAreRegistered() {
    QTemporaryDir appDir;
    QVERIFY(appDir.isValid());
    QVERIFY(QFile::copy(chanttest::dataPath(QStringLiteral("fonts/ChantTestNeumes.otf")),
                        appDir.filePath(QStringLiteral("ChantTestNeumes.otf"))));
    // A file that only looks like a font is passed over.
    QFile broken(appDir.filePath(QStringLiteral("broken.ttf")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is no font");
    broken.close();
    // Other files are not looked at.
    QFile other(appDir.filePath(QStringLiteral("neumes.dat")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("broken\\.ttf")));
    const QStringList families = registerNeumeFonts(appDir.path());
    QCOMPARE(families, (QStringList{family_, QStringLiteral("Chant Test Neumes")}));

    const QRawFont font = neumeFont(QStringLiteral("Chant Test Neumes"), 100);
    QCOMPARE(font.familyName(), QStringLiteral("Chant Test Neumes"));
    QVERIFY(font.supportsCharacter(QLatin1Char('A')));
    QVERIFY(!font.supportsCharacter(QChar(catalogue_.glyphCode(GlyphVariant::Plain, 1))));
}

void NeumeFontTest::sampleChantReadsWithTheCatalogue() {
    // The sample chant that ships for users names only types and details of the shipped
    // catalogue, and the program writes it back byte for byte.
    const QString path = QStringLiteral(CHANT_SOURCE_DIR "/resources/samples/kyrie.cht");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    std::vector<Chant> chants;
    QStringList messages;
    ReadError error;
    QVERIFY2(parseChants(bytes, path, catalogue_, chants,
                         [&messages](const QString& m) { messages.append(m); }, &error),
             qPrintable(error.toString()));
    QCOMPARE(messages, QStringList());
    QCOMPARE(chants.size(), size_t(1));
    int verses = 0;
    bool liquescent = false, quilisma = false, namedDetail = false;
    for (const Syllable& syllable : chants.front().syllables) {
        verses += syllable.verse;
        for (const Neume& neume : syllable.neumes) {
            QVERIFY(catalogue_.hasType(neume.typeIndex));
            liquescent |= neume.liquescent;
            quilisma |= neume.quilisma;
            namedDetail |= neume.detailKind == DetailKind::Code && neume.details.toInt() >= 5;
        }
    }
    QCOMPARE(verses, 3);
    QVERIFY(liquescent && quilisma && namedDetail);
    QCOMPARE(serializeChants(chants, catalogue_), bytes);
}

}  // namespace test_neume_font

QTEST_MAIN(test_neume_font::NeumeFontTest)
#include "test_neume_font.moc"

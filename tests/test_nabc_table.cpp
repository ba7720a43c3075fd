// NABC glyph descriptors and the NABC table: reading descriptors into canonical keys, the
// table's format and its errors (file, line, what), the order in which shared glyphs are
// read back, and the shipped table against the shipped catalogue.
#include "interchange/nabc_descriptor.h"
#include "interchange/nabc_table.h"
#include "interchange_fixtures.h"
#include "support/time_bounds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace test_nabc_table {

using namespace chant;

class TestNabcTable : public QObject {
    Q_OBJECT
private slots:
    void descriptors_data();
    void descriptors();
    void notNabc_data();
    void notNabc();
    void modifiers_data();
    void modifiers();
    void tableForms();
    void badTables_data();
    void badTables();
    void shippedTableCoversTheCatalogue();
    void tableBesideTheCatalogue();
    void tableThatCannotBeRead();
    void tableThatIsNoFile_data();
    void tableThatIsNoFile();
    void largeTablesStayQuick();
    void typesTheCatalogueLacks();
    void rules();
};

// Each row gives a snippet and the canonical keys of the neumes read from it. Pitch descriptors
// and spacing are dropped, modifiers are put in canonical order, and letters keep their positions.
void TestNabcTable::descriptors_data() {
    QTest::addColumn<QString>("snippet");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("basic glyph") << "vi" << QStringList{"vi"};
    // In canonical order "-" comes before ">", so "cl>-" keys as "cl->".
    QTest::newRow("modifiers in canonical order") << "cl>-" << QStringList{"cl->"};
    QTest::newRow("variant digit") << "pe>2" << QStringList{"pe>2"};
    QTest::newRow("pitch descriptor dropped") << "vihk" << QStringList{"vi"};
    // The spacing "//" is dropped, and "`" separates two neumes.
    QTest::newRow("spacing dropped, two neumes") << "//vi`pu" << QStringList{"vi", "pu"};
    // Both "hh" pitch descriptors vanish from the key, while the join "!" and the punctis with
    // their counts stay.
    QTest::newRow("joined glyphs with punctis")
        << "qlhh!vshhppt1sut2" << QStringList{"ql!vsppt1sut2"};
    QTest::newRow("letters kept with positions")
        << "pe>2lse7lsl3" << QStringList{"pe>2lse7lsl3"};
    // "hg" goes as a pitch descriptor, and the rest reads as three neumes.
    QTest::newRow("three neumes in a row") << "peclhgpi" << QStringList{"pe", "cl", "pi"};
    // Nothing but spacing gives no neume at all.
    QTest::newRow("only spacing") << "/" << QStringList{};
    QTest::newRow("Laon uncinus with punctis") << "unppn1sun2lsa5" << QStringList{"unppn1sun2lsa5"};
    QTest::newRow("two-loop quilisma and nihil") << "qi`ninisu2lsc2"
                                                 << QStringList{"qi", "ni", "nisu2lsc2"};
    QTest::newRow("Tironian letter and letter with a dash") << "vilti2lseq-3"
                                                            << QStringList{"vilti2lseq-3"};
    QTest::newRow("modifiers with variants on each glyph") << "sa->1!cl~2"
                                                           << QStringList{"sa->1!cl~2"};
}

void TestNabcTable::descriptors() {
    QFETCH(QString, snippet);
    QFETCH(QStringList, keys);
    std::vector<NabcNeume> neumes;
    QString error;
    QVERIFY2(parseNabcSnippet(snippet, neumes, &error), qPrintable(error));
    QStringList got;
    QString written;
    for (const NabcNeume& n : neumes) {
        got.append(n.key());
        // written keeps each descriptor's text as it stood, pitch and spacing included.
        written += n.written;
    }
    QCOMPARE(got, keys);
    // Each descriptor keeps its text as written: together they are the snippet.
    if (!neumes.empty())
        QCOMPARE(written, snippet);
}

void TestNabcTable::notNabc_data() {
    QTest::addColumn<QString>("snippet");
    QTest::addColumn<QString>("expected");
    // Each row names a text that the error message must contain.
    QTest::newRow("no basic glyph") << "xx" << "expected a basic glyph";
    QTest::newRow("subpunctis without a count") << "visu" << "number of repetitions";
    QTest::newRow("letter without a position") << "vilsc" << "significant letter";
    // A join "!" with no glyph after it fails the same way as a missing glyph.
    QTest::newRow("broken join") << "vi!" << "expected a basic glyph";
}

void TestNabcTable::notNabc() {
    QFETCH(QString, snippet);
    QFETCH(QString, expected);
    std::vector<NabcNeume> neumes;
    QString error;
    QVERIFY(!parseNabcSnippet(snippet, neumes, &error));
    QVERIFY2(error.contains(expected), qPrintable(error));
}

void TestNabcTable::modifiers_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("modifier");
    QTest::addColumn<QString>("result");
    // withGlyphModifier puts a modifier into a key after its basic glyph and before any punctis.
    // It keeps canonical order, adds nothing already there, and in a join touches only the first
    // glyph.
    QTest::newRow("plain") << "vi" << "-" << "vi-";
    QTest::newRow("before punctis") << "pesu2" << "-" << "pe-su2";
    QTest::newRow("canonical order") << "cl>" << "-" << "cl->";
    QTest::newRow("already there") << "cl-" << "-" << "cl-";
    QTest::newRow("first glyph of a join") << "ql!cl" << "-" << "ql-!cl";
}

void TestNabcTable::modifiers() {
    QFETCH(QString, key);
    QFETCH(QString, modifier);
    QFETCH(QString, result);
    // The modifier is passed as one character.
    QCOMPARE(withGlyphModifier(key, modifier.at(0)), result);
}

void TestNabcTable::tableForms() {
    // Comments after "#", a CRLF line end, a blank line and quoted names with spaces are all
    // accepted. "plain" lines name plain details; "type" lines give a type's glyph and its forms.
    const QByteArray text =
        "# a comment\n"
        "plain c lsc3\r\n"
        "plain ep -   # episema\n"
        "\n"
        "type virga vi liquescent vi>\n"
        "type \"two words\" pe quilisma ql detail \"named one\" peS plain ep pe-1\n"
        "type quilismaPes ql\n"
        "type punctum pu plain ep none\n";
    NabcTable table;
    ReadError error;
    QVERIFY2(parseNabcTable(text, QStringLiteral("t.nabc"), table, &error),
             qPrintable(error.toString()));
    // Four type lines give four types.
    QCOMPARE(table.types().size(), size_t(4));
    const NabcTypeGlyphs* two = table.glyphsOf(QStringLiteral("two words"));
    QVERIFY(two);
    QCOMPARE(two->plain, QStringLiteral("pe"));
    QCOMPARE(two->quilisma, QStringLiteral("ql"));
    QCOMPARE(two->detailGlyph(QStringLiteral("named one")), QStringLiteral("peS"));
    // "plain ep pe-1" on a type line sets that type's plain detail 3, the slot that "ep" names.
    QCOMPARE(two->plainDetails[3], std::optional<QString>(QStringLiteral("pe-1")));
    // The glyph "none" gives an empty string, which counts as set, unlike an absent optional.
    QCOMPARE(table.glyphsOf(QStringLiteral("punctum"))->plainDetails[3],
             std::optional<QString>(QString()));
    QVERIFY(!table.glyphsOf(QStringLiteral("clivis")));

    // The plain line "c lsc3" fills slot 1 with a significant letter. Slot 2 was never given, so
    // it is None.
    QCOMPARE(table.plainDetail(1).kind, NabcPlainDetail::Kind::Letter);
    QCOMPARE(table.plainDetail(1).text, QStringLiteral("lsc3"));
    QCOMPARE(table.plainDetail(2).kind, NabcPlainDetail::Kind::None);
    // Reverse lookups: a letter and a modifier each find the slot that holds them.
    QCOMPARE(table.plainDetailOfLetter(QStringLiteral("lsc")), 1);
    QCOMPARE(table.plainDetailOfModifier(QLatin1Char('-')), 3);

    // A glyph shared by two forms reads first as a plain form.
    const std::vector<NabcForm>& ql = table.formsOf(QStringLiteral("ql"));
    // ql is both the quilisma form of "two words" and the plain form of quilismaPes. The plain one
    // comes first, though it was declared later.
    QCOMPARE(ql.size(), size_t(2));
    QCOMPARE(ql[0].typeName, QStringLiteral("quilismaPes"));
    QCOMPARE(ql[0].variant, NabcForm::Variant::Plain);
    QCOMPARE(ql[1].variant, NabcForm::Variant::Quilisma);
    QCOMPARE(table.formsOf(QStringLiteral("vi>")).at(0).variant, NabcForm::Variant::Liquescent);
    QCOMPARE(table.formsOf(QStringLiteral("peS")).at(0).detailName, QStringLiteral("named one"));
    // A form read from a "plain" part records the slot number as its plainDetail.
    QCOMPARE(table.formsOf(QStringLiteral("pe-1")).at(0).plainDetail, 3);
    // A glyph that no type uses has no forms: an empty list rather than an error.
    QVERIFY(table.formsOf(QStringLiteral("cl")).empty());
}

void TestNabcTable::badTables_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("what");
    QTest::newRow("unknown keyword") << QByteArray("plain c lsc3\nneume vi pu\n") << 2
                                     << "expected \"type\", \"plain\" or a rule";
    QTest::newRow("glyph that is no NABC") << QByteArray("type virga xy\n") << 1
                                           << "\"xy\" is not an NABC glyph";
    QTest::newRow("type without glyph") << QByteArray("\n\ntype virga\n") << 3
                                        << "a type name and its glyph";
    QTest::newRow("type twice") << QByteArray("type virga vi\ntype virga pu\n") << 2
                                << "given twice";
    QTest::newRow("unknown form") << QByteArray("type virga vi strophic st\n") << 1
                                  << "expected \"liquescent\"";
    QTest::newRow("detail without glyph") << QByteArray("type pes pe detail quadratus\n") << 1
                                          << "needs a detail name and a glyph";
    QTest::newRow("plain detail unknown") << QByteArray("plain x lsc3\n") << 1
                                          << "no plain detail";
    QTest::newRow("plain part neither letter nor modifier") << QByteArray("plain c vi\n") << 1
                                                            << "neither a significant letter";
    QTest::newRow("plain given twice") << QByteArray("plain c lsc3\nplain c lsc2\n") << 2
                                       << "given twice";
    QTest::newRow("unclosed quote") << QByteArray("type \"virga vi\n") << 1
                                    << "no closing quote";
    // Invalid UTF-8 is reported against no line.
    QTest::newRow("not UTF-8") << QByteArray("type virga vi\n\xff\xfe\n") << 0 << "not UTF-8";
    QTest::newRow("only carriage returns") << QByteArray("\r\r\r\r") << 1
                                           << "carriage return without a line feed";
    QTest::newRow("lines ended by carriage returns")
        << QByteArray("type virga vi\ntype pes pe\rtype clivis cl\r") << 2
        << "carriage return without a line feed";
    // A file of comments and plain lines only still fails, with no line given.
    QTest::newRow("no type at all") << QByteArray("# only a comment\nplain c lsc3\n") << 0
                                    << "gives no neume type";
    // Rule lines (glyph, modifier, punctis, subpunctis) have their arguments checked as well.
    QTest::newRow("glyph rule on no basic glyph") << QByteArray("type virga vi\nglyph xx virga\n")
                                                  << 2 << "expected \"glyph\", a basic glyph";
    QTest::newRow("modifier rule setting nothing known")
        << QByteArray("type virga vi\nmodifier > loud\n") << 2 << "expected \"modifier\"";
    QTest::newRow("punctis rule with a shape NABC lacks")
        << QByteArray("type virga vi\npunctis k virga\n") << 2 << "a shape letter";
    QTest::newRow("punctis rule with a bad form")
        << QByteArray("type virga vi\npunctis t virga loud\n") << 2 << "\"loud\" is not";
    QTest::newRow("subpunctis rule with a bad count")
        << QByteArray("type virga vi\nsubpunctis virga zero climacus\n") << 2
        << "a count (or none)";
    // What the file holds is shown cut short and with its control characters escaped.
    QTest::newRow("keyword with control characters")
        << QByteArray("type virga vi\n\x1b]0;title\x07rest\n") << 2
        << "got \"\\x1B]0;title\\x07rest\"";
    // A 3000-letter name comes back cut short with an ellipsis, which keeps the message under the
    // 300 characters badTables demands.
    QTest::newRow("long type name given twice")
        << QByteArray("type ") + QByteArray(3000, 'v') + " vi\ntype " + QByteArray(3000, 'v') +
               " pu\n"
        << 2 << "type \"vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv\u2026\" is given twice";
    QTest::newRow("glyph with a bell") << QByteArray("type virga v\x07\n") << 1
                                       << "\"v\\x07\" is not an NABC glyph";
    QTest::newRow("form with an escape")
        << QByteArray("type virga vi \x1b[1mliquescent vi>\n") << 1
        << "got \"\\x1B[1mliquescent\"";
    QTest::newRow("quoted plain detail with a line separator")
        << QByteArray("plain \"c\xe2\x80\xa8\" lsc3\n") << 1 << "\"c\\u{2028}\" is no plain detail";
}

void TestNabcTable::badTables() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, what);
    NabcTable table;
    // The table is first filled with one type, "kept", so a failed read can be seen to leave it
    // untouched. A null error pointer is accepted here.
    QVERIFY(parseNabcTable("type kept vi\n", QStringLiteral("ok.nabc"), table, nullptr));
    ReadError error;
    QVERIFY(!parseNabcTable(text, QStringLiteral("bad.nabc"), table, &error));
    // The error names the file as it was given to parseNabcTable.
    QCOMPARE(error.file, QStringLiteral("bad.nabc"));
    QCOMPARE(error.line, line);
    QVERIFY2(error.what.contains(what), qPrintable(error.what));
    // The message length is bounded whatever the input.
    QVERIFY2(error.what.size() < 300, qPrintable(error.what.left(300)));
    QVERIFY2(table.glyphsOf(QStringLiteral("kept")), "a failed read changed the table");
}

void TestNabcTable::shippedTableCoversTheCatalogue() {
    const chanttest::Interchange& shipped = chanttest::shippedInterchange();
    // Catalogue types are numbered 1 to neumeTypeCount, and every one must have glyphs in the
    // shipped table.
    for (int t = 1; t <= shipped.catalogue.neumeTypeCount; ++t) {
        const QString name = shipped.catalogue.neumeName(t);
        const NabcTypeGlyphs* glyphs = shipped.table.glyphsOf(name);
        QVERIFY2(glyphs, qPrintable(QStringLiteral("no NABC glyph for %1").arg(name)));
        // Every named detail in the table must be one of the type's catalogue details, numbered 1
        // to detailCount(t).
        for (const auto& [detail, glyph] : glyphs->details) {
            bool found = false;
            for (int k = 1; k <= shipped.catalogue.detailCount(t); ++k)
                found = found || shipped.catalogue.detailName(k, t) == detail;
            QVERIFY2(found, qPrintable(QStringLiteral("%1 has no detail %2").arg(name, detail)));
        }
        // Its plain glyph reads back as the type itself.
        QCOMPARE(shipped.table.formsOf(glyphs->plain).at(0).typeName, name);
    }
    // The counts are equal, so the table holds no type beyond the catalogue's.
    QCOMPARE(shipped.table.types().size(), size_t(shipped.catalogue.neumeTypeCount));
    // The augmentive liquescences ">" sing one note more; the diminutive ones ("~") not.
    QCOMPARE(typesWithLiquescentNote(shipped.table),
             (QStringList{"virga", "torculus", "salicus", "pesQuassus"}));
}

void TestNabcTable::tableBesideTheCatalogue() {
    // Only the last suffix is swapped: "my.cat.dat" becomes "my.cat.nabc".
    QCOMPARE(nabcTablePathFor(QStringLiteral("/x/y/neumes.dat")), QStringLiteral("/x/y/neumes.nabc"));
    QCOMPARE(nabcTablePathFor(QStringLiteral("/x/my.cat.dat")), QStringLiteral("/x/my.cat.nabc"));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString catalogue = dir.filePath(QStringLiteral("mine.dat"));
    NabcTable table;
    // The table is preloaded so the next call can be seen to empty it.
    QVERIFY(parseNabcTable("type kept vi\n", QStringLiteral("ok.nabc"), table, nullptr));
    bool found = true;
    ReadError error;
    // A missing table beside the catalogue is no error: the call succeeds, found turns false, and
    // the table is left empty.
    QVERIFY(loadNabcTableFor(catalogue, table, &found, &error));
    QVERIFY(!found);
    QVERIFY(table.isEmpty());

    QFile file(dir.filePath(QStringLiteral("mine.nabc")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The second line gives "liquescent" with no glyph after it.
    file.write("type virga vi\ntype pes pe liquescent\n");
    file.close();
    QVERIFY(!loadNabcTableFor(catalogue, table, &found, &error));
    QVERIFY(found);
    QCOMPARE(error.file, file.fileName());
    QCOMPARE(error.line, 2);
    // toString starts with "path:line:".
    QCOMPARE(error.toString().left(file.fileName().size() + 3), file.fileName() + QStringLiteral(":2:"));
}

void TestNabcTable::tableThatCannotBeRead() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString catalogue = dir.filePath(QStringLiteral("loop.dat"));
    // A link that leads round to itself: a table that is there but cannot be read.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("loop.nabc")), dir.filePath(QStringLiteral("loop.nabc"))));
    NabcTable table;
    bool found = false;
    ReadError error;
    // Reading fails, yet found is true: the name exists, so it is not treated as a missing table.
    QVERIFY(!loadNabcTableFor(catalogue, table, &found, &error));
    QVERIFY(found);
    QCOMPARE(error.file, dir.filePath(QStringLiteral("loop.nabc")));
    QVERIFY(!error.what.isEmpty());

    // A link to nothing is no missing table either.
    const QString broken = dir.filePath(QStringLiteral("broken.dat"));
    // A link to a missing target likewise counts as found, and the load fails.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nothing-there")),
                        dir.filePath(QStringLiteral("broken.nabc"))));
    QVERIFY(!loadNabcTableFor(broken, table, &found, &error));
    QVERIFY(found);
}

void TestNabcTable::tableThatIsNoFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("what");
    // Each row makes neumes.nabc something other than an ordinary file, and the message must start
    // with the given text.
    QTest::newRow("named pipe") << "fifo" << "is a pipe or a socket, not a file";
    QTest::newRow("folder") << "folder" << "is a folder, not a file";
    QTest::newRow("link to a device") << "device" << "is a device, not a file";
    // 1048577 is 2^20 + 1, the size tableThatIsNoFile writes for this row.
    QTest::newRow("too large") << "large" << "is 1048577 bytes long or more";
}

void TestNabcTable::tableThatIsNoFile() {
    // Refused before it is read: a pipe with no writer would keep the reader waiting.
    QFETCH(QString, kind);
    QFETCH(QString, what);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("neumes.nabc"));
    if (kind == QLatin1String("fifo")) {
        // mkfifo returns 0 on success, and 0600 lets only the owner use the pipe.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("device")) {
        // A link to /dev/zero, a device whose reads never run out.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 14 bytes of type line, 2 of "# ", 2^20 - 16 of x, and the line feed make 1,048,577
        // bytes, one past 2^20.
        QVERIFY(file.write("type virga vi\n# " + QByteArray((1 << 20) - 16, 'x') + '\n') > 0);
    }
    NabcTable table;
    bool found = false;
    ReadError error;
    // The table is looked up beside neumes.dat, so the neumes.nabc just made is the one found.
    QVERIFY(!loadNabcTableFor(dir.filePath(QStringLiteral("neumes.dat")), table, &found, &error));
    QVERIFY(found);
    QCOMPARE(error.file, path);
    QVERIFY2(error.what.startsWith(what), qPrintable(error.what));
    // A refused table leaves the table empty.
    QVERIFY(table.isEmpty());
}

void TestNabcTable::largeTablesStayQuick() {
    // A table near its size bound: 80,000 types on one glyph, one type with 60,000 named
    // details, 60,000 subpunctis rules; read, and looked up, in time proportional to it.
    constexpr qint64 quick = chanttest::timeBound(5000, 30000);
    QByteArray text;
    // 80,000 types each have plain glyph pu and liquescent pu>, so each of those glyphs gathers
    // 80,000 forms.
    for (int i = 0; i < 80000; ++i)
        text += "type t" + QByteArray::number(i) + " pu liquescent pu>\n";
    text += "type many vi";
    // One type, many, with 60,000 details, all on vi>.
    for (int i = 0; i < 60000; ++i)
        text += " detail d" + QByteArray::number(i) + " vi>";
    text += '\n';
    // 60,000 subpunctis rules, each for count 2.
    for (int i = 0; i < 60000; ++i)
        text += "subpunctis b" + QByteArray::number(i) + " 2 t" + QByteArray::number(i) + '\n';
    QElapsedTimer timer;
    timer.start();
    NabcTable table;
    ReadError error;
    QVERIFY2(parseNabcTable(text, QStringLiteral("big.nabc"), table, &error),
             qPrintable(error.toString()));
    QString found;
    // The lookups fall inside the timed span along with the parse.
    for (int i = 0; i < 60000; ++i)
        found = table.punctisTypeRule(false, QStringLiteral("b%1").arg(i), 2);
    QVERIFY2(timer.elapsed() < quick, qPrintable(QString::number(timer.elapsed())));
    // The last lookup, b59999 with count 2, finds t59999.
    QCOMPARE(found, QStringLiteral("t59999"));
    // The 80,000 t types plus many.
    QCOMPARE(table.types().size(), size_t(80001));
    QCOMPARE(table.formsOf(QStringLiteral("pu")).size(), size_t(80000));
    // Forms of a shared glyph keep file order, first to last.
    QCOMPARE(table.formsOf(QStringLiteral("pu")).front().typeName, QStringLiteral("t0"));
    QCOMPARE(table.formsOf(QStringLiteral("pu>")).back().typeName, QStringLiteral("t79999"));
    QCOMPARE(table.formsOf(QStringLiteral("vi>")).size(), size_t(60000));
    QCOMPARE(table.glyphsOf(QStringLiteral("many"))->detailGlyph(QStringLiteral("d59999")),
             QStringLiteral("vi>"));
}

void TestNabcTable::typesTheCatalogueLacks() {
    NabcTable table;
    ReadError error;
    QVERIFY2(parseNabcTable("type virga vi\ntype pess pe\nglyph st stropha\n"
                            "subpunctis virga 2 climacus\n",
                            QStringLiteral("t.nabc"), table, &error),
             qPrintable(error.toString()));
    const QStringList missing =
        nabcTypesMissingFrom(table, chanttest::shippedInterchange().catalogue);
    QCOMPARE(missing, (QStringList{"line 2: the catalogue has no neume type \"pess\"",
                                   "line 3: the catalogue has no neume type \"stropha\""}));
    // The shipped table names no type that the shipped catalogue lacks.
    QVERIFY(nabcTypesMissingFrom(chanttest::shippedInterchange().table,
                                 chanttest::shippedInterchange().catalogue)
                .isEmpty());
}

void TestNabcTable::rules() {
    NabcTable table;
    ReadError error;
    // "none" as a glyph rule's type gives an empty type name. The "-" punctis rule is the one
    // looked up with a null QChar. "subpunctis virga climacus" gives no count, so it applies to
    // any count.
    QVERIFY2(parseNabcTable("type virga vi\nglyph st punctum\nglyph ni none\n"
                            "modifier > liquescent\nmodifier - ep\n"
                            "punctis - punctum\npunctis x punctum liquescent\n"
                            "subpunctis virga climacus\nsubpunctis virga 1 clivis\n",
                            QStringLiteral("t.nabc"), table, &error),
             qPrintable(error.toString()));
    QCOMPARE(table.glyphRule(QStringLiteral("st"))->typeName, QStringLiteral("punctum"));
    QVERIFY(table.glyphRule(QStringLiteral("ni"))->typeName.isEmpty());
    // A glyph with no rule gives a null result.
    QVERIFY(!table.glyphRule(QStringLiteral("qi")));
    QVERIFY(table.modifierRule(QLatin1Char('>'))->liquescent);
    QCOMPARE(table.modifierRule(QLatin1Char('-'))->plainDetail, 3);
    QVERIFY(!table.modifierRule(QLatin1Char('S')));
    QCOMPARE(table.punctisRule(QChar())->typeName, QStringLiteral("punctum"));
    QVERIFY(table.punctisRule(QLatin1Char('x'))->form.liquescent);
    // A rule for the exact count wins over one for any count.
    QCOMPARE(table.punctisTypeRule(false, QStringLiteral("virga"), 1), QStringLiteral("clivis"));
    QCOMPARE(table.punctisTypeRule(false, QStringLiteral("virga"), 3), QStringLiteral("climacus"));
    // The rules given here answer only when the first argument is false.
    QVERIFY(table.punctisTypeRule(true, QStringLiteral("virga"), 3).isEmpty());
}

}  // namespace test_nabc_table

QTEST_GUILESS_MAIN(test_nabc_table::TestNabcTable)
#include "test_nabc_table.moc"

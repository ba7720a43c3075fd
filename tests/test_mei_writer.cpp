// The MEI writer, read back with an XML parser: well-formed, namespaced MEI 5 with one
// mdiv a chant, one nc a note and the syllable texts in order; the mapping of relative
// positions, lengths, details and forms to MEI's attributes and elements; annotations
// pointing at their neumes; characters XML cannot hold.
#include "files/chant_file.h"
#include "interchange/mei_writer.h"
#include "interchange_fixtures.h"
#include "support/metatypes.h"

#include <QXmlStreamReader>

#include <numeric>
#include <QtTest>

namespace test_mei_writer {

using namespace chant;
using chanttest::Interchange;
using chanttest::shippedInterchange;

namespace {

// Every start element is checked against this URI; an element in any other namespace, or in none,
// is reported as an error.
const QString kMeiNamespace = QStringLiteral("http://www.music-encoding.org/ns/mei");

// A small tree of the parsed document; `text` concatenates every run of characters directly inside
// the element, whitespace included.
struct Element {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<Element> children;

    QString attr(const char* n) const { return attributes.value(QLatin1String(n)).toString(); }
    bool has(const char* n) const { return attributes.hasAttribute(QLatin1String(n)); }
    // The search includes the element itself and walks the tree depth first, so the elements come
    // back in document order.
    std::vector<const Element*> all(const QString& n) const {
        std::vector<const Element*> found;
        collect(n, found);
        return found;
    }
    void collect(const QString& n, std::vector<const Element*>& found) const {
        if (name == n)
            found.push_back(this);
        for (const Element& c : children)
            c.collect(n, found);
    }
    // Only direct children are listed, in document order, which lets the tests check both which
    // signs a note holds and their order.
    QStringList childNames() const {
        QStringList names;
        for (const Element& c : children)
            names.append(c.name);
        return names;
    }
};

// The whole document as a tree; an empty root and `error` set when it is not well-formed
// or an element lies outside the MEI namespace.
Element parse(const QByteArray& xml, QString* error) {
    QXmlStreamReader reader(xml);
    Element root;
    // The stack holds pointers into the tree. A parent gains a new child only after its previous
    // child has closed and been popped, so a reallocation of the parent's children never leaves a
    // stale pointer on the stack.
    std::vector<Element*> stack;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // Parsing goes on after a namespace error, and a later error overwrites `error`, so
            // only the last error found is reported.
            if (reader.namespaceUri() != kMeiNamespace)
                *error = QStringLiteral("element %1 outside the MEI namespace").arg(reader.name());
            Element e{reader.name().toString(), reader.attributes(), QString(), {}};
            if (stack.empty()) {
                // The first start element becomes the root; everything after it nests inside the
                // root.
                root = e;
                stack.push_back(&root);
            } else {
                stack.back()->children.push_back(e);
                stack.push_back(&stack.back()->children.back());
            }
        } else if (reader.isEndElement()) {
            stack.pop_back();
        } else if (reader.isCharacters() && !stack.empty()) {
            stack.back()->text += reader.text();
        }
    }
    // A well-formedness error is set last, so it replaces any namespace error found earlier.
    if (reader.hasError())
        *error = reader.errorString() + QStringLiteral(" at line %1").arg(reader.lineNumber());
    return root;
}

// The symbol must be one relPosOfSymbol knows; value() is taken with no check.
RelPos rel(const char* symbol) { return relPosOfSymbol(QLatin1String(symbol)).value(); }

// The chant keeps the single syllable blankChant gives it, with text "a" and one neume whose type
// is looked up by name in the shipped catalogue.
Chant oneNeume(const char* type, NoteList notes) {
    Chant c = blankChant();
    c.fullName = QStringLiteral("F");
    c.shortName = QStringLiteral("S");
    Neume n = blankNeume();
    n.typeIndex = shippedInterchange().catalogue.findType(QLatin1String(type));
    n.notes = std::move(notes);
    c.syllable(1).text = QStringLiteral("a");
    c.syllable(1).neumes.push_back(n);
    return c;
}

// The chant is exported as number 1. Parse errors are only printed, so each test still checks the
// tree it gets back.
Element exportOne(const Chant& c, QStringList* warnings = nullptr) {
    const MeiExport out = exportMei({{1, &c}}, shippedInterchange().catalogue, shippedInterchange().mei, QStringLiteral("T"));
    if (warnings)
        *warnings = out.warnings;
    QString error;
    Element root = parse(out.text, &error);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return root;
}

// The expected number of <nc> elements, since the writer emits one per note.
int noteCount(const Chant& c) {
    int notes = 0;
    for (const Syllable& s : c.syllables)
        for (const Neume& n : s.neumes)
            notes += n.noteCount();
    return notes;
}

}  // namespace

class TestMeiWriter : public QObject {
    Q_OBJECT
private slots:
    void collection_data();
    void collection();
    void intervals_data();
    void intervals();
    void signs();
    void quilismaNote_data();
    void quilismaNote();
    void labelsAndTypes();
    void annotations();
    void versesAndPhrases();
    void charactersXmlCannotHold();
};

void TestMeiWriter::collection_data() {
    QTest::addColumn<QList<Chant>>("chants");
    // The generated chants are not passed through any position mapping, so they keep positions MEI
    // has no token for; the loop at the end of collection() accepts only that warning.
    const Interchange& s = shippedInterchange();
    QTest::newRow("sample") << QList<Chant>{chanttest::sampleChant()};
    QList<Chant> generated;
    for (quint32 seed = 1; seed <= 6; ++seed)
        generated.append(chanttest::generatedChant(seed, 30, s.catalogue));
    QTest::newRow("generated collection") << generated;
}

void TestMeiWriter::collection() {
    QFETCH(QList<Chant>, chants);
    std::vector<MeiChant> list;
    for (qsizetype i = 0; i < chants.size(); ++i)
        list.push_back({static_cast<int>(i + 1), &chants[i]});
    const MeiExport out = exportMei(list, shippedInterchange().catalogue, shippedInterchange().mei, QStringLiteral("Coll"));
    // The text must start with the XML declaration naming UTF-8, before any other content.
    QVERIFY(out.text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QString error;
    const Element root = parse(out.text, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(root.name, QStringLiteral("mei"));
    QCOMPARE(root.attr("meiversion"), QStringLiteral("5.0"));
    // The title statement's first child holds the collection title passed to exportMei.
    QCOMPARE(root.all(QStringLiteral("titleStmt")).at(0)->children.at(0).text, QStringLiteral("Coll"));

    const auto mdivs = root.all(QStringLiteral("mdiv"));
    QCOMPARE(mdivs.size(), size_t(chants.size()));
    const auto works = root.all(QStringLiteral("work"));
    for (qsizetype i = 0; i < chants.size(); ++i) {
        const Element& mdiv = *mdivs[static_cast<size_t>(i)];
        const Chant& chant = chants[i];
        QCOMPARE(mdiv.attr("label"), chant.shortName);
        // @n numbers each mdiv from 1 in list order, matching the numbers the MeiChant list gives.
        QCOMPARE(mdiv.attr("n"), QString::number(i + 1));
        // The mdiv points at the work that holds the full name.
        const QString workId = mdiv.attr("decls").mid(1);
        const auto work = std::find_if(works.begin(), works.end(), [&](const Element* w) {
            // The work's id is matched either through the qualified name xml:id or a plain "id"
            // attribute.
            return w->attr("xml:id") == workId || w->attributes.value(QStringLiteral("id")) == workId;
        });
        QVERIFY2(work != works.end(), qPrintable(workId));
        QCOMPARE((*work)->children.at(0).text, chant.fullName);

        // One mdiv holds exactly its own chant's notes, so notes never spill from one chant into
        // the next.
        QCOMPARE(mdiv.all(QStringLiteral("nc")).size(), size_t(noteCount(chant)));
        QStringList texts;
        for (const Element* syl : mdiv.all(QStringLiteral("syl")))
            texts.append(syl->text);
        QStringList expected;
        for (const Syllable& s : chant.syllables)
            expected.append(s.text);
        QCOMPARE(texts, expected);
        // The neume count is the sum of every syllable's neumes, computed with std::accumulate.
        QCOMPARE(mdiv.all(QStringLiteral("neume")).size(),
                 size_t(std::accumulate(chant.syllables.begin(), chant.syllables.end(), size_t(0),
                                        [](size_t n, const Syllable& s) { return n + s.neumes.size(); })));
    }
    // The generated chants hold template positions (-1) that MEI has no token for.
    for (const QString& w : out.warnings)
        QVERIFY2(w.contains(QStringLiteral("relative position outside the ten symbols")),
                 qPrintable(w));
}

void TestMeiWriter::intervals_data() {
    QTest::addColumn<RelPos>("relPos");
    QTest::addColumn<QString>("intm");
    QTest::addColumn<QString>("type");
    QTest::newRow("?") << RelPos::Unknown << "n" << "";
    QTest::newRow("+") << RelPos::Up << "u" << "";
    QTest::newRow("?+") << RelPos::SameOrUp << "su" << "";
    QTest::newRow("=") << RelPos::Same << "s" << "";
    QTest::newRow("?-") << RelPos::SameOrDown << "sd" << "";
    QTest::newRow("-") << RelPos::Down << "d" << "";
    // A leap keeps the direction token in @intm and adds type="leap", so ++ and + share "u" and
    // differ only in @type.
    QTest::newRow("++") << RelPos::LeapUp << "u" << "leap";
    QTest::newRow("--") << RelPos::LeapDown << "d" << "leap";
    // Half steps are written as signed intervals, +1hs and -1hs, rather than as direction tokens.
    QTest::newRow(".5+") << RelPos::HalfUp << "+1hs" << "";
    QTest::newRow(".5-") << RelPos::HalfDown << "-1hs" << "";
}

void TestMeiWriter::intervals() {
    QFETCH(RelPos, relPos);
    QFETCH(QString, intm);
    QFETCH(QString, type);
    const NoteLength normal = NoteLength::Normal;
    // On every note, the first too; never on the neume (MEI 5 has @intm on <nc> only).
    const Element second =
        exportOne(oneNeume("pes", {Note{RelPos::Unknown, normal, 'f'}, Note{relPos, normal, 0}}));
    const Element& nc = *second.all(QStringLiteral("nc")).at(1);
    QCOMPARE(nc.attr("intm"), intm);
    QCOMPARE(nc.attr("type"), type);
    // In a single-note neume the first note's position is still written, on the <nc>.
    const Element first = exportOne(oneNeume("punctum", {Note{relPos, normal, 0}}));
    QVERIFY(!first.all(QStringLiteral("neume")).at(0)->has("intm"));
    QCOMPARE(first.all(QStringLiteral("nc")).at(0)->attr("intm"), intm);
}

void TestMeiWriter::signs() {
    Chant c = oneNeume("climacus", {Note{RelPos::Unknown, NoteLength::Long, 'h'},
                                    Note{RelPos::Down, NoteLength::Normal, 'g'},
                                    Note{RelPos::Down, NoteLength::Long, 0}});
    Neume& n = c.syllable(1).neume(1);
    n.liquescent = true;
    // Detail 3 puts an episema on every note, and it comes after the liquescent in the last note.
    n.details = TaggedValue::integer(3);  // ep
    Element root = exportOne(c);
    auto ncs = root.all(QStringLiteral("nc"));
    // The test expects note letter 'h' as pname a, octave 3, letter 'g' as pname g, and no pitch
    // on a note whose letter is 0.
    QCOMPARE(ncs.at(0)->attr("pname"), QStringLiteral("a"));
    QCOMPARE(ncs.at(0)->attr("oct"), QStringLiteral("3"));
    QCOMPARE(ncs.at(1)->attr("pname"), QStringLiteral("g"));
    QVERIFY(!ncs.at(2)->has("pname"));
    QCOMPARE(ncs.at(0)->childNames(), QStringList{"episema"});
    QCOMPARE(ncs.at(1)->childNames(), QStringList{"episema"});
    QCOMPARE(ncs.at(2)->childNames(), (QStringList{"liquescent", "episema"}));
    QCOMPARE(ncs.at(0)->children.at(0).attr("form"), QStringLiteral("h"));
    QCOMPARE(ncs.at(0)->children.at(0).attr("place"), QStringLiteral("above"));
    // The long length appears as type="long" on the first note.
    QCOMPARE(ncs.at(0)->attr("type"), QStringLiteral("long"));

    // The plain detail c is a significant letter in the first note.
    n.liquescent = false;
    n.details = TaggedValue::integer(1);  // c
    root = exportOne(c);
    const Element& neume = *root.all(QStringLiteral("neume")).at(0);
    // The letter adds no element at neume level; the neume's children are its three notes only.
    QCOMPARE(neume.childNames(), (QStringList{"nc", "nc", "nc"}));
    ncs = root.all(QStringLiteral("nc"));
    QCOMPARE(ncs.at(0)->childNames(), QStringList{"signifLet"});
    QCOMPARE(ncs.at(0)->children.at(0).text, QStringLiteral("c"));
    QCOMPARE(ncs.at(0)->children.at(0).attr("place"), QStringLiteral("above-right"));

    n.detailKind = DetailKind::NoteString;
    // Per-note string: c on note 1, an episema on note 2, t on note 3; the whole string is also
    // kept verbatim in one noteDetails annotation, so the reader can restore it.
    n.details = TaggedValue::text(QStringLiteral("c1t3e2l"));  // per note
    root = exportOne(c);
    ncs = root.all(QStringLiteral("nc"));
    QCOMPARE(ncs.at(0)->childNames(), QStringList{"signifLet"});
    QCOMPARE(ncs.at(0)->children.at(0).text, QStringLiteral("c"));
    QCOMPARE(ncs.at(1)->childNames(), QStringList{"episema"});
    QCOMPARE(ncs.at(2)->children.at(0).text, QStringLiteral("t"));
    const auto annots = root.all(QStringLiteral("annot"));
    QCOMPARE(annots.size(), size_t(1));
    QCOMPARE(annots.at(0)->attr("type"), QStringLiteral("noteDetails"));
    QCOMPARE(annots.at(0)->text, QStringLiteral("c1t3e2l"));
}

void TestMeiWriter::quilismaNote_data() {
    QTest::addColumn<QStringList>("contour");
    QTest::addColumn<int>("note");
    // The first note's "?" only starts the contour. The quilisma goes on the note before the last
    // rise, or on the first note when the contour never rises.
    QTest::newRow("pes: the lower note") << QStringList{"?", "+"} << 1;
    QTest::newRow("scandicus: the note before the last rise") << QStringList{"?", "+", "+"} << 2;
    QTest::newRow("torculus") << QStringList{"?", "+", "-"} << 1;
    // In the contour ? - - +, the last rise leads into note 4, so the quilisma goes on note 3.
    QTest::newRow("climacus resupinus") << QStringList{"?", "-", "-", "+"} << 3;
    QTest::newRow("no rise: the first note") << QStringList{"?", "-"} << 1;
}

void TestMeiWriter::quilismaNote() {
    QFETCH(QStringList, contour);
    QFETCH(int, note);
    NoteList notes;
    for (const QString& s : contour)
        notes.push_back(Note{rel(s.toLatin1().constData()), NoteLength::Normal, 0});
    // The type stays pes in every row, so the note that gets the quilisma is chosen from the
    // contour alone.
    Chant c = oneNeume("pes", notes);
    c.syllable(1).neume(1).quilisma = true;
    const Element root = exportOne(c);
    const auto ncs = root.all(QStringLiteral("nc"));
    // Every <nc> is checked, so the quilisma must be on the expected note and on no other.
    for (size_t m = 0; m < ncs.size(); ++m)
        QCOMPARE(ncs[m]->childNames().contains(QStringLiteral("quilisma")), int(m + 1) == note);
}

void TestMeiWriter::labelsAndTypes() {
    Chant c = oneNeume("clivis", {Note{RelPos::Unknown, NoteLength::Normal, 'j'},
                                  Note{RelPos::Down, NoteLength::Short, 0x4E2D}});
    Neume& n = c.syllable(1).neume(1);
    n.details = TaggedValue::integer(6);  // episemaLast
    Element root = exportOne(c);
    const Element& neume = *root.all(QStringLiteral("neume")).at(0);
    QCOMPARE(neume.attr("type"), QStringLiteral("clivis"));
    // A type that has an MEI value goes in @type and gets no @label.
    QVERIFY(!neume.has("label"));
    // A plain detail becomes an annotation of type "detail" holding the detail's name: 6 gives
    // episemaLast and 4 gives long.
    QCOMPARE(root.all(QStringLiteral("annot")).at(0)->attr("type"), QStringLiteral("detail"));
    QCOMPARE(root.all(QStringLiteral("annot")).at(0)->text, QStringLiteral("episemaLast"));
    const auto ncs = root.all(QStringLiteral("nc"));
    QCOMPARE(ncs.at(0)->attr("label"), QStringLiteral("j"));
    QCOMPARE(ncs.at(1)->attr("label"), QStringLiteral("\u4E2D"));
    QCOMPARE(ncs.at(1)->attr("type"), QStringLiteral("short"));

    n.details = TaggedValue::integer(4);  // long
    root = exportOne(c);
    QCOMPARE(root.all(QStringLiteral("annot")).at(0)->text, QStringLiteral("long"));

    // A type MEI suggests no value for carries our name in @label.
    n.typeIndex = shippedInterchange().catalogue.findType(QStringLiteral("salicus"));
    root = exportOne(c);
    QVERIFY(!root.all(QStringLiteral("neume")).at(0)->has("type"));
    QCOMPARE(root.all(QStringLiteral("neume")).at(0)->attr("label"), QStringLiteral("salicus"));

    // Type index 0 has no name, so the neume carries neither @type nor @label.
    n.typeIndex = 0;
    root = exportOne(c);
    QVERIFY(!root.all(QStringLiteral("neume")).at(0)->has("type"));
    QVERIFY(!root.all(QStringLiteral("neume")).at(0)->has("label"));
}

void TestMeiWriter::annotations() {
    Chant c = oneNeume("pes", {Note{RelPos::Unknown, NoteLength::Normal, 0},
                               Note{RelPos::Up, NoteLength::Normal, 0}});
    // Free-text details and intervals each become an annotation, details first; the markup
    // characters in the text must come back unchanged through escaping.
    c.syllable(1).neume(1).detailKind = DetailKind::FreeText;
    c.syllable(1).neume(1).details = TaggedValue::text(QStringLiteral("joined <&>"));
    c.syllable(1).neume(1).intervals = QStringLiteral("a2");
    const Element root = exportOne(c);
    const auto annots = root.all(QStringLiteral("annot"));
    QCOMPARE(annots.size(), size_t(2));
    QCOMPARE(annots.at(0)->attr("type"), QStringLiteral("details"));
    QCOMPARE(annots.at(0)->text, QStringLiteral("joined <&>"));
    QCOMPARE(annots.at(1)->attr("type"), QStringLiteral("intervals"));
    QCOMPARE(annots.at(1)->text, QStringLiteral("a2"));
    const Element& neume = *root.all(QStringLiteral("neume")).at(0);
    // @plist is "#" followed by the neume's xml:id, which links the annotation to its neume.
    QCOMPARE(annots.at(0)->attr("plist"), QStringLiteral("#") + neume.attr("xml:id"));
    QVERIFY(!neume.attr("xml:id").isEmpty());
}

void TestMeiWriter::versesAndPhrases() {
    Chant c = oneNeume("punctum", {Note{RelPos::Unknown, NoteLength::Normal, 'f'}});
    // Four copies of the syllable follow the first, with the verse and phrase flags set from each
    // pair.
    for (const auto& [verse, phrase] : {std::pair{false, true}, {true, true}, {true, false}, {false, false}}) {
        Syllable s = c.syllable(1);
        s.verse = verse;
        s.phrase = phrase;
        c.syllables.push_back(s);
    }
    const Element root = exportOne(c);
    const Element& layer = *root.all(QStringLiteral("layer")).at(0);
    QStringList got;
    // Syllables are listed by @type and divisions as "|" plus @form, in layer order.
    for (const Element& e : layer.children)
        got.append(e.name == QLatin1String("divLine") ? QStringLiteral("|") + e.attr("form")
                                                      : e.attr("type"));
    // A line goes before a syllable that starts a phrase (minima) or a verse (maior), none before
    // a syllable with neither flag, and finalis closes the chant.
    QCOMPARE(got, (QStringList{"verse phrase", "|minima", "phrase", "|maior", "verse phrase",
                               "|maior", "verse", "", "|finalis"}));
}

void TestMeiWriter::charactersXmlCannotHold() {
    Chant c = oneNeume("punctum", {Note{RelPos::Unknown, NoteLength::Normal, 'f'}});
    // \x01 cannot appear in XML 1.0; the characters < & " can, once escaped.
    c.syllable(1).text = QStringLiteral("a\x01<b>&\"c\"");
    c.shortName = QStringLiteral("x\"y'&");
    QStringList warnings;
    const Element root = exportOne(c, &warnings);
    // The control character comes back as U+FFFD, while the escaped characters come back
    // unchanged.
    QCOMPARE(root.all(QStringLiteral("syl")).at(0)->text, QStringLiteral("a\uFFFD<b>&\"c\""));
    // Both quote characters and the ampersand survive inside an attribute value.
    QCOMPARE(root.all(QStringLiteral("mdiv")).at(0)->attr("label"), QStringLiteral("x\"y'&"));
    // Only the replaced control character raises a warning, and the warning names U+FFFD.
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.at(0).contains(QStringLiteral("U+FFFD")));
}

}  // namespace test_mei_writer

QTEST_GUILESS_MAIN(test_mei_writer::TestMeiWriter)
#include "test_mei_writer.moc"

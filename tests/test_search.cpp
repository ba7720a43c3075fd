// Search over the loaded chants: texts, neumes, contours and letters, matches across
// syllable boundaries and at the ends of chants but never from one chant into the next.
#include "analysis/search_index.h"
#include "analysis/text_folding.h"
#include "analysis_fixtures.h"

#include <QtTest>

// Lets SearchKind be a column of the data tables.
Q_DECLARE_METATYPE(chant::SearchKind)

namespace test_search {

using namespace chant;
using analysistest::chantOf;
using analysistest::miniCatalogue;

namespace {

// Three chants. Their letters, note by note:
//   Kyrie:   f h h g f g f e f g g f f
//   Gloria:  c d e d c f g c d c e f f e
//   Sanctus: f - f
ChantStore fixtureStore() {
    // The chants are built from chantOf's text form, syllable by syllable with their neumes and
    // notes; the letter lists above follow from it.
    ChantStore store;
    store.chants.push_back(chantOf(
        QStringLiteral("Kyrie"),
        "Ky: pes ?f +h | clivis ?h -g; ri: torculus -f +g -f; e: punctum -e; e: pes ?f +g; "
        "lei: clivis ?g -f; son: punctum =f"));
    store.chants.push_back(chantOf(
        QStringLiteral("Gloria"),
        QStringLiteral("Gló: punctum ?c; ri: pes ?d +e; a: clivis ?d -c; in: pes ?f +g; "
                       "ex: torculus ?c +d -c; cæl: pes ?e .5+f; sis: clivis ?f -e")));
    // The pes's second note is given as + with no letter, which is the - in Sanctus's letters;
    // letter searches may not run across it.
    store.chants.push_back(chantOf(QStringLiteral("Sanctus"), "San: pes ?f +; ctus: punctum -f"));
    // A current chant does not narrow the search: hits below come from all three chants.
    store.currentChant = 1;
    return store;
}

// A hit as "chant:first-last", each place as far as the kind of query names it:
// syllable, syllable.neume or syllable.neume.note.
QString placeText(const NotePlace& p) {
    // A zero neume means the query kind names syllables only, and a zero note means it names
    // neumes, so text hits read "1:1-3" and contour hits "2:5.1.2-5.1.3".
    if (p.neume == 0)
        return QString::number(p.syllable);
    if (p.note == 0)
        return QStringLiteral("%1.%2").arg(p.syllable).arg(p.neume);
    return QStringLiteral("%1.%2.%3").arg(p.syllable).arg(p.neume).arg(p.note);
}

QStringList hitTexts(const std::vector<SearchHit>& hits) {
    QStringList texts;
    for (const SearchHit& hit : hits)
        texts << QStringLiteral("%1:%2-%3").arg(hit.chant).arg(placeText(hit.first),
                                                               placeText(hit.last));
    return texts;
}

}  // namespace

class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void folding_data();
    void folding();
    void queries_data();
    void queries();
    void mistakes_data();
    void mistakes();
    void excerpts_data();
    void excerpts();
    void emptyStore();
};

void TestSearch::folding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("case") << "KyRIE" << "kyrie";
    // Hyphens and spaces are dropped, so the syllables of a word, and the words themselves, run
    // together.
    QTest::newRow("hyphens and spaces") << "Ky-ri-e e- lei son" << "kyrieeleison";
    QTest::newRow("accents") << QStringLiteral("Glória Dóminé ÀÉÎÕÜ") << "gloriadomineaeiou";
    // Ligatures become two letters: æ and œ turn into ae and oe, and the ﬁ ligature into fi.
    QTest::newRow("ligatures") << QStringLiteral("Cæli Cœna ÆTERNE ﬁdes") << "caelicoenaaeternefides";
    QTest::newRow("e caudata") << QStringLiteral("ęcclesię") << "ecclesie";
    QTest::newRow("digits stay") << "Ps. 23, 1" << "ps231";
    // With only punctuation and spaces the folded text is empty, and a text query like that is
    // rejected by parseSearchQuery.
    QTest::newRow("nothing left") << " -.,;" << "";
}

void TestSearch::folding() {
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(foldForSearch(text), folded);
}

void TestSearch::queries_data() {
    QTest::addColumn<SearchKind>("kind");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("transpose");
    QTest::addColumn<QStringList>("hits");

    const auto text = SearchKind::Text;
    // Folded, "kyrie" spans the syllables Ky, ri and e, so the hit runs from syllable 1 to 3.
    QTest::newRow("text across syllables") << text << "kyrie" << false << QStringList{"1:1-3"};
    QTest::newRow("text in capitals") << text << "KYRIE" << false << QStringList{"1:1-3"};
    QTest::newRow("text with hyphens") << text << "Ky-ri-e" << false << QStringList{"1:1-3"};
    QTest::newRow("text across words") << text << "eleison" << false << QStringList{"1:4-6"};
    // A hit of one letter stays inside one syllable; 2:6 is cæl, whose folded form cael has an e.
    QTest::newRow("text once a syllable")
        << text << "e" << false << QStringList{"1:3-3", "1:4-4", "1:5-5", "2:5-5", "2:6-6"};
    QTest::newRow("accent in the chant") << text << "glo" << false << QStringList{"2:1-1"};
    QTest::newRow("accent in the query")
        << text << QStringLiteral("GLÓRIA") << false << QStringList{"2:1-3"};
    QTest::newRow("ligature") << text << "caelsis" << false << QStringList{"2:6-7"};
    QTest::newRow("ligature in the query")
        << text << QStringLiteral("cæl") << false << QStringList{"2:6-6"};
    QTest::newRow("text at the end of a chant") << text << "sis" << false << QStringList{"2:7-7"};
    // Folded, the query would need son at the end of Kyrie joined to Gló at the start of Gloria,
    // so there is no hit.
    QTest::newRow("text not from one chant into the next")
        << text << "son glo" << false << QStringList();

    const auto neumes = SearchKind::Neumes;
    // The first hit has both neumes in syllable 1; the others take the pes and the clivis from two
    // syllables in a row.
    QTest::newRow("neumes")
        << neumes << "pes clivis" << false
        << QStringList{"1:1.1-1.2", "1:4.1-5.1", "2:2.1-3.1", "2:6.1-7.1"};
    // Gloria ends with a clivis and Sanctus begins with a pes, but that pair is not counted; only
    // Gloria's syllables 3 and 4 are.
    QTest::newRow("neumes not from one chant into the next")
        << neumes << "clivis pes" << false << QStringList{"2:3.1-4.1"};
    QTest::newRow("neumes not over a chant boundary")
        << neumes << "punctum punctum" << false << QStringList();
    // Gloria's opening punctum is no hit, since the neume the * would need before it belongs to
    // Kyrie.
    QTest::newRow("any one neume")
        << neumes << "* punctum" << false << QStringList{"1:2.1-3.1", "1:5.1-6.1", "3:1.1-2.1"};
    // Each * stands for exactly one neume that has to exist: Gloria's pes in syllable 6 and
    // Sanctus's pes have fewer than two neumes after them, so they give no hit.
    QTest::newRow("any neumes up to the end of a chant")
        << neumes << "pes * *" << false
        << QStringList{"1:1.1-2.1", "1:4.1-6.1", "2:2.1-4.1", "2:4.1-6.1"};
    QTest::newRow("type name in any case")
        << neumes << "Torculus" << false << QStringList{"1:2.1-2.1", "2:5.1-5.1"};

    const auto contour = SearchKind::Contour;
    // Kyrie's notes run ? + ? - - + - - ? + ? - =, so its only + followed by - is in the torculus;
    // Sanctus's + and - lie in two syllables.
    QTest::newRow("contour across syllables")
        << contour << "+ -" << false
        << QStringList{"1:2.1.2-2.1.3", "2:5.1.2-5.1.3", "3:1.1.2-2.1.1"};
    // A ? in the query matches only a note written with ?, so Kyrie's - in 1.2.2 followed by - in
    // 2.1.1 is no hit.
    QTest::newRow("contour across neumes and syllables")
        << contour << "- ?" << false
        << QStringList{"1:3.1.1-4.1.1", "2:3.1.2-4.1.1", "2:5.1.3-6.1.1"};
    QTest::newRow("contour at the end of a chant")
        << contour << "- =" << false << QStringList{"1:5.1.2-6.1.1"};
    // Kyrie ends with = and Gloria begins with ?, a pair that is not counted.
    QTest::newRow("contour not from one chant into the next")
        << contour << "= ?" << false << QStringList();
    QTest::newRow("contour with any one note")
        << contour << "* .5+" << false << QStringList{"2:6.1.1-6.1.2"};

    const auto letters = SearchKind::Letters;
    QTest::newRow("letters") << letters << "fgf" << false << QStringList{"1:2.1.1-2.1.3"};
    QTest::newRow("letters in capitals with spaces")
        << letters << "F G F" << false << QStringList{"1:2.1.1-2.1.3"};
    // Transposed, a query also matches the same steps at another pitch: d e d across Gloria's
    // syllables 2 and 3, and c d c in its torculus.
    QTest::newRow("letters transposed")
        << letters << "fgf" << true
        << QStringList{"1:2.1.1-2.1.3", "2:2.1.1-3.1.1", "2:5.1.1-5.1.3"};
    QTest::newRow("transposed from another pitch")
        << letters << "cdc" << true
        << QStringList{"1:2.1.1-2.1.3", "2:2.1.1-3.1.1", "2:5.1.1-5.1.3"};
    QTest::newRow("transposed keeps the half steps")
        << letters << "fef" << true << QStringList{"1:2.1.3-4.1.1"};
    // fef and gfg both step down and back, yet each finds only itself, so a transposed match keeps
    // the size of each step, not only its direction.
    QTest::newRow("transposed a whole step down and up")
        << letters << "gfg" << true << QStringList{"1:1.2.2-2.1.2"};
    // Sanctus has f, a note without a letter, then f, so ff does not match there.
    QTest::newRow("letters not over a note without a letter")
        << letters << "ff" << false << QStringList{"1:5.1.2-6.1.1", "2:6.1.2-7.1.1"};
    QTest::newRow("letters at the end of a chant")
        << letters << "fe" << false << QStringList{"1:2.1.3-3.1.1", "2:7.1.1-7.1.2"};
    QTest::newRow("letters not from one chant into the next")
        << letters << "fc" << false << QStringList();
    // p is a valid letter, but no note has it, so the query parses and finds nothing.
    QTest::newRow("a letter nobody sang") << letters << "p" << false << QStringList();
}

void TestSearch::queries() {
    QFETCH(SearchKind, kind);
    QFETCH(QString, query);
    QFETCH(bool, transpose);
    QFETCH(QStringList, hits);
    QString error;
    // parseSearchQuery checks the query against the catalogue; when it fails it gives an empty
    // result and fills the error text.
    const auto parsed = parseSearchQuery(kind, query, miniCatalogue(), transpose, &error);
    QVERIFY2(parsed, qPrintable(error));
    const SearchIndex index(fixtureStore());
    QCOMPARE(hitTexts(index.search(*parsed)), hits);
}

void TestSearch::mistakes_data() {
    QTest::addColumn<SearchKind>("kind");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("error");
    // Folded, nothing of " - ! " is left to search for.
    QTest::newRow("text without letters")
        << SearchKind::Text << " - ! " << "the text to search for has no letters or digits";
    QTest::newRow("unknown neume")
        << SearchKind::Neumes << "pes virga" << "no neume type \"virga\" in the catalogue";
    QTest::newRow("no neumes") << SearchKind::Neumes << "  " << "no neume names given";
    QTest::newRow("unknown symbol")
        << SearchKind::Contour << "+ x"
        << "\"x\" is not a relative position (one of ? + ?+ = ?- - ++ -- .5+ .5-, or * for "
           "any note)";
    QTest::newRow("no symbols") << SearchKind::Contour << "" << "no relative positions given";
    // j is refused though it lies between a and p, and q lies past p; both get the same
    // explanation.
    QTest::newRow("j") << SearchKind::Letters << "fjf"
                       << "\"j\" is not a letter with a pitch (a to p without j)";
    QTest::newRow("q") << SearchKind::Letters << "fq"
                       << "\"q\" is not a letter with a pitch (a to p without j)";
    QTest::newRow("no letters") << SearchKind::Letters << " " << "no letters given";
}

void TestSearch::mistakes() {
    QFETCH(SearchKind, kind);
    QFETCH(QString, query);
    QFETCH(QString, error);
    QString found;
    QVERIFY(!parseSearchQuery(kind, query, miniCatalogue(), false, &found));
    QCOMPARE(found, error);
}

void TestSearch::excerpts_data() {
    QTest::addColumn<SearchKind>("kind");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("transpose");
    QTest::addColumn<QString>("excerpt");  // of the first hit
    QTest::newRow("text") << SearchKind::Text << "eleison" << false << "ri e [e lei son]";
    // The excerpt shows the hit in brackets with up to two syllables of context on each side;
    // inside the brackets each syllable carries, in parentheses, only the neumes, symbols or
    // letters that belong to the hit.
    QTest::newRow("neumes at the start of a chant")
        << SearchKind::Neumes << "pes clivis" << false << "[Ky(pes clivis)] ri e";
    QTest::newRow("neumes across syllables")
        << SearchKind::Neumes << "* punctum" << false << "Ky [ri(torculus) e(punctum)] e lei";
    QTest::newRow("contour") << SearchKind::Contour << "- =" << false
                             << "e e [lei(-) son(=)]";
    // The first hit starts at the third note of ri's torculus, so ri shows only that f.
    QTest::newRow("letters") << SearchKind::Letters << "fef" << true
                             << "Ky [ri(f) e(e) e(f)] lei son";
}

void TestSearch::excerpts() {
    QFETCH(SearchKind, kind);
    QFETCH(QString, query);
    QFETCH(bool, transpose);
    QFETCH(QString, excerpt);
    const ChantStore store = fixtureStore();
    const auto parsed = parseSearchQuery(kind, query, miniCatalogue(), transpose, nullptr);
    QVERIFY(parsed);
    const std::vector<SearchHit> hits = SearchIndex(store).search(*parsed);
    QVERIFY(!hits.empty());
    QCOMPARE(searchExcerpt(store, miniCatalogue(), *parsed, hits.front()), excerpt);
}

void TestSearch::emptyStore() {
    // Each of the four kinds, with transposition on, parses and finds nothing in a store without
    // chants.
    const SearchIndex index{ChantStore()};
    for (const auto& [kind, query] : {std::pair{SearchKind::Text, "e"},
                                      std::pair{SearchKind::Neumes, "*"},
                                      std::pair{SearchKind::Contour, "*"},
                                      std::pair{SearchKind::Letters, "f"}}) {
        const auto parsed = parseSearchQuery(kind, QString::fromLatin1(query), miniCatalogue(),
                                             true, nullptr);
        QVERIFY(parsed);
        QVERIFY(index.search(*parsed).empty());
    }
}

}  // namespace test_search

QTEST_APPLESS_MAIN(test_search::TestSearch)
#include "test_search.moc"

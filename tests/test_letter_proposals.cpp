// Letters proposed from a heighted source: Latin texts made comparable, two sequences of
// syllables and notes aligned, Volpiano read, the source told apart by its content, the
// proposals and their marks, and the goals on scholar-style scores: the letters of a
// transcription taken out and proposed back from the same melody in square notes spelled
// otherwise, from another edition, and from Volpiano. chant-tool propose as a user runs it.
#include "alignment/latin_text.h"
#include "alignment/sequence_alignment.h"
#include "files/chant_file.h"
#include "interchange/gabc_reader.h"
#include "interchange/mei_writer.h"
#include "interchange/volpiano_reader.h"
#include "interchange/volpiano_writer.h"
#include "model/pitch_letters.h"
#include "proposals/heighted_source.h"
#include "proposals/letter_proposals.h"
#include "interchange_fixtures.h"
#include "support/support.h"
#include "support/tool_run.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace test_letter_proposals {
using namespace chant;
using namespace chanttest;

namespace {

// Resolves a file under the proposals folder of the test data through dataPath.
QString proposalPath(const QString& name) { return dataPath(QStringLiteral("proposals/") + name); }

// A transcription in St. Gall neumes: a chant file, or a GABC score with NABC read through
// the shipped table.
Chant transcription(const QString& path) {
    const Interchange& shipped = shippedInterchange();
    ReadError error;
    if (path.endsWith(QLatin1String(".cht"))) {
        ChantStore store;
        if (!readChantFile(path, shipped.catalogue, store, {}, &error))
            qFatal("%s", qPrintable(error.toString()));
        return store.chant(1);
    }
    GabcImport imported;
    if (!readGabcFile(path, shipped.catalogue, shipped.table, imported, &error))
        qFatal("%s", qPrintable(error.toString()));
    return imported.chant;
}

// Takes the chant by value, so the caller's chant keeps its letters; a mark of 0 is no letter, as
// the tests below read it.
Chant withoutLetters(Chant chant) {
    for (Syllable& s : chant.syllables)
        for (Neume& n : s.neumes)
            for (Note& note : n.notes)
                note.mark = 0;
    return chant;
}

// The format is judged from the file's content, not passed in; the catalogue's path goes along
// with the catalogue itself.
HeightedSource source(const QString& path) {
    HeightedSource read;
    ReadError error;
    if (!readHeightedSourceFile(path, shippedInterchange().catalogue, shippedCataloguePath(), read,
                                &error))
        qFatal("%s", qPrintable(error.toString()));
    return read;
}

// How many of the notes get back their own letter.
struct Recovered {
    int notes = 0;
    int same = 0;
    // A percentage; with no notes it is 0 instead of a division by zero, and 28 of 29 gives about
    // 96.6.
    double rate() const { return notes == 0 ? 0 : 100.0 * same / notes; }
};

// Strips the letters, proposes them from the source, then compares each note's offered letter with
// the letter it had. A note that had no letter counts as recovered when nothing is offered for it,
// since both sides are then 0.
Recovered proposeBack(const Chant& lettered, const Chant& from) {
    const Chant bare = withoutLetters(lettered);
    const LetterProposals proposals = proposeLetters(bare, from);
    Recovered r;
    forEachNote(lettered, [&](NotePlace place, const Note& note) {
        ++r.notes;
        if (proposals.offeredLetter(place) == static_cast<char>(note.mark))
            ++r.same;
    });
    return r;
}

// Pairs as "a:b" words ("-" for a gap), so that a failing comparison shows them.
QString pairsText(const std::vector<IndexPair>& pairs) {
    // Any negative index, the aligner's gap, prints as a dash: {0, 0}, {-1, 4} gives 0:0 -:4.
    QStringList words;
    for (const IndexPair& p : pairs)
        words << (p.a < 0 ? QStringLiteral("-") : QString::number(p.a)) + QLatin1Char(':') +
                     (p.b < 0 ? QStringLiteral("-") : QString::number(p.b));
    return words.join(QLatin1Char(' '));
}

// The text goes through normaliseLatin, as the aligner compares it. Each note gets its step,
// direction Unknown and no previous step until linkSteps runs.
SequenceSyllable syllable(const char* text, const std::vector<int>& steps) {
    SequenceSyllable s;
    s.text = normaliseLatin(QString::fromUtf8(text));
    for (const int step : steps)
        s.notes.push_back({RelPos::Unknown, step, kNoStep});
    return s;
}

// Sets each note's relative position and the step before from the pitches, across syllables.
void linkSteps(std::vector<SequenceSyllable>& sequence) {
    // previous is carried across syllable boundaries, so only the sequence's first note stays
    // Unknown. For example, steps {5}, {6, 6} give Unknown, then Up after 5, then Same after 6.
    int previous = kNoStep;
    for (SequenceSyllable& s : sequence)
        for (SequenceNote& n : s.notes) {
            n.previousStep = previous;
            n.relPos = previous == kNoStep ? RelPos::Unknown
                       : n.step > previous ? RelPos::Up
                       : n.step < previous ? RelPos::Down
                                           : RelPos::Same;
            previous = n.step;
        }
}

// The same notes with their pitches gone: a transcription's contour only.
std::vector<SequenceSyllable> contourOnly(std::vector<SequenceSyllable> sequence) {
    // Steps are cleared but the directions from linkSteps are kept, so this must run after
    // linkSteps; the aligner then sees a side with direction and no pitch.
    for (SequenceSyllable& s : sequence)
        for (SequenceNote& n : s.notes)
            n.step = n.previousStep = kNoStep;
    return sequence;
}

}  // namespace

// The slots come in groups: Latin text, alignment, reading Volpiano and telling sources apart,
// proposal marks, recovery goals, and the command-line tool.
class TestLetterProposals : public QObject {
    Q_OBJECT

private slots:
    void normalisedLatin_data();
    void normalisedLatin();
    void editDistances();

    void syllablesAligned();
    void splitSyllablesGrouped();
    void notesByContour();
    void longChantStaysInBand();

    void volpianoRead();
    void volpianoErrors_data();
    void volpianoErrors();
    void sourceToldApartByContent_data();
    void sourceToldApartByContent();

    void proposalsNeverOverwrite();
    void disagreementsAndUnaligned();
    void rejectedProposalsStayOut();

    void goals_data();
    void goals();
    void proposedFromMei();

    void toolPrintsCountsAndNotes();
    void toolWritesTheCollection();
    void toolRefusesBadSources();
};

void TestLetterProposals::normalisedLatin_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normal");
    // The rows expect accents, hyphens, punctuation, spaces and capitals to go, ae, oe and e
    // caudata to become e, j and y to become i, and v to become u. Marked and known unmarked
    // abbreviations are written out, while scí stays a syllable. A tilde over a vowel becomes a
    // following m, and pure punctuation leaves nothing.
    QTest::newRow("accent, hyphen, comma") << QStringLiteral("Cǽ-li,") << QStringLiteral("celi");
    QTest::newRow("ae and e caudata") << QStringLiteral("caeli") << QStringLiteral("celi");
    QTest::newRow("e caudata") << QStringLiteral("cęli") << QStringLiteral("celi");
    QTest::newRow("oe ligature") << QStringLiteral("cœlum") << QStringLiteral("celum");
    QTest::newRow("j as i") << QStringLiteral("ejus") << QStringLiteral("eius");
    QTest::newRow("v as u") << QStringLiteral("Vóbis") << QStringLiteral("uobis");
    QTest::newRow("y as i") << QStringLiteral("Kyrie") << QStringLiteral("kirie");
    QTest::newRow("capitals and space") << QStringLiteral("AD te") << QStringLiteral("adte");
    QTest::newRow("marked abbreviation") << QStringLiteral("Dñs") << QStringLiteral("dominus");
    QTest::newRow("unmarked abbreviation") << QStringLiteral("xps") << QStringLiteral("christus");
    QTest::newRow("a syllable like an abbreviation") << QStringLiteral("scí")
                                                     << QStringLiteral("sci");
    QTest::newRow("nasal tilde") << QStringLiteral("tẽpore") << QStringLiteral("tempore");
    QTest::newRow("nothing but punctuation") << QStringLiteral("* :") << QString();
}

void TestLetterProposals::normalisedLatin() {
    QFETCH(QString, text);
    QFETCH(QString, normal);
    QCOMPARE(normaliseLatin(text), normal);
}

void TestLetterProposals::editDistances() {
    // editDistance counts single-character insertions, deletions and substitutions: kitten to
    // sitting takes three. textDistance scales to 0..1: two empty texts give 0 rather than a
    // division by zero, and two letters wholly different give 1.
    QCOMPARE(editDistance(u"kitten", u"sitting"), 3);
    QCOMPARE(editDistance(u"", u"abc"), 3);
    QCOMPARE(editDistance(u"nocte", u"nocte"), 0);
    QCOMPARE(textDistance(u"", u""), 0.0);
    QCOMPARE(textDistance(u"ab", u"cd"), 1.0);
    // Longer than the row kept on the stack.
    const QString a(100, QLatin1Char('a'));
    // 100 against 101 characters is one insertion, so the longer path must give 1 as well.
    QCOMPARE(editDistance(a, a + QLatin1String("b")), 1);
}

// Side a has 7 syllables and 11 notes, side b 7 syllables and 12; ta and tá normalise alike. The
// expected pairs leave a's in, index 5, and one of b's two bi without a partner.
void TestLetterProposals::syllablesAligned() {
    // The second side drops "in" and writes "bi" twice.
    std::vector<SequenceSyllable> a{syllable("me", {5}), syllable("di", {6}),
                                    syllable("ta", {7}),  syllable("bi", {6, 8}),
                                    syllable("tur", {8, 7}), syllable("in", {7}),
                                    syllable("le", {7, 9, 7})};
    std::vector<SequenceSyllable> b{syllable("me", {5}), syllable("di", {6}),
                                    syllable("tá", {7}),  syllable("bi", {6, 8}),
                                    syllable("bi", {6, 8}), syllable("tur", {8, 7}),
                                    syllable("le", {7, 9, 7})};
    linkSteps(a);
    linkSteps(b);
    // Note indices in al.notes run across the whole sequence, not per syllable: a's from 0 to 10
    // and b's from 0 to 11.
    const SequenceAlignment al = alignSequences(a, b);
    // Either of the two equal "bi" may be the one without a partner.
    const QString pairs = pairsText(al.syllables);
    QVERIFY2(pairs == QLatin1String("0:0 1:1 2:2 3:3 -:4 4:5 5:- 6:6") ||
                 pairs == QLatin1String("0:0 1:1 2:2 -:3 3:4 4:5 5:- 6:6"),
             qPrintable(pairs));
    // Every note of either side once, in order.
    int lastA = -1;
    int lastB = -1;
    int countA = 0;
    int countB = 0;
    for (const IndexPair& p : al.notes) {
        // A pair with -1 on one side is a gap; the other side's index must still be the next one.
        if (p.a >= 0) {
            QCOMPARE(p.a, lastA + 1);
            lastA = p.a;
            ++countA;
        }
        if (p.b >= 0) {
            QCOMPARE(p.b, lastB + 1);
            lastB = p.b;
            ++countB;
        }
    }
    QCOMPARE(countA, 11);
    QCOMPARE(countB, 12);
}

// Side a becomes contour only, so its notes match b's by direction: both run Unknown, Same, Up,
// Same, Down. The syllable pairs 0:0 1:0 show two of a's syllables sharing b's first.
void TestLetterProposals::splitSyllablesGrouped() {
    // "no-cte" against "noc-te" stays two pairs; "De-us" against the abbreviation "Ds" is one
    // group of two against one, whose notes line up in order.
    std::vector<SequenceSyllable> a{syllable("De", {9}), syllable("us", {9, 10}),
                                    syllable("me", {10, 9})};
    std::vector<SequenceSyllable> b{syllable("Ds", {9, 9, 10}), syllable("me", {10, 9})};
    linkSteps(a);
    linkSteps(b);
    const SequenceAlignment al = alignSequences(contourOnly(a), b);
    QCOMPARE(pairsText(al.syllables), QStringLiteral("0:0 1:0 2:1"));
    QCOMPARE(pairsText(al.notes), QStringLiteral("0:0 1:1 2:2 3:3 4:4"));

    // Both sides keep their pitches here; the syllable split differs, yet each syllable still
    // pairs one to one.
    std::vector<SequenceSyllable> c{syllable("no", {3, 5}), syllable("cte", {5, 4})};
    std::vector<SequenceSyllable> d{syllable("noc", {3, 5}), syllable("te", {5, 4})};
    QCOMPARE(pairsText(alignSequences(c, d).syllables), QStringLiteral("0:0 1:1"));
}

// Directions are Unknown, Up, Down, Up on our side and Unknown, Up, Same on theirs. Exactly four
// pairs means all three source notes are paired and each of ours appears once.
void TestLetterProposals::notesByContour() {
    // The transcription goes up, down, up (g a g a); the source has one note less
    // (g a a). Its a after a is "=", so the transcription's third note (down) has no
    // partner and its fourth (up) gets the source's last a.
    std::vector<SequenceSyllable> ours{syllable("bé", {6, 7, 6, 7})};
    std::vector<SequenceSyllable> theirs{syllable("be", {6, 7, 7})};
    linkSteps(ours);
    linkSteps(theirs);
    std::vector<IndexPair> pairs;
    const AlignmentCosts costs;
    // alignNotes works on a single syllable's notes with the default costs and puts its result
    // into pairs.
    alignNotes(contourOnly(ours)[0].notes, theirs[0].notes, costs, pairs);
    QCOMPARE(pairs.size(), size_t(4));
    QCOMPARE(pairs[0], (IndexPair{0, 0}));
    QCOMPARE(pairs[1], (IndexPair{1, 1}));
    // One of the transcription's last two notes is left without a partner.
    QVERIFY(pairs[2].b == -1 || pairs[3].b == -1);

    // A liquescent note more in the source, at the end: the gap goes there, where the
    // contours agree (up, down) for the notes before it.
    std::vector<SequenceSyllable> two{syllable("én", {10, 9})};
    // The first two notes of each side go the same way, 10 then 9; the source's third note, 8, is
    // the one left over.
    std::vector<SequenceSyllable> three{syllable("en", {10, 9, 8})};
    linkSteps(two);
    linkSteps(three);
    // Emptied so that the check below sees only the second alignment's pairs.
    pairs.clear();
    alignNotes(contourOnly(two)[0].notes, three[0].notes, costs, pairs);
    QCOMPARE(pairsText(pairs), QStringLiteral("0:0 1:1 -:2"));
}

// b leaves out each syllable with i % 50 == 25, 40 in all, so 1,960 remain. Each syllable has
// steps i % 7 and (i + 2) % 7, and the texts cycle through eight, so at most 1,960 pairs can match
// in text.
void TestLetterProposals::longChantStaysInBand() {
    // 2,000 syllables against the same with every 50th left out: the band follows the
    // diagonal and the syllables pair up.
    std::vector<SequenceSyllable> a;
    std::vector<SequenceSyllable> b;
    const char* texts[] = {"ky", "ri", "e", "e", "lei", "son", "chri", "ste"};
    for (int i = 0; i < 2000; ++i) {
        a.push_back(syllable(texts[i % 8], {i % 7, (i + 2) % 7}));
        if (i % 50 != 25)
            b.push_back(syllable(texts[i % 8], {i % 7, (i + 2) % 7}));
    }
    linkSteps(a);
    linkSteps(b);
    const SequenceAlignment al = alignSequences(contourOnly(a), b);
    int sameText = 0;
    int lastA = -1;
    // An a index may repeat, when one of a's syllables pairs with two of b's, but never skips or
    // goes back; the last must be 1999.
    for (const IndexPair& p : al.syllables) {
        if (p.a >= 0 && p.b >= 0 &&
            a[static_cast<size_t>(p.a)].text == b[static_cast<size_t>(p.b)].text)
            ++sameText;
        if (p.a >= 0) {
            QVERIFY(p.a == lastA || p.a == lastA + 1);
            lastA = p.a;
        }
    }
    QCOMPARE(lastA, 1999);
    // Where the texts repeat ("e e") a gap may fall on either of two equal syllables.
    QVERIFY2(sameText >= 1950, qPrintable(QString::number(sameText)));
    // Bounds the total cost of aligning around the 40 left-out syllables.
    QVERIFY(al.cost < 60);
}

void TestLetterProposals::volpianoRead() {
    // As the Cantus Database writes it: clef, syllables by "--", words by "---", neumes by
    // "-", a phrase bar, missing music, a b flat and a liquescent capital.
    const QByteArray line = "1---g--gl-k---6------6---3---hkH-ij--9---4\n";
    // looksLikeVolpiano is the content test; importVolpiano then splits this line into five
    // syllables.
    QVERIFY(looksLikeVolpiano(line));
    VolpianoImport read;
    ReadError error;
    QVERIFY2(importVolpiano(line, QStringLiteral("cantus.txt"), read, &error),
             qPrintable(error.toString()));
    QCOMPARE(read.chants.size(), size_t(1));
    const Chant& c = read.chants[0];
    QCOMPARE(c.syllableCount(), 5);
    QCOMPARE(c.syllable(1).neumeCount(), 1);
    QCOMPARE(c.syllable(2).neumeCount(), 2);
    QCOMPARE(c.syllable(2).neume(1).noteCount(), 2);
    QCOMPARE(c.syllable(2).neume(1).note(2).mark, qint16('l'));
    // Directions come from letter order within and across neumes: g to l is Up, and l to the next
    // neume's k is Down.
    QCOMPARE(c.syllable(2).neume(1).note(2).relPos, RelPos::Up);
    QCOMPARE(c.syllable(2).neume(2).note(1).relPos, RelPos::Down);
    QCOMPARE(c.syllable(3).neumeCount(), 0);  // 6------6
    QVERIFY(c.syllable(4).phrase);
    QVERIFY(!c.syllable(4).verse);
    // The capital H marks the neume liquescent and is still read as the letter h.
    QVERIFY(c.syllable(4).neume(1).liquescent);
    QCOMPARE(c.syllable(4).neume(1).note(3).mark, qint16('h'));
    QCOMPARE(c.syllable(4).neume(2).note(1).mark, qint16('i'));  // b flat
    QCOMPARE(c.syllable(4).neume(2).note(2).mark, qint16('i'));  // b natural
    QCOMPARE(c.syllable(5).neume(1).note(1).mark, qint16(0));    // below a
    QCOMPARE(read.warnings.count(), 2);

    // A file of lines, as our export writes one a chant: each line is a chant.
    VolpianoImport two;
    // The blank line between the two chants yields no chant of its own.
    QVERIFY(importVolpiano("1---f--g---4\n\n1---a---4\n", QStringLiteral("two.txt"), two, &error));
    QCOMPARE(two.chants.size(), size_t(2));

    // What our writer makes comes back with the same letters.
    const Chant sample = sampleChant();
    // Only marks for which pitchStep gives a value are expected back, while every mark read back
    // is compared.
    const VolpianoExport written = exportVolpiano({&sample});
    VolpianoImport back;
    QVERIFY(importVolpiano(written.text, QStringLiteral("kyrie.txt"), back, &error));
    std::vector<qint16> before;
    std::vector<qint16> after;
    forEachNote(sample, [&](NotePlace, const Note& n) {
        if (pitchStep(n.mark))
            before.push_back(n.mark);
    });
    forEachNote(back.chants[0], [&](NotePlace, const Note& n) { after.push_back(n.mark); });
    QCOMPARE(after, before);
}

void TestLetterProposals::volpianoErrors_data() {
    // Messages give the file, a 1-based line and a 1-based column: in 1---f(g the ( is the sixth
    // character. A control character is shown as a \x escape. Whitespace alone gives a message
    // without a line.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("a character outside Volpiano")
        << QByteArray("1---f--g\n1---f(g)---4\n")
        << QStringLiteral("v.txt:2: column 6: \"(\" is no Volpiano");
    QTest::newRow("a control character")
        << QByteArray("1---f\x01g")
        << QStringLiteral("v.txt:1: column 6: \"\\x01\" is no Volpiano");
    QTest::newRow("nothing") << QByteArray(" \n\n") << QStringLiteral("v.txt: no Volpiano in it");
}

void TestLetterProposals::volpianoErrors() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    VolpianoImport read;
    ReadError error;
    // A failed import must leave no chants behind.
    QVERIFY(!importVolpiano(text, QStringLiteral("v.txt"), read, &error));
    QCOMPARE(error.toString(), message);
    QVERIFY(read.chants.empty());
}

void TestLetterProposals::sourceToldApartByContent_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("format");
    QTest::newRow("GABC with NABC") << proposalPath(QStringLiteral("ad_te_levavi.gabc"))
                                    << int(SourceFormat::Gabc);
    QTest::newRow("GABC, square notes") << proposalPath(QStringLiteral("factus_est_square.gabc"))
                                        << int(SourceFormat::Gabc);
    QTest::newRow("Volpiano") << proposalPath(QStringLiteral("factus_est.volpiano"))
                              << int(SourceFormat::Volpiano);
    QTest::newRow("MEI") << dataPath(QStringLiteral("mei/st_gall_examples.mei"))
                         << int(SourceFormat::Mei);
}

void TestLetterProposals::sourceToldApartByContent() {
    QFETCH(QString, file);
    QFETCH(int, format);
    // The format comes from the bytes alone, so the fixtures' extensions play no part; GABC with
    // NABC and GABC in square notes both count as Gabc.
    QCOMPARE(int(sourceFormatOf(fileBytes(file))), format);
}

// Note {1,1,1} gets g and note {2,1,2} gets k, which the source does not have there. Both must be
// Kept, and a kept note offers no letter even where the source differs.
void TestLetterProposals::proposalsNeverOverwrite() {
    const Chant lettered = transcription(dataPath(QStringLiteral("communion_factus_est.cht")));
    Chant partly = withoutLetters(lettered);
    // Two letters typed by the transcriber, one of them another than the source's.
    partly.syllable(1).neume(1).note(1).mark = 'g';
    partly.syllable(2).neume(1).note(2).mark = 'k';
    const HeightedSource square = source(proposalPath(QStringLiteral("factus_est_square.gabc")));
    const LetterProposals proposals = proposeLetters(partly, square.chants[0]);
    QCOMPARE(proposals.at({1, 1, 1})->mark, ProposalMark::Kept);
    QCOMPARE(proposals.at({2, 1, 2})->mark, ProposalMark::Kept);
    QCOMPARE(proposals.offeredLetter({2, 1, 2}), char(0));
    QCOMPARE(proposals.counts().kept, 2);
    // at gives nullptr for a place outside the chant.
    QVERIFY(proposals.at({99, 1, 1}) == nullptr);

    Chant filled = partly;
    // fillProposedLetters returns how many letters it wrote, here one for each proposal. Kept
    // letters stay, and a second fill finds nothing left to write.
    const int count = fillProposedLetters(filled, proposals);
    QCOMPARE(count, proposals.counts().proposed);
    QCOMPARE(filled.syllable(2).neume(1).note(2).mark, qint16('k'));  // kept
    QCOMPARE(filled.syllable(3).neume(1).note(1).mark, qint16('m'));
    // Filling again changes nothing.
    QCOMPARE(fillProposedLetters(filled, proposals), 0);

    // One syllable alone.
    Chant one = partly;
    // The third argument limits filling to syllable 3, which gets two letters, while syllable 4
    // stays bare.
    QCOMPARE(fillProposedLetters(one, proposals, 3), 2);
    QCOMPARE(one.syllable(4).neume(1).note(1).mark, qint16(0));
}

// The source 1---gf--e---4 gives syllable 1 the notes g, f and syllable 2 the note e. Note {1,1,2}
// is Up in the neume, but g to f goes down. So it Disagrees, yet it still carries f, and its
// reason uses the letter check's wording.
void TestLetterProposals::disagreementsAndUnaligned() {
    // The neume says up where the source goes down, and the source has a note less.
    Chant ours;
    ours.syllables.resize(2);
    ours.syllable(1).text = QStringLiteral("Al");
    ours.syllable(2).text = QStringLiteral("le");
    Neume pes;
    pes.notes.push_back({RelPos::Unknown});
    pes.notes.push_back({RelPos::Up});
    ours.syllable(1).neumes.push_back(pes);
    Neume two;
    two.notes.push_back({RelPos::Down});
    two.notes.push_back({RelPos::Down});
    ours.syllable(2).neumes.push_back(two);

    VolpianoImport read;
    ReadError error;
    QVERIFY(importVolpiano("1---gf--e---4", QStringLiteral("v"), read, &error));
    const LetterProposals p = proposeLetters(ours, read.chants[0]);
    QCOMPARE(p.at({1, 1, 1})->mark, ProposalMark::Agrees);
    QCOMPARE(p.at({1, 1, 2})->mark, ProposalMark::Disagrees);
    QCOMPARE(p.at({1, 1, 2})->letter, 'f');
    QCOMPARE(proposalReason(*p.at({1, 1, 2})), QStringLiteral("\"+\" but g then f"));
    // The source's one note pairs with the last: a note cut from a group mostly lies
    // inside it, the group keeping its last note.
    QCOMPARE(p.at({2, 1, 1})->mark, ProposalMark::Unaligned);
    QCOMPARE(proposalReason(*p.at({2, 1, 1})), QStringLiteral("no source note"));
    // {2,1,2} Agrees: it is Down, and the source goes from f to e across the syllable boundary.
    QCOMPARE(p.at({2, 1, 2})->mark, ProposalMark::Agrees);
    QCOMPARE(p.at({2, 1, 2})->letter, 'e');
    // Fields in order: 4 notes, 3 proposed, 0 kept, 2 agreeing, 1 disagreeing, 1 unaligned; the
    // disagreeing note counts as proposed, the unaligned one does not.
    const ProposalCounts expected{4, 3, 0, 2, 1, 1};
    QCOMPARE(p.counts(), expected);
}

// reject(2) removes two proposals, among them the one at {2, 1, 1', and rejectNote one more at {3,
// 1, 1}. Filling then writes before - 3 letters and still fills {3, 1, 2}.
void TestLetterProposals::rejectedProposalsStayOut() {
    const Chant lettered = transcription(dataPath(QStringLiteral("communion_factus_est.cht")));
    const Chant bare = withoutLetters(lettered);
    LetterProposals p =
        proposeLetters(bare, source(proposalPath(QStringLiteral("factus_est.volpiano"))).chants[0]);
    const int before = p.counts().proposed;
    p.reject(2);
    QCOMPARE(p.counts().proposed, before - 2);
    QCOMPARE(p.offeredLetter({2, 1, 1}), char(0));
    p.rejectNote({3, 1, 1});
    Chant filled = bare;
    QCOMPARE(fillProposedLetters(filled, p), before - 3);
    QCOMPARE(filled.syllable(2).neume(1).note(1).mark, qint16(0));
    QCOMPARE(filled.syllable(3).neume(1).note(2).mark, qint16('l'));
}

// Each row pairs the three transcriptions, by index, with three sources of the same melodies. goal
// is the least percentage of letters recovered over all notes together.
void TestLetterProposals::goals_data() {
    QTest::addColumn<QStringList>("transcriptions");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<double>("goal");
    const QString factus = dataPath(QStringLiteral("communion_factus_est.cht"));
    const QString qui = dataPath(QStringLiteral("gabc/communio.gabc"));
    const QString adTe = proposalPath(QStringLiteral("ad_te_levavi.gabc"));
    const QStringList all{factus, qui, adTe};
    QTest::newRow("square notes, another spelling")
        << all
        << QStringList{proposalPath(QStringLiteral("factus_est_square.gabc")),
                       proposalPath(QStringLiteral("qui_meditabitur_square.gabc")),
                       proposalPath(QStringLiteral("ad_te_levavi_square.gabc"))}
        << 99.0;
    QTest::newRow("another edition")
        << all
        << QStringList{proposalPath(QStringLiteral("factus_est_edition.gabc")),
                       proposalPath(QStringLiteral("qui_meditabitur_edition.gabc")),
                       proposalPath(QStringLiteral("ad_te_levavi_edition.gabc"))}
        << 93.0;
    QTest::newRow("Volpiano")
        << all
        << QStringList{proposalPath(QStringLiteral("factus_est.volpiano")),
                       proposalPath(QStringLiteral("qui_meditabitur.volpiano")),
                       proposalPath(QStringLiteral("ad_te_levavi.volpiano"))}
        << 99.0;
}

void TestLetterProposals::goals() {
    QFETCH(QStringList, transcriptions);
    QFETCH(QStringList, sources);
    QFETCH(double, goal);
    Recovered all;
    // Notes and matches are summed before the rate is taken, so a longer chant weighs more. Only
    // each source's first chant is used, and qInfo prints the figures even when the test passes.
    for (qsizetype i = 0; i < transcriptions.size(); ++i) {
        const Recovered r =
            proposeBack(transcription(transcriptions.at(i)), source(sources.at(i)).chants[0]);
        qInfo("%s: %d of %d notes (%.1f %%)", qPrintable(QFileInfo(sources.at(i)).fileName()),
              r.same, r.notes, r.rate());
        all.notes += r.notes;
        all.same += r.same;
    }
    qInfo("all: %d of %d notes (%.1f %%)", all.same, all.notes, all.rate());
    QVERIFY2(all.rate() >= goal, qPrintable(QStringLiteral("%1 %").arg(all.rate())));
}

void TestLetterProposals::proposedFromMei() {
    // An MEI file with pitches (ours, from the transcription itself) gives every letter back.
    const Interchange& shipped = shippedInterchange();
    const Chant lettered = transcription(proposalPath(QStringLiteral("ad_te_levavi.gabc")));
    // The transcription is written as MEI with the shipped catalogue and MEI table, then read back
    // from the text, so its format must be found from the content.
    const MeiExport mei = exportMei({{1, &lettered}}, shipped.catalogue, shipped.mei,
                                    lettered.fullName, QString());
    HeightedSource read;
    ReadError error;
    QVERIFY2(readHeightedSource(mei.text, QStringLiteral("a.mei"), shipped.catalogue,
                                shippedCataloguePath(), read, &error),
             qPrintable(error.toString()));
    QCOMPARE(read.format, SourceFormat::Mei);
    const Recovered r = proposeBack(lettered, read.chants[0]);
    QCOMPARE(r.same, r.notes);
}

// Writes the bare transcription to a chant file and runs propose on chant 1 against another
// edition. The output must start with a counts line over 29 notes, then give one object per listed
// note, among them syllable 7, which the edition lacks.
void TestLetterProposals::toolPrintsCountsAndNotes() {
    QTemporaryDir dir;
    const QString bare = dir.filePath(QStringLiteral("bare.cht"));
    ChantStore store;
    store.chants.push_back(withoutLetters(transcription(dataPath(QStringLiteral("communion_factus_est.cht")))));
    QString writeError;
    QVERIFY(writeChantFile(bare, store.chants, shippedInterchange().catalogue, &writeError));
    const ToolRun run = runTool({QStringLiteral("propose"), bare, QStringLiteral("--chant"),
                                 QStringLiteral("1"), QStringLiteral("--from"),
                                 proposalPath(QStringLiteral("factus_est_edition.gabc"))});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.outText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.at(0).startsWith(QLatin1String("notes 29 proposed ")), qPrintable(lines.at(0)));
    // "de" is missing from that edition: its note is listed.
    QVERIFY2(lines.contains(QStringLiteral(
                 "{\"syllable\": 7, \"neume\": 1, \"note\": 1, \"why\": \"no source note\"}")),
             qPrintable(run.outText()));
    for (qsizetype i = 1; i < lines.size(); ++i)
        QVERIFY2(lines.at(i).startsWith(QLatin1String("{\"syllable\": ")), qPrintable(lines.at(i)));
}

// The file holds two chants: --chant 2 picks the bare one, and --write saves the whole collection.
// With nothing disagreeing or unaligned, only the counts line is printed. The written file must
// hold chant 1 unchanged and chant 2 equal to the lettered original.
void TestLetterProposals::toolWritesTheCollection() {
    QTemporaryDir dir;
    const QString bare = dir.filePath(QStringLiteral("bare.cht"));
    const QString out = dir.filePath(QStringLiteral("out.cht"));
    const Chant lettered = transcription(dataPath(QStringLiteral("communion_factus_est.cht")));
    ChantStore store;
    store.chants.push_back(sampleChant());
    store.chants.push_back(withoutLetters(lettered));
    QString writeError;
    QVERIFY(writeChantFile(bare, store.chants, shippedInterchange().catalogue, &writeError));
    const ToolRun run = runTool({QStringLiteral("propose"), bare, QStringLiteral("--chant"),
                                 QStringLiteral("2"), QStringLiteral("--from"),
                                 proposalPath(QStringLiteral("factus_est.volpiano")),
                                 QStringLiteral("--write"), out});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.outText(),
             QStringLiteral("notes 29 proposed 29 kept 0 agreeing 29 disagreeing 0 unaligned 0\n"));
    ChantStore written;
    ReadError error;
    QVERIFY(readChantFile(out, shippedInterchange().catalogue, written, {}, &error));
    QCOMPARE(written.chantCount(), 2);
    QCOMPARE(written.chant(1), store.chant(1));
    QCOMPARE(written.chant(2), lettered);
}

// An unreadable source gives exit code 1, the reader's message with its column on standard error,
// and nothing on standard output. --chant 3 and a missing --chant both give exit code 2.
void TestLetterProposals::toolRefusesBadSources() {
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.txt"));
    QVERIFY(writeFile(bad, "1---f--g(\n"));
    const QString cht = dataPath(QStringLiteral("communion_factus_est.cht"));
    ToolRun run = runTool({QStringLiteral("propose"), cht, QStringLiteral("--chant"),
                           QStringLiteral("1"), QStringLiteral("--from"), bad});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errText(), bad + QStringLiteral(":1: column 9: \"(\" is no Volpiano\n"));
    QVERIFY(run.out.isEmpty());

    run = runTool({QStringLiteral("propose"), cht, QStringLiteral("--chant"), QStringLiteral("3"),
                   QStringLiteral("--from"), bad});
    QCOMPARE(run.exitCode, 2);

    run = runTool({QStringLiteral("propose"), cht, QStringLiteral("--from"), bad});
    QCOMPARE(run.exitCode, 2);
}

}  // namespace test_letter_proposals

// QTEST_GUILESS_MAIN creates a QCoreApplication without a GUI before running the slots.
QTEST_GUILESS_MAIN(test_letter_proposals::TestLetterProposals)
#include "test_letter_proposals.moc"

// Scores written the way scholars transcribe St. Gall and Laon neumes for Gregorio come in
// whole: every NABC construct of the grammar through import -> chant -> export with its
// descriptor byte for byte; the letters of every solid note as Gregorio's own parse
// (`gregorio -F dump`) places the notes; the chant file written reads back with no
// message; pitches as Gregorio reads them (no clef, clef changes, [[ ]], a "<" that opens
// no tag); all the errors of a score in one report; and a reader that stays quick on
// hostile scores.
#include "files/chant_file.h"
#include "interchange/gabc_reader.h"
#include "interchange/gabc_staff.h"
#include "interchange/gabc_writer.h"
#include "interchange_fixtures.h"
#include "model/nabc_kept_text.h"
#include "model/pitch_letters.h"
#include "support/time_bounds.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace test_gabc_scholar {

using namespace chant;
using chanttest::shippedInterchange;

namespace {

QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(CHANT_TEST_DATA_DIR "/gabc/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    return file.readAll();
}

struct Imported {
    bool ok = false;
    GabcImport result;
    ReadError error;
};

Imported importText(const QByteArray& text) {
    Imported r;
    r.ok = importGabc(text, QStringLiteral("score.gabc"), shippedInterchange().catalogue,
                      shippedInterchange().table, r.result, &r.error);
    return r;
}

// A score of one NABC line with `body` after the header.
QByteArray score(const char* body) {
    return QByteArray("name: T;\nnabc-lines: 1;\n%%\n") + body + "\n";
}

// What gregorio's dump says of a score: every note (staff position, clef, hollow) in
// order, and the text of each NABC line, all its snippets one after the other.
struct DumpNote {
    int position = 0;
    QString clef;
    bool hollow = false;
};
struct Dump {
    bool ok = false;
    QString failure;
    std::vector<DumpNote> notes;
    std::map<int, QString> nabcLines;
};

Dump gregorioDump(const QByteArray& gabc) {
    Dump dump;
    const QString gregorio = QStandardPaths::findExecutable(QStringLiteral("gregorio"));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("score.gabc")));
    if (!file.open(QIODevice::WriteOnly) || file.write(gabc) != gabc.size())
        return dump;
    file.close();
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(gregorio, {QStringLiteral("-F"), QStringLiteral("dump"), QStringLiteral("-o"),
                       QStringLiteral("score.dump"), QStringLiteral("score.gabc")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        dump.failure = QString::fromUtf8(p.readAllStandardError());
        return dump;
    }
    QFile out(dir.filePath(QStringLiteral("score.dump")));
    if (!out.open(QIODevice::ReadOnly))
        return dump;
    static const QRegularExpression key(QStringLiteral("\\((c|f)b?(\\d)\\)"));
    QString clef;
    for (const QByteArray& raw : out.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        if ((words[0] == QLatin1String("initial_key") && clef.isEmpty()) ||
            words[0] == QLatin1String("clef")) {
            const QRegularExpressionMatch m = key.match(line);
            if (m.hasMatch())
                clef = m.captured(1) + m.captured(2);
        } else if (words[0] == QLatin1String("pitch") && words.size() == 2) {
            dump.notes.push_back({gabcPosition(words[1].at(0)), clef, false});
        } else if (words[0] == QLatin1String("is_cavum") && !dump.notes.empty() &&
                   raw.startsWith("         ")) {
            // A note's own (a glyph's stands before its notes, less indented).
            dump.notes.back().hollow = words.value(1) == QLatin1String("true");
        } else if (words[0] == QLatin1String("nabc_line") && words.size() >= 3) {
            QString text = line.mid(line.indexOf(QLatin1Char('"')));
            text = text.mid(1, text.size() - 2);
            dump.nabcLines[words[1].toInt()] += text;
        }
    }
    dump.ok = true;
    return dump;
}

// The letter a note at staff position `position` under `clef` has: a C clef's C is our c
// an octave up (k), an F clef's F the F below it (f); one octave for the whole score.
int expectedStep(const DumpNote& n) {
    const bool f = n.clef.startsWith(QLatin1Char('f'));
    const int line = n.clef.right(1).toInt();
    return n.position + (f ? 5 : 9) - (2 * line + 1);
}

std::vector<const Note*> notesOf(const Chant& chant) {
    std::vector<const Note*> notes;
    for (const Syllable& s : chant.syllables) {
        for (const Neume& n : s.neumes) {
            for (const Note& note : n.notes)
                notes.push_back(&note);
        }
    }
    return notes;
}

// "pes:nabc:pe>" for every neume: type, then what its intervals keep.
QStringList neumeSummary(const Chant& chant) {
    QStringList out;
    const NeumeCatalogue& catalogue = shippedInterchange().catalogue;
    for (const Syllable& s : chant.syllables) {
        for (const Neume& n : s.neumes) {
            QString item = catalogue.neumeName(n.typeIndex);
            if (n.liquescent)
                item += QStringLiteral("~");
            if (n.quilisma)
                item += QStringLiteral("q");
            if (n.detailKind == DetailKind::Code && n.details.toInt() >= 1 && n.details.toInt() <= 4)
                item += QLatin1Char(' ') +
                        QLatin1String(NabcTable::plainDetailWords()[n.details.toInt() - 1]);
            out.append(item);
        }
    }
    return out;
}

// The chant file the import would write reads back with no message.
QString chantFileProblems(const Chant& chant) {
    const QByteArray bytes = serializeChants({chant}, shippedInterchange().catalogue);
    std::vector<Chant> back;
    QStringList messages;
    ReadError error;
    if (!parseChants(bytes, QStringLiteral("x.cht"), shippedInterchange().catalogue, back,
                     [&](const ReaderMessage& m) { messages.append(m.text); }, &error))
        return error.toString();
    // The chant file holds all but the properties (the score's headers), which lie beside it.
    Chant inFile = chant;
    inFile.properties = ChantProperties();
    if (back.size() != 1 || !(back.front() == inFile))
        return QStringLiteral("the chant read back differs");
    return messages.join(QLatin1Char('\n'));
}

// The NABC of a score's groups, one string per NABC line, in order: a gabc snippet, then
// its NABC snippets (as many as nabc-lines says).
std::map<int, QString> nabcOf(const QByteArray& gabc) {
    const QString text = QString::fromUtf8(gabc);
    const qsizetype body = text.indexOf(QLatin1String("%%\n"));
    const int lines = text.contains(QLatin1String("nabc-lines: 2")) ? 2 : 1;
    std::map<int, QString> out;
    static const QRegularExpression group(QStringLiteral("\\(([^()]*)\\)"));
    for (const QRegularExpressionMatch& m : group.globalMatch(text.mid(body))) {
        // "$|" is a character of an attribute's text, no NABC cut.
        const QStringList parts =
            QString(m.captured(1)).remove(QStringLiteral("$|")).split(QLatin1Char('|'));
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const int place = static_cast<int>(i % (lines + 1));
            if (place != 0 && parts[i] != QLatin1String("/"))
                out[place] += parts[i];
        }
    }
    return out;
}

}  // namespace

class TestGabcScholar : public QObject {
    Q_OBJECT
private slots:
    void descriptors_data();
    void descriptors();
    void scholarScores_data();
    void scholarScores();
    void pitchesAsGregorioReadsThem_data();
    void pitchesAsGregorioReadsThem();
    void keptLettersShowBesideTheNeume();
    void allErrorsInOneReport();
    void hostileScoresStayQuick_data();
    void hostileScoresStayQuick();
};

void TestGabcScholar::descriptors_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("neumes");
    // One row per construct of the NABC grammar; each is read as the closest type and
    // comes back from export as it was written.
    const auto row = [](const char* name, const char* body, QStringList neumes) {
        QTest::newRow(name) << score(body) << neumes;
    };
    row("basic glyph the table has", "(c4) a(fg|pe)", {"pes"});
    row("augmentive liquescence", "(c4) a(f|ta>)", {"tractulus~"});
    row("diminutive liquescence", "(c4) a(fgf|to~)", {"torculus~"});
    row("episema the table lacks", "(c4) a(fg|pe-)", {"pes ep"});
    row("mark modification with variant", "(c4) a(fgf|toS1)", {"torculus"});
    row("grouping modification", "(c4) a(gf|clG)", {"clivis"});
    row("melodic modification", "(c4) a(gf|clM)", {"clivis"});
    row("several modifiers and a variant", "(c4) a(fg|pe->1)", {"pes~ ep"});
    row("stropha", "(c4) a(f|st)", {"punctum"});
    row("two-loop quilisma", "(c4) a(fg|qi)", {"quilismaPes"});
    row("nihil with letters", "(c4) a(f|vi) b(f|nilsc2)", {"virga", "punctum"});
    row("Laon uncinus", "(c4) a(f|un)", {"punctum"});
    row("Laon oriscus-clivis", "(c4) a(gf|oc)", {"clivis"});
    row("compound the table has", "(c4) a(fhg|ql!cl)", {"torculusq"});
    row("compound split", "(c4) a(fghg|pe!cl)", {"pes", "clivis"});
    row("subpunctis to a compound type", "(c4) a(hgfe|visu3)", {"climacus"});
    row("subpunctis of a shape", "(c4) a(fhgf|pesut2)", {"pes", "tractulus", "tractulus"});
    row("prepunctis to a compound type", "(c4) a(fgh|vipp2)", {"scandicus"});
    row("prepunctis and subpunctis", "(c4) a(efgf|peppt1su1)", {"tractulus", "pes", "punctum"});
    row("liquescent stropha subpunctis", "(c4) a(gf|visux1)", {"virga", "punctum~"});
    row("pitch descriptor", "(c4) a(f|vihk)", {"virga"});
    row("significant letter the table has", "(c4) a(gf|cllsc3)", {"clivis c"});
    row("letters at several positions", "(c4) a(fgf|tolsc4lst3lsx1)", {"torculus c"});
    row("Tironian letter", "(c4) a(f|vilti2)", {"virga"});
    row("spacing before and between", "(c4) a(fgf|//pe`pu)", {"pes", "punctum"});
    row("larger spacing left", "(c4) a(f|``vi)", {"virga"});
}

void TestGabcScholar::descriptors() {
    QFETCH(QByteArray, body);
    QFETCH(QStringList, neumes);
    const Imported r = importText(body);
    QVERIFY2(r.ok, qPrintable(r.error.toString()));
    QCOMPARE(neumeSummary(r.result.chant), neumes);
    QCOMPARE(chantFileProblems(r.result.chant), QString());
    const GabcExport exported = exportGabc(r.result.chant, shippedInterchange().catalogue,
                                           shippedInterchange().table);
    QCOMPARE(nabcOf(exported.text), nabcOf(body));
    // And once more: the export of the export is the same score.
    const Imported again = importText(exported.text);
    QVERIFY2(again.ok, qPrintable(again.error.toString()));
    QVERIFY(again.result.chant == r.result.chant);
}

void TestGabcScholar::scholarScores_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("communion, St. Gall") << "communio.gabc";
    QTest::newRow("no clef at first, clef changes, brackets") << "alleluia.gabc";
    QTest::newRow("two NABC lines, Laon") << "two_lines.gabc";
    QTest::newRow("comments and <nlba> in the notes, escapes") << "antiphon_notes_and_escapes.gabc";
}

void TestGabcScholar::scholarScores() {
    QFETCH(QString, name);
    const QByteArray text = fixture(name);
    const Imported r = importText(text);
    QVERIFY2(r.ok, qPrintable(r.error.toString()));
    QCOMPARE(chantFileProblems(r.result.chant), QString());

    const GabcExport exported = exportGabc(r.result.chant, shippedInterchange().catalogue,
                                           shippedInterchange().table);
    // Every NABC line comes back byte for byte.
    QCOMPARE(nabcOf(exported.text), nabcOf(text));

    if (QStandardPaths::findExecutable(QStringLiteral("gregorio")).isEmpty())
        QSKIP("gregorio is not installed: the letters are not checked against its parse");
    const Dump dump = gregorioDump(text);
    QVERIFY2(dump.ok, qPrintable(dump.failure));
    const std::vector<const Note*> notes = notesOf(r.result.chant);
    QCOMPARE(notes.size(), dump.notes.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        const DumpNote& d = dump.notes[i];
        const std::optional<PitchLetter> letter = letterAtStep(expectedStep(d));
        const int expected = d.hollow || !letter ? 0 : letter->letter;
        QVERIFY2(notes[i]->mark == expected,
                 qPrintable(QStringLiteral("note %1 (%2 under %3): letter %4, Gregorio's place "
                                           "gives %5")
                                .arg(i + 1)
                                .arg(QChar(u'a' + d.position))
                                .arg(d.clef)
                                .arg(QChar(notes[i]->mark))
                                .arg(QChar(expected))));
    }
    // Gregorio reads our export with the same NABC and the same letters.
    const Dump back = gregorioDump(exported.text);
    QVERIFY2(back.ok, qPrintable(back.failure));
    QCOMPARE(back.nabcLines, dump.nabcLines);
    QCOMPARE(back.notes.size(), dump.notes.size());
    for (size_t i = 0; i < back.notes.size(); ++i)
        QCOMPARE(expectedStep(back.notes[i]), expectedStep(dump.notes[i]));
}

void TestGabcScholar::pitchesAsGregorioReadsThem_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("letters");
    // Letters of the solid notes in order, "_" for a note without one.
    QTest::newRow("no clef before the first notes is c3") << score("a(fh) (c4) b(h)") << "hkh";
    QTest::newRow("a clef change moves no note by an octave")
        << score("(c4) a(h) (c2) b(d) (f3) c(h)") << "hhf";
    QTest::newRow("notes inside [[ ]] are read") << score("(c4) a([[fg]]h)") << "fgh";
    QTest::newRow("a < that opens no tag is text") << score("(c4) a < b(f) c(g)") << "fg";
    QTest::newRow("hollow notes have no letter") << score("(c4) a(fr!g)") << "_g";
    QTest::newRow("attributes in brackets") << score("(c4) a(f[cs:x]g) b(f[ob:0;6mm]g)") << "fgfg";
    QTest::newRow("a comment inside the notes")
        << score("(c4) gh(gh) % a comment at the end of a line\n% a line comment\n"
                 "fg(f% a comment inside some notes\ng)")
        << "ghfg";
    QTest::newRow("<nlba> inside the notes")
        << score("(c4) nlba<nlba>(cdef) until(gh) here</nlba>(ijkl) (:)\n"
                 "note nlba(<nlba>cdef gh</nlba> ijkl) (::)")
        << "cdefghiklmcdefghiklm";
    QTest::newRow("escapes in the text and in [alt:...]")
        << score("(c4) gh$(with parentheses)(gh[alt:note (alt$)]Z)\n"
                 "gh$(with brackets)(gh[alt:note [brackets$]]Z)\n"
                 "gh$(pipe)(gh[alt:note pipe$|pipe])")
        << "ghghgh";
    QTest::newRow("five lines, a clef change: one octave, as many letters as fit")
        << QByteArray("name: T;\nstaff-lines: 5;\n%%\n(c4) a(dfhk) (c2) b(hkmp)\n")
        << "dfhlmp__";
}

void TestGabcScholar::pitchesAsGregorioReadsThem() {
    QFETCH(QByteArray, body);
    QFETCH(QString, letters);
    const Imported r = importText(body);
    QVERIFY2(r.ok, qPrintable(r.error.toString()));
    QString got;
    for (const Note* n : notesOf(r.result.chant))
        got += n->mark ? QChar(n->mark) : QLatin1Char('_');
    QCOMPARE(got, letters);
    if (QTest::currentDataTag() == QLatin1String("a < that opens no tag is text"))
        QCOMPARE(r.result.chant.syllable(1).text, QStringLiteral("a < b"));
    if (QStandardPaths::findExecutable(QStringLiteral("gregorio")).isEmpty())
        return;
    const Dump dump = gregorioDump(body);
    QVERIFY2(dump.ok, qPrintable(dump.failure));
    QString gregorios;
    for (const DumpNote& d : dump.notes) {
        const std::optional<PitchLetter> letter = letterAtStep(expectedStep(d));
        gregorios += d.hollow || !letter ? QLatin1Char('_') : QChar(letter->letter);
    }
    QCOMPARE(got, gregorios);
}

void TestGabcScholar::keptLettersShowBesideTheNeume() {
    const Imported r = importText(score("(c4) a(fgf|to-lsc4lst3lti2) b(f|vi)"));
    QVERIFY2(r.ok, qPrintable(r.error.toString()));
    const Neume& kept = r.result.chant.syllable(1).neume(1);
    QCOMPARE(kept.intervals, QStringLiteral("nabc:to-lsc4lst3lti2"));
    QCOMPARE(nabcKeptLetters(kept.intervalKind, kept.intervals), QStringLiteral("c t i"));
    // A neume the table's glyph says whole keeps nothing.
    QCOMPARE(r.result.chant.syllable(2).neume(1).intervals, QString());
    // User's own free intervals text is no NABC.
    QCOMPARE(nabcKeptLetters(IntervalKind::FreeText, QStringLiteral("lsc3 by hand")), QString());
}

void TestGabcScholar::allErrorsInOneReport() {
    const Imported r = importText(score("(c4) a(f) b)\nc(f\nd(g) <v>x(f)\ne(n)"));
    QVERIFY(!r.ok);
    QCOMPARE(r.error.line, 4);
    const QStringList lines = r.error.toString().split(QLatin1Char('\n'));
    QCOMPARE(lines, (QStringList{
                        "score.gabc:4: column 12: expected text or \"(\", got \")\"",
                        "score.gabc:5: column 2: the notes opened here are not closed (expected \")\")",
                        "score.gabc:6: column 6: the tag <v> is not closed (expected </v>)",
                        "score.gabc:7: column 3: pitch \"n\" lies above a staff of 4 lines"}));

    // Many errors: the first 200, then how many more.
    QByteArray many = "name: x;\n%%\n(c4)";
    for (int i = 0; i < 250; ++i)
        many += " a(f))";
    const Imported m = importText(many);
    QVERIFY(!m.ok);
    const QStringList reported = m.error.toString().split(QLatin1Char('\n'));
    QCOMPARE(reported.size(), 201);
    QCOMPARE(reported.back(), QStringLiteral("score.gabc: and 50 more errors"));
}

void TestGabcScholar::hostileScoresStayQuick_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    const int n = 1'000'000;
    // A million bars with a character not understood: a million warnings.
    QByteArray warnings = "name: x;\n%%\n(c4) a(f)";
    warnings.reserve(n * 5 + 32);
    for (int i = 0; i < n; ++i)
        warnings += "(,&)";
    QTest::newRow("a million warnings") << warnings << true;
    QByteArray angles = "name: x;\n%%\n(c4) a(f) ";
    angles += QByteArray(n, '<');
    angles += "(f)\n";
    QTest::newRow("a long line of <") << angles << true;
    QByteArray brackets = "name: x;\n%%\n(c4) ";
    for (int i = 0; i < n / 10; ++i)
        brackets += "a[b(f)\n";
    QTest::newRow("many unclosed translations") << brackets << false;
    QByteArray tags = "name: x;\n%%\n(c4) ";
    for (int i = 0; i < n / 10; ++i)
        tags += "<v>a(f)\n";
    QTest::newRow("many unclosed tags") << tags << false;
    QByteArray nabc = "name: x;\nnabc-lines: 1;\n%%\n(c4) a(f|";
    for (int i = 0; i < n / 10; ++i)
        nabc += "vi>1!pe~2su99lsc3";
    nabc += ")\n";
    // More neumes than a syllable holds: refused, in time.
    QTest::newRow("one long NABC snippet") << nabc << false;
    QByteArray nested = "name: x;\n%%\n(c4) a(f";
    nested += QByteArray(n, '[');
    nested += ")\n";
    QTest::newRow("brackets nested deep") << nested << false;
    // Each unclosed opening on one long line: its end is looked for once, not again for
    // every opening.
    QTest::newRow("12 million unclosed translations on one line")
        << "name: x;\n%%\n(c4) a(f) " + QByteArray(12 * n, '[') + "\n" << false;
    QByteArray verbatim = "name: x;\n%%\n(c4) a(f) ";
    for (int i = 0; i < n; ++i)
        verbatim += "<v>";
    QTest::newRow("a million unclosed <v> on one line") << verbatim << false;
    // 100,000 tags, each of another name: as many warnings, and the names of the tags
    // already warned about are not all kept.
    QByteArray names = "name: x;\n%%\n(c4) a(f)\n";
    names.reserve(n + 32);
    for (int i = 0; i < n / 10; ++i) {
        names += "<t";
        for (int rest = i; rest > 0; rest /= 26)
            names += char('a' + rest % 26);
        names += ">\n";
    }
    names += "b(f)\n";
    QTest::newRow("100,000 tags of other names") << names << true;
}

// Quick enough for a reader with no quadratic path: a few seconds, several times that
// under AddressSanitizer, which slows everything down (a quadratic path on a million
// warnings would still take minutes).
constexpr qint64 kQuickMilliseconds = chanttest::timeBound(5000, 30000);

void TestGabcScholar::hostileScoresStayQuick() {
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QElapsedTimer timer;
    timer.start();
    const Imported r = importText(text);
    QCOMPARE(r.ok, ok);
    QVERIFY2(timer.elapsed() < kQuickMilliseconds,
             qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    QVERIFY(r.result.warnings.kept().size() <= size_t(kKeptReaderMessages));
    if (QTest::currentDataTag() == QLatin1String("a million warnings"))
        QCOMPARE(r.result.warnings.count(), qint64(1'000'001));  // and the one on missing NABC
    if (QTest::currentDataTag() == QLatin1String("100,000 tags of other names"))
        QCOMPARE(r.result.warnings.count(), qint64(100'001));
    if (!ok)
        QVERIFY(r.error.toString().split(QLatin1Char('\n')).size() <= kKeptReaderMessages + 1);
    for (const QString& line : r.error.toString().split(QLatin1Char('\n')))
        QVERIFY2(line.size() < 300, qPrintable(line.left(300)));
}

}  // namespace test_gabc_scholar

QTEST_GUILESS_MAIN(test_gabc_scholar::TestGabcScholar)
#include "test_gabc_scholar.moc"

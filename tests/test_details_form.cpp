// The details dialog's content: filling it from a neume, checking it, applying it, and
// what getting the focus does.
#include "details/details_form.h"
#include "entry_fixtures.h"

#include <QtTest>

namespace test_details_form {

using namespace chant;
using namespace entrytest;

using Marks = std::array<NoteMark, DetailsForm::kColumns + 1>;

}  // namespace test_details_form

// Registers Marks as a metatype, which QTest::addColumn and QFETCH need before a std::array type
// can be carried through the data rows.
Q_DECLARE_METATYPE(test_details_form::Marks)

namespace test_details_form {

// Each slot with a _data twin is data-driven: the _data slot adds named rows, and QTest runs the
// twin once per row, fetching the columns with QFETCH.
class TestDetailsForm : public QObject {
    Q_OBJECT
private slots:
    void detailStringBothWays_data();
    void detailStringBothWays();
    void malformedDetailStrings_data();
    void malformedDetailStrings();
    void intervalStringBothWays();
    void fillHidesColumnsWithoutNotes();
    void fillSelectsStoredDetail_data();
    void fillSelectsStoredDetail();
    void fillFreeTexts();
    void fillLongNeume();
    void check_data();
    void check();
    void applyDetails_data();
    void applyDetails();
    void applyNamedDetailOnShortNeume();
    void applyIntervals_data();
    void applyIntervals();
    void xAfterDerivedLengths();
    void secondOkChangesNothing_data();
    void secondOkChangesNothing();
    void okRepairsLengthsThatDisagree_data();
    void okRepairsLengthsThatDisagree();
    void codesAreAppliedOnlyWhenTheyChange();
    void notesBeyondTheSeventhKeepTheirValues();
    void changesKeepMarksOfNotesNotShown();
    void freeTextsAreTrimmed();
    void focusRules();
};

// Builds a Marks array indexed by column number (1-based, slot 0 unused by the rows here); every
// column not listed keeps its value-initialized mark, so an empty list equals Marks{}.
static Marks marksOf(std::initializer_list<std::pair<int, NoteMark>> list) {
    Marks m{};
    for (const auto& [column, mark] : list)
        m[static_cast<size_t>(column)] = mark;
    return m;
}

// A neume of `type` with n notes on "=" and length Normal.
static Neume plainNeume(int type, int n) {
    // Starts from neumeOf with no notes and pushes n identical notes, so the neume's note count is
    // exactly n.
    Neume neume = neumeOf(type, {});
    for (int m = 0; m < n; ++m)
        neume.notes.push_back(Note{rel("="), NoteLength::Normal, 0});
    return neume;
}

// Turns the lengths into words so that a failing QCOMPARE shows a readable list.
static QStringList lengthsOf(const Neume& n) {
    QStringList result;
    for (const Note& note : n.notes)
        result << lengthWord(note.length);
    return result;
}

// Same as lengthsOf, but for the relative positions as their symbols.
static QStringList symbolsOf(const Neume& n) {
    QStringList result;
    for (const Note& note : n.notes)
        result << relPosSymbol(note.relPos);
    return result;
}

// The string has the layout "c" + columns marked C, "t" + columns marked T, "e" + columns marked
// Epi, "l" + columns marked Long. For example, the first row gives "c" 1 3, then "t" and "e" with
// nothing, then "l" 2, which is "c13tel2"; the order inside marksOf does not matter.
void TestDetailsForm::detailStringBothWays_data() {
    QTest::addColumn<Marks>("marks");
    QTest::addColumn<QString>("text");
    QTest::newRow("c13tel2") << marksOf({{1, NoteMark::C}, {3, NoteMark::C}, {2, NoteMark::Long}})
                             << "c13tel2";
    QTest::newRow("cte3l") << marksOf({{3, NoteMark::Epi}}) << "cte3l";
    QTest::newRow("t and long") << marksOf({{7, NoteMark::T}, {1, NoteMark::Long}}) << "ct7el1";
    QTest::newRow("all seven c")
        << marksOf({{1, NoteMark::C}, {2, NoteMark::C}, {3, NoteMark::C}, {4, NoteMark::C},
                    {5, NoteMark::C}, {6, NoteMark::C}, {7, NoteMark::C}})
        << "c1234567tel";
}

// Checks both directions for every row: marks to string, and the string parsed back to the same
// marks.
void TestDetailsForm::detailStringBothWays() {
    QFETCH(Marks, marks);
    QFETCH(QString, text);
    QCOMPARE(perNoteDetailString(marks), text);
    QCOMPARE(marksFromDetailString(text), marks);
    // Blank marks do not appear in the string.
    Marks withBlank = marks;
    // Turns every unset mark into Blank. Slot 0 is then set back to None, so only the column slots
    // carry Blank.
    for (auto& m : withBlank)
        if (m == NoteMark::None)
            m = NoteMark::Blank;
    withBlank[0] = NoteMark::None;
    QCOMPARE(perNoteDetailString(withBlank), text);
}

// As these rows show, parsing keeps only digits 1 to 7 after a section letter and ignores trailing
// spaces. A string without section letters gives no marks.
void TestDetailsForm::malformedDetailStrings_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Marks>("marks");
    QTest::newRow("empty") << "" << Marks{};
    QTest::newRow("no letters") << "1234" << Marks{};
    QTest::newRow("digits 0, 8 and 9 ignored") << "c089t8el9" << Marks{};
    QTest::newRow("trailing spaces") << "ctel2  " << marksOf({{2, NoteMark::Long}});
    QTest::newRow("letters only") << "ctel" << Marks{};
}

void TestDetailsForm::malformedDetailStrings() {
    QFETCH(QString, text);
    QFETCH(Marks, marks);
    QCOMPARE(marksFromDetailString(text), marks);
}

// An interval string is each code followed by its note number, and a code may be longer than one
// letter. For example, "a2iv5" puts "a" in column 2 and "iv" in column 5.
void TestDetailsForm::intervalStringBothWays() {
    Neume n = plainNeume(Torculus, 5);
    n.intervals = "a2iv5";
    const DetailsForm form = fillDetailsForm(n, entryCatalogue());
    QCOMPARE(form.intervalCodes[2], QString("a"));
    QCOMPARE(form.intervalCodes[5], QString("iv"));
    for (int j : {1, 3, 4, 6, 7})
        QCOMPARE(form.intervalCodes[static_cast<size_t>(j)], QString());

    // The same string must come back out of a form filled by hand on a neume that had none.
    Neume fresh = plainNeume(Torculus, 5);
    DetailsForm chosen = fillDetailsForm(fresh, entryCatalogue());
    chosen.intervalCodes[2] = "a";
    chosen.intervalCodes[5] = "iv";
    chosen.intervalCodes[3] = " ";  // a blank item is no code
    // A true result reports that the neume was changed. Writing codes also sets intervalKind to
    // NoteString.
    QVERIFY(applyDetailsForm(chosen, fresh, entryCatalogue()));
    QCOMPARE(fresh.intervals, QString("a2iv5"));
    QCOMPARE(fresh.intervalKind, IntervalKind::NoteString);
}

void TestDetailsForm::fillHidesColumnsWithoutNotes() {
    // A Pes of three notes shows columns 1 to 3 only. The detail list is an empty item, the four
    // plain details c, t, ep and long, then the catalogue's named details for the type.
    const DetailsForm form = fillDetailsForm(plainNeume(Pes, 3), entryCatalogue());
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(form.columnVisible[static_cast<size_t>(i)], i <= 3);
    QCOMPARE(form.detailItems, (QStringList{"", "c", "t", "ep", "long", "alpha", "beta"}));
    QCOMPARE(form.selectedDetail, 0);
    QVERIFY(form.noteLimitNotice.isEmpty());
    // The first item of an interval list is a blank entry whose width depends on the note (two
    // spaces for notes 1 and 7, one for note 3). After it come the interval codes in catalogue
    // order.
    QCOMPARE(intervalListItems(1).first(), QString("  "));
    QCOMPARE(intervalListItems(3).first(), QString(" "));
    QCOMPARE(intervalListItems(7).first(), QString("  "));
    QCOMPARE(intervalListItems(4).mid(1), intervalCodes());
}

// A Code detail selects its list index directly, and an index outside the list gives -1, meaning
// no selection. A NoteString detail keeps the selection at 0 and fills the marks instead.
void TestDetailsForm::fillSelectsStoredDetail_data() {
    QTest::addColumn<DetailKind>("kind");
    QTest::addColumn<QString>("details");  // decimal for a detail code
    QTest::addColumn<int>("selected");
    QTest::addColumn<Marks>("marks");
    QTest::newRow("none") << DetailKind::Code << "0" << 0 << Marks{};
    QTest::newRow("ep") << DetailKind::Code << "3" << 3 << Marks{};
    QTest::newRow("named detail beta") << DetailKind::Code << "6" << 6 << Marks{};
    QTest::newRow("index beyond the list") << DetailKind::Code << "9" << -1 << Marks{};
    QTest::newRow("negative index") << DetailKind::Code << "-2" << -1 << Marks{};
    QTest::newRow("per-note cte3l") << DetailKind::NoteString << "cte3l" << 0 << marksOf({{3, NoteMark::Epi}});
    // Marks for notes the neume lacks are not shown (their columns are hidden).
    QTest::newRow("mark beyond the notes") << DetailKind::NoteString << "c15tel" << 0 << marksOf({{1, NoteMark::C}});
}

void TestDetailsForm::fillSelectsStoredDetail() {
    QFETCH(DetailKind, kind);
    QFETCH(QString, details);
    QFETCH(int, selected);
    QFETCH(Marks, marks);
    Neume n = plainNeume(Pes, 3);
    n.detailKind = kind;
    // Detail codes are stored as qint16 integers, while the other kinds are stored as text.
    n.details = kind == DetailKind::Code ? TaggedValue::integer(static_cast<qint16>(details.toInt()))
                          : TaggedValue::text(details);
    const DetailsForm form = fillDetailsForm(n, entryCatalogue());
    QCOMPARE(form.selectedDetail, selected);
    QCOMPARE(form.marks, marks);
    QVERIFY(form.otherText.isEmpty());
}

// Free texts go only to the two free-text fields; no detail is selected and every interval column
// stays empty.
void TestDetailsForm::fillFreeTexts() {
    Neume n = plainNeume(Pes, 2);
    n.detailKind = DetailKind::FreeText;
    n.details = TaggedValue::text("quite long");
    n.intervalKind = IntervalKind::FreeText;
    n.intervals = "a fourth";
    const DetailsForm form = fillDetailsForm(n, entryCatalogue());
    QCOMPARE(form.otherText, QString("quite long"));
    QCOMPARE(form.otherIntervalText, QString("a fourth"));
    QCOMPARE(form.selectedDetail, 0);
    QCOMPARE(form.intervalCodes, (std::array<QString, 8>{}));
}

void TestDetailsForm::fillLongNeume() {
    // Ten notes exceed the seven columns, so the notice is set and every column is shown. The
    // codes for notes 9 and 10 have no column to go in.
    Neume n = plainNeume(Pes, 10);
    n.intervals = "a2x9e10";
    const DetailsForm form = fillDetailsForm(n, entryCatalogue());
    QCOMPARE(form.noteLimitNotice, noteLimitNoticeText());
    QCOMPARE(noteLimitNoticeText(), QString("Only the first seven notes are shown"));
    for (int i = 1; i <= 7; ++i)
        QVERIFY(form.columnVisible[static_cast<size_t>(i)]);
    QCOMPARE(form.intervalCodes[2], QString("a"));
    // Note 1 has no code: the "1" of "10" is not taken for note 1.
    QCOMPARE(form.intervalCodes[1], QString());
}

// An empty message means the form passes. As the rows show, a list detail may be combined with a
// Long mark but not with a C mark. Non-blank other text conflicts with a detail or a mark, and a
// non-blank code conflicts with other interval text. When both rules fail, the length message
// wins. A selection of -1 counts as nothing chosen.
void TestDetailsForm::check_data() {
    QTest::addColumn<int>("selectedDetail");
    QTest::addColumn<QString>("otherText");
    QTest::addColumn<Marks>("marks");
    QTest::addColumn<QString>("code2");
    QTest::addColumn<QString>("otherInterval");
    QTest::addColumn<QString>("message");
    const QString length = "Only one sort of length entry please";
    const QString pitch = "Only one sort of pitch entry please";
    QTest::newRow("nothing") << 0 << "" << Marks{} << "" << "" << "";
    QTest::newRow("nothing selected at all") << -1 << "" << Marks{} << "" << "" << "";
    QTest::newRow("c with long on note 2")
        << 1 << "" << marksOf({{2, NoteMark::Long}}) << "" << "" << "";
    QTest::newRow("c with c on note 1") << 1 << "" << marksOf({{1, NoteMark::C}}) << "" << ""
                                        << length;
    QTest::newRow("detail and other text") << 4 << "x" << Marks{} << "" << "" << length;
    QTest::newRow("other text and epi") << 0 << "x" << marksOf({{5, NoteMark::Epi}}) << "" << ""
                                        << length;
    QTest::newRow("spaces are no text") << 2 << "   " << Marks{} << "" << "" << "";
    QTest::newRow("blank marks do not count") << 2 << "" << marksOf({{1, NoteMark::Blank}}) << ""
                                              << "" << "";
    QTest::newRow("code and other interval") << 0 << "" << Marks{} << "a" << "x" << pitch;
    QTest::newRow("blank item and other interval") << 0 << "" << Marks{} << " " << "x" << "";
    QTest::newRow("both wrong: length first") << 1 << "t" << Marks{} << "a" << "x" << length;
}

void TestDetailsForm::check() {
    QFETCH(int, selectedDetail);
    QFETCH(QString, otherText);
    QFETCH(Marks, marks);
    QFETCH(QString, code2);
    QFETCH(QString, otherInterval);
    QFETCH(QString, message);
    // Seven notes make every column visible, so marks in any column take part in the check.
    DetailsForm form = fillDetailsForm(plainNeume(Pes, 7), entryCatalogue());
    form.selectedDetail = selectedDetail;
    form.otherText = otherText;
    form.marks = marks;
    form.intervalCodes[2] = code2;
    form.otherIntervalText = otherInterval;
    QCOMPARE(checkDetailsForm(form), message);
}

// Expected lengths by choice: c gives all Short, t gives all Long, no choice gives Normal, and the
// Torculus' named detail 5 gives Long, Short, Long. Per-note marks change only their own notes, so
// in the per-note row the Blank note 3 keeps the Long left by old detail 4. Free text changes no
// length and is stored trimmed.
void TestDetailsForm::applyDetails_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("oldDetail");  // a detail code
    QTest::addColumn<int>("selectedDetail");
    QTest::addColumn<QString>("otherText");
    QTest::addColumn<Marks>("marks");
    QTest::addColumn<DetailKind>("kind");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QStringList>("lengths");
    QTest::newRow("c with long on note 2: the long mark is not kept")
        << int(Torculus) << 0 << 1 << "" << marksOf({{2, NoteMark::Long}}) << DetailKind::Code << "1"
        << QStringList{"Short", "Short", "Short"};
    QTest::newRow("nothing chosen after ep")
        << int(Torculus) << 3 << 0 << "" << Marks{} << DetailKind::Code << "0"
        << QStringList{"Normal", "Normal", "Normal"};
    QTest::newRow("t") << int(Torculus) << 0 << 2 << "" << Marks{} << DetailKind::Code << "2"
                       << QStringList{"Long", "Long", "Long"};
    QTest::newRow("named detail long3") << int(Torculus) << 0 << 5 << "" << Marks{} << DetailKind::Code << "5"
                                        << QStringList{"Long", "Short", "Long"};
    QTest::newRow("per-note marks")
        << int(Torculus) << 4 << 0 << ""
        << marksOf({{1, NoteMark::C}, {2, NoteMark::Long}, {3, NoteMark::Blank}}) << DetailKind::NoteString << "c1tel2"
        << QStringList{"Short", "Long", "Long"};
    QTest::newRow("free text leaves the notes")
        << int(Torculus) << 4 << 0 << " wavy " << Marks{} << DetailKind::FreeText << "wavy"
        << QStringList{"Long", "Long", "Long"};
}

void TestDetailsForm::applyDetails() {
    QFETCH(int, type);
    QFETCH(int, oldDetail);
    QFETCH(int, selectedDetail);
    QFETCH(QString, otherText);
    QFETCH(Marks, marks);
    QFETCH(DetailKind, kind);
    QFETCH(QString, details);
    QFETCH(QStringList, lengths);
    const NeumeCatalogue cat = entryCatalogue();
    Neume n = plainNeume(type, 3);
    // The old lengths are made to match the old detail. Without this, OK would also repair them
    // (see okRepairsLengthsThatDisagree) and the expected lengths would no longer come from the
    // new choice alone.
    n.details = TaggedValue::integer(static_cast<qint16>(oldDetail));
    // The old lengths as the old detail left them.
    for (Note& note : n.notes)
        note.length = plainDetailLength(oldDetail);
    DetailsForm form = fillDetailsForm(n, cat);
    form.selectedDetail = selectedDetail;
    form.otherText = otherText;
    form.marks = marks;
    QVERIFY(applyDetailsForm(form, n, cat));
    QCOMPARE(n.detailKind, kind);
    QCOMPARE(n.details.toText(), details);
    QCOMPARE(lengthsOf(n), lengths);
    // Changing the details alters only lengths, never positions.
    QCOMPARE(symbolsOf(n), (QStringList{"=", "=", "="}));
}

void TestDetailsForm::applyNamedDetailOnShortNeume() {
    // A torculus of two notes given the three-note pattern: nothing is written beyond
    // note 2.
    const NeumeCatalogue cat = entryCatalogue();
    Neume n = plainNeume(Torculus, 2);
    DetailsForm form = fillDetailsForm(n, cat);
    // Index 5 is the first named detail in the list (after the empty item and the four plain
    // details).
    form.selectedDetail = 5;
    QVERIFY(applyDetailsForm(form, n, cat));
    QCOMPARE(lengthsOf(n), (QStringList{"Long", "Short"}));
    QCOMPARE(int(n.details.toInt()), 5);
}

void TestDetailsForm::applyIntervals_data() {
    QTest::addColumn<QString>("before");  // the note's symbol
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("after");
    // Each row gives note 2's symbol before applying, the code chosen for it, and the symbol
    // after. "m" halves an upward or downward step and leaves "=" as it is. "x" keeps the position
    // as it was.
    QTest::newRow("a") << "?" << "a" << "+";
    QTest::newRow("s") << "-" << "s" << "+";
    QTest::newRow("e") << "+" << "e" << "=";
    QTest::newRow("eq") << "+" << "eq" << "=";
    QTest::newRow("i") << "+" << "i" << "-";
    QTest::newRow("io") << "+" << "io" << "-";
    QTest::newRow("iu") << "?" << "iu" << "-";
    QTest::newRow("iv") << "+" << "iv" << "--";
    QTest::newRow("m on +") << "+" << "m" << ".5+";
    QTest::newRow("m on -") << "-" << "m" << ".5-";
    QTest::newRow("m on =") << "=" << "m" << "=";
    QTest::newRow("x keeps the position") << "?+" << "x" << "?+";
}

void TestDetailsForm::applyIntervals() {
    QFETCH(QString, before);
    QFETCH(QString, code);
    QFETCH(QString, after);
    const NeumeCatalogue cat = entryCatalogue();
    Neume n = plainNeume(Pes, 2);
    // rel takes a C string, so the row's symbol is converted to Latin-1 first.
    n.note(2).relPos = rel(before.toLatin1().constData());
    DetailsForm form = fillDetailsForm(n, cat);
    form.intervalCodes[2] = code;
    QVERIFY(applyDetailsForm(form, n, cat));
    QCOMPARE(n.intervals, code + "2");
    QCOMPARE(relPosSymbol(n.note(2).relPos), after);
    QCOMPARE(relPosSymbol(n.note(1).relPos), QString("="));
    // Only "x" changes a length, making the note Long; every other code leaves Normal.
    QCOMPARE(lengthWord(n.note(2).length), QString(code == "x" ? "Long" : "Normal"));
}

// The x code is applied after the detail's lengths. So c first makes all three notes Short, and
// then x makes note 2 Long.
void TestDetailsForm::xAfterDerivedLengths() {
    const NeumeCatalogue cat = entryCatalogue();
    Neume n = plainNeume(Torculus, 3);
    DetailsForm form = fillDetailsForm(n, cat);
    form.selectedDetail = 1;  // c: every note Short
    form.intervalCodes[2] = "x";
    QVERIFY(applyDetailsForm(form, n, cat));
    QCOMPARE(lengthsOf(n), (QStringList{"Short", "Long", "Short"}));
}

// Applying a freshly filled, unchanged form must report no change and leave the neume exactly
// equal. This holds for odd stored values too, such as codes outside the list, marks past the last
// note, or an unfamiliar interval code.
void TestDetailsForm::secondOkChangesNothing_data() {
    QTest::addColumn<DetailKind>("detailKind");
    QTest::addColumn<QString>("details");
    QTest::addColumn<IntervalKind>("intervalKind");
    QTest::addColumn<QString>("intervals");
    QTest::newRow("plain detail and codes") << DetailKind::Code << "3" << IntervalKind::NoteString << "a2m3";
    QTest::newRow("named detail") << DetailKind::Code << "5" << IntervalKind::NoteString << "";
    QTest::newRow("per-note string") << DetailKind::NoteString << "c1te3l2" << IntervalKind::NoteString << "x1";
    QTest::newRow("free texts") << DetailKind::FreeText << "odd" << IntervalKind::FreeText << "up a bit";
    QTest::newRow("empty details") << DetailKind::Code << "" << IntervalKind::NoteString << "";
    // A code the detail list lacks is shown with nothing selected, and kept.
    QTest::newRow("index beyond the list") << DetailKind::Code << "12" << IntervalKind::NoteString << "";
    // Marks and codes of notes the dialog does not show (the neume has three notes), and a
    // string written otherwise than the dialog writes it: all kept as they were.
    QTest::newRow("marks of notes not shown") << DetailKind::NoteString << "c15tel" << IntervalKind::NoteString << "a2i5";
    QTest::newRow("only marks of notes not shown") << DetailKind::NoteString << "ct5el" << IntervalKind::NoteString << "";
    QTest::newRow("a short per-note string") << DetailKind::NoteString << "c1" << IntervalKind::NoteString << "zz3";
}

void TestDetailsForm::secondOkChangesNothing() {
    QFETCH(DetailKind, detailKind);
    QFETCH(QString, details);
    QFETCH(IntervalKind, intervalKind);
    QFETCH(QString, intervals);
    const NeumeCatalogue cat = entryCatalogue();
    Neume n = plainNeume(Torculus, 3);
    // This hand-set length survives only where no list detail overwrites it below; for example, in
    // the per-note and free-text rows note 2 stays Short.
    n.note(2).length = len("Short");  // lengths the user set by hand stay
    n.detailKind = detailKind;
    // An empty Code row leaves details as plainNeume made it.
    if (detailKind == DetailKind::Code && !details.isEmpty())
        n.details = TaggedValue::integer(static_cast<qint16>(details.toInt()));
    else if (detailKind != DetailKind::Code)
        n.details = TaggedValue::text(details);
    n.intervalKind = intervalKind;
    n.intervals = intervals;
    // A detail of the list gives the lengths (see okRepairsLengthsThatDisagree).
    if (detailKind == DetailKind::Code && !details.isEmpty() && details.toInt() <= 4 + cat.detailCount(Torculus))
        cat.setDetailLengths(n, details.toInt(), n.noteCount());
    const Neume before = n;
    // A false result means nothing was changed.
    QVERIFY(!applyDetailsForm(fillDetailsForm(n, cat), n, cat));
    QCOMPARE(n, before);
}

void TestDetailsForm::okRepairsLengthsThatDisagree_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("detail");
    QTest::addColumn<QString>("intervals");
    QTest::addColumn<QStringList>("lengths");
    QTest::newRow("named detail alpha") << int(Pes) << 5 << "" << QStringList{"Long", "Long"};
    QTest::newRow("named detail beta") << int(Pes) << 6 << "" << QStringList{"Short", "Long"};
    QTest::newRow("c") << int(Pes) << 1 << "" << QStringList{"Short", "Short"};
    QTest::newRow("ep, x on note 1 stays Long")
        << int(Pes) << 3 << "x1" << QStringList{"Long", "Long"};
    QTest::newRow("t, x on note 2 stays Long")
        << int(Torculus) << 2 << "x2" << QStringList{"Long", "Long", "Long"};
}

// A neume given a detail without its lengths (as a palette button once did): OK with the
// detail left as it is puts the lengths right.
void TestDetailsForm::okRepairsLengthsThatDisagree() {
    QFETCH(int, type);
    QFETCH(int, detail);
    QFETCH(QString, intervals);
    QFETCH(QStringList, lengths);
    const NeumeCatalogue cat = entryCatalogue();
    Neume n = plainNeume(type, int(lengths.size()));
    n.details = TaggedValue::integer(static_cast<qint16>(detail));
    n.intervals = intervals;
    // Every note is Long except note 1, which is Normal. Each row expects note 1 to be something
    // other than Normal, so the lengths disagree with the detail in every row.
    for (Note& note : n.notes)
        note.length = len("Long");
    n.note(1).length = len("Normal");
    const DetailsForm form = fillDetailsForm(n, cat);
    // The stored code is selected unchanged. OK still returns true because it rewrites the lengths
    // to match the detail, keeping any x code's Long.
    QCOMPARE(form.selectedDetail, detail);
    QVERIFY(applyDetailsForm(form, n, cat));
    QCOMPARE(lengthsOf(n), lengths);
    QCOMPARE(n.details, TaggedValue::integer(static_cast<qint16>(detail)));
    QCOMPARE(n.intervals, intervals);
    // And a second OK finds nothing to put right.
    const Neume repaired = n;
    QVERIFY(!applyDetailsForm(fillDetailsForm(n, cat), n, cat));
    QCOMPARE(n, repaired);
}

// An interval code is applied only when the form's code differs from the stored one. After a hand
// change, refilling shows the same "x", so OK leaves the Short length alone and reports no change.
void TestDetailsForm::codesAreAppliedOnlyWhenTheyChange() {
    const NeumeCatalogue cat = entryCatalogue();
    Neume n = plainNeume(Pes, 2);
    DetailsForm form = fillDetailsForm(n, cat);
    form.intervalCodes[2] = "x";
    // The result is not checked here; only the length it leaves matters.
    applyDetailsForm(form, n, cat);
    QCOMPARE(lengthWord(n.note(2).length), QString("Long"));
    n.note(2).length = len("Short");  // changed by hand afterwards
    QVERIFY(!applyDetailsForm(fillDetailsForm(n, cat), n, cat));
    QCOMPARE(lengthWord(n.note(2).length), QString("Short"));
}

// Only columns 1 to 7 are written: ep makes notes 1 to 7 Long, while notes 8 and 9 keep Normal and
// their "=" position. The new code "a1" moves note 1 up and is placed before the kept codes, in
// note order.
void TestDetailsForm::notesBeyondTheSeventhKeepTheirValues() {
    const NeumeCatalogue cat = entryCatalogue();
    Neume n = plainNeume(Pes, 9);
    n.intervals = "x8i9";
    DetailsForm form = fillDetailsForm(n, cat);
    form.selectedDetail = 3;  // ep
    form.intervalCodes[1] = "a";
    QVERIFY(applyDetailsForm(form, n, cat));
    for (int j = 1; j <= 7; ++j)
        QCOMPARE(lengthWord(n.note(j).length), QString("Long"));
    QCOMPARE(lengthWord(n.note(8).length), QString("Normal"));
    QCOMPARE(lengthWord(n.note(9).length), QString("Normal"));
    QCOMPARE(relPosSymbol(n.note(1).relPos), QString("+"));
    QCOMPARE(relPosSymbol(n.note(9).relPos), QString("="));
    // The codes of notes 8 and 9 stay in the interval string.
    QCOMPARE(n.intervals, QString("a1x8i9"));
}

// The form shows columns 1 to 3 only. Adding T on note 2 rewrites the string with the hidden C
// mark on note 5 still in it, "c5t2el", and likewise keeps "i5" after the new "a1".
void TestDetailsForm::changesKeepMarksOfNotesNotShown() {
    const NeumeCatalogue cat = entryCatalogue();
    Neume n = plainNeume(Torculus, 3);
    n.detailKind = DetailKind::NoteString;
    n.details = TaggedValue::text("c5tel");
    n.intervals = "i5";
    DetailsForm form = fillDetailsForm(n, cat);
    form.marks[2] = NoteMark::T;
    form.intervalCodes[1] = "a";
    QVERIFY(applyDetailsForm(form, n, cat));
    QCOMPARE(n.details.toText(), QString("c5t2el"));
    QCOMPARE(n.intervals, QString("a1i5"));
    QCOMPARE(lengthWord(n.note(2).length), QString("Long"));  // what t gives
}

// Focusing the other-interval field clears the codes (see focusRules), so the old "a2" no longer
// conflicts with the free text. The text is stored with its outer spaces removed.
void TestDetailsForm::freeTextsAreTrimmed() {
    const NeumeCatalogue cat = entryCatalogue();
    Neume n = plainNeume(Pes, 2);
    n.intervals = "a2";
    DetailsForm form = fillDetailsForm(n, cat);
    onOtherIntervalFocus(form);
    form.otherIntervalText = "  a fifth ";
    QVERIFY(applyDetailsForm(form, n, cat));
    QCOMPARE(n.intervalKind, IntervalKind::FreeText);
    QCOMPARE(n.intervals, QString("a fifth"));
    QCOMPARE(relPosSymbol(n.note(2).relPos), QString("="));  // free text moves no note
}

// The form starts with every field filled, and each focus handler runs on its own copy of it.
void TestDetailsForm::focusRules() {
    DetailsForm form = fillDetailsForm(plainNeume(Pes, 3), entryCatalogue());
    form.selectedDetail = 4;
    form.otherText = "odd";
    form.marks = marksOf({{1, NoteMark::C}, {2, NoteMark::Blank}, {3, NoteMark::Long}});
    form.intervalCodes[1] = "a";
    form.intervalCodes[3] = "  ";

    // Focusing a mark clears the selected detail and the other text and leaves the marks.
    DetailsForm mark = form;
    onMarkFocus(mark);
    QCOMPARE(mark.selectedDetail, 0);
    QVERIFY(mark.otherText.isEmpty());
    QCOMPARE(mark.marks, form.marks);

    // Focusing the other text clears the selected detail and every mark except Blank ones, and
    // keeps the text.
    DetailsForm other = form;
    onOtherTextFocus(other);
    QCOMPARE(other.selectedDetail, 0);
    QCOMPARE(other.otherText, QString("odd"));
    QCOMPARE(other.marks, marksOf({{2, NoteMark::Blank}}));  // blank marks stay

    // Focusing the other-interval field empties every interval column, the blank "  " item
    // included, and leaves the marks.
    DetailsForm interval = form;
    onOtherIntervalFocus(interval);
    QCOMPARE(interval.intervalCodes, (std::array<QString, 8>{}));
    QCOMPARE(interval.marks, form.marks);
}

}  // namespace test_details_form

QTEST_GUILESS_MAIN(test_details_form::TestDetailsForm)
#include "test_details_form.moc"

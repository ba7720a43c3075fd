// The vector that keeps a neume's first notes inside itself: it must behave as the
// std::vector it stands in for, across the step from inside to the heap and back, and
// stay a value (a copy is independent of its source).
#include "model/inline_vector.h"
#include "model/records.h"

#include <QtTest>

#include <random>
#include <vector>

namespace test_inline_vector {

using namespace chant;

namespace {

using Notes = InlineVector<Note, 3>;

// Builds a note from a number. The stored relative position comes from i, the length cycles
// through all kNoteLengthCount lengths, and the letter is 'a' plus i mod 16, so i = 17 gives 'b'.
// noteOf(0) has RelPos::Unknown, which copiesAreIndependent relies on.
Note noteOf(int i) {
    return Note{relPosFromStored(static_cast<qint16>(i)), noteLengthAt(i % kNoteLengthCount),
                static_cast<qint16>('a' + i % 16)};
}

// The size check comes first; the four-iterator std::equal then compares element by element with
// Note's ==.
bool same(const Notes& mine, const std::vector<Note>& reference) {
    return mine.size() == reference.size() &&
           std::equal(mine.begin(), mine.end(), reference.begin(), reference.end());
}

}  // namespace

// Notes holds up to 3 notes inside itself; the tests push it past 3 and back so that both
// storages, and the switch between them, are covered.
class TestInlineVector : public QObject {
    Q_OBJECT
private slots:
    void behavesAsStdVector_data();
    void behavesAsStdVector();
    void copiesAreIndependent_data();
    void copiesAreIndependent();
    void movesTakeTheValues();
    void valuesFromItselfArePushedSafely();
    void moreThanItCanCountIsRefused();
};

// Random operations applied to both, compared after each step.
void TestInlineVector::behavesAsStdVector_data() {
    // std::mt19937 is deterministic, so each seed replays the same 3000 operations; a failure can
    // be reproduced from the row name.
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 8; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestInlineVector::behavesAsStdVector() {
    QFETCH(unsigned, seed);
    std::mt19937 random(seed);
    // below(n) returns a value in [0, n) and needs n > 0; each call below passes at least 1, or
    // runs only when the vector is not empty.
    const auto below = [&random](size_t n) { return static_cast<size_t>(random() % n); };
    Notes mine;
    std::vector<Note> reference;
    for (int step = 0; step < 3000; ++step) {
        const int value = static_cast<int>(random() % 1000);
        // There are 11 operations, chosen uniformly; cases 0 and 1 both push, so growth is twice
        // as likely as any other single operation.
        const size_t op = below(11);
        switch (op) {
        case 0:
        case 1:
            mine.push_back(noteOf(value));
            reference.push_back(noteOf(value));
            break;
        case 2: {
            // The insert position may equal the size, which appends at the end.
            const size_t at = below(reference.size() + 1);
            mine.insert(mine.begin() + at, noteOf(value));
            // std::vector iterators need a signed offset, hence the cast; InlineVector's iterator
            // is offset by the size_t directly.
            reference.insert(reference.begin() + static_cast<long>(at), noteOf(value));
            break;
        }
        case 3:
            if (!reference.empty()) {
                const size_t at = below(reference.size());
                mine.erase(mine.begin() + at);
                reference.erase(reference.begin() + static_cast<long>(at));
            }
            break;
        case 4: {
            const size_t from = below(reference.size() + 1);
            // from lies in [0, size] and to in [from, size], so empty ranges (from == to) are also
            // erased and must change nothing.
            const size_t to = from + below(reference.size() - from + 1);
            mine.erase(mine.begin() + from, mine.begin() + to);
            reference.erase(reference.begin() + static_cast<long>(from),
                            reference.begin() + static_cast<long>(to));
            break;
        }
        case 5: {
            // Counts 0 to 8 lie on both sides of the inline capacity of 3, so resize and assign
            // move the values in either direction.
            const size_t count = below(9);
            mine.resize(count);
            reference.resize(count);
            break;
        }
        case 6: {
            const size_t count = below(9);
            mine.assign(count, noteOf(value));
            reference.assign(count, noteOf(value));
            break;
        }
        case 7:
            if (!reference.empty()) {
                mine.pop_back();
                reference.pop_back();
            }
            break;
        case 8: {
            // The copy constructor and then copy assignment run; the values must come back
            // unchanged.
            const Notes copy = mine;  // and back again
            mine = copy;
            break;
        }
        case 9:
            // Clearing only above 6 elements lets the vector stay large long enough to use the
            // heap.
            if (reference.size() > 6) {
                mine.clear();
                reference.clear();
            }
            break;
        case 10:
            // emplace_back builds the note in place from its three fields; the reference builds
            // the same note with aggregate initialisation.
            mine.emplace_back(relPosFromStored(static_cast<qint16>(value)), NoteLength::Long,
                              qint16(0));
            reference.push_back(
                Note{relPosFromStored(static_cast<qint16>(value)), NoteLength::Long, 0});
            break;
        }
        QVERIFY2(same(mine, reference), qPrintable(QStringLiteral("step %1, operation %2")
                                                       .arg(step)
                                                       .arg(op)));
        // Checked after every step, inline storage included.
        QVERIFY(mine.capacity() >= mine.size());
        QCOMPARE(mine.empty(), reference.empty());
    }
}

void TestInlineVector::copiesAreIndependent_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << 0;
    // Per the row names, 3 fills the inline storage exactly and 7 lies on the heap.
    QTest::newRow("inside") << 3;
    QTest::newRow("on the heap") << 7;
}

void TestInlineVector::copiesAreIndependent() {
    QFETCH(int, count);
    Notes original;
    for (int i = 0; i < count; ++i)
        original.push_back(noteOf(i));
    Notes copy = original;
    QVERIFY(copy == original);
    // Only the copy changes: it grows by one, and its first note's relPos becomes Down, while the
    // original keeps noteOf(0)'s Unknown.
    copy.push_back(noteOf(99));
    if (count > 0)
        copy[0].relPos = RelPos::Down;
    QCOMPARE(original.size(), size_t(count));
    if (count > 0)
        QCOMPARE(original[0].relPos, RelPos::Unknown);
    QVERIFY(!(copy == original));

    // assigned starts with four notes, beyond the inline three, so assignment from the original
    // moves it back inside for counts 0 and 3 and keeps it on the heap for 7.
    Notes assigned{noteOf(5), noteOf(6), noteOf(7), noteOf(8)};
    assigned = original;
    QVERIFY(assigned == original);
    assigned.resize(10);
    QCOMPARE(original.size(), size_t(count));
}

void TestInlineVector::movesTakeTheValues() {
    // 2 notes stay inside the vector and 9 are on the heap, so both kinds of move are covered.
    for (const int count : {2, 9}) {
        Notes source;
        for (int i = 0; i < count; ++i)
            source.push_back(noteOf(i));
        const Notes expected = source;
        Notes moved = std::move(source);
        QVERIFY(moved == expected);
        QVERIFY(source.empty());  // NOLINT: a moved-from vector is empty and usable
        // A moved-from vector must also take new values.
        source.push_back(noteOf(1));
        QCOMPARE(source.size(), size_t(1));

        // The one note that target held before the move is replaced, not kept.
        Notes target{noteOf(7)};
        target = std::move(moved);
        QVERIFY(target == expected);
    }
}

// push_back(back()) and resize(n, front()) while the values move to a larger place.
void TestInlineVector::valuesFromItselfArePushedSafely() {
    // Three notes fill the inline storage, so push_back(back()) must move to the heap while its
    // argument still refers to the old storage. Trace: 1,2,3 then 1,2,3,3; the insert gives
    // 3,1,2,3,3; resize with front() (a 3) then appends seven 3s to reach 12.
    Notes notes{noteOf(1), noteOf(2), noteOf(3)};
    notes.push_back(notes.back());
    notes.insert(notes.begin(), notes.back());
    notes.resize(12, notes.front());
    const std::vector<Note> expected{noteOf(3), noteOf(1), noteOf(2), noteOf(3), noteOf(3),
                                     noteOf(3), noteOf(3), noteOf(3), noteOf(3), noteOf(3),
                                     noteOf(3), noteOf(3)};
    QVERIFY(same(notes, expected));
    // The source range lies inside the vector being overwritten: elements 1 and 2 of 3,1,2,...
    // leave exactly noteOf(1), noteOf(2).
    notes.assign(notes.begin() + 1, notes.begin() + 3);
    QVERIFY(same(notes, {noteOf(1), noteOf(2)}));
}

// max_size() is called on the type and is reachable: resizing to exactly it succeeds. One more
// element, by resize or by push_back, throws std::length_error, and after the failed push the size
// stays at max_size().
void TestInlineVector::moreThanItCanCountIsRefused() {
    Notes notes;
    QVERIFY_THROWS_EXCEPTION(std::length_error, notes.resize(Notes::max_size() + 1));
    notes.resize(Notes::max_size());
    QCOMPARE(notes.size(), Notes::max_size());
    QVERIFY_THROWS_EXCEPTION(std::length_error, notes.push_back(noteOf(1)));
    QCOMPARE(notes.size(), Notes::max_size());
}

}  // namespace test_inline_vector

QTEST_GUILESS_MAIN(test_inline_vector::TestInlineVector)
#include "test_inline_vector.moc"

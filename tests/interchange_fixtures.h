// The shipped catalogue with its NABC table, and deterministic chants that hold every kind
// of field a chant file can hold, for the interchange tests.
#pragma once

#include "catalogue/catalogue_loader.h"
#include "catalogue/neume_catalogue.h"
#include "files/chant_file.h"
#include "files/reader_messages.h"
#include "interchange/mei_table.h"
#include "interchange/nabc_table.h"
#include "model/records.h"
#include "model/vocabularies.h"
#include "support/support.h"

#include <QtGlobal>

namespace chanttest {

struct Interchange {
    chant::NeumeCatalogue catalogue;
    chant::NabcTable table;
    chant::MeiTable mei;  // resources/neumes.mei
};

// resources/neumes.dat with resources/neumes.nabc, read once.
inline const Interchange& shippedInterchange() {
    static const Interchange shipped = [] {
        Interchange s;
        chant::ReadError error;
        if (!chant::readCatalogueFile(shippedCataloguePath(), s.catalogue, &error) ||
            !chant::readNabcTableFile(
                chant::nabcTablePathFor(shippedCataloguePath()), s.table, &error) ||
            !chant::loadMeiTableFor(shippedCataloguePath(), s.mei, nullptr, &error))
            qFatal("%s", qPrintable(error.toString()));
        return s;
    }();
    return shipped;
}

// The sample chant resources/samples/kyrie.cht, read with the shipped catalogue.
inline chant::Chant sampleChant() {
    chant::ChantStore store;
    chant::ReadError error;
    if (!chant::readChantFile(QStringLiteral(CHANT_SOURCE_DIR "/resources/samples/kyrie.cht"),
                              shippedInterchange().catalogue, store, {}, &error))
        qFatal("%s", qPrintable(error.toString()));
    return store.chant(1);
}

// A small generator, so that every run makes the same chants.
struct Random {
    quint32 state;
    explicit Random(quint32 seed) : state(seed * 2654435761u + 1) {}
    int below(int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<quint32>(n));
    }
    bool chance(int percent) { return below(100) < percent; }
};

// A chant of `syllables` syllables with every kind of field: texts with characters GABC and
// XML treat specially, verse and phrase flags, neumes of every type of `catalogue` (and
// some of none), liquescent and quilisma neumes, detail codes, named details, per-note
// detail strings and free texts, intervals, all ten relative positions, lengths, letters
// (mostly within an octave and a fourth), other marks, neumes without notes and
// syllables without neumes.
inline chant::Chant generatedChant(quint32 seed, int syllables,
                                   const chant::NeumeCatalogue& catalogue) {
    Random r(seed);
    static const char* const kTexts[] = {"Ky", "ri", "e", "lei", "son", "Chri", "ste", "Al",
                                         "le", "lu", "ia", "Glo", "De", "o", "san", "ctus"};
    static const char* const kOddTexts[] = {"(a)", "b|c", "x%y", "$", "{z}", "[t]", "<i>",
                                            "~^", "a\\b", " lead", "trail ", "Æ\"q\"", "&amp;", "ǽ",
                                            "*", ""};
    static const char* const kFreeTexts[] = {"joined", "free \"text\"", "a;b", "<&>", "%@ n1"};
    chant::Chant chant;
    chant.fullName = QStringLiteral("Generated chant %1 \u00e6 \"quoted\"").arg(seed);
    chant.shortName = QStringLiteral("G%1").arg(seed);
    const int base = r.below(6);  // letters from base to base + 8
    for (int s = 0; s < syllables; ++s) {
        chant::Syllable syllable = chant::blankSyllable();
        syllable.text = QString::fromUtf8(r.chance(10) ? kOddTexts[r.below(16)]
                                                       : kTexts[r.below(16)]);
        syllable.verse = s == 0 ? !r.chance(5) : r.chance(8);
        syllable.phrase = s == 0 ? !r.chance(5) : r.chance(20);
        const int neumes = r.chance(5) ? 0 : 1 + r.below(3);
        for (int n = 0; n < neumes; ++n) {
            chant::Neume neume = chant::blankNeume();
            neume.typeIndex = static_cast<qint16>(r.chance(4) ? 0 : 1 + r.below(catalogue.neumeTypeCount));
            neume.liquescent = r.chance(15);
            neume.quilisma = r.chance(10);
            const int detail = r.below(20);
            if (detail < 10) {
                neume.details = chant::TaggedValue::integer(static_cast<qint16>(detail % 5));
            } else if (detail < 14 && catalogue.detailCount(neume.typeIndex) > 0) {
                neume.details = chant::TaggedValue::integer(
                    static_cast<qint16>(5 + r.below(catalogue.detailCount(neume.typeIndex))));
            } else if (detail < 17) {
                neume.detailKind = chant::DetailKind::NoteString;
                neume.details = chant::TaggedValue::text(
                    QStringLiteral("c%1te%2l").arg(1 + r.below(3)).arg(1 + r.below(3)));
            } else if (detail < 19) {
                neume.detailKind = chant::DetailKind::FreeText;
                neume.details = chant::TaggedValue::text(QString::fromUtf8(kFreeTexts[r.below(5)]));
            }
            if (r.chance(15)) {
                neume.intervalKind = r.chance(50) ? chant::IntervalKind::NoteString : chant::IntervalKind::FreeText;
                neume.intervals = neume.intervalKind == chant::IntervalKind::NoteString ? QStringLiteral("a2iv3")
                                                          : QString::fromUtf8(kFreeTexts[r.below(5)]);
            }
            const int notes = r.chance(3) ? 0
                              : catalogue.hasType(neume.typeIndex) && r.chance(80)
                                  ? catalogue.templateNoteCount(neume.typeIndex)
                                  : 1 + r.below(4);
            for (int m = 0; m < notes; ++m) {
                chant::Note note = chant::blankNote();
                note.relPos = r.chance(2) ? chant::RelPos::NotInPattern
                                          : chant::relPosAt(r.below(chant::kRelPosCount));
                note.length = chant::noteLengthAt(r.below(chant::kNoteLengthCount));
                const int mark = r.below(20);
                if (mark < 8) {
                    const char letter = "abcdefghiklmnop"[base + r.below(9)];
                    note.mark = letter;
                } else if (mark == 8) {
                    note.mark = 'j';
                } else if (mark == 9) {
                    note.mark = static_cast<qint16>(0x4E2D);
                }
                neume.notes.push_back(note);
            }
            syllable.neumes.push_back(neume);
        }
        chant.syllables.push_back(syllable);
    }
    return chant;
}

// An import's kept warnings as "line N: what", one a line, to search and to print.
inline QString warningLines(const chant::ReaderMessages& warnings) {
    QStringList lines;
    for (const chant::ReaderMessage& w : warnings.kept())
        lines.append(QStringLiteral("line %1: %2").arg(w.line).arg(w.text));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace chanttest

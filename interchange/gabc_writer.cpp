/*
 * Writes a chant as GABC text with NABC above its notes. exportGabc takes the clef and places from
 * planStaff, then walks syllables, neumes and notes in the plan's order, writing bars, pitch
 * letters and each note group's NABC. For every neume it rebuilds what import would derive from
 * the written text (headImportReads, neumeFromScore). Through keptFor, it keeps only the differing
 * fields in a "%@" line comment. Warnings report changed header values, stale kept NABC, missing
 * glyphs and letters off the staff.
 */
#include "interchange/gabc_writer.h"

#include "catalogue/neume_catalogue.h"
#include "interchange/gabc_headers.h"
#include "interchange/gabc_import_rules.h"
#include "interchange/gabc_kept_data.h"
#include "interchange/gabc_staff.h"
#include "interchange/gabc_text.h"
#include "interchange/nabc_descriptor.h"
#include "interchange/nabc_table.h"
#include "model/nabc_kept_text.h"
#include "model/pitch_letters.h"

#include <QCoreApplication>

#include <map>

namespace chant {

namespace {

// Exists only to give tr() the translation context chant::GabcWriter.
struct GabcWriterTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::GabcWriter)
};

const char* const kHeaderComment =
    "% Written by chant-entry from a transcription in St. Gall neumes.\n"
    "% Solid notes carry the letters of the transcription. Hollow notes (punctum cavum)\n"
    "% have no letter: each stands where its relative position puts it after the note\n"
    "% before, so that the NABC neume above it has a place on the staff.\n"
    "% A \"%@\" comment after a syllable keeps what GABC and NABC cannot hold (relative\n"
    "% positions, lengths, details, intervals); chant-entry reads it back on import.\n";

// What import makes of the neume's glyph and notes.
NeumeHead headImportReads(const QString& glyph, const std::vector<ScoreNote>& notes,
                          const NeumeCatalogue& catalogue, const NabcTable& table) {
    // A glyph that reads to a typed head decides. An empty glyph, or one read as type 0, falls
    // back to inferring the head from the notes.
    if (!glyph.isEmpty()) {
        NabcHeads read;
        readNabcSnippet(glyph, table, catalogue, read);
        if (!read.heads.empty() && read.heads.front().typeIndex != 0)
            return read.heads.front();
    }
    return inferNeumeHead(notes, table, catalogue);
}

// The NABC kept with a neume from a score, when it still says what the neume is: import
// reads it back to the same type and forms, or it is no NABC import can read to one.
bool keptStillFits(const NabcKept& kept, const Neume& neume, const NeumeCatalogue& catalogue,
                   const NabcTable& table) {
    NabcHeads read;
    readNabcSnippet(kept.written, table, catalogue, read);
    // NABC that reads to no head or to type 0 cannot contradict the neume, so it is kept.
    if (read.heads.empty() || read.heads.front().typeIndex == 0)
        return true;
    const NeumeHead& h = read.heads.front();
    return h.typeIndex == neume.typeIndex && h.liquescent == neume.liquescent &&
           h.quilisma == neume.quilisma;
}

template <typename T>
std::optional<std::vector<T>> noteFieldIfDifferent(const Neume& actual, const Neume& derived,
                                                   T Note::*field) {
    // Indexes derived.notes by actual's note count, so derived needs at least that many notes.
    bool same = true;
    std::vector<T> values;
    values.reserve(actual.notes.size());
    for (size_t j = 0; j < actual.notes.size(); ++j) {
        values.push_back(actual.notes[j].*field);
        same = same && actual.notes[j].*field == derived.notes[j].*field;
    }
    // If any note differs, all of actual's values are kept, not only the differing ones.
    if (same)
        return std::nullopt;
    return values;
}

// What the neume's line comment must keep: its fields where import, from the score alone
// and the fields kept before them, would get something else.
KeptNeume keptFor(const Neume& actual, Neume derived, const NeumeCatalogue& catalogue) {
    KeptNeume kept;
    if (derived.typeIndex != actual.typeIndex)
        kept.typeIndex = actual.typeIndex;
    if (derived.liquescent != actual.liquescent)
        kept.liquescent = actual.liquescent;
    if (derived.quilisma != actual.quilisma)
        kept.quilisma = actual.quilisma;
    if (derived.detailKind != actual.detailKind || !(derived.details == actual.details))
        kept.details = std::make_pair(actual.detailKind, actual.details);
    if (derived.intervalKind != actual.intervalKind || derived.intervals != actual.intervals)
        kept.intervals = std::make_pair(actual.intervalKind, actual.intervals);
    // applyKept gets this function's own copy of derived with only the head fields, so the note
    // fields below are compared with the neume import would build after them. Its messages are
    // dropped.
    QStringList ignored;
    KeptNeume heads = kept;  // without the note fields
    applyKept(heads, derived, catalogue, ignored);
    kept.lengths = noteFieldIfDifferent(actual, derived, &Note::length);
    kept.relPos = noteFieldIfDifferent(actual, derived, &Note::relPos);
    kept.marks = noteFieldIfDifferent(actual, derived, &Note::mark);
    return kept;
}

void appendHeaderField(QString& out, const char* name, const QString& value,
                       QStringList& warnings) {
    bool changed = false;
    const QString written = gabcHeaderValue(value, &changed);
    // Example: a name "Kyrie" gives the line "name: Kyrie;".
    out += QLatin1String(name) + QStringLiteral(": ") + written + QStringLiteral(";\n");
    if (changed)
        warnings.append(GabcWriterTexts::tr("the %1 is written with its line ends as spaces and "
                                            "without spaces at its ends")
                            .arg(QLatin1String(name)));
}

}  // namespace

GabcExport exportGabc(const Chant& chant, const NeumeCatalogue& catalogue,
                      const NabcTable& table, const QString& tableFile) {
    GabcExport result;
    const StaffPlan plan = planStaff(chant);
    QString out;
    out.reserve(256 + chant.syllables.size() * 48);
    // Capped at 8. Every group pads to this count, so one neume with many lines raises it for the
    // whole score.
    int moreLines = 0;  // NABC lines beyond the first that neumes keep
    for (const Syllable& syllable : chant.syllables) {
        for (const Neume& neume : syllable.neumes) {
            if (const std::optional<NabcKept> k = nabcKeptOf(neume))
                moreLines = std::max<int>(moreLines, std::min<int>(8, static_cast<int>(k->moreLines.size())));
        }
    }
    appendHeaderField(out, "name", chant.fullName, result.warnings);
    appendHeaderField(out, "short-name", chant.shortName, result.warnings);
    out += gabcHeaderLines(chant.properties, result.warnings);
    // The header count includes the first NABC line.
    out += QStringLiteral("nabc-lines: %1;\n").arg(1 + moreLines);
    out += QLatin1String(kHeaderComment);
    out += QStringLiteral("%%\n(") + plan.clef.text() + QStringLiteral(")\n");

    std::map<QString, int> typesWithoutGlyph;
    QString pendingNabc;     // the NABC of the group of notes being written
    std::vector<NeumeHead> groupHeads;  // what import reads of the group's NABC
    size_t groupHead = 0;
    bool groupOpen = false;  // the group may take the notes of a neume that continues it
    int keptNoLongerFitting = 0;
    // k advances once per note across the whole chant, so plan.notes[k] is this note's place only
    // while this loop matches staffNotes' order.
    size_t k = 0;  // the note's place in the plan
    std::optional<int> previousStep;
    for (size_t s = 0; s < chant.syllables.size(); ++s) {
        const Syllable& syllable = chant.syllables[s];
        // No bar is written before the first syllable.
        const GabcBar bar = s > 0 ? barBefore(syllable) : GabcBar::None;
        if (bar == GabcBar::Verse)
            out += QStringLiteral("(:)\n");
        else if (bar == GabcBar::Phrase)
            out += QStringLiteral("(;)\n");
        KeptSyllable kept;
        Syllable flags;
        // flags holds what import sets from the bar alone; verse and phrase are kept only where
        // the syllable differs from it.
        setFlagsAfterBar(bar, s == 0, flags);
        if (flags.verse != syllable.verse)
            kept.verse = syllable.verse;
        if (flags.phrase != syllable.phrase)
            kept.phrase = syllable.phrase;
        int controls = 0;
        out += escapeGabcText(syllable.text, &controls);
        // The original text is kept only when control characters were turned into spaces.
        if (controls > 0)
            kept.text = syllable.text;

        out += QLatin1Char('(');
        for (size_t j = 0; j < syllable.neumes.size(); ++j) {
            const Neume& neume = syllable.neumes[j];
            const std::optional<NabcKept> keptNabc = nabcKeptOf(neume);
            // A neume made from the same descriptor as the one before shares its notes'
            // group; the descriptor follows the last of them.
            const bool continues = keptNabc && keptNabc->continues && j > 0 && groupOpen;
            // Closing a group writes its pending NABC after "|", then "|/" opens the next gabc
            // part with a small space, giving "(g|A|/h|B)" for glyphs A and B.
            if (j > 0 && !continues) {
                out += QLatin1Char('|') + pendingNabc;
                pendingNabc.clear();
                out += QStringLiteral("|/");  // a small space between neumes
            }
            std::vector<ScoreNote> notes;
            notes.reserve(neume.notes.size());
            QString pitches;
            for (size_t m = 0; m < neume.notes.size(); ++m, ++k) {
                const PlacedNote& placed = plan.notes[k];
                // Gregorio draws a whole glyph hollow when one of its notes is: a solid
                // note and a hollow one stand apart ("hr!g").
                if ((m > 0 || (continues && k > 0)) && placed.hollow != plan.notes[k - 1].hollow)
                    pitches += QLatin1Char('!');
                pitches += gabcLetter(placed.position);
                if (placed.hollow)
                    pitches += QLatin1Char('r');
                // The step stored is position plus the plan's offset, which is the step import
                // computes from the letter.
                notes.push_back({placed.position + plan.offset, placed.hollow, 'p'});
            }
            // gregorio refuses an empty gabc part and fails on a lone "/" after another
            // part: a neume without notes is a space, "/" first in the syllable, "//" later.
            if (pitches.isEmpty() && !continues)
                pitches = QStringLiteral("/");
            QString glyph = tableGlyphOf(neume, catalogue, table);
            QString writtenGlyph = glyph;
            // NABC kept from import replaces the table glyph only while it still reads to this
            // neume's type and forms. A continuing neume writes no NABC of its own.
            if (keptNabc && !keptNabc->continues) {
                if (keptStillFits(*keptNabc, neume, catalogue, table)) {
                    writtenGlyph = keptNabc->written;
                    glyph = keptNabc->written;
                } else {
                    ++keptNoLongerFitting;
                }
            }
            // Every group of notes has as many NABC lines as the header says.
            QStringList extraLines;
            // Missing or empty extra lines are written as "/", so each group carries exactly
            // moreLines of them.
            for (int l = 0; l < moreLines; ++l) {
                const QString more = keptNabc && l < keptNabc->moreLines.size()
                                         ? keptNabc->moreLines[l]
                                         : QString();
                extraLines.append(more.isEmpty() ? QStringLiteral("/") : more);
            }
            if (!continues) {
                // The group's NABC waits in pendingNabc until the group closes, because continuing
                // neumes still add their notes before it.
                pendingNabc = writtenGlyph.isEmpty() ? QStringLiteral("/") : writtenGlyph;
                for (const QString& line : extraLines)
                    pendingNabc += QLatin1Char('|') + line;
            }
            // Counted per type name for the warning; a type the catalogue lacks is named by its
            // number.
            if (glyph.isEmpty() && neume.typeIndex != 0)
                ++typesWithoutGlyph[catalogue.hasType(neume.typeIndex)
                                        ? catalogue.neumeName(neume.typeIndex)
                                        : QStringLiteral("number %1").arg(neume.typeIndex)];
            // gregorio refuses an empty NABC part before another part, and GregorioTeX draws
            // a space there as a missing glyph: an NABC spacing "/" stands there.
            out += pitches;
            if (!continues)
                groupOpen = keptNabc && !keptNabc->continues;

            // The head import gives: for a neume that continues a group, the group's
            // descriptor's next head.
            NeumeHead head;
            if (continues) {
                // Each continuing neume takes the next head read from the group's NABC. Past their
                // end, or at a type-0 head, the notes decide.
                ++groupHead;
                if (groupHead < groupHeads.size())
                    head = groupHeads[groupHead];
                if (head.typeIndex == 0)
                    head = inferNeumeHead(notes, table, catalogue);
            } else {
                head = headImportReads(glyph, notes, catalogue, table);
                groupHeads.clear();
                groupHead = 0;
                if (keptNabc && !keptNabc->continues) {
                    NabcHeads read;
                    readNabcSnippet(glyph, table, catalogue, read);
                    groupHeads = std::move(read.heads);
                }
            }
            Neume derived = neumeFromScore(head, notes, previousStep, catalogue);
            // What import keeps of the NABC written.
            if (continues) {
                // Mirrors what import records for a continuing neume, the kept marker with no
                // NABC, so keptFor does not keep it again.
                derived.intervalKind = kNabcKeptIntervalKind;
                derived.intervals = NabcKept{true, {}, {}}.text();
            } else {
                NabcKept read;
                read.written = writtenGlyph;
                read.moreLines = extraLines;
                // The NABC is recorded only when it has extra lines or differs from the table's
                // glyph for the derived neume. Otherwise import recovers it from the table.
                if (!extraLines.isEmpty() ||
                    (!writtenGlyph.isEmpty() && writtenGlyph != tableGlyphOf(derived, catalogue, table))) {
                    derived.intervalKind = kNabcKeptIntervalKind;
                    derived.intervals = read.text();
                }
            }
            KeptNeume keptNeume = keptFor(neume, derived, catalogue);
            // Without this, import would infer a type for a neume that has notes but no glyph.
            if (neume.typeIndex == 0 && glyph.isEmpty() && !neume.notes.empty())
                keptNeume.typeIndex = 0;  // said outright: import then need not guess
            if (!keptNeume.isEmpty())
                kept.neumes[static_cast<int>(j + 1)] = std::move(keptNeume);
        }
        // Closes the syllable's last group; a syllable without neumes writes "()".
        if (!syllable.neumes.empty())
            out += QLatin1Char('|') + pendingNabc;
        pendingNabc.clear();
        // Groups never run into the next syllable.
        groupOpen = false;
        out += QLatin1Char(')');
        if (!kept.isEmpty())
            out += QStringLiteral(" %@ ") + formatKept(kept, syllable.neumes, catalogue);
        out += QLatin1Char('\n');
    }
    out += QStringLiteral("(::)\n");
    if (keptNoLongerFitting > 0)
        result.warnings.append(
            keptNoLongerFitting == 1
                ? GabcWriterTexts::tr("1 neume kept NABC from an imported score that no longer "
                                      "says its type: written with the table's glyph for the type")
                : GabcWriterTexts::tr("%1 neumes kept NABC from an imported score that no longer "
                                      "says its type: written with the table's glyph for the type")
                      .arg(keptNoLongerFitting));

    if (table.isEmpty())
        result.warnings.append(
            tableFile.isEmpty()
                ? GabcWriterTexts::tr(
                      "there is no NABC table: no neume has a glyph above its notes")
                : GabcWriterTexts::tr("there is no NABC table (%1): no neume has a glyph above its "
                                      "notes")
                      .arg(tableFile));
    // With no table, the single warning above stands for every missing glyph.
    for (const auto& [name, count] : table.isEmpty() ? std::map<QString, int>() : typesWithoutGlyph) {
        result.warnings.append(
            count == 1
                ? GabcWriterTexts::tr("neume type \"%1\" has no NABC glyph in the table: 1 neume "
                                      "written without one (the type is kept in the line's "
                                      "comment)")
                      .arg(name)
                : GabcWriterTexts::tr("neume type \"%1\" has no NABC glyph in the table: %2 "
                                      "neumes written without one (the type is kept in the line's "
                                      "comment)")
                      .arg(name)
                      .arg(count));
    }
    if (plan.lettersOutside > 0) {
        // lettersOutside > 0 means at least one lettered note exists, so both range steps are set
        // before letterAtStep is dereferenced.
        const auto letter = [](int step) { return QChar(letterAtStep(step)->letter); };
        result.warnings.append(
            plan.lettersOutside == 1
                ? GabcWriterTexts::tr("the letters reach from %1 to %2, more than one staff "
                                      "holds: 1 note written hollow (their letters are kept in the "
                                      "line's comment)")
                      .arg(letter(plan.lowestLetterStep))
                      .arg(letter(plan.highestLetterStep))
                : GabcWriterTexts::tr("the letters reach from %1 to %2, more than one staff "
                                      "holds: %3 notes written hollow (their letters are kept in "
                                      "the line's comment)")
                      .arg(letter(plan.lowestLetterStep))
                      .arg(letter(plan.highestLetterStep))
                      .arg(plan.lettersOutside));
    }
    result.text = out.toUtf8();
    return result;
}

}  // namespace chant

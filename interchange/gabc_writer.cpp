#include "interchange/gabc_writer.h"

#include "catalogue/neume_catalogue.h"
#include "interchange/gabc_import_rules.h"
#include "interchange/gabc_kept_data.h"
#include "interchange/gabc_staff.h"
#include "interchange/gabc_text.h"
#include "interchange/nabc_descriptor.h"
#include "interchange/nabc_table.h"
#include "model/pitch_letters.h"

#include <map>

namespace chant {

namespace {

const char* const kHeaderComment =
    "% Written by chant-entry from a transcription in St. Gall neumes.\n"
    "% Solid notes carry the letters of the transcription. Hollow notes (punctum cavum)\n"
    "% have no letter: each stands where its relative position puts it after the note\n"
    "% before, so that the NABC neume above it has a place on the staff.\n"
    "% A \"%@\" comment after a syllable keeps what GABC and NABC cannot hold (relative\n"
    "% positions, lengths, details, intervals); chant-entry reads it back on import.\n";

bool isDetailCode(const Neume& n) { return n.detailKind <= 0 && !n.details.isText(); }

// The neume's NABC glyph: the form its details, liquescence or quilisma ask for when the
// table has it. A plain detail takes the type's own glyph for it, else what the table's
// "plain" line adds: a letter to any form, a modifier to the plain form only (the font
// has few liquescent or quilisma glyphs with an episema). "" when the table has no glyph
// for the type. What the glyph does not show, the line's comment keeps.
QString nabcGlyph(const Neume& n, const NeumeCatalogue& catalogue, const NabcTable& table) {
    if (!catalogue.hasType(n.typeIndex))
        return QString();
    const NabcTypeGlyphs* glyphs = table.glyphsOf(catalogue.neumeName(n.typeIndex));
    if (!glyphs)
        return QString();
    const int code = isDetailCode(n) ? n.details.toInt() : 0;
    QString glyph;
    bool plainForm = false;
    if (code >= 5)
        glyph = glyphs->detailGlyph(catalogue.detailName(code - 4, n.typeIndex));
    if (glyph.isEmpty() && n.liquescent)
        glyph = glyphs->liquescent;
    if (glyph.isEmpty() && n.quilisma)
        glyph = glyphs->quilisma;
    if (glyph.isEmpty()) {
        glyph = glyphs->plain;
        plainForm = true;
    }
    if (code < 1 || code > 4)
        return glyph;
    if (plainForm) {
        if (const std::optional<QString>& own = glyphs->plainDetails[static_cast<size_t>(code)])
            return own->isEmpty() ? glyph : *own;
    }
    const NabcPlainDetail part = table.plainDetail(code);
    if (part.kind == NabcPlainDetail::Kind::Letter)
        glyph += part.text;
    else if (part.kind == NabcPlainDetail::Kind::Modifier && plainForm)
        glyph = withGlyphModifier(glyph, part.text[0]);
    return glyph;
}

// What import makes of the neume's glyph and notes.
NeumeHead headImportReads(const QString& glyph, const std::vector<ScoreNote>& notes,
                          const NeumeCatalogue& catalogue, const NabcTable& table) {
    if (!glyph.isEmpty()) {
        std::vector<NeumeHead> heads;
        QStringList dropped;
        if (readNabcSnippet(glyph, table, catalogue, heads, dropped, nullptr) &&
            heads.size() == 1)
            return heads.front();
    }
    return inferNeumeHead(notes, table, catalogue);
}

template <typename Field>
std::optional<std::vector<qint16>> noteFieldIfDifferent(const Neume& actual,
                                                        const Neume& derived, Field field) {
    bool same = true;
    std::vector<qint16> values;
    values.reserve(actual.notes.size());
    for (size_t j = 0; j < actual.notes.size(); ++j) {
        values.push_back(actual.notes[j].*field);
        same = same && actual.notes[j].*field == derived.notes[j].*field;
    }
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
    out += QLatin1String(name) + QStringLiteral(": ") + written + QStringLiteral(";\n");
    if (changed)
        warnings.append(QStringLiteral("the %1 is written with its line ends as spaces and "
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
    appendHeaderField(out, "name", chant.fullName, result.warnings);
    appendHeaderField(out, "short-name", chant.shortName, result.warnings);
    out += QStringLiteral("nabc-lines: 1;\n");
    out += QLatin1String(kHeaderComment);
    out += QStringLiteral("%%\n(") + plan.clef.text() + QStringLiteral(")\n");

    std::map<QString, int> typesWithoutGlyph;
    size_t k = 0;  // the note's place in the plan
    std::optional<int> previousStep;
    for (size_t s = 0; s < chant.syllables.size(); ++s) {
        const Syllable& syllable = chant.syllables[s];
        const GabcBar bar = s > 0 ? barBefore(syllable) : GabcBar::None;
        if (bar == GabcBar::Verse)
            out += QStringLiteral("(:)\n");
        else if (bar == GabcBar::Phrase)
            out += QStringLiteral("(;)\n");
        KeptSyllable kept;
        Syllable flags;
        setFlagsAfterBar(bar, s == 0, flags);
        if (flags.verse != syllable.verse)
            kept.verse = syllable.verse;
        if (flags.phrase != syllable.phrase)
            kept.phrase = syllable.phrase;
        int controls = 0;
        out += escapeGabcText(syllable.text, &controls);
        if (controls > 0)
            kept.text = syllable.text;

        out += QLatin1Char('(');
        for (size_t j = 0; j < syllable.neumes.size(); ++j) {
            const Neume& neume = syllable.neumes[j];
            if (j > 0)
                out += QStringLiteral("|/");  // a small space between neumes
            std::vector<ScoreNote> notes;
            notes.reserve(neume.notes.size());
            QString pitches;
            for (size_t m = 0; m < neume.notes.size(); ++m, ++k) {
                const PlacedNote& placed = plan.notes[k];
                // Gregorio draws a whole glyph hollow when one of its notes is: a solid
                // note and a hollow one stand apart ("hr!g").
                if (m > 0 && placed.hollow != plan.notes[k - 1].hollow)
                    pitches += QLatin1Char('!');
                pitches += gabcLetter(placed.position);
                if (placed.hollow)
                    pitches += QLatin1Char('r');
                notes.push_back({placed.position + plan.offset, placed.hollow, 'p'});
            }
            // gregorio refuses an empty gabc part and fails on a lone "/" after another
            // part: a neume without notes is a space, "/" first in the syllable, "//" later.
            if (pitches.isEmpty())
                pitches = QStringLiteral("/");
            const QString glyph = nabcGlyph(neume, catalogue, table);
            if (glyph.isEmpty() && neume.typeIndex != 0)
                ++typesWithoutGlyph[catalogue.hasType(neume.typeIndex)
                                        ? catalogue.neumeName(neume.typeIndex)
                                        : QStringLiteral("number %1").arg(neume.typeIndex)];
            // gregorio refuses an empty NABC part before another part, and GregorioTeX draws
            // a space there as a missing glyph: an NABC spacing "/" stands there.
            out += pitches + QLatin1Char('|') + (glyph.isEmpty() ? QStringLiteral("/") : glyph);

            const NeumeHead head = headImportReads(glyph, notes, catalogue, table);
            const Neume derived = neumeFromScore(head, notes, previousStep, catalogue);
            KeptNeume keptNeume = keptFor(neume, derived, catalogue);
            if (neume.typeIndex == 0 && glyph.isEmpty() && !neume.notes.empty())
                keptNeume.typeIndex = 0;  // said outright: import then need not guess
            if (!keptNeume.isEmpty())
                kept.neumes[static_cast<int>(j + 1)] = std::move(keptNeume);
        }
        out += QLatin1Char(')');
        if (!kept.isEmpty())
            out += QStringLiteral(" %@ ") + formatKept(kept, syllable.neumes, catalogue);
        out += QLatin1Char('\n');
    }
    out += QStringLiteral("(::)\n");

    if (table.isEmpty())
        result.warnings.append(
            QStringLiteral("there is no NABC table%1: no neume has a glyph above its notes")
                .arg(tableFile.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(tableFile)));
    for (const auto& [name, count] : table.isEmpty() ? std::map<QString, int>() : typesWithoutGlyph) {
        result.warnings.append(
            QStringLiteral("neume type \"%1\" has no NABC glyph in the table: %2 neume%3 written "
                           "without one (the type is kept in the line's comment)")
                .arg(name)
                .arg(count)
                .arg(count == 1 ? QString() : QStringLiteral("s")));
    }
    if (plan.lettersOutside > 0) {
        const auto letter = [](int step) { return QChar(letterAtStep(step)->letter); };
        result.warnings.append(
            QStringLiteral("the letters reach from %1 to %2, more than one staff holds: %3 "
                           "note%4 written hollow (their letters are kept in the line's comment)")
                .arg(letter(plan.lowestLetterStep))
                .arg(letter(plan.highestLetterStep))
                .arg(plan.lettersOutside)
                .arg(plan.lettersOutside == 1 ? QString() : QStringLiteral("s")));
    }
    result.text = out.toUtf8();
    return result;
}

}  // namespace chant

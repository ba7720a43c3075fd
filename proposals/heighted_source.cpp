/*
 * Reads bytes holding pitched chant (MEI, Volpiano or GABC, told apart by the first 4 KiB) into a
 * HeightedSource. It also picks which of the source's chants best matches a transcription by
 * alignment cost. readHeightedSourceFile loads the bytes and hands them to readHeightedSource. A
 * source is kept only when at least one note has a pitch step, so that letters can be taken from
 * it.
 */
#include "proposals/heighted_source.h"

#include "alignment/sequence_alignment.h"
#include "interchange/gabc_reader.h"
#include "interchange/mei_reader.h"
#include "interchange/mei_table.h"
#include "interchange/nabc_table.h"
#include "interchange/volpiano_reader.h"
#include "model/pitch_letters.h"
#include "syntax/file_bytes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace chant {

namespace {

struct SourceTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::HeightedSource)
};

// Returns true at the first note whose mark has a pitch step; returns false for no chants or for
// notes without pitches.
bool hasLetters(const std::vector<Chant>& chants) {
    for (const Chant& chant : chants)
        for (const Syllable& syllable : chant.syllables)
            for (const Neume& neume : syllable.neumes)
                for (const Note& note : neume.notes)
                    if (pitchStep(note.mark))
                        return true;
    return false;
}

}  // namespace

SourceFormat sourceFormatOf(const QByteArray& data) {
    // Only the first 4096 bytes are examined; anything not detected as MEI or Volpiano is read as
    // GABC.
    const QByteArray head = data.left(4096);
    if (looksLikeMei(head))
        return SourceFormat::Mei;
    if (looksLikeVolpiano(head))
        return SourceFormat::Volpiano;
    return SourceFormat::Gabc;
}

QString sourceFormatName(SourceFormat format) {
    switch (format) {
    case SourceFormat::Gabc: return QStringLiteral("GABC");
    case SourceFormat::Mei: return QStringLiteral("MEI");
    case SourceFormat::Volpiano: return QStringLiteral("Volpiano");
    }
    return QString();
}

bool readHeightedSource(const QByteArray& data, const QString& fileName,
                        const NeumeCatalogue& catalogue, const QString& cataloguePath,
                        HeightedSource& source, ReadError* error) {
    // The source is reset first, so a failed read leaves no chants from an earlier source.
    source = HeightedSource();
    source.name = fileName;
    source.format = sourceFormatOf(data);
    switch (source.format) {
    case SourceFormat::Mei: {
        MeiTable table;
        ReadError tableError;
        // The table's own error is dropped; only a failed import stops the read.
        if (!loadMeiTableFor(cataloguePath, table, nullptr, &tableError))
            table = MeiTable();  // the pitches read without the types' table
        MeiImport imported;
        if (!importMei(data, fileName, catalogue, table, imported, error))
            return false;
        source.chants = std::move(imported.chants);
        source.warnings = std::move(imported.warnings);
        break;
    }
    case SourceFormat::Volpiano: {
        VolpianoImport imported;
        if (!importVolpiano(data, fileName, imported, error))
            return false;
        source.chants = std::move(imported.chants);
        source.warnings = std::move(imported.warnings);
        break;
    }
    case SourceFormat::Gabc: {
        NabcTable table;
        ReadError tableError;
        // As with MEI, a missing or unreadable NABC table only empties the table and does not stop
        // the import.
        if (!loadNabcTableFor(cataloguePath, table, nullptr, &tableError))
            table = NabcTable();
        GabcImport imported;
        if (!importGabc(data, fileName, catalogue, table, imported, error))
            return false;
        // A GABC import yields a single chant.
        source.chants.push_back(std::move(imported.chant));
        source.warnings = std::move(imported.warnings);
        break;
    }
    }
    if (source.chants.empty() || !hasLetters(source.chants)) {
        if (error)
            *error = ReadError{fileName, 0,
                               SourceTexts::tr("the %1 holds no note with a pitch to take "
                                               "letters from")
                                   .arg(sourceFormatName(source.format))};
        source.chants.clear();
        return false;
    }
    return true;
}

bool readHeightedSourceFile(const QString& path, const NeumeCatalogue& catalogue,
                            const QString& cataloguePath, HeightedSource& source,
                            ReadError* error) {
    QByteArray data;
    // The size limit is kMaxMeiBytes for all three formats.
    if (!readFileBytes(path, data, error, kMaxMeiBytes))
        return false;
    return readHeightedSource(data, path, catalogue, cataloguePath, source, error);
}

int bestSourceChant(const Chant& transcription, const HeightedSource& source) {
    // With zero or one chant, index 0 is returned without aligning, so callers must themselves
    // check that the source has chants.
    if (source.chants.size() <= 1)
        return 0;
    const std::vector<SequenceSyllable> ours = sequenceOf(transcription);
    int best = 0;
    double bestCost = 0;
    // Only the first 256 chants are compared, so a better match after them is never found.
    const int tried = static_cast<int>(std::min<size_t>(source.chants.size(), 256));
    for (int c = 0; c < tried; ++c) {
        const double cost =
            alignSequences(ours, sequenceOf(source.chants[static_cast<size_t>(c)])).cost;
        // c == 0 seeds bestCost, and the strict less-than keeps the earliest of equal costs. For
        // example, costs 5, 3, 3 give index 1.
        if (c == 0 || cost < bestCost) {
            best = c;
            bestCost = cost;
        }
    }
    return best;
}

}  // namespace chant

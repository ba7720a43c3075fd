// libFuzzer target for the catalogue reader. Any input must be either refused with a
// ReadError, leaving the catalogue untouched, or read into tables that keep their bounds.
#include "catalogue/catalogue_loader.h"
#include "files/json_dump.h"
#include "fuzz/safe_message.h"

#include <cstdint>
#include <cstdlib>

using namespace chant;

// A refusal must leave the catalogue with no neume types and give a message with a line number
// from 1 up that is neither empty nor unsafe to print. Any breach calls std::abort, which
// libFuzzer records as a crash for this input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    NeumeCatalogue catalogue;
    ReadError error;
    if (!parseCatalogue(bytes, QStringLiteral("fuzz.dat"), catalogue, &error)) {
        if (catalogue.neumeTypeCount != 0 || error.line < 1 || error.what.isEmpty())
            std::abort();
        if (!safeToPrint(error.what))
            std::abort();
        return 0;
    }
    const int n = catalogue.neumeTypeCount;
    // Names are indexed from 0 with index 0 an empty name, so types run 1..n and the list holds n
    // + 1 entries: five types need six names.
    if (n < 1 || catalogue.neumeNames.size() != n + 1 || !catalogue.neumeName(0).isEmpty())
        std::abort();
    for (int t = 1; t <= n; ++t) {
        const int details = catalogue.detailCount(t);
        const int notes = catalogue.templateNoteCount(t);
        // A type with any details is held to kMaxPatternNotes notes; one without them may have up
        // to kMaxTypeNotes.
        if (details < 0 || details > NeumeCatalogue::kMaxDetails || notes < 1 ||
            notes > kMaxTypeNotes || (details > 0 && notes > NeumeCatalogue::kMaxPatternNotes))
            std::abort();
        if (catalogue.neumeTemplate(t).typeIndex != t || !catalogue.detailName(0, t).isEmpty())
            std::abort();
        for (int v = NeumeCatalogue::kMinVariant; v <= NeumeCatalogue::kMaxVariant; ++v) {
            const int code = catalogue.glyphCode(glyphVariant(v), t);
            // Every variant above details + 4 must have code 0. With 2 details, variants 7 and up
            // must be 0.
            if (code < 0 || code > kMaxGlyphCode || (v > details + 4 && code != 0))
                std::abort();
        }
        for (const Note& note : catalogue.neumeTemplate(t).notes) {
            switch (note.relPos) {  // the positions a pattern character stands for
            case RelPos::NotInPattern:
            case RelPos::Unknown:
            case RelPos::Up:
            case RelPos::SameOrUp:
            case RelPos::Same:
            case RelPos::Down: break;
            // Any other relative position aborts, so a value the reader made up cannot pass.
            default: std::abort();
            }
        }
    }
    // The dump's result is dropped; calling it runs the JSON writer on every catalogue that was
    // read.
    catalogueJson(catalogue);
    return 0;
}

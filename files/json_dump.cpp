/*
 * Renders a neume catalogue, or chants with their reader messages, as compact JSON through
 * JsonWriter, with every key written in a fixed order. catalogueJson walks the type indices and,
 * for each, its glyph codes, template positions and detail patterns. writeChants serves both
 * chantsJson forms: one leaves the whole document in the writer's buffer and returns it, the other
 * hands it to a sink in pieces and must call finish() so that the last piece arrives.
 */
#include "files/json_dump.h"

#include "catalogue/neume_catalogue.h"
#include "files/json_writer.h"

namespace chant {

QByteArray catalogueJson(const NeumeCatalogue& catalogue) {
    JsonWriter json;
    json.beginObject();
    json.key(QLatin1String("neumeTypeCount")).value(catalogue.neumeTypeCount);
    json.key(QLatin1String("glyphFontName")).value(catalogue.glyphFontName);
    json.key(QLatin1String("types")).beginArray();
    // Type indices are 1-based: a catalogue with neumeTypeCount 3 yields objects for types 1, 2
    // and 3.
    for (int t = 1; t <= catalogue.neumeTypeCount; ++t) {
        const int notes = catalogue.templateNoteCount(t);
        json.beginObject();
        json.key(QLatin1String("typeIndex")).value(t);
        json.key(QLatin1String("name")).value(catalogue.neumeName(t));
        json.key(QLatin1String("detailCount")).value(catalogue.detailCount(t));
        json.key(QLatin1String("noteCount")).value(notes);
        json.key(QLatin1String("glyphCodes")).beginArray();
        // One code for every variant from kMinVariant to kMaxVariant inclusive, in that order, so
        // the code at position i belongs to variant kMinVariant + i.
        for (int v = NeumeCatalogue::kMinVariant; v <= NeumeCatalogue::kMaxVariant; ++v)
            json.value(catalogue.glyphCode(glyphVariant(v), t));
        json.endArray();
        json.key(QLatin1String("relPos")).beginArray();
        const Neume tmpl = catalogue.neumeTemplate(t);
        for (const Note& note : tmpl.notes)
            json.value(storedNumber(note.relPos));
        json.endArray();
        json.key(QLatin1String("details")).beginArray();
        for (int k = 1; k <= catalogue.detailCount(t); ++k) {
            json.beginObject();
            json.key(QLatin1String("name")).value(catalogue.detailName(k, t));
            json.key(QLatin1String("pattern")).beginArray();
            // Each pattern holds one stored number per template note, j from 1 to `notes`, so its
            // length equals the noteCount written above.
            for (int j = 1; j <= notes; ++j)
                json.value(storedNumber(catalogue.detailPattern(j, k, t)));
            json.endArray();
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.bytes();
}

namespace {

void writeNeume(JsonWriter& json, const Neume& neume, const NeumeCatalogue& catalogue) {
    json.beginObject();
    json.key(QLatin1String("typeIndex")).value(neume.typeIndex);
    json.key(QLatin1String("typeName")).value(catalogue.neumeName(neume.typeIndex));
    json.key(QLatin1String("liquescent")).value(neume.liquescent);
    json.key(QLatin1String("quilisma")).value(neume.quilisma);
    json.key(QLatin1String("detailKind")).value(storedNumber(neume.detailKind));
    // Only the key is written here; exactly one of the three branches below supplies its value,
    // which JsonWriter pairs with the key because afterKey_ is set.
    json.key(QLatin1String("details"));
    if (neume.details.isEmpty())
        json.null();
    else if (neume.details.isInteger())
        json.value(neume.details.toInt());
    else
        json.value(neume.details.toText());
    json.key(QLatin1String("intervalKind")).value(storedNumber(neume.intervalKind));
    json.key(QLatin1String("intervals")).value(neume.intervals);
    json.key(QLatin1String("notes")).beginArray();
    for (const Note& note : neume.notes) {
        json.beginObject();
        json.key(QLatin1String("relPos")).value(storedNumber(note.relPos));
        json.key(QLatin1String("length")).value(storedNumber(note.length));
        json.key(QLatin1String("mark")).value(note.mark);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

void writeChants(JsonWriter& json, const std::vector<Chant>& chants,
                 const NeumeCatalogue& catalogue, const ReaderMessages& messages) {
    json.beginObject();
    // The count is the vector's size, so it matches the number of objects in the chants array.
    json.key(QLatin1String("chantCount")).value(static_cast<int>(chants.size()));
    json.key(QLatin1String("chants")).beginArray();
    for (const Chant& chant : chants) {
        json.beginObject();
        json.key(QLatin1String("fullName")).value(chant.fullName);
        json.key(QLatin1String("shortName")).value(chant.shortName);
        json.key(QLatin1String("syllables")).beginArray();
        for (const Syllable& syllable : chant.syllables) {
            json.beginObject();
            json.key(QLatin1String("text")).value(syllable.text);
            json.key(QLatin1String("verse")).value(syllable.verse);
            json.key(QLatin1String("phrase")).value(syllable.phrase);
            json.key(QLatin1String("neumes")).beginArray();
            for (const Neume& neume : syllable.neumes)
                writeNeume(json, neume, catalogue);
            json.endArray();
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.key(QLatin1String("messages")).beginArray();
    // Only the kept messages are listed, at most kKeptReaderMessages of them, and only their text;
    // their line numbers are not written.
    for (const ReaderMessage& message : messages.kept())
        json.value(message.text);
    json.endArray();
    // messageCount appears only when messages were dropped: 250 messages give 200 texts and
    // "messageCount":250.
    if (messages.notKept() > 0)
        json.key(QLatin1String("messageCount")).value(messages.count());
    json.endObject();
}

}  // namespace

QByteArray chantsJson(const std::vector<Chant>& chants, const NeumeCatalogue& catalogue,
                      const ReaderMessages& messages) {
    JsonWriter json;
    writeChants(json, chants, catalogue, messages);
    return json.bytes();
}

void chantsJson(const std::vector<Chant>& chants, const NeumeCatalogue& catalogue,
                const ReaderMessages& messages, const JsonWriter::Sink& sink) {
    // Pieces of about 1,048,576 bytes; a piece is handed over only when the buffer has reached
    // this size at the start of a value, so it may run somewhat past it.
    constexpr qsizetype kPieceSize = 1 << 20;
    JsonWriter json(sink, kPieceSize);
    writeChants(json, chants, catalogue, messages);
    // Without this call, the bytes written since the last handover would never reach the sink.
    json.finish();
}

}  // namespace chant

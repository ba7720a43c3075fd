// The JSON views of a catalogue and of chants that chant-tool prints: compact, one line,
// keys in a fixed order.
#pragma once

#include "files/json_writer.h"
#include "files/reader_messages.h"
#include "model/records.h"

#include <QByteArray>

#include <vector>

namespace chant {

struct NeumeCatalogue;

// {"neumeTypeCount":N,"glyphFontName":"...","types":[{"typeIndex":1,"name":"...",
//  "detailCount":D,"noteCount":M,"glyphCodes":[23 codes for variants -2..20],
//  "relPos":[M values],"details":[{"name":"...","pattern":[M lengths]}]}]}
QByteArray catalogueJson(const NeumeCatalogue& catalogue);

// {"chantCount":n,"chants":[{"fullName","shortName","syllables":[{"text","verse",
//  "phrase","neumes":[{"typeIndex","typeName","liquescent","quilisma","detailKind",
//  "details","intervalKind","intervals","notes":[{"relPos","length","mark"}]}]}]}],
//  "messages":[...]}
// `details` is null when empty, a number for an integer, a string for a text. "messages"
// lists the kept messages; when some were only counted, "messageCount":N follows with the
// number of all.
QByteArray chantsJson(const std::vector<Chant>& chants, const NeumeCatalogue& catalogue,
                      const ReaderMessages& messages);
// The same handed to `sink` a piece at a time.
void chantsJson(const std::vector<Chant>& chants, const NeumeCatalogue& catalogue,
                const ReaderMessages& messages, const JsonWriter::Sink& sink);

}  // namespace chant

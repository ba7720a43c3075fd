// libFuzzer target for the properties file reader. Any input must be either refused with a
// ReadError (file, line, what; short and printable), leaving the chants as they were, or
// read, every message kept short and printable; what was read must write and read back to
// the same properties.
#include "fuzz/safe_message.h"
#include "properties/properties_file.h"

#include <cstdint>
#include <cstdlib>

using namespace chant;

namespace {

// Three chants, as a chant file beside the properties file would give them.
std::vector<Chant> threeChants() {
    std::vector<Chant> chants(3);
    for (Chant& chant : chants)
        chant.syllables.push_back(Syllable{});
    chants[1].properties.set(PropertyField::Mode, QStringLiteral("8"));
    return chants;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<Chant> before = threeChants();
    std::vector<Chant> chants = before;
    ReaderMessages messages;
    ReadError error;
    if (!parseProperties(bytes, QStringLiteral("fuzz.properties"), chants, messages.sink(),
                         &error)) {
        if (chants != before || error.file.isEmpty() || error.what.isEmpty() ||
            !safeToPrint(error.what))
            std::abort();
        return 0;
    }
    if (messages.kept().size() > static_cast<size_t>(kKeptReaderMessages))
        std::abort();
    for (const ReaderMessage& m : messages.kept()) {
        if (m.line < 1 || !safeToPrint(m.text))
            std::abort();
    }
    for (const Chant& chant : chants) {
        if (chant.properties.entries().size() > static_cast<size_t>(kMaxPropertyEntries))
            std::abort();
        for (const PropertyEntry& e : chant.properties.entries()) {
            if (e.key.isEmpty() || e.value.isEmpty())
                std::abort();
        }
    }
    const QByteArray written = serializeProperties(chants);
    std::vector<Chant> again = threeChants();
    ReaderMessages againMessages;
    if (!parseProperties(written, QStringLiteral("again.properties"), again, againMessages.sink(),
                         &error) ||
        again != chants || !againMessages.isEmpty())
        std::abort();
    return 0;
}

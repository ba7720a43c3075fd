// libFuzzer target for the facsimile file reader. Any input must be either refused with a
// ReadError (file, line, what; short and printable), leaving the chants as they were, or
// read, every message short and printable with its line; what was read must be written
// and read back to the same pages and zones, and written again to the same bytes (the
// round trip is the oracle).
#include "facsimile/facsimile_file.h"

#include "safe_message.h"

#include <cstdint>
#include <cstdlib>

using namespace chant;

namespace {

// The folder the chant file lies in: one that holds no images, so that every local image
// is missing and said so, whatever the input names.
const QString kFolder = QStringLiteral("/nonexistent/chant-entry-fuzz");

// Three chants of a few syllables and neumes, for the zones to tie to.
std::vector<Chant> chants() {
    std::vector<Chant> list(3);
    for (size_t c = 0; c < list.size(); ++c) {
        for (size_t s = 0; s < 4 + c; ++s) {
            Syllable syllable;
            syllable.text = QStringLiteral("s%1").arg(s + 1);
            syllable.neumes.resize(1 + s % 3);
            list[c].syllables.push_back(syllable);
        }
    }
    return list;
}

bool messagesAreSafe(const ReaderMessages& messages) {
    if (messages.kept().size() > static_cast<size_t>(kKeptReaderMessages))
        return false;
    for (const ReaderMessage& m : messages.kept()) {
        if (m.line < 1 || !safeToPrint(m.text))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const std::vector<Chant> blank = chants();
    std::vector<Chant> read = blank;
    ReaderMessages messages;
    ReadError error;
    if (!parseFacsimile(bytes, QStringLiteral("fuzz.facsimile"), kFolder, read,
                        messages.sink(), &error)) {
        if (read != blank || error.file.isEmpty() || error.what.isEmpty() ||
            !safeToPrint(error.what))
            std::abort();
        return 0;
    }
    if (!messagesAreSafe(messages))
        std::abort();
    const QByteArray written = serializeFacsimile(read, kFolder);
    std::vector<Chant> again = blank;
    ReaderMessages againMessages;
    if (!parseFacsimile(written, QStringLiteral("again.facsimile"), kFolder, again,
                        againMessages.sink(), &error))
        std::abort();
    if (again != read || serializeFacsimile(again, kFolder) != written)
        std::abort();
    return 0;
}

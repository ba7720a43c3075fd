// libFuzzer target for the chant file reader. Any input must be either refused with a
// ReadError or read; what was read must write and read back to the same chants.
#include "catalogue/catalogue_loader.h"
#include "files/chant_file.h"
#include "files/json_dump.h"
#include "fuzz/safe_message.h"

#include <cstdint>
#include <cstdlib>

using namespace chant;

namespace {

// The catalogue is built from fixed text on the first call and then shared by every input. A parse
// failure aborts before any input is tried, since every check below depends on it.
const NeumeCatalogue& catalogue() {
    static const NeumeCatalogue instance = [] {
        NeumeCatalogue c;
        ReadError error;
        const bool ok = parseCatalogue(
            "4,\"MiniNeumes\"\r\n\"punctum\",0,1,0,0,46,0,0,0,0,\"?\"\r\n"
            "\"pes\",2,2,0,0,80,81,82,83,84,85,86,\"? +\"\r\n\"quadratus\",\"0 1\"\r\n"
            "\"rotundus\",\"1 0\"\r\n\"torculus\",0,3,116,0,84,0,0,0,0,\"+ = -\"\r\n"
            "\"clivis\",0,2,0,0,67,0,0,0,0,\"? -\"\r\n",
            QStringLiteral("mini.dat"), c, &error);
        if (!ok)
            std::abort();
        return c;
    }();
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::vector<Chant> chants;
    ReaderMessages messages;
    ReadError error;
    if (!parseChants(bytes, QStringLiteral("fuzz.cht"), catalogue(), chants, messages.sink(),
                     &error)) {
        // A refusal must leave no chants behind and give a message with a line from 1 up.
        if (!chants.empty() || error.line < 1 || error.what.isEmpty())
            std::abort();
        if (!safeToPrint(error.what))
            std::abort();
        return 0;
    }
    // The kept messages are capped at kKeptReaderMessages, and each must carry a line from 1 up.
    if (messages.kept().size() > static_cast<size_t>(kKeptReaderMessages))
        std::abort();
    for (const ReaderMessage& message : messages.kept()) {
        if (message.line < 1)
            std::abort();
    }
    chantsJson(chants, catalogue(), messages);
    const QByteArray written = serializeChants(chants, catalogue());
    std::vector<Chant> again;
    // The second read passes an empty sink, so it gathers no messages. It must accept what the
    // writer made and give back chants equal to the first read.
    if (!parseChants(written, QStringLiteral("again.cht"), catalogue(), again, {}, &error))
        std::abort();
    if (again != chants)
        std::abort();
    return 0;
}

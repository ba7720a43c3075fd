/*
 * Keeps the table of subcommands that static ToolRegistrar objects fill before main() runs, and
 * gives each run its shared services: looking a command up, the usage text, and line output. Every
 * write to standard output goes through writeOutput(), which remembers the system's words for the
 * first failed write. finishOutput() flushes and closes standard output at the end and turns a
 * remembered or told failure into exit status 1. The ToolInvocation helpers read the catalogue, a
 * chant file and the facsimile and properties beside it, and print decoding notices and reader
 * messages to standard error.
 */
#include "tools/tool_command.h"

#include "facsimile/facsimile_file.h"
#include "facsimile/facsimile_saving.h"
#include "properties/properties_file.h"

#include "tools/large_page_heap.h"

#include "catalogue/catalogue_loader.h"
#include "files/chant_file.h"
#include "files/file_saver.h"
#include "files/reader_messages.h"
#include "syntax/text_encoding.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace chant::tool {

namespace {

// Built on first use, so that registrars in other files may run in any order.
std::vector<ToolCommand>& registry() {
    // Commands are kept in the order their registrars ran; toolCommands() sorts a copy and leaves
    // this vector unsorted.
    static std::vector<ToolCommand> commands;
    return commands;
}

// The first failure to write to standard output, in the system's words.
QString& outputFailure() {
    // Empty means no failure has been seen yet; noteOutputFailure() only fills it while it is
    // still empty.
    static QString failure;
    return failure;
}

// Set by outputFailureTold(); finishOutput() then prints nothing of its own but still turns a
// success status into kExitReadFailure.
bool& outputFailureWasTold() {
    static bool told = false;
    return told;
}

// Only the first failure is kept; a later one never overwrites its words.
void noteOutputFailure() {
    // When errno is 0, EIO's text is used, so the message is not empty and the failure still
    // counts as seen.
    if (outputFailure().isEmpty())
        outputFailure() = qt_error_string(errno ? errno : EIO);
}

void writeLine(FILE* stream, const QByteArray& bytes) {
    // Writes to standard output go through writeOutput() so that failures are remembered; writes
    // to standard error are not checked.
    if (stream == stdout) {
        writeOutput(bytes.constData(), bytes.size());
        writeOutput("\n", 1);
        return;
    }
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fputc('\n', stream);
}

}  // namespace

// Names are not checked for duplicates; findToolCommand() returns the first one registered.
ToolRegistrar::ToolRegistrar(const ToolCommand& command) { registry().push_back(command); }

void writeOutput(const char* data, qsizetype size) {
    // errno is cleared first so that a failed write reports its own error and not one left over
    // from earlier.
    errno = 0;
    if (size > 0 && std::fwrite(data, 1, static_cast<size_t>(size), stdout) !=
                        static_cast<size_t>(size))
        noteOutputFailure();
}

void outputFailureTold() { outputFailureWasTold() = true; }

int finishOutput(int status) {
    // The order matters: fflush writes out the buffer, ferror catches earlier buffered writes that
    // failed after fwrite had reported success, and fclose reports failures some files give only
    // on closing. Standard output cannot be written after this call.
    errno = 0;
    if (std::fflush(stdout) != 0)
        noteOutputFailure();
    if (std::ferror(stdout))
        noteOutputFailure();
    errno = 0;
    // Some files report a failed write only when they are closed.
    if (std::fclose(stdout) != 0)
        noteOutputFailure();
    if (outputFailure().isEmpty() && !outputFailureWasTold())
        return status;
    // Example: a told failure turns status 0 into 1, while status 2 stays 2; nothing more is
    // printed.
    if (outputFailureWasTold())
        return status == kExitSuccess ? kExitReadFailure : status;
    const QByteArray line =
        "chant-tool: standard output: " + outputFailure().toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    return status == kExitSuccess ? kExitReadFailure : status;
}

// Each call returns the same store, made on the first call; it is never deleted, so no destructor
// runs for it at exit.
ChantStore& storeKeptUntilExit() {
    static ChantStore* const store = new ChantStore;  // reachable to the end: not a leak
    return *store;
}

std::vector<ToolCommand> toolCommands() {
    std::vector<ToolCommand> commands = registry();
    // strcmp orders by byte value, so an upper-case name would sort before every lower-case one.
    std::sort(commands.begin(), commands.end(), [](const ToolCommand& a, const ToolCommand& b) {
        return std::strcmp(a.name, b.name) < 0;
    });
    return commands;
}

// A linear search in registration order; the match is exact and case-sensitive.
const ToolCommand* findToolCommand(const QString& name) {
    for (const ToolCommand& command : registry()) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

QString toolUsage() {
    QString text = QStringLiteral(
        "usage: chant-tool [--catalogue FILE] COMMAND ARGUMENTS...\n"
        "\n"
        "options:\n"
        "  --catalogue FILE  the neume catalogue (default: neumes.dat beside chant-tool,\n"
        "                    else in the installation's share folder)\n"
        "  --help            this text\n"
        "  --version         the version of chant-tool\n"
        "\n"
        "commands:\n");
    // Each command takes two lines, its usage indented by two spaces and its summary by six, in
    // name order.
    for (const ToolCommand& command : toolCommands())
        text += QStringLiteral("  %1\n      %2\n")
                    .arg(QString::fromUtf8(command.usage), QString::fromUtf8(command.summary));
    text += QStringLiteral(
        "\n"
        "exit status: 0 success, 1 a file could not be read or written, 2 wrong usage");
    return text;
}

void ToolInvocation::out(const QString& line) const { writeLine(stdout, line.toUtf8()); }

void ToolInvocation::outBytes(const QByteArray& bytes) const { writeLine(stdout, bytes); }

void ToolInvocation::err(const QString& line) const { writeLine(stderr, line.toUtf8()); }

bool ToolInvocation::takesFiles(qsizetype count) const {
    for (const QString& arg : args) {
        // Any argument that starts with '-' and is longer than one character is rejected as an
        // unknown option before the count is checked; a lone "-" counts as a file name.
        if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            usageError(QStringLiteral("unknown option \"%1\"").arg(arg));
            return false;
        }
    }
    // Example: for a "dump" command, takesFiles(2) with one argument prints "dump takes 2 file
    // names, got 1"; with a count of 1 the "s" is left out.
    if (args.size() != count) {
        usageError(QStringLiteral("%1 takes %2 file name%3, got %4")
                       .arg(command)
                       .arg(count)
                       .arg(count == 1 ? QString() : QStringLiteral("s"))
                       .arg(args.size()));
        return false;
    }
    return true;
}

int ToolInvocation::usageError(const QString& problem) const {
    err(QStringLiteral("chant-tool: %1").arg(problem));
    err(toolUsage());
    return kExitUsage;
}

bool ToolInvocation::loadCatalogue(NeumeCatalogue& catalogue) const {
    ReadError error;
    TextDecoding decoding;
    // The decoding notice is printed even when the read fails, and before the error.
    const bool read = readCatalogueFile(cataloguePath, catalogue, &error, &decoding);
    reportDecoding(cataloguePath, decoding);
    if (!read)
        err(error.toString());
    return read;
}

int ToolInvocation::saveBytes(const QString& path, const QByteArray& bytes) const {
    QString error;
    if (saveFile(path, bytes, &error))
        return kExitSuccess;
    err(error);
    return kExitReadFailure;
}

bool ToolInvocation::readChants(const QString& file, const NeumeCatalogue& catalogue,
                                ChantStore& store, ReaderMessages& messages) const {
    ReadError error;
    TextDecoding decoding;
    // A large collection becomes a store in large pages that is left to the system at the
    // end of the run.
    const LargePageHeap heap(QFileInfo(file).size());
    // Output order: the decoding notice, then the reader messages, then the error when the read
    // failed.
    const bool read = readChantFile(file, catalogue, store, messages.sink(), &error, &decoding);
    reportDecoding(file, decoding);
    reportMessages(file, messages);
    if (!read) {
        err(error.toString());
        return false;
    }
    // The facsimile beside the file (see facsimile/facsimile_file.h); one that cannot be
    // read leaves the chants without it.
    ReaderMessages facsimileMessages;
    // A facsimile that cannot be read is reported but does not fail the read; its messages are
    // printed either way, with line numbers.
    if (!readFacsimileBeside(file, store.chants, facsimileMessages.sink(), &error))
        err(QStringLiteral("%1; the chants are read without it").arg(error.toString()));
    const QString facsimilePath = facsimilePathFor(file);
    for (const ReaderMessage& message : facsimileMessages.kept())
        err(QStringLiteral("%1:%2: %3").arg(facsimilePath).arg(message.line).arg(message.text));
    if (facsimileMessages.notKept() > 0)
        err(QStringLiteral("%1: and %2 more").arg(facsimilePath).arg(facsimileMessages.notKept()));
    // The properties beside it (properties/properties_file.h), the same way.
    ReaderMessages propertiesMessages;
    if (!readPropertiesBeside(file, store.chants, propertiesMessages.sink(), &error))
        err(QStringLiteral("%1; the chants are read without them").arg(error.toString()));
    const QString propertiesPath = propertiesPathFor(file);
    for (const ReaderMessage& message : propertiesMessages.kept())
        err(QStringLiteral("%1:%2: %3").arg(propertiesPath).arg(message.line).arg(message.text));
    if (propertiesMessages.notKept() > 0)
        err(QStringLiteral("%1: and %2 more").arg(propertiesPath).arg(propertiesMessages.notKept()));
    // True even when the facsimile or the properties could not be read.
    return true;
}


void ToolInvocation::reportDecoding(const QString& file, const TextDecoding& decoding) const {
    if (decoding.windows1252)
        err(QStringLiteral("%1:%2: not UTF-8; the file was read as Windows-1252")
                .arg(file)
                .arg(decoding.firstNonUtf8Line));
}

// The lines are gathered into one buffer and written with a single fwrite; unlike the facsimile
// and properties messages, they carry no line number.
void ToolInvocation::reportMessages(const QString& file, const ReaderMessages& messages) const {
    QByteArray lines;
    const QByteArray prefix = file.toUtf8() + ": ";
    for (const ReaderMessage& message : messages.kept())
        lines += prefix + message.text.toUtf8() + '\n';
    if (messages.notKept() > 0)
        lines += prefix + "and " + QByteArray::number(messages.notKept()) + " more\n";
    std::fwrite(lines.constData(), 1, static_cast<size_t>(lines.size()), stderr);
}

int ToolInvocation::loadChant(const QString& file, int chant, const NeumeCatalogue& catalogue,
                              ChantStore& store) const {
    ReaderMessages messages;
    // A file that cannot be read gives exit status 1, while a missing chant gives 2, because the
    // chant number came from the arguments.
    if (!readChants(file, catalogue, store, messages))
        return kExitReadFailure;
    if (!store.hasChant(chant)) {
        err(QStringLiteral("%1: there is no chant %2 (the file holds %3)")
                .arg(file)
                .arg(chant)
                .arg(store.chantCount()));
        return kExitUsage;
    }
    // The cast follows the hasChant() check, so only a chant the store holds becomes current.
    store.currentChant = static_cast<qint16>(chant);
    return kExitSuccess;
}

}  // namespace chant::tool

// The subcommands of chant-tool and how they find each other.
//
// Each subcommand lives in a file of its own, tools/command_<name>.cpp, and registers
// itself with a static ToolRegistrar object; main.cpp knows none of them by name. To add
// a subcommand, add one file and list it in tools/CMakeLists.txt:
//
//   // tools/command_hello.cpp
//   #include "tools/tool_command.h"
//   namespace chant::tool {
//   namespace {
//   int runHello(ToolInvocation& call) {
//       if (!call.takesFiles(1))
//           return kExitUsage;
//       call.out(QStringLiteral("hello %1").arg(call.args.at(0)));
//       return kExitSuccess;
//   }
//   const ToolRegistrar helloCommand{
//       {"hello", "hello FILE", "greets a file", runHello, ToolApplication::Core}};
//   }  // namespace
//   }  // namespace chant::tool
//
// The command files form an object library whose objects go straight into both
// executables, chant-tool and chant-tool-gui, so every registrar is linked in (do not
// move command files into a static library: the linker would drop registrars nobody
// refers to). The unity build compiles several command files as one, so what a file keeps
// in its unnamed namespace needs a name of its own there: the registrar is named after
// the command. Commands are listed in the usage text in the order of their names. A
// command that draws with fonts declares ToolApplication::Gui and runs in chant-tool-gui
// (see main.cpp); code that needs the GUI side of Qt goes into tools/pictures/, which
// only chant-tool-gui holds.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace chant {
struct ChantStore;
struct NeumeCatalogue;
struct TextDecoding;
class ReaderMessages;
}

namespace chant::tool {

// Exit status of the tool.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitReadFailure = 1;  // a file could not be read or written
inline constexpr int kExitUsage = 2;        // wrong arguments

// One run of a subcommand.
struct ToolInvocation {
    QString command;        // the subcommand's name
    QStringList args;       // what follows it, less the options chant-tool itself takes
    QString cataloguePath;  // --catalogue FILE, or neumes.dat beside the executable or installed
    QString programFolder;  // the folder of the executable

    // Writes a line (a line end is added) to standard output or standard error, UTF-8.
    void out(const QString& line) const;
    void outBytes(const QByteArray& bytes) const;  // as they are, with a line end added
    void err(const QString& line) const;

    // True when the arguments are exactly `count` file names; otherwise prints a usage
    // error (the command then returns kExitUsage).
    bool takesFiles(qsizetype count) const;
    // Prints "chant-tool: <problem>" and the usage text to standard error; returns
    // kExitUsage.
    int usageError(const QString& problem) const;
    // Reads the catalogue at cataloguePath; on failure prints "FILE:LINE: what" to
    // standard error and returns false.
    bool loadCatalogue(NeumeCatalogue& catalogue) const;
    // Reads the chant file `file` into `store`, with the notices and messages of
    // readChants(). Returns false after printing why it could not be read.
    bool readChants(const QString& file, const NeumeCatalogue& catalogue, ChantStore& store,
                    ReaderMessages& messages) const;
    // Reads the chant file `file` into `store` and makes chant `chant` current. Reader
    // messages go to standard error as "FILE: message". Returns kExitSuccess, or the exit
    // status after printing why: kExitReadFailure when the file cannot be read,
    // kExitUsage when it holds no chant `chant`.
    int loadChant(const QString& file, int chant, const NeumeCatalogue& catalogue,
                  ChantStore& store) const;

    // Writes `bytes` as the file `path`, all or nothing (files/file_saver.h). Returns
    // kExitSuccess, or kExitReadFailure after printing why on standard error.
    int saveBytes(const QString& path, const QByteArray& bytes) const;

    // "FILE:LINE: not UTF-8; the file was read as Windows-1252" on standard error, when
    // it was.
    void reportDecoding(const QString& file, const TextDecoding& decoding) const;
    // The kept reader messages on standard error, "FILE: message" a line, then
    // "FILE: and N more" when more were counted; all in one write.
    void reportMessages(const QString& file, const ReaderMessages& messages) const;
};

using ToolRun = int (*)(ToolInvocation& call);

// Writes `bytes` to standard output as they are. A write that fails is remembered, with
// the system's words, for finishOutput(); what a command writes to standard output goes
// through here or ToolInvocation::out().
void writeOutput(const char* data, qsizetype size);
// The end of every run: flushes and closes standard output. When a write to it failed (a
// full disk, a closed pipe, /dev/full), prints "chant-tool: standard output: <the
// system's words>" on standard error and returns kExitReadFailure, unless `status`
// already tells a failure; otherwise returns `status`.
int finishOutput(int status);
// The command has told of a failed write to standard output itself: finishOutput() says
// no more about it.
void outputFailureTold();

// A store for a command that reads a collection and then ends: it lives until the process
// ends and is never taken apart, so that the system takes its memory back at once instead
// of the command freeing a large store piece by piece.
ChantStore& storeKeptUntilExit();

// The Qt application a subcommand runs in. Drawing with fonts (PNG, PDF) needs the GUI
// side of Qt (a QGuiApplication, off screen when no platform is named); reading and
// writing files needs only a QCoreApplication, which starts faster and prints nothing;
// a command that asks Qt for nothing an application object keeps (no event loop, no
// plugins, no settings) runs with none at all.
enum class ToolApplication { Gui, Core, None };

struct ToolCommand {
    const char* name;     // "dump"
    const char* usage;    // "dump FILE.cht"
    const char* summary;  // one line for the usage text
    ToolRun run;
    ToolApplication application = ToolApplication::Gui;
    // When set, chooses the application from the command's arguments instead.
    ToolApplication (*applicationFor)(const QStringList& args) = nullptr;
};

// Every registered subcommand, in the order of their names.
std::vector<ToolCommand> toolCommands();
// The subcommand of that name, or nullptr.
const ToolCommand* findToolCommand(const QString& name);
// The usage text listing every subcommand and option.
QString toolUsage();

// A static object of this type registers a subcommand before main() runs.
struct ToolRegistrar {
    explicit ToolRegistrar(const ToolCommand& command);
};

}  // namespace chant::tool

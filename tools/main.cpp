// chant-tool: the command-line companion of the chant-entry program. It reads and writes
// the program's files with the program's own library; the subcommands register
// themselves (see tool_command.h).
//
// The tool is built twice from these sources. chant-tool itself (CHANT_TOOL_WITHOUT_GUI)
// loads only Qt Core, which is what reading, checking and printing operations need, and
// starts fast. A command that draws with fonts runs in chant-tool-gui, the build with the
// GUI side of Qt, which chant-tool starts in its place with the same arguments.
#include "tools/tool_command.h"

#include "model/installed_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <clocale>
#include <memory>

#if defined(CHANT_TOOL_WITHOUT_GUI)
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <vector>

#include <unistd.h>
#else
#include <QGuiApplication>
#endif

using namespace chant::tool;

namespace {

// The subcommand named on the command line and the words after it, looked up before any
// Qt application exists so that the right kind of application can be made for it.
const ToolCommand* commandOnCommandLine(int argc, char* argv[], QStringList& commandArgs) {
    for (int i = 1; i < argc; ++i) {
        const QString word = QString::fromLocal8Bit(argv[i]);
        if (word == QLatin1String("--catalogue")) {
            ++i;  // its FILE
            continue;
        }
        if (word.startsWith(QLatin1Char('-')))
            continue;
        for (int j = i + 1; j < argc; ++j)
            commandArgs << QString::fromLocal8Bit(argv[j]);
        return findToolCommand(word);
    }
    return nullptr;
}

// The folder of the executable, also when no application object was made.
QString programFolder(char* argv0) {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return QFileInfo(self.canonicalFilePath()).path();
    return QFileInfo(QFile::decodeName(argv0)).absolutePath();
}

#if defined(CHANT_TOOL_WITHOUT_GUI)

// Runs the command line in chant-tool-gui beside this program (or in the installation's
// libexec folder); returns only when that cannot be started, with the exit status after
// saying why.
int runInGuiBuild(int argc, char* argv[]) {
    QByteArray path = QFile::encodeName(
        chant::programHelper(programFolder(argv[0]), QStringLiteral("chant-tool-gui")));
    std::vector<char*> args(argv, argv + argc);
    args[0] = path.data();
    args.push_back(nullptr);
    execv(path.constData(), args.data());
    std::fprintf(stderr, "chant-tool: drawing with fonts needs %s: %s\n", path.constData(),
                 std::strerror(errno));
    return kExitReadFailure;
}

#else

QtMessageHandler defaultHandler = nullptr;

// The off-screen platform's notice that it made up a runtime folder says nothing about
// the command's work; everything else Qt says goes to standard error as usual.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    defaultHandler(type, context, message);
}

#endif

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char* argv[]) {
    QStringList commandArgs;
    const ToolCommand* command = commandOnCommandLine(argc, argv, commandArgs);
    ToolApplication kind = ToolApplication::Core;
    if (command)
        kind = command->applicationFor ? command->applicationFor(commandArgs)
                                       : command->application;
    if (kind == ToolApplication::Gui) {
#if defined(CHANT_TOOL_WITHOUT_GUI)
        std::exit(runInGuiBuild(argc, argv));
#else
        // Draws off screen unless a platform is named.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        defaultHandler = qInstallMessageHandler(quietHandler);
        return std::make_unique<QGuiApplication>(argc, argv);
#endif
    }
    if (kind == ToolApplication::None)
        return nullptr;
    return std::make_unique<QCoreApplication>(argc, argv);
}

// The words of the command line after the program's name.
QStringList commandLineWords(int argc, char* argv[]) {
    if (QCoreApplication::instance())
        return QCoreApplication::arguments().mid(1);
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    return words;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    // What the tool prints is the same in every language: the C library's reasons (why a
    // file could not be written) stay English, whatever language the application took up.
    std::setlocale(LC_MESSAGES, "C");

    ToolInvocation call;
    call.programFolder = programFolder(argv[0]);
#if defined(CHANT_TOOL_WITHOUT_GUI)
    const chant::InstalledIn place = chant::InstalledIn::BinFolder;
#else
    const chant::InstalledIn place = chant::InstalledIn::HelperFolder;
#endif
    call.cataloguePath =
        chant::programDataFile(call.programFolder, QStringLiteral("neumes.dat"), place);
    QStringList words = commandLineWords(argc, argv);
    for (qsizetype i = 0; i < words.size();) {
        const QString& word = words.at(i);
        if (word == QLatin1String("--help") || word == QLatin1String("-h")) {
            call.out(toolUsage());
            return finishOutput(kExitSuccess);
        }
        if (word == QLatin1String("--version")) {
            call.out(QStringLiteral("chant-tool " CHANT_VERSION));
            return kExitSuccess;
        }
        if (word == QLatin1String("--catalogue")) {
            if (i + 1 >= words.size())
                return call.usageError(QStringLiteral("--catalogue needs a FILE"));
            call.cataloguePath = words.at(i + 1);
            words.remove(i, 2);
            continue;
        }
        if (word.startsWith(QLatin1String("--catalogue="))) {
            call.cataloguePath = word.mid(12);
            words.remove(i);
            continue;
        }
        ++i;
    }
    if (words.isEmpty())
        return call.usageError(QStringLiteral("no command given"));
    call.command = words.takeFirst();
    const ToolCommand* command = findToolCommand(call.command);
    if (!command)
        return call.usageError(QStringLiteral("unknown command \"%1\"").arg(call.command));
    call.args = words;
    return finishOutput(command->run(call));
}

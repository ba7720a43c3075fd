// chant-tool: the command-line companion of the chant-entry program. It reads and writes
// the program's files with the program's own library; the subcommands register
// themselves (see tool_command.h).
#include "tools/tool_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <memory>

using namespace chant::tool;

namespace {

// The subcommand named on the command line, looked up before any Qt application exists
// so that the right kind of application can be made for it.
const ToolCommand* commandOnCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QString word = QString::fromLocal8Bit(argv[i]);
        if (word == QLatin1String("--catalogue")) {
            ++i;  // its FILE
            continue;
        }
        if (word.startsWith(QLatin1Char('-')))
            continue;
        return findToolCommand(word);
    }
    return nullptr;
}

QtMessageHandler defaultHandler = nullptr;

// The off-screen platform's notice that it made up a runtime folder says nothing about
// the command's work; everything else Qt says goes to standard error as usual.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    defaultHandler(type, context, message);
}

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char* argv[]) {
    const ToolCommand* command = commandOnCommandLine(argc, argv);
    if (command && command->application == ToolApplication::Gui) {
        // Draws off screen unless a platform is named.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        defaultHandler = qInstallMessageHandler(quietHandler);
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);

    ToolInvocation call;
    call.cataloguePath = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("neumes.dat"));
    QStringList words = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < words.size();) {
        const QString& word = words.at(i);
        if (word == QLatin1String("--help") || word == QLatin1String("-h")) {
            call.out(toolUsage());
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
    return command->run(call);
}

// chant-entry: the data-entry program for chants in St. Gall neumes.
//
//     chant-entry [FILE.cht...]
//     chant-entry --help | --version
#include "app/main_frame.h"
#include "app/qt_prompter.h"
#include "app/startup.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>

#include <cstdio>
#include <cstring>

namespace {

const char kUsage[] =
    "usage: chant-entry [FILE.cht...]\n"
    "\n"
    "Opens the frame \"Chant data entry\" with the data-entry window and reads the chant\n"
    "files named, their chants one after another, as File > Open adds a file's chants.\n"
    "The neume catalogue neumes.dat is read from beside the program, else from the\n"
    "installation's share folder (share/chant-entry/).\n"
    "\n"
    "options:\n"
    "  --help     this text\n"
    "  --version  the version of chant-entry\n"
    "  and Qt's own, such as -platform NAME and -style NAME\n";

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before any window or display is needed.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("chant-entry " CHANT_VERSION "\n", stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Chant data entry"));
    QApplication::setApplicationVersion(QStringLiteral(CHANT_VERSION));
    // The desktop entry and the icon the desktop shows for the program's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.chantentry.ChantEntry"));
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // A style that draws the buttons in the colours the program gives them.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);

    // Chant files named on the command line are opened at start. The start moves the
    // working directory to the program's folder: their paths are made whole before.
    QStringList files;
    for (const QString& argument : QApplication::arguments().mid(1))
        files << QFileInfo(argument).absoluteFilePath();

    chant::QtPrompter prompter;
    const std::unique_ptr<chant::Program> program =
        chant::startProgram(chant::AppPaths::fromSystem(), prompter, files);
    if (!program)
        return 1;
    QObject::connect(program->frame(), &chant::MainFrame::closed, &app, &QApplication::quit);
    return QApplication::exec();
}

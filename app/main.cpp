// chant-entry: the data-entry program for chants in St. Gall neumes.
//
//     chant-entry [FILE.cht...]
#include "app/main_frame.h"
#include "app/qt_prompter.h"
#include "app/startup.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Chant data entry"));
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

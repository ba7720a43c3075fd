// The start-up load of the catalogue, with its fallback to a file the user chooses.
#include "catalogue/catalogue_loader.h"

#include "model/app_paths.h"
#include "model/installed_files.h"
#include "model/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace chant {

namespace {

const QString kCatalogueFileName = QStringLiteral("neumes.dat");

struct CatalogueTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::Catalogue)
};

// Sets the working directory back to the application folder when the load returns.
struct WorkingDirectoryRestorer {
    QString appPath;
    ~WorkingDirectoryRestorer() {
        if (!appPath.isEmpty())
            QDir::setCurrent(appPath);
    }
};

}  // namespace

bool loadCatalogue(const AppPaths& paths, Prompter& prompter, NeumeCatalogue& catalogue,
                   QString* failure, QString* path) {
    const WorkingDirectoryRestorer restorer{paths.appPath};
    if (!paths.appPath.isEmpty())
        QDir::setCurrent(paths.appPath);

    // The log records the folder the program started from. A log that cannot be written
    // costs only its line: the catalogue is still read from the application folder.
    writeLog(paths, paths.appPath);

    ReadError firstError;
    // Beside the program, or in the installation's share folder.
    const QString ownCatalogue = programDataFile(paths.appPath, kCatalogueFileName);
    if (readCatalogueFile(ownCatalogue, catalogue, &firstError)) {
        if (path)
            *path = QFileInfo(ownCatalogue).absoluteFilePath();
        return true;
    }

    prompter.dialog().initialDir = paths.documentsPath;
    prompter.dialog().filter = neumeFileFilter();
    if (!prompter.chooseInDialog(FileRequest::Purpose::Open)) {
        if (failure)
            *failure =
                CatalogueTexts::tr("No neume catalogue: %1; no other catalogue file was chosen.")
                    .arg(firstError.toString());
        return false;
    }
    ReadError chosenError;
    if (readCatalogueFile(prompter.dialog().fileName, catalogue, &chosenError)) {
        if (path)
            *path = QFileInfo(prompter.dialog().fileName).absoluteFilePath();
        return true;
    }
    if (failure)
        *failure = CatalogueTexts::tr("No neume catalogue: %1").arg(chosenError.toString());
    return false;
}

}  // namespace chant

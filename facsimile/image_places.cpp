/*
 * Decides whether a local page image may be opened. realPath resolves links, and isInside tests
 * the result against the chant file's folder and the folders the user chose. refusedImagePlace
 * returns an empty text to allow the image and a translated reason to refuse it.
 */
#include "facsimile/image_places.h"

#include "facsimile/facsimile_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace chant {

namespace {

struct PlaceTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::PageImages)
};

// The path with its links followed; a path that names nothing, cleaned.
QString realPath(const QString& path) {
    // canonicalFilePath is empty for a path that names nothing, so the fallback below judges a
    // missing file by where its folder really lies, links included.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // Missing: its folder's real path with its name (the file may come later).
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                            : folder + QLatin1Char('/') + info.fileName();
}

bool isInside(const QString& path, const QString& folder) {
    if (folder.isEmpty())
        return false;
    const QString real = realPath(folder);
    // The root holds every absolute path, but the test below would look for "//", which no real
    // path starts with.
    if (real == QLatin1String("/"))
        return true;
    // The slash keeps "/data/chants2/p.png" from counting as inside "/data/chants".
    return path.startsWith(real + QLatin1Char('/'));
}

}  // namespace

QString refusedImagePlace(const QString& path, const QString& chantFolder,
                          const QStringList& chosenFolders) {
    // A URL has no local place, and an empty chantFolder means the chants are unsaved: both are
    // allowed.
    if (isImageUrl(path) || chantFolder.isEmpty())
        return QString();
    const QString real = realPath(path);
    if (isInside(real, chantFolder))
        return QString();
    for (const QString& folder : chosenFolders) {
        if (isInside(real, folder))
            return QString();
    }
    return PlaceTexts::tr("The image %1 is not opened: it lies outside the folder of the chant "
                          "file, %2, and was not chosen here. Choose it with Add Images to "
                          "show it.")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(chantFolder));
}

}  // namespace chant

// Where a page's local image may be opened from. A facsimile file may come from someone
// else and name any path as an image ("../../etc/passwd", "/dev/zero"): its images are
// opened only from the chant file's folder and the folders below it, and from folders the
// user chose images from in this session. Links are followed before the place is judged.
#pragma once

#include <QString>
#include <QStringList>

namespace chant {

// Why the local image `path` is not opened ("it lies outside the folder of the chant
// file, ..."), or an empty text when it may be: `chantFolder` is empty (chants not saved
// yet), or the image lies in it or below it, or in one of `chosenFolders` or below.
QString refusedImagePlace(const QString& path, const QString& chantFolder,
                          const QStringList& chosenFolders);

}  // namespace chant

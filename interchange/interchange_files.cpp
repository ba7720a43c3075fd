/*
 * Writes export bytes through QSaveFile and finds the NABC table beside a catalogue, treating an
 * absent table as an empty one rather than as an error.
 */
#include "interchange/interchange_files.h"

#include "interchange/nabc_table.h"

#include <QFileInfo>
#include <QSaveFile>

namespace chant {

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // The temporary file replaces `path` only if every byte was written and the commit succeeded.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString());
    file.cancelWriting();
    return false;
}

bool loadNabcTableFor(const QString& cataloguePath, NabcTable& table, bool* found,
                      ReadError* error) {
    const QString path = nabcTablePathFor(cataloguePath);
    // `found` is set before any reading, so a caller can tell "no file" from "an empty table".
    const bool exists = QFileInfo::exists(path);
    if (found)
        *found = exists;
    if (!exists) {
        // Reset so nothing of the table's earlier content survives.
        table = NabcTable();
        return true;
    }
    return readNabcTableFile(path, table, error);
}

}  // namespace chant

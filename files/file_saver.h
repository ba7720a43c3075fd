// Saving a file all or nothing. The bytes go to a temporary file beside the file; only
// when every byte was written, flushed and synced to the disk does it take the file's
// place (one rename), and then the folder is synced, so that a crash just after a save
// keeps the new file. Any failure before the rename leaves the old file exactly as it
// was and removes the temporary file; the message names the file and gives the system's
// words ("out.cht: cannot be written: No space left on device").
//
// Temporary files are hidden and do not end in the file's extension: ".NAME.XXXXXX.saving"
// for NAME. One left behind by a crash is neither listed by the file dialogs nor taken
// for a chant file by a "*.cht" pattern; the next save of NAME removes it (a temporary
// file is locked while its save runs, so that one whose writer is gone is known).
//
// Only regular files are saved: a device, a named pipe or a folder is refused before
// anything is written. A chain of symbolic links is followed to its end (at most 40
// links): the file there is replaced and every link stays a link.
//
//   FileSaver saver(path);
//   if (!saver.open() || !saver.write(bytes) || !saver.commit())
//       report(saver.errorString());
#pragma once

#include "files/save_calls.h"

#include <QByteArrayView>
#include <QString>

#include <memory>

namespace chant {

class FileSaver {
public:
    explicit FileSaver(const QString& path);
    // Saves through `calls` rather than the system's own.
    FileSaver(const QString& path, std::unique_ptr<SaveCalls> calls);
    // A save that was opened but not committed is given up: its temporary file goes.
    ~FileSaver();
    FileSaver(const FileSaver&) = delete;
    FileSaver& operator=(const FileSaver&) = delete;

    // Creates the temporary file.
    bool open();
    // Adds bytes to the temporary file.
    bool write(QByteArrayView bytes);
    // Flushes, syncs and closes the temporary file, so that only its rename is left to
    // do. Two files saved together (a chant file and its facsimile) are both prepared
    // before either replaces its file.
    bool prepare();
    // Prepares the temporary file (if that was not done), puts it in the file's place and
    // syncs the folder.
    bool commit();
    // Gives the save up; the file stays as it was.
    void discard();

    // Why the save failed.
    const QString& errorString() const { return error_; }
    // True once the new file has taken the old one's place (also when syncing the folder
    // failed after that).
    bool replaced() const { return replaced_; }
    // The path of the file saved to.
    const QString& path() const { return path_; }

private:
    bool fail(const QString& reason);

    QString path_;
    QString target_;  // the file that is replaced: `path_`, or where its links lead
    QString targetProblem_;  // why no target was found (a loop of links)
    QString folder_;
    QString temporary_;
    std::unique_ptr<SaveCalls> calls_;
    bool open_ = false;
    bool prepared_ = false;
    bool replaced_ = false;
    QString error_;
};

// Saves `bytes` as the file `path` all or nothing, as FileSaver does; on failure `error`
// gets FileSaver's message.
bool saveFile(const QString& path, QByteArrayView bytes, QString* error);

}  // namespace chant

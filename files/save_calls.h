// The file-system calls a save makes, one object per save. The program saves through
// SystemSaveCalls (the operating system); a test may put a wrapper in between that makes
// one of the calls fail, to see what a save does when a disk fills or a device fails.
#pragma once

#include <QString>

#include <memory>

namespace chant {

class SaveCalls {
public:
    virtual ~SaveCalls() = default;

    // Creates a new, empty file in `folder` whose name is `prefix` followed by a few
    // random characters and `suffix`, and opens it for writing; its path goes to `path`.
    virtual bool createTemporary(const QString& folder, const QString& prefix,
                                 const QString& suffix, QString& path) = 0;
    // Gives the permissions of the file at `model` to the open file (when `model` exists).
    virtual bool copyPermissions(const QString& model) = 0;
    // Hands bytes to the open file; they may wait in a buffer until flush().
    virtual bool write(const char* data, qsizetype size) = 0;
    // Writes out every byte still waiting.
    virtual bool flush() = 0;
    // Asks the system to put the file's bytes on the disk.
    virtual bool sync() = 0;
    // Closes the open file (some file systems report a failed write only here).
    virtual bool close() = 0;
    // Puts the file at `from` in the place of `to`, in one step.
    virtual bool rename(const QString& from, const QString& to) = 0;
    // Asks the system to put the folder's list of names on the disk.
    virtual bool syncFolder(const QString& folder) = 0;
    virtual bool remove(const QString& path) = 0;

    // The system's words for the last call that failed ("No space left on device").
    virtual QString errorString() const = 0;
};

// The operating system's calls. A temporary file they create stays locked until the save
// is over (renamed or removed), also after close(); a process that ends lets go of it.
std::unique_ptr<SaveCalls> systemSaveCalls();

// Removes the files in `folder` named `prefix`, six letters or digits and `suffix` that no
// running save holds: temporary files of a save that was killed half-way.
void removeAbandonedTemporaries(const QString& folder, const QString& prefix,
                                const QString& suffix);

}  // namespace chant

// The folder of recovery copies in the user's application data folder. Each running
// program keeps at most one copy there, under a name of its own (ID):
//
//   ID.cht   the chants with their unsaved changes, in the chant-file format
//   ID.note  its companion (recovery/recovery_note.h): the chant file and the time
//   ID.lock  held by the program that writes the copy, with its process id
//
// A copy whose lock nobody holds (its program crashed or was killed) is left: the next
// program to start claims it, holding its lock while the user decides, so that two
// programs never take each other's copies. A copy that cannot be read is moved to the
// folder "unreadable" inside, never deleted.
#pragma once

#include "files/reader_messages.h"
#include "model/records.h"
#include "recovery/recovery_note.h"

#include <QString>

#include <memory>
#include <vector>

class QLockFile;

namespace chant {

struct NeumeCatalogue;

// A copy left by a program that no longer runs, claimed and read.
struct RecoveredCopy {
    RecoveredCopy();
    ~RecoveredCopy();
    RecoveredCopy(RecoveredCopy&&) noexcept;
    RecoveredCopy& operator=(RecoveredCopy&&) noexcept;

    QString id;
    RecoveryNote note;
    std::vector<Chant> chants;
    ReaderMessages messages;  // what reading the chants said (a type the catalogue lacks)
    std::unique_ptr<QLockFile> lock;  // held while this program decides about the copy
};

// A copy that could not be read, and where it was kept.
struct UnreadableCopy {
    QString keptAs;   // the path of its chants (or of its note) in "unreadable"
    QString problem;  // why it could not be read
};

class RecoveryFolder {
public:
    // The folder "recovery" in `dataFolder`.
    explicit RecoveryFolder(const QString& dataFolder);

    const QString& path() const { return path_; }
    QString chantsPath(const QString& id) const;
    QString notePath(const QString& id) const;
    QString facsimilePath(const QString& id) const;
    QString propertiesPath(const QString& id) const;
    QString lockPath(const QString& id) const;

    // Claims every copy that no running program holds and reads it; the newest first.
    // Copies that cannot be read are moved to "unreadable" and listed in `unreadable`.
    // Locks and notes left without chants are tidied away.
    std::vector<RecoveredCopy> claimLeftCopies(const NeumeCatalogue& catalogue,
                                               std::vector<UnreadableCopy>& unreadable) const;

    // Removes a claimed copy's files and lets go of it; false (with the system's words in
    // `error`) when a file could not be removed.
    bool discard(RecoveredCopy& copy, QString* error = nullptr) const;
    // Lets go of a claimed copy and keeps its files, for a later start to offer again.
    static void release(RecoveredCopy& copy);

private:
    // Moves the files of copy `id` to "unreadable"; the path its chants (or note) got.
    QString setAside(const QString& id) const;

    QString path_;
};

}  // namespace chant

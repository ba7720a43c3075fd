// The running program's recovery copy. While the chants hold unsaved changes, a copy of
// them, as the windows show them (a text being typed included), is written to the
// recovery folder through the all-or-nothing saver: within ten
// seconds of a change, and at once after the first change and after a change of
// structure (a chant, syllable, neume or note more or fewer, as when a chant is deleted). When the changes are saved or
// discarded, and when the program ends normally, the copy is removed. The chant file
// itself is never written here.
//
// A copy that cannot be written (a full disk) costs the user nothing: writeFailed() is
// emitted once, and not again until a copy could be written in between.
#pragma once

#include "files/save_calls.h"
#include "recovery/recovery_folder.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QLockFile;

namespace chant {

struct AppPaths;
struct ChantStore;
struct NeumeCatalogue;

// How many chants there are, and how large the current chant is, which is the one the
// structure commands change: a change of it is a change of structure. Looking at one
// chant keeps the look cheap in a collection of thousands.
struct StoreShape {
    size_t chants = 0;
    int currentChant = 0;
    size_t syllables = 0;  // of the current chant, as its neumes and notes
    size_t neumes = 0;
    size_t notes = 0;

    static StoreShape of(const ChantStore& store);
    bool operator==(const StoreShape&) const = default;
};

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // The longest a change waits for its copy.
    static constexpr int kDelayMs = 10000;

    using SaveCallsMaker = std::function<std::unique_ptr<SaveCalls>()>;
    // Runs its argument on the chants as the user sees them (by default the store itself).
    using ShownChants = std::function<void(const std::function<void(const ChantStore&)>&)>;

    // Keeps the copy of `store` (whose file is paths.chantFilePath) in `folder`. The
    // copy is written through `calls` (by default the system's).
    RecoveryKeeper(const RecoveryFolder& folder, const ChantStore& store,
                   const NeumeCatalogue& catalogue, const AppPaths& paths,
                   SaveCallsMaker calls = {}, QObject* parent = nullptr);
    // Lets go of the copy's lock; the copy stays for the next start to offer, as after a
    // crash: a normal end calls removeCopy() first.
    ~RecoveryKeeper() override;

    // The chants or their unsaved state changed: with unsaved changes the copy is written
    // within kDelayMs (as soon as the event at hand is over after the first change and a
    // change of structure); without, it is removed.
    void changed(bool unsaved);
    // A copy restored at start becomes this program's copy: written over from now on.
    void adopt(RecoveredCopy& copy);
    // Removes the copy (the changes were saved or discarded, or the program ends).
    void removeCopy();
    // Writes the copy now; false when it could not be written.
    bool writeCopy();

    // The copy is made of the chants as `shown` gives them: the store with the edits the
    // windows hold and have not stored.
    void setShownChants(ShownChants shown) { shown_ = std::move(shown); }

    // The path of the copy's chants, "" while there is none.
    QString copyPath() const;
    bool writePending() const { return timer_.isActive() || soon_.isActive(); }

signals:
    // The copy could not be written ("The recovery copy could not be written: ...");
    // emitted once until a copy is written again.
    void writeFailed(const QString& message);
    // A copy was written after writeFailed().
    void writeRecovered();

private:
    bool claimName(QString* problem);
    bool writeFiles(const ChantStore& store, QString* problem);
    bool fail(const QString& problem);

    const RecoveryFolder& folder_;
    const ChantStore& store_;
    const NeumeCatalogue& catalogue_;
    const AppPaths& paths_;
    SaveCallsMaker calls_;
    ShownChants shown_;
    QTimer timer_;  // kDelayMs after the first change since the last copy
    QTimer soon_;   // when the event at hand is over
    QString id_;  // the copy's name, once it has one
    std::unique_ptr<QLockFile> lock_;
    bool written_ = false;  // the copy's files are there
    StoreShape writtenShape_;
    bool failing_ = false;
};

}  // namespace chant

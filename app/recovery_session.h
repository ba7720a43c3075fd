// The program's recovery copies (recovery/). At start, copies left by programs that no
// longer run are offered back before anything else: "Unsaved changes to kyrie.cht from
// 14:02 were recovered", Restore (Enter) / Discard / Decide later. While the program runs,
// its own copy follows the unsaved changes of the data-entry window; a normal end removes
// it. A copy that cannot be written is said once in the frame's status bar.
#pragma once

#include "recovery/recovery_folder.h"

#include <QObject>
#include <QStringList>

class QLabel;
class QStatusBar;

namespace chant {

class Program;
class RecoveryKeeper;

class RecoverySession : public QObject {
    Q_OBJECT
public:
    // The session of `program`, owned by its frame. Does nothing when the program knows no
    // application data folder.
    explicit RecoverySession(Program& program);
    ~RecoverySession() override;

    // Offers the copies left behind, those of `files` (the chant files named at start)
    // first, then follows the data-entry window's changes. Returns the files still to be
    // opened: all of them, unless a copy was restored, whose chants then stand in their
    // place.
    QStringList start(const QStringList& files);

    RecoveryKeeper* keeper() const { return keeper_; }

private:
    // The frame's status bar, made when first needed.
    QStatusBar* statusBar();
    void showProblem(const QString& message);
    void tellUnreadable(const std::vector<UnreadableCopy>& unreadable);
    bool restore(RecoveredCopy& copy);

    Program& program_;
    RecoveryFolder folder_;
    RecoveryKeeper* keeper_ = nullptr;  // a child of this session
    QLabel* problem_ = nullptr;  // in the frame's status bar, once a copy failed
};

}  // namespace chant

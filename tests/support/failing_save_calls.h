// Save calls that go to the system until a chosen call, which fails the way a full disk
// fails: with the system's "No space left on device" (or another error number).
#pragma once

#include "files/save_calls.h"

#include <QStringList>

#include <cerrno>
#include <memory>

namespace chanttest {

class FailingSaveCalls : public chant::SaveCalls {
public:
    enum class Step { None, Create, Write, Flush, Sync, Close, Rename, SyncFolder };

    // What the calls saw; shared with the test, which keeps it after the save is over.
    struct Record {
        int writes = 0;      // write() calls made, the failing one included
        QStringList calls;  // every call in order: "create", "write", "sync", ...; runs of
                            // writes as one "write"
    };

    // Fails `step`; for Step::Write the `nth` write (from 1), after writing half its bytes.
    FailingSaveCalls(Step step, int nth, std::shared_ptr<Record> record, int error = ENOSPC);

    bool createTemporary(const QString& folder, const QString& prefix, const QString& suffix,
                         QString& path) override;
    bool copyPermissions(const QString& model) override;
    bool write(const char* data, qsizetype size) override;
    bool flush() override;
    bool sync() override;
    bool close() override;
    bool rename(const QString& from, const QString& to) override;
    bool syncFolder(const QString& folder) override;
    bool remove(const QString& path) override;
    QString errorString() const override;

private:
    bool failing(Step step) const { return step == step_; }
    bool fail();
    void note(const QString& call);

    std::unique_ptr<chant::SaveCalls> system_;
    Step step_;
    int nth_;
    std::shared_ptr<Record> record_;
    int error_;
    bool failed_ = false;
};

}  // namespace chanttest

/*
 * Wraps the system's save calls, passing each through and noting its name in the shared record,
 * until the chosen step returns false and makes errorString report the chosen error number. Close
 * and syncFolder still reach the system before failing, and a failing write first writes half its
 * bytes. Each new call clears failed_, so the chosen error is reported only until the next call.
 */
#include "support/failing_save_calls.h"

namespace chanttest {

FailingSaveCalls::FailingSaveCalls(Step step, int nth, std::shared_ptr<Record> record, int error)
    : system_(chant::systemSaveCalls()),
      step_(step),
      nth_(nth),
      record_(std::move(record)),
      error_(error) {}

void FailingSaveCalls::note(const QString& call) {
    failed_ = false;
    // Consecutive writes are noted as one "write" entry; for example create, write, write, flush
    // is recorded as create, write, flush.
    if (record_->calls.isEmpty() || record_->calls.last() != call ||
        call != QLatin1String("write"))
        record_->calls.append(call);
}

bool FailingSaveCalls::fail() {
    failed_ = true;
    return false;
}

bool FailingSaveCalls::createTemporary(const QString& folder, const QString& prefix,
                                       const QString& suffix, QString& path) {
    note(QStringLiteral("create"));
    if (failing(Step::Create))
        return fail();
    return system_->createTemporary(folder, prefix, suffix, path);
}

bool FailingSaveCalls::copyPermissions(const QString& model) {
    note(QStringLiteral("permissions"));
    return system_->copyPermissions(model);
}

bool FailingSaveCalls::write(const char* data, qsizetype size) {
    note(QStringLiteral("write"));
    ++record_->writes;
    // writes counts from 1 and includes this call, so nth_ of 1 fails the first write; every other
    // write passes through whole.
    if (failing(Step::Write) && record_->writes == nth_) {
        // Half the piece reaches the file before the disk is full.
        system_->write(data, size / 2);
        // Pushes the half piece out before the failure is reported.
        system_->flush();
        return fail();
    }
    return system_->write(data, size);
}

bool FailingSaveCalls::flush() {
    note(QStringLiteral("flush"));
    return failing(Step::Flush) ? fail() : system_->flush();
}

bool FailingSaveCalls::sync() {
    note(QStringLiteral("sync"));
    return failing(Step::Sync) ? fail() : system_->sync();
}

bool FailingSaveCalls::close() {
    note(QStringLiteral("close"));
    // The file is closed all the same; the failure comes with it, as on a network disk.
    const bool closed = system_->close();
    return failing(Step::Close) ? fail() : closed;
}

bool FailingSaveCalls::rename(const QString& from, const QString& to) {
    note(QStringLiteral("rename"));
    return failing(Step::Rename) ? fail() : system_->rename(from, to);
}

bool FailingSaveCalls::syncFolder(const QString& folder) {
    note(QStringLiteral("syncFolder"));
    const bool synced = system_->syncFolder(folder);
    return failing(Step::SyncFolder) ? fail() : synced;
}

bool FailingSaveCalls::remove(const QString& path) {
    note(QStringLiteral("remove"));
    return system_->remove(path);
}

QString FailingSaveCalls::errorString() const {
    // qt_error_string turns the chosen error number into the system's message; ENOSPC gives the
    // system's text for a full device.
    return failed_ ? qt_error_string(error_) : system_->errorString();
}

}  // namespace chanttest

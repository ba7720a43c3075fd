/*
 * Lowers the soft file-size limit around one call, then restores the limit and the SIGXFSZ
 * handler; outside Unix it does nothing.
 */
#include "support/file_size_limit.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace chanttest {

bool withFileSizeLimit(qint64 bytes, const std::function<void()>& run) {
#ifdef Q_OS_UNIX
    rlimit previous{};
    if (getrlimit(RLIMIT_FSIZE, &previous) != 0)
        return false;
    rlimit small = previous;
    // Only the soft limit changes and the hard limit stays, so setting the previous limit back
    // afterwards is allowed.
    small.rlim_cur = static_cast<rlim_t>(bytes);
    // A write past the limit fails instead of ending the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
        std::signal(SIGXFSZ, previousHandler);
        return false;
    }
    run();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    return true;
#else
    Q_UNUSED(bytes);
    Q_UNUSED(run);
    return false;
#endif
}

}  // namespace chanttest

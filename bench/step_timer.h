// Timing one step of a benchmark by wall clock and by the CPU time of its thread, and
// keeping the fastest of several runs.
#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <time.h>
#endif

namespace chantbench {

// Wall-clock and CPU time of one step. The machine may be shared: CPU time (user and
// system time of this thread) shows what the step costs when it has a core to itself.
class StepTimer {
public:
    StepTimer() { restart(); }
    void restart() {
        wall_.start();
        cpuStart_ = cpuNow();
    }
    qint64 wallNs() const { return wall_.nsecsElapsed(); }
    qint64 cpuNs() const { return cpuStart_ < 0 ? -1 : cpuNow() - cpuStart_; }

private:
    static qint64 cpuNow() {
#if defined(Q_OS_UNIX) && defined(CLOCK_THREAD_CPUTIME_ID)
        timespec t{};
        if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
            return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
#endif
        return -1;
    }
    QElapsedTimer wall_;
    qint64 cpuStart_ = 0;
};

// The fastest of several runs.
struct Best {
    qint64 wall = -1;
    qint64 cpu = -1;
    void add(const StepTimer& timer) {
        const qint64 w = timer.wallNs();
        const qint64 c = timer.cpuNs();
        if (wall < 0 || w < wall)
            wall = w;
        if (c >= 0 && (cpu < 0 || c < cpu))
            cpu = c;
    }
};

}  // namespace chantbench

/*
 * Runs chant-tool as a child process and collects its exit code and both output streams.
 * runToolOnMiniCatalogue puts the test catalogue's option ahead of the caller's arguments and then
 * calls runTool.
 */
#include "support/tool_run.h"

#include "support/support.h"

#include <QProcess>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace chanttest {

ToolRun runTool(const QStringList& args, qint64 fileSizeLimit) {
    QProcess process;
#ifdef Q_OS_UNIX
    if (fileSizeLimit > 0)
        process.setChildProcessModifier([fileSizeLimit] {
            // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing
            // the child; only the soft limit is lowered, and the hard limit read back is kept.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(fileSizeLimit);
            setrlimit(RLIMIT_FSIZE, &limit);
        });
#else
    Q_UNUSED(fileSizeLimit);
#endif
    process.start(QStringLiteral(CHANT_BIN_DIR "/chant-tool"), args);
    ToolRun run;
    // A run that times out or crashes keeps the defaults: exitCode -1 and empty output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

ToolRun runToolOnMiniCatalogue(const QStringList& args) {
    const QStringList catalogue{QStringLiteral("--catalogue"), dataPath(QStringLiteral("mini.dat"))};
    return runTool(catalogue + args);
}

}  // namespace chanttest

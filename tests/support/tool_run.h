// chant-tool run as a user runs it, for the tests of its commands.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace chanttest {

// What a run of chant-tool did: its exit status (-1 when it crashed or did not end within a
// minute) and what it wrote on standard output and standard error.
struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    QString outText() const { return QString::fromUtf8(out); }
    QString errText() const { return QString::fromUtf8(err); }
};

// chant-tool (beside the test programs) with `args`. With a `fileSizeLimit`, the files it
// writes may grow only that large: a write beyond fails as on a full disk (Unix only).
ToolRun runTool(const QStringList& args, qint64 fileSizeLimit = 0);
// chant-tool with the small test catalogue (tests/data/mini.dat) before `args`.
ToolRun runToolOnMiniCatalogue(const QStringList& args);

}  // namespace chanttest

// Whole processes, as a user runs them, measured side by side in one run:
//   - `chant-tool check` of the synthetic collection (by default 3,000 chants of 60
//     syllables, two neumes a syllable, three notes a neume: about 39 MB), beside `wc -l`
//     reading the same file;
//   - `chant-tool render --chant 1 --ops` of one chant of 30,000 syllables, and the same
//     with `--staff` (the melody on a staff), beside
//     `gregorio` turning the same 30,000 syllables of GABC (each on the note f) into
//     GregorioTeX, when gregorio is installed;
//   - `chant-tool check` of a collection of no chants: what the program takes to start.
// Each command runs RUNS times (the commands taking turns, so that a busy machine slows
// them alike); the median wall-clock time, user and system time, and peak resident
// memory of each are printed, then the ratios the goals are about:
//   check at most 10 x wc -l; check's peak at most 1.3 x the file size above the empty
//   start; render at most half of gregorio's time, its peak below gregorio's.
// Outputs go to files in a temporary folder (gregorio writes its own, render --ops is sent
// to one), so each command pays for writing what it makes.
//
// Usage: bench_processes [--keep] [--against OTHER] [RUNS [CHANTS [SYLLABLES]]]
//        (default 7 runs)
//        --keep: the folder with the files and outputs is kept and named at the end, for
//        running the commands again by hand.
//        --against OTHER: another chant-tool (an earlier build, say) runs the same three
//        commands in the same turns, and the goals are reported for both.
//        chant-tool is looked for beside this program, wc and gregorio on the PATH.
#include "bench/synthetic_collection.h"
#include "catalogue/catalogue_loader.h"
#include "files/chant_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

using namespace chant;
using namespace chantbench;

namespace {

constexpr int kLongChantSyllables = 30000;

// One command line and where it runs.
struct Command {
    std::string label;
    std::vector<std::string> argv;
    std::string folder;  // working folder
    std::string out;     // file that receives standard output
};

// What one run of a command cost.
struct Cost {
    double wall = 0;  // seconds
    double user = 0;
    double system = 0;
    double peakMiB = 0;
};

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// Runs the command to its end; false when it could not be started or failed.
bool runOnce(const Command& command, Cost& cost) {
    std::vector<char*> argv;
    for (const std::string& word : command.argv)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const double start = now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (chdir(command.folder.c_str()) != 0)
            _exit(126);
        const int out = open(command.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int devNull = open("/dev/null", O_WRONLY);
        if (out < 0 || devNull < 0 || dup2(out, STDOUT_FILENO) < 0 ||
            dup2(devNull, STDERR_FILENO) < 0)
            _exit(126);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    cost.wall = now() - start;
    cost.user = seconds(usage.ru_utime);
    cost.system = seconds(usage.ru_stime);
    cost.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The commands are started by a small process forked before this program makes its test
// files. Linux counts the memory a child had before exec (a copy of its parent's pages)
// in the child's peak; started from a parent that holds little, a command's peak is its
// own.
class Launcher {
public:
    // Forks the launcher; call before anything large is allocated.
    bool start() {
        int requests[2];
        int replies[2];
        if (pipe(requests) != 0 || pipe(replies) != 0)
            return false;
        pid_ = fork();
        if (pid_ < 0)
            return false;
        if (pid_ == 0) {
            close(requests[1]);
            close(replies[0]);
            serve(requests[0], replies[1]);
            _exit(0);
        }
        close(requests[0]);
        close(replies[1]);
        toLauncher_ = requests[1];
        fromLauncher_ = replies[0];
        return true;
    }

    ~Launcher() {
        if (pid_ > 0) {
            close(toLauncher_);  // the launcher ends when its requests end
            close(fromLauncher_);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool run(const Command& command, Cost& cost) {
        std::vector<std::string> words{command.folder, command.out};
        words.insert(words.end(), command.argv.begin(), command.argv.end());
        if (!writeWords(toLauncher_, words))
            return false;
        Reply reply;
        if (!readAll(fromLauncher_, &reply, sizeof reply))
            return false;
        cost = reply.cost;
        return reply.ok;
    }

private:
    struct Reply {
        bool ok = false;
        Cost cost;
    };

    static void serve(int requests, int replies) {
        std::vector<std::string> words;
        while (readWords(requests, words) && words.size() > 2) {
            Command command;
            command.folder = words[0];
            command.out = words[1];
            command.argv.assign(words.begin() + 2, words.end());
            Reply reply;
            reply.ok = runOnce(command, reply.cost);
            if (!writeAll(replies, &reply, sizeof reply))
                return;
        }
    }

    static bool writeAll(int fd, const void* data, size_t size) {
        const char* p = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t n = write(fd, p, size);
            if (n <= 0)
                return false;
            p += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }
    static bool readAll(int fd, void* data, size_t size) {
        char* p = static_cast<char*>(data);
        while (size > 0) {
            const ssize_t n = read(fd, p, size);
            if (n <= 0)
                return false;
            p += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }
    // A count, then each word as its length and its bytes.
    static bool writeWords(int fd, const std::vector<std::string>& words) {
        const size_t count = words.size();
        if (!writeAll(fd, &count, sizeof count))
            return false;
        for (const std::string& word : words) {
            const size_t size = word.size();
            if (!writeAll(fd, &size, sizeof size) || !writeAll(fd, word.data(), size))
                return false;
        }
        return true;
    }
    static bool readWords(int fd, std::vector<std::string>& words) {
        size_t count = 0;
        if (!readAll(fd, &count, sizeof count) || count > 4096)
            return false;
        words.assign(count, std::string());
        for (std::string& word : words) {
            size_t size = 0;
            if (!readAll(fd, &size, sizeof size) || size > 65536)
                return false;
            word.resize(size);
            if (!readAll(fd, word.data(), size))
                return false;
        }
        return true;
    }

    pid_t pid_ = -1;
    int toLauncher_ = -1;
    int fromLauncher_ = -1;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

Cost medianCost(const std::vector<Cost>& runs) {
    std::vector<double> wall, user, system, peak;
    for (const Cost& c : runs) {
        wall.push_back(c.wall);
        user.push_back(c.user);
        system.push_back(c.system);
        peak.push_back(c.peakMiB);
    }
    return Cost{median(wall), median(user), median(system), median(peak)};
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writeChants(const QString& path, const std::vector<Chant>& chants,
                 const NeumeCatalogue& catalogue) {
    QString error;
    if (writeChantFile(path, chants, catalogue, &error))
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return false;
}

// The syllables of a chant as GABC, every syllable on the note f.
QByteArray gabcOf(const Chant& chant) {
    QByteArray gabc = "name: Bench;\n%%\n(c4)";
    for (const Syllable& syllable : chant.syllables) {
        gabc += ' ';
        gabc += syllable.text.toUtf8();
        gabc += "(f)";
    }
    gabc += " (::)\n";
    return gabc;
}

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

int main(int argc, char* argv[]) {
    Launcher launcher;
    if (!launcher.start()) {
        std::fprintf(stderr, "cannot start the launcher process\n");
        return 1;
    }
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool keep = args.removeAll(QStringLiteral("--keep")) > 0;
    QString against;
    if (const qsizetype at = args.indexOf(QStringLiteral("--against")); at >= 0) {
        if (at + 1 >= args.size()) {
            std::fprintf(stderr, "--against needs the path of another chant-tool\n");
            return 2;
        }
        against = QFileInfo(args.at(at + 1)).absoluteFilePath();
        args.remove(at, 2);
        if (!QFileInfo(against).isExecutable()) {
            std::fprintf(stderr, "%s is no program\n", qPrintable(against));
            return 1;
        }
    }
    const int runs = args.size() > 0 ? args.at(0).toInt() : 7;
    const int chantCount = args.size() > 1 ? args.at(1).toInt() : 3000;
    const int syllableCount = args.size() > 2 ? args.at(2).toInt() : 60;
    if (args.size() > 3 || runs < 1 || chantCount < 1 || chantCount > kMaxCount ||
        syllableCount < 1 || syllableCount > kMaxCount) {
        std::fprintf(stderr, "usage: bench_processes [--keep] [--against OTHER] "
                             "[RUNS [CHANTS [SYLLABLES]]]\n");
        return 2;
    }
    const QString tool = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("chant-tool"));
    if (!QFileInfo(tool).isExecutable()) {
        std::fprintf(stderr, "chant-tool is not beside this program (%s)\n", qPrintable(tool));
        return 1;
    }
    const QString wc = QStandardPaths::findExecutable(QStringLiteral("wc"));
    const QString gregorio = QStandardPaths::findExecutable(QStringLiteral("gregorio"));

    NeumeCatalogue catalogue;
    if (!readBenchCatalogue(catalogue))
        return 1;
    QTemporaryDir dir;
    dir.setAutoRemove(!keep);
    const QString cataloguePath = dir.filePath(QStringLiteral("bench.dat"));
    const QString collection = dir.filePath(QStringLiteral("collection.cht"));
    const QString empty = dir.filePath(QStringLiteral("empty.cht"));
    const QString longChant = dir.filePath(QStringLiteral("long.cht"));
    const QString longGabc = dir.filePath(QStringLiteral("long.gabc"));
    if (!writeFile(cataloguePath, kCatalogue) ||
        !writeChants(collection, makeCollection(chantCount, syllableCount), catalogue) ||
        !writeChants(empty, {}, catalogue))
        return 1;
    {
        const std::vector<Chant> one = makeCollection(1, kLongChantSyllables);
        if (!writeChants(longChant, one, catalogue) || !writeFile(longGabc, gabcOf(one.front())))
            return 1;
    }
    const double fileMiB = static_cast<double>(QFileInfo(collection).size()) / (1024.0 * 1024.0);

    if (wc.isEmpty()) {
        std::fprintf(stderr, "wc is not on the PATH\n");
        return 1;
    }
    const std::string folder = local(dir.path());
    const std::string discard = "/dev/null";

    // The three commands of a chant-tool, and where they stand in `commands`.
    struct ToolRows {
        std::string name;
        size_t empty = 0, check = 0, render = 0, staff = 0;
    };
    std::vector<Command> commands;
    std::vector<ToolRows> tools;
    const auto addTool = [&](const std::string& name, const QString& program) {
        const auto argv = [&](std::vector<std::string> words) {
            std::vector<std::string> line{local(program), "--catalogue", local(cataloguePath)};
            line.insert(line.end(), words.begin(), words.end());
            return line;
        };
        ToolRows rows{name};
        rows.empty = commands.size();
        commands.push_back({name + " check, no chants", argv({"check", local(empty)}), folder,
                            discard});
        rows.check = commands.size();
        commands.push_back({name + " check, collection", argv({"check", local(collection)}),
                            folder, discard});
        rows.render = commands.size();
        commands.push_back({name + " render --ops, 30,000 syllables",
                            argv({"render", local(longChant), "--chant", "1", "--ops"}), folder,
                            local(dir.filePath(QStringLiteral("long.ops")))});
        rows.staff = commands.size();
        commands.push_back({name + " render --staff --ops, 30,000 syllables",
                            argv({"render", local(longChant), "--chant", "1", "--staff", "--ops"}),
                            folder, local(dir.filePath(QStringLiteral("long-staff.ops")))});
        tools.push_back(rows);
    };
    addTool("chant-tool", tool);
    if (!against.isEmpty())
        addTool("other chant-tool", against);
    const size_t wcRow = commands.size();
    commands.push_back({"wc -l, collection", {local(wc), "-l", local(collection)}, folder,
                        discard});
    const size_t gregorioRow = commands.size();
    if (!gregorio.isEmpty())
        commands.push_back({"gregorio -o out.gtex, 30,000 syllables",
                            {local(gregorio), "-o", "out.gtex", "long.gabc"}, folder, discard});

    std::vector<std::vector<Cost>> costs(commands.size());
    for (int run = 0; run < runs; ++run) {
        for (size_t i = 0; i < commands.size(); ++i) {
            Cost cost;
            if (!launcher.run(commands[i], cost)) {
                std::fprintf(stderr, "%s failed\n", commands[i].label.c_str());
                return 1;
            }
            costs[i].push_back(cost);
        }
    }
    std::vector<Cost> m;
    for (const std::vector<Cost>& c : costs)
        m.push_back(medianCost(c));

    std::printf("collection: %d chants x %d syllables x 2 neumes x 3 notes, file %.1f MiB "
                "(%.1f MB)\n",
                chantCount, syllableCount, fileMiB, fileMiB * 1.048576);
    if (!against.isEmpty())
        std::printf("other chant-tool: %s\n", qPrintable(against));
    std::printf("median of %d runs of whole processes\n\n", runs);
    std::printf("%-52s %9s %9s %9s %10s\n", "", "wall s", "user s", "system s", "peak MiB");
    for (size_t i = 0; i < commands.size(); ++i)
        std::printf("%-52s %9.3f %9.3f %9.3f %10.1f\n", commands[i].label.c_str(), m[i].wall,
                    m[i].user, m[i].system, m[i].peakMiB);

    for (const ToolRows& t : tools) {
        const Cost& check = m[t.check];
        const Cost& start = m[t.empty];
        const Cost& render = m[t.render];
        std::printf("\n%s\n", t.name.c_str());
        std::printf("  check / wc -l: %.1f x wall (goal at most 10)\n",
                    check.wall / m[wcRow].wall);
        std::printf("  check's peak above the empty start: %.1f MiB = %.2f x the file (goal at "
                    "most 1.3)\n",
                    check.peakMiB - start.peakMiB, (check.peakMiB - start.peakMiB) / fileMiB);
        if (!gregorio.isEmpty()) {
            const Cost& g = m[gregorioRow];
            std::printf("  render / gregorio: %.2f x wall (goal at most 0.5), %.2f x user + "
                        "system; peak %.1f MiB against %.1f MiB (goal below)\n",
                        render.wall / g.wall, (render.user + render.system) / (g.user + g.system),
                        render.peakMiB, g.peakMiB);
            const Cost& staff = m[t.staff];
            std::printf("  render --staff / gregorio: %.2f x wall (goal at most 0.5), %.2f x "
                        "user + system; peak %.1f MiB against %.1f MiB (goal below)\n",
                        staff.wall / g.wall, (staff.user + staff.system) / (g.user + g.system),
                        staff.peakMiB, g.peakMiB);
        }
    }
    if (gregorio.isEmpty())
        std::printf("\ngregorio is not installed: render is measured alone\n");
    if (keep)
        std::printf("\nthe files are kept in %s\n", qPrintable(dir.path()));
    return 0;
}

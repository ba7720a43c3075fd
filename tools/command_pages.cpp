// chant-tool pages FILE.cht --chant N --steps enter,forward,... [--ops]: runs Enter Notes
// and the paging buttons of the note-entry window on one chant and prints the pages.
#include "tools/tool_command.h"

#include "catalogue/neume_catalogue.h"
#include "files/chant_file.h"
#include "model/silent_prompter.h"
#include "noteentry/enter_notes.h"
#include "noteentry/note_page_layout.h"
#include "noteentry/note_pages.h"
#include "render/recording_surface.h"

#include <optional>

namespace chant::tool {
namespace {

// The note-entry window's size in twips.
constexpr float kWindowWidth = 8940;
// Height of the recording surface each step draws on, in the same twips as the width.
constexpr float kWindowHeight = 9690;

// One value per step name accepted by --steps, applied in the order given.
enum class Step { Enter, First, Back, Forward, Last };

// Exact, case-sensitive match. "Enter" or "FORWARD" give nullopt, and the caller treats that as a
// usage error.
std::optional<Step> stepNamed(const QString& name) {
    if (name == QLatin1String("enter"))
        return Step::Enter;
    if (name == QLatin1String("first"))
        return Step::First;
    if (name == QLatin1String("back"))
        return Step::Back;
    if (name == QLatin1String("forward"))
        return Step::Forward;
    if (name == QLatin1String("last"))
        return Step::Last;
    return std::nullopt;
}

// chant stays 0 until --chant sets it. steps keeps duplicates and order, so "forward,forward"
// pages twice.
struct PagesOptions {
    QString file;
    int chant = 0;
    std::vector<Step> steps;
    bool ops = false;
};

// Reads the arguments; on a problem prints the usage error and returns false.
bool parseOptions(const ToolInvocation& call, PagesOptions& options) {
    const QStringList& args = call.args;
    // Set when --steps was seen. On success, steps is then never empty, because an empty item
    // fails as an unknown step.
    bool haveSteps = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--ops")) {
            options.ops = true;
        } else if (arg == QLatin1String("--chant") || arg == QLatin1String("--steps")) {
            // A flag given as the last argument has no value to take.
            if (i + 1 >= args.size()) {
                call.usageError(QStringLiteral("%1 needs a value").arg(arg));
                return false;
            }
            const QString value = args.at(++i);
            if (arg == QLatin1String("--chant")) {
                bool ok = false;
                options.chant = value.toInt(&ok);
                // toInt fails on text, and values below 1 are refused. For example, "--chant 0"
                // and "--chant x" both stop here.
                if (!ok || options.chant < 1) {
                    call.usageError(QStringLiteral("--chant takes a chant number from 1, got \"%1\"")
                                        .arg(value));
                    return false;
                }
            } else {
                haveSteps = true;
                // Items are trimmed, so "enter, forward" works. "enter,,forward" yields an empty
                // name and is refused. A second --steps appends to the first.
                for (const QString& name : value.split(QLatin1Char(','))) {
                    const std::optional<Step> step = stepNamed(name.trimmed());
                    if (!step) {
                        call.usageError(
                            QStringLiteral("unknown step \"%1\" (steps: enter, first, back, "
                                           "forward, last)")
                                .arg(name));
                        return false;
                    }
                    options.steps.push_back(*step);
                }
            }
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            call.usageError(QStringLiteral("unknown option \"%1\"").arg(arg));
            return false;
        } else if (options.file.isEmpty()) {
            options.file = arg;
        } else {
            call.usageError(QStringLiteral("pages takes one file name"));
            return false;
        }
    }
    // chant 0 here can only mean --chant was never given, since any given value below 1 was
    // already refused.
    if (options.file.isEmpty() || options.chant == 0 || !haveSteps) {
        call.usageError(QStringLiteral("pages needs FILE.cht, --chant N and --steps"));
        return false;
    }
    return true;
}

// Each step is applied to the one page state, then drawn on a fresh surface. So each output line
// and operation listing describes only the page after that step.
int runPages(ToolInvocation& call) {
    PagesOptions options;
    if (!parseOptions(call, options))
        return kExitUsage;
    NeumeCatalogue catalogue;
    if (!call.loadCatalogue(catalogue))
        return kExitReadFailure;
    ChantStore store;
    if (const int status = call.loadChant(options.file, options.chant, catalogue, store);
        status != kExitSuccess)
        return status;

    // Every message box is answered with its first button; its text goes to standard error.
    SilentPrompter prompter(
        [&call](const QString& text) { call.err(QStringLiteral("message: %1").arg(text)); });
    // Page state is carried from step to step. Paging before any "enter" starts from this default
    // state.
    NotePageState page;
    for (const Step step : options.steps) {
        // Re-read every step, because the current chant is looked up in the store each time rather
        // than held across steps.
        const Chant& chant = *store.current();
        bool draw = true;
        switch (step) {
        // Only Enter can decline to draw; the paging buttons always lead to a redraw.
        case Step::Enter: draw = beginEnterNotes(store, page, prompter); break;
        case Step::First: pressPageButton(page, chant, PageButton::First); break;
        case Step::Back: pressPageButton(page, chant, PageButton::Back); break;
        case Step::Forward: pressPageButton(page, chant, PageButton::Forward); break;
        case Step::Last: pressPageButton(page, chant, PageButton::Last); break;
        }
        RecordingSurface surface(kWindowWidth, kWindowHeight);
        bool hasNeumes = false;
        if (draw) {
            // The current chant is looked up again after the step, so the page is drawn from the
            // state the step left behind.
            hasNeumes = drawNotePage(*store.current(), catalogue, page, surface, true).hasNeumes;
            // An empty page raises the same message the window would. The silent prompter answers
            // it and echoes it to standard error.
            if (!hasNeumes)
                prompter.message(noNeumesToEnterNotesFor(), Buttons::Ok);
        }
        // One line per step: first and last syllable of the page, for example "3 7". A step that
        // was not drawn also prints " no-neumes", since hasNeumes stays false.
        call.out(QStringLiteral("%1 %2%3")
                     .arg(page.pageFirstSyllable)
                     .arg(page.pageLastSyllable)
                     .arg(hasNeumes ? QString() : QStringLiteral(" no-neumes")));
        // Operations follow the page line, only for drawn steps. A final newline is removed and an
        // empty listing prints nothing.
        if (options.ops && draw) {
            QString ops = formatOps(surface.ops());
            if (ops.endsWith(QLatin1Char('\n')))
                ops.chop(1);
            if (!ops.isEmpty())
                call.out(ops);
        }
    }
    return kExitSuccess;
}

const ToolRegistrar pagesCommand{
    {"pages", "pages FILE.cht --chant N --steps enter,forward,back,last,first,... [--ops]",
     "pages through a chant as the note-entry window does and prints each page's syllables",
     runPages}};

}  // namespace
}  // namespace chant::tool

// The data-entry window's commands that other windows carry out: the details dialog,
// the display and print commands, Copy neumes, Enter Notes, Import and Export. Every one that changes the
// chant store runs through DataEntryWindow::runCommand, so that it is one step of the
// edit history; and every change of the chants reaches the windows that show them.
#include "app/interchange_menu.h"
#include "app/main_frame.h"
#include "app/print_jobs.h"
#include "app/startup.h"
#include "details/ui/neume_details_dialog.h"
#include "entry/copy_neumes.h"
#include "entry/ui/data_entry_window.h"
#include "interchange/nabc_table.h"
#include "noteentry/ui/note_entry.h"
#include "noteentry/ui/note_entry_window.h"
#include "render/displayed_neumes.h"
#include "render/ui/chant_output.h"
#include "model/twips.h"

#include <QMdiSubWindow>
#include <QPrinter>
#include <QStatusBar>

namespace chant {

namespace {

// Where the note-entry window opens, in twips (a little below and right of the display
// windows, which open at (45, 330) and (30, 300)).
constexpr int kNoteEntryLeft = 60;
constexpr int kNoteEntryTop = 360;

QPoint pixelsAt(const QWidget& window, qreal left, qreal top) {
    return QPoint(twips::toPixelsX(window, left), twips::toPixelsY(window, top));
}

}  // namespace

void Program::connectCommands() {
    DataEntryWindow* form = dataEntry_;
    MainFrame* frame = frame_.get();
    const auto commit = [form] { form->commitEdits(); };

    // Details(k): the details dialog for the neume shown in neume column k.
    detailsDialog_ = std::make_unique<NeumeDetailsDialog>();
    QObject::connect(form, &DataEntryWindow::detailsRequested, form, [this, form](int k) {
        form->runCommand(QStringLiteral("Details"), [this, k](EditContext& ctx) {
            CommandResult result;
            Chant* chant = ctx.store.current();
            if (!chant || k < 1 || k > ColumnState::neumeSlots)
                return result;
            result.refresh = Refresh::ShowChant;
            const int s = ctx.columns.selectedSyllable();
            if (!chant->hasSyllable(s))
                return result;
            Syllable& syllable = chant->syllable(s);
            const int n = ctx.columns.neumeAt[static_cast<size_t>(k)];
            if (!syllable.hasNeume(n))
                return result;
            result.changed =
                runDetailsDialog(*detailsDialog_, syllable.neume(n), ctx.catalogue, ctx.prompter);
            return result;
        });
    });

    // Display, print and copy. The display windows open at their own places and close
    // like any document window.
    output_ = new ChantOutput(store, catalogue, prompter, [frame](ChantDisplayWindow* window) {
        const QRectF initial = ChantDisplayWindow::initialTwips(window->kind());
        return frame->addChild(window, true, true,
                               pixelsAt(*window, initial.x(), initial.y()));
    }, frame);
    output_->setCommitEdits(commit);
    QObject::connect(form, &DataEntryWindow::displayNeumesRequested, form, [this, form] {
        if (output_->displayNeumes())
            form->setNeumesDisplayed();
    });
    QObject::connect(form, &DataEntryWindow::displayNotesRequested, form,
                     [this] { output_->displayNotes(); });
    // Each print job gets a printer of its own; without a printer it goes to a PDF file.
    printJobs_ = std::make_unique<PrintJobs>(prompter, paths);
    printJobs_->setTellStatus(
        [frame](const QString& text) { frame->statusBar()->showMessage(text); });
    const auto chantName = [this] {
        const Chant* chant = store.current();
        return chant ? PrintJobs::Names{chant->fullName, chant->shortName} : PrintJobs::Names{};
    };
    QObject::connect(form, &DataEntryWindow::printNeumesRequested, form, [this, chantName] {
        printJobs_->print([this](const PrintJobs::OpenDevice& open) {
            return output_->printNeumes(open);
        }, chantName);
    });
    QObject::connect(form, &DataEntryWindow::printNotesRequested, form, [this, chantName] {
        printJobs_->print([this](const PrintJobs::OpenDevice& open) {
            return output_->printNotes(open);
        }, chantName);
    });
    QObject::connect(form, &DataEntryWindow::printSetupRequested, form,
                     [this] { printJobs_->setup(); });
    QObject::connect(form, &DataEntryWindow::copyNeumesRequested, form, [this, form] {
        form->runCommand(QStringLiteral("Copy neumes"), [this, form](EditContext& ctx) {
            return copyNeumes(ctx, output_->table(), form->neumesDisplayed());
        });
    });

    // Enter Notes: a letter stored from a letter box is a step of its own, in the chant of
    // the page.
    const NoteEntry::PlaceWindow placeNoteEntry = [frame](NoteEntryWindow* window) {
        frame->addChild(window, true, true, pixelsAt(*window, kNoteEntryLeft, kNoteEntryTop));
    };
    const NoteEntry::StoreMark storeMark = [form](int c, int s, int n, int m, qint16 mark) {
        form->runCommand(QStringLiteral("Letter"), [c, s, n, m, mark](EditContext& ctx) {
            CommandResult result;
            if (!ctx.store.hasChant(c))
                return result;
            Chant& chant = ctx.store.chant(c);
            if (!chant.hasSyllable(s) || !chant.syllable(s).hasNeume(n) ||
                !chant.syllable(s).neume(n).hasNote(m))
                return result;
            Note& note = chant.syllable(s).neume(n).note(m);
            result.changed = note.mark != mark;
            note.mark = mark;
            return result;
        }, DataEntryWindow::Commit::None, c);
    };
    noteEntry_ = new NoteEntry(store, catalogue, prompter, placeNoteEntry, storeMark, frame);
    noteEntry_->setCommitEdits(commit);
    QObject::connect(form, &DataEntryWindow::enterNotesRequested, form,
                     [this] { noteEntry_->enterNotes(); });
    // A letter typed in note entry is stored before any command of the data-entry window.
    form->addPendingEditStore([entry = noteEntry_] { entry->storePendingLetter(); });

    // The windows that show chants follow every change of the chants.
    QObject::connect(form, &DataEntryWindow::storeChanged, form, [this] {
        output_->followStore();
        noteEntry_->followStore();
    });

    // File > Import GABC and File > Export.
    interchange_ = new InterchangeMenu(*this, form, cataloguePath);
    // The entry line knows the NABC glyphs of the table beside the catalogue.
    form->setEntryLineCatalogue(cataloguePath);

    // Which types' liquescent form adds a note, from the NABC table beside the catalogue,
    // read when Liquescent is ticked as Import and Export read it (which report a table
    // that cannot be read; then no type's form adds a note).
    form->setTypesWithLiquescentNote([path = cataloguePath] {
        NabcTable nabc;
        bool found = false;
        ReadError error;
        return loadNabcTableFor(path, nabc, &found, &error) ? typesWithLiquescentNote(nabc)
                                                            : QStringList();
    });
}

}  // namespace chant

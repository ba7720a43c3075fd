// The data-entry window's commands that other windows carry out: the details dialog,
// the display and print commands, Copy neumes, Enter Notes, Import and Export. Every one
// that changes the chants runs through the document's runCommand, so that it is one step
// of the edit history; the windows that show the chants follow the document themselves.
#include "app/interchange_menu.h"
#include "app/main_frame.h"
#include "app/playback_commands.h"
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

    // Details(k): the details dialog for the neume shown in neume column k.
    detailsDialog_ = std::make_unique<NeumeDetailsDialog>();
    QObject::connect(form, &DataEntryWindow::detailsRequested, form, [this](int k) {
        document.runCommand(
            QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Details")),
            [this, k](EditContext& ctx) { return showNeumeDetails(ctx, *detailsDialog_, k); });
    });

    // Display, print and copy. The display windows open at their own places and close
    // like any document window.
    output_ = new ChantOutput(document, [frame](ChantDisplayWindow* window) {
        const QRectF initial = ChantDisplayWindow::initialTwips(window->kind());
        return frame->addChild(window, true, true,
                               pixelsAt(*window, initial.x(), initial.y()));
    }, frame);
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
        document.runCommand(
            QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Copy neumes")),
            [this, form](EditContext& ctx) {
                return copyNeumes(ctx, output_->table(), form->neumesDisplayed());
            });
    });

    // Enter Notes.
    const NoteEntry::PlaceWindow placeNoteEntry = [frame](NoteEntryWindow* window) {
        frame->addChild(window, true, true, pixelsAt(*window, kNoteEntryLeft, kNoteEntryTop));
    };
    noteEntry_ = new NoteEntry(document, placeNoteEntry, frame);
    QObject::connect(form, &DataEntryWindow::enterNotesRequested, form,
                     [this] { noteEntry_->enterNotes(); });

    // Chant > Play, its toolbar, and Space in the display windows.
    playback_ = new PlaybackCommands(*this);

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

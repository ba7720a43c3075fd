// The data-entry window's commands that other windows carry out: the details dialog,
// the display and print commands, Copy neumes, Enter Notes, Import and Export. Every one that changes the
// chant store runs through DataEntryWindow::runCommand, so that it is one step of the
// edit history.
#include "app/interchange_menu.h"
#include "app/main_frame.h"
#include "app/qt_prompter.h"
#include "app/startup.h"
#include "details/ui/neume_details_dialog.h"
#include "entry/copy_neumes.h"
#include "entry/ui/data_entry_window.h"
#include "noteentry/ui/note_entry.h"
#include "noteentry/ui/note_entry_window.h"
#include "render/displayed_neumes.h"
#include "render/ui/chant_output.h"

#include <QMdiArea>
#include <QPrinter>

namespace chant {

QPagedPaintDevice& Program::printer() {
    if (auto* qtPrompter = dynamic_cast<QtPrompter*>(&prompter))
        return qtPrompter->printer();
    if (!ownPrinter_)
        ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *ownPrinter_;
}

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

    // Display, print and copy.
    output_ = new ChantOutput(store, catalogue, prompter, frame->mdiArea(), frame);
    output_->setCommitEdits(commit);
    output_->setPlaceWindow(
        [frame](ChantDisplayWindow* window) { return frame->addChild(window, true); });
    QObject::connect(form, &DataEntryWindow::displayNeumesRequested, form, [this, form] {
        if (output_->displayNeumes())
            form->setNeumesDisplayed();
    });
    QObject::connect(form, &DataEntryWindow::displayNotesRequested, form,
                     [this] { output_->displayNotes(); });
    QObject::connect(form, &DataEntryWindow::printNeumesRequested, form,
                     [this] { output_->printNeumes(printer()); });
    QObject::connect(form, &DataEntryWindow::printNotesRequested, form,
                     [this] { output_->printNotes(printer()); });
    QObject::connect(form, &DataEntryWindow::printSetupRequested, form,
                     [this] { output_->printSetup(); });
    QObject::connect(form, &DataEntryWindow::copyNeumesRequested, form, [this, form] {
        form->runCommand(QStringLiteral("Copy neumes"), [this, form](EditContext& ctx) {
            return copyNeumes(ctx, output_->table(), form->neumesDisplayed());
        });
    });

    // Enter Notes: a letter stored from a letter box is a step of its own.
    noteEntry_ = new NoteEntry(store, catalogue, prompter, frame->mdiArea(), frame);
    noteEntry_->setCommitEdits(commit);
    noteEntry_->setPlaceWindow([frame](NoteEntryWindow* window) { frame->addChild(window, true); });
    noteEntry_->setStoreMark([form](int c, int s, int n, int m, qint16 mark) {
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
        });
    });
    QObject::connect(form, &DataEntryWindow::enterNotesRequested, form,
                     [this] { noteEntry_->enterNotes(); });

    // File > Import GABC and File > Export.
    interchange_ = new InterchangeMenu(*this, form, cataloguePath);
}

}  // namespace chant

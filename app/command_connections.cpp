// The data-entry window's commands that other windows carry out: the details dialog,
// the display and print commands, Copy neumes and Enter Notes. Every one that changes the
// chant store runs through Form1::runCommand, so that it is one step of the edit history.
#include "app/chant0.h"
#include "app/qt_prompter.h"
#include "app/startup.h"
#include "details/ui/form2.h"
#include "entry/ui/form1.h"
#include "noteentry/ui/note_entry.h"
#include "noteentry/ui/report2.h"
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
    Form1* form = form1_;
    Chant0* frame = frame_.get();
    const auto commit = [form] { form->commitEdits(); };

    // Details(k): the details dialog for the neume shown in neume column k.
    form2_ = std::make_unique<Form2>();
    QObject::connect(form, &Form1::detailsRequested, form, [this, form](int k) {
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
                runDetailsDialog(*form2_, syllable.neume(n), ctx.catalogue, ctx.prompter);
            return result;
        });
    });

    // Display, print and copy.
    output_ = new ChantOutput(store, catalogue, prompter, frame->mdiArea(), frame);
    output_->setCommitEdits(commit);
    output_->setPlaceWindow([frame](ReportWindow* window) { return frame->addChild(window, true); });
    QObject::connect(form, &Form1::displayNeumesRequested, form, [this, form] {
        if (output_->displayNeumes())
            form->setNeumesDisplayed();
    });
    QObject::connect(form, &Form1::displayNotesRequested, form,
                     [this] { output_->displayNotes(); });
    QObject::connect(form, &Form1::printNeumesRequested, form,
                     [this] { output_->printNeumes(printer()); });
    QObject::connect(form, &Form1::printNotesRequested, form,
                     [this] { output_->printNotes(printer()); });
    QObject::connect(form, &Form1::printSetupRequested, form, [this] { output_->printSetup(); });
    QObject::connect(form, &Form1::copyNeumesRequested, form, [this, form] {
        form->runCommand(QStringLiteral("Copy neumes"), [this, form](EditContext& ctx) {
            return copyNeumes(ctx, output_->table(), form->neumesDisplayed());
        });
    });

    // Enter Notes: a letter stored from a letter box is a step of its own.
    noteEntry_ = new NoteEntry(store, catalogue, prompter, frame->mdiArea(), frame);
    noteEntry_->setCommitEdits(commit);
    noteEntry_->setPlaceWindow([frame](Report2* window) { frame->addChild(window, true); });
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
    QObject::connect(form, &Form1::enterNotesRequested, form, [this] { noteEntry_->enterNotes(); });
}

}  // namespace chant

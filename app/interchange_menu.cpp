/*
 * Builds the import and export items of the data-entry window's File menu, together with the
 * settings the interchange commands share. The constructor fills those settings: the catalogue
 * path, the first sizes of the neume and notes windows, and a callback that prints a PDF into a
 * buffer. It then inserts the items before the File menu's first separator. Each export stores the
 * form's pending edits and then calls an export function with the program's store. Each import
 * runs as a document command. All commands get the same settings object, which this menu owns.
 */
#include "app/interchange_menu.h"

#include "app/object_names.h"
#include "entry/ui/object_names.h"

#include "app/playback_commands.h"
#include "app/print_jobs.h"
#include "app/startup.h"
#include "entry/ui/data_entry_window.h"
#include "playback/midi_export.h"
#include "render/qt/pdf_document.h"
#include "render/ui/chant_display_window.h"
#include "render/ui/chant_output.h"

#include <QAction>
#include <QMenu>
#include <QPdfWriter>

namespace chant {

InterchangeMenu::InterchangeMenu(Program& program, DataEntryWindow* form,
                                 const QString& cataloguePath)
    : QObject(form), program_(program), form_(form) {
    settings_.cataloguePath = cataloguePath;
    // Only the first sizes of the two display windows are kept, in twips, one for each kind.
    settings_.neumeWindowTwips = ChantDisplayWindow::initialTwips(ChantDisplayWindow::Kind::Neumes).size();
    settings_.notesWindowTwips = ChantDisplayWindow::initialTwips(ChantDisplayWindow::Kind::Notes).size();
    // A PDF is printed as PrintNeumes and PrintNotes print, on Print Setup's pages.
    settings_.printPdf = [&program](QBuffer& buffer, bool notes) {
        const Chant* chant = program.store.current();
        // The output is given a function, not a device; each time it calls the function, a PDF
        // device is made with Print Setup's page layout.
        const ChantOutput::OpenPrinter open = [&]() -> std::unique_ptr<QPagedPaintDevice> {
            return openPdfDocument(buffer, chant ? chant->fullName : QString(),
                                   QStringLiteral("chant-entry"),
                                   program.printJobs()->pageLayout());
        };
        return notes ? program.output()->printNotes(open) : program.output()->printNeumes(open);
    };

    QAction* fileMenuAction = form->menuItem(objectname::kFileMenu);
    QMenu* file = fileMenuAction ? fileMenuAction->menu() : nullptr;
    // Without a File menu, no items are added, but the settings are already filled, so settings()
    // can still be used.
    if (!file)
        return;
    // After Save As: the first separator of the File menu.
    QAction* before = nullptr;
    // If the menu has no separator, before stays null, and Qt's insert calls then add to the end
    // of the menu.
    for (QAction* a : file->actions()) {
        if (a->isSeparator()) {
            before = a;
            break;
        }
    }
    // The new separator and every item after it are all inserted before the same action, so they
    // keep their order between the new separator and the original one.
    file->insertSeparator(before);
    import_ = new QAction(tr("&Import GABC..."), file);
    import_->setObjectName(QLatin1String(objectname::frame::kImportGabc));
    file->insertAction(before, import_);
    connect(import_, &QAction::triggered, this, [this] {
        program_.document.runCommand(
            QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Import GABC")),
            [this](EditContext& ctx) { return importGabcChant(ctx, program_.paths, settings_); },
            ChantDocument::Commit::First);
    });

    importMei_ = new QAction(tr("Import &MEI..."), file);
    importMei_->setObjectName(QLatin1String(objectname::frame::kImportMei));
    file->insertAction(before, importMei_);
    connect(importMei_, &QAction::triggered, this, [this] {
        program_.document.runCommand(
            QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Import MEI")),
            [this](EditContext& ctx) { return importMeiChants(ctx, program_.paths, settings_); },
            ChantDocument::Commit::First);
    });

    export_ = new QMenu(tr("&Export"), file);
    export_->setObjectName(QLatin1String(objectname::frame::kExportMenu));
    // The submenu and its menu action share one object name, so a lookup by that name finds either
    // the QMenu or the QAction.
    export_->menuAction()->setObjectName(QLatin1String(objectname::frame::kExportMenu));
    file->insertMenu(before, export_);
    addExport(objectname::frame::kExportGabc, tr("&GABC of the Current Chant..."),
              ExportFormat::Gabc);
    export_->addSeparator();
    addExport(objectname::frame::kExportMeiAll, tr("&MEI of All Chants..."),
              ExportFormat::MeiAll);
    addExport(objectname::frame::kExportMei, tr("MEI of the &Current Chant..."),
              ExportFormat::MeiCurrent);
    addExport(objectname::frame::kExportVolpiano, tr("&Volpiano of All Chants..."),
              ExportFormat::Volpiano);
    addExport(objectname::frame::kExportContour,
              tr("C&ontour of All Chants..."),
              ExportFormat::VolpianoContour);
    addExport(objectname::frame::kExportCantusCsv, tr("Cantus CSV of &All Chants..."),
              ExportFormat::CantusCsv);
    // MIDI, played as Chant > Play plays: at the toolbar's tempo and transposition.
    for (const bool all : {true, false}) {
        QAction* action = export_->addAction(all ? tr("MI&DI of All Chants...")
                                                 : tr("M&IDI of the Current Chant..."));
        action->setObjectName(QLatin1String(all ? objectname::frame::kExportMidiAll
                                                : objectname::frame::kExportMidi));
        connect(action, &QAction::triggered, this, [this, all] {
            program_.document.storePendingEdits();
            // When there is no playback object, default PlaybackSettings are used.
            const PlaybackSettings played =
                program_.playback() ? program_.playback()->settings() : PlaybackSettings();
            exportMidiFile(all, program_.store, played, program_.prompter, program_.paths,
                           settings_.lastFolder);
        });
    }
    export_->addSeparator();
    addExport(objectname::frame::kExportPdfNeumes, tr("&PDF of Neumes..."),
              ExportFormat::PdfNeumes);
    addExport(objectname::frame::kExportPdfNotes, tr("PDF of &Notes..."),
              ExportFormat::PdfNotes);
    addExport(objectname::frame::kExportSvgNeumes, tr("&SVG of Neumes..."),
              ExportFormat::SvgNeumes);
    addExport(objectname::frame::kExportSvgNotes, tr("SVG of No&tes..."),
              ExportFormat::SvgNotes);
    addExport(objectname::frame::kExportPngNeumes, tr("PNG of Ne&umes..."),
              ExportFormat::PngNeumes);
    addExport(objectname::frame::kExportPngNotes, tr("PNG of Not&es..."),
              ExportFormat::PngNotes);
}

void InterchangeMenu::addExport(const char* name, const QString& caption,
                                ExportFormat format) {
    QAction* action = export_->addAction(caption);
    action->setObjectName(QLatin1String(name));
    // Each item captures its own format. Pending edits are stored before exporting, so the field
    // being typed into is included.
    connect(action, &QAction::triggered, this, [this, format] {
        program_.document.storePendingEdits();
        exportChants(format, program_.store, program_.catalogue, program_.prompter,
                     program_.paths, settings_);
    });
}

}  // namespace chant

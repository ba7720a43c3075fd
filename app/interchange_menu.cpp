#include "app/interchange_menu.h"
#include "entry/ui/object_names.h"

#include "app/print_jobs.h"
#include "app/startup.h"
#include "entry/ui/data_entry_window.h"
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
    settings_.neumeWindowTwips = ChantDisplayWindow::initialTwips(ChantDisplayWindow::Kind::Neumes).size();
    settings_.notesWindowTwips = ChantDisplayWindow::initialTwips(ChantDisplayWindow::Kind::Notes).size();
    // A PDF is printed as PrintNeumes and PrintNotes print, on Print Setup's pages.
    settings_.printPdf = [&program](QBuffer& buffer, bool notes) {
        const Chant* chant = program.store.current();
        const ChantOutput::OpenPrinter open = [&]() -> std::unique_ptr<QPagedPaintDevice> {
            return openPdfDocument(buffer, chant ? chant->fullName : QString(),
                                   QStringLiteral("chant-entry"),
                                   program.printJobs()->pageLayout());
        };
        return notes ? program.output()->printNotes(open) : program.output()->printNeumes(open);
    };

    QAction* fileMenuAction = form->menuItem(objectname::kFileMenu);
    QMenu* file = fileMenuAction ? fileMenuAction->menu() : nullptr;
    if (!file)
        return;
    // After Save As: the first separator of the File menu.
    QAction* before = nullptr;
    for (QAction* a : file->actions()) {
        if (a->isSeparator()) {
            before = a;
            break;
        }
    }
    file->insertSeparator(before);
    import_ = new QAction(tr("&Import GABC..."), file);
    import_->setObjectName(QStringLiteral("mnuImportGabcItem"));
    file->insertAction(before, import_);
    connect(import_, &QAction::triggered, this, [this] {
        program_.document.runCommand(
            QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Import GABC")),
            [this](EditContext& ctx) { return importGabcChant(ctx, program_.paths, settings_); },
            ChantDocument::Commit::First);
    });

    importMei_ = new QAction(tr("Import &MEI..."), file);
    importMei_->setObjectName(QStringLiteral("mnuImportMeiItem"));
    file->insertAction(before, importMei_);
    connect(importMei_, &QAction::triggered, this, [this] {
        program_.document.runCommand(
            QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Import MEI")),
            [this](EditContext& ctx) { return importMeiChants(ctx, program_.paths, settings_); },
            ChantDocument::Commit::First);
    });

    export_ = new QMenu(tr("&Export"), file);
    export_->setObjectName(QStringLiteral("mnuExportMenu"));
    export_->menuAction()->setObjectName(QStringLiteral("mnuExportMenu"));
    file->insertMenu(before, export_);
    addExport(QStringLiteral("mnuExportGabcItem"), tr("&GABC of the Current Chant..."),
              ExportFormat::Gabc);
    export_->addSeparator();
    addExport(QStringLiteral("mnuExportMeiAllItem"), tr("&MEI of All Chants..."),
              ExportFormat::MeiAll);
    addExport(QStringLiteral("mnuExportMeiItem"), tr("MEI of the &Current Chant..."),
              ExportFormat::MeiCurrent);
    addExport(QStringLiteral("mnuExportVolpianoItem"), tr("&Volpiano of All Chants..."),
              ExportFormat::Volpiano);
    addExport(QStringLiteral("mnuExportContourItem"),
              tr("C&ontour of All Chants..."),
              ExportFormat::VolpianoContour);
    export_->addSeparator();
    addExport(QStringLiteral("mnuExportPdfNeumesItem"), tr("&PDF of Neumes..."),
              ExportFormat::PdfNeumes);
    addExport(QStringLiteral("mnuExportPdfNotesItem"), tr("PDF of &Notes..."),
              ExportFormat::PdfNotes);
    addExport(QStringLiteral("mnuExportSvgNeumesItem"), tr("&SVG of Neumes..."),
              ExportFormat::SvgNeumes);
    addExport(QStringLiteral("mnuExportSvgNotesItem"), tr("SVG of No&tes..."),
              ExportFormat::SvgNotes);
    addExport(QStringLiteral("mnuExportPngNeumesItem"), tr("PNG of Ne&umes..."),
              ExportFormat::PngNeumes);
    addExport(QStringLiteral("mnuExportPngNotesItem"), tr("PNG of Not&es..."),
              ExportFormat::PngNotes);
}

void InterchangeMenu::addExport(const QString& name, const QString& caption,
                                ExportFormat format) {
    QAction* action = export_->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, format] {
        program_.document.storePendingEdits();
        exportChants(format, program_.store, program_.catalogue, program_.prompter,
                     program_.paths, settings_);
    });
}

}  // namespace chant

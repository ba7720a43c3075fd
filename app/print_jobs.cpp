#include "app/print_jobs.h"

#include "model/app_paths.h"
#include "model/prompter.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace chant {

namespace {

// Copies what the printer dialog lets the user choose.
void copySettings(const QPrinter& from, QPrinter& to) {
    if (from.outputFormat() == QPrinter::NativeFormat && !from.printerName().isEmpty())
        to.setPrinterName(from.printerName());
    to.setPageLayout(from.pageLayout());
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setDuplex(from.duplex());
    to.setColorMode(from.colorMode());
    to.setPageOrder(from.pageOrder());
}

}  // namespace

PrintJobs::PrintJobs(Prompter& prompter, const AppPaths& paths)
    : prompter_(prompter), settings_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      pdfFolder_(paths.documentsPath) {}

PrintJobs::~PrintJobs() = default;

void PrintJobs::setup() {
    // The dialog works on a copy: a cancel, or whatever the dialog leaves in its printer,
    // does not reach the settings.
    auto chosen = std::make_unique<QPrinter>(QPrinter::HighResolution);
    copySettings(*settings_, *chosen);
    if (settings_->outputFormat() == QPrinter::PdfFormat)
        chosen->setOutputFormat(QPrinter::PdfFormat);
    if (!prompter_.showPrinter(*chosen))
        return;
    settings_ = std::move(chosen);
}

QPageLayout PrintJobs::pageLayout() const { return settings_->pageLayout(); }

std::unique_ptr<QPrinter> PrintJobs::startJob() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    copySettings(*settings_, *printer);
    const bool noPrinter = QPrinterInfo::availablePrinterNames().isEmpty();
    if (settings_->outputFormat() != QPrinter::PdfFormat && !noPrinter &&
        printer->outputFormat() == QPrinter::NativeFormat)
        return printer;

    // A PDF file, named by the user for this job. The chant files' dialog keeps its own
    // file name, folder and filter.
    FileDialogSettings& dialog = prompter_.dialog();
    const FileDialogSettings chantFiles = dialog;
    dialog.filter = kPdfFileFilter;
    dialog.initialDir = pdfFolder_;
    dialog.fileName.clear();
    const bool chosen = prompter_.showSave();
    const QString file = dialog.fileName;
    dialog = chantFiles;
    if (!chosen || file.isEmpty())
        return nullptr;
    pdfFolder_ = QFileInfo(file).absolutePath();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return printer;
}

}  // namespace chant

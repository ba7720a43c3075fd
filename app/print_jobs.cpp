#include "app/print_jobs.h"

#include "files/file_names.h"
#include "files/file_saver.h"
#include "model/app_paths.h"
#include "model/prompter.h"
#include "render/qt/pdf_document.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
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

bool PrintJobs::print(const Job& job, const std::function<Names()>& names) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    QString pdfFile;
    const OpenDevice open = [&]() -> std::unique_ptr<QPagedPaintDevice> {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        copySettings(*settings_, *printer);
        const bool noPrinter = QPrinterInfo::availablePrinterNames().isEmpty();
        if (settings_->outputFormat() != QPrinter::PdfFormat && !noPrinter &&
            printer->outputFormat() == QPrinter::NativeFormat)
            return printer;
        const Names named = names ? names() : Names{};
        pdfFile = askPdfFile(named.fileName);
        if (pdfFile.isEmpty())
            return nullptr;
        return openPdfDocument(buffer, named.title, QStringLiteral("chant-entry"),
                               settings_->pageLayout());
    };
    // The device has gone when the job returns: a PDF is complete in memory by then.
    if (!job(open))
        return false;
    if (pdfFile.isEmpty())
        return true;  // printed on a printer
    QString error;
    if (!saveFile(pdfFile, pdf, &error)) {
        prompter_.message(error, Buttons::Ok);
        return false;
    }
    if (tellStatus_)
        tellStatus_(QCoreApplication::translate("chant::PrintJobs", "Printed to %1")
                        .arg(QDir::toNativeSeparators(pdfFile)));
    return true;
}

QString PrintJobs::askPdfFile(const QString& fileName) {
    // Apart from the chant files' dialog, which keeps its own file name, folder and filter.
    const std::optional<QString> chosen = prompter_.chooseFile(
        {FileRequest::Purpose::Save, QString(), pdfFolder_, pdfFileFilter(),
         QDir(pdfFolder_).filePath(fileNameOf(fileName, QStringLiteral("chant")) +
                                   QStringLiteral(".pdf"))});
    if (!chosen || chosen->isEmpty())
        return QString();
    const QString file = *chosen;
    pdfFolder_ = QFileInfo(file).absolutePath();
    return file;
}

}  // namespace chant

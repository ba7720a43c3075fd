// Where PrintNeumes and PrintNotes print. Each print job gets a printer of its own, made
// afresh from what Print Setup last chose, so that a job that failed or was cancelled
// leaves nothing behind that could spoil the next one.
//
// With no printer installed, and when Print Setup chose "Print to File (PDF)", a job asks
// for the PDF file in the save dialog (PDF files, in the folder of the PDF written last)
// and writes it there; it never writes to a file the user did not name for this job.
#pragma once

#include <QPageLayout>
#include <QString>

#include <memory>

class QPrinter;

namespace chant {

struct AppPaths;
class Prompter;

class PrintJobs {
public:
    PrintJobs(Prompter& prompter, const AppPaths& paths);
    ~PrintJobs();
    PrintJobs(const PrintJobs&) = delete;
    PrintJobs& operator=(const PrintJobs&) = delete;

    // Print Setup: the printer dialog over the settings of the next jobs (a cancel keeps
    // them as they were).
    void setup();

    // A printer for one job, ready to be painted on; null when the user cancelled the
    // question for the PDF file (nothing is printed then).
    std::unique_ptr<QPrinter> startJob();

    // The page size, orientation and margins Print Setup chose, for PDF documents made
    // without a printer.
    QPageLayout pageLayout() const;

    // The folder the PDF question opens in: the folder of the PDF file chosen last, the
    // documents folder at first.
    QString pdfFolder() const { return pdfFolder_; }

private:
    Prompter& prompter_;
    // Only ever shown in the printer dialog and copied from, never painted on.
    std::unique_ptr<QPrinter> settings_;
    QString pdfFolder_;
};

}  // namespace chant

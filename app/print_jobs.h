// Where PrintNeumes and PrintNotes print. Each print job gets a printer of its own, made
// afresh from what Print Setup last chose, so that a job that failed or was cancelled
// leaves nothing behind that could spoil the next one.
//
// With no printer installed, and when Print Setup chose "Print to File (PDF)", a job asks
// for the PDF file in the save dialog (PDF files, in the folder of the PDF written last),
// prints the document into memory and saves it there all or nothing, as the chant files
// are saved; it never writes to a file the user did not name for this job.
#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;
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

    // Opens the device of one job, ready to be painted on; null when the user cancelled
    // the question for the PDF file (nothing is printed then).
    using OpenDevice = std::function<std::unique_ptr<QPagedPaintDevice>()>;
    // Paints on the device it opens (when it has something to print) and says whether it
    // printed.
    using Job = std::function<bool(const OpenDevice&)>;

    // Runs one print job. `title` names the document when it becomes a PDF file; asked
    // only when the device is opened, after the job has stored what was being typed.
    // A PDF that cannot be saved is reported, and the file it would replace stays.
    bool print(const Job& job, const std::function<QString()>& title);

    // The page size, orientation and margins Print Setup chose, for PDF documents made
    // without a printer.
    QPageLayout pageLayout() const;

    // The folder the PDF question opens in: the folder of the PDF file chosen last, the
    // documents folder at first.
    QString pdfFolder() const { return pdfFolder_; }

private:
    // The file a PDF of this job goes to, asked of the user; empty when cancelled.
    QString askPdfFile();

    Prompter& prompter_;
    // Only ever shown in the printer dialog and copied from, never painted on.
    std::unique_ptr<QPrinter> settings_;
    QString pdfFolder_;
};

}  // namespace chant

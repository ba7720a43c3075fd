// Where PrintNeumes and PrintNotes print. Each print job gets a printer of its own, made
// afresh from what Print Setup last chose, so that a job that failed or was cancelled
// leaves nothing behind that could spoil the next one.
//
// With no printer installed, and when Print Setup chose "Print to File (PDF)", a job asks
// for the PDF file in the save dialog (PDF files, in the folder of the PDF written last,
// offering the chant's short name as Export does), prints the document into memory and
// saves it there all or nothing, as the chant files are saved; it never writes to a file
// the user did not name for this job. Once saved, the status bar says where it went.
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

    // What a job prints is called: the document's title, and the name (without extension)
    // offered for its PDF file.
    struct Names {
        QString title;
        QString fileName;
    };
    // Runs one print job. `names` is asked only when the device is opened, after the job
    // has stored what was being typed. A PDF that cannot be saved is reported, and the
    // file it would replace stays; a saved one is told to `tellStatus`.
    bool print(const Job& job, const std::function<Names()>& names);

    // Where the status of a job goes (the frame's status bar).
    void setTellStatus(std::function<void(const QString&)> tell) { tellStatus_ = std::move(tell); }

    // The page size, orientation and margins Print Setup chose, for PDF documents made
    // without a printer.
    QPageLayout pageLayout() const;

    // The folder the PDF question opens in: the folder of the PDF file chosen last, the
    // documents folder at first.
    QString pdfFolder() const { return pdfFolder_; }

private:
    // The file a PDF of this job goes to, asked of the user offering `fileName` (without
    // extension); empty when cancelled.
    QString askPdfFile(const QString& fileName);

    Prompter& prompter_;
    // Only ever shown in the printer dialog and copied from, never painted on.
    std::unique_ptr<QPrinter> settings_;
    QString pdfFolder_;
    std::function<void(const QString&)> tellStatus_;
};

}  // namespace chant

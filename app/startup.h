// The program's start: the folders, the neume fonts, the catalogue, the frame with the
// data-entry window and its palette. Everything the running program holds lives in one
// Program.
#pragma once

#include "catalogue/neume_catalogue.h"
#include "entry/chant_document.h"
#include "model/app_paths.h"
#include "model/records.h"

#include <QStringList>

#include <memory>

namespace chant {

class AnalysisWindows;
class StaffWindows;
class FacsimileWindows;
class MainFrame;
class ChantOutput;
class InterchangeMenu;
class DataEntryWindow;
class NeumeDetailsDialog;
class NoteEntry;
class PlaybackCommands;
class PrintJobs;
class ProposalReview;
class Prompter;

class Program {
public:
    Program(const AppPaths& paths, Prompter& prompter);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    AppPaths paths;
    NeumeCatalogue catalogue;
    QString cataloguePath;  // the file the catalogue was read from
    Prompter& prompter;
    // The chants, shared by every window.
    ChantDocument document;
    ChantStore& store;

    MainFrame* frame() const { return frame_.get(); }
    DataEntryWindow* dataEntryWindow() const { return dataEntry_; }
    NeumeDetailsDialog* detailsDialog() const { return detailsDialog_.get(); }
    ChantOutput* output() const { return output_; }
    NoteEntry* noteEntry() const { return noteEntry_; }
    AnalysisWindows* analysisWindows() const { return analysis_; }
    FacsimileWindows* facsimileWindows() const { return facsimile_; }
    StaffWindows* staffWindows() const { return staff_; }
    ProposalReview* proposalReview() const { return proposals_; }
    PrintJobs* printJobs() const { return printJobs_.get(); }
    InterchangeMenu* interchangeMenu() const { return interchange_; }
    // Chant > Play and the playback toolbar; its controller's syllableSung tells which
    // syllable is being sung.
    PlaybackCommands* playback() const { return playback_; }

private:
    friend std::unique_ptr<Program> startProgram(const AppPaths&, Prompter&, const QStringList&);
    void buildWindows();
    // Connects the data-entry window's Details, Display, Print, Copy neumes and Enter
    // Notes commands to the windows that carry them out, and adds Import and Export.
    void connectCommands();
    // Chant > Propose Letters... and its review, whose proposed letters the note-entry
    // pages show.
    void addProposals();

    // Declared last: the windows go before the state they show.
    std::unique_ptr<MainFrame> frame_;
    DataEntryWindow* dataEntry_ = nullptr;
    std::unique_ptr<NeumeDetailsDialog> detailsDialog_;
    ChantOutput* output_ = nullptr;    // owned by the frame
    NoteEntry* noteEntry_ = nullptr;   // owned by the frame
    AnalysisWindows* analysis_ = nullptr;  // owned by the frame
    FacsimileWindows* facsimile_ = nullptr;  // owned by the frame
    StaffWindows* staff_ = nullptr;  // owned by the frame
    ProposalReview* proposals_ = nullptr;  // owned by the frame
    std::unique_ptr<PrintJobs> printJobs_;
    InterchangeMenu* interchange_ = nullptr;  // owned by the data-entry window
    PlaybackCommands* playback_ = nullptr;    // owned by the frame
};

// The message shown when the program ends for want of a catalogue.
QString noCatalogueMessage(const QString& failure);

// Runs the start-up: the working directory becomes the application folder, the neume
// fonts are registered, the catalogue is loaded (asking for a file when "neumes.dat" is
// missing or unreadable), the frame and the data-entry window are built and shown, the
// frame large enough to show the data-entry window whole (maximized on a smaller
// screen), unsaved work that a crash left in recovery copies is offered back (see
// app/recovery_session.h), and the chant files named in `files` (absolute paths) are read
// as Open reads a file whose chants are added to those loaded, unless a recovered copy
// was restored in their place; with none, no chant is current.
// Returns null when no catalogue could be loaded; the user has then been told why, and
// the program should end.
std::unique_ptr<Program> startProgram(const AppPaths& paths, Prompter& prompter,
                                      const QStringList& files = {});

}  // namespace chant

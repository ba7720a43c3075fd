// The program's start: the folders, the neume fonts, the catalogue, the frame with the
// data-entry window and its palette. Everything the running program holds lives in one
// Program.
#pragma once

#include "catalogue/neume_catalogue.h"
#include "model/app_paths.h"
#include "model/records.h"

#include <memory>

namespace chant {

class Chant0;
class Form1;
class Prompter;

class Program {
public:
    Program(const AppPaths& paths, Prompter& prompter);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    AppPaths paths;
    NeumeCatalogue catalogue;
    ChantStore store;
    Prompter& prompter;

    Chant0* frame() const { return frame_.get(); }
    Form1* form1() const { return form1_; }

private:
    friend std::unique_ptr<Program> startProgram(const AppPaths&, Prompter&);
    void buildWindows();

    // Declared last: the windows go before the state they show.
    std::unique_ptr<Chant0> frame_;
    Form1* form1_ = nullptr;
};

// The message shown when the program ends for want of a catalogue.
QString noCatalogueMessage(const QString& failure);

// Runs the start-up: the working directory becomes the application folder, the neume
// fonts are registered, the catalogue is loaded (asking for a file when "neumes.dat" is
// missing or unreadable), the frame and the data-entry window are built and shown with no
// chant current. Returns null when no catalogue could be loaded; the user has then been
// told why, and the program should end.
std::unique_ptr<Program> startProgram(const AppPaths& paths, Prompter& prompter);

}  // namespace chant

// The File menu's Import GABC and Export commands, without windows: they ask for the file
// through the prompter's file dialog (with the format's filter and extension, starting in
// the folder the last export or import used), read or write the file, and show what a
// format could not hold in one list at the end instead of a box each.
#pragma once

#include "entry/edit_context.h"

#include <QSizeF>
#include <QString>

#include <functional>

class QBuffer;

namespace chant {

struct AppPaths;
struct NeumeCatalogue;
class Prompter;

enum class ExportFormat {
    Gabc,        // the current chant as a GABC score with NABC
    MeiAll,      // every loaded chant as one MEI file
    MeiCurrent,  // the current chant as MEI
    PdfNeumes,   // the current chant as Print Neumes prints it
    PdfNotes,    // ... as Print Notes prints it
    SvgNeumes,   // the current chant as Display Neumes shows it
    SvgNotes,    // ... as Display Notes shows it
    PngNeumes,
    PngNotes,
    Volpiano,         // every loaded chant as a line of Volpiano
    VolpianoContour,  // ... as the directions of its notes, a word a syllable
    CantusCsv,        // every loaded chant as a row of the Cantus Database's columns
};

// What the commands keep between uses and need to know of the program.
struct InterchangeSettings {
    QString cataloguePath;  // the catalogue in use: its NABC table lies beside it
    QString lastFolder;     // the folder last chosen; "" at first (the documents folder)
    QSizeF neumeWindowTwips;  // the display windows' sizes, for SVG and PNG
    QSizeF notesWindowTwips;
    // Prints the current chant's pages into `buffer` as a PDF, as Print Neumes (with
    // `notes`, Print Notes) prints them; false when nothing was printed, after telling
    // the user why. The program prints through its own print path.
    std::function<bool(QBuffer& buffer, bool notes)> printPdf;
};

// The dialog's filter and caption of each format.
QString exportFilter(ExportFormat format);
QString exportTitle(ExportFormat format);

// Export: asks for the file in the save dialog, offering the chant's short name (for all
// chants, the name of the chant file opened last) in the folder used last, writes the file
// and lists the warnings. "No chant to export" when there is none to export. The dialog's
// settings for Open and Save As stay as they were. False when nothing was written.
bool exportChants(ExportFormat format, const ChantStore& store, const NeumeCatalogue& catalogue,
                  Prompter& prompter, const AppPaths& paths, InterchangeSettings& settings);

// Import MEI: asks for an MEI file in the open dialog, reads it with the MEI table beside
// the catalogue and appends its chants (one a <mdiv>), the first of them made current;
// then lists the warnings. A file that cannot be read gives one message naming the file,
// the line and the fault, and changes nothing.
CommandResult importMeiChants(EditContext& ctx, const AppPaths& paths,
                              InterchangeSettings& settings);

// Import GABC, as a command of the data-entry window: asks for a score in the open
// dialog, reads it with the NABC table beside the catalogue, appends it as a new chant
// and makes it current (then lists the warnings). A score that cannot be read gives one
// message naming the file, the line and what was expected, and changes nothing.
CommandResult importGabcChant(EditContext& ctx, const AppPaths& paths,
                              InterchangeSettings& settings);

}  // namespace chant

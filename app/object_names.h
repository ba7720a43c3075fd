// The object names of the program's frame and of the windows and menu items app/ makes (the
// help window, the message list, the Import and Export items, the analysis and facsimile
// items of the Chant menu): the names by which tests, the help page and scripts find them. They stand
// here and nowhere else; the data-entry window's stand in entry/ui/object_names.h.
#pragma once

namespace chant::objectname::frame {

// The frame and its area of child windows; the frame around a child window is named after
// the child with kChildWindowSuffix ("Form1Window").
inline constexpr char kFrame[] = "Chant0";
inline constexpr char kChildArea[] = "MdiArea";
inline constexpr char kChildWindowSuffix[] = "Window";
// The status-bar part that tells why recovery copies cannot be kept.
inline constexpr char kRecoveryProblem[] = "recoveryProblem";

// The File menu's interchange items.
inline constexpr char kImportGabc[] = "mnuImportGabcItem";
inline constexpr char kImportMei[] = "mnuImportMeiItem";
inline constexpr char kExportMenu[] = "mnuExportMenu";
inline constexpr char kExportGabc[] = "mnuExportGabcItem";
inline constexpr char kExportMeiAll[] = "mnuExportMeiAllItem";
inline constexpr char kExportMei[] = "mnuExportMeiItem";
inline constexpr char kExportVolpiano[] = "mnuExportVolpianoItem";
inline constexpr char kExportContour[] = "mnuExportContourItem";
inline constexpr char kExportMidiAll[] = "mnuExportMidiAllItem";
inline constexpr char kExportMidi[] = "mnuExportMidiItem";
inline constexpr char kExportPdfNeumes[] = "mnuExportPdfNeumesItem";
inline constexpr char kExportPdfNotes[] = "mnuExportPdfNotesItem";
inline constexpr char kExportSvgNeumes[] = "mnuExportSvgNeumesItem";
inline constexpr char kExportSvgNotes[] = "mnuExportSvgNotesItem";
inline constexpr char kExportPngNeumes[] = "mnuExportPngNeumesItem";
inline constexpr char kExportPngNotes[] = "mnuExportPngNotesItem";

// The Chant menu's analysis items.
inline constexpr char kCheckLetters[] = "mnuCheckLettersItem";
inline constexpr char kSearch[] = "mnuSearchItem";
inline constexpr char kStatistics[] = "mnuStatisticsItem";
// The Chant menu's staff items.
inline constexpr char kDisplayStaff[] = "mnuDisplayStaffItem";
inline constexpr char kPrintStaff[] = "mnuPrintStaffItem";
// The Chant menu's Propose Letters.
inline constexpr char kProposeLetters[] = "mnuProposeLettersItem";
// The Chant menu's facsimile item.
inline constexpr char kFacsimile[] = "mnuFacsimileItem";
// The Chant menu's properties item.
inline constexpr char kChantProperties[] = "mnuChantPropertiesItem";
// The File > Export menu's Cantus Database item.
inline constexpr char kExportCantusCsv[] = "mnuExportCantusCsvItem";

// The help window.
inline constexpr char kHelpWindow[] = "HelpWindow";
inline constexpr char kHelpText[] = "HelpText";
inline constexpr char kHelpClose[] = "HelpClose";

// The list of a file's messages.
inline constexpr char kMessageList[] = "messageList";
inline constexpr char kMessages[] = "messages";
inline constexpr char kNotListed[] = "notListed";

}  // namespace chant::objectname::frame

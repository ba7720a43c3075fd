// Where the programs find their own files. In a build folder everything lies beside the
// programs; an installation keeps the catalogue and its NABC table in the share folder
// (share/chant-entry/) and chant-tool's drawing helper in the libexec folder
// (libexec/chant-entry/). A file beside the program is always taken first.
#pragma once

#include <QString>

namespace chant {

// Where a program lies in an installation.
enum class InstalledIn {
    BinFolder,     // chant-entry and chant-tool (bin/)
    HelperFolder,  // chant-tool-gui (libexec/chant-entry/)
};

// The program's own file `fileName` ("neumes.dat"): beside the program in `programFolder`
// when it is there, else in the share folder of the installation the program belongs to
// when it is there, else the path beside the program (which a message then names).
QString programDataFile(const QString& programFolder, const QString& fileName,
                        InstalledIn place = InstalledIn::BinFolder);

// The helper program `name` ("chant-tool-gui") of a program in the bin folder: beside it
// when it is there, else in the installation's libexec folder when it is there, else the
// path beside it.
QString programHelper(const QString& programFolder, const QString& name);

}  // namespace chant

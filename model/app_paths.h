// The folders the program works with, and its log.
#pragma once

#include <QString>

namespace chant {

struct AppPaths {
    QString documentsPath;  // the user's documents folder, no trailing separator
    QString appPath;        // the folder that holds the program file
    QString chantFilePath;  // the chant file last opened; "" until one was opened
    // The user's application data folder (recovery copies live in it); "" for none.
    QString dataPath;

    // The folders as the system reports them.
    static AppPaths fromSystem();
    // Folders chosen by the caller (tests point these at temporary folders).
    static AppPaths at(const QString& documentsPath, const QString& appPath);

    // documentsPath + "/Logfile1.log".
    QString logPath() const;
};

// Appends `line` and a CR LF to the log in the documents folder, creating the log, and
// the folder, when absent.
// Returns false (with the reason in `error`) when the log cannot be written.
bool writeLog(const AppPaths& paths, const QString& line, QString* error = nullptr);

}  // namespace chant

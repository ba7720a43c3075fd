// File > Import GABC and File > Export (GABC, MEI, Volpiano, MIDI, PDF, SVG, PNG) in the
// data-entry window's File menu, carried out by the interchange commands (MIDI by the
// playback's). Exports store the pending edit first and change no chant; an import is one
// step of the edit history.
#pragma once

#include "interchange/interchange_commands.h"

#include <QObject>

class QAction;
class QMenu;

namespace chant {

class DataEntryWindow;
class Program;

class InterchangeMenu : public QObject {
    Q_OBJECT
public:
    // Puts the items into `form`'s File menu, after Save As.
    InterchangeMenu(Program& program, DataEntryWindow* form, const QString& cataloguePath);

    QAction* importAction() const { return import_; }
    QMenu* exportMenu() const { return export_; }
    const InterchangeSettings& settings() const { return settings_; }

private:
    void addExport(const char* name, const QString& caption, ExportFormat format);

    Program& program_;
    DataEntryWindow* form_;
    InterchangeSettings settings_;
    QAction* import_ = nullptr;
    QAction* importMei_ = nullptr;
    QMenu* export_ = nullptr;
};

}  // namespace chant

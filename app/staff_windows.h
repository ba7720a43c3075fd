// The Chant menu's staff items: Display Staff (Ctrl+Shift+D), the current chant on a
// four-line staff in the staff window, and Print Staff, printed as Print Neumes prints.
// A note clicked on the staff is selected in the data-entry window, the staff staying in
// front; a double click brings the data-entry window forward with it.
#pragma once

#include <QObject>

namespace chant {

class DataEntryWindow;
class MainFrame;
class Program;
class StaffDisplay;

class StaffWindows : public QObject {
    Q_OBJECT
public:
    StaffWindows(Program& program, MainFrame* frame, DataEntryWindow* form);

    StaffDisplay* display() const { return display_; }

private:
    void addMenuItems();
    void showNote(int chant, int syllable, int neume, int note, bool forward);

    Program& program_;
    MainFrame* frame_;
    DataEntryWindow* form_;
    StaffDisplay* display_ = nullptr;
};

}  // namespace chant

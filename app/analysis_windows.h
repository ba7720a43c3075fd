// The Chant menu's Check Letters, Search and Statistics: the three windows as child windows
// of the frame, kept up to date with the chants, and the places they list shown in the
// data-entry window.
#pragma once

#include "analysis/ui/letter_check_window.h"
#include "analysis/ui/search_panel.h"
#include "analysis/ui/statistics_window.h"

#include <QObject>
#include <QPointer>

class QAction;
class QMdiSubWindow;
class QWidget;

namespace chant {

struct ChantStore;
struct NeumeCatalogue;
struct AppPaths;
class ChantDocument;
class DataEntryWindow;
class MainFrame;
class Prompter;

class AnalysisWindows : public QObject {
    Q_OBJECT
public:
    // Adds the three items to the data-entry window's Chant menu.
    AnalysisWindows(ChantDocument& document, const AppPaths& paths, MainFrame* frame,
                    DataEntryWindow* form);

    // Chant > Check Letters: checks again and brings the list to the front.
    void checkLetters();
    // Chant > Search: brings the search panel to the front, the focus in its query.
    void search();
    // Chant > Statistics: counts again and brings the window to the front.
    void statistics();

    // The windows while they are open (nullptr once closed).
    LetterCheckWindow* letterCheckWindow() const { return letterCheck_; }
    SearchPanel* searchPanel() const { return search_; }
    StatisticsWindow* statisticsWindow() const { return statistics_; }

private:
    void addMenuItems();
    // Puts a new window into the frame at the lower right, closed by its close button,
    // Ctrl+F4 or Ctrl+W.
    void place(QWidget* window);
    void bringForward(QWidget* window);
    // Shows a place in the data-entry window: `chosen` brings that window to the front
    // with the focus on the place; otherwise `from` stays in front, the data-entry window
    // just behind it.
    void showPlace(QWidget* from, int chant, int syllable, int neume, int note, bool chosen);
    void chantsChanged();

    ChantDocument& document_;
    const ChantStore& store_;
    const NeumeCatalogue& catalogue_;
    Prompter& prompter_;
    const AppPaths& paths_;
    MainFrame* frame_;
    DataEntryWindow* form_;
    QPointer<LetterCheckWindow> letterCheck_;
    QPointer<SearchPanel> search_;
    QPointer<StatisticsWindow> statistics_;
};

}  // namespace chant

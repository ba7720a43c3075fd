// "Statistics" (object name "Statistics"): the counts of the current chant or of all loaded
// chants (neume types with their liquescent and quilisma forms, details, relative
// positions, letters) as a table, the neume types also as a bar chart, and an export of
// the table as CSV through the save dialog.
#pragma once

#include "analysis/statistics.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace chant {

struct ChantStore;
struct NeumeCatalogue;
class NeumeTypeChart;
class PropertyFilterBar;
class Prompter;

class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    enum class Scope { CurrentChant, AllChants };

    // `exportFolder`: where the save dialog starts the first time.
    StatisticsWindow(const ChantStore& store, const NeumeCatalogue& catalogue,
                     Prompter& prompter, const QString& exportFolder,
                     QWidget* parent = nullptr);

    // Counts the chosen chants again.
    void refresh();
    // The chants changed: counted again once the change is over.
    void chantsChanged();
    // Asks for a file and writes the table to it as CSV. False when cancelled or failed
    // (the user has been told why).
    bool exportCsv();

    Scope scope() const;
    QTableWidget* table() const { return table_; }
    NeumeTypeChart* chart() const { return chart_; }
    QString summary() const;
    const std::vector<StatisticsRow>& rows() const { return rows_; }

private:
    const ChantStore& store_;
    const NeumeCatalogue& catalogue_;
    Prompter& prompter_;
    QString exportFolder_;
    QString lastExport_;
    std::vector<StatisticsRow> rows_;

    QComboBox* scope_ = nullptr;
    PropertyFilterBar* filter_ = nullptr;
    QPushButton* export_ = nullptr;
    QLabel* summary_ = nullptr;
    QTableWidget* table_ = nullptr;
    NeumeTypeChart* chart_ = nullptr;
    QTimer* recount_ = nullptr;
};

}  // namespace chant

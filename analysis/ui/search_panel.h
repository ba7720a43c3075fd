// "Search" (object name "Search"): a search over all loaded chants by text, neumes, contour
// or letters. The results list chant, syllable and an excerpt of the place; moving to a
// result shows its place, Enter or a double click chooses it (see PlaceListView). A query
// that cannot be read shows the reason in the panel.
//
// The index over the chants is built for the first search and again only after the chants
// changed; the excerpts are made only for the rows the list shows.
#pragma once

#include "analysis/search_index.h"
#include "analysis/search_query.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace chant {

class PropertyFilterBar;

struct ChantStore;
struct NeumeCatalogue;
class PlaceListView;

// The matches of one search, one a row; a row's excerpt is made when it is first shown.
class SearchResultModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ChantColumn, SyllableColumn, ExcerptColumn, ColumnCount };

    SearchResultModel(const ChantStore& store, const NeumeCatalogue& catalogue,
                      QObject* parent = nullptr);

    void setHits(const SearchQuery& query, std::vector<SearchHit> hits);
    const SearchHit& hit(int row) const { return hits_[static_cast<size_t>(row)]; }
    // How many excerpts have been made so far.
    qsizetype excerptsMade() const { return made_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const QString& excerpt(int row) const;

    const ChantStore& store_;
    const NeumeCatalogue& catalogue_;
    SearchQuery query_;
    std::vector<SearchHit> hits_;
    mutable std::vector<std::optional<QString>> excerpts_;
    mutable qsizetype made_ = 0;
};

class SearchPanel : public QWidget {
    Q_OBJECT
public:
    SearchPanel(const ChantStore& store, const NeumeCatalogue& catalogue,
                QWidget* parent = nullptr);

    // Runs the query typed in the panel.
    void search();
    // The chants changed: the index is built again for the next search, and the results
    // shown are brought up to date once the change is over.
    void chantsChanged();

    // Puts the keyboard focus into the query, its text selected.
    void focusQuery();

    SearchKind kind() const;
    QLineEdit* queryEdit() const { return query_; }
    PlaceListView* results() const { return results_; }
    const SearchResultModel& resultModel() const { return model_; }
    QString message() const;
    // How many times the index was built.
    int indexBuilds() const { return indexBuilds_; }

signals:
    void placeShown(int chant, int syllable, int neume, int note);
    void placeChosen(int chant, int syllable, int neume, int note);

private:
    void kindChanged();
    void run(const SearchQuery& query);
    void showMessage(const QString& text, bool error);
    void report(int row, bool chosen);

    const ChantStore& store_;
    const NeumeCatalogue& catalogue_;
    SearchIndex index_;
    bool indexCurrent_ = false;
    int indexBuilds_ = 0;
    std::optional<SearchQuery> shownQuery_;  // the query whose results are listed
    SearchResultModel model_;

    QComboBox* kind_ = nullptr;
    QLineEdit* query_ = nullptr;
    QCheckBox* transpose_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QLabel* message_ = nullptr;
    PropertyFilterBar* filter_ = nullptr;
    PlaceListView* results_ = nullptr;
    QTimer* rerun_ = nullptr;
};

}  // namespace chant

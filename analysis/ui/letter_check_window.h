// "Check Letters" (object name "LetterCheck"): every note of the current chant, or of all
// loaded chants, whose letter disagrees with its relative position, one row each: chant,
// syllable (number and text), neume, note, the symbol and the two letters. Moving to a row
// shows its place; Enter or a double click chooses it (see PlaceListView).
#pragma once

#include "analysis/letter_check.h"

#include <QAbstractTableModel>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace chant {

struct ChantStore;
class PlaceListView;

// The rows of the check: one disagreement a row.
class DisagreementModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ChantColumn, SyllableColumn, NeumeColumn, NoteColumn, SymbolColumn,
                  LettersColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // The disagreements and the short names of the chants they lie in (index: chant - 1).
    void setRows(std::vector<LetterDisagreement> rows, QStringList chantNames);
    const LetterDisagreement& row(int row) const { return rows_[static_cast<size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<LetterDisagreement> rows_;
    QStringList chantNames_;
};

class LetterCheckWindow : public QWidget {
    Q_OBJECT
public:
    enum class Scope { CurrentChant, AllChants };

    explicit LetterCheckWindow(const ChantStore& store, QWidget* parent = nullptr);

    // Checks the chosen chants again and fills the list.
    void check();
    // The chants changed: the list is checked again once the change is over.
    void chantsChanged();

    Scope scope() const;
    PlaceListView* list() const { return list_; }
    const DisagreementModel& rows() const { return model_; }
    QString summary() const;

signals:
    // The user moved to a row (shown) or chose it (Enter, double click).
    void placeShown(int chant, int syllable, int neume, int note);
    void placeChosen(int chant, int syllable, int neume, int note);

private:
    void report(int row, bool chosen);

    const ChantStore& store_;
    DisagreementModel model_;
    QComboBox* scope_ = nullptr;
    QPushButton* checkAgain_ = nullptr;
    QLabel* summary_ = nullptr;
    PlaceListView* list_ = nullptr;
    QTimer* recheck_ = nullptr;
};

}  // namespace chant

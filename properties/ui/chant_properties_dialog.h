// Chant > Properties: what scholars record about a chant, its fields in their words
// (Manuscript (siglum), Folio or page, ..., Notes) and the further key/value pairs that
// came in from a file. The folio offers the labels of the chant's facsimile pages.
#pragma once

#include "model/chant_properties.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace chant {

class ChantPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChantPropertiesDialog(QWidget* parent = nullptr);

    // Shows `properties` of the chant named `chantName`, whose facsimile pages have the
    // labels `pageLabels` (offered as the folio).
    void showProperties(const QString& chantName, const ChantProperties& properties,
                        const QStringList& pageLabels);
    // The properties as the dialog shows them: the fields where the chant had them, new
    // ones after them, the further pairs in the table's order.
    ChantProperties editedProperties() const;

private:
    void addPair();
    void removePair();

    ChantProperties shown_;
    std::array<QLineEdit*, kPropertyFieldCount> lines_{};  // nullptr for Folio and Notes
    QComboBox* folio_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QTableWidget* pairs_ = nullptr;
};

// Runs the dialog over `properties`; true when the user pressed OK and changed them.
bool editChantProperties(ChantPropertiesDialog& dialog, const QString& chantName,
                         ChantProperties& properties, const QStringList& pageLabels);

}  // namespace chant

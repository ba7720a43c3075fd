/*
 * Builds the Chant Properties dialog from propertyFields(): an editable combo for the folio, a
 * plain-text box for the notes, a line edit for each other field, and a two-column table of
 * further pairs. showProperties fills these controls and keeps the shown properties in shown_.
 * editedProperties starts from that copy and writes back every field and the table's rows.
 * editChantProperties calls showProperties, runs the dialog, and reports a change only when OK was
 * pressed and the edited properties differ from the given ones.
 */
#include "properties/ui/chant_properties_dialog.h"

#include "properties/ui/object_names.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace chant {

namespace names = objectname::propertiesdialog;

ChantPropertiesDialog::ChantPropertiesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QLatin1String(names::kDialog));
    setWindowTitle(tr("Chant Properties"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // One form row per field, in propertyFields() order, with its caption translated in the
    // "ChantProperties" context.
    for (const PropertyFieldInfo& info : propertyFields()) {
        const QString caption =
            QCoreApplication::translate("ChantProperties", info.caption) + QLatin1Char(':');
        QWidget* field = nullptr;
        if (info.field == PropertyField::Folio) {
            folio_ = new QComboBox;
            folio_->setEditable(true);
            // NoInsert keeps typed folios out of the drop-down, so the list holds only the page
            // labels that showProperties adds.
            folio_->setInsertPolicy(QComboBox::NoInsert);
            folio_->setToolTip(tr("Type the folio or page, or choose the label of a page of "
                                  "the facsimile"));
            field = folio_;
        } else if (info.field == PropertyField::Notes) {
            notes_ = new QPlainTextEdit;
            notes_->setTabChangesFocus(true);
            // The height is fixed at four text lines plus 12 pixels, so the notes box does not
            // grow with the dialog.
            notes_->setFixedHeight(notes_->fontMetrics().lineSpacing() * 4 + 12);
            field = notes_;
        } else {
            auto* line = new QLineEdit;
            line->setMaxLength(kMaxPropertyValueChars);
            // lines_ is indexed by the field's enum value, so the Folio and Notes slots stay
            // nullptr and any code reading lines_ must skip or check them.
            lines_[static_cast<size_t>(info.field)] = line;
            field = line;
        }
        field->setObjectName(names::field(info.key));
        form->addRow(caption, field);
    }
    layout->addLayout(form);

    auto* pairsLabel = new QLabel(tr("Further &pairs (from imported files, or your own):"));
    layout->addWidget(pairsLabel);
    pairs_ = new QTableWidget(0, 2);
    pairs_->setObjectName(QLatin1String(names::kPairs));
    pairs_->setHorizontalHeaderLabels({tr("Key"), tr("Value")});
    pairs_->horizontalHeader()->setStretchLastSection(true);
    // The key column is as wide as the text "manuscript-storage-place" plus 16 pixels.
    pairs_->setColumnWidth(0, pairs_->fontMetrics().horizontalAdvance(
                                  QStringLiteral("manuscript-storage-place")) + 16);
    pairs_->verticalHeader()->setVisible(false);
    // With tab navigation off, Tab leaves the table instead of moving between cells, so the
    // keyboard reaches the pair buttons.
    pairs_->setTabKeyNavigation(false);
    pairs_->setMinimumHeight(pairs_->fontMetrics().lineSpacing() * 6);
    pairsLabel->setBuddy(pairs_);
    layout->addWidget(pairs_, 1);
    auto* pairButtons = new QHBoxLayout;
    auto* add = new QPushButton(tr("&Add Pair"));
    add->setObjectName(QLatin1String(names::kAddPair));
    auto* remove = new QPushButton(tr("&Remove Pair"));
    remove->setObjectName(QLatin1String(names::kRemovePair));
    pairButtons->addWidget(add);
    pairButtons->addWidget(remove);
    pairButtons->addStretch();
    layout->addLayout(pairButtons);
    connect(add, &QPushButton::clicked, this, &ChantPropertiesDialog::addPair);
    connect(remove, &QPushButton::clicked, this, &ChantPropertiesDialog::removePair);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(560, sizeHint().height());
}

void ChantPropertiesDialog::showProperties(const QString& chantName,
                                           const ChantProperties& properties,
                                           const QStringList& pageLabels) {
    // Kept so that editedProperties can start from the properties as shown.
    shown_ = properties;
    setWindowTitle(chantName.isEmpty() ? tr("Chant Properties")
                                       : tr("Chant Properties: %1").arg(chantName));
    for (const PropertyFieldInfo& info : propertyFields()) {
        const QString value = properties.value(info.field);
        // Only the line-edit fields are filled here; the Folio and Notes slots are nullptr and are
        // filled below.
        if (QLineEdit* line = lines_[static_cast<size_t>(info.field)])
            line->setText(value);
    }
    folio_->clear();
    QStringList labels;
    // Blank labels are dropped and repeats are compared after trimming, so " 12r" and "12r" give a
    // single entry.
    for (const QString& label : pageLabels) {
        if (!label.trimmed().isEmpty() && !labels.contains(label.trimmed()))
            labels.append(label.trimmed());
    }
    folio_->addItems(labels);
    // The page whose label the folio is stands chosen; the arrow keys go through the pages.
    const QString folio = properties.value(PropertyField::Folio);
    // findText gives -1 when the folio is not a page label, leaving no item chosen. setEditText
    // runs afterwards so the folio text shows either way, since choosing an item would replace the
    // edit text.
    folio_->setCurrentIndex(folio_->findText(folio));
    folio_->setEditText(folio);
    notes_->setPlainText(properties.value(PropertyField::Notes));
    const std::vector<PropertyEntry> pairs = properties.pairs();
    // Setting zero rows first discards the previous chant's items before the new rows are created.
    pairs_->setRowCount(0);
    pairs_->setRowCount(static_cast<int>(pairs.size()));
    for (size_t i = 0; i < pairs.size(); ++i) {
        pairs_->setItem(static_cast<int>(i), 0, new QTableWidgetItem(pairs[i].key));
        pairs_->setItem(static_cast<int>(i), 1, new QTableWidgetItem(pairs[i].value));
    }
    // lines_[0] is nullptr when the field with enum value 0 is Folio or Notes, and then no focus
    // is set.
    if (QLineEdit* first = lines_[0])
        first->setFocus();
}

ChantProperties ChantPropertiesDialog::editedProperties() const {
    // The result starts as a copy of the shown properties, so anything that set and setPairs do
    // not overwrite stays as it was.
    ChantProperties edited = shown_;
    for (const PropertyFieldInfo& info : propertyFields()) {
        QString value;
        if (info.field == PropertyField::Folio)
            value = folio_->currentText();
        else if (info.field == PropertyField::Notes)
            value = notes_->toPlainText();
        else
            value = lines_[static_cast<size_t>(info.field)]->text();
        // Spaces at the ends of a one-line field are never meant; the notes keep theirs
        // inside but not at the ends either.
        edited.set(info.field, value.trimmed());
    }
    std::vector<PropertyEntry> pairs;
    // A row with a missing item gives empty text. Keys and values are trimmed and cut to
    // kMaxPropertyKeyChars and kMaxPropertyValueChars. Rows with an empty key are still passed to
    // setPairs.
    for (int row = 0; row < pairs_->rowCount(); ++row) {
        const QTableWidgetItem* key = pairs_->item(row, 0);
        const QTableWidgetItem* value = pairs_->item(row, 1);
        pairs.push_back(PropertyEntry{
            key ? key->text().trimmed().left(kMaxPropertyKeyChars) : QString(),
            value ? value->text().trimmed().left(kMaxPropertyValueChars) : QString(), true});
    }
    edited.setPairs(pairs);
    return edited;
}

void ChantPropertiesDialog::addPair() {
    const int row = pairs_->rowCount();
    pairs_->insertRow(row);
    // Both cells get items, so item(row, 0) exists for editItem and the value cell can be edited.
    pairs_->setItem(row, 0, new QTableWidgetItem);
    pairs_->setItem(row, 1, new QTableWidgetItem);
    pairs_->setCurrentCell(row, 0);
    pairs_->setFocus();
    pairs_->editItem(pairs_->item(row, 0));
}

void ChantPropertiesDialog::removePair() {
    // currentRow is -1 when no cell is current, and then nothing is removed.
    const int row = pairs_->currentRow();
    if (row >= 0)
        pairs_->removeRow(row);
}

bool editChantProperties(ChantPropertiesDialog& dialog, const QString& chantName,
                         ChantProperties& properties, const QStringList& pageLabels) {
    dialog.showProperties(chantName, properties, pageLabels);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const ChantProperties edited = dialog.editedProperties();
    // Pressing OK without changing anything returns false, just as Cancel does, so the properties
    // are not written back.
    if (edited == properties)
        return false;
    properties = edited;
    return true;
}

}  // namespace chant

/*
 * Builds three combo boxes, for genre, mode and feast. Each has an "any" item at index 0, followed
 * by the values the chants have. filter() reads the chosen text of each box, with an empty string
 * standing for index 0. offerValuesOf refills the values and keeps any chosen value. filterChanged
 * is emitted only when the user activates an item, not when the lists are refilled.
 */
#include "analysis/ui/property_filter_bar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace chant {

namespace {

QString chosenValue(const QComboBox* list) {
    // Index 0 is the "any" item, which gives an empty string.
    return list->currentIndex() > 0 ? list->currentText() : QString();
}

void offerValues(QComboBox* list, const QStringList& values) {
    const QString chosen = chosenValue(list);
    // Signals are blocked so that removing and re-adding items emits no index changes.
    const QSignalBlocker quiet(list);
    // Removes every item except the "any" item at index 0.
    while (list->count() > 1)
        list->removeItem(1);
    list->addItems(values);
    if (!chosen.isEmpty()) {
        int at = list->findText(chosen);
        // A chosen value that no chant has any more is appended at the end and stays chosen.
        if (at < 0) {
            list->addItem(chosen);
            at = list->count() - 1;
        }
        list->setCurrentIndex(at);
    }
}

}  // namespace

PropertyFilterBar::PropertyFilterBar(const QString& objectNamePrefix, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto addList = [&](const QString& caption, const QString& any, const char* name) {
        auto* label = new QLabel(caption, this);
        auto* list = new QComboBox(this);
        list->setObjectName(objectNamePrefix + QLatin1String(name));
        list->addItem(any);
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        label->setBuddy(list);
        layout->addWidget(label);
        layout->addWidget(list);
        // activated fires only on a user's choice, so offerValues never emits filterChanged.
        connect(list, &QComboBox::activated, this, &PropertyFilterBar::filterChanged);
        return list;
    };
    genre_ = addList(tr("&Genre:"), tr("Any genre"), "Genre");
    mode_ = addList(tr("Mo&de:"), tr("Any mode"), "Mode");
    feast_ = addList(tr("F&east:"), tr("Any feast"), "Feast");
    layout->addStretch();
}

void PropertyFilterBar::offerValuesOf(const std::vector<Chant>& chants) {
    offerValues(genre_, propertyValues(chants, PropertyField::Genre));
    offerValues(mode_, propertyValues(chants, PropertyField::Mode));
    offerValues(feast_, propertyValues(chants, PropertyField::Feast));
}

PropertyFilter PropertyFilterBar::filter() const {
    return PropertyFilter{chosenValue(genre_), chosenValue(mode_), chosenValue(feast_)};
}

}  // namespace chant

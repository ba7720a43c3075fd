// The choice of genre, mode and feast that the statistics of all chants and the search
// keep to: three lists of the values the chants have, each with "Any" first.
#pragma once

#include "properties/property_filter.h"

#include <QWidget>

class QComboBox;

namespace chant {

class PropertyFilterBar : public QWidget {
    Q_OBJECT
public:
    // `objectNamePrefix` names the lists ("StatisticsGenre", "StatisticsMode", ...).
    explicit PropertyFilterBar(const QString& objectNamePrefix, QWidget* parent = nullptr);

    // Lists the values the chants have now, keeping what is chosen where it is still
    // there (a value no chant has any more stays chosen, so that nothing changes under
    // the user's hand).
    void offerValuesOf(const std::vector<Chant>& chants);
    PropertyFilter filter() const;

signals:
    void filterChanged();

private:
    QComboBox* genre_ = nullptr;
    QComboBox* mode_ = nullptr;
    QComboBox* feast_ = nullptr;
};

}  // namespace chant

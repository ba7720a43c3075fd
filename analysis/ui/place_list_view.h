// A list of places in the chants (letter disagreements, search results) with columns. A
// row the user moves to (a click, the arrow keys) is reported as shown; Enter or a double
// click chooses it. Refilling the list after the chants changed keeps the user on the same
// row number without reporting it.
#pragma once

#include <QTreeView>

namespace chant {

class PlaceListView : public QTreeView {
    Q_OBJECT
public:
    explicit PlaceListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // Call around a reset of the model's rows.
    void beginRefill();
    void endRefill();

signals:
    void rowShown(int row);
    void rowChosen(int row);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    int refilling_ = 0;
    int keptRow_ = -1;
    int keptScroll_ = 0;
};

}  // namespace chant

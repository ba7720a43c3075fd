/*
 * Separates the user's moves in the list from the view's own changes. currentRowChanged becomes
 * rowShown only while refilling_ is zero, and activated becomes rowChosen. refilling_ is a
 * counter, so refill pairs and focus-in may nest. Only the outermost pair of beginRefill and
 * endRefill saves and restores the current row and the scroll position.
 */
#include "analysis/ui/place_list_view.h"

#include <QHeaderView>
#include <QScrollBar>

namespace chant {

PlaceListView::PlaceListView(QWidget* parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);  // long lists: no row is measured on its own
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
    connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit rowChosen(index.row());
    });
}

void PlaceListView::setModel(QAbstractItemModel* model) {
    QTreeView::setModel(model);
    // Without a selection model there is no currentRowChanged signal to connect to.
    if (!selectionModel())
        return;
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (refilling_ == 0 && current.isValid())
                    emit rowShown(current.row());
            });
}

void PlaceListView::focusInEvent(QFocusEvent* event) {
    // Coming into the list makes its first row current when none is; that is no move of
    // the user's to a place.
    ++refilling_;
    QTreeView::focusInEvent(event);
    --refilling_;
}

void PlaceListView::beginRefill() {
    // Only the outermost beginRefill saves the row and the scroll position; nested calls only
    // raise the counter.
    if (refilling_++ > 0)
        return;
    keptRow_ = currentIndex().isValid() ? currentIndex().row() : -1;
    keptScroll_ = verticalScrollBar()->value();
}

void PlaceListView::endRefill() {
    if (--refilling_ > 0)
        return;
    // The counter stays raised while the row is restored, so setting the current index emits no
    // rowShown.
    ++refilling_;
    QAbstractItemModel* rows = model();
    if (rows && keptRow_ >= 0 && rows->rowCount() > 0) {
        // If the list shrank, the kept row is clamped to the last row: row 7 in a list that now
        // has 5 rows becomes row 4.
        const QModelIndex kept = rows->index(qMin(keptRow_, rows->rowCount() - 1), 0);
        selectionModel()->setCurrentIndex(
            kept, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    verticalScrollBar()->setValue(keptScroll_);
    --refilling_;
}

}  // namespace chant

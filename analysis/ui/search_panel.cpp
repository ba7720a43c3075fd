/*
 * Runs searches of four kinds over the chants and lists the hits. search() parses the typed query.
 * On success, run() rebuilds the SearchIndex if the chants changed, searches, drops hits outside
 * the genre, mode and feast filter, and passes the hits to SearchResultModel. The model makes each
 * row's excerpt the first time it is needed and keeps it. chantsChanged marks the index as out of
 * date and, if a query is shown, starts a zero-interval timer that reruns the query while keeping
 * the user's row. Moving to a row or choosing it emits the hit's first place.
 */
#include "analysis/ui/property_filter_bar.h"
#include "analysis/ui/search_panel.h"

#include "analysis/ui/object_names.h"
#include "analysis/ui/place_list_view.h"
#include "model/records.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

namespace chant {

namespace {

// The order matches the items of the kind list; kind() maps the current index back through this
// array.
constexpr SearchKind kKinds[] = {SearchKind::Text, SearchKind::Neumes, SearchKind::Contour,
                                 SearchKind::Letters};

// Each kind as the list of kinds names it.
QString kindCaption(SearchKind kind) {
    switch (kind) {
    case SearchKind::Text:
        return QCoreApplication::translate("chant::SearchPanel", "Text");
    case SearchKind::Neumes:
        return QCoreApplication::translate("chant::SearchPanel", "Neumes");
    case SearchKind::Contour:
        return QCoreApplication::translate("chant::SearchPanel", "Contour");
    case SearchKind::Letters:
        return QCoreApplication::translate("chant::SearchPanel", "Letters");
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

// What to type for each kind, shown in the empty query box.
QString example(SearchKind kind) {
    switch (kind) {
    case SearchKind::Text:
        return QCoreApplication::translate("chant::SearchPanel", "text, e.g. kyrie eleison");
    case SearchKind::Neumes:
        return QCoreApplication::translate("chant::SearchPanel",
                                           "neume names, * for any one: pes * clivis");
    case SearchKind::Contour:
        return QCoreApplication::translate("chant::SearchPanel",
                                           "relative positions, * for any one note: + + -");
    case SearchKind::Letters:
        return QCoreApplication::translate("chant::SearchPanel", "letters a to p: fgf");
    }
    return {};
}

QString capitalised(QString text) {
    // Upper-cases only the first character, so "abc" becomes "Abc".
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace

// ---- SearchResultModel ----

SearchResultModel::SearchResultModel(const ChantStore& store, const NeumeCatalogue& catalogue,
                                     QObject* parent)
    : QAbstractTableModel(parent), store_(store), catalogue_(catalogue) {}

void SearchResultModel::setHits(const SearchQuery& query, std::vector<SearchHit> hits) {
    beginResetModel();
    query_ = query;
    hits_ = std::move(hits);
    // One empty slot per hit; excerpt() fills the slots on demand.
    excerpts_.assign(hits_.size(), std::nullopt);
    // made_ counts the excerpts made since the last setHits.
    made_ = 0;
    endResetModel();
}

int SearchResultModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(hits_.size());
}

int SearchResultModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

const QString& SearchResultModel::excerpt(int row) const {
    // This const method assigns to excerpts_ and made_, so they must be mutable. row must be in
    // range, because the vector is indexed without a check.
    std::optional<QString>& slot = excerpts_[static_cast<size_t>(row)];
    if (!slot) {
        slot = searchExcerpt(store_, catalogue_, query_, hit(row));
        ++made_;
    }
    return *slot;
}

QVariant SearchResultModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::ToolTipRole) {
        // A tooltip is read as markup when it looks like it: the texts are shown as typed.
        return QStringLiteral("<span>%1</span>")
            .arg(data(index, Qt::DisplayRole).toString().toHtmlEscaped());
    }
    if (role != Qt::DisplayRole)
        return {};
    const SearchHit& h = hit(index.row());
    switch (index.column()) {
    case ChantColumn: {
        // A hit whose chant is no longer in the store shows its number with an empty name.
        const QString name = store_.hasChant(h.chant) ? store_.chant(h.chant).shortName
                                                       : QString();
        return QStringLiteral("%1 %2").arg(h.chant).arg(name);
    }
    case SyllableColumn: {
        QString text;
        // The syllable text is looked up only when both the chant and the syllable still exist;
        // otherwise only the number is shown.
        if (store_.hasChant(h.chant) && store_.chant(h.chant).hasSyllable(h.first.syllable))
            text = store_.chant(h.chant).syllable(h.first.syllable).text;
        return QStringLiteral("%1 %2").arg(h.first.syllable).arg(text);
    }
    case ExcerptColumn:
        // Only this column costs work, and only for the rows that are actually asked for.
        return excerpt(index.row());
    default:
        return {};
    }
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation,
                                       int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const kHeaders[ColumnCount] = {
        QT_TR_NOOP("Chant"), QT_TR_NOOP("Syllable"), QT_TR_NOOP("Excerpt")};
    return section >= 0 && section < ColumnCount ? tr(kHeaders[section]) : QVariant();
}

// ---- SearchPanel ----

SearchPanel::SearchPanel(const ChantStore& store, const NeumeCatalogue& catalogue,
                         QWidget* parent)
    : QWidget(parent), store_(store), catalogue_(catalogue), model_(store, catalogue) {
    setObjectName(QLatin1String(objectname::search::kWindow));
    setWindowTitle(tr("Search"));

    kind_ = new QComboBox(this);
    kind_->setObjectName(QLatin1String(objectname::search::kKind));
    // Items are added in kKinds order, which kind() relies on.
    for (SearchKind kind : kKinds)
        kind_->addItem(kindCaption(kind));
    auto* kindLabel = new QLabel(tr("Search &by:"), this);
    kindLabel->setBuddy(kind_);
    query_ = new QLineEdit(this);
    query_->setObjectName(QLatin1String(objectname::search::kQuery));
    query_->setClearButtonEnabled(true);
    auto* queryLabel = new QLabel(tr("&Query:"), this);
    queryLabel->setBuddy(query_);
    transpose_ = new QCheckBox(tr("&Transposed"), this);
    transpose_->setObjectName(QLatin1String(objectname::search::kTransposed));
    transpose_->setToolTip(tr("The same intervals at any pitch: fgf also finds cdc"));
    searchButton_ = new QPushButton(tr("Sea&rch"), this);
    searchButton_->setObjectName(QLatin1String(objectname::search::kSearchButton));
    filter_ = new PropertyFilterBar(QLatin1String(objectname::search::kFilterPrefix), this);
    filter_->setToolTip(tr("Search only the chants of this genre, mode and feast"));
    // The lists are filled before any search, so they offer values at once.
    filter_->offerValuesOf(store_.chants);
    message_ = new QLabel(this);
    message_->setObjectName(QLatin1String(objectname::search::kMessage));
    message_->setTextFormat(Qt::PlainText);  // it quotes what was typed
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    results_ = new PlaceListView(this);
    results_->setObjectName(QLatin1String(objectname::search::kResults));
    results_->setModel(&model_);
    // Widths are measured in digit widths; the excerpt column is last and stretches.
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    results_->header()->resizeSection(SearchResultModel::ChantColumn, 16 * digit);
    results_->header()->resizeSection(SearchResultModel::SyllableColumn, 12 * digit);

    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(kind_);
    kindRow->addWidget(transpose_);
    kindRow->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(kindLabel, 0, 0);
    grid->addLayout(kindRow, 0, 1);
    grid->addWidget(queryLabel, 1, 0);
    grid->addWidget(query_, 1, 1);
    grid->addWidget(searchButton_, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(filter_);
    layout->addWidget(message_);
    layout->addWidget(results_);

    rerun_ = new QTimer(this);
    rerun_->setSingleShot(true);
    rerun_->setInterval(0);
    // A rerun only repeats a query that parsed. The refill pair keeps the user's row number and
    // emits no rowShown.
    connect(rerun_, &QTimer::timeout, this, [this] {
        if (!shownQuery_)
            return;
        results_->beginRefill();
        run(*shownQuery_);
        results_->endRefill();
    });
    // This signal also fires for changes made in code; kindChanged only updates the Transposed box
    // and the placeholder.
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { kindChanged(); });
    connect(query_, &QLineEdit::returnPressed, this, &SearchPanel::search);
    // A filter change reruns the shown query at once, without the refill pair. With no shown
    // query, nothing happens until the next search.
    connect(filter_, &PropertyFilterBar::filterChanged, this, [this] {
        if (shownQuery_)
            run(*shownQuery_);
    });
    connect(searchButton_, &QPushButton::clicked, this, &SearchPanel::search);
    connect(results_, &PlaceListView::rowShown, this, [this](int row) { report(row, false); });
    connect(results_, &PlaceListView::rowChosen, this, [this](int row) { report(row, true); });
    setTabOrder(kind_, transpose_);
    setTabOrder(transpose_, query_);
    setTabOrder(query_, searchButton_);
    setTabOrder(searchButton_, results_);
    // Called once so that the placeholder and the Transposed box match the first kind.
    kindChanged();
    resize(64 * digit, 22 * fontMetrics().height());
}

SearchKind SearchPanel::kind() const {
    const int i = kind_->currentIndex();
    // -1 (no item) falls back to Text.
    return i >= 0 && i < int(std::size(kKinds)) ? kKinds[i] : SearchKind::Text;
}

QString SearchPanel::message() const { return message_->text(); }

void SearchPanel::kindChanged() {
    transpose_->setEnabled(kind() == SearchKind::Letters);
    query_->setPlaceholderText(example(kind()));
}

void SearchPanel::focusQuery() {
    query_->setFocus(Qt::OtherFocusReason);
    query_->selectAll();
}

void SearchPanel::search() {
    QString error;
    const std::optional<SearchQuery> query = parseSearchQuery(
        kind(), query_->text(), catalogue_,
        kind() == SearchKind::Letters && transpose_->isChecked(), &error);
    if (!query) {
        // No results of an earlier query stay listed under the message.
        shownQuery_.reset();
        model_.setHits(SearchQuery{}, {});
        // The parser's error text gets a capital first letter and a full stop.
        showMessage(capitalised(error) + QLatin1Char('.'), true);
        return;
    }
    shownQuery_ = query;
    run(*query);
}

void SearchPanel::run(const SearchQuery& query) {
    // A direct run cancels a pending rerun, which would only repeat it.
    rerun_->stop();
    // The index is rebuilt lazily, at most once after each chant change; indexBuilds_ counts the
    // builds.
    if (!indexCurrent_) {
        index_ = SearchIndex(store_);
        indexCurrent_ = true;
        ++indexBuilds_;
    }
    std::vector<SearchHit> hits = index_.search(query);
    // An empty filter keeps every hit. Otherwise, hits whose chant is gone from the store are
    // dropped along with those the filter rejects.
    if (const PropertyFilter filter = filter_->filter(); !filter.isEmpty())
        std::erase_if(hits, [&](const SearchHit& hit) {
            return !store_.hasChant(hit.chant) || !filter.keeps(store_.chant(hit.chant));
        });
    // The count is taken before the hits are moved into the model.
    const size_t count = hits.size();
    model_.setHits(query, std::move(hits));
    if (count == 0)
        showMessage(tr("No match."), false);
    else
        showMessage(count == 1 ? tr("1 match.")
                               : tr("%1 matches.").arg(count),
                    false);
}

void SearchPanel::chantsChanged() {
    indexCurrent_ = false;
    // The filter lists are refilled at once and keep their choice; the search itself waits for the
    // timer.
    filter_->offerValuesOf(store_.chants);
    if (shownQuery_)
        rerun_->start();
}

void SearchPanel::showMessage(const QString& text, bool error) {
    message_->setText(text);
    QPalette palette = message_->palette();
    // Errors are shown in a darkened red, and other messages in the panel's own text colour, which
    // resets the colour an earlier error left.
    palette.setColor(QPalette::WindowText,
                     error ? QColor(Qt::red).darker(130) : this->palette().color(QPalette::WindowText));
    message_->setPalette(palette);
}

void SearchPanel::report(int row, bool chosen) {
    // A row the view reports can be stale, and hit() is looked up by index.
    if (row < 0 || row >= model_.rowCount())
        return;
    const SearchHit& h = model_.hit(row);
    if (chosen)
        emit placeChosen(h.chant, h.first.syllable, h.first.neume, h.first.note);
    else
        emit placeShown(h.chant, h.first.syllable, h.first.neume, h.first.note);
}

}  // namespace chant

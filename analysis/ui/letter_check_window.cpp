/*
 * Runs the letter check and shows its result in a list. check() checks the current chant or every
 * chant in the store, passes the disagreements and the chants' short names to DisagreementModel,
 * and writes a one-line summary. DisagreementModel turns each disagreement into six display
 * columns and an escaped tooltip. A change of the chants only starts a zero-interval single-shot
 * timer. When the timer fires, check() runs between the list's beginRefill and endRefill, so the
 * user stays on the same row number and no move is reported. Moving to a row or choosing it emits
 * that row's chant, syllable, neume and note.
 */
#include "analysis/ui/letter_check_window.h"

#include "analysis/ui/object_names.h"
#include "analysis/ui/place_list_view.h"
#include "model/records.h"
#include "model/vocabularies.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace chant {

// ---- DisagreementModel ----

void DisagreementModel::setRows(std::vector<LetterDisagreement> rows, QStringList chantNames) {
    // The reset spans both assignments, so a view never pairs the new rows with the old names or
    // reads a row count that is out of date.
    beginResetModel();
    rows_ = std::move(rows);
    chantNames_ = std::move(chantNames);
    endResetModel();
}

// The table is flat: only the invisible root has rows, and any valid parent has none.
int DisagreementModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DisagreementModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DisagreementModel::data(const QModelIndex& index, int role) const {
    // The row test also protects row(), which indexes rows_ without a bounds check.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Only the short neume, note and symbol columns are centred; the chant, syllable and letters
    // columns keep the view's default alignment.
    if (role == Qt::TextAlignmentRole && index.column() != ChantColumn &&
        index.column() != SyllableColumn && index.column() != LettersColumn)
        return int(Qt::AlignCenter);
    // The tooltip is the cell's display text, escaped and wrapped in a span; for example a<b
    // becomes <span>a&lt;b</span>.
    if (role == Qt::ToolTipRole) {
        // A tooltip is read as markup when it looks like it: the texts are shown as typed.
        return QStringLiteral("<span>%1</span>")
            .arg(data(index, Qt::DisplayRole).toString().toHtmlEscaped());
    }
    if (role != Qt::DisplayRole)
        return {};
    const LetterDisagreement& d = row(index.row());
    switch (index.column()) {
    case ChantColumn:
        // Chants are counted from 1 but chantNames_ from 0. value() gives an empty string for an
        // index outside the list, so chant 3 named Gloria reads "3 Gloria" and a chant with no
        // name reads "3 ".
        return QStringLiteral("%1 %2").arg(d.chant).arg(chantNames_.value(d.chant - 1));
    case SyllableColumn:
        return QStringLiteral("%1 %2").arg(d.place.syllable).arg(d.syllableText);
    case NeumeColumn:
        return d.place.neume;
    case NoteColumn:
        return d.place.note;
    case SymbolColumn:
        return relPosSymbol(d.relPos);
    case LettersColumn:
        // Both letters are single Latin-1 characters; a previous 'f' and a letter 'g' read "f then
        // g".
        return tr("%1 then %2").arg(QString(QChar::fromLatin1(d.previousLetter)),
                                    QString(QChar::fromLatin1(d.letter)));
    default:
        return {};
    }
}

QVariant DisagreementModel::headerData(int section, Qt::Orientation orientation,
                                       int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // QT_TR_NOOP only marks the strings for translation. tr() translates them each time a header
    // is requested. The array has exactly one entry for each column, because ColumnCount is the
    // enum's last value.
    static const char* const kHeaders[ColumnCount] = {
        QT_TR_NOOP("Chant"), QT_TR_NOOP("Syllable"), QT_TR_NOOP("Neume"),
        QT_TR_NOOP("Note"),  QT_TR_NOOP("Symbol"),   QT_TR_NOOP("Letters")};
    return section >= 0 && section < ColumnCount ? tr(kHeaders[section]) : QVariant();
}

// ---- LetterCheckWindow ----

LetterCheckWindow::LetterCheckWindow(const ChantStore& store, QWidget* parent)
    : QWidget(parent), store_(store) {
    setObjectName(QLatin1String(objectname::lettercheck::kWindow));
    setWindowTitle(tr("Check Letters"));

    auto* scopeLabel = new QLabel(tr("Chan&ts:"), this);
    scope_ = new QComboBox(this);
    scope_->setObjectName(QLatin1String(objectname::lettercheck::kScope));
    scope_->addItem(tr("Current chant"));
    scope_->addItem(tr("All chants"));
    scopeLabel->setBuddy(scope_);
    checkAgain_ = new QPushButton(tr("Check &Again"), this);
    checkAgain_->setObjectName(QLatin1String(objectname::lettercheck::kCheckAgain));
    summary_ = new QLabel(this);
    summary_->setObjectName(QLatin1String(objectname::lettercheck::kSummary));
    summary_->setTextFormat(Qt::PlainText);  // chant names are the user's, never markup
    summary_->setWordWrap(true);             // a longer translation goes on a second line

    list_ = new PlaceListView(this);
    list_->setObjectName(QLatin1String(objectname::lettercheck::kDisagreements));
    list_->setModel(&model_);
    // Column widths are measured in widths of the digit 0, so they grow with the font. The six
    // figures follow the Column order; for example the chant column is 14 digits wide.
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int widths[] = {14, 12, 7, 6, 7, 10};
    for (int c = 0; c < DisagreementModel::ColumnCount; ++c)
        list_->header()->resizeSection(c, widths[c] * digit);

    auto* top = new QHBoxLayout;
    top->addWidget(scopeLabel);
    top->addWidget(scope_);
    top->addWidget(checkAgain_);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(summary_);
    layout->addWidget(list_);

    // Because the timer is single-shot with interval 0, several chantsChanged calls in one pass of
    // the event loop lead to a single check once control returns to the loop.
    recheck_ = new QTimer(this);
    recheck_->setSingleShot(true);
    recheck_->setInterval(0);
    // Only checks started by this timer are wrapped in beginRefill and endRefill. Checks the user
    // starts (changing the scope, Check Again) are not wrapped, so their reset leaves the current
    // row to the view.
    connect(recheck_, &QTimer::timeout, this, [this] {
        list_->beginRefill();
        check();
        list_->endRefill();
    });
    // activated fires only when the user picks an item, so setting the index in code does not
    // start a check.
    connect(scope_, &QComboBox::activated, this, [this] { check(); });
    connect(checkAgain_, &QPushButton::clicked, this, [this] { check(); });
    connect(list_, &PlaceListView::rowShown, this, [this](int row) { report(row, false); });
    connect(list_, &PlaceListView::rowChosen, this, [this](int row) { report(row, true); });
    // The starting size is 64 digits wide and 22 text lines high.
    resize(64 * digit, 22 * fontMetrics().height());
}

LetterCheckWindow::Scope LetterCheckWindow::scope() const {
    // Index 1 is "All chants", the second item added. Any other index counts as the current chant,
    // including -1 for no item.
    return scope_->currentIndex() == 1 ? Scope::AllChants : Scope::CurrentChant;
}

QString LetterCheckWindow::summary() const { return summary_->text(); }

void LetterCheckWindow::check() {
    // Stopping a pending recheck keeps a direct call from being followed by a second check of the
    // same chants.
    recheck_->stop();
    // When no chant is current, result stays default-constructed and where stays empty, and the
    // list is still emptied below.
    LetterCheck result;
    QString where;
    if (scope() == Scope::AllChants) {
        result = checkAllLetters(store_);
        where = store_.chantCount() == 1 ? tr("1 chant") : tr("%1 chants").arg(store_.chantCount());
    } else if (const Chant* chant = store_.current()) {
        result = checkChantLetters(*chant, store_.currentChant);
        where = tr("Chant %1 \"%2\"").arg(QString::number(store_.currentChant), chant->shortName);
    }
    // The names cover every chant whatever the scope, because the model looks up a row's name by
    // its chant number.
    QStringList names;
    names.reserve(store_.chantCount());
    for (const Chant& chant : store_.chants)
        names << chant.shortName;
    // The count is taken before the vector is moved into the model.
    const size_t found = result.disagreements.size();
    model_.setRows(std::move(result.disagreements), std::move(names));
    // where is empty only when the current-chant scope finds no current chant.
    if (where.isEmpty()) {
        summary_->setText(tr("No chant is current."));
        return;
    }
    // The summary reads: the place, the letter count text, then the number of disagreements, using
    // the singular form for exactly 1.
    summary_->setText(tr("%1: %2, %3")
                          .arg(where, letterCountText(result.count),
                               found == 1 ? tr("1 disagreement") : tr("%1 disagreements").arg(found)));
}

// This only starts the timer, so the check runs after control returns to the event loop.
void LetterCheckWindow::chantsChanged() { recheck_->start(); }

void LetterCheckWindow::report(int row, bool chosen) {
    // A row the view reports can be stale, and row() does not check its index.
    if (row < 0 || row >= model_.rowCount())
        return;
    const LetterDisagreement& d = model_.row(row);
    if (chosen)
        emit placeChosen(d.chant, d.place.syllable, d.place.neume, d.place.note);
    else
        emit placeShown(d.chant, d.place.syllable, d.place.neume, d.place.note);
}

}  // namespace chant

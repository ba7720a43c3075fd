/*
 * Counts neume types, details and letters for the current chant, or for the loaded chants a
 * property filter lets through, and shows them as a table and a neume-type bar chart. It can also
 * write the table to a CSV file. The constructor builds the widgets and connects the scope box,
 * the filter bar and the export button to refresh or exportCsv. chantsChanged only starts a
 * zero-interval single-shot timer, so several changes in a row lead to one refresh once control
 * returns to the event loop. refresh keeps the counted rows in rows_, and exportCsv writes exactly
 * those rows, so nothing can be exported before a count.
 */
#include "analysis/ui/statistics_window.h"

#include "analysis/statistics_export.h"
#include "analysis/ui/neume_type_chart.h"
#include "analysis/ui/object_names.h"
#include "analysis/ui/property_filter_bar.h"
#include "catalogue/neume_catalogue.h"
#include "model/prompter.h"
#include "model/records.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace chant {

namespace {

// The words of the statistics' rows, marked for translation: the table shows them in the
// interface's language, the rows and the CSV file keep them in English. Names from the
// catalogue (neume types, details) are shown as they are.
[[maybe_unused]] const char* const kRowWords[] = {
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "totals"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "chants"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "syllables"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "neumes"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "notes"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "lettered notes"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "neume type"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "liquescent"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "quilisma"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "detail"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "named detail"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "note mark"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "relative position"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "(no type)"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "(other length text)"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "(unknown named detail)"),
    QT_TRANSLATE_NOOP("chant::StatisticsWindow", "(other)"),
};

// Looks the stored English word up in this class's translation context, so the words listed in
// kRowWords appear translated; a word with no translation, such as a catalogue name, comes back
// unchanged.
QString shownWord(const QString& word) {
    return QCoreApplication::translate("chant::StatisticsWindow", word.toUtf8().constData());
}

}  // namespace

StatisticsWindow::StatisticsWindow(const ChantStore& store, const NeumeCatalogue& catalogue,
                                   Prompter& prompter, const QString& exportFolder,
                                   QWidget* parent)
    : QWidget(parent),
      store_(store),
      catalogue_(catalogue),
      prompter_(prompter),
      exportFolder_(exportFolder) {
    setObjectName(QLatin1String(objectname::statistics::kWindow));
    setWindowTitle(tr("Statistics"));

    // The & gives Alt+O, which setBuddy passes on to the scope box.
    auto* scopeLabel = new QLabel(tr("C&ount:"), this);
    scope_ = new QComboBox(this);
    scope_->setObjectName(QLatin1String(objectname::statistics::kScope));
    // scope() depends on this order: index 0 is the current chant, index 1 all chants.
    scope_->addItem(tr("Current chant"));
    scope_->addItem(tr("All chants"));
    scopeLabel->setBuddy(scope_);
    export_ = new QPushButton(tr("Ex&port CSV..."), this);
    export_->setObjectName(QLatin1String(objectname::statistics::kExportCsv));
    filter_ = new PropertyFilterBar(QLatin1String(objectname::statistics::kFilterPrefix), this);
    filter_->setToolTip(tr("Count only the chants of this genre, mode and feast"));
    summary_ = new QLabel(this);
    summary_->setObjectName(QLatin1String(objectname::statistics::kSummary));
    summary_->setTextFormat(Qt::PlainText);  // chant names are the user's, never markup

    table_ = new QTableWidget(0, 3, this);
    table_->setObjectName(QLatin1String(objectname::statistics::kTable));
    table_->setHorizontalHeaderLabels(
        {tr("Section"), tr("Name"), tr("Count")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(true);
    // A few hundred rows at most: the columns fit their contents, the names take the rest.
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    // The chart has no parent until setWidget gives it to the scroll area, which then owns it;
    // setWidgetResizable lets it grow with the area.
    chart_ = new NeumeTypeChart;
    auto* chartArea = new QScrollArea;
    chartArea->setObjectName(QLatin1String(objectname::statistics::kChartArea));
    chartArea->setWidgetResizable(true);
    chartArea->setWidget(chart_);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(table_);
    split->addWidget(chartArea);
    // Neither the table nor the chart can be dragged down to zero width.
    split->setChildrenCollapsible(false);

    auto* top = new QHBoxLayout;
    top->addWidget(scopeLabel);
    top->addWidget(scope_);
    top->addSpacing(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 2);
    top->addWidget(filter_, 1);
    top->addWidget(export_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(summary_);
    layout->addWidget(split, 1);

    // A single shot with interval 0 fires once the event loop runs again; further start() calls
    // before then restart the same timer and so add no extra refresh.
    recount_ = new QTimer(this);
    recount_->setSingleShot(true);
    recount_->setInterval(0);
    connect(recount_, &QTimer::timeout, this, &StatisticsWindow::refresh);
    // activated comes only from the user's choice in the box, not from the index being set in
    // code.
    connect(scope_, &QComboBox::activated, this, [this] { refresh(); });
    connect(filter_, &PropertyFilterBar::filterChanged, this, [this] { refresh(); });
    connect(export_, &QPushButton::clicked, this, [this] { exportCsv(); });

    // All sizes are in digit widths and line heights: with 8-pixel digits the splitter starts at
    // 352 and 320 pixels and the window 720 pixels wide.
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    split->setSizes({44 * digit, 40 * digit});
    resize(90 * digit, 26 * fontMetrics().height());
}

StatisticsWindow::Scope StatisticsWindow::scope() const {
    // Any index other than 1 means the current chant, including -1 of an empty box.
    return scope_->currentIndex() == 1 ? Scope::AllChants : Scope::CurrentChant;
}

QString StatisticsWindow::summary() const { return summary_->text(); }

void StatisticsWindow::refresh() {
    // This call counts now, so a pending timeout is stopped; otherwise it would count a second
    // time.
    recount_->stop();
    ChantStatistics counts;
    QString where;
    // The filter bar gets the loaded chants even in current-chant scope, where it is disabled
    // because it does not apply.
    filter_->offerValuesOf(store_.chants);
    filter_->setEnabled(scope() == Scope::AllChants);
    if (scope() == Scope::AllChants) {
        const PropertyFilter filter = filter_->filter();
        counts = collectionStatistics(store_, catalogue_, filter);
        where = filter.isEmpty() ? tr("All chants")
                                 : tr("%1 of %2 chants").arg(counts.chants).arg(store_.chantCount());
    } else if (const Chant* chant = store_.current()) {
        counts = chantStatistics(*chant, catalogue_);
        where = tr("Chant %1 \"%2\"")
                    .arg(QString::number(store_.currentChant), chant->shortName);
    }
    // where stays empty only in current-chant scope with no current chant; rows_ is then emptied,
    // which clears the table and disables the export.
    if (where.isEmpty()) {
        rows_.clear();
        summary_->setText(tr("No chant is current."));
    } else {
        rows_ = statisticsRows(counts, catalogue_);
        summary_->setText(tr("%1: %2 syllables, %3 neumes, %4 notes")
                              .arg(where, QString::number(counts.syllables),
                                   QString::number(counts.neumes),
                                   QString::number(counts.notes)));
    }
    // Export is offered only while there are rows, matching the check at the top of exportCsv.
    export_->setEnabled(!rows_.empty());

    // setRowCount trims or extends the table to the new count, and setItem replaces the items left
    // from the last count.
    table_->setRowCount(static_cast<int>(rows_.size()));
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const StatisticsRow& row = rows_[static_cast<size_t>(r)];
        table_->setItem(r, 0, new QTableWidgetItem(shownWord(row.section)));
        table_->setItem(r, 1, new QTableWidgetItem(shownWord(row.name)));
        auto* count = new QTableWidgetItem(QString::number(row.count));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(r, 2, count);
    }

    // Bar t is neume type t, from 1 upward, even at a count of 0; slot 0 holds the neumes with no
    // type, added last and only when there are some. E.g. types {5, 3, 0} give bars for type 1 (3)
    // and type 2 (0), then "(no type)" with 5.
    std::vector<NeumeTypeChart::Bar> bars;
    for (size_t t = 1; t < counts.types.size(); ++t)
        bars.push_back({catalogue_.neumeName(static_cast<int>(t)), counts.types[t].count});
    if (!counts.types.empty() && counts.types[0].count > 0)
        bars.push_back({tr("(no type)"), counts.types[0].count});
    chart_->setBars(std::move(bars));
}

// Only schedules a refresh, so a run of changes is counted once.
void StatisticsWindow::chantsChanged() { recount_->start(); }

bool StatisticsWindow::exportCsv() {
    // Nothing to write before the first count or while no chant is current.
    if (rows_.empty())
        return false;
    // Apart from the chant files' dialog, so that Save As does not offer the CSV file's
    // name for the chants.
    const std::optional<QString> chosen = prompter_.chooseFile(
        {FileRequest::Purpose::Save, prompter_.dialog().title, exportFolder_, kCsvFileFilter,
         lastExport_.isEmpty() ? QDir(exportFolder_).filePath(QStringLiteral("statistics.csv"))
                               : lastExport_});
    if (!chosen)
        return false;
    const QString path = csvFileName(*chosen);
    if (path.isEmpty())
        return false;
    // Remembered before writing, so the same name is suggested next time even if this write fails.
    lastExport_ = path;
    QString error;
    // On failure the user sees the error text from writeStatisticsCsv, and the caller gets false.
    if (!writeStatisticsCsv(path, rows_, &error)) {
        prompter_.message(tr("The statistics could not be saved.\n%1").arg(error),
                          Buttons::Ok);
        return false;
    }
    return true;
}

}  // namespace chant

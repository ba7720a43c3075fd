/*
 * Draws a horizontal bar chart with one row per Bar. Each row has the name, right-aligned in a
 * column as wide as the widest name, then the bar, then the count. Bars are scaled so that the
 * largest count fills the room left between the name column and the count column. All layout
 * figures are recomputed from the bars and the font on every call. setBars replaces the bars and
 * asks for a new layout and a repaint.
 */
#include "analysis/ui/neume_type_chart.h"

#include "analysis/ui/object_names.h"

#include <QPainter>

#include <algorithm>

namespace chant {

namespace {

constexpr int kMargin = 6;
constexpr int kGap = 6;           // between the name, the bar and the count
constexpr int kMinimumBar = 120;  // the room a bar gets at least

}  // namespace

NeumeTypeChart::NeumeTypeChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(objectname::statistics::kChart));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void NeumeTypeChart::setBars(std::vector<Bar> bars) {
    bars_ = std::move(bars);
    // updateGeometry is needed because both size hints depend on the names, the counts and the
    // number of bars.
    updateGeometry();
    update();
}

int NeumeTypeChart::rowHeight() const { return fontMetrics().height() + 4; }

int NeumeTypeChart::nameWidth() const {
    int width = 0;
    for (const Bar& bar : bars_)
        width = std::max(width, fontMetrics().horizontalAdvance(bar.name));
    return width;
}

int NeumeTypeChart::countWidth() const {
    qint64 largest = 0;
    for (const Bar& bar : bars_)
        largest = std::max(largest, bar.count);
    return fontMetrics().horizontalAdvance(QString::number(largest));
}

QSize NeumeTypeChart::sizeHint() const {
    // The preferred width leaves room for three minimum bars; minimumSizeHint leaves room for one.
    return {2 * kMargin + nameWidth() + 2 * kGap + 3 * kMinimumBar + countWidth(),
            2 * kMargin + static_cast<int>(bars_.size()) * rowHeight()};
}

QSize NeumeTypeChart::minimumSizeHint() const {
    return {2 * kMargin + nameWidth() + 2 * kGap + kMinimumBar + countWidth(),
            2 * kMargin + static_cast<int>(bars_.size()) * rowHeight()};
}

QRect NeumeTypeChart::barRect(int index) const {
    if (index < 0 || index >= static_cast<int>(bars_.size()))
        return {};
    qint64 largest = 0;
    for (const Bar& bar : bars_)
        largest = std::max(largest, bar.count);
    const int left = kMargin + nameWidth() + kGap;
    // room is at least 1, so a narrow widget never gets zero or negative room for the bars.
    const int room = std::max(1, width() - left - kGap - countWidth() - kMargin);
    const qint64 count = bars_[static_cast<size_t>(index)].count;
    // Lengths are rounded to the nearest pixel. With a largest count of 40, a count of 10 and a
    // room of 200, the bar is 50 pixels. If every count is 0, every bar has length 0.
    const int length =
        largest > 0 ? static_cast<int>((static_cast<double>(count) / largest) * room + 0.5) : 0;
    const int top = kMargin + index * rowHeight();
    // The bar is inset 2 pixels at the top and bottom of its row, so bars in adjacent rows do not
    // touch.
    return {left, top + 2, length, rowHeight() - 4};
}

void NeumeTypeChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor text = palette().color(QPalette::Text);
    const QColor fill = palette().color(QPalette::Highlight);
    const int left = kMargin + nameWidth() + kGap;
    for (int i = 0; i < static_cast<int>(bars_.size()); ++i) {
        const Bar& bar = bars_[static_cast<size_t>(i)];
        const QRect row(kMargin, kMargin + i * rowHeight(), width() - 2 * kMargin, rowHeight());
        painter.setPen(text);
        painter.drawText(QRect(row.left(), row.top(), nameWidth(), row.height()),
                         Qt::AlignRight | Qt::AlignVCenter, bar.name);
        const QRect barArea = barRect(i);
        // A zero-length bar is not filled, and its count is drawn just after the name column.
        if (barArea.width() > 0)
            painter.fillRect(barArea, fill);
        painter.setPen(text);
        painter.drawText(QRect(left + barArea.width() + kGap, row.top(),
                               countWidth() + kGap, row.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(bar.count));
    }
}

}  // namespace chant

// A bar chart of how often each neume type occurs: one horizontal bar a type, its name on
// the left and its count after the bar, the longest bar as wide as the chart allows.
#pragma once

#include <QWidget>

#include <vector>

namespace chant {

class NeumeTypeChart : public QWidget {
    Q_OBJECT
public:
    struct Bar {
        QString name;
        qint64 count = 0;
    };

    explicit NeumeTypeChart(QWidget* parent = nullptr);

    void setBars(std::vector<Bar> bars);
    const std::vector<Bar>& bars() const { return bars_; }

    // Where bar `index` is drawn (its full length), in the widget's coordinates.
    QRect barRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rowHeight() const;
    int nameWidth() const;
    int countWidth() const;

    std::vector<Bar> bars_;
};

}  // namespace chant

#include "analysis/statistics_export.h"

#include <QFileInfo>
#include <QSaveFile>

namespace chant {

QString csvFileName(const QString& chosen) {
    if (chosen.isEmpty() || !QFileInfo(chosen).suffix().isEmpty())
        return chosen;
    return chosen + (chosen.endsWith(QLatin1Char('.')) ? QStringLiteral("csv")
                                                       : QStringLiteral(".csv"));
}

bool writeStatisticsCsv(const QString& path, const std::vector<StatisticsRow>& rows,
                        QString* error) {
    QSaveFile file(path);
    auto fail = [&] {
        if (error)
            *error = QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString());
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail();
    const QByteArray csv = statisticsCsv(rows);
    if (file.write(csv) != csv.size()) {
        fail();
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return fail();
    return true;
}

}  // namespace chant

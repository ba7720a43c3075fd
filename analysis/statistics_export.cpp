/*
 * Names and writes the CSV export of the statistics.
 */
#include "analysis/statistics_export.h"

#include "files/file_saver.h"

#include <QFileInfo>

namespace chant {

// An empty name, or one that already has any suffix, is kept as it is. Both "report." and "report"
// become "report.csv".
QString csvFileName(const QString& chosen) {
    if (chosen.isEmpty() || !QFileInfo(chosen).suffix().isEmpty())
        return chosen;
    return chosen + (chosen.endsWith(QLatin1Char('.')) ? QStringLiteral("csv")
                                                       : QStringLiteral(".csv"));
}

bool writeStatisticsCsv(const QString& path, const std::vector<StatisticsRow>& rows,
                        QString* error) {
    // All or nothing, as the chant files are saved.
    return saveFile(path, statisticsCsv(rows), error);
}

}  // namespace chant

// The statistics written to a CSV file, as the Statistics window exports them.
#pragma once

#include "analysis/statistics.h"

#include <QString>

namespace chant {

// The file filter of the export's save dialog.
inline const QString kCsvFileFilter = QStringLiteral("CSV files (*.csv);;Any files (*)");

// The name chosen in the save dialog, with ".csv" added when it has no extension.
QString csvFileName(const QString& chosen);

// Writes the rows as CSV (statisticsCsv) to `path`. The file is replaced only once
// everything was written: on a failure it keeps what it held, and `error` says why
// ("PATH: cannot be written: REASON").
bool writeStatisticsCsv(const QString& path, const std::vector<StatisticsRow>& rows,
                        QString* error);

}  // namespace chant

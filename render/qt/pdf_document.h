// A PDF document painted into memory, so that the file can afterwards be saved all or
// nothing: 1200 dots an inch, A4 pages unless a page layout is given (Print Setup's, in
// the program), titled with the chant and naming the program that made it.
//
//   QByteArray pdf;
//   QBuffer buffer(&pdf);
//   auto writer = openPdfDocument(buffer, chant.fullName, QStringLiteral("chant-tool"));
//   ... paint on *writer through a PrinterSurface, let both go, then save `pdf`.
#pragma once

#include <QPageLayout>
#include <QString>

#include <memory>

class QBuffer;
class QPdfWriter;

namespace chant {

// A PDF writer that writes into `buffer` (opened for writing here); `buffer` must outlive
// it. The document is complete once the painting on the writer has ended.
std::unique_ptr<QPdfWriter> openPdfDocument(QBuffer& buffer, const QString& title,
                                            const QString& creator,
                                            const QPageLayout& layout = QPageLayout());

}  // namespace chant

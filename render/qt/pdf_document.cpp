/*
 * Makes a QPdfWriter over an in-memory buffer, opening the buffer only if it is not already open.
 */
#include "render/qt/pdf_document.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

namespace chant {

std::unique_ptr<QPdfWriter> openPdfDocument(QBuffer& buffer, const QString& title,
                                            const QString& creator, const QPageLayout& layout) {
    if (!buffer.isOpen())
        buffer.open(QIODevice::WriteOnly);
    auto writer = std::make_unique<QPdfWriter>(&buffer);
    // A default-constructed QPageLayout is invalid, so A4 is used then.
    if (layout.isValid())
        writer->setPageLayout(layout);
    else
        writer->setPageSize(QPageSize(QPageSize::A4));
    // Twips convert to device pixels at this resolution.
    writer->setResolution(1200);
    writer->setTitle(title);
    writer->setCreator(creator);
    return writer;
}

}  // namespace chant

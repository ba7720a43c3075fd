/*
 * Decodes a page image from a device into a picture of at most maxDecodedPixels pixels. problem
 * reports that nothing is usable; warning reports a picture kept in part. decodePage looks for the
 * PNG signature: a non-interlaced PNG is read row by row through libpng, with each factor × factor
 * block averaged into one pixel, so the full-size page is never held in memory. Interlaced PNGs
 * and every other format go to QImageReader, asking it for a scaled size. A page over
 * kMaxPagePixels is refused from its header size before any row is read, and the stop flag ends a
 * PNG read early with an empty result.
 */
#include "facsimile/ui/page_decoding.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QImageReader>

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace chant {

namespace {

// Uses the chant::PageImages context, so these texts are translated with that class's.
struct DecodingTexts {
    Q_DECLARE_TR_FUNCTIONS(chant::PageImages)
};

QString tooLarge(QSize size) {
    return DecodingTexts::tr("The image has %1 × %2 pixels, more than the %3 million pixels a "
                             "page may have.")
        .arg(size.width())
        .arg(size.height())
        .arg(kMaxPagePixels / 1000000);
}

QString incomplete(int rows, int height) {
    return DecodingTexts::tr("The image is incomplete: its file ends after %1 of its %2 rows.")
        .arg(rows)
        .arg(height);
}

// The whole factor by which a page of `size` is read smaller so that it holds at most
// `maxPixels` pixels.
int reductionFor(QSize size, qint64 maxPixels) {
    // The factor grows until the rounded-up block counts fit, as those give the picture's size
    // below. For a 3000 × 4000 page with a limit of 4,000,000: factor 1 gives 12,000,000, and
    // factor 2 gives 1500 × 2000 = 3,000,000, so 2.
    int factor = 1;
    while (qint64(size.width() / factor) * (size.height() / factor) > maxPixels ||
           qint64((size.width() + factor - 1) / factor) * ((size.height() + factor - 1) / factor) >
               maxPixels)
        ++factor;
    return factor;
}

// A PNG read a row at a time, each block of factor × factor pixels becoming one pixel of
// the picture (over white, where the page is transparent).
struct PngReading {
    QIODevice* device = nullptr;
    // Read once per row; when set, the reading stops.
    const std::atomic_bool* stop = nullptr;
    qint64 maxPixels = 0;
    QSize size;
    int factor = 1;
    // The number of rows summed so far, used in the warning when the file fails partway.
    int rowsRead = 0;
    bool interlaced = false;
    bool truncated = false;
    bool stopped = false;
    QImage picture;
    std::vector<png_byte> row;
    std::vector<quint32> sums;  // of the picture row being made: r, g, b and count each
    // Zeroed, so copying at most 255 characters always leaves a terminator.
    char error[256] = {};
};

// QIODevice::read may give fewer bytes than asked, hence the loop. A result of 0 or less is taken
// as the file's end, and png_error does not return: it reaches pngError below.
void readBytes(png_structp png, png_bytep data, size_t length) {
    auto* reading = static_cast<PngReading*>(png_get_io_ptr(png));
    size_t done = 0;
    while (done < length) {
        const qint64 got = reading->device->read(reinterpret_cast<char*>(data) + done,
                                                 static_cast<qint64>(length - done));
        if (got <= 0) {
            reading->truncated = true;
            png_error(png, "the file ends early");
        }
        done += static_cast<size_t>(got);
    }
}

// libpng needs this function not to return, so it keeps the message in the reading and jumps back
// to the setjmp in readPngRows.
void pngError(png_structp png, png_const_charp message) {
    auto* reading = static_cast<PngReading*>(png_get_error_ptr(png));
    std::strncpy(reading->error, message, sizeof(reading->error) - 1);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// Finishes a row of the picture from the sums of its blocks.
void emitRow(PngReading& r, int pictureRow) {
    auto* out = reinterpret_cast<QRgb*>(r.picture.scanLine(pictureRow));
    const int width = r.picture.width();
    for (int x = 0; x < width; ++x) {
        const quint32* s = &r.sums[static_cast<size_t>(x) * 4];
        // Each block's mean over its pixel count: a 2 × 2 block with red 100, 100, 200, 200 gives
        // 150. The max keeps a count of 0 from dividing.
        const quint32 n = std::max<quint32>(1, s[3]);
        out[x] = qRgb(static_cast<int>(s[0] / n), static_cast<int>(s[1] / n),
                      static_cast<int>(s[2] / n));
    }
    // Emptied for the next row of blocks.
    std::fill(r.sums.begin(), r.sums.end(), 0u);
}

// Reads the rows; false on an error (r.error says which). Only r is changed after setjmp.
bool readPngRows(png_structp png, png_infop info, PngReading& r) {
    // setjmp returns nonzero when pngError jumps back here.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_sig_bytes(png, 0);
    // Width and height are each capped at 1,000,000, and any chunk at 8 MiB.
    png_set_user_limits(png, 1000000, 1000000);
    png_set_chunk_malloc_max(png, 8 << 20);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    r.size = QSize(static_cast<int>(width), static_cast<int>(height));
    // The size is set first, so the caller can name it in its refusal.
    if (qint64(width) * qint64(height) > kMaxPagePixels)
        return true;  // refused by the caller, before a row is read
    r.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    // Interlaced rows come in several passes and cannot be summed one at a time.
    if (r.interlaced)
        return true;  // read whole by Qt, within its bounds
    const int colorType = png_get_color_type(png, info);
    // These transforms make every row 8-bit RGBA, which the loop below needs when it steps 4 bytes
    // a pixel.
    png_set_strip_16(png);
    png_set_packing(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);  // RGBA whatever came
    png_read_update_info(png, info);
    r.factor = reductionFor(r.size, r.maxPixels);
    // Rounded up: 1001 columns at factor 2 give 501, the last block one pixel wide.
    const int pictureWidth = std::max(1, (r.size.width() + r.factor - 1) / r.factor);
    const int pictureHeight = std::max(1, (r.size.height() + r.factor - 1) / r.factor);
    r.picture = QImage(pictureWidth, pictureHeight, QImage::Format_RGB32);
    if (r.picture.isNull()) {
        std::strncpy(r.error, "no memory for the picture", sizeof(r.error) - 1);
        return false;
    }
    // White, so rows never reached after an error stay white.
    r.picture.fill(Qt::white);
    r.row.resize(png_get_rowbytes(png, info));
    r.sums.assign(static_cast<size_t>(pictureWidth) * 4, 0u);
    for (int y = 0; y < r.size.height(); ++y) {
        if (r.stop && r.stop->load(std::memory_order_relaxed)) {
            r.stopped = true;
            return false;
        }
        png_read_row(png, r.row.data(), nullptr);
        const png_byte* p = r.row.data();
        quint32* sums = r.sums.data();
        for (int x = 0; x < r.size.width(); ++x, p += 4) {
            // Over white: c·a + 255·(255 − a), in 255ths.
            const quint32 a = p[3];
            quint32* s = sums + static_cast<size_t>(x / r.factor) * 4;
            // Red 200 at alpha 128: (200·128 + 255·127) / 255 = 57985 / 255, which gives 227.
            s[0] += (p[0] * a + 255 * (255 - a)) / 255;
            s[1] += (p[1] * a + 255 * (255 - a)) / 255;
            s[2] += (p[2] * a + 255 * (255 - a)) / 255;
            s[3] += 1;
        }
        r.rowsRead = y + 1;
        // A picture row is finished after every factor rows and after the last one. At factor 3
        // and height 10, rows 0 to 3 are finished after source rows 2, 5, 8 and 9.
        if ((y + 1) % r.factor == 0 || y + 1 == r.size.height())
            emitRow(r, y / r.factor);
    }
    // Reads the rest of the file. An error here jumps back with every row read, and the picture is
    // kept with a warning.
    png_read_end(png, nullptr);
    return true;
}

bool isPng(QIODevice& device) {
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    // peek leaves the bytes in the device for the reader.
    return device.peek(8) == QByteArray(signature, 8);
}

DecodedPage decodePng(QIODevice& device, const std::atomic_bool* stop, qint64 maxPixels,
                      bool& readByQt) {
    DecodedPage page;
    // The size in the header, refused before anything is read (the rest may never come).
    const QByteArray head = device.peek(24);
    // After the 8-byte signature and a 4-byte length, "IHDR" lies at 12, with the width at 16 and
    // the height at 20, each big-endian.
    if (head.size() == 24 && head.mid(12, 4) == "IHDR") {
        auto number = [&head](int at) {
            return (quint32(quint8(head[at])) << 24) | (quint32(quint8(head[at + 1])) << 16) |
                   (quint32(quint8(head[at + 2])) << 8) | quint32(quint8(head[at + 3]));
        };
        const quint32 width = number(16);
        const quint32 height = number(20);
        // Sizes above 0x7fffffff are left to libpng, whose limits above refuse them.
        if (width <= 0x7fffffff && height <= 0x7fffffff &&
            qint64(width) * qint64(height) > kMaxPagePixels) {
            page.fullSize = QSize(static_cast<int>(width), static_cast<int>(height));
            page.problem = tooLarge(page.fullSize);
            return page;
        }
    }
    PngReading r;
    r.device = &device;
    r.stop = stop;
    r.maxPixels = maxPixels;
    // r serves both as libpng's error pointer and as its I/O pointer, so the callbacks reach it.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(png ? &png : nullptr, nullptr, nullptr);
        page.problem = DecodingTexts::tr("There is no memory to read the image.");
        return page;
    }
    png_set_read_fn(png, &r, readBytes);
    const bool read = readPngRows(png, info, r);
    // Freed before the result is looked at; everything needed is in r.
    png_destroy_read_struct(&png, &info, nullptr);
    page.fullSize = r.size;
    // A size over the limit that the header peek did not catch is refused here.
    if (read && !r.size.isEmpty() && qint64(r.size.width()) * r.size.height() > kMaxPagePixels) {
        page.problem = tooLarge(r.size);
        return page;
    }
    if (read && r.interlaced) {
        readByQt = true;
        return page;
    }
    // A stopped read returns an empty page, with neither image nor problem.
    if (r.stopped)
        return DecodedPage{};
    // With no row read there is no picture. With some rows read, the picture is kept, rows not
    // reached staying white, together with a warning.
    if (!read && r.rowsRead == 0) {
        page.problem = r.truncated ? DecodingTexts::tr("The image is incomplete: its file ends "
                                                       "before any of its rows.")
                                   : DecodingTexts::tr("The image cannot be read: %1.")
                                         .arg(QString::fromLatin1(r.error));
        return page;
    }
    page.image = std::move(r.picture);
    if (!read)
        page.warning = r.truncated ? incomplete(r.rowsRead, r.size.height())
                                   : DecodingTexts::tr("The image is damaged after %1 of its %2 "
                                                       "rows: %3.")
                                         .arg(r.rowsRead)
                                         .arg(r.size.height())
                                         .arg(QString::fromLatin1(r.error));
    return page;
}

// A JPEG ends with the marker FF D9 (with perhaps some padding after it).
bool jpegEnds(QIODevice& device) {
    // A sequential device cannot be searched without losing bytes, so it is taken as complete.
    if (device.isSequential())
        return true;
    const qint64 size = device.size();
    // Only the last 4096 bytes are searched. The position is restored, so the reader starts where
    // it would have.
    const qint64 from = std::max<qint64>(0, size - 4096);
    const qint64 at = device.pos();
    if (!device.seek(from))
        return true;
    const QByteArray tail = device.read(size - from);
    device.seek(at);
    return tail.contains(QByteArray("\xff\xd9", 2));
}

DecodedPage decodeWithQt(QIODevice& device, qint64 maxPixels) {
    DecodedPage page;
    // Whether a JPEG's file ends as one does, looked at before the reader starts on it.
    const bool jpeg = device.peek(2) == QByteArray("\xff\xd8", 2);
    const bool ends = !jpeg || jpegEnds(device);
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    // A format read whole before it is scaled may take this much at most (a 12,000 ×
    // 16,000 page in 32 bits).
    reader.setAllocationLimit(768);
    const QSize size = reader.size();
    page.fullSize = size;
    if (size.isValid()) {
        if (qint64(size.width()) * size.height() > kMaxPagePixels) {
            page.problem = tooLarge(size);
            return page;
        }
        const int factor = reductionFor(size, maxPixels);
        // Asks the reader to decode smaller, with sides rounded down.
        if (factor > 1)
            reader.setScaledSize(QSize(std::max(1, size.width() / factor),
                                       std::max(1, size.height() / factor)));
    }
    page.image = reader.read();
    if (page.image.isNull()) {
        page.problem = DecodingTexts::tr("The image cannot be read: %1.").arg(reader.errorString());
        return page;
    }
    if (!size.isValid())
        page.fullSize = page.image.size();
    // A picture still too large, from a reader that ignored the scaled size or gave no size
    // beforehand, is scaled down after reading.
    if (qint64(page.image.width()) * page.image.height() > maxPixels) {
        const int factor = reductionFor(page.image.size(), maxPixels);
        page.image = page.image.scaled(page.image.width() / factor, page.image.height() / factor,
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (!ends)
        page.warning = DecodingTexts::tr("The image is incomplete: its file ends before the "
                                         "picture does.");
    return page;
}

}  // namespace

DecodedPage decodePage(QIODevice& device, const std::atomic_bool* stop, qint64 maxDecodedPixels) {
    // At least 1 pixel: the rounded-up block count in reductionFor is never below 1, so a limit of
    // 0 would never be met.
    const qint64 maxPixels = std::max<qint64>(1, maxDecodedPixels);
    // Kept, so an interlaced PNG is given to Qt from its start after libpng has read part of it.
    const qint64 start = device.pos();
    if (isPng(device)) {
        bool readByQt = false;
        DecodedPage page = decodePng(device, stop, maxPixels, readByQt);
        if (!readByQt)
            return page;
        device.seek(start);
    }
    return decodeWithQt(device, maxPixels);
}

}  // namespace chant

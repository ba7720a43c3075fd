#include "facsimile/ui/page_images.h"

#include "facsimile/facsimile_file.h"
#include "facsimile/iiif_manifest.h"
#include "facsimile/ui/tiled_image.h"
#include "syntax/file_bytes.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>

#include <memory>

namespace chant {

namespace {

// Pages kept in memory at once (a 6,000 × 8,000 page takes some 250 MB with its sizes).
constexpr int kKeptImages = 4;

// Reads an image within bounds; `problem` says why when it cannot.
QImage readImage(QImageReader& reader, QString& problem) {
    // A page of 20,000 × 20,000 pixels still comes; a hostile file cannot take all memory.
    reader.setAllocationLimit(2048);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        problem = reader.errorString();
    return image;
}

// Hands a page loaded away from the window's thread back to it, unless the images are gone.
void deliver(const QPointer<PageImages>& self, const QString& location,
             std::shared_ptr<const TiledImage> tiled, const QString& problem) {
    if (!self)
        return;
    QMetaObject::invokeMethod(
        self.data(),
        [self, location, tiled, problem] {
            if (self)
                self->finished(location, tiled, problem);
        },
        Qt::QueuedConnection);
}

}  // namespace

PageImages::PageImages(QObject* parent) : QObject(parent) {
    network_ = new QNetworkAccessManager(this);
    auto* cache = new QNetworkDiskCache(network_);
    cache->setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                             QStringLiteral("/facsimile"));
    cache->setMaximumCacheSize(qint64(2) << 30);
    network_->setCache(cache);
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

PageImages::~PageImages() {
    // A page still being read hands itself back to this object: it must not go first.
    workers_.waitForDone();
}

PageImages::Image PageImages::image(const QString& location) {
    recent_.removeAll(location);
    recent_.append(location);
    auto found = images_.find(location);
    if (found != images_.end())
        return *found;
    Image loading;
    loading.loading = true;
    images_.insert(location, loading);
    // Old pages make room, but never one still loading.
    for (qsizetype i = 0; i < recent_.size() && images_.size() > kKeptImages;) {
        const auto old = images_.find(recent_[i]);
        if (recent_[i] != location && old != images_.end() && !old->loading) {
            images_.erase(old);
            recent_.removeAt(i);
        } else {
            ++i;
        }
    }
    if (isImageUrl(location))
        download(location);
    else
        loadFile(location);
    return loading;
}

void PageImages::loadFile(const QString& location) {
    QPointer<PageImages> self(this);
    workers_.start([self, location] {
        QString problem;
        std::shared_ptr<const TiledImage> tiled;
        ReadError kind;
        if (!QFileInfo::exists(location)) {
            problem = tr("The image %1 is missing.").arg(location);
        } else if (!isReadableFileKind(location, &kind)) {
            problem = kind.toString();
        } else {
            QImageReader reader(location);
            const QImage image = readImage(reader, problem);
            if (!image.isNull())
                tiled = std::make_shared<const TiledImage>(image);
            else
                problem = tr("The image %1 cannot be read: %2").arg(location, problem);
        }
        deliver(self, location, tiled, problem);
    });
}

QNetworkReply* PageImages::request(const QString& url) {
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setTransferTimeout(60000);
    QNetworkReply* reply = network_->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxDownloadBytes)
            reply->abort();
    });
    return reply;
}

void PageImages::get(const QString& url,
                     std::function<void(const QByteArray&, const QString&)> done) {
    QNetworkReply* reply = request(url);
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, done] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError) {
            done(reply->readAll(), QString());
            return;
        }
        // Offline, or the server gone: a copy fetched before still serves, however old.
        std::unique_ptr<QIODevice> cached(network_->cache()->data(QUrl(url)));
        if (cached && cached->size() <= kMaxDownloadBytes)
            done(cached->readAll(), QString());
        else
            done(QByteArray(), reply->errorString());
    });
}

void PageImages::download(const QString& location) {
    // A IIIF image comes at most 6,000 pixels high or wide: enough for the finest strokes.
    get(iiifImageOfSize(location, 6000), [this, location](const QByteArray& bytes,
                                                           const QString& problem) {
        if (!problem.isEmpty())
            finished(location, nullptr,
                     tr("The image %1 could not be fetched: %2").arg(location, problem));
        else
            decode(location, bytes);
    });
}

void PageImages::decode(const QString& location, const QByteArray& bytes) {
    QPointer<PageImages> self(this);
    workers_.start([self, location, bytes] {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QString problem;
        const QImage image = readImage(reader, problem);
        std::shared_ptr<const TiledImage> tiled;
        if (!image.isNull())
            tiled = std::make_shared<const TiledImage>(image);
        else
            problem = tr("The image %1 cannot be read: %2").arg(location, problem);
        deliver(self, location, tiled, problem);
    });
}

void PageImages::finished(const QString& location, std::shared_ptr<const TiledImage> image,
                          const QString& problem) {
    Image done;
    done.image = std::move(image);
    done.problem = problem;
    images_.insert(location, done);
    emit imageReady(location);
}

void PageImages::fetch(const QString& location,
                       std::function<void(const QByteArray&, const QString&)> done) {
    if (!isImageUrl(location)) {
        QByteArray bytes;
        ReadError error;
        const bool read = readFileBytes(location, bytes, &error, kMaxDownloadBytes);
        QMetaObject::invokeMethod(
            this, [done, bytes, read, error] { done(bytes, read ? QString() : error.toString()); },
            Qt::QueuedConnection);
        return;
    }
    get(location, [location, done](const QByteArray& bytes, const QString& problem) {
        if (!problem.isEmpty())
            done(QByteArray(), tr("%1 could not be fetched: %2").arg(location, problem));
        else
            done(bytes, QString());
    });
}

}  // namespace chant

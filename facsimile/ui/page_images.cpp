/*
 * Loads page images off the window's thread, keeps them decoded, and fetches remote bytes through
 * a size- and time-bounded network layer. image() looks a location up in images_, moves it to the
 * end of recent_, and on a miss stores a loading placeholder and starts loadFile (local path) or
 * download (URL). Workers open regular files or decode fetched bytes through tiledPage, then
 * deliver queues the result to finished, which stores it, trims with makeRoom and emits
 * imageReady. The shared stopping_ flag and stop() must come before destruction, so that no worker
 * posts to an object that is gone.
 */
#include "facsimile/ui/page_images.h"

#include "facsimile/facsimile_file.h"
#include "facsimile/iiif_manifest.h"
#include "facsimile/image_places.h"
#include "facsimile/ui/page_decoding.h"
#include "facsimile/ui/tiled_image.h"
#include "syntax/file_bytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <memory>
#include <utility>

namespace chant {

namespace {

// Opens the file at `path` for reading when it is a regular file: a pipe, a device or a
// folder is refused without being opened, and one put in its place meanwhile is not
// waited on. `problem` says why when it cannot be opened.
bool openRegularFile(const QString& path, QFile& file, QString& problem) {
    // Filled by isReadableFileKind when it refuses the path; its text becomes the problem.
    ReadError kind;
    // Checked first so that a missing file gets its own message rather than the kind check's.
    if (!QFileInfo::exists(path)) {
        problem = PageImages::tr("The image %1 is missing.").arg(path);
        return false;
    }
    if (!isReadableFileKind(path, &kind)) {
        problem = kind.toString();
        return false;
    }
#ifdef Q_OS_UNIX
    // O_NONBLOCK keeps a FIFO swapped in after the check from blocking the open while it waits for
    // a writer, and O_NOCTTY keeps a terminal from becoming the controlling terminal.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status {};
    // fstat looks at the descriptor actually opened, not the path again, so a swap between the
    // checks and the open is still caught.
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        problem = PageImages::tr("The image %1 cannot be opened: it is not a regular file.")
                      .arg(path);
        return false;
    }
    // On success the QFile owns the descriptor and closes it when it is closed.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        problem = PageImages::tr("The image %1 cannot be opened: %2").arg(path, file.errorString());
        return false;
    }
    return true;
#else
    // Here only the earlier kind check stands between the path and the open.
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = PageImages::tr("The image %1 cannot be opened: %2").arg(path, file.errorString());
        return false;
    }
    return true;
#endif
}

// Decodes a page and cuts it into tiles; what is said of it goes to `problem` and
// `warning`.
std::shared_ptr<const TiledImage> tiledPage(QIODevice& device, const QString& location,
                                            const std::atomic_bool& stop, QString& problem,
                                            QString& warning) {
    // A null image with an empty problem means the reading was stopped: then nothing is set in
    // `problem`, and the caller sees neither image nor problem.
    DecodedPage page = decodePage(device, &stop);
    // Closed before tiling, so the file is not held open while the tiles are cut.
    device.close();
    if (page.image.isNull()) {
        if (!page.problem.isEmpty())
            problem = PageImages::tr("The image %1 cannot be shown.").arg(location) +
                      QLatin1Char('\n') + page.problem;
        return nullptr;
    }
    warning = page.warning;
    const QSize fullSize = page.fullSize;
    // Moving the picture out and clearing the page leaves `picture` as the one holder of the
    // decoded pixels that TiledImage receives.
    const QImage picture = std::move(page.image);
    page = DecodedPage{};
    auto tiled = std::make_shared<const TiledImage>(picture, fullSize, &stop);
    // A null TiledImage gives nullptr without setting `problem`.
    return tiled->isNull() ? nullptr : tiled;
}

// Hands a page loaded away from the window's thread back to it, unless the images are gone.
void deliver(const QPointer<PageImages>& self, const QString& location,
             std::shared_ptr<const TiledImage> tiled, const QString& problem,
             const QString& warning) {
    // Checked here to skip a pointless post, and again in the lambda because the object may go
    // before the queued call runs.
    if (!self)
        return;
    // The queued lambda runs on the event loop of self's thread, so finished() touches images_
    // only there.
    QMetaObject::invokeMethod(
        self.data(),
        [self, location, tiled, problem, warning] {
            if (self)
                self->finished(location, tiled, problem, warning);
        },
        Qt::QueuedConnection);
}

}  // namespace

PageImages::PageImages(QObject* parent) : QObject(parent) {
    network_ = new QNetworkAccessManager(this);
    // Parented to network_, so it goes with it.
    auto* cache = new QNetworkDiskCache(network_);
    cache->setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                             QStringLiteral("/facsimile"));
    cache->setMaximumCacheSize(kMaxCacheBytes);
    network_->setCache(cache);
    // Follows redirects except those from https to http.
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

PageImages::~PageImages() {
    // A page still being read hands itself back to this object: it must not go first.
    stop();
    // Iterated over a copy; disconnecting first keeps each reply's finished handler from running
    // against an object being destroyed.
    const QList<QNetworkReply*> running = replies_;
    for (QNetworkReply* reply : running) {
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
    }
}

void PageImages::stop() {
    // The flag comes first so that running workers skip delivery; clear() drops queued tasks not
    // yet started, and waitForDone blocks until the running ones end. The flag is never reset, so
    // a page loaded after stop() is never delivered.
    stopping_->store(true);
    workers_.clear();
    workers_.waitForDone();
}

PageImages::Image PageImages::image(const QString& location) {
    // Only local paths are checked; a refusal is neither stored nor added to recent_.
    if (!isImageUrl(location)) {
        const QString refused = refusedImagePlace(
            location, chantFolder_ ? chantFolder_() : QString(), chosenFolders_);
        if (!refused.isEmpty()) {
            Image image;
            image.problem = refused;
            return image;
        }
    }
    // Moves the location to the latest place: [a, b, c] asked for b becomes [a, c, b].
    recent_.removeAll(location);
    recent_.append(location);
    auto found = images_.find(location);
    // A placeholder still loading is returned too, so a page asked for twice is not loaded twice.
    if (found != images_.end())
        return *found;
    Image loading;
    loading.loading = true;
    images_.insert(location, loading);
    // Run with the new location as the one kept, since its placeholder holds no bytes yet.
    makeRoom(location);
    if (isImageUrl(location))
        download(location);
    else
        loadFile(location);
    return loading;
}

void PageImages::probe(const QString& path,
                       std::function<void(QSize size, const QString& problem)> done) {
    QPointer<PageImages> self(this);
    workers_.start([self, path, done] {
        QString problem;
        QSize size;
        QFile file;
        if (openRegularFile(path, file, problem)) {
            QImageReader reader(&file);
            // Reads the size from the header without decoding the picture; the size may be invalid
            // when the format is not recognised.
            size = reader.size();
            if (!reader.canRead())
                problem = tr("%1 is no image this program can show: %2")
                              .arg(path, reader.errorString());
        }
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, done, size, problem] {
                if (self)
                    done(size, problem);
            },
            Qt::QueuedConnection);
    });
}

void PageImages::chooseFolder(const QString& folder) {
    // Empty names and duplicates are ignored.
    if (!folder.isEmpty() && !chosenFolders_.contains(folder))
        chosenFolders_.append(folder);
}

void PageImages::drop(const QString& location) {
    const auto found = images_.find(location);
    // A loading entry stays: erasing it would let image() start a second load while the first
    // still runs.
    if (found != images_.end() && !found->loading)
        images_.erase(found);
}

void PageImages::makeRoom(const QString& keep) {
    qint64 bytes = 0;
    // Placeholders and failures hold no TiledImage and add nothing.
    for (const Image& image : std::as_const(images_)) {
        if (image.image)
            bytes += image.image->byteCount();
    }
    // The oldest pages go first, never the one asked for last nor one still loading.
    bool freed = false;
    // Walks recent_ from the oldest while the kept bytes pass kKeptBytes or more than eight
    // entries remain; each skipped entry advances i. With pages of 150, 150 and 150 MiB (450 MiB),
    // the oldest one that may go is erased, leaving 300 MiB, and the loop ends. Failed entries
    // free no bytes but count toward the eight, and the loop can end still over both limits when
    // only kept or loading entries remain.
    for (qsizetype i = 0; i < recent_.size() && (bytes > kKeptBytes || images_.size() > 8);) {
        const auto old = images_.find(recent_[i]);
        // Entries no longer in images_ (after drop) stay in recent_ and are passed over.
        if (recent_[i] != keep && old != images_.end() && !old->loading) {
            if (old->image) {
                bytes -= old->image->byteCount();
                freed = true;
            }
            images_.erase(old);
            recent_.removeAt(i);
        } else {
            ++i;
        }
    }
#ifdef __GLIBC__
    // The tiles were made on the workers' threads, in their heaps: what a page leaves goes
    // back to the system, not only to those heaps.
    if (freed)
        malloc_trim(0);
#endif
}

void PageImages::loadFile(const QString& location) {
    QPointer<PageImages> self(this);
    // Copied into the task, so the flag outlives this object while the worker reads it.
    const std::shared_ptr<std::atomic_bool> stopping = stopping_;
    workers_.start([self, location, stopping] {
        QString problem;
        QString warning;
        std::shared_ptr<const TiledImage> tiled;
        QFile file;
        if (openRegularFile(location, file, problem))
            tiled = tiledPage(file, location, *stopping, problem, warning);
        // No delivery once stop() has begun, even with a finished page.
        if (!stopping->load())
            deliver(self, location, tiled, problem, warning);
    });
}

void PageImages::get(const QString& url, qint64 maxBytes,
                     std::function<void(const QByteArray&, const QString&)> done) {
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    // This transfer timeout resets whenever data flows; the deadline timer below bounds the whole
    // fetch.
    request.setTransferTimeout(60000);
    QNetworkReply* reply = network_->get(request);
    replies_.append(reply);
    // The first reason wins; it tells a refusal apart from an abort by cancelFetch, since both end
    // as an abort.
    auto why = std::make_shared<QString>();
    auto refuse = [reply, why](const QString& reason) {
        if (why->isEmpty())
            *why = reason;
        reply->abort();
    };
    // A server that sends a byte now and then does not keep the fetch going for ever.
    auto* deadline = new QTimer(reply);
    // Parented to the reply, so it goes with it.
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [refuse] {
        refuse(tr("it took longer than %1 seconds").arg(kFetchDeadlineMs / 1000));
    });
    deadline->start(kFetchDeadlineMs);
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, refuse, maxBytes] {
        // Refuses early on the announced length; the progress check below covers a missing or
        // false header.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes)
            refuse(tr("it is larger than %1 MB").arg(maxBytes >> 20));
    });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, reply, refuse, maxBytes, url](qint64 received, qint64 total) {
                if (received > maxBytes)
                    refuse(tr("it is larger than %1 MB").arg(maxBytes >> 20));
                else
                    emit fetchProgress(url, received, total);
            });
    // Checks in this order: success, then a refusal (the cached copy is also dropped), then a
    // cancel, and only then the stale cached copy, which must itself fit within maxBytes.
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, done, why, maxBytes] {
        replies_.removeAll(reply);
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError) {
            done(reply->readAll(), QString());
            return;
        }
        if (!why->isEmpty()) {
            // Refused: not kept, and no older copy stands in for it.
            forget(url);
            done(QByteArray(), *why);
            return;
        }
        if (reply->error() == QNetworkReply::OperationCanceledError) {
            done(QByteArray(), tr("cancelled"));
            return;
        }
        // Offline, or the server gone: a copy fetched before still serves, however old.
        std::unique_ptr<QIODevice> cached(network_->cache()->data(QUrl(url)));
        if (cached && cached->size() <= maxBytes)
            done(cached->readAll(), QString());
        else
            done(QByteArray(), reply->errorString());
    });
}

void PageImages::forget(const QString& url) {
    // Skipped when no cache is set.
    if (network_->cache())
        network_->cache()->remove(QUrl(url));
}

void PageImages::cancelFetch(const QString& location) {
    // A copy, since an abort can lead to the finished handler removing the reply from replies_.
    const QList<QNetworkReply*> running = replies_;
    for (QNetworkReply* reply : running) {
        // Matches on the request URL, so a download matches the sized IIIF URL that get() was
        // given.
        if (reply->request().url() == QUrl(location))
            reply->abort();
    }
}

void PageImages::download(const QString& location) {
    // A IIIF image comes at most 6,000 pixels high or wide: enough for the finest strokes.
    const QString url = iiifImageOfSize(location, 6000);
    get(url, kMaxDownloadBytes, [this, location, url](const QByteArray& bytes, const QString& problem) {
        // A failure is stored at once on this thread; only bytes go on to a worker to be decoded.
        if (!problem.isEmpty())
            finished(location, nullptr,
                     tr("The image %1 could not be fetched: %2").arg(location, problem),
                     QString());
        else
            decode(location, url, bytes);
    });
}

void PageImages::decode(const QString& location, const QString& url, const QByteArray& bytes) {
    QPointer<PageImages> self(this);
    const std::shared_ptr<std::atomic_bool> stopping = stopping_;
    workers_.start([self, location, url, bytes, stopping] {
        QBuffer buffer;
        buffer.setData(bytes);
        // The buffer reads the task's own copy of the bytes.
        buffer.open(QIODevice::ReadOnly);
        QString problem;
        QString warning;
        std::shared_ptr<const TiledImage> tiled =
            tiledPage(buffer, location, *stopping, problem, warning);
        if (stopping->load() || !self)
            return;
        if (!tiled) {
            // What is no image is not kept to be refused again.
            QMetaObject::invokeMethod(
                self.data(), [self, url] { if (self) self->forget(url); }, Qt::QueuedConnection);
        }
        deliver(self, location, tiled, problem, warning);
    });
}

void PageImages::finished(const QString& location, std::shared_ptr<const TiledImage> image,
                          const QString& problem, const QString& warning) {
    Image done;
    done.image = std::move(image);
    done.problem = problem;
    done.warning = warning;
    // Replaces the placeholder; a failure is stored too, so it is not tried again until drop().
    images_.insert(location, done);
    makeRoom(location);
    emit imageReady(location);
}

void PageImages::fetch(const QString& location, qint64 maxBytes, FetchDone done) {
    if (!isImageUrl(location)) {
        // Read away from the window's thread: a file named by the user may be a pipe.
        QPointer<PageImages> self(this);
        workers_.start([self, location, maxBytes, done] {
            QByteArray bytes;
            QString problem;
            QFile file;
            if (openRegularFile(location, file, problem)) {
                // The size is checked before anything is read, so a file too large is never loaded
                // into memory.
                if (file.size() > maxBytes)
                    problem = fileTooLarge(file.size(), maxBytes);
                else
                    bytes = file.readAll();
            }
            if (!self)
                return;
            QMetaObject::invokeMethod(
                self.data(),
                [self, done, bytes, problem] {
                    if (self)
                        done(bytes, problem);
                },
                Qt::QueuedConnection);
        });
        return;
    }
    get(location, maxBytes, [this, location, done](const QByteArray& bytes, const QString& problem) {
        if (!problem.isEmpty()) {
            done(QByteArray(), tr("%1 could not be fetched: %2").arg(location, problem));
            return;
        }
        // A refused body (not a manifest, say) is dropped from the disk cache, so the next fetch
        // goes to the network again.
        if (done(bytes, QString()) == Taken::Refused)
            forget(location);
    });
}

}  // namespace chant

// The images of facsimile pages, loaded away from the window's thread and kept for a while:
// local files (PNG, JPEG, TIFF and what else Qt's image plugins read) and http(s) images,
// fetched with Qt Network through a disk cache in the user's cache folder, so that a
// manuscript once seen opens again without the network. IIIF manifests come the same way.
//
// Nothing here is opened on the window's thread, and only regular files are opened at all
// (a pipe or a device named as an image is refused). A page is decoded within the bounds of
// page_decoding.h, and the pages kept decoded take at most kKeptBytes together. A fetch has
// a deadline for the whole of it, tells its progress and can be cancelled; what is refused
// (too large, not an image, not a manifest) does not stay in the disk cache.
#pragma once

#include <QHash>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace chant {

class TiledImage;

class PageImages : public QObject {
    Q_OBJECT
public:
    // The most bytes fetched for one image.
    static constexpr qint64 kMaxDownloadBytes = qint64(256) << 20;
    // The longest a fetch may take, from its request to its last byte.
    static constexpr int kFetchDeadlineMs = 120000;
    // The most bytes the disk cache keeps.
    static constexpr qint64 kMaxCacheBytes = qint64(512) << 20;
    // The most bytes the pages kept decoded take together (the page shown always stays).
    static constexpr qint64 kKeptBytes = qint64(384) << 20;

    struct Image {
        std::shared_ptr<const TiledImage> image;  // nullptr while loading or on failure
        QString problem;                          // why there is none
        QString warning;                          // what is wrong with the one there is
        bool loading = false;
    };

    // What a fetch's taker says of the bytes it was given.
    enum class Taken { Yes, Refused };
    using FetchDone = std::function<Taken(const QByteArray& bytes, const QString& problem)>;

    explicit PageImages(QObject* parent = nullptr);
    ~PageImages() override;

    // The image at `location` (a path or an http(s) URL); starts loading it the first time
    // it is asked for. imageReady() tells when it came (or failed). A local image outside
    // the chant file's folder and the folders chosen is refused, and says why.
    Image image(const QString& location);

    // Where the chants' file lies ("" before they were saved), asked at each image.
    void setChantFolder(std::function<QString()> folder) { chantFolder_ = std::move(folder); }

    // Reads the size of the image file at `path`, away from this thread, and hands it (or
    // why the file is no image to show) to `done`, later, in this thread.
    void probe(const QString& path, std::function<void(QSize size, const QString& problem)> done);

    // The folders the user chose images from: their images open whatever folder the
    // chants are in (see facsimile/image_places.h).
    void chooseFolder(const QString& folder);
    const QStringList& chosenFolders() const { return chosenFolders_; }
    // Forgets what was kept of `location` (it is read again when next asked for).
    void drop(const QString& location);

    // Fetches the text at `location` (an http(s) URL or a file) of at most `maxBytes` and
    // hands it, or the reason it could not be had, to `done`, later, in this thread. When
    // `done` refuses the bytes, the disk cache forgets them.
    void fetch(const QString& location, qint64 maxBytes, FetchDone done);
    // Ends the fetch of `location` under way: it hands its taker "cancelled".
    void cancelFetch(const QString& location);

    // A page loaded (or not): kept, and imageReady() emitted.
    void finished(const QString& location, std::shared_ptr<const TiledImage> image,
                  const QString& problem, const QString& warning);

    // Stops the reading and cutting of pages under way and waits for the workers, which
    // then end at once (done when the images go; nothing is loaded after it).
    void stop();

signals:
    void imageReady(const QString& location);
    // A fetch of `location` has `received` of `total` bytes (total -1 when not known).
    void fetchProgress(const QString& location, qint64 received, qint64 total);

private:
    void loadFile(const QString& location);
    void download(const QString& location);
    void decode(const QString& location, const QString& url, const QByteArray& bytes);
    // Fetches `url`, from the disk cache when it holds it; when the network fails, from
    // the cache even if its copy is stale. `done` has the bytes, or the network's problem.
    void get(const QString& url, qint64 maxBytes,
             std::function<void(const QByteArray&, const QString&)> done);
    void forget(const QString& url);
    void makeRoom(const QString& keep);

    QThreadPool workers_;  // reads and cuts pages away from the window's thread
    std::shared_ptr<std::atomic_bool> stopping_ = std::make_shared<std::atomic_bool>(false);
    QNetworkAccessManager* network_ = nullptr;
    QList<QNetworkReply*> replies_;  // under way
    QHash<QString, Image> images_;
    std::function<QString()> chantFolder_;
    QStringList chosenFolders_;
    QStringList recent_;  // the locations asked for, the latest last: the oldest go first
};

}  // namespace chant

// The images of facsimile pages, loaded away from the window's thread and kept for a while:
// local files (PNG, JPEG, TIFF and what else Qt's image plugins read) and http(s) images,
// fetched with Qt Network through a disk cache in the user's cache folder, so that a
// manuscript once seen opens again without the network. IIIF manifests come the same way.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace chant {

class TiledImage;

class PageImages : public QObject {
    Q_OBJECT
public:
    // The most bytes fetched for one image or manifest.
    static constexpr qint64 kMaxDownloadBytes = qint64(256) << 20;

    struct Image {
        std::shared_ptr<const TiledImage> image;  // nullptr while loading or on failure
        QString problem;                          // why there is none
        bool loading = false;
    };

    explicit PageImages(QObject* parent = nullptr);
    ~PageImages() override;

    // The image at `location` (a path or an http(s) URL); starts loading it the first time
    // it is asked for. imageReady() tells when it came (or failed).
    Image image(const QString& location);

    // Fetches the text at `location` (an http(s) URL or a file) and hands it, or the reason
    // it could not be had, to `done`, later, in this thread.
    void fetch(const QString& location,
               std::function<void(const QByteArray& bytes, const QString& problem)> done);

    // A page loaded (or not): kept, and imageReady() emitted.
    void finished(const QString& location, std::shared_ptr<const TiledImage> image,
                  const QString& problem);

signals:
    void imageReady(const QString& location);

private:
    void loadFile(const QString& location);
    void download(const QString& location);
    void decode(const QString& location, const QByteArray& bytes);
    // Fetches `url`, from the disk cache when it holds it; when the network fails, from
    // the cache even if its copy is stale. `done` has the bytes, or the network's problem.
    void get(const QString& url, std::function<void(const QByteArray&, const QString&)> done);
    QNetworkReply* request(const QString& url);

    QThreadPool workers_;  // reads and cuts pages away from the window's thread
    QNetworkAccessManager* network_ = nullptr;
    QHash<QString, Image> images_;
    QStringList recent_;  // the locations asked for, the latest last: the oldest go first
};

}  // namespace chant

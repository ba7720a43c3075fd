// Chant > Facsimile: the manuscript pages of the current chant beside the data-entry
// window. A list of the chant's pages on the left, the page on the right (see page_view.h),
// and a tool bar: add page images (PNG, JPEG, TIFF), add the pages of a IIIF manifest (a
// file or a URL), remove a page, zoom, and remove the selected syllable's or neume's zone.
//
// The window follows the data-entry window: another chant shows its pages; a syllable or
// neume selected there (by Tab, a click or the entry line) brings its zone into view,
// highlighted; a rectangle dragged on the page ties the selection to it. A click on a
// zone selects its syllable or neume there. Every change is one step of the undo history.
#pragma once

#include "facsimile/zone_editing.h"

#include <QWidget>

class QAction;
class QLabel;
class QListWidget;
class QToolBar;

namespace chant {

class FacsimileHost;
class PageImages;
class PageView;

class FacsimileWindow : public QWidget {
    Q_OBJECT
public:
    FacsimileWindow(FacsimileHost& host, PageImages& images, QWidget* parent = nullptr);

    // The chant or its pages changed: shows them again.
    void chantChanged();
    // The selection of the data-entry window changed: its zone comes into view.
    void selectionChanged();

    // Tool-bar commands.
    void addImages();
    void addManifest();
    void removePage();
    void removeZone();

    PageView* pageView() const { return view_; }
    QListWidget* pageList() const { return pages_; }
    // The page shown, 1-based; 0 when there is none.
    int currentPage() const { return page_; }
    void showPage(int page);

    QSize sizeHint() const override;

private:
    void buildActions();
    void fillPageList(const Chant* chant);
    void showZones();
    void updateHint();
    void imageReady(const QString& location);
    void zoneDrawn(const QRect& rect);
    void zoneChanged(const ZoneOwner& owner, const QRect& rect);
    // Adds the pages of a manifest fetched; false when it is no manifest.
    bool addManifestFrom(const QString& location, const QByteArray& bytes);
    void fetchProgress(const QString& location, qint64 received, qint64 total);

    FacsimileHost& host_;
    PageImages& images_;
    QToolBar* toolBar_ = nullptr;  // the pages' actions
    QToolBar* viewBar_ = nullptr;  // the view's and the zones' actions
    QListWidget* pages_ = nullptr;
    PageView* view_ = nullptr;
    QLabel* hint_ = nullptr;
    QAction* removePage_ = nullptr;
    QAction* cancelFetch_ = nullptr;
    QAction* removeZone_ = nullptr;
    int page_ = 0;
    QString shownImage_;
    QString manifestFetch_;  // the manifest being fetched
};

}  // namespace chant

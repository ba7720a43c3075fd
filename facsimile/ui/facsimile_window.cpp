/*
 * Shows the current chant's facsimile pages and zones, and turns the user's actions into changes
 * of the chant made only through host_.edit. chantChanged refills the page list and calls
 * showPage. showPage asks images_ for the page's image and calls showZones, which calls
 * updateHint, so one call redraws page, zones, actions and hint together. page_ (1-based, 0 for
 * none) is the shared state these read. shownImage_ lets imageReady redraw only for the image
 * shown, and manifestFetch_ ties progress and Esc to the fetch under way. Answers from images_
 * come later through callbacks guarded by a QPointer.
 */
#include "facsimile/ui/facsimile_window.h"

#include "facsimile/facsimile_file.h"
#include "facsimile/iiif_manifest.h"
#include "facsimile/ui/facsimile_host.h"
#include "facsimile/ui/object_names.h"
#include "facsimile/ui/page_images.h"
#include "facsimile/ui/page_view.h"
#include "facsimile/ui/tiled_image.h"
#include "model/prompter.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QToolBar>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace chant {

namespace {

// The context is the window's, so the filter is translated with the window's other texts.
QString imageFilter() {
    return QCoreApplication::translate("chant::FacsimileWindow",
                                       "Page images (*.png *.jpg *.jpeg *.tif *.tiff);;Any files (*)");
}

// The label, or else the image's file name, after the 1-based number: page 3 with image
// "/scans/p003.jpg" and no label gives "3  p003.jpg".
QString pageTitle(int page, const FacsimilePage& record) {
    const QString label = record.label.isEmpty() ? QFileInfo(record.image).fileName() : record.label;
    return QStringLiteral("%1  %2").arg(page).arg(label);
}

// "syllable 3 “te”" or "neume 2 of syllable 3 “te”".
QString ownerName(const Chant& chant, const ZoneOwner& owner) {
    // An empty name means no syllable of this chant is selected; updateHint relies on that.
    if (!chant.hasSyllable(owner.syllable))
        return QString();
    const QString syllable = QCoreApplication::translate("chant::FacsimileWindow", "syllable %1 \u201c%2\u201d")
                                 .arg(owner.syllable)
                                 .arg(chant.syllable(owner.syllable).text);
    // Neume 0 stands for the syllable itself.
    return owner.neume == 0 ? syllable
                            : QCoreApplication::translate("chant::FacsimileWindow", "neume %1 of %2").arg(owner.neume).arg(syllable);
}

// A hint as a sentence: its first letter a capital ("Syllable 3 “te” is on page 2...").
QString asSentence(QString text) {
    // The guard keeps text[0] from being used on an empty text.
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

}  // namespace

FacsimileWindow::FacsimileWindow(FacsimileHost& host, PageImages& images, QWidget* parent)
    : QWidget(parent), host_(host), images_(images) {
    setWindowTitle(tr("Facsimile"));
    setObjectName(QLatin1String(objectname::facsimile::kWindow));
    // Two rows of actions, the pages' and the view's, so that the window is narrow enough
    // to stand beside the data-entry window with every action in sight, in any language.
    toolBar_ = new QToolBar(this);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    viewBar_ = new QToolBar(this);
    viewBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    pages_ = new QListWidget(this);
    pages_->setObjectName(QLatin1String(objectname::facsimile::kPageList));
    pages_->setMaximumWidth(140);
    view_ = new PageView(this);
    view_->setObjectName(QLatin1String(objectname::facsimile::kPageView));
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    // Two lines always: a hint that wraps does not move the page above it.
    hint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two line spacings plus 4 pixels, fixed whatever the text.
    hint_->setFixedHeight(2 * hint_->fontMetrics().lineSpacing() + 4);

    auto* split = new QSplitter(this);
    split->addWidget(pages_);
    split->addWidget(view_);
    split->setStretchFactor(1, 1);
    split->setSizes({80, 1000});  // the page gets the room; the list is dragged wider
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(toolBar_);
    layout->addWidget(viewBar_);
    layout->addWidget(split, 1);
    layout->addWidget(hint_);
    // buildActions writes into toolBar_ and viewBar_, so it must come after they exist.
    buildActions();

    // Rows are 0-based and pages 1-based. A row that already is page_ is not shown again.
    connect(pages_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row + 1 != page_)
            showPage(row + 1);
    });
    connect(view_, &PageView::zoneDrawn, this, &FacsimileWindow::zoneDrawn);
    connect(view_, &PageView::zoneChanged, this, &FacsimileWindow::zoneChanged);
    // A click on a zone selects its owner in the data-entry window; nothing in the chant changes.
    connect(view_, &PageView::zoneClicked, this, [this](const ZoneOwner& owner) { host_.select(owner); });
    connect(view_, &PageView::removeZoneRequested, this, &FacsimileWindow::removeZone);
    connect(&images_, &PageImages::imageReady, this, &FacsimileWindow::imageReady);
    connect(&images_, &PageImages::fetchProgress, this, &FacsimileWindow::fetchProgress);
    // Run last: showPage and showZones enable removePage_ and removeZone_, which buildActions
    // made.
    chantChanged();
}

QSize FacsimileWindow::sizeHint() const { return QSize(760, 640); }

void FacsimileWindow::buildActions() {
    QToolBar* bar = toolBar_;
    // bar is captured by reference, so setting it to viewBar_ below sends the later actions to the
    // second row. Each action is also added to the window, and its shortcut has the
    // WidgetWithChildrenShortcut context, so its key works only while the focus is in this window.
    auto add = [this, &bar](const QString& text, const QString& tip, QKeySequence key, auto slot) {
        QAction* action = bar->addAction(text);
        action->setToolTip(tip);
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    add(tr("Add Images..."), tr("Adds page images (PNG, JPEG, TIFF)"),
        QKeySequence(), &FacsimileWindow::addImages);
    add(tr("Add IIIF Manifest..."),
        tr("Adds the pages of a IIIF manifest, from a file or a URL"), QKeySequence(),
        &FacsimileWindow::addManifest);
    // Hidden until addManifest starts a fetch; it cancels the location held in manifestFetch_.
    cancelFetch_ = add(tr("Cancel Fetch"), tr("Stops fetching the manifest (Esc)"),
                       QKeySequence(Qt::Key_Escape), [this] { images_.cancelFetch(manifestFetch_); });
    cancelFetch_->setVisible(false);
    removePage_ = add(tr("Remove Page"),
                      tr("Removes the page shown with its zones"), QKeySequence(),
                      &FacsimileWindow::removePage);
    bar = viewBar_;
    add(tr("Zoom In"), tr("Zoom in (+, Ctrl+wheel)"),
        QKeySequence(QKeySequence::ZoomIn), [this] { view_->zoomIn(); });
    add(tr("Zoom Out"), tr("Zoom out (-, Ctrl+wheel)"),
        QKeySequence(QKeySequence::ZoomOut), [this] { view_->zoomOut(); });
    add(tr("Fit Width"), tr("The page's width fills the window"),
        QKeySequence(Qt::CTRL | Qt::Key_2), [this] { view_->fitWidth(); });
    add(tr("Fit Page"), tr("The whole page in the window"),
        QKeySequence(Qt::CTRL | Qt::Key_1), [this] { view_->fitPage(); });
    // triggered passes the checked state of the checkable action, which turns panning on and off.
    QAction* hand = add(tr("Hand"),
                        tr("Dragging pans the page (also with the middle button, or "
                                       "with the space bar held)"),
                        QKeySequence(), [this](bool on) { view_->setPanning(on); });
    hand->setCheckable(true);
    viewBar_->addSeparator();
    removeZone_ = add(tr("Remove Zone"),
                      tr("Removes the zone of the selected syllable or neume (Delete)"),
                      QKeySequence(), &FacsimileWindow::removeZone);
}

void FacsimileWindow::chantChanged() {
    const Chant* chant = host_.currentChant();
    fillPageList(chant);
    // Keeps the page across a change of chant within range: page_ 5 with 3 pages gives 3, page_ 0
    // with pages gives 1, and no pages gives 0.
    const int pages = chant ? static_cast<int>(chant->facsimile.pages.size()) : 0;
    showPage(std::clamp(page_, pages > 0 ? 1 : 0, pages));
}

void FacsimileWindow::fillPageList(const Chant* chant) {
    // Blocked, so clearing and refilling the list emits no currentRowChanged that would call
    // showPage halfway.
    QSignalBlocker block(pages_);
    pages_->clear();
    if (!chant)
        return;
    for (size_t p = 0; p < chant->facsimile.pages.size(); ++p)
        pages_->addItem(pageTitle(static_cast<int>(p + 1), chant->facsimile.pages[p]));
}

void FacsimileWindow::showPage(int page) {
    const Chant* chant = host_.currentChant();
    const int pages = chant ? static_cast<int>(chant->facsimile.pages.size()) : 0;
    // showPage(7) with 4 pages shows page 4; a chant without pages gives 0.
    page_ = pages > 0 ? std::clamp(page, 1, pages) : 0;
    {
        QSignalBlocker block(pages_);
        // Row -1 for page 0 leaves no row selected.
        pages_->setCurrentRow(page_ - 1);
    }
    removePage_->setEnabled(page_ > 0);
    if (page_ == 0) {
        shownImage_.clear();
        view_->setPage(nullptr, QSize(),
                       chant ? tr("This chant has no pages yet: add page images or "
                                              "the pages of a IIIF manifest.")
                             : tr("No chant is current."));
        showZones();
        return;
    }
    const FacsimilePage& record = chant->facsimile.pages[static_cast<size_t>(page_ - 1)];
    // Remembered so that imageReady redraws only when this image arrives.
    shownImage_ = record.image;
    const PageImages::Image image = images_.image(record.image);
    // The recorded size comes first when both sides are positive, so the page has its size while
    // its image is still loading or missing. Otherwise the image's own size is used, and without
    // either an empty size.
    const QSize size = record.width > 0 && record.height > 0 ? QSize(record.width, record.height)
                       : image.image                         ? image.image->size()
                                                             : QSize();
    // While loading, the note says so. With an image, its warning is shown, which may be empty.
    // Without one, the problem is shown, and the page is still kept.
    const QString note = image.loading ? tr("Loading %1...").arg(record.image)
                         : image.image ? image.warning
                                       : image.problem + QLatin1Char('\n') +
                                             tr("The page and its zones are kept.");
    view_->setPage(image.image, size, note);
    showZones();
}

void FacsimileWindow::imageReady(const QString& location) {
    // Images that arrive for other pages are ignored.
    if (location == shownImage_)
        showPage(page_);
}

void FacsimileWindow::showZones() {
    const Chant* chant = host_.currentChant();
    const ZoneOwner selected = host_.selection();
    if (!chant || page_ == 0) {
        view_->setZones({}, std::nullopt);
        view_->setDrawingAllowed(false);
        removeZone_->setEnabled(false);
        updateHint();
        return;
    }
    // The selection's zone is highlighted only when it lies on the page shown.
    const ImageZone* zone = zoneOf(*chant, selected);
    std::optional<ZoneOwner> highlighted;
    if (zone && zone->page == page_)
        highlighted = selected;
    view_->setZones(zonesOnPage(*chant, page_), highlighted);
    // Drawing is allowed whenever the selected syllable exists, whether or not it has a zone
    // already.
    view_->setDrawingAllowed(chant->hasSyllable(selected.syllable));
    // Removing is offered only when the selection has a zone of its own.
    removeZone_->setEnabled(zone && zone->isSet());
    updateHint();
}

void FacsimileWindow::updateHint() {
    const Chant* chant = host_.currentChant();
    const ZoneOwner selected = host_.selection();
    if (!chant || page_ == 0) {
        hint_->clear();
        return;
    }
    const QString name = ownerName(*chant, selected);
    if (name.isEmpty()) {
        hint_->setText(tr("Select a syllable or a neume in the data-entry window to "
                                      "tie it to the page."));
        return;
    }
    const ImageZone* zone = zoneOf(*chant, selected);
    // The page named is the zone's, which may differ from the page shown.
    if (zone && zone->isSet())
        hint_->setText(asSentence(tr("%1 is on page %2: drag it or its corners to change it, "
                                     "or drag a new rectangle.")
                                      .arg(name)
                                      .arg(zone->page)));
    else
        hint_->setText(asSentence(tr("Drag a rectangle on the page to tie %1 to it.").arg(name)));
}

void FacsimileWindow::selectionChanged() {
    const Chant* chant = host_.currentChant();
    if (chant) {
        const ZoneOwner selected = host_.selection();
        const ImageZone* zone = zoneOf(*chant, selected);
        // A neume without a zone of its own is found through its syllable's.
        if ((!zone || !zone->isSet()) && selected.neume > 0)
            zone = zoneOf(*chant, ZoneOwner{selected.syllable, 0});
        if (zone && zone->isSet()) {
            // The zone's page is shown first, so that showRect acts on the page that holds the
            // rectangle.
            if (zone->page != page_)
                showPage(zone->page);
            view_->showRect(rectOf(*zone));
        }
    }
    showZones();
}

void FacsimileWindow::zoneDrawn(const QRect& rect) {
    const Chant* chant = host_.currentChant();
    const ZoneOwner owner = host_.selection();
    // A rectangle drawn with no existing syllable selected is dropped.
    if (!chant || page_ == 0 || !chant->hasSyllable(owner.syllable))
        return;
    // zoneOfRect turns the view's rectangle into a zone of this page record; when it gives none,
    // nothing is recorded.
    const std::optional<ImageZone> zone =
        zoneOfRect(rect, page_, chant->facsimile.pages[static_cast<size_t>(page_ - 1)]);
    if (!zone)
        return;
    // QT_TRANSLATE_NOOP marks the step name for translation in the "UndoStep" context but passes
    // the English text. The change returns setZone's result, so the host records the step only
    // when setZone reports a change.
    host_.edit(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Link zone")),
               [owner, zone = *zone](Chant& c) { return setZone(c, owner, zone); });
}

void FacsimileWindow::zoneChanged(const ZoneOwner& owner, const QRect& rect) {
    const Chant* chant = host_.currentChant();
    if (!chant || page_ == 0)
        return;
    const std::optional<ImageZone> zone =
        zoneOfRect(rect, page_, chant->facsimile.pages[static_cast<size_t>(page_ - 1)]);
    if (!zone) {
        showZones();  // the zone goes back where it was
        return;
    }
    host_.edit(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Move zone")),
               [owner, zone = *zone](Chant& c) { return setZone(c, owner, zone); });
}

void FacsimileWindow::removeZone() {
    const ZoneOwner owner = host_.selection();
    // Qualified, because inside this member the plain name removeZone would find the member itself
    // rather than the free function.
    host_.edit(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Remove zone")), [owner](Chant& c) { return chant::removeZone(c, owner); });
}

void FacsimileWindow::removePage() {
    // Copied, so the step removes the page that was shown when the command came.
    const int page = page_;
    if (page == 0)
        return;
    host_.edit(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Remove page")), [page](Chant& c) { return chant::removePage(c, page); });
}

void FacsimileWindow::addImages() {
    if (!host_.currentChant())
        return;
    FileRequest request;
    request.purpose = FileRequest::Purpose::Open;
    request.caption = tr("Add Page Image");
    request.folder = host_.documentFolder();
    request.filters = imageFilter();
    Prompter& prompter = host_.prompter();
    const std::optional<QString> chosen = prompter.chooseFile(request);
    if (!chosen)
        return;
    // Made absolute, so the stored image path does not depend on the working folder.
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    // The user chose it: its folder's images open wherever the chants lie.
    images_.chooseFolder(QFileInfo(path).absolutePath());
    // A page of this image already there (refused before it was chosen) is shown now.
    const Chant* chant = host_.currentChant();
    for (size_t p = 0; p < chant->facsimile.pages.size(); ++p) {
        if (QFileInfo(chant->facsimile.pages[p].image) == QFileInfo(path)) {
            showPage(static_cast<int>(p + 1));
            return;
        }
    }
    // The file is looked at away from this thread: it may be a pipe that never answers.
    hint_->setText(tr("Reading %1...").arg(path));
    // The probe answers later; by then the window may be gone, and self is then null.
    QPointer<FacsimileWindow> self(this);
    images_.probe(path, [self, path](QSize size, const QString& problem) {
        if (!self)
            return;
        // Replaces the "Reading..." text.
        self->updateHint();
        if (!problem.isEmpty()) {
            self->host_.prompter().message(problem, Buttons::Ok);
            return;
        }
        // The chant may have gone while the file was read.
        if (!self->host_.currentChant())
            return;
        FacsimilePage page;
        page.image = path;
        page.label = QFileInfo(path).completeBaseName();
        // A size is kept only when it is valid and each side is within kMaxImagePixels. Otherwise
        // 0 is stored, which showPage treats as unknown, using the image's own size.
        const bool known = size.isValid() && size.width() <= kMaxImagePixels &&
                           size.height() <= kMaxImagePixels;
        page.width = known ? size.width() : 0;
        page.height = known ? size.height() : 0;
        // Counted before the edit, so before + 1 is the added page: with 4 pages, page 5 is shown.
        const int before = static_cast<int>(self->host_.currentChant()->facsimile.pages.size());
        self->host_.edit(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Add page")),
                         [page](Chant& c) { return addPages(c, {page}) > 0; });
        self->showPage(before + 1);
    });
}

void FacsimileWindow::addManifest() {
    if (!host_.currentChant())
        return;
    QString location;
    if (!host_.prompter().input(tr("The IIIF manifest of the manuscript (a URL, or "
                                               "the path of a file):"),
                                location))
        return;
    location = location.trimmed();
    if (location.isEmpty())
        return;
    // A relative path is taken from the chant file's folder; a URL, or a path before the chants
    // were saved, is left as typed.
    if (!isImageUrl(location) && QFileInfo(location).isRelative() &&
        !host_.documentFolder().isEmpty())
        location = QDir(host_.documentFolder()).absoluteFilePath(location);
    hint_->setText(tr("Fetching %1... (Esc cancels)").arg(location));
    // Set before the fetch starts, so that fetchProgress and Cancel Fetch match this location.
    manifestFetch_ = location;
    cancelFetch_->setVisible(true);
    QPointer<FacsimileWindow> self(this);
    images_.fetch(location, kMaxManifestBytes,
                  [self, location](const QByteArray& bytes, const QString& problem) {
                      // The answer tells images_ whether the bytes were taken; with the window
                      // gone, they are refused.
                      if (!self)
                          return PageImages::Taken::Refused;
                      // Cleared first, so later progress for this location no longer changes the
                      // hint.
                      self->manifestFetch_.clear();
                      self->cancelFetch_->setVisible(false);
                      if (!problem.isEmpty()) {
                          self->updateHint();
                          self->host_.prompter().message(
                              tr("The manifest could not be read.\n%1").arg(problem),
                              Buttons::Ok);
                          return PageImages::Taken::Refused;
                      }
                      // Yes means the bytes were a manifest, even when addManifestFrom then added
                      // no pages.
                      return self->addManifestFrom(location, bytes) ? PageImages::Taken::Yes
                                                                    : PageImages::Taken::Refused;
                  });
}

void FacsimileWindow::fetchProgress(const QString& location, qint64 received, qint64 total) {
    if (location != manifestFetch_)
        return;
    // Whole kB by integer division: 1,536,000 of 3,072,000 bytes reads "1500 of 3000 kB". A total
    // of 0 or less is unknown and left out.
    const QString amount = total > 0 ? tr("%1 of %2 kB").arg(received / 1024).arg(total / 1024)
                                     : tr("%1 kB").arg(received / 1024);
    hint_->setText(tr("Fetching %1... %2 (Esc cancels)").arg(location, amount));
}

bool FacsimileWindow::addManifestFrom(const QString& location, const QByteArray& bytes) {
    // Replaces the "Fetching..." text.
    updateHint();
    IiifManifest manifest;
    QString error;
    if (!parseIiifManifest(bytes, location, manifest, &error)) {
        host_.prompter().message(tr("The manifest could not be read.\n%1").arg(error),
                                 Buttons::Ok);
        return false;
    }
    // The bytes were a manifest, so true, though with no chant there is nowhere to add them.
    if (!host_.currentChant())
        return true;
    // What cannot be saved is not taken in: the pages must fit a facsimile file.
    Chant after = *host_.currentChant();
    // The trial copy takes the same steps as the edit below, so the limits are checked against
    // exactly what would be saved.
    if (after.facsimile.manifest.isEmpty())
        after.facsimile.manifest = location;
    addPages(after, manifest.pages);
    // Any text means the result is past the facsimile file's limits. Nothing is changed then, and
    // true is still returned because the manifest was read.
    const QString beyond = facsimileBeyondLimits({after}, host_.documentFolder());
    if (!beyond.isEmpty()) {
        host_.prompter().message(
            tr("The pages of the manifest are not added: the facsimile could not be saved.\n%1")
                .arg(beyond),
            Buttons::Ok);
        return true;
    }
    // Counted before the edit, so showPage below lands on the first page added; if nothing was
    // added, showPage clamps to the last page.
    const int before = static_cast<int>(host_.currentChant()->facsimile.pages.size());
    const std::vector<FacsimilePage> pages = manifest.pages;
    host_.edit(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Add pages")), [pages, location](Chant& c) {
        if (c.facsimile.manifest.isEmpty())
            c.facsimile.manifest = location;
        return addPages(c, pages) > 0;
    });
    showPage(before + 1);
    return true;
}

}  // namespace chant

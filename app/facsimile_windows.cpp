/*
 * Connects a facsimile window to the data-entry form and its document. It adds the Chant menu item
 * that opens the window as a dock beside the form, and it answers the window's host calls: current
 * chant, selection, edits and zone pictures. It keeps one current syllable-or-neume target, which
 * changes in three ways: focus moving into a form field, the columns changing their selection, and
 * a zone clicked on the page. The document's signals and the application's focus signal pass these
 * updates to the window once it exists. Selections and edits go through the document's runCommand,
 * so each one becomes an undo step.
 */
#include "app/facsimile_windows.h"

#include "app/main_frame.h"
#include "app/object_names.h"
#include "entry/chant_document.h"
#include "entry/commands.h"
#include "entry/show_place.h"
#include "entry/ui/data_entry_window.h"
#include "entry/ui/entry_line_field.h"
#include "facsimile/ui/facsimile_window.h"
#include "facsimile/ui/object_names.h"
#include "facsimile/ui/page_images.h"
#include "facsimile/ui/tiled_image.h"
#include "model/app_paths.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>

#include <algorithm>

namespace chant {

FacsimileWindows::FacsimileWindows(ChantDocument& document, MainFrame* frame,
                                   DataEntryWindow* form)
    : QObject(frame), document_(document), frame_(frame), form_(form),
      images_(new PageImages(this)) {
    // The folder is passed as a callback, not a value, so it comes from the document's path at the
    // moment it is asked for, not when this object is built; an unsaved document gives an empty
    // string.
    images_->setChantFolder([this] { return documentFolder(); });
    addMenuItem();
    // window_ is a QPointer, so it is null before the first show and after the window is
    // destroyed; chant changes are then ignored.
    connect(&document_, &ChantDocument::changed, this, [this] {
        if (window_)
            window_->chantChanged();
    });
    connect(&document_, &ChantDocument::columnsChanged, this, &FacsimileWindows::columnsChanged);
    // The application's focus signal fires for every focus move anywhere; focusChanged keeps only
    // widgets inside the form.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusChanged(now); });
}

FacsimileWindow* FacsimileWindows::window() const { return window_; }

void FacsimileWindows::addMenuItem() {
    // If the form has no Chant menu, no item or shortcut is added, and the window opens only
    // through a direct call to show.
    QAction* chantMenu = form_->menuItem(QStringLiteral("mnuChantMenu"));
    QMenu* menu = chantMenu ? chantMenu->menu() : nullptr;
    if (!menu)
        return;
    QAction* facsimile = menu->addAction(tr("&Facsimile"));
    facsimile->setObjectName(QLatin1String(objectname::frame::kFacsimile));
    facsimile->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    connect(facsimile, &QAction::triggered, this, &FacsimileWindows::show);
}

void FacsimileWindows::show() {
    // Pending edits are stored first, so the chant the window reads includes what was typed into
    // the current field.
    document_.storePendingEdits();
    if (!window_) {
        // The window is created on the first show, and created again if the QPointer has been
        // cleared since.
        window_ = new FacsimileWindow(*this, *images_);
        // Beside the data-entry window, not over it: a side window of the frame that the
        // user moves and sizes, wide enough for every action of its tool bar.
        int width = 480;
        // The width is the larger of 480 and the widest tool bar's size hint plus 24; a tool bar
        // hint of 530 gives 554.
        for (const QToolBar* tools : window_->findChildren<QToolBar*>())
            width = std::max(width, tools->sizeHint().width() + 24);
        frame_->addSideWindow(window_, QStringLiteral("FacsimileDock"), width);
    }
    // The dock is shown and raised, and focus moved to the page view, only when addSideWindow has
    // wrapped the window in a QDockWidget.
    if (auto* dock = qobject_cast<QDockWidget*>(window_->parentWidget())) {
        dock->show();
        dock->raise();
        if (auto* page = window_->findChild<QWidget*>(QLatin1String(objectname::facsimile::kPageView)))
            page->setFocus(Qt::OtherFocusReason);
    }
    // Syllable 0 means there is no target yet. The form's selected syllable becomes the target,
    // with neume 0 standing for the syllable itself.
    if (current_.syllable == 0)
        current_ = ZoneOwner{document_.columns().selectedSyllable(), 0};
    window_->chantChanged();
    window_->selectionChanged();
}

// Columns are numbered from 1 to kColumnCount. A syllable's text field gives the syllable shown in
// its column. A neume type list, or any widget inside it, gives that column's neume within the
// selected syllable.
std::optional<ZoneOwner> FacsimileWindows::ownerOfField(const QWidget* field) const {
    const ColumnState& columns = document_.columns();
    for (int k = 1; k <= kColumnCount; ++k) {
        if (field == form_->syllableText(k))
            return ZoneOwner{columns.syllableAt[k], 0};
        const QWidget* list = form_->neumeTypeList(k);
        if (field == list || list->isAncestorOf(field))
            return ZoneOwner{columns.selectedSyllable(), columns.neumeAt[k]};
    }
    return std::nullopt;
}

void FacsimileWindows::focusChanged(QWidget* now) {
    // Focus moving outside the form, for example into the facsimile window itself, leaves the
    // target unchanged.
    if (!now || !form_->isAncestorOf(now))
        return;
    // A click into a syllable's text while the page is open makes that syllable the zone's
    // target, and the selected syllable too, as its column's number does.
    for (int k = 1; k <= kColumnCount && window_ && window_->isVisible(); ++k) {
        // Only a syllable text field whose column is not already the selected syllable's column
        // can start a selection command.
        if (now != form_->syllableText(k) || document_.columns().syllableSlot == k)
            continue;
        const int syllable = document_.columns().syllableAt[k];
        const Chant* chant = currentChant();
        // If the current chant does not have the column's syllable, the search stops and no
        // command is queued.
        if (!chant || !chant->hasSyllable(syllable))
            break;
        // After the focus change has ended: the field left was stored on leaving it.
        QMetaObject::invokeMethod(this, [this, k, syllable] {
            // The columns may scroll before the queued call runs. If column k no longer shows the
            // same syllable, nothing is selected.
            if (document_.columns().syllableAt[k] != syllable)
                return;
            document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Select syllable")),
                                 [k](EditContext& ctx) {
                                     CommandResult result = selectSyllableColumn(ctx, k);
                                     // Unchanged leaves the focus in the text field the user just
                                     // clicked.
                                     result.focus = FocusTarget::Unchanged;
                                     return result;
                                 },
                                 ChantDocument::Commit::First);  // what was typed meanwhile
        }, Qt::QueuedConnection);
        break;
    }
    // The target then follows the focused field: a syllable or neume field gives its owner, the
    // entry line gives the selected syllable, and any other form field keeps the old target. The
    // window is told only when the target actually differs.
    ZoneOwner current = current_;
    if (const std::optional<ZoneOwner> owner = ownerOfField(now))
        current = *owner;
    else if (now == form_->entryLine())
        current = ZoneOwner{document_.columns().selectedSyllable(), 0};
    if (current == current_)
        return;
    current_ = current;
    if (window_)
        window_->selectionChanged();
}

void FacsimileWindows::columnsChanged() {
    const ColumnState& columns = document_.columns();
    // The selection is compared with the one seen at the previous call, not with current_. A
    // refresh that keeps the selection therefore does not undo a target chosen by clicking a zone.
    const bool selectionMoved = columns.selectedSyllable() != seenSyllable_ ||
                                columns.selectedNeume() != seenNeume_;
    seenSyllable_ = columns.selectedSyllable();
    seenNeume_ = columns.selectedNeume();
    // The columns scrolled under a field that keeps the focus (Tab past the last column):
    // the field's new syllable or neume is the current one.
    if (const std::optional<ZoneOwner> owner = ownerOfField(QApplication::focusWidget()))
        current_ = *owner;
    else if (selectionMoved)
        current_ = ZoneOwner{columns.selectedSyllable(), current_.neume > 0 ? columns.selectedNeume()
                                                                          : qint16(0)};
    if (window_)
        window_->selectionChanged();
}

const Chant* FacsimileWindows::currentChant() const { return document_.store().current(); }

// current_ is checked against the current chant without being changed. An unknown syllable gives
// an empty ZoneOwner, and an unknown neume falls back to its syllable.
ZoneOwner FacsimileWindows::selection() const {
    const Chant* chant = currentChant();
    if (!chant || !chant->hasSyllable(current_.syllable))
        return {};
    if (current_.neume > 0 && !chant->syllable(current_.syllable).hasNeume(current_.neume))
        return {current_.syllable, 0};
    return current_;
}

void FacsimileWindows::select(const ZoneOwner& owner) {
    // The chant index is read before the command runs, so the place is shown in the chant that was
    // current at the click.
    const int chant = document_.store().currentChant;
    current_ = owner;
    document_.runCommand(QStringLiteral(QT_TRANSLATE_NOOP("UndoStep", "Show place")), [=](EditContext& ctx) {
        CommandResult result = showPlace(ctx, chant, owner.syllable, owner.neume, 0);
        // The facsimile window keeps the focus: the next click goes on the page.
        result.focus = FocusTarget::Unchanged;
        return result;
    });
}

void FacsimileWindows::edit(const QString& stepName, const std::function<bool(Chant&)>& change) {
    document_.runCommand(
        stepName,
        [&change](EditContext& ctx) {
            CommandResult result;
            Chant* chant = ctx.store.current();
            // changed is false when there is no current chant or when the change reports that
            // nothing changed.
            result.changed = chant && change(*chant);
            return result;
        },
        ChantDocument::Commit::First);
}

QString FacsimileWindows::documentFolder() const {
    const QString path = document_.path();
    // An unsaved document gives an empty folder, not the working directory.
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

Prompter& FacsimileWindows::prompter() { return document_.prompter(); }

QImage FacsimileWindows::zonePicture(const Chant& chant, int syllable, int neume) {
    // If the neume has no zone, or its zone is unset, the syllable's zone is used instead.
    const ImageZone* zone = zoneOf(chant, ZoneOwner{syllable, neume});
    if (!zone || !zone->isSet())
        zone = zoneOf(chant, ZoneOwner{syllable, 0});
    // Page numbers start at 1: page 2 reads pages[1], and page 3 of a two-page chant gives a null
    // picture.
    if (!zone || !zone->isSet() || zone->page > static_cast<int>(chant.facsimile.pages.size()))
        return QImage();
    const FacsimilePage& page = chant.facsimile.pages[static_cast<size_t>(zone->page - 1)];
    const PageImages::Image image = images_->image(page.image);
    if (!image.image)
        return QImage();
    // Zones are in the page's pixels; the image may have been fetched at another size.
    const QSize size = image.image->size();
    // The zone is scaled from page pixels to image pixels. For a page 4000 pixels wide fetched at
    // 1000, sx is 0.25, so zone x 800 becomes 200. A zero page size keeps the scale at 1.
    const qreal sx = page.width > 0 ? static_cast<qreal>(size.width()) / page.width : 1;
    const qreal sy = page.height > 0 ? static_cast<qreal>(size.height()) / page.height : 1;
    QRectF rect(zone->x * sx, zone->y * sy, zone->width * sx, zone->height * sy);
    // The margin is 8% of the longer side: a 200×100 rectangle gets a margin of 16 and grows to
    // 232×132.
    const qreal margin = std::max(rect.width(), rect.height()) * 0.08;
    rect.adjust(-margin, -margin, margin, margin);
    // toAlignedRect rounds the rectangle outward to whole pixels before the excerpt is taken.
    return image.image->excerpt(rect.toAlignedRect(), 240);
}

}  // namespace chant

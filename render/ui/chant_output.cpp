#include "render/ui/chant_output.h"

#include "catalogue/neume_catalogue.h"
#include "model/prompter.h"
#include "model/records.h"
#include "render/layout_chant.h"
#include "render/qt/printer_surface.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPagedPaintDevice>

namespace chant {

namespace {

const QString kNoChant = QStringLiteral("No chant to display");
const QString kPrinterFailed =
    QStringLiteral("The printer could not be started; nothing was printed.");

}  // namespace

ChantOutput::ChantOutput(const ChantStore& store, const NeumeCatalogue& catalogue,
                         Prompter& prompter, QMdiArea* area, QObject* parent)
    : QObject(parent), store_(store), catalogue_(catalogue), prompter_(prompter),
      area_(area) {}

ChantOutput::~ChantOutput() = default;

void ChantOutput::commitEdits() {
    if (commitEdits_)
        commitEdits_();
}

bool ChantOutput::displayNeumes() { return display(ChantDisplayWindow::Kind::Neumes); }

bool ChantOutput::displayNotes() { return display(ChantDisplayWindow::Kind::Notes); }

bool ChantOutput::display(ChantDisplayWindow::Kind kind) {
    if (!store_.current()) {
        prompter_.message(kNoChant, Buttons::Ok);
        return false;
    }
    commitEdits();
    const Chant* chant = store_.current();
    if (!chant)
        return false;
    ChantDisplayWindow* window = ensureWindow(kind);
    window->surface().setUnmergedFaces({catalogue_.glyphFontName});
    float y = 0;
    layoutChant(window->surface(), catalogue_, *chant, y,
                kind == ChantDisplayWindow::Kind::Notes, &table_);
    window->pictureChanged();
    return true;
}

bool ChantOutput::printNeumes(QPagedPaintDevice& printer) { return print(printer, false); }

bool ChantOutput::printNotes(QPagedPaintDevice& printer) { return print(printer, true); }

bool ChantOutput::print(QPagedPaintDevice& printer, bool drawNotes) {
    commitEdits();
    const Chant* chant = store_.current();
    if (!chant) {
        prompter_.message(kNoChant, Buttons::Ok);
        return false;
    }
    PrinterSurface surface(&printer);
    if (!surface.isActive()) {
        prompter_.message(kPrinterFailed, Buttons::Ok);
        return false;
    }
    surface.setUnmergedFaces({catalogue_.glyphFontName});
    float y = 0;
    layoutChant(surface, catalogue_, *chant, y, drawNotes, nullptr);
    return true;
}

void ChantOutput::printSetup() { prompter_.showPrinter(); }

ChantDisplayWindow* ChantOutput::ensureWindow(ChantDisplayWindow::Kind kind) {
    QPointer<ChantDisplayWindow>& slot =
        kind == ChantDisplayWindow::Kind::Neumes ? neumeWindow_ : notesWindow_;
    if (slot)
        return slot;
    auto* window = new ChantDisplayWindow(kind, &table_);
    slot = window;
    QMdiSubWindow* child = placeWindow_ ? placeWindow_(window) : placeInArea(window);
    connect(window, &ChantDisplayWindow::showRequested, window, [window, child] {
        if (child) {
            child->show();
            window->show();
            if (QMdiArea* area = child->mdiArea())
                area->setActiveSubWindow(child);
        } else {
            window->show();
            window->raise();
            window->activateWindow();
        }
    });
    return window;
}

QMdiSubWindow* ChantOutput::placeInArea(ChantDisplayWindow* window) {
    const QRectF initial = ChantDisplayWindow::initialTwips(window->kind());
    const QPoint position(qRound(window->surface().toPixelsX(static_cast<float>(initial.x()))),
                          qRound(window->surface().toPixelsY(static_cast<float>(initial.y()))));
    if (!area_) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->move(position);
        return nullptr;
    }
    // A fixed border with a title bar and a close box, no minimise or maximise box.
    const Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint |
                                  Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowCloseButtonHint;
    QMdiSubWindow* child = area_->addSubWindow(window, flags);
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->setObjectName(window->objectName() + QStringLiteral("Window"));
    child->setFixedSize(child->sizeHint().expandedTo(
        window->size() + QSize(child->width() - child->contentsRect().width(),
                               child->height() - child->contentsRect().height())));
    child->move(position);
    return child;
}

}  // namespace chant

#include "app/help_window.h"

#include "model/twips.h"

#include <QAction>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The help page lives in a resource of the windows library; the program keeps it linked in
// by naming it.
static void initHelpResource() { Q_INIT_RESOURCE(help); }

namespace chant {

const char* const HelpWindow::kPageUrl = "qrc:/help/help.html";

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    initHelpResource();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Chant data entry Help"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setSource(QUrl(QString::fromLatin1(kPageUrl)));
    browser_->setFocus();  // the keys scroll the page as soon as it opens

    auto* close = new QAction(QStringLiteral("Close Help"), this);
    close->setObjectName(QStringLiteral("HelpClose"));
    close->setShortcuts(closeKeys());
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    resize(twips::toPixelsX(*this, 10500), twips::toPixelsY(*this, 9000));
}

QList<QKeySequence> HelpWindow::closeKeys() const {
    return {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W")),
            QKeySequence(QStringLiteral("Ctrl+F4"))};
}

}  // namespace chant

#include "app/help_window.h"

#include "app/help_page.h"
#include "app/object_names.h"
#include "model/twips.h"

#include <QAction>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The manual lives in a resource of the windows library; the program keeps it linked in
// by naming it.
static void initHelpResource() { Q_INIT_RESOURCE(help); }

namespace chant {

namespace {

// Shows the manual's Markdown pages with their headings named, so that a link to a
// heading, on the same page or on another, finds it. A page is read again when the way
// back (Alt+Left) returns to it: each time, its headings are named anew.
class ManualBrowser : public QTextBrowser {
public:
    explicit ManualBrowser(QWidget* parent) : QTextBrowser(parent) {
        connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
            if (!isManualPage(url))
                return;
            helppage::nameHeadings(*document());
            document()->setDocumentMargin(12);  // the text off the window's edge
            if (url.hasFragment())
                scrollToAnchor(url.fragment());
        });
    }

protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override {
        QTextBrowser::doSetSource(url, isManualPage(url) ? QTextDocument::MarkdownResource : type);
    }

private:
    static bool isManualPage(const QUrl& url) {
        return url.path().endsWith(QLatin1String(".md"));
    }
};

}  // namespace

const char* const HelpWindow::kPageUrl = "qrc:/help/manual.md";

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    initHelpResource();
    setObjectName(QLatin1String(objectname::frame::kHelpWindow));
    setWindowTitle(tr("Chant data entry Help"));
    browser_ = new ManualBrowser(this);
    browser_->setObjectName(QLatin1String(objectname::frame::kHelpText));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setSource(QUrl(QString::fromLatin1(kPageUrl)));
    browser_->setFocus();  // the keys scroll the page as soon as it opens

    auto* close = new QAction(tr("Close Help"), this);
    close->setObjectName(QLatin1String(objectname::frame::kHelpClose));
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

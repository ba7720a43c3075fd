// The program's help: its own help page, bundled with the program, in a window of its own.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace chant {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The help page inside the program.
    static const char* const kPageUrl;

    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace chant

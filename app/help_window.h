// The program's help: its manual, bundled with the program, in a window of its own.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QWidget>

class QTextBrowser;

namespace chant {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The manual inside the program.
    static const char* const kPageUrl;

    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }
    // The keys that close the help: Esc, Ctrl+W and Ctrl+F4.
    QList<QKeySequence> closeKeys() const;

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace chant

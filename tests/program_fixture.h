// A started program over temporary folders holding the small test catalogue, and the ways
// a person works it: keys typed into whatever has the focus, clicks, menus opened from
// the menu bar with the mouse or with the Alt keys.
#pragma once

#include "app/main_frame.h"
#include "app/startup.h"
#include "files/chant_file.h"
#include "ui_fixtures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

namespace chanttest {

// The catalogue beside the started program: the small test catalogue, the one that
// ships with the program (with its NABC table), or none.
enum class Catalogue { Small, Shipped, None };

struct Started : WindowState {
    std::unique_ptr<chant::Program> program;

    // The program as `chant-entry` starts it; with `startChants`, as `chant-entry
    // chants/start.cht` starts it, the file holding those chants.
    explicit Started(Catalogue which = Catalogue::Small,
                     const std::vector<chant::Chant>& startChants = {}) {
        QStringList files;
        if (!startChants.empty())
            files << chantFile(QStringLiteral("start.cht"), startChants);
        start(which, files);
    }
    // The program as `chant-entry FILES...` starts it for a user whose application data
    // folder is `dataPath` (shared with other programs, started before or at once), who
    // gives `answers` to what the program asks as it starts.
    Started(Catalogue which, const QString& dataPath, const QStringList& files = {},
            const QList<chant::Answer>& answers = {}) {
        paths.dataPath = dataPath;
        for (const chant::Answer answer : answers)
            prompter.answers.enqueue(answer);
        start(which, files);
    }
    explicit Started(const std::vector<chant::Chant>& startChants)
        : Started(Catalogue::Small, startChants) {}

    void start(Catalogue which, const QStringList& files) {
        const QString beside = paths.appPath + QStringLiteral("/neumes.dat");
        if (which == Catalogue::Small) {
            QFile file(beside);
            if (!file.open(QIODevice::WriteOnly) || file.write(smallCatalogueText()) < 0)
                qFatal("cannot write the test catalogue");
        } else if (which == Catalogue::Shipped) {
            if (!QFile::copy(QStringLiteral(CHANT_SOURCE_DIR "/resources/neumes.dat"), beside) ||
                !QFile::copy(QStringLiteral(CHANT_SOURCE_DIR "/resources/neumes.nabc"),
                             paths.appPath + QStringLiteral("/neumes.nabc")))
                qFatal("cannot copy the shipped catalogue and its NABC table");
        }
        QDir::setCurrent(root.path());
        program = chant::startProgram(paths, prompter, files);
        if (program) {
            program->frame()->activateWindow();
            QApplication::setActiveWindow(program->frame());
            if (!QTest::qWaitForWindowActive(program->frame()))
                qWarning("the frame did not become active");
        }
    }

    chant::MainFrame* frame() const { return program->frame(); }
    chant::DataEntryWindow* form() const { return program->dataEntryWindow(); }
    chant::ChantStore& chants() const { return program->store; }

    // Writes `chants` to a chant file in the folder "chants" and returns its path.
    QString chantFile(const QString& name, const std::vector<chant::Chant>& chants) const {
        const QString file = path(QStringLiteral("chants/") + name);
        QString error;
        if (!chant::writeChantFile(file, chants, catalogue, &error))
            qFatal("cannot write %s: %s", qPrintable(file), qPrintable(error));
        return file;
    }
};

// A chant whose syllable s ("s1", "s2", ...) holds neumes of the types types[s - 1] of
// the small catalogue (1 punctum, 2 virga, 3 clivis), each as the catalogue gives it.
inline chant::Chant chantWithTypes(const QString& shortName,
                                   const std::vector<std::vector<int>>& types) {
    const chant::NeumeCatalogue catalogue = smallCatalogue();
    chant::Chant c = chantOf(static_cast<int>(types.size()), shortName);
    for (size_t s = 0; s < types.size(); ++s)
        for (int t : types[s])
            c.syllables[s].neumes.push_back(catalogue.neumeTemplate(t));
    return c;
}

// ---- Keys: typed into the widget that has the focus, as a keyboard does ----

inline QWidget* focused() { return QApplication::focusWidget(); }

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* to = focused();
    if (!to)
        to = QApplication::activeWindow();
    QTest::keyClick(to, key, modifiers);
}

inline void type(const QString& text) {
    for (const QChar c : text) {
        QWidget* to = focused();
        QTest::keyClicks(to ? to : QApplication::activeWindow(), QString(c));
    }
}

// A click into a field, then `text` typed over what it held.
inline void typeInto(QWidget* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
    press(Qt::Key_A, Qt::ControlModifier);  // everything in it selected
    type(text);
}

// ---- Menus of the frame's menu bar ----

// The entry of the menu bar whose caption, without its "&", is `caption`.
inline QAction* menuBarEntry(QMainWindow* frame, const QString& caption) {
    for (QAction* a : frame->menuBar()->actions())
        if (QString(a->text()).remove(QLatin1Char('&')) == caption)
            return a;
    return nullptr;
}

inline QAction* menuItem(QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (QString(a->text()).remove(QLatin1Char('&')).startsWith(caption))
            return a;
    return nullptr;
}

// Opens menu `menu` of the menu bar with the mouse and clicks its item `item` (captions
// without "&"; the item's caption may go on after `item`, as "Undo Typing" does). False
// when the menu or the item is not there.
inline bool chooseWithMouse(QMainWindow* frame, const QString& menu, const QString& item) {
    QAction* entry = menuBarEntry(frame, menu);
    if (!entry || !entry->menu())
        return false;
    QMenuBar* bar = frame->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
    QMenu* popup = entry->menu();
    if (!QTest::qWaitFor([popup] { return popup->isVisible(); }, 2000))
        return false;
    QAction* target = menuItem(popup, item);
    if (!target)
        return false;
    QTest::mouseMove(popup, popup->actionGeometry(target).center());
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(target).center());
    return true;
}

// Opens menu `menu` with Alt and its underlined letter and chooses the item with the
// underlined letter `item`, as the keyboard does.
inline bool chooseWithKeys(QMainWindow* frame, QChar menu, QChar item) {
    press(static_cast<Qt::Key>(menu.toUpper().unicode()), Qt::AltModifier);
    QMenu* popup = nullptr;
    const bool opened = QTest::qWaitFor(
        [frame, &popup] {
            for (QAction* a : frame->menuBar()->actions())
                if (a->menu() && a->menu()->isVisible())
                    popup = a->menu();
            return popup != nullptr;
        },
        2000);
    if (!opened)
        return false;
    QTest::keyClick(popup, static_cast<Qt::Key>(item.toUpper().unicode()));
    return true;
}

}  // namespace chanttest

// A started program over temporary folders holding the small test catalogue.
#pragma once

#include "app/main_frame.h"
#include "app/startup.h"
#include "ui_fixtures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace chanttest {

struct Started : WindowState {
    std::unique_ptr<chant::Program> program;

    explicit Started(bool withCatalogue = true) {
        if (withCatalogue) {
            QFile file(paths.appPath + QStringLiteral("/neumes.dat"));
            if (!file.open(QIODevice::WriteOnly) || file.write(smallCatalogueText()) < 0)
                qFatal("cannot write the test catalogue");
        }
        QDir::setCurrent(root.path());
        program = chant::startProgram(paths, prompter);
        if (program) {
            program->frame()->activateWindow();
            QApplication::setActiveWindow(program->frame());
            if (!QTest::qWaitForWindowActive(program->frame()))
                qWarning("the frame did not become active");
        }
    }
    chant::MainFrame* frame() const { return program->frame(); }
    chant::DataEntryWindow* form() const { return program->dataEntryWindow(); }
};

}  // namespace chanttest

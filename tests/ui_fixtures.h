// A small catalogue and a data-entry window over temporary folders, for the window tests.
#pragma once

#include "catalogue/catalogue_loader.h"
#include "catalogue/neume_catalogue.h"
#include "entry/ui/data_entry_window.h"
#include "model/app_paths.h"
#include "model/records.h"
#include "model/vocabularies.h"
#include "support/scripted_prompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace chanttest {

// Three types: 1 "punctum" (plain glyph only), 2 "virga" (liquescent, quilisma, two plain
// details and two named details, "sharp" and "soft"), 3 "clivis" (two notes).
inline QByteArray smallCatalogueText() {
    return "3\r\n\"Test Neumes\"\r\n"
           "\"punctum\"\r\n0\r\n1\r\n0,0,72,0,0,0,0\r\n\"-\"\r\n"
           "\"virga\"\r\n2\r\n1\r\n66,67,65,68,69,0,0,70,71\r\n\"+\"\r\n"
           "\"sharp\"\r\n\"1\"\r\n\"soft\"\r\n\"2\"\r\n"
           "\"clivis\"\r\n0\r\n2\r\n0,0,73,0,0,0,0\r\n\"+ -\"\r\n";
}

inline chant::NeumeCatalogue smallCatalogue() {
    chant::NeumeCatalogue catalogue;
    chant::ReadError error;
    if (!chant::parseCatalogue(smallCatalogueText(), QStringLiteral("neumes.dat"), catalogue,
                               &error))
        qFatal("test catalogue: %s", qPrintable(error.toString()));
    return catalogue;
}

// A chant of `count` syllables "s1", "s2", ...
inline chant::Chant chantOf(int count, const QString& shortName = QStringLiteral("Ky")) {
    chant::Chant c = chant::blankChant();
    c.fullName = QStringLiteral("Chant ") + shortName;
    c.shortName = shortName;
    c.syllables.clear();
    for (int s = 1; s <= count; ++s) {
        chant::Syllable y = chant::blankSyllable();
        y.text = QStringLiteral("s%1").arg(s);
        c.syllables.push_back(y);
    }
    return c;
}

// The state a data-entry window works on, in temporary documents and application folders.
struct WindowState {
    QTemporaryDir root;
    chant::AppPaths paths;
    chant::NeumeCatalogue catalogue = smallCatalogue();
    ScriptedPrompter prompter;
    chant::ChantDocument document{catalogue, paths, prompter};
    chant::ChantStore& store = document.store();

    WindowState() {
        QDir(root.path()).mkpath(QStringLiteral("docs"));
        QDir(root.path()).mkpath(QStringLiteral("app"));
        QDir(root.path()).mkpath(QStringLiteral("chants"));
        paths = chant::AppPaths::at(path(QStringLiteral("docs")), path(QStringLiteral("app")));
        paths.dataPath = path(QStringLiteral("data"));  // the application data folder
    }
    QString path(const QString& name) const { return root.path() + QLatin1Char('/') + name; }
};

// A shown and active data-entry window with its palette.
struct FormFixture : WindowState {
    std::unique_ptr<chant::DataEntryWindow> form;

    FormFixture() {
        form = std::make_unique<chant::DataEntryWindow>(document);
        form->loadSamples();
        form->show();
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("the data-entry window did not become active");
    }
    ~FormFixture() { form.reset(); }

    // Loads chants and shows chant `current` from the first columns.
    void show(std::vector<chant::Chant> chants, int current) {
        store.chants = std::move(chants);
        store.currentChant = static_cast<qint16>(current);
        document.columns().resetSyllableWindow();
        if (current > 0)
            form->showChant(current);
        else
            form->showNoChant();
    }

    template <typename W>
    W* control(const QString& name) const {
        W* w = form->findChild<W*>(name);
        if (!w)
            qWarning("no control %s", qPrintable(name));
        return w;
    }
};

}  // namespace chanttest

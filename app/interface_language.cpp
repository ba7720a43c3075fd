#include "app/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace chant {

namespace {

// The application's property that says the languages have been chosen.
const char* const kLanguageChosen = "interfaceLanguageChosen";

// Loads the translation `file` of the first of the system's languages that has one, from
// `folder`, and installs it into `app`. Nothing when none matches.
void install(QCoreApplication& app, const QLocale& locale, const QString& file,
             const QString& folder, const char* objectName) {
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QLatin1String(objectName));
    if (translator->load(locale, file, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return;
    delete translator;
}

}  // namespace

void useSystemLanguage(QCoreApplication& app) {
    if (app.property(kLanguageChosen).toBool())
        return;
    app.setProperty(kLanguageChosen, true);
    const QLocale locale = QLocale::system();
    // The program's own texts are written in English: an English system needs nothing,
    // and must not get a translation listed after English among its languages.
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty() || languages.first().startsWith(QLatin1String("en")) ||
        languages.first() == QLatin1String("C"))
        return;
    install(app, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath), "qtTranslation");
    install(app, locale, QStringLiteral("chant-entry"), QStringLiteral(":/i18n"),
            "programTranslation");
}

}  // namespace chant

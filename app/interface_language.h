// The language of the windows: the program's own texts from the translation for the
// system's language (translations/chant-entry_LANG.ts, built into the program as
// :/i18n/chant-entry_LANG.qm) and Qt's own texts (the standard dialogs' buttons) from the
// translations Qt installs. English, the language the texts are written in, when no
// translation matches the system's languages.
#pragma once

class QCoreApplication;

namespace chant {

// Installs the translations for QLocale::system()'s languages into `app`, once for the
// life of the application; later calls change nothing.
void useSystemLanguage(QCoreApplication& app);

}  // namespace chant

// The translation of the window and message texts, chosen at start-up.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The language asked for: "-l" or "--lang" on the command line, else the
// LANG variable, else the system's; without encoding or modifier ("ko_KR").
QString TranslationLanguage(const QStringList &arguments, const QString &langVariable,
                            const QString &systemLanguage);

// The program's translation file "tabok_<language>.qm" in the "languages" or
// the "locale" folder of the program folder; the full name ("ko_KR") is
// looked for in both before the bare language ("ko"). Empty when there is none.
QString FindTranslationFile(const QString &programFolder, const QString &language);

// Installs the program's translation for the language, with Qt's own for the
// standard buttons; false when there is none and the texts stay English.
bool LoadTranslations(QCoreApplication &app, const QString &programFolder, const QString &language);

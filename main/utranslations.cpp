/*
 * Picks the interface language and loads the matching translation files into the application.
 * TranslationLanguage tries the command-line option, then the LANG value, then the system
 * language, and takes the first that is still non-empty once its encoding and modifier are
 * stripped. LoadTranslations passes that language to FindTranslationFile, installs the program's
 * file, and then adds Qt's own file when one exists.
 */
#include "utranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// The value of "-l xx", "--lang xx", "-l=xx" or "--lang=xx"; empty when absent.
QString LanguageOption(const QStringList &arguments)
{
    // Starts at 1 to skip the program name; a trailing "-l" with no value after it is passed over
    // and the search goes on.
    for (int index = 1; index < arguments.size(); ++index) {
        const QString &argument = arguments[index];
        for (const QLatin1String option : {QLatin1String("-l"), QLatin1String("--lang")}) {
            if (argument == option && index + 1 < arguments.size())
                return arguments[index + 1];
            // "-l=" is not a prefix of "--lang=de", so only the second option matches it, and the
            // result is "de".
            if (argument.startsWith(option + QLatin1Char('=')))
                return argument.mid(option.size() + 1);
        }
    }
    return {};
}

// "ko_KR.UTF-8" and "ko_KR@euro" become "ko_KR"; "C" and "POSIX" mean no language.
QString BareLanguage(const QString &text)
{
    const QString language = text.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).trimmed();
    if (language == QLatin1String("C") || language == QLatin1String("POSIX"))
        return {};
    return language;
}
}  // namespace

QString TranslationLanguage(const QStringList &arguments, const QString &langVariable,
                            const QString &systemLanguage)
{
    // An option of "C" strips to empty and counts as absent, so LANG still decides.
    for (const QString &candidate : {LanguageOption(arguments), langVariable}) {
        const QString language = BareLanguage(candidate);
        if (!language.isEmpty())
            return language;
    }
    return BareLanguage(systemLanguage);
}

QString FindTranslationFile(const QString &programFolder, const QString &language)
{
    if (language.isEmpty())
        return {};
    QStringList names{language};
    // Both "pt_BR" and "pt-BR" give "pt", so names becomes {"pt_BR", "pt"}; a plain "pt" is
    // searched once.
    const QString shortLanguage = language.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    if (shortLanguage != language)
        names << shortLanguage;
    for (const QString &name : names) {
        for (const char *folder : {"languages", "locale"}) {
            const QString path =
                QDir(programFolder).filePath(QStringLiteral("%1/tabok_%2.qm").arg(QLatin1String(folder), name));
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return {};
}

bool LoadTranslations(QCoreApplication &app, const QString &programFolder, const QString &language)
{
    const QString path = FindTranslationFile(programFolder, language);
    if (path.isEmpty())
        return false;
    auto *translator = new QTranslator(&app);
    // The translator is parented to app, so an installed one lives as long as the application; a
    // failed load is deleted at once.
    if (!translator->load(path)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    auto *qtTranslator = new QTranslator(&app);
    // Qt's own translation is optional: its absence still returns true.
    if (qtTranslator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTranslator);
    else
        delete qtTranslator;
    return true;
}

// Choosing and loading the translation at start-up.
#include "main/utranslations.h"
#include "mainwindowtesting.h"

namespace {
// Looks the text up in the translators installed on the application at call time, so a result
// depends on which loads have succeeded so far.
QString Translated(const char *context, const char *text) { return QCoreApplication::translate(context, text); }

// Returns true only when the file opens and the whole content is written.
bool MakeFile(const QString &path, const QByteArray &content)
{
    // The result of mkpath is ignored, so a failure here shows up as the open failing.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
}  // namespace

// The only successful load happens in the last slot. The English checks in the two slots before it
// run first.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void language_data();
    void language();
    void translationFile_data();
    void translationFile();
    void withoutFileTextsStayEnglish();
    void damagedFileIsNotUsed();
    void translationReplacesProgramAndButtonTexts();
};

// The rows fix the order of choice. A value given with -l or --lang wins over LANG, and -l without
// a value is ignored. LANG is cut at its first '.' or '@', so de_DE@euro gives de_DE. LANG of C or
// empty falls back to the system locale. A system locale of C gives an empty language.
void TestTranslations::language_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("language");
    const QString prog = QStringLiteral("tabok-janggi");
    QTest::newRow("-l first") << QStringList{prog, "-l", "ko"} << "de_DE.UTF-8" << "fr_FR" << "ko";
    QTest::newRow("--lang") << QStringList{prog, "--lang", "ko_KR"} << "de_DE.UTF-8" << "fr_FR" << "ko_KR";
    QTest::newRow("--lang=") << QStringList{prog, "--lang=ja"} << "" << "fr_FR" << "ja";
    QTest::newRow("-l without value") << QStringList{prog, "-l"} << "de_DE.UTF-8" << "fr_FR" << "de_DE";
    QTest::newRow("LANG with encoding") << QStringList{prog} << "ko_KR.UTF-8" << "fr_FR" << "ko_KR";
    QTest::newRow("LANG with modifier") << QStringList{prog} << "de_DE@euro" << "fr_FR" << "de_DE";
    QTest::newRow("LANG C falls back to the system") << QStringList{prog} << "C.UTF-8" << "fr_FR" << "fr_FR";
    QTest::newRow("no LANG") << QStringList{prog} << "" << "ko_KR" << "ko_KR";
    QTest::newRow("nothing at all") << QStringList{prog} << "" << "C" << "";
    QTest::newRow("other options are ignored") << QStringList{prog, "--style", "fusion"} << "" << "en_US" << "en_US";
}

void TestTranslations::language()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, lang);
    QFETCH(QString, system);
    QFETCH(QString, language);
    QCOMPARE(TranslationLanguage(arguments, lang, system), language);
}

// The rows fix the search. languages/ comes before locale/, and the full name (tabok_ko_KR.qm in
// locale) wins over the bare language (tabok_ko.qm in languages) even across folders. Only regular
// files count.
void TestTranslations::translationFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("found");
    QTest::newRow("languages folder") << QStringList{"languages/tabok_ko.qm"} << "ko" << "languages/tabok_ko.qm";
    QTest::newRow("locale folder") << QStringList{"locale/tabok_ko.qm"} << "ko" << "locale/tabok_ko.qm";
    QTest::newRow("languages before locale") << QStringList{"locale/tabok_ko.qm", "languages/tabok_ko.qm"} << "ko"
                                             << "languages/tabok_ko.qm";
    QTest::newRow("full name before bare language")
        << QStringList{"languages/tabok_ko.qm", "locale/tabok_ko_KR.qm"} << "ko_KR" << "locale/tabok_ko_KR.qm";
    QTest::newRow("bare language for a full name") << QStringList{"languages/tabok_ko.qm"} << "ko_KR"
                                                   << "languages/tabok_ko.qm";
    QTest::newRow("other language only") << QStringList{"languages/tabok_ja.qm"} << "ko_KR" << "";
    QTest::newRow("no language") << QStringList{"languages/tabok_.qm"} << "" << "";
    QTest::newRow("a folder is no file") << QStringList{"languages/tabok_ko.qm/x"} << "ko" << "";
}

void TestTranslations::translationFile()
{
    QFETCH(QStringList, files);
    QFETCH(QString, language);
    QFETCH(QString, found);
    QTemporaryDir folder;
    for (const QString &file : files)
        QVERIFY(MakeFile(QDir(folder.path()).filePath(file), "x"));
    // An empty found column means no file, which is expected as a null QString.
    const QString expected = found.isEmpty() ? QString() : QDir(folder.path()).filePath(found);
    QCOMPARE(FindTranslationFile(folder.path(), language), expected);
}

void TestTranslations::withoutFileTextsStayEnglish()
{
    QTemporaryDir folder;
    // An empty folder holds no translation, so loading fails and texts keep their English source.
    QVERIFY(!LoadTranslations(*qApp, folder.path(), QStringLiteral("ko")));
    QCOMPARE(Translated("TfmMain", "&Begin"), QStringLiteral("&Begin"));
}

void TestTranslations::damagedFileIsNotUsed()
{
    QTemporaryDir folder;
    // A file with the right name but not in .qm format must be refused rather than installed.
    QVERIFY(MakeFile(QDir(folder.path()).filePath(QStringLiteral("languages/tabok_ko.qm")), "not a translation"));
    QVERIFY(!LoadTranslations(*qApp, folder.path(), QStringLiteral("ko")));
    QCOMPARE(Translated("TfmMain", "&Begin"), QStringLiteral("&Begin"));
}

void TestTranslations::translationReplacesProgramAndButtonTexts()
{
    // A program folder whose "languages" holds a one-text Korean translation.
    QVERIFY(LoadTranslations(*qApp, QStringLiteral(TABOK_KOREAN_SAMPLE_DIR), QStringLiteral("ko_KR")));
    QCOMPARE(Translated("TfmMain", "&Begin"), QString::fromUtf8("시작(&B)"));
    // Qt's own texts follow, so the Yes and No buttons speak the same language.
    QVERIFY(Translated("QPlatformTheme", "&Yes") != QLatin1String("&Yes"));
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"

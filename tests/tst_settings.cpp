// The settings file: defaults, reading rules, writing and what survives it.
#include "startuptesting.h"

#include <QSaveFile>

namespace {
// The eleven settings as "Key=value" texts, for comparing whole records.
QStringList Describe(const TSettings &settings)
{
    return {
        QStringLiteral("Name=") + settings.PlayerName,
        QStringLiteral("VariantIndex=%1").arg(settings.VariantIndex),
        QStringLiteral("TimerIndex=%1").arg(settings.TimerIndex),
        QStringLiteral("MemoryIndex=%1").arg(settings.MemoryIndex),
        QStringLiteral("Cores=%1").arg(settings.Cores),
        QStringLiteral("SearchDepth=%1").arg(settings.SearchDepth),
        QStringLiteral("BoardImage=%1").arg(settings.BoardImage),
        QStringLiteral("BoardSize=%1").arg(settings.BoardSize),
        QStringLiteral("PiecesImage=%1").arg(settings.PiecesImage),
        QStringLiteral("PlaySound=%1").arg(settings.PlaySound),
        QStringLiteral("AutoRotate=%1").arg(settings.AutoRotate),
    };
}

// The defaults with some entries replaced ("Key=value" each).
QStringList DefaultsWith(const QStringList &changes)
{
    QStringList described = Describe(TSettings());
    for (const QString &change : changes) {
        const QString key = change.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        for (QString &entry : described)
            if (entry.startsWith(key))
                entry = change;
    }
    return described;
}

QString IniPath() { return QDir(TfmMain::SettingsFolder()).filePath(QStringLiteral("tabok.ini")); }

bool WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray kDefaultFile = "[Player]\nName=Human\n\n"
                                "[Rule]\nVariantIndex=2\nTimerIndex=2\n\n"
                                "[Stockfish]\nMemoryIndex=3\nCores=2\nSearchDepth=20\n\n"
                                "[Tabok]\nBoardImage=0\nBoardSize=0\nPiecesImage=0\nPlaySound=1\nAutoRotate=1\n";
}  // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void defaultsWithoutFileTouchNoDisk();
    void reading_data();
    void reading();
    void newFileHoldsAllKeysInOrder();
    void roundTrip();
    void unknownEntriesSurviveAWrite();
    void writeCreatesMissingFolders();
    void unwritableFolderIsReported();

private:
    QTemporaryDir programFolder;
    std::unique_ptr<TfmMain> window;
};

void TestSettings::initTestCase()
{
    QVERIFY(testing::MakeFolderWithoutEngine(programFolder.path()));
    TfmMain::SetProgramFolder(programFolder.path());
    window = std::make_unique<TfmMain>();
}

void TestSettings::cleanupTestCase()
{
    window.reset();
    TfmMain::SetProgramFolder(QString());
}

void TestSettings::init()
{
    QDir(TfmMain::SettingsFolder()).removeRecursively();
    window->Settings = TSettings();
}

void TestSettings::defaultsWithoutFileTouchNoDisk()
{
    window->Settings.PlayerName = QStringLiteral("Kim");
    window->Settings.Cores = 7;
    window->ReadSettings();
    QCOMPARE(Describe(window->Settings), Describe(TSettings()));
    QVERIFY(!QFileInfo::exists(TfmMain::SettingsFolder()));
}

void TestSettings::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("settings");

    QTest::newRow("only the timer") << QByteArray("[Rule]\nTimerIndex=5\n") << DefaultsWith({"TimerIndex=5"});
    QTest::newRow("everything") << QByteArray("[Player]\nName=Kim\n[Rule]\nVariantIndex=0\nTimerIndex=4\n"
                                              "[Stockfish]\nMemoryIndex=5\nCores=6\nSearchDepth=12\n"
                                              "[Tabok]\nBoardImage=3\nBoardSize=2\nPiecesImage=4\nPlaySound=0\nAutoRotate=0\n")
                                << QStringList{"Name=Kim", "VariantIndex=0", "TimerIndex=4", "MemoryIndex=5", "Cores=6",
                                               "SearchDepth=12", "BoardImage=3", "BoardSize=2", "PiecesImage=4",
                                               "PlaySound=0", "AutoRotate=0"};
    QTest::newRow("sound 0 is off") << QByteArray("[Tabok]\nPlaySound=0\n") << DefaultsWith({"PlaySound=0"});
    QTest::newRow("sound true is off") << QByteArray("[Tabok]\nPlaySound=true\n") << DefaultsWith({"PlaySound=0"});
    QTest::newRow("text beginning with 1 is on") << QByteArray("[Tabok]\nPlaySound=0\nAutoRotate=1yes\n")
                                                 << DefaultsWith({"PlaySound=0", "AutoRotate=1"});
    QTest::newRow("empty boolean takes its default") << QByteArray("[Tabok]\nPlaySound=\nAutoRotate= \n")
                                                     << DefaultsWith({});
    QTest::newRow("cores abc") << QByteArray("[Stockfish]\nCores=abc\n") << DefaultsWith({});
    QTest::newRow("not a whole number") << QByteArray("[Stockfish]\nCores=7.5\nSearchDepth=99999999999\n")
                                        << DefaultsWith({});
    QTest::newRow("values out of range are kept") << QByteArray("[Rule]\nVariantIndex=9\n[Tabok]\nBoardSize=-1\n")
                                                  << DefaultsWith({"VariantIndex=9", "BoardSize=-1"});
    QTest::newRow("case of sections and keys") << QByteArray("[rule]\ntimerindex=4\n[PLAYER]\nNAME=Lee\n")
                                               << DefaultsWith({"TimerIndex=4", "Name=Lee"});
    QTest::newRow("blanks around everything") << QByteArray("  [ Player ]  \n   Name  =  Lee Chang-ho  \n"
                                                            "[Stockfish]\n Cores = 7 \n")
                                              << DefaultsWith({"Name=Lee Chang-ho", "Cores=7"});
    QTest::newRow("value after the first equals sign") << QByteArray("[Player]\nName=a=b\n")
                                                       << DefaultsWith({"Name=a=b"});
    QTest::newRow("empty name is a name") << QByteArray("[Player]\nName=\n") << DefaultsWith({"Name="});
    QTest::newRow("key in another section") << QByteArray("[Rule]\nCores=8\n[Player]\nTimerIndex=6\n")
                                            << DefaultsWith({});
    QTest::newRow("first of two keys") << QByteArray("[Rule]\nTimerIndex=3\nTimerIndex=4\n")
                                       << DefaultsWith({"TimerIndex=3"});
    QTest::newRow("windows line ends") << QByteArray("[Rule]\r\nTimerIndex=3\r\n[Player]\r\nName=Kim\r\n")
                                       << DefaultsWith({"TimerIndex=3", "Name=Kim"});
    QTest::newRow("korean name") << QByteArray("[Player]\nName=\xea\xb9\x80\xec\xb2\xa0\xec\x88\x98\n")
                                 << DefaultsWith({QStringLiteral("Name=") + QString::fromUtf8("김철수")});
    QTest::newRow("garbage") << QByteArray("\x01\x02 no ini here\n=\n[\n]\n") << DefaultsWith({});
}

void TestSettings::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, settings);
    QVERIFY(WriteFile(IniPath(), file));
    window->ReadSettings();
    QCOMPARE(Describe(window->Settings), settings);
}

void TestSettings::newFileHoldsAllKeysInOrder()
{
    QVERIFY(window->WriteSettings());
    QCOMPARE(ReadFile(IniPath()), kDefaultFile);
}

void TestSettings::roundTrip()
{
    TSettings &settings = window->Settings;
    settings.PlayerName = QStringLiteral("  Kim Ho ");
    settings.VariantIndex = 3;
    settings.TimerIndex = 11;
    settings.MemoryIndex = 0;
    settings.Cores = 16;
    settings.SearchDepth = 5;
    settings.BoardImage = 7;
    settings.BoardSize = 3;
    settings.PiecesImage = 4;
    settings.PlaySound = false;
    settings.AutoRotate = false;
    QVERIFY(window->WriteSettings());
    QVERIFY(ReadFile(IniPath()).contains("\nName=  Kim Ho \n"));

    const QStringList written = Describe(settings);
    window->Settings = TSettings();
    window->ReadSettings();
    QStringList expected = written;
    expected[0] = QStringLiteral("Name=Kim Ho");  // the blanks come back trimmed
    QCOMPARE(Describe(window->Settings), expected);
}

void TestSettings::unknownEntriesSurviveAWrite()
{
    QVERIFY(WriteFile(IniPath(), "; written by hand\n"
                                 "[rule]\n"
                                 "timerindex=4\n"
                                 "Mystery=42\n"
                                 "\n"
                                 "[Window]\n"
                                 "Left=10\n"));
    window->ReadSettings();
    window->Settings.TimerIndex = 6;
    QVERIFY(window->WriteSettings());
    QCOMPARE(ReadFile(IniPath()), QByteArray("; written by hand\n"
                                             "[rule]\n"
                                             "timerindex=6\n"
                                             "Mystery=42\n"
                                             "VariantIndex=2\n"
                                             "\n"
                                             "[Window]\n"
                                             "Left=10\n"
                                             "\n"
                                             "[Player]\n"
                                             "Name=Human\n"
                                             "\n"
                                             "[Stockfish]\n"
                                             "MemoryIndex=3\n"
                                             "Cores=2\n"
                                             "SearchDepth=20\n"
                                             "\n"
                                             "[Tabok]\n"
                                             "BoardImage=0\n"
                                             "BoardSize=0\n"
                                             "PiecesImage=0\n"
                                             "PlaySound=1\n"
                                             "AutoRotate=1\n"));
    window->Settings = TSettings();
    window->ReadSettings();
    QCOMPARE(Describe(window->Settings), DefaultsWith({"TimerIndex=6"}));
}

void TestSettings::writeCreatesMissingFolders()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    QVERIFY(QDir(dataHome).removeRecursively());
    QVERIFY(window->WriteSettings());
    QCOMPARE(ReadFile(IniPath()), kDefaultFile);
}

void TestSettings::unwritableFolderIsReported()
{
    // A file where the settings folder should be: nothing can be written.
    const QString folder = TfmMain::SettingsFolder();
    QVERIFY(WriteFile(folder, "in the way"));
    testing::TQuestionAnswer answer(QMessageBox::Ok);
    QVERIFY(!window->WriteSettings());
    QVERIFY(answer.asked);
    QVERIFY2(answer.text.contains(QDir::toNativeSeparators(folder)), qPrintable(answer.text));
    QCOMPARE(ReadFile(folder), QByteArray("in the way"));
    QFile::remove(folder);
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestSettings)
#include "tst_settings.moc"

// The settings file: defaults, reading rules, writing and what survives it.
#include "startuptesting.h"

#include <QSaveFile>
#include <QThread>

namespace {
// The eleven settings as "Key=value" texts, for comparing whole records.
QStringList Describe(const TSettings &settings)
{
    // Values pass through arg, so the two booleans print as 1 or 0. The order follows the fields,
    // so two records compare equal only entry by entry in this order.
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
        // The key keeps its equals sign, so "Cores=" matches only the Cores entry and never a
        // longer key that starts the same way. For "Name=a=b" the key is "Name=" and the whole
        // text replaces the entry. A change whose key is not among the eleven is dropped without
        // notice.
        const QString key = change.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        for (QString &entry : described)
            if (entry.startsWith(key))
                entry = change;
    }
    return described;
}

// The lines of a file as the settings reader takes them, each with its own
// line end: CR LF, LF or CR, none for a last line without one.
QList<QByteArray> LinesWithEnds(const QByteArray &bytes)
{
    // Cuts after each CR, LF or CR LF and keeps the end with its line. "a\nb\r" gives "a\n" and
    // "b\r"; "x\r\ny" gives "x\r\n" and "y"; empty input gives no lines.
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        if (bytes[index] != '\r' && bytes[index] != '\n')
            continue;
        // A CR directly followed by LF is a single end, so the LF joins this line instead of
        // starting an empty one.
        if (bytes[index] == '\r' && index + 1 < bytes.size() && bytes[index + 1] == '\n')
            ++index;
        lines << bytes.mid(start, index + 1 - start);
        start = index + 1;
    }
    // Text after the last end becomes a final line that has no end.
    if (start < bytes.size())
        lines << bytes.mid(start);
    return lines;
}

// Strips every trailing CR and LF. On a line from LinesWithEnds that is exactly its one end, so
// "b\r\n" gives "b".
QByteArray WithoutEnd(const QByteArray &line)
{
    QByteArray text = line;
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return text;
}

// Whether a line of the rewritten file stands for a line of the old one:
// the same text with the same line end, except that a value may have been
// rewritten and a last line without a line end may have gained one.
bool StandsFor(const QByteArray &rewritten, const QByteArray &old, bool oldIsLast)
{
    const QByteArray text = WithoutEnd(old), end = old.mid(text.size());
    const QByteArray newText = WithoutEnd(rewritten), newEnd = rewritten.mid(newText.size());
    // The old last line "Left=10" has no end, so "Left=10\n" stands for it. The old last line
    // "b\r" has a CR, so "b\r\n" does not.
    if (end != newEnd && !(oldIsLast && end.isEmpty()))
        return false;
    const qsizetype equals = text.indexOf('=');
    // Key lines are compared only up to the first equals sign, so "TimerIndex=6" stands for
    // "TimerIndex=4". A blank line has no equals sign and needs an identical blank line.
    return equals < 0 ? newText == text : newText.startsWith(text.left(equals + 1));
}

// The first line of before that after lost or whose line end it changed,
// empty when every line is there, in order, with its own line end.
QByteArray FirstLostLine(const QByteArray &before, const QByteArray &after)
{
    // Walks both lists once, in order. Each old line takes the first new line at or after next
    // that stands for it, and new lines passed over count as added. When the new lines run out,
    // the old line being sought is reported. With before "a\nb\r", an after that begins
    // "a\nb\r\r\n" matches both lines. Had the blank line been written as a lone LF, the bytes
    // would read "b\r\n", its end would differ, and "b\r" would be reported.
    const QList<QByteArray> oldLines = LinesWithEnds(before), newLines = LinesWithEnds(after);
    qsizetype next = 0;
    for (qsizetype index = 0; index < oldLines.size(); ++index) {
        const bool last = index + 1 == oldLines.size();
        while (next < newLines.size() && !StandsFor(newLines[next], oldLines[index], last))
            ++next;
        if (next == newLines.size())
            return oldLines[index].isEmpty() ? QByteArray("(empty)") : oldLines[index];
        // Steps past the matched line, so no new line stands for two old ones.
        ++next;
    }
    return {};
}
}  // namespace

// One main window serves every test function. init clears its settings and the settings folder
// before each one, so every test starts with no file and with default values.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void defaultsWithoutFileTouchNoDisk();
    void reading_data();
    void reading();
    void outOfRangeValuesAreBroughtIntoRange_data();
    void outOfRangeValuesAreBroughtIntoRange();
    void newFileHoldsAllKeysInOrder();
    void roundTrip();
    void unknownEntriesSurviveAWrite();
    void rewriteKeepsForeignBytesAndLineEnds_data();
    void rewriteKeepsForeignBytesAndLineEnds();
    void writeCreatesMissingFolders();
    void unwritableFolderIsReported();

private:
    // Program folder for the window, filled by MakeFolderWithoutEngine in initTestCase;
    // QTemporaryDir deletes it when the test object goes.
    QTemporaryDir programFolder;
    std::unique_ptr<TfmMain> window;
};

void TestSettings::initTestCase()
{
    QVERIFY(testing::MakeFolderWithoutEngine(programFolder.path()));
    // The folder is set before the window is built. cleanupTestCase undoes this in reverse order:
    // first the window, then the folder.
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
    // Drops any file that an earlier test wrote, so ReadSettings starts with no file.
    QDir(TfmMain::SettingsFolder()).removeRecursively();
    window->Settings = TSettings();
}

void TestSettings::defaultsWithoutFileTouchNoDisk()
{
    // Values that differ from the defaults, so the check shows that ReadSettings resets them when
    // there is no file instead of leaving them as they were.
    window->Settings.PlayerName = QStringLiteral("Kim");
    window->Settings.Cores = 7;
    window->ReadSettings();
    QCOMPARE(Describe(window->Settings), Describe(TSettings()));
    // Reading must not create the settings folder.
    QVERIFY(!QFileInfo::exists(TfmMain::SettingsFolder()));
}

void TestSettings::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("settings");

    // Each row writes these bytes as the settings file and expects the eleven settings as Describe
    // prints them.
    QTest::newRow("only the timer") << QByteArray("[Rule]\nTimerIndex=5\n") << DefaultsWith({"TimerIndex=5"});
    QTest::newRow("everything") << QByteArray("[Player]\nName=Kim\n[Rule]\nVariantIndex=0\nTimerIndex=4\n"
                                              "[Stockfish]\nMemoryIndex=5\nCores=1\nSearchDepth=12\n"
                                              "[Tabok]\nBoardImage=3\nBoardSize=2\nPiecesImage=4\nPlaySound=0\nAutoRotate=0\n")
                                << QStringList{"Name=Kim", "VariantIndex=0", "TimerIndex=4", "MemoryIndex=5", "Cores=1",
                                               "SearchDepth=12", "BoardImage=3", "BoardSize=2", "PiecesImage=4",
                                               "PlaySound=0", "AutoRotate=0"};
    QTest::newRow("sound 0 is off") << QByteArray("[Tabok]\nPlaySound=0\n") << DefaultsWith({"PlaySound=0"});
    // Only text beginning with 1 turns a boolean on: "true" reads as off, and "1yes" in the next
    // row reads as on.
    QTest::newRow("sound true is off") << QByteArray("[Tabok]\nPlaySound=true\n") << DefaultsWith({"PlaySound=0"});
    QTest::newRow("text beginning with 1 is on") << QByteArray("[Tabok]\nPlaySound=0\nAutoRotate=1yes\n")
                                                 << DefaultsWith({"PlaySound=0", "AutoRotate=1"});
    // Empty or blank values keep the default, which is on for both booleans.
    QTest::newRow("empty boolean takes its default") << QByteArray("[Tabok]\nPlaySound=\nAutoRotate= \n")
                                                     << DefaultsWith({});
    QTest::newRow("cores abc") << QByteArray("[Stockfish]\nCores=abc\n") << DefaultsWith({});
    // A number must be whole and must fit: "7.5" and a value beyond the int range both keep the
    // default.
    QTest::newRow("not a whole number") << QByteArray("[Stockfish]\nCores=7.5\nSearchDepth=99999999999\n")
                                        << DefaultsWith({});
    // Section and key names match regardless of case.
    QTest::newRow("case of sections and keys") << QByteArray("[rule]\ntimerindex=4\n[PLAYER]\nNAME=Lee\n")
                                               << DefaultsWith({"TimerIndex=4", "Name=Lee"});
    // Blanks are trimmed around the brackets, section names, keys and values; blanks inside the
    // name stay.
    QTest::newRow("blanks around everything") << QByteArray("  [ Player ]  \n   Name  =  Lee Chang-ho  \n"
                                                            "[Stockfish]\n Cores = 1 \n")
                                              << DefaultsWith({"Name=Lee Chang-ho", "Cores=1"});
    QTest::newRow("value after the first equals sign") << QByteArray("[Player]\nName=a=b\n")
                                                       << DefaultsWith({"Name=a=b"});
    QTest::newRow("empty name is a name") << QByteArray("[Player]\nName=\n") << DefaultsWith({"Name="});
    // A key counts only in its own section, so Cores under Rule and TimerIndex under Player are
    // ignored.
    QTest::newRow("key in another section") << QByteArray("[Rule]\nCores=8\n[Player]\nTimerIndex=6\n")
                                            << DefaultsWith({});
    // Of two entries for the same key, the first one wins.
    QTest::newRow("first of two keys") << QByteArray("[Rule]\nTimerIndex=3\nTimerIndex=4\n")
                                       << DefaultsWith({"TimerIndex=3"});
    QTest::newRow("windows line ends") << QByteArray("[Rule]\r\nTimerIndex=3\r\n[Player]\r\nName=Kim\r\n")
                                       << DefaultsWith({"TimerIndex=3", "Name=Kim"});
    // A UTF-8 byte-order mark before the first section must not hide that section.
    QTest::newRow("byte-order mark before the first section")
        << QByteArray("\xEF\xBB\xBF[Player]\r\nName=Kim\r\n[Rule]\r\nTimerIndex=3\r\n")
        << DefaultsWith({"TimerIndex=3", "Name=Kim"});
    // CR alone, LF alone and CR LF each end a line, also when mixed in one file, and the last line
    // needs no end.
    QTest::newRow("old Mac line ends (CR only)") << QByteArray("[Player]\rName=Kim\r[Rule]\rTimerIndex=3\r")
                                                 << DefaultsWith({"TimerIndex=3", "Name=Kim"});
    QTest::newRow("mixed line ends") << QByteArray("[Player]\rName=Kim\r\n[Rule]\nTimerIndex=3")
                                     << DefaultsWith({"TimerIndex=3", "Name=Kim"});
    QTest::newRow("korean name") << QByteArray("[Player]\nName=\xea\xb9\x80\xec\xb2\xa0\xec\x88\x98\n")
                                 << DefaultsWith({QStringLiteral("Name=") + QString::fromUtf8("김철수")});
    // Lines that are neither a section nor a key with a value are skipped: control bytes, a lone
    // equals sign and lone brackets leave every default in place.
    QTest::newRow("garbage") << QByteArray("\x01\x02 no ini here\n=\n[\n]\n") << DefaultsWith({});
}

void TestSettings::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, settings);
    QVERIFY(testing::WriteBytes(testing::SettingsFilePath(), file));
    window->ReadSettings();
    QCOMPARE(Describe(window->Settings), settings);
}

void TestSettings::outOfRangeValuesAreBroughtIntoRange_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("settings");

    // The upper bound for Cores depends on the machine, so the expected text is built at run time.
    const QString processors = QStringLiteral("Cores=%1").arg(QThread::idealThreadCount());
    // Out-of-range values are clamped to the nearer bound instead of falling back to the default.
    // The rows show BoardSize 0 to 3, VariantIndex 0 to 3, TimerIndex 0 to 11, MemoryIndex 0 to
    // 12, Cores 1 to idealThreadCount and SearchDepth 1 to 50.
    QTest::newRow("board size -1") << QByteArray("[Tabok]\nBoardSize=-1\n") << DefaultsWith({"BoardSize=0"});
    QTest::newRow("board size 4") << QByteArray("[Tabok]\nBoardSize=4\n") << DefaultsWith({"BoardSize=3"});
    QTest::newRow("variant 9") << QByteArray("[Rule]\nVariantIndex=9\n") << DefaultsWith({"VariantIndex=3"});
    QTest::newRow("variant -5") << QByteArray("[Rule]\nVariantIndex=-5\n") << DefaultsWith({"VariantIndex=0"});
    QTest::newRow("huge timer") << QByteArray("[Rule]\nTimerIndex=2147483647\n") << DefaultsWith({"TimerIndex=11"});
    QTest::newRow("timer -1") << QByteArray("[Rule]\nTimerIndex=-1\n") << DefaultsWith({"TimerIndex=0"});
    QTest::newRow("memory 40") << QByteArray("[Stockfish]\nMemoryIndex=40\n") << DefaultsWith({"MemoryIndex=12"});
    QTest::newRow("memory -3") << QByteArray("[Stockfish]\nMemoryIndex=-3\n") << DefaultsWith({"MemoryIndex=0"});
    QTest::newRow("no cores") << QByteArray("[Stockfish]\nCores=0\n") << DefaultsWith({"Cores=1"});
    QTest::newRow("more cores than processors") << QByteArray("[Stockfish]\nCores=100000\n") << DefaultsWith({processors});
    QTest::newRow("depth 0") << QByteArray("[Stockfish]\nSearchDepth=0\n") << DefaultsWith({"SearchDepth=1"});
    QTest::newRow("depth 51") << QByteArray("[Stockfish]\nSearchDepth=51\n") << DefaultsWith({"SearchDepth=50"});
}

// Every index conversion stays defined: no shift by 40, no negative clocks.
void TestSettings::outOfRangeValuesAreBroughtIntoRange()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, settings);
    QVERIFY(testing::WriteBytes(testing::SettingsFilePath(), file));
    window->ReadSettings();
    QCOMPARE(Describe(window->Settings), settings);
    // Checked on every row, so both conversions give usable amounts at both bounds of the clamped
    // ranges.
    QVERIFY(MemoryIndexToMB(window->Settings.MemoryIndex) >= 64);
    QVERIFY(TimerIndexToMinutes(window->Settings.TimerIndex) > 0);
}

void TestSettings::newFileHoldsAllKeysInOrder()
{
    // With no file present, the write creates one holding every key at its default, byte for byte
    // equal to kDefaultSettingsFile.
    QVERIFY(window->WriteSettings());
    QCOMPARE(testing::ReadBytes(testing::SettingsFilePath()), testing::kDefaultSettingsFile);
}

void TestSettings::roundTrip()
{
    TSettings &settings = window->Settings;
    // Leading and trailing blanks are written as they are but trimmed on reading, as the
    // comparison below expects.
    settings.PlayerName = QStringLiteral("  Kim Ho ");
    settings.VariantIndex = 3;
    settings.TimerIndex = 11;
    settings.MemoryIndex = 0;
    // The highest count Cores may hold, so clamping on reading keeps it.
    settings.Cores = QThread::idealThreadCount();
    settings.SearchDepth = 5;
    settings.BoardImage = 7;
    settings.BoardSize = 3;
    settings.PiecesImage = 4;
    settings.PlaySound = false;
    settings.AutoRotate = false;
    QVERIFY(window->WriteSettings());
    // LF on both sides shows that the value is written whole on its own line, with its blanks and
    // without quotes.
    QVERIFY(testing::ReadBytes(testing::SettingsFilePath()).contains("\nName=  Kim Ho \n"));

    const QStringList written = Describe(settings);
    window->Settings = TSettings();
    window->ReadSettings();
    QStringList expected = written;
    expected[0] = QStringLiteral("Name=Kim Ho");  // the blanks come back trimmed
    QCOMPARE(Describe(window->Settings), expected);
}

void TestSettings::unknownEntriesSurviveAWrite()
{
    // A comment, a section and key in lower case, an unknown key, a blank line and a foreign
    // section.
    QVERIFY(testing::WriteBytes(testing::SettingsFilePath(), "; written by hand\n"
                                 "[rule]\n"
                                 "timerindex=4\n"
                                 "Mystery=42\n"
                                 "\n"
                                 "[Window]\n"
                                 "Left=10\n"));
    window->ReadSettings();
    window->Settings.TimerIndex = 6;
    QVERIFY(window->WriteSettings());
    // Every existing line stays, and the known key keeps its lower-case spelling with the new
    // value. The missing VariantIndex joins the end of the existing rule section, before its blank
    // line. The three absent sections follow at the end of the file, each after a blank line, in
    // the order Player, Stockfish, Tabok.
    QCOMPARE(testing::ReadBytes(testing::SettingsFilePath()), QByteArray("; written by hand\n"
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
    // Apart from the timer, everything reads back as the defaults, so neither the unknown key nor
    // the Window section changes any setting.
    QCOMPARE(Describe(window->Settings), DefaultsWith({"TimerIndex=6"}));
}

void TestSettings::rewriteKeepsForeignBytesAndLineEnds_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // A comment and a name in CP949 (not UTF-8), a foreign section, a tab.
    const QByteArray korean = "\xc8\xab\xb1\xe6\xb5\xbf";
    // Every added line takes CR LF like the rest of the file, and the bytes outside ASCII come
    // back unchanged.
    QTest::newRow("windows line ends, foreign bytes")
        << QByteArray("; " + korean + " \t\r\n[Window]\r\nTitle=" + korean + "\r\n\r\n[Rule]\r\nTimerIndex=4\r\n")
        << QByteArray("; " + korean + " \t\r\n[Window]\r\nTitle=" + korean + "\r\n\r\n[Rule]\r\nTimerIndex=6\r\n"
                      "VariantIndex=2\r\n\r\n[Player]\r\nName=Human\r\n\r\n"
                      "[Stockfish]\r\nMemoryIndex=3\r\nCores=2\r\nSearchDepth=20\r\n\r\n"
                      "[Tabok]\r\nBoardImage=0\r\nBoardSize=0\r\nPiecesImage=0\r\nPlaySound=1\r\nAutoRotate=1\r\n");
    // The last line gains an LF before the appended sections. All four sections are added, with
    // Rule listing VariantIndex before TimerIndex.
    QTest::newRow("last line without a line end")
        << QByteArray("[Window]\nLeft=10")
        << QByteArray("[Window]\nLeft=10\n\n[Player]\nName=Human\n\n[Rule]\nVariantIndex=2\nTimerIndex=6\n\n"
                      "[Stockfish]\nMemoryIndex=3\nCores=2\nSearchDepth=20\n\n"
                      "[Tabok]\nBoardImage=0\nBoardSize=0\nPiecesImage=0\nPlaySound=1\nAutoRotate=1\n");
    // The mark stays where it was and the first section is found: no second one is added.
    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF[Player]\r\nName=Kim\r\n")
        << QByteArray("\xEF\xBB\xBF[Player]\r\nName=Human\r\n\r\n[Rule]\r\nVariantIndex=2\r\nTimerIndex=6\r\n\r\n"
                      "[Stockfish]\r\nMemoryIndex=3\r\nCores=2\r\nSearchDepth=20\r\n\r\n"
                      "[Tabok]\r\nBoardImage=0\r\nBoardSize=0\r\nPiecesImage=0\r\nPlaySound=1\r\nAutoRotate=1\r\n");
    // With lone CRs throughout, inserted and appended lines use CR too. VariantIndex goes after
    // the existing TimerIndex, not before it as in a freshly written Rule section.
    QTest::newRow("old Mac line ends (CR only)")
        << QByteArray("[Player]\rName=Kim\r[Window]\rLeft=10\r[Rule]\rTimerIndex=4\r")
        << QByteArray("[Player]\rName=Human\r[Window]\rLeft=10\r[Rule]\rTimerIndex=6\rVariantIndex=2\r\r"
                      "[Stockfish]\rMemoryIndex=3\rCores=2\rSearchDepth=20\r\r"
                      "[Tabok]\rBoardImage=0\rBoardSize=0\rPiecesImage=0\rPlaySound=1\rAutoRotate=1\r");
    // A new line must not be read back as one with a neighbour ending in a lone CR.
    QTest::newRow("blank line before a new section, after a lone CR")
        << QByteArray("a\nb\r")
        << QByteArray("a\nb\r\r\n[Player]\nName=Human\n\n[Rule]\nVariantIndex=2\nTimerIndex=6\n\n"
                      "[Stockfish]\nMemoryIndex=3\nCores=2\nSearchDepth=20\n\n"
                      "[Tabok]\nBoardImage=0\nBoardSize=0\nPiecesImage=0\nPlaySound=1\nAutoRotate=1\n");
    // Had the inserted VariantIndex line ended in a lone CR like the file's first line, the LF of
    // the blank line after it would read back as its end and the blank line would vanish. The
    // expected output therefore ends it with CR LF.
    QTest::newRow("new key ending in a lone CR, before a blank line ending in LF")
        << QByteArray("[Rule]\rTimerIndex=4\r\n\n[Window]\rLeft=10\r")
        << QByteArray("[Rule]\rTimerIndex=6\r\nVariantIndex=2\r\n\n[Window]\rLeft=10\r\r[Player]\rName=Human\r\r"
                      "[Stockfish]\rMemoryIndex=3\rCores=2\rSearchDepth=20\r\r"
                      "[Tabok]\rBoardImage=0\rBoardSize=0\rPiecesImage=0\rPlaySound=1\rAutoRotate=1\r");
    // The unterminated TimerIndex line gains CR LF when its value changes. The missing Tabok keys
    // follow BoardSize inside their own section, and only Player and Stockfish are appended.
    QTest::newRow("own key as last line without a line end")
        << QByteArray("[Tabok]\r\nBoardSize=0\r\n[Rule]\r\nTimerIndex=1")
        << QByteArray("[Tabok]\r\nBoardSize=0\r\nBoardImage=0\r\nPiecesImage=0\r\nPlaySound=1\r\nAutoRotate=1\r\n"
                      "[Rule]\r\nTimerIndex=6\r\nVariantIndex=2\r\n\r\n[Player]\r\nName=Human\r\n\r\n"
                      "[Stockfish]\r\nMemoryIndex=3\r\nCores=2\r\nSearchDepth=20\r\n");
}

void TestSettings::rewriteKeepsForeignBytesAndLineEnds()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QVERIFY(testing::WriteBytes(testing::SettingsFilePath(), before));
    window->Settings.TimerIndex = 6;
    QVERIFY(window->WriteSettings());
    const QByteArray rewritten = testing::ReadBytes(testing::SettingsFilePath());
    // The exact bytes are compared first. The checks below hold for any spelling of after, so they
    // still guard a change to the expected data.
    QCOMPARE(rewritten, after);
    // Read again: every line is still there with its own line end, and the
    // settings come back as written.
    const QByteArray lost = FirstLostLine(before, rewritten);
    // Percent-encoding makes line ends and non-ASCII bytes in the lost line visible in the failure
    // message.
    QVERIFY2(lost.isEmpty(), lost.toPercentEncoding().constData());
    const QStringList written = Describe(window->Settings);
    window->Settings = TSettings();
    window->ReadSettings();
    QCOMPARE(Describe(window->Settings), written);
}

void TestSettings::writeCreatesMissingFolders()
{
    // The removal only tests anything if the settings folder lies under XDG_DATA_HOME.
    // WriteSettings must then recreate every missing folder level and still write the defaults
    // exactly.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    QVERIFY(QDir(dataHome).removeRecursively());
    QVERIFY(window->WriteSettings());
    QCOMPARE(testing::ReadBytes(testing::SettingsFilePath()), testing::kDefaultSettingsFile);
}

void TestSettings::unwritableFolderIsReported()
{
    // A file where the settings folder should be: nothing can be written.
    const QString folder = TfmMain::SettingsFolder();
    // A file at the folder's path makes it impossible to create the folder.
    QVERIFY(testing::WriteBytes(folder, "in the way"));
    // Set up before the write, so it is in place when the error box appears.
    testing::TQuestionAnswer answer(QMessageBox::Ok);
    QVERIFY(!window->WriteSettings());
    QVERIFY(answer.asked);
    QVERIFY2(answer.text.contains(QDir::toNativeSeparators(folder)), qPrintable(answer.text));
    // The failed write must leave the content of the blocking file untouched.
    QCOMPARE(testing::ReadBytes(folder), QByteArray("in the way"));
    // Removed here so the stray file does not block writes in later tests.
    QFile::remove(folder);
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestSettings)
#include "tst_settings.moc"

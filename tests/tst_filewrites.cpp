// Every file the program writes is written whole or not at all: on a full
// disk the old file stays as it was and the message names the file.
#include "dialogs/umakesetup.h"
#include "dialogs/usettings.h"
#include "positiontesting.h"
#include "startuptesting.h"

#include <QPushButton>
#include <QtTest>

using namespace testing;

namespace {
// Selects the user command that Write performs. The data table stores it as an int and the test
// casts it back.
enum TWriter { wrSavePGN, wrSaveFEN, wrSettingsOK };

// Text put in the game pane before a PGN save, so the saved file carries a whole game with tags
// and moves.
const char *const kGameLog = "[White \"Human\"] {plays Cho}\n"
                             "[Black \"Fairy-Stockfish\"] {plays Han}\n"
                             "[Variant \"janggimodern\"]\n"
                             "[FEN \"rhea1aehr/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR w 0 1\"]\n"
                             "\n"
                             "1. h2e2 {+0.35/2} b9c7 {-0.12/2}";
}  // namespace

class TestFileWrites : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void fullDiskKeepsTheOldFileAndNamesIt_data();
    void fullDiskKeepsTheOldFileAndNamesIt();

private:
    // Writes path the way the user's command does.
    void Write(TWriter writer, const QString &path);

    QTemporaryDir programFolder;
    QTemporaryDir saveFolder;
    std::unique_ptr<TfmMain> window;
    std::unique_ptr<TfmSettings> settingsDialog;
    std::unique_ptr<TfmMakeSetup> editor;
};

// The program folder holds no engine, so no engine process starts. The settings dialog is made a
// child of the window and published through the global fmSettings before any settings command
// runs.
void TestFileWrites::initTestCase()
{
    QVERIFY(MakeFolderWithoutEngine(programFolder.path()));
    TfmMain::SetProgramFolder(programFolder.path());
    window = std::make_unique<TfmMain>();
    settingsDialog = std::make_unique<TfmSettings>(window->AppDir + QLatin1String("images"), window.get());
    fmSettings = settingsDialog.get();
    editor = std::make_unique<TfmMakeSetup>();
    editor->LoadPosition(BoardOf(kStartFEN), sideCho);
}

// The global is cleared first so it never points at a destroyed dialog. The dialog is reset before
// the window because the window is its Qt parent: destroying the window first would delete the
// dialog under the unique_ptr. An empty folder hands the program folder back to its default.
void TestFileWrites::cleanupTestCase()
{
    fmSettings = nullptr;
    editor.reset();
    settingsDialog.reset();
    window.reset();
    TfmMain::SetProgramFolder(QString());
}

void TestFileWrites::Write(TWriter writer, const QString &path)
{
    switch (writer) {
    case wrSavePGN:
        // The mode is game-over only for the save and goes back to set-up afterwards, so each row
        // starts from the same mode.
        window->Game.Mode = gmGameOver;
        window->ui->mGame->setPlainText(QLatin1String(kGameLog));
        window->SaveGameAs(path);
        window->Game.Mode = gmSetup;
        break;
    case wrSaveFEN:
        editor->SaveFEN(path);
        break;
    case wrSettingsOK:
        // A zero-delay single shot runs inside the event loop of the dialog that miSettingsClick
        // opens, and presses its OK button, so the dialog's own save runs. With the dialog as
        // context object, the call is dropped if the dialog is gone.
        QTimer::singleShot(0, settingsDialog.get(),
                           [this] { settingsDialog->findChild<QPushButton *>(QStringLiteral("bnOk"))->click(); });
        window->miSettingsClick();
        break;
    }
}

void TestFileWrites::fullDiskKeepsTheOldFileAndNamesIt_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<int>("room");  // bytes a file may hold
    // Each file is larger than the room: its first bytes fit, the rest do not.
    QTest::newRow("Save PGN, cut short") << int(wrSavePGN) << 100;
    // Zero room means not even the first byte of the new file can be written.
    QTest::newRow("Save PGN, no room") << int(wrSavePGN) << 0;
    QTest::newRow("Save FEN, cut short") << int(wrSaveFEN) << 30;
    QTest::newRow("Save FEN, no room") << int(wrSaveFEN) << 0;
    QTest::newRow("Settings OK, cut short") << int(wrSettingsOK) << 100;
    QTest::newRow("Settings OK, no room") << int(wrSettingsOK) << 0;
}

void TestFileWrites::fullDiskKeepsTheOldFileAndNamesIt()
{
    QFETCH(int, writer);
    QFETCH(int, room);
    const auto which = TWriter(writer);
    // The settings row rewrites the program's settings file. The save rows write a file of their
    // own in the temporary save folder.
    const QString path = which == wrSettingsOK ? SettingsFilePath()
                                               : saveFolder.filePath(which == wrSavePGN ? "old.pgn" : "old.fen");
    // An old file with a line of another program's, which a settings rewrite keeps too.
    const QByteArray old = "[Window]\r\nLeft=10\r\n[Player]\r\nName=Kim\r\n";
    QVERIFY(WriteBytes(path, old));
    // Matches the Name=Kim line of the old text, so that the rewrite of the settings can keep the
    // old text as its start.
    window->Settings.PlayerName = QStringLiteral("Kim");
    {
        // Answers the error message with Ok and records whether a message was shown and its text.
        // The checks inside this scope read that record.
        TQuestionAnswer answer(QMessageBox::Ok);
        {
            // rlim_t is the POSIX resource-limit type. The limit holds only inside this scope, so
            // the checks and the second write below run without it.
            TFullDisk fullDisk{rlim_t(room)};
            Write(which, path);
        }
        QVERIFY2(answer.asked, "the failure is shown");
        // The message must name the file as the user sees it, with the platform's native
        // separators.
        QVERIFY2(answer.text.contains(QDir::toNativeSeparators(path)), qPrintable(answer.text));
    }
    // The old bytes are unchanged. No other file that starts with the file's name, hidden ones
    // included, is left in its folder.
    QCOMPARE(ReadBytes(path), old);
    const QFileInfo file(path);
    QCOMPARE(file.dir().entryList({file.fileName() + "*"}, QDir::Files | QDir::Hidden), QStringList{file.fileName()});

    // With room the same command replaces the file whole.
    Write(which, path);
    const QByteArray written = ReadBytes(path);
    QVERIFY(written != old);
    // Lines are written with CRLF endings, like the old file's.
    QVERIFY(written.endsWith("\r\n"));
    if (which == wrSettingsOK)
        QVERIFY(written.startsWith(old) && written.contains("[Tabok]\r\n"));
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestFileWrites)
#include "tst_filewrites.moc"

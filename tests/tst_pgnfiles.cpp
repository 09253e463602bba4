// Save PGN and Load PGN through the main window: games played against the
// real engine saved and loaded again, the dialogs, failures that keep what is
// on show, and a load while the engine is thinking or analysing.
#include "common/usavefolder.h"
#include "gamerecording.h"
#include "mainwindowtesting.h"
#include "pgntesting.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTextLayout>
#include <QtTest>

using namespace testing;

namespace {
// The ordinary start position, used wherever a row needs a normal Cho-first record.
const QString kStart = QLatin1String(kStartFEN);
// Two chariots against a lone general: the game ends within a few moves.
const QString kChoMatesFEN = QStringLiteral("4k4/9/9/9/9/9/9/9/3K5/R7R w 0 1");
// Han's two chariots against a lone Cho general, with Han to move, so the saved record opens with
// a pass.
const QString kHanMatesFEN = QStringLiteral("r2k4r/9/9/9/9/9/9/9/9/4K4 b 0 1");

// Returns true only when the file opens and every byte is written.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty file read
// the same.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs action while a timer hands the file dialog it opens to handle. The
// dialog is closed after handle in every case, also when a comparison in
// handle failed and returned early, so that the action ends.
void WithFileDialog(const std::function<void()> &action, const std::function<void(QFileDialog &)> &handle)
{
    // seen makes sure only the first dialog found is handled, even if the timer fires again before
    // it stops.
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // QPointer turns null if handle deletes the dialog, so the check below never touches a
        // dialog that is gone.
        QPointer<QFileDialog> dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || seen)
            return;
        seen = true;
        poll.stop();
        handle(*dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    // The action opens a modal dialog and runs its event loop, and that loop keeps firing this
    // timer every 20 ms until the dialog shows up.
    poll.start(20);
    action();
    // Fails the test if the action returned without ever opening a file dialog.
    QVERIFY2(seen, "no file dialog opened");
}

QString StatusText(const TfmMain &main, int panel)
{
    // Panel 0 selects StatusPanel0, and any other number selects StatusPanel1.
    return (panel == 0 ? main.StatusPanel0 : main.StatusPanel1)->text();
}

// A message's text as read: the marks that keep a FEN on one line left out.
QString AsRead(QString text)
{
    // Word joiners are dropped and non-breaking spaces become plain spaces, so the text compares
    // equal to the plain message and position strings.
    return text.remove(QChar(0x2060)).replace(QChar(QChar::Nbsp), QLatin1Char(' '));
}

// Where a label that wraps its words breaks its text: the lines as laid out
// at its width, in its font.
QStringList WrappedLines(const QLabel &label)
{
    QString text = label.text();
    // QTextLayout breaks lines at QChar::LineSeparator, so the label's newlines are turned into it
    // to keep the same forced breaks.
    text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    QTextLayout layout(text, label.font());
    QTextOption option;
    // This wrap mode breaks at word boundaries and, when a word is too long for the width, inside
    // the word.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line is laid out at the width of the label's contents rectangle.
        line.setLineWidth(label.contentsRect().width());
        // The text of each laid-out line has the joining marks and separators removed and is
        // trimmed, so a whole position can be compared against it.
        lines << AsRead(text.mid(line.textStart(), line.textLength())).remove(QChar(QChar::LineSeparator)).trimmed();
    }
    layout.endLayout();
    return lines;
}
}  // namespace

class TestPgnFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void roundTripOfEngineGames_data();
    void roundTripOfEngineGames();
    void saveOnlyWhilePlayingOrAfter_data();
    void saveOnlyWhilePlayingOrAfter();
    void saveDialogAndSaveFolder();
    void saveFolderThatCannotBeMade();
    void failedSaveKeepsOldFileAndStatus();
    void loadDialogStartsInSaveFolderElseSamples();
    void loadOutcomes_data();
    void loadOutcomes();
    void refusedStartPositionStaysOnOneLine_data();
    void refusedStartPositionStaysOnOneLine();
    void manyLinesKeepBothLogsShort();
    void loadWhileTheEngineThinks();
    void loadWhileTheEngineAnalyses();
    void samplesLoad();

private:
    // A record of three moves in replay, at index 2.
    void ReplayOnShow();
    // One window serves every test. It is made in initTestCase and deleted in cleanupTestCase, so
    // state carries over from one test to the next.
    TfmMain *window = nullptr;
    // The temporary folder for saved and loaded files. It is removed with the test object.
    QTemporaryDir folder;
};

void TestPgnFiles::initTestCase()
{
    window = new TfmMain;
    // These tests need the real engine to be running. Without it they stop here.
    QVERIFY2(window->Engine.Connected, "the real engine does not start");
    QVERIFY(SyncWithEngine(*window));
}

void TestPgnFiles::cleanupTestCase()
{
    delete window;
    window = nullptr;
}

// Before each test the save folder is removed, so every test starts without one.
void TestPgnFiles::init() { QDir(SaveFolderPath()).removeRecursively(); }

void TestPgnFiles::roundTripOfEngineGames_data()
{
    QTest::addColumn<QString>("fen");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("plies");
    QTest::addColumn<bool>("finished");
    // 60 plies is only an upper limit. From these mating positions the game ends before that,
    // which the finished column checks.
    QTest::newRow("Cho first, finished") << kChoMatesFEN << "janggicasual" << 60 << true;
    QTest::newRow("Han first, finished") << kHanMatesFEN << "janggicasual" << 60 << true;
    QTest::newRow("unfinished") << kStart << "janggimodern" << 8 << false;
}

void TestPgnFiles::roundTripOfEngineGames()
{
    QFETCH(QString, fen);
    QFETCH(QString, variant);
    QFETCH(int, plies);
    QFETCH(bool, finished);
    QVERIFY(BeginRecordedGame(*window, fen, variant));
    // LetEnginePlay returns an empty string when the plies ran as planned. Otherwise it returns
    // the reason play stopped.
    const QString stopped = LetEnginePlay(*window, plies);
    QVERIFY2(stopped.isEmpty(), qPrintable(stopped));
    const TGame &game = window->Game;
    QCOMPARE(game.Mode, int32_t(finished ? gmGameOver : gmPlaying));
    // A game still in play is saved only after the engine has stopped thinking.
    if (game.Mode == gmPlaying)
        QVERIFY(WaitFor([&] { return !window->Engine.Thinking; }));

    // The file name is the data tag with its blanks replaced by underscores.
    const QString path = folder.filePath(QString(QTest::currentDataTag()).replace(' ', '_') + ".pgn");
    window->SaveGameAs(path);
    QCOMPARE(StatusText(*window, 1), path + " saved.");
    const QByteArray bytes = ReadFile(path);
    QVERIFY(bytes.startsWith("[Event \"Tabok Janggi Game\"]\r\n[Site \""));
    // Equal counts mean every LF in the file is part of a CRLF.
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    QVERIFY(bytes.endsWith("\r\n"));
    // The line indices are fixed: 0 to 3 hold the tags the writer adds, 4 and 5 White and Black, 6
    // Result, 7 Variant, 8 VariantFamily, 9 FEN, 10 the blank line and 11 the first move line.
    const QStringList lines = QString::fromUtf8(bytes).split("\r\n");
    QVERIFY(lines.at(4).startsWith("[White \"") && lines.at(5).startsWith("[Black \""));
    QCOMPARE(lines.at(6).startsWith("[Result \"*\"]"), !finished);
    QCOMPARE(lines.at(7), "[Variant \"" + variant + "\"]");
    QCOMPARE(lines.at(9), "[FEN \"" + fen + "\"]");
    // FirstPly is 1 when Han moved first, and only then does the body open with a pass.
    QCOMPARE(lines.at(11).startsWith("1. @@@@"), game.FirstPly == 1);
    // The text ends with CRLF, so the last split element is empty and the element before it is the
    // last written line.
    QVERIFY2(lines.at(lines.size() - 2).at(0).isDigit(), "the body ends with a move line");

    window->OpenRecordFile(path);
    const TPGN &pgn = window->Pgn;
    const QStringList notes = ProtocolLines(*window);
    QCOMPARE(game.Mode, int32_t(gmReplay));
    QVERIFY(notes.contains("Loading done."));
    QCOMPARE(notes.filter(QRegularExpression("^unknown")).size(), 0);
    QCOMPARE(notes.contains("The first passmove is ignored"), game.FirstPly == 1);
    // Game arrays are indexed by ply from 1, and record arrays are indexed from 0. So the record's
    // FirstIndex and CurIndex equal the game's FirstPly, and LastIndex + 1 equals LastPly.
    QCOMPARE(pgn.FirstIndex, game.FirstPly);
    QCOMPARE(pgn.CurIndex, game.FirstPly);
    QCOMPARE(pgn.LastIndex + 1, game.LastPly);
    for (int32_t ply = 1; ply <= game.LastPly; ++ply) {
        QCOMPARE(pgn.Moves[ply - 1], game.Moves[ply]);
        // Scores are written with two decimals, so a difference below 0.005 counts as the same
        // score.
        QVERIFY2(std::abs(pgn.Scores[ply - 1] - game.Scores[ply]) < 0.005, qPrintable(QString::number(ply)));
    }
    QCOMPARE(pgn.Boards[pgn.LastIndex + 1], game.Boards[game.LastPly]);
    QCOMPARE(pgn.Result == "Unfinished", !finished);
    // The index label shows the current ply over the last ply. Right after the load it shows the
    // first ply.
    QCOMPARE(window->ui->laIndex->text(), QString("%1/%2").arg(game.FirstPly).arg(game.LastPly));
    QCOMPARE(StatusText(*window, 0), QString("Tabok PGN replay mode"));
    QCOMPARE(StatusText(*window, 1), path);
    // The game log shows the file's text with its CRLFs turned into LFs.
    QCOMPARE(window->ui->mGame->toPlainText(), QString::fromUtf8(bytes).replace("\r\n", "\n"));
    QCOMPARE(window->ui->laChoPlayer->text(), pgn.White);
    QCOMPARE(window->ui->laHanPlayer->text(), pgn.Black);
    QVERIFY(pgn.White == "Fairy-Stockfish" || pgn.Black == "Fairy-Stockfish");
    QVERIFY(window->ui->pnReplay->isVisibleTo(window));
    // The Last button moves to the final ply, so both numbers are equal.
    window->bnLastClick();
    QCOMPARE(window->ui->laIndex->text(), QString("%1/%1").arg(game.LastPly));
}

void TestPgnFiles::saveOnlyWhilePlayingOrAfter_data()
{
    QTest::addColumn<int>("mode");
    // Saving is refused in set-up and replay mode. No file is made and the status is not touched.
    QTest::newRow("set-up") << int(gmSetup);
    QTest::newRow("replay") << int(gmReplay);
}

void TestPgnFiles::saveOnlyWhilePlayingOrAfter()
{
    QFETCH(int, mode);
    window->Game.Mode = mode;
    window->SetStatus(1, "before");
    const QString path = folder.filePath("never.pgn");
    window->SaveGameAs(path);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(StatusText(*window, 1), QString("before"));
}

void TestPgnFiles::saveDialogAndSaveFolder()
{
    window->Game.Mode = gmPlaying;
    window->ui->mGame->setPlainText(Record(kStart, {"1. h2e2"}));
    const QString saveFolder = SaveFolderPath();
    // The save folder is absent at first. The dialog still opens in it, and the accepted save
    // leaves the file there.
    QVERIFY(!QDir(saveFolder).exists());
    QString proposed;
    WithFileDialog([&] { window->miSavePGNClick(); },
                   [&](QFileDialog &dialog) {
                       QCOMPARE(dialog.windowTitle(), QString("Save game as"));
                       QCOMPARE(dialog.directory().absolutePath(), saveFolder);
                       QCOMPARE(dialog.selectedNameFilter(), QString("Janggi PGN file(*.pgn)"));
                       QCOMPARE(dialog.defaultSuffix(), QString("pgn"));
                       // The file the dialog proposes. It must have the default name that
                       // TPgnWriter::DefaultFileName forms.
                       proposed = QFileInfo(dialog.selectedFiles().value(0)).fileName();
                       // selectFile leaves the name box alone while it has the focus, which
                       // the dialog may have by now: the name goes into the box itself.
                       auto *nameBox = dialog.findChild<QLineEdit *>("fileNameEdit");
                       QVERIFY(nameBox);
                       nameBox->setText("chosen");
                       static_cast<QDialog &>(dialog).accept();
                   });
    QVERIFY2(QRegularExpression("^Tabok_\\d{8}_\\d{4}\\.pgn$").match(proposed).hasMatch(), qPrintable(proposed));
    // The default suffix adds ".pgn" to the typed name.
    QVERIFY(QFile::exists(saveFolder + "/chosen.pgn"));
    QCOMPARE(StatusText(*window, 1), saveFolder + "/chosen.pgn saved.");
    window->SetStatus(1, "before");
    // Cancelling the dialog writes nothing and leaves the status as it was.
    WithFileDialog([&] { window->miSavePGNClick(); }, [](QFileDialog &dialog) { dialog.reject(); });
    QCOMPARE(StatusText(*window, 1), QString("before"));
    QCOMPARE(QDir(saveFolder).entryList(QDir::Files), QStringList{"chosen.pgn"});
}

void TestPgnFiles::saveFolderThatCannotBeMade()
{
    window->Game.Mode = gmPlaying;
    const QString saveFolder = SaveFolderPath();
    QVERIFY(QDir().mkpath(QFileInfo(saveFolder).absolutePath()));
    // A file at the save folder's path makes it impossible to create the folder.
    QVERIFY(WriteFile(saveFolder, "a file where the folder belongs"));
    // TQuestionAnswer answers the message box that comes up with Ok and records that it was asked
    // and its text.
    TQuestionAnswer answer(QMessageBox::Ok);
    window->miSavePGNClick();
    // The blocking file is removed before the checks, so a failing check cannot leave it behind
    // for later tests.
    QFile::remove(saveFolder);
    QVERIFY(answer.asked);
    QCOMPARE(answer.text, QString("Failed to create save directory"));
}

void TestPgnFiles::failedSaveKeepsOldFileAndStatus()
{
    // A finished game may be saved, so the Save is attempted and fails only because of the full
    // disk.
    window->Game.Mode = gmGameOver;
    window->ui->mGame->setPlainText(Record(kStart, {"1. h2e2 {+0.35/2} b9c7 {-0.12/2}"}));
    window->SetStatus(1, "before");
    const QString path = folder.filePath("old.pgn");
    QVERIFY(WriteFile(path, "old game"));
    TQuestionAnswer answer(QMessageBox::Ok);
    {
        TFullDisk fullDisk;
        window->SaveGameAs(path);
    }
    QVERIFY2(answer.asked, "the failure is shown");
    // The failure message starts with the path and a line break.
    QVERIFY(answer.text.startsWith(path + "\n"));
    QCOMPARE(StatusText(*window, 1), QString("before"));
    QCOMPARE(ReadFile(path), QByteArray("old game"));
    // No other file starting with "old" is left beside the old one.
    QCOMPARE(QDir(folder.path()).entryList(QStringList{"old*"}, QDir::Files), QStringList{"old.pgn"});
}

void TestPgnFiles::loadDialogStartsInSaveFolderElseSamples()
{
    const int32_t mode = window->Game.Mode;
    QString start;
    QStringList filters;
    // Records where the load dialog starts and which filters it offers, then cancels it.
    const auto look = [&](QFileDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QString("Load Janggi PGN file"));
        start = dialog.directory().absolutePath();
        filters = dialog.nameFilters();
        dialog.reject();
    };
    WithFileDialog([&] { window->miLoadPGNClick(); }, look);
    // With no save folder, the load dialog starts in the samples folder beside the program.
    QCOMPARE(start, QDir(window->AppDir + "samples").absolutePath());
    QCOMPARE(filters.size(), 4);
    QCOMPARE(filters.first(), QString("All Janggi files (*.pgn *.gib)"));
    // Opening the load dialog does not create the save folder.
    QVERIFY(!QDir(SaveFolderPath()).exists());
    QVERIFY(QDir().mkpath(SaveFolderPath()));
    WithFileDialog([&] { window->miLoadPGNClick(); }, look);
    // Once the save folder exists, the dialog starts there.
    QCOMPARE(start, SaveFolderPath());
    // Cancelling the load leaves the game mode unchanged.
    QCOMPARE(window->Game.Mode, mode);
}

void TestPgnFiles::ReplayOnShow()
{
    const QString path = folder.filePath("on_show.pgn");
    // Three moves: two in the first line and one in the second.
    QVERIFY(WriteFile(path, Record(kStart, {"1. h2e2 {+0.35/2} b9c7", "2. b0c2"}).toUtf8()));
    window->OpenRecordFile(path);
    QCOMPARE(window->Game.Mode, int32_t(gmReplay));
    // Two steps forward from index 0 give index 2 of 3.
    window->bnNextClick();
    window->bnNextClick();
    QCOMPARE(window->ui->laIndex->text(), QString("2/3"));
}

void TestPgnFiles::loadOutcomes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("notes");
    const QByteArray good = Record(kStart, {"1. h2e2 b9c7"}).toUtf8();
    // The extension is matched without regard to case.
    QTest::newRow(".PGN in capitals") << "upper.PGN" << good << true << QString()
                                      << QStringList{"Loading...", "Event: Tabok Janggi Game", "Reading 2 moves",
                                                     "Loading done."};
    QTest::newRow("byte-order mark") << "bom.pgn" << "\xEF\xBB\xBF" + good << true << QString()
                                     << QStringList{"Loading...", "Event: Tabok Janggi Game", "Loading done."};
    QTest::newRow("LF line ends") << "lf.pgn" << QByteArray(good).replace("\r\n", "\n") << true << QString()
                                  << QStringList{"Reading 2 moves", "Loading done."};
    QTest::newRow("unknown variant") << "chess.pgn" << Record(kStart, {"1. h2e2"}, "chess").toUtf8() << true
                                     << QString() << QStringList{"Variant: chess", "Loading done."};
    // A file that is neither .pgn nor .gib is refused by its name alone.
    QTest::newRow("other extension")
        << "game.txt" << good << false << "Loading failure: the file is neither a PGN (.pgn) nor a GIB (.gib) file."
        << QStringList{"Loading failure."};
    const QString empty = QStringLiteral("Loading failure: the file is empty.");
    QTest::newRow("empty file") << "empty.pgn" << QByteArray() << false << empty
                                << QStringList{"Loading...", "FEN : ", "Loading failure."};
    // A file that holds only a byte-order mark, or only blank lines, is treated as an empty file.
    QTest::newRow("byte-order mark only") << "bom_only.pgn" << QByteArray("\xEF\xBB\xBF") << false << empty
                                          << QStringList{"Loading...", "FEN : ", "Loading failure."};
    QTest::newRow("blank lines only") << "blank.pgn" << QByteArray(" \r\n\t\n\r\n") << false << empty
                                      << QStringList{"Loading...", "FEN : ", "Loading failure."};
    // A .gib file is read as GIB, so PGN text inside it yields no game.
    QTest::newRow("PGN text as .gib") << "game.gib" << good << false
                                      << "Loading failure: no game was found in the GIB file."
                                      << QStringList{"Loading...", "Total 0 games in the gib file.", "Loading failure."};
    // No file is written for this row. The dialog check only looks for "missing", which is part of
    // the path, and no notes are expected.
    QTest::newRow("missing file") << "missing.pgn" << QByteArray() << false << "missing" << QStringList{};
    const QString noStart =
        QStringLiteral("Loading failure: the record gives no start position (its FEN tag is missing or empty).");
    QTest::newRow("no FEN tag") << "nofen.pgn" << Record({}, {"1. h2e2"}).toUtf8() << false << noStart
                                << QStringList{"Loading...", "Round: -", "FEN : ", "Loading failure."};
    // The text is cut 20 characters after "[FEN", inside the tag's value, so no closing quote
    // follows.
    const QByteArray truncated = good.left(good.indexOf("[FEN") + 20);
    QTest::newRow("truncated in the FEN tag") << "truncated.pgn" << truncated << false << noStart
                                              << QStringList{"Loading...", "FEN : ", "Loading failure."};
    QByteArray noise(4096, '\0');
    // The fixed seed gives the same bytes on every run.
    QRandomGenerator random(20261212);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    QTest::newRow("random bytes") << "noise.pgn" << noise << false << noStart
                                  << QStringList{"Loading...", "FEN : ", "Loading failure."};
    const QStringList unreadable = {"rhea1aehr/4k4/1c5c1/p1p1p1p1p/9/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR w 0 1",
                                    "rhea1aehrr/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR w 0 1",
                                    kStart.chopped(1) + "99999999999", "not a position",
                                    "rhea1aehr/4k4/zzzz/p1p1p1p1p w 0 1"};
    // The names follow the same order as the positions above them.
    const char *const unreadableNames[] = {"11 ranks", "10-square rank", "counter beyond range", "words",
                                           "a foreign letter, one rank after it"};
    for (int index = 0; index < unreadable.size(); ++index)
        QTest::newRow(unreadableNames[index])
            << "unreadable.pgn" << Record(unreadable.at(index), {"1. h2e2"}).toUtf8() << false
            << QStringLiteral("Loading failure: this start position cannot be read:\n%1").arg(unreadable.at(index))
            << QStringList{"Loading...", "FEN : " + unreadable.at(index), "Loading failure."};
    QTest::newRow("illegal move #3")
        << "illegal.pgn" << Record(kStart, {"1. h2e2 b9c7", "2. a9a8"}).toUtf8() << false
        << "Loading failure due to an illegal move #3 a9a8."
        << QStringList{"Loading...", "Reading 3 moves", "illegal move #3 a9a8", "Loading failure."};
    // 501 lines of two passes make 1002 moves, which is over the limit of 1000.
    QStringList passes;
    for (int line = 1; line <= 501; ++line)
        passes << QStringLiteral("%1. @@@@ @@@@").arg(line);
    QTest::newRow("more than 1000 moves")
        << "long.pgn" << Record(kStart, passes).toUtf8() << false
        << "Loading failure: the record has more than 1000 moves, the most a record holds."
        << QStringList{"Loading...", "Loading failure."};
}

void TestPgnFiles::loadOutcomes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, loads);
    QFETCH(QString, dialog);
    QFETCH(QStringList, notes);
    // Each row starts from a record in replay at index 2. A load that fails must leave that record
    // and its replay as they were.
    ReplayOnShow();
    // A copy of the record before the load, for the comparisons after a failure.
    const auto before = std::make_unique<TPGN>(window->Pgn);
    const QString gameLog = window->ui->mGame->toPlainText();
    const QString protocolLog = window->ui->mLog->toPlainText();
    const QString path = folder.filePath(name);
    const bool missing = name.startsWith("missing");
    if (!missing)
        QVERIFY(WriteFile(path, content));
    TQuestionAnswer answer(QMessageBox::Ok);
    window->OpenRecordFile(path);
    // A message box is shown exactly when the row expects a dialog text.
    QCOMPARE(answer.asked, !dialog.isEmpty());
    if (answer.asked) {
        // The file first, then why: a warning, unless the file cannot be read at all.
        QVERIFY2(answer.text.startsWith(QDir::toNativeSeparators(path) + "\n"), qPrintable(answer.text));
        QVERIFY2(AsRead(answer.text).contains(dialog), qPrintable(answer.text));
        QCOMPARE(answer.caption, QString("Tabok Janggi"));
        // A file that cannot be read at all is shown as critical. Every other failure is shown as
        // a warning.
        QCOMPARE(answer.icon, missing ? QMessageBox::Critical : QMessageBox::Warning);
    }
    // The window is in replay mode after every row, whether the load worked or failed.
    QCOMPARE(window->Game.Mode, int32_t(gmReplay));
    const QStringList lines = ProtocolLines(*window);
    QVERIFY2(MissingInOrder(lines, notes).isEmpty(), qPrintable(MissingInOrder(lines, notes) + " missing in:\n" + lines.join('\n')));
    if (loads) {
        // A record that loads is shown from index 0.
        QCOMPARE(window->Pgn.CurIndex, 0);
        QCOMPARE(window->ui->laIndex->text(), QString("0/%1").arg(window->Pgn.LastIndex + 1));
        if (name == "chess.pgn")
            QCOMPARE(window->ui->pnVariant->text(), QString("Rule : unknown = suppose to be janggicasual"));
        return;
    }
    // The record on show and its replay are as they were.
    if (notes.isEmpty())
        QCOMPARE(window->ui->mLog->toPlainText(), protocolLog);
    QCOMPARE(window->ui->mGame->toPlainText(), gameLog);
    QCOMPARE(window->Pgn.LastIndex, before->LastIndex);
    QCOMPARE(window->Pgn.CurIndex, 2);
    QVERIFY(window->Pgn.Moves == before->Moves);
    QVERIFY(window->Pgn.Boards == before->Boards);
    QCOMPARE(window->Pgn.White, QString("Human"));
    QCOMPARE(window->ui->laIndex->text(), QString("2/3"));
    // The replay still steps forward from the kept index, to 3/3.
    window->bnNextClick();
    QCOMPARE(window->ui->laIndex->text(), QString("3/3"));
}

void TestPgnFiles::refusedStartPositionStaysOnOneLine_data()
{
    QTest::addColumn<QString>("fen");
    QTest::addColumn<QString>("shown");
    const QString elevenRanks = "rhea1aehr/4k4/1c5c1/p1p1p1p1p/9/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR w 0 1";
    // The expected text is the position as written, with nothing replaced.
    QTest::newRow("eleven ranks") << elevenRanks << elevenRanks;
    QTest::newRow("hyphens, question marks, a tab") << "rhea-aehr/4k4/?/9 w\t- 1" << "rhea-aehr/4k4/?/9 w\t- 1";
    // Of a long text, its first 100 characters are shown.
    const QString twice = elevenRanks + " " + elevenRanks;
    // Here the text is the position twice, joined by a blank. Only its first 100 characters,
    // followed by "...", are shown.
    QTest::newRow("the longest shown") << twice << twice.left(100) + "...";
}

// However the box wraps its text, the position it refuses stands whole on a
// line of its own.
void TestPgnFiles::refusedStartPositionStaysOnOneLine()
{
    QFETCH(QString, fen);
    QFETCH(QString, shown);
    const QString path = folder.filePath("refused.pgn");
    QVERIFY(WriteFile(path, Record(fen, {"1. h2e2"}).toUtf8()));
    QStringList wrapped;
    TQuestionAnswer answer(QMessageBox::Ok);
    // Inspect gets the message box so its label can be laid out as the box shows it.
    // qt_msgbox_label is the object name of the box's text label.
    answer.Inspect = [&](QMessageBox &box) {
        if (const auto *label = box.findChild<QLabel *>("qt_msgbox_label"))
            wrapped = WrappedLines(*label);
    };
    window->OpenRecordFile(path);
    QVERIFY(answer.asked);
    // The shown position must be one whole wrapped line on its own.
    QVERIFY2(wrapped.contains(shown), qPrintable(wrapped.join('\n')));
    // The box's text opens with the path, on a line of its own.
    QCOMPARE(wrapped.constFirst(), QDir::toNativeSeparators(path));
}

// Of more notes than the protocol log keeps, the latest 5000 lines stay,
// each cut at 2000 characters; the game log shows the file's first 5000 lines.
void TestPgnFiles::manyLinesKeepBothLogsShort()
{
    // One move line followed by 6000 note lines, which the reader does not recognise.
    QStringList lines{"1. h2e2"};
    for (int line = 0; line < 6000; ++line)
        lines << QStringLiteral("note %1").arg(line);
    lines[5991] = QString(3000, 'x');
    const QString path = folder.filePath("many_notes.pgn");
    QVERIFY(WriteFile(path, Record(kStart, lines).toUtf8()));
    window->OpenRecordFile(path);
    QCOMPARE(window->Game.Mode, int32_t(gmReplay));
    // "Loading...", 6000 unknown lines from line 13 on, ten header notes,
    // "Reading 1 moves" and "Loading done.": the first 1013 are gone.
    const QStringList log = ProtocolLines(*window);
    QCOMPARE(log.size(), 5000);
    QCOMPARE(log.constFirst(), QString("unknown line 1025 : note 1012"));
    QCOMPARE(log.at(4977), QString("unknown line 6002 : note 5989"));
    QCOMPARE(log.at(4978), "unknown line 6003 : " + QString(2000 - 20, 'x') + " ...");
    QCOMPARE(log.at(4979), QString("unknown line 6004 : note 5991"));
    // The last unknown line is followed by the header notes, so unknown lines are noted before the
    // tags.
    QCOMPARE(log.mid(4987, 2), QStringList({"unknown line 6012 : note 5999", "Event: Tabok Janggi Game"}));
    QCOMPARE(log.constLast(), QString("Loading done."));
    // 6012 lines: ten tags, an empty line, the move line and the notes.
    const QStringList gameLog = window->ui->mGame->toPlainText().split('\n');
    // 5000 file lines, then one line telling how many are left out.
    QCOMPARE(gameLog.size(), 5001);
    QCOMPARE(gameLog.at(11), QString("1. h2e2"));
    QCOMPARE(gameLog.at(4999), QString("note 4987"));
    // 6012 − 5000 = 1012 lines of the file are not shown.
    QCOMPARE(gameLog.constLast(), QString("... 1012 more lines of the file are not shown."));
}

void TestPgnFiles::loadWhileTheEngineThinks()
{
    QVERIFY(BeginRecordedGame(*window, kStart, "janggicasual", 40));
    // Waits until the protocol log holds a line starting with "< " and a number, so that the load
    // comes while the engine is at work.
    QVERIFY(WaitFor([&] { return !ProtocolLines(*window).filter(QRegularExpression("^< \\d+ ")).isEmpty(); }));
    const int32_t lastPly = window->Game.LastPly;
    // TSentRecorder records the engine commands sent from here on.
    TSentRecorder sent(*window);
    const QString path = folder.filePath("while_thinking.pgn");
    QVERIFY(WriteFile(path, Record(kStart, {"1. h2e2 b9c7"}).toUtf8()));
    window->OpenRecordFile(path);
    QCOMPARE(window->Game.Mode, int32_t(gmReplay));
    // The load sends only "force" to the engine.
    QCOMPARE(sent.Commands, QStringList{"force"});
    QVERIFY(!window->Engine.Thinking);
    // The game timer is stopped by the load.
    QVERIFY(!window->timerGame->isActive());
    // Copies of the board and arrow images, to show that the late reply below draws nothing.
    const QImage board = window->BoardBuffer;
    const QImage arrows = window->ArrowLayer;
    // A reply the engine had already sent is read after the load.
    window->HandleEngineLine("move h9g7");
    QVERIFY(SyncWithEngine(*window));
    QCOMPARE(window->Game.LastPly, lastPly);
    QCOMPARE(window->Game.Mode, int32_t(gmReplay));
    QVERIFY(window->BoardBuffer == board);
    QVERIFY(window->ArrowLayer == arrows);
    // The late move is ignored with a note, and the loaded record stays at two moves.
    QVERIFY(ProtocolLines(*window).contains("ignoring move h9g7: no game in play"));
    QCOMPARE(window->Pgn.LastIndex, 1);
}

void TestPgnFiles::loadWhileTheEngineAnalyses()
{
    // Sets up a fresh game at the start position and starts a new engine game. The test then waits
    // for the engine's answer.
    window->ResetGameState(true);
    window->Game.Variant = "janggicasual";
    window->Game.StartFEN = kStart;
    window->SetPositionFromFEN(kStart);
    window->EngineNewGame(window->Engine, window->Game);
    QVERIFY(WaitFor([&] { return window->findChild<TEngineWatch *>()->NewGameAnswered(); }));
    // Limits the search depth, then starts analysis and waits for a principal variation to arrive.
    window->SendCommand(window->Engine, "sd 40");
    window->miAnalyzeClick();
    QVERIFY(WaitFor([&] { return !window->Game.PvMove.isEmpty(); }));
    TSentRecorder sent(*window);
    const QString path = folder.filePath("while_analysing.pgn");
    QVERIFY(WriteFile(path, Record(kStart, {"1. h2e2 b9c7"}).toUtf8()));
    window->OpenRecordFile(path);
    QCOMPARE(window->Game.Mode, int32_t(gmReplay));
    // The load sends only "exit", which in the xboard protocol leaves analysis mode.
    QCOMPARE(sent.Commands, QStringList{"exit"});
    // The analysis log is hidden and the principal variation is cleared.
    QVERIFY(window->ui->mLogAnal->isHidden());
    QVERIFY(window->Game.PvMove.isEmpty());
    const QImage board = window->BoardBuffer;
    const QImage arrows = window->ArrowLayer;
    // An analysis line that comes after the load changes neither the images, the principal
    // variation nor the analysis log.
    window->HandleEngineLine("9 35 120 40000 9 30000 0 b0c2 b9c7");
    QVERIFY(SyncWithEngine(*window));
    QVERIFY(window->BoardBuffer == board);
    QVERIFY(window->ArrowLayer == arrows);
    QVERIFY(window->Game.PvMove.isEmpty());
    QVERIFY(window->ui->mLogAnal->toPlainText().isEmpty());
}

void TestPgnFiles::samplesLoad()
{
    const QDir samples(window->AppDir + "samples");
    // The sample records are looked for in the samples folder beside the program.
    const QStringList files = samples.entryList({"*.pgn"}, QDir::Files);
    QVERIFY2(files.size() >= 3, "the samples are beside the program");
    bool hanFirst = false, unfinished = false, choFirstFinished = false;
    for (const QString &file : files) {
        const QString text = QString::fromUtf8(ReadFile(samples.filePath(file)));
        window->OpenRecordFile(samples.filePath(file));
        QCOMPARE(window->Game.Mode, int32_t(gmReplay));
        QVERIFY2(ProtocolLines(*window).contains("Loading done."), qPrintable(file));
        QCOMPARE(ProtocolLines(*window).filter(QRegularExpression("^unknown")).size(), 0);
        // A record whose Result tag is not "*" counts as finished. One that opens with a pass
        // counts as Han first.
        const bool finished = !text.contains("[Result \"*\"]");
        hanFirst |= text.contains("\r\n1. @@@@");
        unfinished |= !finished;
        choFirstFinished |= finished && !text.contains("\r\n1. @@@@");
    }
    // Among them, the samples must hold a Han-first game, an unfinished game and a finished
    // Cho-first game.
    QVERIFY(hanFirst && unfinished && choFirstFinished);
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestPgnFiles)
#include "tst_pgnfiles.moc"

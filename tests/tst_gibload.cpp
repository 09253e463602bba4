// Loading a game of a GIB file into replay: the list, the notes, the refusals.
#include "common/ugibreader.h"
#include "dialogs/uselectgib.h"
#include "gibtesting.h"
#include "mainwindowtesting.h"

#include <QTableWidget>
#include <QtTest>

using testing::TGibGame;

namespace {
// Picks a row of the game list (or cancels it with -1) when it is shown; cancels
// the list when the row is refused.
class TListAnswer {
public:
    // Set once the list has been seen as the active modal dialog; stays false when LoadGIB never
    // opens the list.
    bool shown = false;
    // The list's selected game at the moment it appeared, before any row is picked; -1 until then.
    int rowOnOpening = -1;

    // LoadGIB shows the list modally and does not return until it closes. A 20 ms timer therefore
    // fires inside that modal loop and answers it. The timer is a member, so it stops with this
    // object.
    explicit TListAnswer(int row)
    {
        QObject::connect(&poll, &QTimer::timeout, [this, row] { Answer(row); });
        poll.start(20);
    }

private:
    // Acts only once, and only while fmSelectGib is the active modal widget. It records the
    // opening selection before changing it. A negative row rejects the list; otherwise it selects
    // the row in column 0 and presses OK.
    void Answer(int row)
    {
        if (shown || QApplication::activeModalWidget() != fmSelectGib)
            return;
        shown = true;
        poll.stop();
        rowOnOpening = fmSelectGib->SelectedGame();
        auto *grid = fmSelectGib->findChild<QTableWidget *>(QStringLiteral("sgGames"));
        if (row < 0) {
            fmSelectGib->reject();
            return;
        }
        grid->setCurrentCell(row, 0);
        fmSelectGib->findChild<QPushButton *>(QStringLiteral("bnOk"))->click();
        // A refused game leaves the list open.
        if (fmSelectGib->isVisible())
            fmSelectGib->reject();
    }

    QTimer poll;
};

// Only the move lines and the stated move total are set; every other TGibGame field keeps its
// default.
TGibGame Game(const QStringList &moveLines, const QString &total)
{
    TGibGame game;
    game.MoveLines = moveLines;
    game.TotalMoves = total;
    return game;
}
}  // namespace

// One main window serves all tests, so state carries over from test to test. Tests that compare
// against an earlier record call LoadFirstGame to set it up.
class TestGibLoad : public QObject {
    Q_OBJECT
    TfmMain *window = nullptr;
    // Owns the game list dialog. The global fmSelectGib points at it, and both LoadGIB and
    // TListAnswer use that global.
    std::unique_ptr<TfmSelectGib> list;
    QTemporaryDir folder;

    // Returns the file's path, or an empty string if opening or writing the whole byte array
    // fails. Files live in the temporary folder.
    QString WriteFile(const QString &name, const QByteArray &bytes);
    QString WriteGames(const QString &name, const QList<TGibGame> &games)
    {
        // Game text is written in CP949, the encoding these GIB files are read in.
        return WriteFile(name, testing::ToCP949(testing::GibFileText(games)));
    }
    QStringList Log() const { return testing::ProtocolLines(*window); }
    // A record on show whose header and game log a failed load must keep.
    void LoadFirstGame();

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sampleGameStepsToItsEnd();
    void sampleGamesOpenFromTheList_data();
    void sampleGamesOpenFromTheList();
    void oneGameOpensNoList();
    void cancelledListChangesNothing();
    void refusalsKeepTheRecordOnShow_data();
    void refusalsKeepTheRecordOnShow();
    void illegalMove();
    void fileWithoutGames();
    void missingFile();
};

void TestGibLoad::initTestCase()
{
    QVERIFY(folder.isValid());
    window = new TfmMain;
    // The engine's start-up lines would land in the middle of a log a test compares.
    QVERIFY2(window->Engine.Connected, "the real engine does not start");
    QVERIFY(testing::SyncWithEngine(*window));
    // Registered as fmSelectGib, since LoadGIB and TListAnswer reach the list only through that
    // global.
    list = std::make_unique<TfmSelectGib>(window);
    fmSelectGib = list.get();
}

void TestGibLoad::cleanupTestCase()
{
    // The list is destroyed before the window it was constructed with.
    list.reset();
    delete window;
    window = nullptr;
}

QString TestGibLoad::WriteFile(const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

// A single game of two moves opens directly in replay. LastIndex is the moves minus one: two moves
// give 1.
void TestGibLoad::LoadFirstGame()
{
    const QString path = WriteGames(QStringLiteral("first.gib"), {Game({"1. 71졸61 2. 41병51"}, "2")});
    window->LoadGIB(path);
    QCOMPARE(window->Game.Mode, int(gmReplay));
    QCOMPARE(window->Pgn.LastIndex, 1);
}

// The sample's fourth game: its first move line follows the result tag and
// the file ends with its last move line.
void TestGibLoad::sampleGameStepsToItsEnd()
{
    const QString sample = QDir(window->AppDir).filePath(QStringLiteral("samples/sample.gib"));
    // Row 3 is the fourth game. rowOnOpening 0 shows the list opens with the first game selected.
    TListAnswer answer(3);
    window->LoadGIB(sample);
    QVERIFY(answer.shown);
    QCOMPARE(answer.rowOnOpening, 0);

    // Expected values come from parsing the sample directly with TGibReader, so the test does not
    // hard-code the sample's contents.
    TGibReader reader;
    QFile file(sample);
    QVERIFY(file.open(QIODevice::ReadOnly));
    reader.Scan(TGibReader::DecodeText(file.readAll()));
    const TGIB &game = reader.Games().at(3);
    const int moves = game.TotalMoves.toInt();
    const QStringList log = Log();
    // The log is two load lines, eight header lines (Event at 2, White at 6, FEN at 9), then the
    // move-count line and "Loading done.".
    QCOMPARE(log.mid(0, 2), QStringList({"Loading...", "Total 4 games in the gib file."}));
    QCOMPARE(log.at(2), "Event: " + game.Event);
    QCOMPARE(log.at(6), "White: " + game.ChoPlayer);
    QCOMPARE(log.at(9), "FEN : " + game.FEN);
    QCOMPARE(log.mid(10), QStringList({QStringLiteral("Reading %1 moves").arg(moves), "Loading done."}));

    QCOMPARE(window->Game.Mode, int(gmReplay));
    QCOMPARE(window->Pgn.White, game.ChoPlayer);
    QCOMPARE(window->Pgn.Result, game.Result);
    QCOMPARE(window->Pgn.Variant, QStringLiteral("janggimodern"));
    QCOMPARE(window->Pgn.VariantFamily, QStringLiteral("janggi"));
    QCOMPARE(window->Pgn.FEN, game.FEN);
    QCOMPARE(window->ui->laChoPlayer->text(), game.ChoPlayer);
    QCOMPARE(window->ui->laHanPlayer->text(), game.HanPlayer);
    QCOMPARE(window->ui->pnVariant->text(), QStringLiteral("Janggi Dosa Replay"));
    QCOMPARE(window->ui->laIndex->text(), QStringLiteral("0/%1").arg(moves));
    QCOMPARE(window->ui->mGame->toPlainText(), reader.GameText(3));
    QVERIFY(window->ui->mGame->toPlainText().startsWith(QStringLiteral("[대회명 \"탁복 연습대국\"]")));
    // The replay panel is required only when the window itself is on screen.
    QVERIFY(window->ui->pnReplay->isVisible() || !window->isVisible());

    // Stepping exactly the move count reaches the end and shows "n/n". One more click leaves
    // CurIndex at the end.
    for (int step = 0; step < moves; ++step)
        window->bnNextClick();
    QCOMPARE(window->Pgn.CurIndex, moves);
    QCOMPARE(window->ui->laIndex->text(), QStringLiteral("%1/%1").arg(moves));
    window->bnNextClick();
    QCOMPARE(window->Pgn.CurIndex, moves);
}

void TestGibLoad::sampleGamesOpenFromTheList_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("loads");
    QTest::newRow("game 1") << 0 << true;
    QTest::newRow("game 2, in Hanja") << 1 << true;
    QTest::newRow("game 3, a handicap game") << 2 << false;
    QTest::newRow("game 4") << 3 << true;
}

// Every game of the sample opens from the list, but for the handicap game,
// which the list refuses as such.
void TestGibLoad::sampleGamesOpenFromTheList()
{
    QFETCH(int, row);
    QFETCH(bool, loads);
    // A record is loaded first, so a refusal can be seen to leave LastIndex at 1.
    LoadFirstGame();
    const QString sample = QDir(window->AppDir).filePath(QStringLiteral("samples/sample.gib"));
    TListAnswer list(row);
    testing::TQuestionAnswer answer(QMessageBox::Ok);
    window->LoadGIB(sample);
    QVERIFY(list.shown);
    if (!loads) {
        QVERIFY(answer.asked);
        // Messages name the file by its native path, then a newline, then the reason.
        QCOMPARE(answer.text, QDir::toNativeSeparators(sample) + "\nSorry. Handicapped game is not supported yet.");
        QCOMPARE(window->Pgn.LastIndex, 1);
        return;
    }
    QVERIFY2(!answer.asked, qPrintable(answer.text));
    QVERIFY(Log().contains(QStringLiteral("Loading done.")));
    QCOMPARE(window->Game.Mode, int(gmReplay));
    // Only a rough length check; the sample games differ in length.
    QVERIFY(window->Pgn.LastIndex > 20);
}

void TestGibLoad::oneGameOpensNoList()
{
    // Three moves in one game: no list appears, LastIndex becomes 2 and the counter reads "0/3".
    const QString path = WriteGames(QStringLiteral("one.gib"), {Game({"1. 71졸61 2. 41병51", "3. 02마83"}, "3")});
    TListAnswer answer(-1);
    window->LoadGIB(path);
    QVERIFY(!answer.shown);
    QCOMPARE(Log().at(1), QStringLiteral("Total 1 games in the gib file."));
    QCOMPARE(window->Game.Mode, int(gmReplay));
    QCOMPARE(window->Pgn.LastIndex, 2);
    QCOMPARE(window->ui->laIndex->text(), QStringLiteral("0/3"));
}

void TestGibLoad::cancelledListChangesNothing()
{
    LoadFirstGame();
    const QString gameLog = window->ui->mGame->toPlainText();
    // The list is cancelled: the log stops after the game count, and the earlier game log and
    // LastIndex stay.
    const QString path = WriteGames(QStringLiteral("two.gib"), {Game({"1. 71졸61"}, "1"), Game({"1. 73졸63"}, "1")});
    TListAnswer answer(-1);
    window->LoadGIB(path);
    QVERIFY(answer.shown);
    QCOMPARE(Log(), QStringList({"Loading...", "Total 2 games in the gib file."}));
    QCOMPARE(window->ui->mGame->toPlainText(), gameLog);
    QCOMPARE(window->Pgn.LastIndex, 1);
}

void TestGibLoad::refusalsKeepTheRecordOnShow_data()
{
    QTest::addColumn<QList<TGibGame>>("games");
    QTest::addColumn<QString>("message");
    QTest::newRow("fewer moves than stated") << QList<TGibGame>{Game({"1. 71졸61 2. 41병51"}, "5")}
                                             << "Error : not all 5 moves are read.";
    // The stated total of 1 is what the error quotes, even though two moves are present.
    QTest::newRow("more moves than stated") << QList<TGibGame>{Game({"1. 71졸61 2. 41병51"}, "1")}
                                            << "Error : not all 1 moves are read.";
    // Without the result tag the reader has no point from which to find the move lines.
    TGibGame noResult = Game({"1. 71졸61"}, "1");
    noResult.WithResult = false;
    QTest::newRow("no result tag") << QList<TGibGame>{noResult}
                                   << "Error : the game has no result tag, so its moves cannot be found.";
    TGibGame handicap = Game({"1. 71졸61"}, "1");
    // Setting a setup for Cho marks the game as handicapped.
    handicap.WithSetups = true;
    handicap.ChoSetup = QStringLiteral("마상상마");
    const QString unsupported = QStringLiteral("Sorry. Handicapped game is not supported yet.");
    QTest::newRow("handicap game alone in its file") << QList<TGibGame>{handicap} << unsupported;
    QTest::newRow("handicap game chosen from the list")
        << QList<TGibGame>{Game({"1. 71졸61"}, "1"), handicap} << unsupported;
}

// The message; the header, the game log and the mode of the record on show
// stay. Of several games the last is chosen.
void TestGibLoad::refusalsKeepTheRecordOnShow()
{
    QFETCH(QList<TGibGame>, games);
    QFETCH(QString, message);
    LoadFirstGame();
    const QString gameLog = window->ui->mGame->toPlainText();
    // A copy of the record on show, taken before the load, to compare against afterwards.
    const auto before = std::make_unique<TPGN>(window->Pgn);
    // Picks the last game. With a single game no list appears, so list.shown must stay false.
    TListAnswer list(games.size() - 1);
    testing::TQuestionAnswer answer(QMessageBox::Ok);
    const QString path = WriteGames(QStringLiteral("refused.gib"), games);
    window->LoadGIB(path);
    QCOMPARE(list.shown, games.size() > 1);
    QVERIFY(answer.asked);
    QCOMPARE(answer.caption, QStringLiteral("Tabok Janggi"));
    QCOMPARE(answer.text, QDir::toNativeSeparators(path) + "\n" + message);
    QCOMPARE(answer.icon, QMessageBox::Warning);
    QCOMPARE(window->ui->mGame->toPlainText(), gameLog);
    QCOMPARE(window->Pgn.White, before->White);
    QCOMPARE(window->Pgn.FEN, before->FEN);
    QCOMPARE(window->Pgn.LastIndex, before->LastIndex);
    QCOMPARE(window->Game.Mode, int(gmReplay));
    QVERIFY(!Log().contains(QStringLiteral("Loading done.")));
}

// Han cannot move Cho's soldier: the second move is refused.
void TestGibLoad::illegalMove()
{
    LoadFirstGame();
    const QString gameLog = window->ui->mGame->toPlainText();
    testing::TQuestionAnswer answer(QMessageBox::Ok);
    // The second move moves Cho's soldier on Han's turn. The error names move #2 in the engine's
    // coordinates.
    const QString path = WriteGames(QStringLiteral("illegal.gib"), {Game({"1. 71졸61 2. 61졸51"}, "2")});
    window->LoadGIB(path);
    QVERIFY(answer.asked);
    QCOMPARE(answer.text, QDir::toNativeSeparators(path) + "\nLoading failure due to an illegal move #2 a4a5.");
    QCOMPARE(answer.icon, QMessageBox::Warning);
    const QStringList log = Log();
    // The failure ends the log with the move count, the refused move and "Loading failure.".
    QCOMPARE(log.mid(log.size() - 3),
             QStringList({"Reading 2 moves", "illegal move #2 a4a5", "Loading failure."}));
    QCOMPARE(window->ui->mGame->toPlainText(), gameLog);
    QCOMPARE(window->Pgn.LastIndex, 1);
}

void TestGibLoad::fileWithoutGames()
{
    LoadFirstGame();
    const QString gameLog = window->ui->mGame->toPlainText();
    testing::TQuestionAnswer answer(QMessageBox::Ok);
    // The file holds only a result tag with no move lines, so the reader counts zero games.
    const QString path =
        WriteFile(QStringLiteral("empty.gib"), testing::ToCP949(QStringLiteral("[대국결과 \"무\"]\r\n")));
    window->LoadGIB(path);
    QVERIFY(answer.asked);
    QCOMPARE(answer.caption, QStringLiteral("Tabok Janggi"));
    QCOMPARE(answer.text, QDir::toNativeSeparators(path) + "\nLoading failure: no game was found in the GIB file.");
    QCOMPARE(answer.icon, QMessageBox::Warning);
    QCOMPARE(Log(), QStringList({"Loading...", "Total 0 games in the gib file.", "Loading failure."}));
    QCOMPARE(window->ui->mGame->toPlainText(), gameLog);
    QCOMPARE(window->Pgn.LastIndex, 1);
    QCOMPARE(window->Game.Mode, int(gmReplay));
}

void TestGibLoad::missingFile()
{
    LoadFirstGame();
    // The protocol log must not change at all: a missing file is refused before "Loading..." is
    // written. Only the file name is required in the message.
    const QString protocolLog = window->ui->mLog->toPlainText();
    testing::TQuestionAnswer answer(QMessageBox::Ok);
    window->LoadGIB(folder.filePath(QStringLiteral("missing.gib")));
    QVERIFY(answer.asked);
    QVERIFY2(answer.text.contains(QStringLiteral("missing.gib")), qPrintable(answer.text));
    QCOMPARE(window->ui->mLog->toPlainText(), protocolLog);
    QCOMPARE(window->Pgn.LastIndex, 1);
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestGibLoad)
#include "tst_gibload.moc"

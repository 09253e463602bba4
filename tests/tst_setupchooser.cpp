// The setup chooser on its own, and New Game through it against the real engine.
#include "boardtesting.h"
#include "dialogs/uselectsetup.h"
#include "main/uenginewatch.h"
#include "mainwindowtesting.h"
#include "setuptesting.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace testing;

namespace {
// The four back-rank orders of each side, indexed by order number: Han in lower case (the first
// FEN rank), Cho in upper case (the last).
const char *const kHanRanks[] = {"rhea1aher", "rhea1aehr", "reha1aher", "reha1aehr"};
const char *const kChoRanks[] = {"RHEA1AHER", "RHEA1AEHR", "REHA1AHER", "REHA1AEHR"};

QString Text(const TfmSelectSetup &chooser, const char *label) { return chooser.findChild<QLabel *>(label)->text(); }

// The colour in the middle of a board square of the preview (221 x 245 at (3, 3) of pnBoard).
QRgb PreviewSquare(const TfmSelectSetup &chooser, int x, int y)
{
    const QImage shown = chooser.findChild<QWidget *>("pnBoard")->grab().toImage();
    // Finds the centre of a square in a 221 x 245 preview that starts at (3, 3). For example, x =
    // 4 and y = 1 give 3 + 9 * 221 / 18 = 113 and 3 + 3 * 245 / 20 = 39, using integer division.
    return shown.pixel(3 + (2 * x + 1) * 221 / 18, 3 + (2 * y + 1) * 245 / 20);
}

QRgb PieceColour(const TBoardPictures &pictures, int32_t code)
{
    // The centre pixel of a piece picture, which is what a preview square holding that piece shows
    // at its centre.
    return pictures.Pieces[code].pixel(pictures.SquareSize / 2, pictures.SquareSize / 2);
}

// Presses a key in a grid as many times as asked.
void PressKeys(QTableWidget *grid, Qt::Key key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(grid, key);
}
}  // namespace

class TestSetupChooser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void firstShowingChoosesChoCellZero();
    void everyCellChoosesItsPosition_data();
    void everyCellChoosesItsPosition();
    void edgeCaseNames_data();
    void edgeCaseNames();
    void bakboEmptyCellsCannotBeChosen();
    void switchingTabsKeepsTheChoice();
    void cancelKeepsTabAndCells();
    void okWithoutAPositionSaysSo();
    void picturesFollowTheBoardInForce();
    void windowIsFixedWithItsTabs();

    void newGameFromHanTabEngineMovesFirst();
    void newGameFromBakboPuzzle();
    void newGameShowsTheBoardSizeInForce();

private:
    void EnsureMainWindow();
    void NewGameThrough(int tab, int cell, QImage *shownPreview = nullptr);
    // Parent widget at a fixed place; the chooser is its child and is deleted with it.
    std::unique_ptr<QWidget> owner;
    TfmSelectSetup *chooser = nullptr;
    // Made on first use by EnsureMainWindow and deleted in cleanupTestCase. It is still null there
    // if no game test ran.
    TfmMain *window = nullptr;
};

void TestSetupChooser::initTestCase()
{
    owner = std::make_unique<QWidget>();
    owner->setGeometry(100, 100, 1000, 800);
    chooser = new TfmSelectSetup(owner.get());
    // Pictures at square size 49; picturesFollowTheBoardInForce swaps them and puts these back.
    chooser->SetPictures(FlatPictures(49));
}

void TestSetupChooser::cleanupTestCase()
{
    delete window;
    owner.reset();
}

void TestSetupChooser::firstShowingChoosesChoCellZero()
{
    chooser->show();
    QCOMPARE(chooser->findChild<QTabWidget *>("pgSetup")->currentIndex(), int(TfmSelectSetup::tabCho));
    QCOMPARE(SetupGrid(*chooser, TfmSelectSetup::tabCho)->currentRow(), 0);
    QCOMPARE(SetupGrid(*chooser, TfmSelectSetup::tabCho)->currentColumn(), 0);
    QCOMPARE(chooser->UserPlays(), 0);
    QVERIFY(chooser->findChild<QRadioButton *>("rbCho")->isChecked());
    // The user's side is disabled, so it follows the tab and cannot be set by hand.
    QVERIFY(!chooser->findChild<QGroupBox *>("rgUserPlays")->isEnabled());
    QCOMPARE(Text(*chooser, "laSetup"), QString("C01_heheHEHE"));
    QCOMPARE(chooser->ChosenFEN(),
             QString("rhea1aher/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AHER w 0 1"));
    // The chosen FEN is not shown to the user.
    QVERIFY(chooser->findChild<QLabel *>("laFEN")->isHidden());
    // Upright: Han's general on e8 at the top.
    QCOMPARE(PreviewSquare(*chooser, 4, 1), PieceColour(FlatPictures(49), pcHanGeneral));
    chooser->hide();
}

void TestSetupChooser::everyCellChoosesItsPosition_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("fen");
    QTest::addColumn<int>("userPlays");
    // On the Cho tab the entry number is the cell number: cell = 4 * Cho order + Han order.
    for (int cell = 0; cell < 16; ++cell) {
        const int cho = cell / 4, han = cell % 4;
        QTest::addRow("Cho %d", cell) << int(TfmSelectSetup::tabCho) << cell
                                      << TfmSelectSetup::StartFENs().at(4 * cho + han) << 0;
    }
    // On the Han tab the row is the user's (Cho's) back rank... of the engine,
    // read from the FEN itself below; the entry is the Cho tab's a + 4 b.
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            QTest::addRow("Han %d", 4 * a + b) << int(TfmSelectSetup::tabHan) << 4 * a + b
                                               << TfmSelectSetup::StartFENs().at(a + 4 * b) << 1;
    // Bakbo cells 0 to 44 each take their own FEN, with the user on Cho.
    for (int cell = 0; cell < 45; ++cell)
        QTest::addRow("Bakbo %d", cell) << int(TfmSelectSetup::tabBakbo) << cell
                                        << TfmSelectSetup::BakboFENs().at(cell) << 0;
}

void TestSetupChooser::everyCellChoosesItsPosition()
{
    QFETCH(int, tab);
    QFETCH(int, cell);
    QFETCH(QString, fen);
    QFETCH(int, userPlays);
    chooser->show();
    ClickSetupCell(*chooser, tab, cell);
    // The user plays 0 (Cho) on the Cho and Bakbo tabs, and 1 on the Han tab.
    QCOMPARE(chooser->ChosenFEN(), fen);
    QCOMPARE(chooser->UserPlays(), userPlays);
    TFEN parsed;
    QVERIFY(ParseFEN(fen, parsed));
    // Every position starts with Cho to move, including the Han tab's; there the engine moves
    // first.
    QCOMPARE(parsed.SideToMove, sideCho);
    if (tab != TfmSelectSetup::tabBakbo) {
        // Cho tab: row = Cho's back rank, column = Han's; Han tab: row = Han's, column = Cho's.
        const int choOrder = tab == TfmSelectSetup::tabCho ? cell / 4 : cell % 4;
        const int hanOrder = tab == TfmSelectSetup::tabCho ? cell % 4 : cell / 4;
        // For example, Cho tab cell 6 gives Cho order 1 and Han order 2, so the FEN starts with
        // kHanRanks[2] and ends with kChoRanks[1].
        QVERIFY(fen.startsWith(QLatin1String(kHanRanks[hanOrder]) + '/'));
        QVERIFY(fen.endsWith(QLatin1String("/4K4/") + kChoRanks[choOrder] + " w 0 1"));
    }
    const QStringList &names = tab == TfmSelectSetup::tabCho   ? TfmSelectSetup::ChoNames()
                               : tab == TfmSelectSetup::tabHan ? TfmSelectSetup::HanNames()
                                                               : QStringList();
    // Bakbo names come from BakboName(cell); the two start tabs take theirs from their own lists,
    // indexed by cell.
    QCOMPARE(Text(*chooser, "laSetup"), names.isEmpty() ? TfmSelectSetup::BakboName(cell) : names.at(cell));
    chooser->hide();
}

void TestSetupChooser::edgeCaseNames_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("startEntry");
    // The corner cells of each grid. startEntry is the StartFENs entry expected, or -1 for Bakbo.
    QTest::newRow("C01") << int(TfmSelectSetup::tabCho) << 0 << "C01_heheHEHE" << 0;
    QTest::newRow("H02") << int(TfmSelectSetup::tabHan) << 1 << "H02_HEEHeheh" << 4;
    QTest::newRow("C05") << int(TfmSelectSetup::tabCho) << 4 << "C05_heheHEEH" << 4;
    QTest::newRow("H16") << int(TfmSelectSetup::tabHan) << 15 << "H16_HEHEhehe" << 15;
    QTest::newRow("C16") << int(TfmSelectSetup::tabCho) << 15 << "C16_ehehEHEH" << 15;
    QTest::newRow("H01") << int(TfmSelectSetup::tabHan) << 0 << "H01_EHEHeheh" << 0;
    QTest::newRow("Bakbo 44") << int(TfmSelectSetup::tabBakbo) << 44 << "Bakbo Jaggi 45" << -1;
    QTest::newRow("Bakbo 0") << int(TfmSelectSetup::tabBakbo) << 0 << "Bakbo Jaggi 01" << -1;
}

void TestSetupChooser::edgeCaseNames()
{
    QFETCH(int, tab);
    QFETCH(int, cell);
    QFETCH(QString, name);
    QFETCH(int, startEntry);
    chooser->show();
    ClickSetupCell(*chooser, tab, cell);
    QCOMPARE(Text(*chooser, "laSetup"), name);
    if (startEntry >= 0)
        QCOMPARE(chooser->ChosenFEN(), TfmSelectSetup::StartFENs().at(startEntry));
    else if (cell == 44)
        QCOMPARE(chooser->ChosenFEN(), QString("4hH3/3k5/9/1E3H3/9/9/9/5K3/9/9 w 0 1"));
    QCOMPARE(TfmSelectSetup::StartFENs().at(15),
             QString("reha1aehr/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/REHA1AEHR w 0 1"));
    // Entry 5 is the usual start position, kStartFEN.
    QCOMPARE(TfmSelectSetup::StartFENs().at(5), QString(kStartFEN));
    // The Han tab shows the board turned: Han's general (e8) near the bottom.
    const TBoardPictures pictures = FlatPictures(49);
    if (tab == TfmSelectSetup::tabHan)
        QCOMPARE(PreviewSquare(*chooser, 4, 8), PieceColour(pictures, pcHanGeneral));
    else if (tab == TfmSelectSetup::tabCho)
        QCOMPARE(PreviewSquare(*chooser, 4, 8), PieceColour(pictures, pcChoGeneral));
    chooser->hide();
}

void TestSetupChooser::bakboEmptyCellsCannotBeChosen()
{
    chooser->show();
    // 12 rows of 4 make 48 cells for 45 positions, so cells 45 to 47 are empty.
    QTableWidget *grid = SetupGrid(*chooser, TfmSelectSetup::tabBakbo);
    ClickSetupCell(*chooser, TfmSelectSetup::tabBakbo, 44);
    const QString chosen = chooser->ChosenFEN();
    const QImage preview = chooser->findChild<QWidget *>("pnBoard")->grab().toImage();
    for (int cell : {45, 46, 47}) {
        ClickSetupCell(*chooser, TfmSelectSetup::tabBakbo, cell);
        // A click on an empty cell leaves the current cell at 44, and the choice and name
        // unchanged.
        QCOMPARE(grid->currentRow() * 4 + grid->currentColumn(), 44);
        QCOMPARE(chooser->ChosenFEN(), chosen);
        QCOMPARE(Text(*chooser, "laSetup"), QString("Bakbo Jaggi 45"));
    }
    // By keyboard: right and end from cell 44, down from cell 43 above cell 47.
    grid->setFocus();
    // Cell 44 is the first column of the last row, so Right steps and End would reach the empty
    // cells; the current cell must stay at 44.
    PressKeys(grid, Qt::Key_Right, 3);
    PressKeys(grid, Qt::Key_End);
    QCOMPARE(grid->currentRow() * 4 + grid->currentColumn(), 44);
    // Cell 43 ends row 10, directly above empty cell 47.
    ClickSetupCell(*chooser, TfmSelectSetup::tabBakbo, 43);
    grid->setFocus();
    PressKeys(grid, Qt::Key_Down);
    PressKeys(grid, Qt::Key_PageDown);
    // Down and PageDown from there must not land on an empty cell, and wherever the current cell
    // ends up, it is the one chosen.
    QVERIFY(grid->currentRow() * 4 + grid->currentColumn() < 45);
    QCOMPARE(chooser->ChosenFEN(), TfmSelectSetup::BakboFENs().at(grid->currentRow() * 4 + grid->currentColumn()));
    ClickSetupCell(*chooser, TfmSelectSetup::tabBakbo, 44);
    // The preview after choosing 44 again is identical, so the attempts left no trace.
    QCOMPARE(chooser->findChild<QWidget *>("pnBoard")->grab().toImage(), preview);
    chooser->hide();
}

void TestSetupChooser::switchingTabsKeepsTheChoice()
{
    chooser->show();
    ClickSetupCell(*chooser, TfmSelectSetup::tabCho, 6);
    // Only bringing the Han tab to the front changes neither the choice, the side nor the name.
    chooser->findChild<QTabWidget *>("pgSetup")->setCurrentIndex(TfmSelectSetup::tabHan);
    QCOMPARE(chooser->ChosenFEN(), TfmSelectSetup::StartFENs().at(6));
    QCOMPARE(chooser->UserPlays(), 0);
    QCOMPARE(Text(*chooser, "laSetup"), QString("C07_ehheHEEH"));
    // A click on the Han tab's highlighted cell chooses it.
    const QTableWidget *han = SetupGrid(*chooser, TfmSelectSetup::tabHan);
    // Clicking the cell already highlighted on the Han tab still counts as a choice and makes the
    // user Han.
    ClickSetupCell(*chooser, TfmSelectSetup::tabHan, han->currentRow() * 4 + han->currentColumn());
    QCOMPARE(chooser->UserPlays(), 1);
    chooser->hide();
}

void TestSetupChooser::cancelKeepsTabAndCells()
{
    chooser->show();
    ClickSetupCell(*chooser, TfmSelectSetup::tabBakbo, 9);
    ClickSetupCell(*chooser, TfmSelectSetup::tabCho, 3);
    // The last click wins: Han cell 13 is the choice when Cancel is pressed.
    ClickSetupCell(*chooser, TfmSelectSetup::tabHan, 13);
    QTest::mouseClick(chooser->findChild<QPushButton *>("bnCancel"), Qt::LeftButton);
    QVERIFY(!chooser->isVisible());
    QCOMPARE(chooser->result(), int(QDialog::Rejected));
    // Meanwhile the Cho tab is put on show without a click: the next showing
    // still opens with the Han tab's cell, the user on Han.
    chooser->findChild<QTabWidget *>("pgSetup")->setCurrentIndex(TfmSelectSetup::tabHan);
    chooser->show();
    // On showing, the tab in front picks up the cell remembered in its own grid, so after the
    // Bakbo tab is put in front the next showing chooses Bakbo cell 9 with the user on Cho.
    QCOMPARE(chooser->ChosenFEN(), TfmSelectSetup::HanFENs().at(13));
    QCOMPARE(chooser->UserPlays(), 1);
    QCOMPARE(Text(*chooser, "laSetup"), QString("H14_HEEHhehe"));
    chooser->findChild<QTabWidget *>("pgSetup")->setCurrentIndex(TfmSelectSetup::tabBakbo);
    chooser->hide();
    chooser->show();
    QCOMPARE(chooser->ChosenFEN(), TfmSelectSetup::BakboFENs().at(9));
    QCOMPARE(chooser->UserPlays(), 0);
    chooser->hide();
}

void TestSetupChooser::okWithoutAPositionSaysSo()
{
    TfmSelectSetup fresh;  // never shown: nothing chosen yet
    TQuestionAnswer answer(QMessageBox::Ok);
    QTest::mouseClick(fresh.findChild<QPushButton *>("bnOk"), Qt::LeftButton);
    QVERIFY(answer.asked);
    QCOMPARE(answer.text, QString("Game not selected"));
    // No message answer closes the dialog: the result stays 0, the same value as Rejected.
    QCOMPARE(fresh.result(), 0);
    QVERIFY(fresh.ChosenFEN().isEmpty());
}

// The cells and the preview are drawn with the pictures handed in at the
// showing, whatever square size the dialog saw before.
void TestSetupChooser::picturesFollowTheBoardInForce()
{
    // A board colour unlike the default pictures', so the new pictures can be told apart.
    const QColor green(0, 160, 0);
    chooser->show();
    ClickSetupCell(*chooser, TfmSelectSetup::tabCho, 0);
    chooser->hide();
    const TBoardPictures large = FlatPictures(98, green);
    chooser->SetPictures(large);
    chooser->show();
    // An empty square shows the new board's colour, and row 8 shows Cho's general in the new set.
    QCOMPARE(PreviewSquare(*chooser, 4, 4), green.rgb());
    QCOMPARE(PreviewSquare(*chooser, 4, 8), PieceColour(large, pcChoGeneral));
    QTableWidget *grid = SetupGrid(*chooser, TfmSelectSetup::tabCho);
    const QImage cells = grid->viewport()->grab().toImage();
    // The rectangle of cell 1, the first row's second column.
    const QRect second = grid->visualRect(grid->model()->index(0, 1));
    // The middle of the cell's picture, (15, 11) + 50: board rank 4 is empty.
    QCOMPARE(QColor(cells.pixel(second.left() + 15 + 50, second.top() + 11 + 45)).rgb(), green.rgb());
    chooser->hide();
    // Restores the square-49 pictures the other tests compare against.
    chooser->SetPictures(FlatPictures(49));
}

void TestSetupChooser::windowIsFixedWithItsTabs()
{
    chooser->show();
    QCOMPARE(chooser->size(), QSize(800, 600));
    QCOMPARE(chooser->minimumSize(), chooser->maximumSize());
    QVERIFY(chooser->isModal());
    QCOMPARE(chooser->windowTitle(), QString("Select Setup"));
    const auto *tabs = chooser->findChild<QTabWidget *>("pgSetup");
    QCOMPARE(tabs->tabText(0), QString("Play Cho"));
    QCOMPARE(tabs->tabText(1), QString("Play Han"));
    QCOMPARE(tabs->tabText(2), QString("Play Bakbo"));
    for (int tab = 0; tab < 3; ++tab)
        QVERIFY(!tabs->tabIcon(tab).isNull());
    // 45 Bakbo positions in 4 columns take 12 rows, each row 142 high and each column 130 wide.
    QCOMPARE(SetupGrid(*chooser, TfmSelectSetup::tabBakbo)->rowCount(), 12);
    QCOMPARE(SetupGrid(*chooser, TfmSelectSetup::tabBakbo)->columnWidth(0), 130);
    QCOMPARE(SetupGrid(*chooser, TfmSelectSetup::tabBakbo)->rowHeight(0), 142);
    chooser->hide();
}

void TestSetupChooser::EnsureMainWindow()
{
    if (window)
        return;
    window = new TfmMain;
    // The game tests need the real engine to have started.
    QVERIFY2(window->Engine.Connected, "the real engine does not start");
    window->show();
    // Waits until the engine has answered, so later command recordings start from a quiet engine.
    QVERIFY(SyncWithEngine(*window));
}

// New Game with the real dialog, answered as a user does.
void TestSetupChooser::NewGameThrough(int tab, int cell, QImage *shownPreview)
{
    fmSelectSetup = chooser;
    // The settings below map one by one to the expected commands: MemoryIndex 0 gives memory 64,
    // Cores 1 gives cores 1, SearchDepth 3 gives sd 3, TimerIndex 1 gives level 40 10 0, and
    // VariantIndex 1 gives variant janggitraditional.
    window->Settings.MemoryIndex = 0;
    window->Settings.Cores = 1;
    window->Settings.SearchDepth = 3;
    window->Settings.TimerIndex = 1;
    window->Settings.VariantIndex = 1;
    // Each game starts from a finished game.
    window->Game.Mode = gmGameOver;
    // Fires inside the modal loop of miSetupClick. It chooses the cell, optionally grabs the
    // preview, and presses OK, which lets miSetupClick return.
    QTimer::singleShot(0, chooser, [this, tab, cell, shownPreview] {
        ClickSetupCell(*chooser, tab, cell);
        if (shownPreview)
            *shownPreview = chooser->findChild<QWidget *>("pnBoard")->grab().toImage();
        QTest::mouseClick(chooser->findChild<QPushButton *>("bnOk"), Qt::LeftButton);
    });
    window->miSetupClick();
    // Clears the global so no later code reaches the chooser through it.
    fmSelectSetup = nullptr;
}

void TestSetupChooser::newGameFromHanTabEngineMovesFirst()
{
    EnsureMainWindow();
    TSentRecorder sent(*window);
    NewGameThrough(TfmSelectSetup::tabHan, 1);
    // Han tab cell 1 is StartFENs entry 4 (a = 0, b = 1 in the transposed grid).
    const QString fen = TfmSelectSetup::StartFENs().at(4);
    const QStringList newGame = {"memory 64", "cores 1", "new", "variant janggitraditional", "level 40 10 0",
                                 "sd 3", "easy", "setboard " + fen};
    QCOMPARE(sent.Commands.mid(0, newGame.size()), newGame);
    // Exactly one command follows setboard, a ping.
    QCOMPARE(sent.Commands.size(), newGame.size() + 1);
    QVERIFY(sent.Commands.last().startsWith("ping "));
    QCOMPARE(window->Game.Mode, int32_t(gmSetup));
    QCOMPARE(window->Game.StartFEN, fen);
    QCOMPARE(window->Game.Boards[0], BoardOf(fen));
    QVERIFY(!window->Game.HumanIsCho);
    QVERIFY(!window->Game.BoardUpright);
    // The level's 10 minutes give each clock 10 * 6000.
    QCOMPARE(window->Game.ChoClock, 10 * 6000);
    QCOMPARE(window->Game.HanClock, 10 * 6000);
    // The players' panels: the engine plays Cho, the human Han.
    QVERIFY(window->ui->mGame->toPlainText().contains("[Black \"Human\"] {plays Han}"));
    // Begin is pressed only after the engine has answered the new game.
    QVERIFY(WaitFor([&] { return window->findChild<TEngineWatch *>()->NewGameAnswered(); }));

    window->miBeginGameClick();
    // With the engine on Cho, which moves first, Begin sends go.
    QCOMPARE(sent.Commands.last(), QString("go"));
    QVERIFY2(WaitFor([&] { return window->Game.LastPly == 1; }, 120000), "the engine did not move");
    // The engine's first move must be sane for Cho from the chosen position.
    QVERIFY(IsMoveSane(BoardOf(fen), sideCho, window->Game.Moves[1]));
    QVERIFY(!window->Engine.Thinking);
}

void TestSetupChooser::newGameFromBakboPuzzle()
{
    EnsureMainWindow();
    TSentRecorder sent(*window);
    // Bakbo cell 1, whose FEN is written out below.
    NewGameThrough(TfmSelectSetup::tabBakbo, 1);
    const QString fen = "1H2k4/4c4/9/9/9/9/5PP2/5C3/4A4/4CK3 w 0 1";
    QCOMPARE(sent.Commands.mid(0, 8), (QStringList{"memory 64", "cores 1", "new", "variant janggitraditional",
                                                   "level 40 10 0", "sd 3", "easy", "setboard " + fen}));
    QVERIFY(window->Game.HumanIsCho);
    QVERIFY(window->Game.BoardUpright);
    // The ninth command, index 8, is the ping that follows setboard.
    const QString ping = sent.Commands.at(8);
    QVERIFY(ping.startsWith("ping "));
    // The engine's first answer is the pong of the new game.
    QVERIFY(WaitForPong(*window, ping.mid(5).toInt()));
    // No Illegal reply means the engine accepted the setboard.
    QVERIFY(!Received(*window, "Illegal"));

    window->miBeginGameClick();
    // With the user on Cho, Begin adds nothing after the ping.
    QCOMPARE(sent.Commands.last(), ping);  // the user moves first: nothing sent
    // The soldier on g3 steps to g4, by mouse.
    QWidget *view = window->ui->bvBoard;
    QTest::mousePress(view, Qt::LeftButton, {}, ViewPointOf(*window, 6, 7));
    // Pressing on the soldier highlights its target square before it is dragged.
    QVERIFY(WaitFor([&] { return window->Highlights.contains("g4"); }));
    QTest::mouseMove(view, ViewPointOf(*window, 5, 7));
    QTest::mouseRelease(view, Qt::LeftButton, {}, ViewPointOf(*window, 5, 7));
    QVERIFY(sent.Commands.contains("usermove g3g4"));
    QVERIFY2(WaitFor([&] { return window->Game.LastPly == 2; }, 120000), "the engine did not reply");
    // The engine's reply must be a sane Han move from the board after the user's move.
    QVERIFY(IsMoveSane(window->Game.Boards[1], sideHan, window->Game.Moves[2]));
}

// After a change of board size New Game draws the preview from the pictures
// then in force, not from those of an earlier showing.
void TestSetupChooser::newGameShowsTheBoardSizeInForce()
{
    EnsureMainWindow();
    // A large size first, then back to 100%. Each pass must draw the preview from the pictures
    // loaded at that moment.
    for (int32_t boardSize : {3, 0}) {
        window->Settings.BoardSize = boardSize;
        window->ApplyBoardSize();
        QVERIFY(window->LoadPictures());
        QImage shown;
        NewGameThrough(TfmSelectSetup::tabHan, 6, &shown);
        QImage expected;
        // Draws Han FEN 6 with the window's pictures then in force, as the expected image.
        QVERIFY(DrawPositionFromFEN(TBoardPictures::From(window->BoardPicture, window->PiecePictures, window->SquareSize),
                                    TfmSelectSetup::HanFENs().at(6), false, expected));
        // Stretched to the preview's 221 x 245 in the same way, and compared with the area at (3,
        // 3) of the grabbed panel.
        expected = expected.scaled(221, 245, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(shown.copy(3, 3, 221, 245).convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
        // The Han tab leaves the game board turned.
        QVERIFY(!window->Game.BoardUpright);
    }
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestSetupChooser)
#include "tst_setupchooser.moc"

// The game list of a GIB file: its layout, choosing, refusing handicap games, cancelling.
#include "dialogs/uselectgib.h"
#include "mainwindowtesting.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <functional>

namespace {
// Every field except the players and setups is the same in all games, so rows differ only in their
// number, players and setups.
TGIB Game(const QString &cho, const QString &han, const QString &choSetup, const QString &hanSetup)
{
    TGIB game;
    game.ChoPlayer = cho;
    game.HanPlayer = han;
    game.ChoSetup = choSetup;
    game.HanSetup = hanSetup;
    game.TimeLimit = QStringLiteral("10");
    game.TotalMoves = QStringLiteral("88");
    game.Result = QStringLiteral("초 완승");
    game.Date = QStringLiteral("2026-12-12");
    game.Event = QStringLiteral("연습대국");
    return game;
}

// Four games: full setups, Han's setup empty, full setups, both setups empty.
const std::vector<TGIB> kGames = {Game("김초", "이한", "마상상마", "상마마상"), Game("박초", "최한", "마상상마", ""),
                                  Game("정초", "강한", "상마상마", "마상마상"), Game("조초", "윤한", "", "")};
// Comes back in the handicap warning, converted to native separators.
const QString kFileName = QStringLiteral("/home/user/games/club.gib");
}  // namespace

class TestSelectGib : public QObject {
    Q_OBJECT
    std::unique_ptr<TfmSelectGib> dialog;

    // Both helpers find widgets by object name, so the names sgGames, bnOk and bnCancel are part
    // of what is tested.
    QTableWidget *Grid() const { return dialog->findChild<QTableWidget *>(QStringLiteral("sgGames")); }
    QPushButton *Button(const char *name) const { return dialog->findChild<QPushButton *>(QLatin1String(name)); }
    // Any column will do, because the table selects whole rows, as layout checks.
    void Select(int row) { Grid()->setCurrentCell(row, 2); }
    // Chooses from kGames while the list is shown, by the given steps.
    int ChooseWhile(const std::function<void()> &steps);

private slots:
    // A fresh dialog for each test function and data row, so no selection carries over from one
    // test to the next.
    void init() { dialog = std::make_unique<TfmSelectGib>(); }
    void cleanup() { dialog.reset(); }
    void layout();
    void rowsFromHeaders();
    void okTakesTheSelectedGame();
    void doubleClickIsOk();
    void handicapRowsAreRefused_data();
    void handicapRowsAreRefused();
    void cancelAndClose_data();
    void cancelAndClose();
    void firstRowSelectedOnEveryOpening();
};

// ChooseGame shows the dialog modally and returns only when it closes, so the steps go on a
// zero-delay timer that fires inside its event loop. The steps must end by closing the dialog, or
// ChooseGame never returns. If the dialog was not the active modal widget when they ran, the
// result is -2, which no test expects, so showing the dialog without making it modal fails every
// check.
int TestSelectGib::ChooseWhile(const std::function<void()> &steps)
{
    bool shownModally = false;
    QTimer::singleShot(0, dialog.get(), [&] {
        shownModally = QApplication::activeModalWidget() == dialog.get();
        steps();
    });
    const int chosen = dialog->ChooseGame(kGames, kFileName);
    return shownModally ? chosen : -2;
}

void TestSelectGib::layout()
{
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Select a game"));
    QCOMPARE(dialog->size(), QSize(756, 464));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QTableWidget *grid = Grid();
    const QStringList titles = {"No", "Cho", "Han", "ChoSetup", "HanSetup", "Time", "Moves", "Result", "Date", "Event"};
    const QList<int> widths = {30, 120, 120, 60, 60, 45, 45, 85, 95, 120};
    QCOMPARE(grid->columnCount(), 10);
    for (int column = 0; column < 10; ++column) {
        QCOMPARE(grid->horizontalHeaderItem(column)->text(), titles.at(column));
        QCOMPARE(grid->columnWidth(column), widths.at(column));
    }
    QCOMPARE(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    QVERIFY(!grid->verticalHeader()->isVisible());
    QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(Button("bnOk")->size(), QSize(75, 25));
    QCOMPARE(Button("bnCancel")->text(), QStringLiteral("Cancel"));
}

void TestSelectGib::rowsFromHeaders()
{
    // ShowGames fills the table without opening the dialog. Rows keep the order of kGames, column
    // 0 numbers them from 1, and the first row starts out selected.
    dialog->ShowGames(kGames);
    QTableWidget *grid = Grid();
    QCOMPARE(grid->rowCount(), 4);
    const QStringList third = {"3", "정초", "강한", "상마상마", "마상마상", "10", "88", "초 완승", "2026-12-12", "연습대국"};
    for (int column = 0; column < 10; ++column)
        QCOMPARE(grid->item(2, column)->text(), third.at(column));
    QCOMPARE(grid->item(3, 0)->text(), QStringLiteral("4"));
    QCOMPARE(dialog->SelectedGame(), 0);
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
}

void TestSelectGib::okTakesTheSelectedGame()
{
    // Pressing OK at once takes row 0, the row selected on opening.
    QCOMPARE(ChooseWhile([this] { Button("bnOk")->click(); }), 0);
    QCOMPARE(ChooseWhile([this] {
                 Select(2);
                 Button("bnOk")->click();
             }),
             2);
}

void TestSelectGib::doubleClickIsOk()
{
    const int chosen = ChooseWhile([this] {
        QTableWidget *grid = Grid();
        const QRect cell = grid->visualRect(grid->model()->index(2, 1));
        // The single click selects row 2 first, and the double click must then accept the dialog
        // with that row.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    });
    QCOMPARE(chosen, 2);
}

void TestSelectGib::handicapRowsAreRefused_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("Han's setup empty") << 1;
    QTest::newRow("both setups empty") << 3;
}

// A warning that names the file, then the list stays open on the same row
// until another game is chosen.
void TestSelectGib::handicapRowsAreRefused()
{
    QFETCH(int, row);
    bool stillOpen = false;
    int rowAfter = -1;
    // Created inside the steps just before the click. It is held outside them so that what it
    // recorded about the message box can be read after ChooseGame returns.
    std::unique_ptr<testing::TQuestionAnswer> answer;
    const int chosen = ChooseWhile([&] {
        Select(row);
        answer = std::make_unique<testing::TQuestionAnswer>(QMessageBox::Ok);
        Button("bnOk")->click();
        // Read right after the refused click. The steps then pick row 0 and press OK, which ends
        // the modal loop with 0.
        stillOpen = dialog->isVisible();
        rowAfter = dialog->SelectedGame();
        Select(0);
        Button("bnOk")->click();
    });
    QVERIFY(answer->asked);
    QCOMPARE(answer->caption, QStringLiteral("Tabok Janggi"));
    QCOMPARE(answer->text, QDir::toNativeSeparators(kFileName) + "\nSorry. Handicapped game is not supported yet.");
    QCOMPARE(answer->icon, QMessageBox::Warning);
    QVERIFY(stillOpen);
    QCOMPARE(rowAfter, row);
    QCOMPARE(chosen, 0);
}

void TestSelectGib::cancelAndClose_data()
{
    QTest::addColumn<bool>("byCancel");
    QTest::newRow("Cancel") << true;
    QTest::newRow("window closed") << false;
}

void TestSelectGib::cancelAndClose()
{
    QFETCH(bool, byCancel);
    // Row 2 is selected first, so the -1 shows that neither way out returns the selection.
    const int chosen = ChooseWhile([&] {
        Select(2);
        if (byCancel)
            Button("bnCancel")->click();
        else
            dialog->close();
    });
    QCOMPARE(chosen, -1);
}

void TestSelectGib::firstRowSelectedOnEveryOpening()
{
    // The first opening ends in Cancel with row 2 selected. The second opening must still start on
    // row 0, so ChooseGame does not keep the last selection.
    QCOMPARE(ChooseWhile([this] {
                 Select(2);
                 Button("bnCancel")->click();
             }),
             -1);
    int selectedOnOpening = -1;
    QCOMPARE(ChooseWhile([&] {
                 selectedOnOpening = dialog->SelectedGame();
                 Button("bnOk")->click();
             }),
             0);
    QCOMPARE(selectedOnOpening, 0);
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestSelectGib)
#include "tst_selectgib.moc"

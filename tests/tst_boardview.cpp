// The board view: geometry, hit testing, where pieces, arrows and the pass mark land.
#include "boardtesting.h"

#include <QtTest>
#include <memory>

namespace {
// Grey is the colour passed for move arrows here and the colour looked for on screen.
const QColor kGrey(128, 128, 128);
const QColor kYellow(255, 255, 0);
// A board holding only the two generals: lowercase k on the second line of ranks, uppercase K on
// the ninth, both in the middle file.
const char *const kTwoGenerals = "9/4k4/9/9/9/9/9/9/4K4/9 w 0 1";
}  // namespace

class TestBoardView : public QObject {
    Q_OBJECT
    std::unique_ptr<TfmMain> form;

    void UseBoardSize(int size)
    {
        form->Settings.BoardSize = size;
        form->ApplyBoardSize();
        // Every size must load the pictures without failure before a test uses it.
        QVERIFY(form->LoadPictures());
    }
    // What the board view shows, in BoardBuffer coordinates.
    QImage ShownBoard() const
    {
        // The view draws the board 8 px in from its top-left corner, so that offset cuts out
        // exactly the area of the buffer.
        return form->ui->bvBoard->grab().toImage().copy(QRect(QPoint(8, 8), form->BoardBuffer.size()));
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase() { form.reset(); }
    void geometry_data();
    void geometry();
    void piecesAreCutAtBothSizes();
    void pointToSquare_data();
    void pointToSquare();
    void squareToCell_data();
    void squareToCell();
    void arrowPixels_data();
    void arrowPixels();
    void passMarkCirclesTheGeneral();
    void passMarkWithoutGeneralDrawsNothing();
    void untrustedMoveTextDrawsNothing();
    void arrowLayerShownOnlyWithAMoveOnShow_data();
    void arrowLayerShownOnlyWithAMoveOnShow();
    void turnedStripsReadBackwards();
    void turnedLiveBoardShowsOneYellowArrow();
    void replayPositionSetsButtonsAndArrow_data();
    void replayPositionSetsButtonsAndArrow();
};

void TestBoardView::initTestCase()
{
    form = std::make_unique<TfmMain>();
    form->show();
    // The view can only be grabbed once the window is really exposed.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(testing::TakeMessages(*form), QStringList());
}

void TestBoardView::init()
{
    // All tests share one form, so the game is reset to playing at ply 0, upright, with no
    // principal move and the start position.
    TGame &game = form->Game;
    game.Mode = gmPlaying;
    game.FirstPly = game.CurPly = game.LastPly = 0;
    game.BoardUpright = true;
    game.PvMove.clear();
    game.Boards[0] = testing::BoardOf(QLatin1String(kStartFEN));
    UseBoardSize(0);
}

void TestBoardView::geometry_data()
{
    QTest::addColumn<int>("boardSize");
    QTest::addColumn<int>("square");
    QTest::addColumn<int>("half");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("label");
    // In every row the half is square / 2, the offset half + 1 and the label width square / 3,
    // rounded down: 49 gives 24, 25 and 16.
    QTest::newRow("100%") << 0 << 49 << 24 << 25 << 16;
    QTest::newRow("125%") << 1 << 61 << 30 << 31 << 20;
    QTest::newRow("150%") << 2 << 73 << 36 << 37 << 24;
    QTest::newRow("200%") << 3 << 98 << 49 << 50 << 32;
    // A size number outside 0 to 3 gives the same values as 100%.
    QTest::newRow("unknown size") << 7 << 49 << 24 << 25 << 16;
}

void TestBoardView::geometry()
{
    QFETCH(int, boardSize);
    QFETCH(int, square);
    UseBoardSize(boardSize);
    QCOMPARE(form->SquareSize, square);
    QTEST(form->HalfSquare, "half");
    QTEST(form->PieceOffset, "offset");
    QTEST(form->LabelWidth, "label");
    // The editor's squares stay at 49 px at any board size.
    QCOMPARE(form->EditorSquareSize, 49);
    const QSize board(9 * square, 10 * square);
    for (const QImage *picture : {&form->BoardPicture, &form->BoardBuffer, &form->HighlightLayer, &form->ArrowLayer})
        QCOMPARE(picture->size(), board);
    QCOMPARE(form->EditorBoardPicture.size(), QSize(441, 490));
    QCOMPARE(form->FileLabels.size(), QSize(9 * square, form->LabelWidth));
    QCOMPARE(form->RankLabelsRotated.size(), QSize(form->LabelWidth, 10 * square));
    // The highlight layer starts fully transparent.
    QCOMPARE(form->HighlightLayer.pixel(0, 0), 0u);
    // Board and both strips fit on the board view, and the view in the window.
    TBoardView *view = form->ui->bvBoard;
    // At 100%: 441 + 16 + 15 = 472 wide and 490 + 16 + 12 = 518 tall.
    QCOMPARE(view->size(), QSize(9 * square + form->LabelWidth + 15, 10 * square + form->LabelWidth + 12));
    // Pending layout events are processed so the view's final position in the window is checked.
    QCoreApplication::processEvents();
    QVERIFY(form->rect().contains(QRect(view->mapTo(form.get(), QPoint(0, 0)), view->size())));
}

void TestBoardView::piecesAreCutAtBothSizes()
{
    UseBoardSize(1);
    for (int code = 1; code < 16; ++code) {
        // Code 8 has no cell on the sheet, so its pictures are empty at both sizes.
        const QSize expected = code == 8 ? QSize(0, 0) : QSize(61, 61);
        QCOMPARE(form->PiecePictures[code].size(), expected);
        QCOMPARE(form->PiecePictures[code + 16].size(), code == 8 ? QSize(0, 0) : QSize(49, 49));
    }
    QVERIFY(form->PiecePictures[0].isNull());
    QVERIFY(form->PiecePictures[16].isNull());
    // Pieces are round on transparent corners, and Han and Cho differ.
    QCOMPARE(qAlpha(form->PiecePictures[pcChoGeneral].pixel(0, 0)), 0);
    // At 61 px, (30, 30) is the piece's centre.
    QCOMPARE(qAlpha(form->PiecePictures[pcChoGeneral].pixel(30, 30)), 255);
    QVERIFY(form->PiecePictures[pcChoGeneral] != form->PiecePictures[pcHanGeneral]);
}

void TestBoardView::pointToSquare_data()
{
    QTest::addColumn<int>("boardSize");
    QTest::addColumn<bool>("upright");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // Point coordinates start 9 px in: (9, 9) is the first pixel of row 0, column 1, and (8, 8)
    // lies off the squares.
    QTest::newRow("first pixel of a9") << 0 << true << QPoint(9, 9) << 0 << 1;
    QTest::newRow("picture corner is off") << 0 << true << QPoint(8, 8) << -1 << -1;
    // A 49 px square spans 9 to 57, so 58 begins the next row and column.
    QTest::newRow("a9 reaches 57") << 0 << true << QPoint(57, 57) << 0 << 1;
    QTest::newRow("58 is b8") << 0 << true << QPoint(58, 58) << 1 << 2;
    // 9 + 9 x 49 - 1 = 449 is the last pixel of column 9.
    QTest::newRow("just right of the picture is i") << 0 << true << QPoint(449, 30) << 0 << 9;
    QTest::newRow("one further is off") << 0 << true << QPoint(450, 30) << -1 << -1;
    // 9 + 10 x 49 - 1 = 498 is the last pixel of row 9.
    QTest::newRow("just below the picture is rank 0") << 0 << true << QPoint(30, 498) << 9 << 1;
    QTest::newRow("two below the picture is off") << 0 << true << QPoint(30, 499) << -1 << -1;
    QTest::newRow("negative point is off") << 0 << true << QPoint(-40, 30) << -1 << -1;
    // Turned, screen cell (x, y) is row 9 - y and column 9 - x, so the top-left corner is row 9,
    // column 9.
    QTest::newRow("turned corner is i0") << 0 << false << QPoint(9, 9) << 9 << 9;
    QTest::newRow("turned last is a9") << 0 << false << QPoint(449, 498) << 0 << 1;
    // Screen cell (4, 2) at 98 px, turned, is row 9 - 2 = 7 and column 9 - 4 = 5.
    QTest::newRow("turned e2 at 200%") << 3 << false << QPoint(9 + 4 * 98 + 50, 9 + 2 * 98 + 1) << 7 << 5;
    // y = 9 + 7 x 98 + 97 is the last pixel of screen row 7.
    QTest::newRow("upright h2 at 200%") << 3 << true << QPoint(9 + 7 * 98, 9 + 7 * 98 + 97) << 7 << 8;
    QTest::newRow("below the picture at 200%") << 3 << true << QPoint(100, 9 + 980) << -1 << -1;
}

void TestBoardView::pointToSquare()
{
    QFETCH(int, boardSize);
    QFETCH(bool, upright);
    QFETCH(QPoint, point);
    UseBoardSize(boardSize);
    form->Game.BoardUpright = upright;
    // Starting at 99 shows that the call writes -1 into both when the point is off the squares.
    int row = 99, column = 99;
    const bool onBoard = form->PointToSquare(point.x(), point.y(), row, column);
    QTEST(row, "row");
    QTEST(column, "column");
    // The return value must agree with whether a row was found.
    QCOMPARE(onBoard, row >= 0);
}

void TestBoardView::squareToCell_data()
{
    QTest::addColumn<int>("boardSize");
    QTest::addColumn<bool>("upright");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QPoint>("cell");
    // Upright, square (row, column) lands in cell (column - 1, row); turned in cell (9 - column, 9
    // - row): row 7, column 8 turned is (1, 2).
    QTest::newRow("a9 upright") << 0 << true << 0 << 1 << QPoint(0, 0);
    QTest::newRow("i0 upright") << 0 << true << 9 << 9 << QPoint(8, 9);
    QTest::newRow("e2 upright") << 2 << true << 7 << 5 << QPoint(4, 7);
    QTest::newRow("i0 turned") << 0 << false << 9 << 9 << QPoint(0, 0);
    QTest::newRow("a9 turned") << 3 << false << 0 << 1 << QPoint(8, 9);
    QTest::newRow("h2 turned") << 1 << false << 7 << 8 << QPoint(1, 2);
}

// A piece drawn on a square changes exactly that square's cell of the buffer.
void TestBoardView::squareToCell()
{
    QFETCH(int, boardSize);
    QFETCH(bool, upright);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QPoint, cell);
    UseBoardSize(boardSize);
    form->Game.BoardUpright = upright;
    // An empty board with one chariot, so only that piece can change the buffer.
    TBoard board;
    board.set(row, column, pcChoChariot);
    form->DrawBoard(board);
    const int s = form->SquareSize;
    const QRect expected(cell * s, QSize(s, s));
    QCOMPARE(form->SquareRect(row, column), expected);
    // The bare board picture is what every pixel outside the piece's square must still equal.
    const QImage before = form->BoardPicture.convertToFormat(QImage::Format_RGB32);
    QRect changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != form->BoardBuffer.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    // A valid rectangle means the piece drew something at all.
    QVERIFY(changed.isValid());
    QVERIFY2(expected.contains(changed), qPrintable(QStringLiteral("changed %1,%2 %3x%4").arg(changed.x())
                                                       .arg(changed.y()).arg(changed.width()).arg(changed.height())));
    // RestoreSquare must bring the buffer back to the bare board exactly.
    form->RestoreSquare(row, column);
    QCOMPARE(form->BoardBuffer, before);
}

void TestBoardView::arrowPixels_data()
{
    QTest::addColumn<int>("boardSize");
    QTest::addColumn<bool>("upright");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QPoint>("fromCell");
    QTest::addColumn<QPoint>("toCell");
    // Cells are screen cells: file h is column 8, upright x = 7, and rank 2 is row 7, upright y =
    // 7.
    QTest::newRow("h2e2 upright 100%") << 0 << true << "h2e2" << QPoint(7, 7) << QPoint(4, 7);
    // Turned, h2 is x = 9 - 8 = 1, y = 9 - 7 = 2.
    QTest::newRow("h2e2 turned 100%") << 0 << false << "h2e2" << QPoint(1, 2) << QPoint(4, 2);
    QTest::newRow("h2e2 upright 200%") << 3 << true << "h2e2" << QPoint(7, 7) << QPoint(4, 7);
    // b0 is column 2, row 9; c2 is column 3, row 7.
    QTest::newRow("b0c2 upright 200%") << 3 << true << "b0c2" << QPoint(1, 9) << QPoint(2, 7);
    // a6 is row 3, so turned y = 6; a5 is row 4, turned y = 5; column 1 gives x = 8.
    QTest::newRow("a6a5 turned 200%") << 3 << false << "a6a5" << QPoint(8, 6) << QPoint(8, 5);
}

// The grey arrow shows on the board view between the two centres: from 6 px
// after the start to the head, which stops 12 px short of the target centre.
void TestBoardView::arrowPixels()
{
    QFETCH(int, boardSize);
    QFETCH(bool, upright);
    QFETCH(QString, move);
    QFETCH(QPoint, fromCell);
    QFETCH(QPoint, toCell);
    UseBoardSize(boardSize);
    form->Game.BoardUpright = upright;
    // Playing with the current ply past the first one, so the arrow layer is shown.
    form->Game.CurPly = form->Game.LastPly = 1;
    // An empty board leaves the bare board picture in the buffer beneath the arrow.
    form->DrawBoard(TBoard());
    form->DrawMoveArrow(TBoard(), move, sideCho, true, kGrey);
    const QImage shown = ShownBoard();
    const QImage beneath = form->BoardBuffer;
    const QPointF from = testing::CellCentre(*form, fromCell), to = testing::CellCentre(*form, toCell);
    // The unit vector runs along the arrow and the normal across it, so points can be taken at
    // fixed distances from the centres.
    const QPointF unit = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF normal(unit.y(), -unit.x());
    auto at = [&](QPointF p) { return p.toPoint(); };
    QCOMPARE(shown.pixelColor(at((from + to) / 2)), kGrey);
    QCOMPARE(shown.pixelColor(at(from + 12 * unit)), kGrey);
    QCOMPARE(shown.pixelColor(at(to - 18 * unit)), kGrey);                  // inside the head
    QCOMPARE(shown.pixelColor(at(to - 18 * unit + 3 * normal)), kGrey);     // the head is wider
    QCOMPARE(shown.pixel(at(from)), beneath.pixel(at(from)));               // starts after the centre
    QCOMPARE(shown.pixel(at(to - 8 * unit)), beneath.pixel(at(to - 8 * unit)));  // tip short of the centre
    QCOMPARE(shown.pixel(at(to)), beneath.pixel(at(to)));
    // A point 7 px to the side of the middle must show the board, so the shaft is narrower than
    // that.
    const QPointF beside = (from + to) / 2 + 7 * normal;
    QCOMPARE(shown.pixel(at(beside)), beneath.pixel(at(beside)));
}

void TestBoardView::passMarkCirclesTheGeneral()
{
    const TBoard board = testing::BoardOf(QLatin1String(kTwoGenerals));
    form->Game.CurPly = form->Game.LastPly = 1;
    // The move text of four @ signs draws the pass mark for the side given, here Han.
    form->DrawMoveArrow(board, QStringLiteral("@@@@"), sideHan, true, kGrey);
    // Han's general on e8: screen cell (4, 1); circle of radius PieceOffset round its centre.
    const int s = form->SquareSize, p = form->PieceOffset;
    // The general sits in screen cell (4, 1); the centre's x uses HalfSquare and its y uses
    // PieceOffset.
    const QPoint centre(4 * s + form->HalfSquare, s + p);
    const QImage &layer = form->ArrowLayer;
    QCOMPARE(layer.pixelColor(centre + QPoint(0, -p)), kGrey);
    QCOMPARE(layer.pixelColor(centre + QPoint(p, 0)), kGrey);
    QCOMPARE(layer.pixelColor(centre + QPoint(-p, 0)), kGrey);
    // The circle is a ring: its centre stays transparent.
    QCOMPARE(qAlpha(layer.pixel(centre)), 0);
    // The head points left along the bottom, its tip 17 px right of the cell's left edge.
    QCOMPARE(layer.pixelColor(QPoint(4 * s + 23, s + p + form->HalfSquare - 1)), kGrey);
    // 10 px into the cell, short of the tip, the layer is still transparent.
    QCOMPARE(qAlpha(layer.pixel(QPoint(4 * s + 10, s + p + form->HalfSquare - 1))), 0);
    // Nothing near Cho's general.
    QCOMPARE(qAlpha(layer.pixel(4 * s + form->HalfSquare, 8 * s)), 0);
}

void TestBoardView::passMarkWithoutGeneralDrawsNothing()
{
    TBoard board = testing::BoardOf(QLatin1String(kTwoGenerals));
    // Han's general is taken off its square in row 1, column 5 and put in row 3.
    board.set(1, 5, pcEmpty);
    board.set(3, 5, pcHanGeneral);  // outside the palace
    int row = 0, column = 0;
    QVERIFY(!form->FindGeneral(board, sideHan, row, column));
    // Without a general to find, both outputs are set to -1.
    QCOMPARE(row, -1);
    QCOMPARE(column, -1);
    QVERIFY(form->FindGeneral(board, sideCho, row, column));
    // Cho's general from the same board is at row 8, column 5.
    QCOMPARE(row, 8);
    QCOMPARE(column, 5);
    form->DrawMoveArrow(board, QStringLiteral("@@@@"), sideHan, true, kGrey);
    QImage empty(form->ArrowLayer.size(), form->ArrowLayer.format());
    empty.fill(Qt::transparent);
    // The layer is compared with a fully transparent image of the same size and format.
    QCOMPARE(form->ArrowLayer, empty);
}

void TestBoardView::untrustedMoveTextDrawsNothing()
{
    QImage empty(form->ArrowLayer.size(), form->ArrowLayer.format());
    empty.fill(Qt::transparent);
    // A file beyond i, a missing rank, an empty text, a rank that is not a digit and only three @
    // signs must each leave the layer empty.
    for (const char *move : {"j2e2", "h2e", "", "h:e2", "h2eA", "@@@"}) {
        form->DrawMoveArrow(TBoard(), QLatin1String(move), sideCho, true, kYellow);
        // Each text is checked by itself, so a single bad one is named in the failure.
        QVERIFY2(form->ArrowLayer == empty, move);
    }
}

void TestBoardView::arrowLayerShownOnlyWithAMoveOnShow_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("firstPly");
    QTest::addColumn<int>("curPly");
    QTest::addColumn<int>("pgnIndex");
    QTest::addColumn<bool>("shown");
    // With a move on show the grey shaft is seen in the middle cell; the rows list which mode and
    // ply combinations show the layer.
    QTest::newRow("playing at the first ply") << int(gmPlaying) << 0 << 0 << 0 << false;
    QTest::newRow("playing after a move") << int(gmPlaying) << 0 << 1 << 0 << true;
    // The current ply equal to the first one means no move has been made yet, even at ply 1.
    QTest::newRow("edited start at ply 1") << int(gmPlaying) << 1 << 1 << 0 << false;
    QTest::newRow("game over after moves") << int(gmGameOver) << 0 << 4 << 0 << true;
    // Analysis shows the layer even at the first ply.
    QTest::newRow("analysis at the first ply") << int(gmAnalysis) << 0 << 0 << 0 << true;
    QTest::newRow("setup never") << int(gmSetup) << 0 << 3 << 0 << false;
    // Replay goes by the record's current index, not the game's ply: ply 5 but index 0 shows
    // nothing.
    QTest::newRow("replay at the start") << int(gmReplay) << 0 << 5 << 0 << false;
    QTest::newRow("replay after a move") << int(gmReplay) << 0 << 0 << 1 << true;
}

void TestBoardView::arrowLayerShownOnlyWithAMoveOnShow()
{
    QFETCH(int, mode);
    QFETCH(int, pgnIndex);
    QFETCH(bool, shown);
    form->Game.Mode = mode;
    QFETCH(int, firstPly);
    QFETCH(int, curPly);
    form->Game.FirstPly = firstPly;
    form->Game.CurPly = form->Game.LastPly = curPly;
    form->Pgn.FirstIndex = 0;
    form->Pgn.CurIndex = pgnIndex;
    form->DrawBoard(TBoard());
    form->DrawMoveArrow(TBoard(), QStringLiteral("e2e6"), sideCho, true, kGrey);
    // e2e6 runs from screen cell (4, 7) to (4, 3), so its middle is the centre of cell (4, 5).
    const QPoint middle = testing::CellCentre(*form, QPoint(4, 5));
    QCOMPARE(ShownBoard().pixelColor(middle) == kGrey, shown);
}

// Upright the file strip reads a..i from the left; turned i..a, so the glyph
// of file a sits over the last column.
void TestBoardView::turnedStripsReadBackwards()
{
    const int s = form->SquareSize;
    // column cuts one square-wide slice of a file strip and row one square-tall slice of a rank
    // strip.
    auto column = [s](const QImage &strip, int i) { return strip.copy(i * s, 0, s, strip.height()); };
    auto row = [s](const QImage &strip, int i) { return strip.copy(0, i * s, strip.width(), s); };
    QCOMPARE(column(form->FileLabelsRotated, 8), column(form->FileLabels, 0));
    QCOMPARE(column(form->FileLabelsRotated, 0), column(form->FileLabels, 8));
    // The two end glyphs differ, so the equalities above cannot hold merely because all glyphs
    // look alike.
    QVERIFY(column(form->FileLabels, 0) != column(form->FileLabels, 8));
    QCOMPARE(row(form->RankLabelsRotated, 0), row(form->RankLabels, 9));
    QVERIFY(row(form->RankLabels, 0) != row(form->RankLabels, 9));
    // The view shows the strips of the orientation below and right of the board.
    for (bool upright : {true, false}) {
        form->Game.BoardUpright = upright;
        const QImage view = form->ui->bvBoard->grab().toImage();
        // The file strip is grabbed from just below the board and the rank strip from just right
        // of it, each in the orientation now set.
        QCOMPARE(view.copy(8, 10 * s + 9, 9 * s, form->LabelWidth),
                 (upright ? form->FileLabels : form->FileLabelsRotated).convertToFormat(view.format()));
        QCOMPARE(view.copy(9 * s + 9, 8, form->LabelWidth, 10 * s),
                 (upright ? form->RankLabels : form->RankLabelsRotated).convertToFormat(view.format()));
    }
}

// Analysis at the first ply with a principal move: after turning the board
// exactly one yellow arrow shows, on the turned squares.
void TestBoardView::turnedLiveBoardShowsOneYellowArrow()
{
    // At 200%, 98 px squares, the same move in both orientations lands on well separated cells.
    UseBoardSize(3);
    TGame &game = form->Game;
    game.Mode = gmAnalysis;
    game.PvMove = QStringLiteral("h2e2");
    // In analysis mode the principal move is drawn in yellow.
    form->RedrawLiveBoard();
    auto middle = [this](QPoint from, QPoint to) {
        return (testing::CellCentre(*form, from) + testing::CellCentre(*form, to)) / 2;
    };
    QCOMPARE(ShownBoard().pixelColor(middle(QPoint(7, 7), QPoint(4, 7))), kYellow);
    game.BoardUpright = false;
    form->RedrawLiveBoard();
    const QImage shown = ShownBoard();
    QCOMPARE(shown.pixelColor(middle(QPoint(1, 2), QPoint(4, 2))), kYellow);
    // The upright spot must no longer be yellow, so the old arrow was not left behind.
    QVERIFY(shown.pixelColor(middle(QPoint(7, 7), QPoint(4, 7))) != kYellow);
}

void TestBoardView::replayPositionSetsButtonsAndArrow_data()
{
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("backEnabled");
    QTest::addColumn<bool>("forwardEnabled");
    QTest::addColumn<QPoint>("fromCell");
    QTest::addColumn<QPoint>("toCell");
    QTest::addColumn<bool>("arrow");
    // Moves c3c4 and c6c5 give screen cells (2, 6) to (2, 5) and (2, 3) to (2, 4); at the start no
    // arrow shows.
    QTest::newRow("at the start") << 1 << 0 << false << true << QPoint(2, 6) << QPoint(2, 5) << false;
    QTest::newRow("after the first move") << 1 << 1 << true << true << QPoint(2, 6) << QPoint(2, 5) << true;
    // An index one past the last move's index disables forward and shows the second move.
    QTest::newRow("after the last move") << 1 << 2 << true << false << QPoint(2, 3) << QPoint(2, 4) << true;
    // A last index of -1 is a record without moves: neither back nor forward is enabled.
    QTest::newRow("record without moves") << -1 << 0 << false << false << QPoint(2, 6) << QPoint(2, 5) << false;
}

void TestBoardView::replayPositionSetsButtonsAndArrow()
{
    QFETCH(int, lastIndex);
    QFETCH(int, index);
    QFETCH(QPoint, fromCell);
    QFETCH(QPoint, toCell);
    TPGN &pgn = form->Pgn;
    pgn.FirstIndex = 0;
    pgn.LastIndex = lastIndex;
    pgn.CurIndex = index;
    pgn.Boards[0] = testing::BoardOf(QLatin1String(kStartFEN));
    pgn.Moves[0] = QStringLiteral("c3c4");
    // Each board after the first is the one before it with the move at that index applied.
    pgn.Boards[1] = ApplyMove(pgn.Boards[0], pgn.Moves[0]);
    pgn.Moves[1] = QStringLiteral("c6c5");
    pgn.Boards[2] = ApplyMove(pgn.Boards[1], pgn.Moves[1]);
    form->Game.Mode = gmReplay;
    form->ShowReplayPosition(index);
    QTEST(form->ui->bnFirst->isEnabled(), "backEnabled");
    QTEST(form->ui->bnPrev->isEnabled(), "backEnabled");
    QTEST(form->ui->bnNext->isEnabled(), "forwardEnabled");
    QTEST(form->ui->bnLast->isEnabled(), "forwardEnabled");
    // In replay both clocks show dashes.
    QCOMPARE(form->ui->laChoClock->text(), QStringLiteral("--:--"));
    QCOMPARE(form->ui->laHanClock->text(), QStringLiteral("--:--"));
    const QPoint middle = (testing::CellCentre(*form, fromCell) + testing::CellCentre(*form, toCell)) / 2;
    QTEST(ShownBoard().pixelColor(middle) == kGrey, "arrow");
    const QImage drawn = form->BoardBuffer;
    form->DrawBoard(pgn.Boards[index]);
    // The shown position must be exactly the record's board at that index.
    QCOMPARE(drawn, form->BoardBuffer);
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestBoardView)
#include "tst_boardview.moc"

// Benchmarks of the board view: repainting during a drag, and a drop up to "usermove".
#include "boardtesting.h"

#include <QtTest>
#include <memory>

class BenchBoard : public QObject {
    Q_OBJECT
    std::unique_ptr<TfmMain> form;

    TBoardView *View() const { return form->ui->bvBoard; }
    QPoint At(int row, int column) const { return testing::ViewPointOf(*form, row, column); }
    // Cho's soldier on e3 in hand, with its three targets marked.
    void HoldSoldier()
    {
        form->LiftedPiece = pcChoSoldier;
        form->LiftedRow = 6;
        form->LiftedCol = 5;
        form->Highlights = QStringList({"e4", "d3", "f3"});
    }

private slots:
    void initTestCase();
    void cleanupTestCase() { form.reset(); }
    void fullRepaintDuringDrag();
    void mouseMoveDuringDrag();
    void dropToUsermove();
};

void BenchBoard::initTestCase()
{
    form = std::make_unique<TfmMain>();
    form->Settings.BoardSize = 3;
    form->ApplyBoardSize();
    QVERIFY(form->LoadPictures());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(form->Engine.Connected);
    // The engine only records moves: nothing it says matters here.
    form->SendCommand(form->Engine, QStringLiteral("force"));
    TGame &game = form->Game;
    game.Mode = gmPlaying;
    game.Boards[0] = testing::BoardOf(QLatin1String(kStartFEN));
    form->DrawBoard(game.Boards[0]);
    form->RestoreSquare(6, 5);
    HoldSoldier();
    form->DrawLiftedPiece(At(4, 5).x(), At(4, 5).y());
}

// The whole board view painted with a piece in hand and its rings, at 200%.
void BenchBoard::fullRepaintDuringDrag()
{
    int step = 0;
    QBENCHMARK {
        form->DrawLiftedPiece(At(4, 5).x() + step % 7, At(4, 5).y());
        ++step;
        View()->repaint();
    }
}

// A mouse move while dragging: only the area the piece leaves and enters is painted.
void BenchBoard::mouseMoveDuringDrag()
{
    QTest::mousePress(View(), Qt::LeftButton, {}, At(3, 5));  // the button is down while dragging
    int step = 0;
    QBENCHMARK {
        QTest::mouseMove(View(), At(3, 5) + QPoint(step % 7, 0));
        ++step;
        View()->repaint(form->LiftedPieceRect().adjusted(-7, 0, 7, 0));
    }
    QCOMPARE(form->DragPoint.y(), At(3, 5).y());
}

// Releasing the piece on a marked square until "usermove" has been sent.
void BenchBoard::dropToUsermove()
{
    QTest::mousePress(View(), Qt::LeftButton, {}, At(6, 5));
    QBENCHMARK {
        HoldSoldier();
        form->Game.CurPly = form->Game.LastPly = 0;
        form->Engine.Thinking = false;
        QTest::mouseRelease(View(), Qt::LeftButton, {}, At(5, 5));
    }
    QVERIFY(testing::LogLines(*form).last().startsWith(QLatin1String("> usermove e3e4")));
}

TABOK_MAIN_WINDOW_TEST_MAIN(BenchBoard)
#include "bench_board.moc"

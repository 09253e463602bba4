/*
 * Checks that a position becomes the right picture. DrawPositionFromFEN places piece pictures on a
 * grid nine squares wide and ten high, either upright or turned half a turn, and refuses a text
 * that is not a position without touching the image it was given. FitIntoSquare must scale a drawn
 * board into a square cell, centred, with transparent margins.
 */
#include "dialogs/upositionpicture.h"
#include "setuptesting.h"

#include <QtTest>

namespace {
using testing::FlatPictures;

QRgb SquareCentre(const QImage &picture, int32_t squareSize, int x, int y)
{
    // Samples the middle pixel of square (x, y), where x is the column and y the row. Integer
    // halving lands just above and left of the true centre for odd sizes: size 49, column 5, row 8
    // gives (269, 416).
    return picture.pixel(x * squareSize + squareSize / 2, y * squareSize + squareSize / 2);
}
}  // namespace

class TestPositionPicture : public QObject {
    Q_OBJECT
private slots:
    void piecesStandOnTheirSquares_data();
    void piecesStandOnTheirSquares();
    void notAPositionLeavesThePicture();
    void fittedIntoASquare();
};

void TestPositionPicture::piecesStandOnTheirSquares_data()
{
    QTest::addColumn<int>("squareSize");
    QTest::addColumn<bool>("upright");
    for (int size : {49, 61, 73, 98}) {
        QTest::addRow("upright %d", size) << size << true;
        QTest::addRow("turned %d", size) << size << false;
    }
}

void TestPositionPicture::piecesStandOnTheirSquares()
{
    QFETCH(int, squareSize);
    QFETCH(bool, upright);
    const TBoardPictures pictures = FlatPictures(squareSize);
    // Han's chariot on a9 (row 0, column 1), Cho's general on f1 (row 8, column 6).
    QImage picture;
    QVERIFY(DrawPositionFromFEN(pictures, "r8/4k4/9/9/9/9/9/9/5K3/9 w 0 1", upright, picture));
    QCOMPARE(picture.size(), QSize(9 * squareSize, 10 * squareSize));
    const QRgb hanChariot = pictures.Pieces[pcHanChariot].pixel(squareSize / 2, squareSize / 2);
    const QRgb choGeneral = pictures.Pieces[pcChoGeneral].pixel(squareSize / 2, squareSize / 2);
    const QRgb board = pictures.Board.pixel(0, 0);
    if (upright) {
        QCOMPARE(SquareCentre(picture, squareSize, 0, 0), hanChariot);
        QCOMPARE(SquareCentre(picture, squareSize, 5, 8), choGeneral);
        QCOMPARE(SquareCentre(picture, squareSize, 8, 9), board);
    } else {
        QCOMPARE(SquareCentre(picture, squareSize, 8, 9), hanChariot);
        QCOMPARE(SquareCentre(picture, squareSize, 3, 1), choGeneral);
        QCOMPARE(SquareCentre(picture, squareSize, 0, 0), board);
    }
    // The piece pictures keep their transparent rims: the board shows through.
    QCOMPARE(picture.pixel(upright ? 0 : 8 * squareSize, upright ? 0 : 9 * squareSize), board);
}

void TestPositionPicture::notAPositionLeavesThePicture()
{
    QImage picture(5, 5, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // Only two rows, so the text is refused, and the red 5 by 5 image must keep both its size and
    // its pixels.
    QVERIFY(!DrawPositionFromFEN(FlatPictures(49), "rhea1aehr/9 w", true, picture));
    QCOMPARE(picture.size(), QSize(5, 5));
    QCOMPARE(picture.pixel(2, 2), QColor(Qt::red).rgb());
}

void TestPositionPicture::fittedIntoASquare()
{
    const TBoardPictures pictures = FlatPictures(98);
    // An empty board at square size 98 is 882 by 980 pixels. Fitting the taller side into 100
    // scales it by 100/980, to 90 by 100, so the height fills the cell.
    const QImage cell = FitIntoSquare(DrawPosition(pictures, TBoard{}, true), 100);
    QCOMPARE(cell.size(), QSize(100, 100));
    QCOMPARE(qAlpha(cell.pixel(0, 50)), 0);      // 90 wide, centred: 5 pixels free each side
    QCOMPARE(qAlpha(cell.pixel(50, 50)), 255);
    QCOMPARE(qAlpha(cell.pixel(50, 0)), 255);
}

QTEST_MAIN(TestPositionPicture)
#include "tst_positionpicture.moc"

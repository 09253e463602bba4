/*
 * Tests the position editor's grid along with the FEN file and save-folder helpers. The grid has
 * view rows 0 to 9, board columns 1 to 9 and palette columns 10 to 12 for spare pieces; a
 * default-built grid holds the cleared layout of two generals and 30 spares. Most tests work
 * through Drop, which moves a piece between two cells. A refused drop leaves the grid unchanged,
 * which the tests prove by comparing whole grids with ==. A capture sends the taken piece to the
 * first free palette cell.
 */
#include "common/ueditorcells.h"
#include "common/ufenfile.h"
#include "common/usavefolder.h"
#include "positiontesting.h"
#include "testing.h"

#include <QtTest>

using namespace testing;

namespace {
// One palette row of the view, columns 10, 11, 12.
using PaletteRow = std::array<int32_t, 3>;

// Reads one palette row in view coordinates as an array, so a failing QCOMPARE shows the whole
// row.
PaletteRow PaletteAt(const TEditorCells &cells, int32_t row)
{
    return {cells.At(row, 10), cells.At(row, 11), cells.At(row, 12)};
}

// Counts occupied cells in all ten rows over an inclusive column range. Columns 1 to 9 are the
// board, 10 to 12 the palette and 1 to 12 everything; the cleared layout gives 2 and 30.
int CountPieces(const TEditorCells &cells, int32_t firstColumn, int32_t lastColumn)
{
    int count = 0;
    for (int32_t row = 0; row < 10; ++row)
        for (int32_t column = firstColumn; column <= lastColumn; ++column)
            count += cells.At(row, column) != pcEmpty;
    return count;
}

// SetUpright comes before FillFromPosition because filling places the pieces by the current view,
// as the turned checks below show.
TEditorCells CellsOf(const QString &fen, bool upright)
{
    TEditorCells cells;
    cells.SetUpright(upright);
    cells.FillFromPosition(BoardOf(fen));
    return cells;
}
}  // namespace

class TestEditorCells : public QObject {
    Q_OBJECT
private slots:
    void placementRules_data();
    void placementRules();
    void clearFillsThePaletteInTheView_data();
    void clearFillsThePaletteInTheView();
    void fillFromPosition_data();
    void fillFromPosition();
    void fenIsUprightInBothViews();
    void rotateTwiceGivesTheCellsBack();
    void drops_data();
    void drops();
    void takenPieceGoesToTheFirstFreePaletteCell_data();
    void takenPieceGoesToTheFirstFreePaletteCell();
    void dropWithAFullPaletteKeepsEveryPiece();
    void firstFENLine_data();
    void firstFENLine();
    void fenFileRoundTrip();
    void unreadableFENFileIsReported();
    void saveFolderIsMadeOneLevelDeep();
};

// Rows and columns are view cells. Upright, Han's palace is rows 0 to 2 and Cho's is rows 7 to 9,
// both in columns 4 to 6; turned, the two swap. A Han soldier is refused on rows 1 and 2 upright
// and on row 7 turned, but allowed on its start row and on the far back rank.
void TestEditorCells::placementRules_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("upright");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("Han advisor below the palace") << int(pcHanAdvisor) << 3 << 5 << true << false;
    QTest::newRow("Han advisor in a palace corner") << int(pcHanAdvisor) << 2 << 4 << true << true;
    QTest::newRow("Han advisor beside the palace") << int(pcHanAdvisor) << 1 << 3 << true << false;
    QTest::newRow("Han advisor in Cho's palace") << int(pcHanAdvisor) << 9 << 5 << true << false;
    QTest::newRow("Han advisor, turned: bottom palace") << int(pcHanAdvisor) << 9 << 5 << false << true;
    QTest::newRow("Han advisor, turned: top palace") << int(pcHanAdvisor) << 0 << 5 << false << false;
    QTest::newRow("Han general in its palace") << int(pcHanGeneral) << 0 << 6 << true << true;
    QTest::newRow("Han general outside") << int(pcHanGeneral) << 0 << 7 << true << false;
    QTest::newRow("Han general, turned: bottom palace") << int(pcHanGeneral) << 9 << 4 << false << true;
    QTest::newRow("Cho general in its palace") << int(pcChoGeneral) << 7 << 6 << true << true;
    QTest::newRow("Cho general in Han's palace") << int(pcChoGeneral) << 2 << 5 << true << false;
    QTest::newRow("Cho general, turned: top palace") << int(pcChoGeneral) << 2 << 4 << false << true;
    QTest::newRow("Cho advisor below its palace") << int(pcChoAdvisor) << 6 << 5 << true << false;
    QTest::newRow("Cho advisor, turned: below the top palace") << int(pcChoAdvisor) << 3 << 5 << false << false;
    QTest::newRow("Han soldier on row 1") << int(pcHanSoldier) << 1 << 1 << true << false;
    QTest::newRow("Han soldier on row 2") << int(pcHanSoldier) << 2 << 9 << true << false;
    QTest::newRow("Han soldier on its start row") << int(pcHanSoldier) << 3 << 1 << true << true;
    QTest::newRow("Han soldier on Cho's back rank") << int(pcHanSoldier) << 9 << 1 << true << true;
    QTest::newRow("Han soldier, turned: row 1") << int(pcHanSoldier) << 1 << 1 << false << true;
    QTest::newRow("Han soldier, turned: row 7") << int(pcHanSoldier) << 7 << 5 << false << false;
    QTest::newRow("Han soldier, turned: row 6") << int(pcHanSoldier) << 6 << 5 << false << true;
    QTest::newRow("Cho soldier on row 7") << int(pcChoSoldier) << 7 << 3 << true << false;
    QTest::newRow("Cho soldier on its start row") << int(pcChoSoldier) << 6 << 3 << true << true;
    QTest::newRow("Cho soldier, turned: row 2") << int(pcChoSoldier) << 2 << 3 << false << false;
    QTest::newRow("Cho soldier, turned: row 9") << int(pcChoSoldier) << 9 << 3 << false << true;
    QTest::newRow("Han chariot in Cho's palace") << int(pcHanChariot) << 9 << 5 << true << true;
    QTest::newRow("Cho elephant, turned: anywhere") << int(pcChoElephant) << 0 << 1 << false << true;
}

// The static rule is checked first, then the same answer through Drop. The cleared layout is
// scanned for the first cell holding the piece, board columns before palette columns within each
// row, so a general moves from its board cell and any other piece from the palette.
void TestEditorCells::placementRules()
{
    QFETCH(int, piece);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, upright);
    QFETCH(bool, allowed);
    QCOMPARE(TEditorCells::PlacementAllowed(piece, row, column, upright), allowed);
    // The same answer when the piece is dropped there from the palette of
    // Clear, or a general from its own cell.
    TEditorCells cells;
    cells.SetUpright(upright);
    int32_t fromRow = -1;
    int32_t fromColumn = -1;
    for (int32_t r = 0; r < 10; ++r)
        for (int32_t c = 1; c <= 12; ++c)
            if (cells.At(r, c) == piece && fromRow < 0) {
                fromRow = r;
                fromColumn = c;
            }
    // Every piece in the table is present in the cleared layout.
    QVERIFY(fromRow >= 0);
    QCOMPARE(cells.Drop(fromRow, fromColumn, row, column, true), allowed);
    // A refused drop leaves the target as it was, which is empty for every row of the table.
    QCOMPARE(cells.At(row, column), allowed ? int32_t(piece) : int32_t(pcEmpty));
}

void TestEditorCells::clearFillsThePaletteInTheView_data()
{
    QTest::addColumn<bool>("upright");
    QTest::newRow("upright") << true;
    QTest::newRow("turned") << false;
}

// Both views are checked. With kind 0, the chariot, upright puts Han's chariots in row 0 and Cho's
// in row 5, and turned puts them in rows 9 and 4. Kind 4, the advisors, lands in rows 4 and 9
// upright, or 5 and 0 turned. The loop relies on the five piece codes from chariot to advisor
// being consecutive. Five rows of three cells per side make the 30 spares.
void TestEditorCells::clearFillsThePaletteInTheView()
{
    QFETCH(bool, upright);
    TEditorCells cells = CellsOf(kStartFEN, upright);
    cells.Clear();
    QCOMPARE(cells.Upright(), upright);
    QCOMPARE(cells.At(1, 5), int32_t(upright ? pcHanGeneral : pcChoGeneral));
    QCOMPARE(cells.At(8, 5), int32_t(upright ? pcChoGeneral : pcHanGeneral));
    QCOMPARE(CountPieces(cells, 1, 9), 2);
    // Han's block holds chariots to advisors top down; the turned view has it at the bottom, reversed.
    for (int32_t kind = 0; kind < 5; ++kind) {
        const int32_t han = pcHanChariot + kind;
        const int32_t cho = pcChoChariot + kind;
        const int32_t hanRow = upright ? kind : 9 - kind;
        const int32_t choRow = upright ? 5 + kind : 4 - kind;
        QCOMPARE(PaletteAt(cells, hanRow), (PaletteRow{han, han, pcHanSoldier}));
        QCOMPARE(PaletteAt(cells, choRow), (PaletteRow{cho, cho, pcChoSoldier}));
    }
    // The palette does not appear in the FEN, so the cleared grid gives the generals-only
    // position.
    QCOMPARE(cells.ToFEN(sideCho), QString(kClearFEN));
}

// The number of spares after filling: none for a full side, three for the short position and 30
// for generals only. Positions with a missing general, an extra chariot or a second general still
// fill and leave no spares.
void TestEditorCells::fillFromPosition_data()
{
    QTest::addColumn<QString>("fen");
    QTest::addColumn<bool>("upright");
    QTest::addColumn<int>("paletteCount");
    QTest::newRow("start, upright") << QString(kStartFEN) << true << 0;
    QTest::newRow("start, turned") << QString(kStartFEN) << false << 0;
    QTest::newRow("short of pieces") << QString(kShortFEN) << true << 3;
    QTest::newRow("short of pieces, turned") << QString(kShortFEN) << false << 3;
    QTest::newRow("no Han general, turned") << "rhea1aehr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR w 0 1"
                                            << false << 0;
    QTest::newRow("three Han chariots, turned") << "rhea1aehr/4k4/1c5c1/p1p1p1p1p/4r4/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR w 0 1"
                                                << false << 0;
    QTest::newRow("two Cho generals") << "4k4/9/9/9/9/9/9/4K4/4K4/9 w 0 1" << true << 0;
    QTest::newRow("generals only") << QString(kClearFEN) << true << 30;
}

void TestEditorCells::fillFromPosition()
{
    QFETCH(QString, fen);
    QFETCH(bool, upright);
    QFETCH(int, paletteCount);
    const TEditorCells cells = CellsOf(fen, upright);
    QCOMPARE(CountPieces(cells, 10, 12), paletteCount);
    const TBoard board = BoardOf(fen);
    for (int32_t row = 0; row < 10; ++row)
        for (int32_t column = 1; column <= 9; ++column)
            QCOMPARE(upright ? cells.At(row, column) : cells.At(9 - row, 10 - column), board.at(row, column));
    // Placement is the first FEN field, the same in either view.
    QCOMPARE(cells.Placement(), fen.section(QLatin1Char(' '), 0, 0));
    if (fen == QLatin1String(kShortFEN)) {
        // One Han chariot in column 11 of its row, two Han soldiers in column 12.
        const int32_t chariotRow = upright ? 0 : 9;
        // Turned, Han's block sits at the bottom and runs upward, so its second row is one step
        // up.
        const int32_t step = upright ? 1 : -1;
        QCOMPARE(PaletteAt(cells, chariotRow), (PaletteRow{pcEmpty, pcHanChariot, pcHanSoldier}));
        QCOMPARE(PaletteAt(cells, chariotRow + step), (PaletteRow{pcEmpty, pcEmpty, pcHanSoldier}));
    }
}

// Even from the turned view the FEN comes out upright; the side passed to ToFEN only chooses
// between w and b.
void TestEditorCells::fenIsUprightInBothViews()
{
    TEditorCells cells = CellsOf(kStartFEN, false);
    // Turned: Cho's pieces in rows 0 to 3.
    QCOMPARE(cells.At(0, 1), int32_t(pcChoChariot));
    QCOMPARE(cells.At(1, 5), int32_t(pcChoGeneral));
    QCOMPARE(cells.At(3, 1), int32_t(pcChoSoldier));
    QCOMPARE(cells.ToFEN(sideCho), QString(kStartFEN));
    QCOMPARE(cells.ToFEN(sideHan), QString(kStartFEN).replace(" w ", " b "));
}

// Rotate sends (0, 1) to (9, 9) on the board, and palette cell (0, 11) to (9, 11). The FEN stays
// the same, and == after a second turn shows that nothing else is left changed.
void TestEditorCells::rotateTwiceGivesTheCellsBack()
{
    TEditorCells cells = CellsOf(kShortFEN, true);
    const TEditorCells before = cells;
    cells.Rotate();
    QVERIFY(!cells.Upright());
    QCOMPARE(cells.At(9, 9), before.At(0, 1));
    QCOMPARE(cells.At(9, 11), before.At(0, 11));
    QCOMPARE(cells.ToFEN(sideCho), before.ToFEN(sideCho));
    cells.Rotate();
    QVERIFY(cells == before);
}

void TestEditorCells::drops_data()
{
    // Drops on the cells of Clear, upright: generals at (1, 5) and (8, 5),
    // Han chariots at (0, 10) and (0, 11), a Han soldier at (0, 12), Cho
    // advisors at (9, 10) and (9, 11).
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("fromColumn");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toColumn");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("chariot onto the board") << 0 << 11 << 4 << 4 << true << true;
    // Only a left-button drop is accepted; the same drop with the right button is refused.
    QTest::newRow("right button onto the board") << 0 << 11 << 4 << 4 << false << false;
    QTest::newRow("chariot onto Han's general") << 0 << 11 << 1 << 5 << true << false;
    QTest::newRow("chariot onto Cho's general") << 0 << 11 << 8 << 5 << true << false;
    QTest::newRow("general back onto its cell") << 1 << 5 << 1 << 5 << true << false;
    QTest::newRow("general within its palace") << 1 << 5 << 0 << 4 << true << true;
    QTest::newRow("general out of its palace") << 1 << 5 << 3 << 5 << true << false;
    QTest::newRow("soldier behind its start row") << 0 << 12 << 2 << 1 << true << false;
    QTest::newRow("Cho advisor into its palace") << 9 << 11 << 9 << 6 << true << true;
    // A drop onto an occupied palette cell is refused outright and is not treated as a capture.
    QTest::newRow("onto the occupied palette cell") << 0 << 11 << 0 << 10 << true << false;
    QTest::newRow("onto its own palette cell") << 0 << 11 << 0 << 11 << true << false;
    // Column 13 lies past the palette's last column, 12.
    QTest::newRow("off the cells") << 0 << 11 << 4 << 13 << true << false;
    QTest::newRow("from an empty cell") << 4 << 4 << 5 << 5 << true << false;
}

// Starts from the cleared layout. The accepted rows all drop onto empty cells, so the piece
// appears on the target and the total on the grid stays the same. A refused drop must leave the
// cells equal to before.
void TestEditorCells::drops()
{
    QFETCH(int, fromRow);
    QFETCH(int, fromColumn);
    QFETCH(int, toRow);
    QFETCH(int, toColumn);
    QFETCH(bool, left);
    QFETCH(bool, accepted);
    TEditorCells cells;
    const TEditorCells before = cells;
    const int32_t piece = cells.At(fromRow, fromColumn);
    QCOMPARE(cells.Drop(fromRow, fromColumn, toRow, toColumn, left), accepted);
    if (!accepted) {
        QVERIFY(cells == before);
        return;
    }
    QCOMPARE(cells.At(toRow, toColumn), piece);
    QCOMPARE(CountPieces(cells, 1, 12), CountPieces(before, 1, 12));
}

// Upright, Han's chariot row 0 has both chariot cells free and a spare soldier in column 12, so
// the taken horse goes to (0, 10). Turned, Cho's block fills rows 0 to 4, advisors first. Only its
// chariot row, row 4, has a gap at column 10, since one Cho chariot is on the board. In the third
// row, rows 0 to 4 and (5, 10) are full, so (5, 11) comes first. The Han horse lands in Cho's
// block, so the cell need not belong to the taken piece's side.
void TestEditorCells::takenPieceGoesToTheFirstFreePaletteCell_data()
{
    // Han's chariots and one soldier are on the board, so row 0 of the upright
    // palette has two free cells; a Cho chariot takes a Han horse.
    const QString fen = "r3k3r/9/9/p8/4h4/9/9/4R4/4K4/9 w 0 1";
    QTest::addColumn<QString>("fen");
    QTest::addColumn<bool>("upright");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("expectedRow");
    QTest::addColumn<int>("expectedColumn");
    QTest::newRow("upright: row 0, column 10") << fen << true << QStringList{} << 0 << 10;
    // Rows 0 to 4 first in the turned view too, where they hold Cho's block.
    QTest::newRow("turned: Cho's chariot row") << fen << false << QStringList{} << 4 << 10;
    // Clear, then a Cho chariot and a Han horse onto the board and a Cho
    // soldier into the horse's palette cell: rows 0 to 4 are full.
    QTest::newRow("rows 0 to 4 full: row 5") << QString(kClearFEN) << true
                                             << QStringList{"5 11 7 5", "2 11 4 5", "5 12 2 11"} << 5 << 11;
}

void TestEditorCells::takenPieceGoesToTheFirstFreePaletteCell()
{
    QFETCH(QString, fen);
    QFETCH(bool, upright);
    QFETCH(QStringList, before);
    QFETCH(int, expectedRow);
    QFETCH(int, expectedColumn);
    TEditorCells cells = CellsOf(fen, upright);
    // Each set-up drop is written as "fromRow fromColumn toRow toColumn" and must be accepted.
    for (const QString &drop : before) {
        const QStringList n = drop.split(' ');
        QVERIFY(cells.Drop(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt(), true));
    }
    // The horse at FEN (4, 5) and the chariot at (7, 5) sit at (5, 5) and (2, 5) in the turned
    // view.
    const int32_t horseRow = upright ? 4 : 5;
    const int32_t chariotRow = upright ? 7 : 2;
    QCOMPARE(cells.At(horseRow, 5), int32_t(pcHanHorse));
    QCOMPARE(cells.At(expectedRow, expectedColumn), int32_t(pcEmpty));
    QVERIFY(cells.Drop(chariotRow, 5, horseRow, 5, true));
    QCOMPARE(cells.At(expectedRow, expectedColumn), int32_t(pcHanHorse));
    QCOMPARE(cells.At(horseRow, 5), int32_t(pcChoChariot));
    QCOMPARE(cells.At(chariotRow, 5), int32_t(pcEmpty));
}

// Mended fault: with no free palette cell the piece that stood on the target
// cell used to be lost. Now the drop is refused and every piece stays.
void TestEditorCells::dropWithAFullPaletteKeepsEveryPiece()
{
    TEditorCells cells;  // Clear: 30 pieces in the palette
    QVERIFY(cells.Drop(0, 11, 4, 4, true));  // a Han chariot onto the board
    // The general fills the cell the chariot left, so all 30 palette cells are occupied again.
    QVERIFY(cells.Drop(1, 5, 0, 11, true));  // Han's general into the freed cell
    QCOMPARE(CountPieces(cells, 10, 12), 30);
    const TEditorCells before = cells;
    // A capture needs a free palette cell for the piece it removes; with none free, Drop refuses
    // and changes nothing.
    QVERIFY(!cells.Drop(5, 11, 4, 4, true));  // a palette piece onto the chariot
    QVERIFY(cells == before);
    QVERIFY(!cells.Drop(8, 5, 4, 4, false));
    // Back onto its own cell needs no palette cell.
    QVERIFY(cells.Drop(4, 4, 4, 4, true));
    QVERIFY(cells == before);
    // A board piece onto another board piece, too.
    QVERIFY(cells.Drop(5, 11, 5, 5, true));
    QVERIFY(cells.Drop(8, 5, 5, 11, true));  // Cho's general into the freed cell: full again
    const TEditorCells full = cells;
    // A board piece taking another is refused too while the palette is full.
    QVERIFY(!cells.Drop(4, 4, 5, 5, true));
    QVERIFY(cells == full);
    // One free cell is enough.
    QVERIFY(cells.Drop(5, 10, 6, 6, true));
    // Now the capture succeeds, and the taken Cho chariot fills the freed cell (5, 10).
    QVERIFY(cells.Drop(4, 4, 5, 5, true));
    QCOMPARE(cells.At(5, 10), int32_t(pcChoChariot));
}

// The first line ends at the first CR or LF. A leading byte-order mark is dropped and each tab
// becomes one space, with no trimming. Any other control character in that line empties the
// result: NUL, DEL, vertical tab, form feed, or NEL read as UTF-8. A control character after the
// line end is not looked at. An empty file or an empty first line gives an empty string.
void TestEditorCells::firstFENLine_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("line");
    QTest::newRow("CR LF") << QByteArray("9/4k4/9/9/9/9/9/9/4K4/9 b 3 7\r\nrest\r\n") << "9/4k4/9/9/9/9/9/9/4K4/9 b 3 7";
    QTest::newRow("LF") << QByteArray("abc\nrest") << "abc";
    QTest::newRow("CR") << QByteArray("abc\rrest") << "abc";
    QTest::newRow("no line end") << QByteArray("abc") << "abc";
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "abc\r\n") << "abc";
    QTest::newRow("tab") << QByteArray("9/9 w\t0 1") << "9/9 w 0 1";
    QTest::newRow("tab, CR LF") << QByteArray("\t9/9\tw 0 1\t\r\n\x01") << " 9/9 w 0 1 ";
    // A control character inside the line: the line is refused, not read
    // with the character dropped.
    const QByteArray start(kStartFEN);
    // The literal is split after the control byte because a hex escape takes every hex digit that
    // follows it, so the next "1" would otherwise join it.
    QTest::newRow("inside the last rank") << QByteArray(start).replace("RHEA1AEHR", "RHEA\x01" "1AEHR") << "";
    QTest::newRow("before the full-move counter's second digit") << start + "\x01" "2" << "";
    QTest::newRow("escape sequence") << QByteArray("a\x1b[2Jc\r\n") << "";
    // The length is passed because the char-pointer constructor stops at the first NUL byte.
    QTest::newRow("NUL") << QByteArray("9/9 w 0 1\0", 10) << "";
    QTest::newRow("DEL") << QByteArray("9/9 w 0\x7f 1") << "";
    QTest::newRow("vertical tab") << QByteArray("9/9 w\v0 1") << "";
    QTest::newRow("form feed") << QByteArray("9/9 w 0 1\f") << "";
    QTest::newRow("C1 control (NEL)") << QByteArray("9/9 w\xc2\x85" "0 1") << "";
    QTest::newRow("after the byte-order mark") << QByteArray("\xEF\xBB\xBF\x01" "9/9 w 0 1") << "";
    QTest::newRow("only on a later line") << QByteArray("9/9 w 0 1\r\x01\n") << "9/9 w 0 1";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("empty first line") << QByteArray("\r\nabc") << "";
}

void TestEditorCells::firstFENLine()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, line);
    QCOMPARE(FirstFENLine(contents), line);
}

// Han to move gives a FEN ending in " b 0 1". The file holds that line in Latin-1 followed by CR
// LF, and reading returns it without the line end. Writing again replaces the file, whose size is
// then one line plus two bytes.
void TestEditorCells::fenFileRoundTrip()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("position.fen");
    const QString fen = CellsOf(kShortFEN, false).ToFEN(sideHan);
    QString error;
    QVERIFY(WriteFENFile(path, fen, error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), fen.toLatin1() + "\r\n");
    file.close();
    QString line;
    QVERIFY(ReadFENFile(path, line, error));
    QCOMPARE(line, fen);
    // Replacing keeps one line.
    QVERIFY(WriteFENFile(path, QString(kClearFEN), error));
    QVERIFY(ReadFENFile(path, line, error));
    QCOMPARE(line, QString(kClearFEN));
    QCOMPARE(QFileInfo(path).size(), qint64(strlen(kClearFEN) + 2));
}

// A failed read leaves the output line as it was and fills the error. A write into missing folders
// fails without creating any of them.
void TestEditorCells::unreadableFENFileIsReported()
{
    QTemporaryDir folder;
    QString line = "kept";
    QString error;
    QVERIFY(!ReadFENFile(folder.filePath("missing.fen"), line, error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(line, QString("kept"));
    QVERIFY(!WriteFENFile(folder.filePath("no/such/folder/x.fen"), kClearFEN, error));
    QVERIFY(!QFileInfo::exists(folder.filePath("no")));
}

void TestEditorCells::saveFolderIsMadeOneLevelDeep()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder is deleted next, so the test first checks that it lies under the home
    // folder.
    QVERIFY(documents.startsWith(QDir::homePath()));
    QDir(documents).removeRecursively();
    // Before the save folder exists, the open-folder path is the given folder's samples subfolder;
    // afterwards it is the save folder.
    QCOMPARE(OpenFolderPath("/program"), QString("/program/samples"));
    QVERIFY(MakeSaveFolder());
    QCOMPARE(SaveFolderPath(), QDir(documents).filePath("Tabok Janggi"));
    QVERIFY(QFileInfo(SaveFolderPath()).isDir());
    QCOMPARE(OpenFolderPath("/program"), SaveFolderPath());
    // Making the folder again when it already exists still succeeds.
    QVERIFY(MakeSaveFolder());
    // A file in the way: the folder cannot be made.
    QDir(SaveFolderPath()).removeRecursively();
    QFile blocker(SaveFolderPath());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!MakeSaveFolder());
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestEditorCells)
#include "tst_editorcells.moc"

/*
 * Tests the shared board and text helpers without a QApplication. These cover FEN parsing into a
 * TBoard with its side and counters, square and piece codes, move checks and move application on
 * the start position, score comments, unit conversions, rule and result texts, and PGN string
 * escaping. Expected boards are written as 10×9 code tables and turned into TBoard values.
 * StartBoard() gets the start position by parsing kStartFEN, so the move tests rely on ParseFEN
 * succeeding.
 */
#include "common/ucommon.h"

#include <QLocale>
#include <QtTest>

namespace {
// A board written as 10 rows of 9 codes, row 0 first.
using Rows = std::array<std::array<int32_t, 9>, 10>;

// Table columns are 0-based while TBoard columns run from 1 to 9, so table index c goes to board
// column c+1. Rows are used as given.
TBoard BoardFromRows(const Rows &rows)
{
    TBoard board;
    for (int row = 0; row < 10; ++row)
        for (int column = 1; column <= 9; ++column)
            board.set(row, column, rows[row][column - 1]);
    return board;
}

// qFatal ends the whole run if kStartFEN fails to parse, because every move test builds on this
// board.
TBoard StartBoard()
{
    TFEN fen;
    if (!ParseFEN(QLatin1String(kStartFEN), fen))
        qFatal("the start position does not parse");
    return fen.Board;
}

// Row r is rank 9−r, so row 0 prints as a9 and row 9 as a0. Codes 1–7 sit in Han's half and 9–15
// in Cho's, and 0 is empty. The start row 7 holds Cho cannons (11) at h2 and b2.
const Rows kStartRows = {{
    {2, 4, 5, 6, 0, 6, 5, 4, 2},
    {0, 0, 0, 0, 1, 0, 0, 0, 0},
    {0, 3, 0, 0, 0, 0, 0, 3, 0},
    {7, 0, 7, 0, 7, 0, 7, 0, 7},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {15, 0, 15, 0, 15, 0, 15, 0, 15},
    {0, 11, 0, 0, 0, 0, 0, 11, 0},
    {0, 0, 0, 0, 9, 0, 0, 0, 0},
    {10, 12, 13, 14, 0, 14, 13, 12, 10},
}};

// Index 4 becomes board column 5. So Han's general (1) lands at row 1 and Cho's (9) at row 8,
// matching the 4k4 and 4K4 ranks of the FENs below.
Rows GeneralsOnly()
{
    Rows rows{};
    rows[1][4] = 1;
    rows[8][4] = 9;
    return rows;
}
}  // namespace

class TestUcommon : public QObject {
    Q_OBJECT
private slots:
    void parseFen_data();
    void parseFen();
    void parseFenRefusesAndLeavesRecordUntouched_data();
    void parseFenRefusesAndLeavesRecordUntouched();
    void squaresAndPieces();
    void moveSanity_data();
    void moveSanity();
    void applyMove();
    void scoreComment_data();
    void scoreComment();
    void scoreCommentIgnoresLocale();
    void conversionsAndTexts();
    void pgnEscapingRoundTrips_data();
    void pgnEscapingRoundTrips();
};

void TestUcommon::parseFen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TBoard>("board");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("halfMoves");
    QTest::addColumn<int>("fullMoves");
    const TBoard start = BoardFromRows(kStartRows);
    const TBoard generals = BoardFromRows(GeneralsOnly());
    // The side letter w gives SideToMove 1 (Cho) and b gives 0 (Han). The last two fields are the
    // halfmove and fullmove counters.
    QTest::newRow("standard start") << QString(kStartFEN) << start << 1 << 0 << 1;
    QTest::newRow("generals, Cho to move") << "9/4k4/9/9/9/9/9/9/4K4/9 w 0 1" << generals << 1 << 0 << 1;
    QTest::newRow("generals, Han to move") << "9/4k4/9/9/9/9/9/9/4K4/9 b 3 17" << generals << 0 << 3 << 17;
    // Text before the board is skipped, and CR and LF count as blanks.
    QTest::newRow("leading words") << QString("FEN: ") + kStartFEN << start << 1 << 0 << 1;
    QTest::newRow("line breaks as blanks") << "9/4k4/9/9/9/9/9/9/4K4/9\nw\r\n0 1" << generals << 1 << 0 << 1;
}

void TestUcommon::parseFen()
{
    QFETCH(QString, text);
    QFETCH(TBoard, board);
    TFEN fen;
    QVERIFY(ParseFEN(text, fen));
    QVERIFY(fen.Board == board);
    QTEST(int(fen.SideToMove), "side");
    QTEST(int(fen.HalfMoves), "halfMoves");
    QTEST(int(fen.FullMoves), "fullMoves");
}

void TestUcommon::parseFenRefusesAndLeavesRecordUntouched_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("no counters") << "9/4k4/9/9/9/9/9/9/4K4/9 w";
    QTest::newRow("side letter x") << "9/4k4/9/9/9/9/9/9/4K4/9 x 0 1";
    QTest::newRow("ten columns") << "9/4k5/9/9/9/9/9/9/4K4/9 w 0 1";
    QTest::newRow("letters past column nine") << "rheaaaehrr/4k4/9/9/9/9/9/9/4K4/9 w 0 1";
    QTest::newRow("eleven rows") << "9/4k4/9/9/9/9/9/9/4K4/9/r8 w 0 1";
    QTest::newRow("nine rows") << "9/4k4/9/9/9/9/9/4K4/9 w 0 1";
    QTest::newRow("a short rank") << "9/4k4/9/9/9/9/9/9/4K3/9 w 0 1";
    QTest::newRow("an empty rank") << "9/4k4/9/9/9/9/9/9/4K4/ w 0 1";
    QTest::newRow("only the tail after a foreign letter") << "rhea1aehr/4k4/zzzz/p1p1p1p1p w 0 1";
    // 99999999999 is beyond the int32 range, so this counter must be refused rather than wrapped.
    QTest::newRow("counter beyond 32 bits") << "9/4k4/9/9/9/9/9/9/4K4/9 w 0 99999999999";
    QTest::newRow("empty") << "";
}

void TestUcommon::parseFenRefusesAndLeavesRecordUntouched()
{
    QFETCH(QString, text);
    TFEN fen;
    // The record is filled with non-default values first, so that any partial write by a refused
    // parse would show.
    fen.Board = StartBoard();
    fen.SideToMove = 1;
    fen.HalfMoves = 7;
    fen.FullMoves = 9;
    QVERIFY(!ParseFEN(text, fen));
    QVERIFY(fen.Board == StartBoard());
    QCOMPARE(fen.SideToMove, 1);
    QCOMPARE(fen.HalfMoves, 7);
    QCOMPARE(fen.FullMoves, 9);
}

void TestUcommon::squaresAndPieces()
{
    // Row r maps to rank 9−r and column c to the c-th file letter. For example, (9,5) gives e0 and
    // (7,8) gives h2.
    QCOMPARE(SquareName(0, 1), QString("a9"));
    QCOMPARE(SquareName(9, 5), QString("e0"));
    QCOMPARE(SquareName(7, 8), QString("h2"));
    // File letters are read case-insensitively from a as 1, and j gives −1.
    QCOMPARE(FileLetterToIndex('E'), 5);
    QCOMPARE(FileLetterToIndex('j'), -1);
    QVERIFY(IsOnBoard(9, 12, 12));
    QVERIFY(!IsOnBoard(9, 10, 9));
    QVERIFY(!IsOnBoard(10, 1, 9));
    QVERIFY(!IsOnBoard(0, 0, 9));
    QVERIFY(!IsHanPiece(1, false));
    QVERIFY(IsHanPiece(1, true));
    QVERIFY(!IsHanPiece(8, true));
    QVERIFY(!IsChoPiece(9, false));
    QVERIFY(IsChoPiece(15, false));
    QCOMPARE(PieceToChar(8), QChar('?'));
    QCOMPARE(PieceToChar(16), QChar('?'));
    QCOMPARE(CharToPiece('x'), 0);
    QCOMPARE(CharToPiece('?'), 0);
    // Every valid code survives PieceToChar followed by CharToPiece. The unused codes 8 and 16
    // print as '?', which CharToPiece turns into 0.
    for (int32_t code : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15})
        QCOMPARE(CharToPiece(PieceToChar(code)), code);
    QCOMPARE(IsEven(0), 1);
    QCOMPARE(IsOdd(0), 0);
    QCOMPARE(IsOdd(-1), 1);
    QCOMPARE(FloorDiv(48, 49), 0);
    // FloorDiv(−1, 49) is −1, where C++ '/' would give 0.
    QCOMPARE(FloorDiv(-1, 49), -1);
    QCOMPARE(FloorDiv(-48, 49), -1);
    QCOMPARE(FloorDiv(-49, 49), -2);
}

void TestUcommon::moveSanity_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("sane");
    QTest::newRow("Cho cannon to empty square") << 1 << "h2e2" << true;
    QTest::newRow("Han moving a Cho cannon") << 0 << "h2e2" << false;
    QTest::newRow("chariot onto own soldier") << 1 << "i0i3" << false;
    // Landing on a general is refused. Landing on another enemy piece is accepted without checking
    // how the piece moves; e3 to d9 is no soldier step.
    QTest::newRow("soldier onto the general") << 1 << "e3e8" << false;
    QTest::newRow("soldier onto an advisor (capture only)") << 1 << "e3d9" << true;
    QTest::newRow("upper-case file letters") << 1 << "H2E2" << true;
    QTest::newRow("Han horse forward") << 0 << "b9c7" << true;
    // "@@@@" is the pass and is sane for either side.
    QTest::newRow("pass for Cho") << 1 << "@@@@" << true;
    QTest::newRow("pass for Han") << 0 << "@@@@" << true;
    QTest::newRow("star for a file") << 1 << "*2e2" << false;
    QTest::newRow("star for a rank") << 1 << "h*e2" << false;
    QTest::newRow("move number first") << 1 << "1.h2e2" << false;
    QTest::newRow("three characters") << 1 << "h2e" << false;
    // e5 is empty in the start position, so there is nothing to move.
    QTest::newRow("empty from-square") << 1 << "e5e4" << false;
    // Only sides 0 and 1 exist.
    QTest::newRow("side 2") << 2 << "h2e2" << false;
    QTest::newRow("only first four characters read") << 1 << "h2e2xyz" << true;
}

void TestUcommon::moveSanity()
{
    QFETCH(int, side);
    QFETCH(QString, move);
    QTEST(IsMoveSane(StartBoard(), side, move), "sane");
}

void TestUcommon::applyMove()
{
    const TBoard start = StartBoard();
    // The pass leaves the board unchanged.
    QVERIFY(ApplyMove(start, "@@@@") == start);
    const TBoard after = ApplyMove(start, "h2e2");
    QCOMPARE(after.at(7, 8), 0);
    QCOMPARE(after.at(7, 5), int32_t(pcChoCannon));
    // b2b9 moves the Cho cannon from row 7 onto the Han piece at row 0, overwriting it.
    const TBoard capture = ApplyMove(start, "b2b9");
    QCOMPARE(capture.at(0, 2), int32_t(pcChoCannon));
    QCOMPARE(capture.at(7, 2), 0);
}

void TestUcommon::scoreComment_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("text");
    // The score is in hundredths, printed with a sign and two decimals, then '/' and the depth.
    // For example, 35 at depth 12 gives {+0.35/12}. −5 keeps its minus sign although the whole
    // part is 0. 100003 prints plainly as +1000.03.
    QTest::newRow("positive") << 35 << 12 << "{+0.35/12}";
    QTest::newRow("negative") << -120 << 9 << "{-1.20/9}";
    QTest::newRow("zero") << 0 << 1 << "{+0.00/1}";
    QTest::newRow("small negative") << -5 << 3 << "{-0.05/3}";
    QTest::newRow("mate score") << 100003 << 20 << "{+1000.03/20}";
}

void TestUcommon::scoreComment()
{
    QFETCH(int, score);
    QFETCH(int, depth);
    TThinkRes thinkRes;
    thinkRes.Score = score;
    thinkRes.Depth = depth;
    QTEST(ThinkResToStr(thinkRes), "text");
}

void TestUcommon::scoreCommentIgnoresLocale()
{
    const QLocale before;
    // German uses a decimal comma, so a locale-aware format would print 0,35 here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TThinkRes thinkRes;
    thinkRes.Score = 35;
    thinkRes.Depth = 12;
    const QString text = ThinkResToStr(thinkRes);
    // The locale is restored before QCOMPARE, because a failing compare returns early and would
    // otherwise leave German in place for later slots.
    QLocale::setDefault(before);
    QCOMPARE(text, QString("{+0.35/12}"));
}

void TestUcommon::conversionsAndTexts()
{
    // Each index step doubles from 64. Index 3 gives 64×2³ = 512 and index 12 gives 64×2¹² =
    // 262144.
    QCOMPARE(MemoryIndexToMB(0), 64);
    QCOMPARE(MemoryIndexToMB(3), 512);
    QCOMPARE(MemoryIndexToMB(4), 1024);
    QCOMPARE(MemoryIndexToMB(12), 262144);
    // These values fit 5 + 5×index: 0 gives 5, 2 gives 15, 11 gives 60.
    QCOMPARE(TimerIndexToMinutes(0), 5);
    QCOMPARE(TimerIndexToMinutes(2), 15);
    QCOMPARE(TimerIndexToMinutes(11), 60);
    QCOMPARE(VariantIndexToName(3), QString("janggi"));
    // Index 4 is past the last known variant, janggi at 3, and names match case-sensitively.
    QCOMPARE(VariantIndexToName(4), QString("unknown"));
    QCOMPARE(VariantNameToIndex("janggimodern"), 2);
    QCOMPARE(VariantNameToIndex("Janggi"), -1);
    QCOMPARE(RuleText(0), QString("Rule : janggicasual = bigjang ignored"));
    QCOMPARE(RuleText(2), QString("Rule : janggimodern = bigjang ignored, piece counting"));
    // Out-of-range indexes on either side fall back to the janggicasual wording.
    QCOMPARE(RuleText(-1), QString("Rule : unknown = suppose to be janggicasual"));
    QCOMPARE(RuleText(4), QString("Rule : unknown = suppose to be janggicasual"));
    QCOMPARE(ResultText("1-0"), QString("Cho won"));
    QCOMPARE(ResultText("0-1"), QString("Han won"));
    QCOMPARE(ResultText("1/2-1/2"), QString("Draw"));
    QCOMPARE(ResultText("*"), QString("Unfinished"));
    QCOMPARE(ResultText(""), QString("Unfinished"));
    // Only checks that the platform query returns a positive size.
    QVERIFY(InstalledMemoryKB() > 0);
}

void TestUcommon::pgnEscapingRoundTrips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << "Human" << "Human";
    QTest::newRow("double quote") << "Kim \"Tiger\"" << "Kim \\\"Tiger\\\"";
    QTest::newRow("trailing backslash") << "Lee\\" << "Lee\\\\";
    QTest::newRow("backslash before quote") << "a\\\"b" << "a\\\\\\\"b";
}

void TestUcommon::pgnEscapingRoundTrips()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(EscapePgnString(text), escaped);
    QCOMPARE(UnescapePgnString(escaped), text);
}

// Runs without a QApplication, so nothing tested here may need widgets or an event loop.
QTEST_APPLESS_MAIN(TestUcommon)
#include "tst_ucommon.moc"

/*
 * Shared game helpers for a 10 x 9 board whose row 0 is rank 9 and whose columns 1..9 are files
 * a..i. They cover reading and writing FEN placements, square and piece-letter conversions,
 * checking and applying moves, settings-index conversions, PGN string escaping and line splitting.
 * ParseFEN first matches the text with a regular expression, then checks the placement with
 * IsCompletePlacement before WalkPlacement fills a fresh board. The result is assigned only when
 * every part reads. Piece letters map to codes by their position in one table, so CharToPiece and
 * PieceToChar agree for codes 1..7 and 9..15.
 */
#include "ucommon.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

const char *const kStartFEN = "rhea1aehr/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR w 0 1";
// A pass move: IsMoveSane accepts it for either side and ApplyMove leaves the board unchanged.
const char *const kPassMove = "@@@@";

namespace {
const QString kFileLetters = QStringLiteral("abcdefghi");
// A letter's index here is its piece code: 'r' at 2 is pcHanChariot, 'R' at 10 is pcChoChariot;
// the '?' at 0 and 8 fill the empty code and the unused code 8.
const QString kPieceLetters = QStringLiteral("?krcheap?KRCHEAP");

// Reads a decimal counter; false when it does not fit in 32 bits.
bool ReadCounter(const QString &digits, int32_t &value)
{
    bool ok = false;
    // The digits come from a \d+ capture, so there is no sign; toLongLong also fails on more
    // digits than a long long holds.
    const qlonglong number = digits.toLongLong(&ok);
    if (!ok || number > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(number);
    return true;
}

// Whether a placement has exactly ten ranks of exactly nine squares, counted
// as WalkPlacement walks them: a short one is the tail of something else
// ("zz/p1p1p1p1p w 0 1"), not a position.
bool IsCompletePlacement(const QString &placement)
{
    const QStringList ranks = placement.split(QLatin1Char('/'));
    // Digits count as that many squares and any other character as one: "p1p1p1p1p" is 5 + 4 = 9,
    // "4k4" is 4 + 1 + 4 = 9.
    return ranks.size() == kBoardRows && std::all_of(ranks.begin(), ranks.end(), [](const QString &rank) {
        int32_t squares = 0;
        for (const QChar ch : rank)
            squares += ch >= QLatin1Char('1') && ch <= QLatin1Char('9') ? ch.digitValue() : 1;
        return squares == kBoardColumns;
    });
}

// Reads a complete FEN placement into board.
bool ReadPlacement(const QString &placement, TBoard &board)
{
    if (!IsCompletePlacement(placement))
        return false;
    // Cleared first so squares the placement leaves empty do not keep earlier pieces.
    board.clear();
    return WalkPlacement(placement, [&board](int32_t row, int32_t column, QChar mark) {
        // Keeps any mark off the board from reaching TBoard::set, whose index is not
        // range-checked.
        if (IsOnBoard(row, column, kBoardColumns))
            board.set(row, column, CharToPiece(mark));
    });
}
}  // namespace

bool WalkPlacement(const QString &diagram, const std::function<void(int32_t, int32_t, QChar)> &visit)
{
    // Once false it stays false, while later marks are still visited.
    bool onBoard = true;
    int32_t row = 0;
    // Columns are 1-based; after a digit the column is the next square to fill.
    int32_t column = 1;
    for (const QChar ch : diagram) {
        if (ch == QLatin1Char('/')) {
            ++row;
            column = 1;
            onBoard = onBoard && row < kBoardRows;
        } else if (ch >= QLatin1Char('1') && ch <= QLatin1Char('9')) {
            column += ch.digitValue();
            // A run may end just past the last file: in "4k4" the last 4 brings the column to 10,
            // which is allowed (9 + 1).
            onBoard = onBoard && column <= kBoardColumns + 1;
        } else {
            // Any character that is not '/' or 1..9, '0' included, is a mark and needs a real
            // square, column 9 at most.
            onBoard = onBoard && column <= kBoardColumns;
            // Visited even off the board, so callers check row and column themselves.
            visit(row, column, ch);
            ++column;
        }
    }
    return onBoard;
}

bool ReadSquareName(const QString &text, int offset, int32_t &row, int32_t &column)
{
    // Needs two characters starting at offset.
    if (offset < 0 || text.size() < offset + 2)
        return false;
    // FileLetterToIndex lowercases, so "A0" reads like "a0".
    column = FileLetterToIndex(text.at(offset));
    const QChar digit = text.at(offset + 1);
    if (column < 1 || digit < QLatin1Char('0') || digit > QLatin1Char('9'))
        return false;
    // Rank digit 9 is row 0: "a0" gives row 9, column 1, and "e9" gives row 0, column 5.
    row = 9 - digit.digitValue();
    return true;
}

int32_t FloorDiv(int32_t a, int32_t b)
{
    const int32_t quotient = a / b;
    return a < 0 ? quotient - 1 : quotient;
}

int32_t FileLetterToIndex(QChar letter)
{
    const int index = kFileLetters.indexOf(letter.toLower());
    // 1-based: 'a' gives 1, 'i' gives 9, anything else -1.
    return index < 0 ? -1 : index + 1;
}

bool IsOnBoard(int32_t row, int32_t column, int32_t largestColumn)
{
    // Rows are fixed at 0..9; largestColumn lets the editor's 12-column grid use the same check.
    return row >= 0 && row <= 9 && column >= 1 && column <= largestColumn;
}

QString SquareName(int32_t row, int32_t column)
{
    // The inverse of ReadSquareName: row 0, column 1 gives "a9". Expects row 0..9 and column 1..9.
    return QString(kFileLetters.at(column - 1)) + QChar(QLatin1Char('0' + (9 - row)));
}

int32_t CharToPiece(QChar letter)
{
    if (letter == QLatin1Char('?'))
        return pcEmpty;
    const int index = kPieceLetters.indexOf(letter);
    // An unknown letter gives pcEmpty, so it reads as an empty square.
    return index < 0 ? pcEmpty : index;
}

QChar PieceToChar(int32_t code)
{
    // Code 8 passes this check and gets the table's '?' at index 8.
    if (code < 1 || code > 15)
        return QLatin1Char('?');
    return kPieceLetters.at(code);
}

bool IsHanPiece(int32_t code, bool withGeneral)
{
    // Han codes run 1..7; without the general the range starts at 2, which IsMoveSane uses so a
    // general is never a target.
    return code >= (withGeneral ? 1 : 2) && code <= 7;
}

bool IsChoPiece(int32_t code, bool withGeneral)
{
    return code >= (withGeneral ? 9 : 10) && code <= 15;
}

QString PlacementText(const TBoard &board)
{
    QString placement;
    for (int row = 0; row < kBoardRows; ++row) {
        if (row > 0)
            placement += QLatin1Char('/');
        // Counts empty squares since the last piece; the run is written as one digit before the
        // next piece or at the rank's end, so an empty rank gives "9".
        int empty = 0;
        for (int column = 1; column <= kBoardColumns; ++column) {
            const int32_t code = board.at(row, column);
            if (code == pcEmpty) {
                ++empty;
                continue;
            }
            if (empty > 0)
                placement += QString::number(empty);
            empty = 0;
            placement += PieceToChar(code);
        }
        if (empty > 0)
            placement += QString::number(empty);
    }
    return placement;
}

bool ParseFEN(const QString &text, TFEN &fen)
{
    // Unanchored: the first match anywhere is used, so text around the FEN is skipped; a match
    // starting mid-placement has too few ranks and IsCompletePlacement refuses it.
    static const QRegularExpression fenPattern(
        QStringLiteral("([1-9krcheapKRCHEAP/]+)\\s+([wb])\\s+(\\d+)\\s+(\\d+)"));
    const QRegularExpressionMatch match = fenPattern.match(text);
    if (!match.hasMatch())
        return false;
    // Read into a copy so fen stays untouched when any part fails.
    TFEN parsed;
    if (!ReadPlacement(match.captured(1), parsed.Board))
        return false;
    if (!ReadCounter(match.captured(3), parsed.HalfMoves) || !ReadCounter(match.captured(4), parsed.FullMoves))
        return false;
    // 'w' is Cho to move, 'b' is Han.
    parsed.SideToMove = match.captured(2) == QLatin1String("w") ? sideCho : sideHan;
    fen = parsed;
    return true;
}

// n % 2 is -1 for odd negative n, which still counts as odd here.
int32_t IsEven(int32_t n) { return n % 2 == 0 ? 1 : 0; }
int32_t IsOdd(int32_t n) { return n % 2 == 0 ? 0 : 1; }

bool ReadMoveSquares(const QString &move, int32_t &fromRow, int32_t &fromColumn, int32_t &toRow, int32_t &toColumn)
{
    return ReadSquareName(move, 0, fromRow, fromColumn) && ReadSquareName(move, 2, toRow, toColumn);
}

bool IsMoveSane(TBoard board, int32_t side, const QString &move)
{
    if (move == QLatin1String(kPassMove))
        return true;
    int32_t fromRow, fromColumn, toRow, toColumn;
    if (!ReadMoveSquares(move, fromRow, fromColumn, toRow, toColumn))
        return false;
    // Only ownership is checked: the mover must be the side's own piece and the target empty or an
    // enemy piece other than its general; how pieces move is not checked.
    const int32_t mover = board.at(fromRow, fromColumn);
    const int32_t target = board.at(toRow, toColumn);
    if (side == sideHan)
        return IsHanPiece(mover, true) && (target == pcEmpty || IsChoPiece(target, false));
    if (side == sideCho)
        return IsChoPiece(mover, true) && (target == pcEmpty || IsHanPiece(target, false));
    // Any side value other than sideHan or sideCho is refused.
    return false;
}

// Even plies are Cho's in this mapping: with HumanIsCho true ply 2 is the human's and ply 3 is
// not, and the reverse with it false.
bool IsHumanToMove(const TGame &game, int32_t ply) { return game.HumanIsCho == (IsEven(ply) != 0); }

// The C locale keeps a '.' decimal point whatever the user's locale; 73.5 gives "73.5", 72.0 gives
// "72".
QString MaterialText(double points) { return QLocale::c().toString(points, 'g', QLocale::FloatingPointShortest); }

TBoard ApplyMove(TBoard board, const QString &move)
{
    int32_t fromRow, fromColumn, toRow, toColumn;
    if (move == QLatin1String(kPassMove) || !ReadMoveSquares(move, fromRow, fromColumn, toRow, toColumn))
        return board;
    // The source is read before it is cleared; a piece on the target is overwritten, which is the
    // capture.
    board.set(toRow, toColumn, board.at(fromRow, fromColumn));
    board.set(fromRow, fromColumn, pcEmpty);
    return board;
}

QString Utf8FileText(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    // Only the one leading U+FEFF byte-order mark is dropped.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar ch = text.at(index);
        if (ch != QLatin1Char('\n') && ch != QLatin1Char('\r'))
            continue;
        lines << text.mid(start, index - start);
        // CR LF counts as one break: the LF is skipped so it does not end an empty line.
        // "a\r\nb\n" gives "a", "b"; "a\n\nb" gives "a", "", "b".
        if (ch == QLatin1Char('\r') && index + 1 < text.size() && text.at(index + 1) == QLatin1Char('\n'))
            ++index;
        start = index + 1;
    }
    // Text after the last break becomes a line; a closing break leaves start at the end and adds
    // none, and empty text gives an empty list.
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

QString FormatFixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString ThinkResToStr(TThinkRes thinkRes)
{
    // Zero and positive scores get '+', negative ones carry their own '-': Score 123 at depth 15
    // gives "{+1.23/15}", Score -50 gives "{-0.50/15}".
    const QString sign = thinkRes.Score >= 0 ? QStringLiteral("+") : QString();
    return QStringLiteral("{%1%2/%3}")
        .arg(sign, FormatFixed(thinkRes.Score / 100.0, 2), QString::number(thinkRes.Depth));
}

// Doubles per step: index 0 is 64 MB, index 3 is 512 MB.
int32_t MemoryIndexToMB(int32_t index) { return 64 << index; }
// Index 0 is 5 minutes, index 2 is 15.
int32_t TimerIndexToMinutes(int32_t index) { return 5 * index + 5; }

namespace {
const char *const kVariantNames[] = {"janggicasual", "janggitraditional", "janggimodern", "janggi"};
}

QString VariantIndexToName(int32_t index)
{
    // Anything outside 0..3 gives "unknown".
    if (index < 0 || index > 3)
        return QStringLiteral("unknown");
    return QLatin1String(kVariantNames[index]);
}

int32_t VariantNameToIndex(const QString &name)
{
    // Exact, case-sensitive match; -1 when no name matches.
    for (int32_t index = 0; index < 4; ++index)
        if (name == QLatin1String(kVariantNames[index]))
            return index;
    return -1;
}

bool IsPieceCountingRule(const QString &variant)
{
    const int32_t index = VariantNameToIndex(variant);
    // An unknown name gives -1 and so false.
    return index == 2 || index == 3;
}

QString RuleText(int32_t index)
{
    switch (index) {
    case 0: return QCoreApplication::translate("ucommon", "Rule : janggicasual = bigjang ignored");
    case 1: return QCoreApplication::translate("ucommon", "Rule : janggitraditional = bigjang allowed");
    case 2: return QCoreApplication::translate("ucommon", "Rule : janggimodern = bigjang ignored, piece counting");
    case 3: return QCoreApplication::translate("ucommon", "Rule : janggi = bigjang allowed, piece counting");
    default: return QCoreApplication::translate("ucommon", "Rule : unknown = suppose to be janggicasual");
    }
}

QString EscapePgnString(const QString &text)
{
    QString escaped = text;
    // Backslashes are doubled before quotes are escaped, so the backslash added before each quote
    // is not doubled again; UnescapePgnString applies its two steps in the reverse order.
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    escaped.replace(QLatin1String("\""), QLatin1String("\\\""));
    return escaped;
}

QString UnescapePgnString(const QString &text)
{
    QString unescaped = text;
    unescaped.replace(QLatin1String("\\\""), QLatin1String("\""));
    unescaped.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return unescaped;
}

QString rschowon() { return QCoreApplication::translate("ucommon", "Cho won"); }
QString rshanwon() { return QCoreApplication::translate("ucommon", "Han won"); }
QString rsdraw() { return QCoreApplication::translate("ucommon", "Draw"); }
QString rsunfinished() { return QCoreApplication::translate("ucommon", "Unfinished"); }
QString rsmaxcores() { return QCoreApplication::translate("ucommon", "Max %s cores"); }
QString rsnametooshort() { return QCoreApplication::translate("ucommon", "Name is too short(minimum length is 2)"); }

QString ResultText(const QString &result)
{
    // "1-0" reads as Cho won, "0-1" as Han won and "1/2-1/2" as a draw, which the first test
    // cannot catch since its second character is '/'; anything else, such as "*", is unfinished.
    if (result.startsWith(QLatin1String("1-")))
        return rschowon();
    if (result.startsWith(QLatin1String("0-")))
        return rshanwon();
    if (result.startsWith(QLatin1String("1/2-")))
        return rsdraw();
    return rsunfinished();
}

int32_t InstalledMemoryKB()
{
    long long kilobytes = 0;
#ifdef Q_OS_WIN
    ULONGLONG installed = 0;
    // The value comes in kilobytes; kilobytes stays 0 when the call fails.
    if (GetPhysicallyInstalledSystemMemory(&installed))
        kilobytes = static_cast<long long>(installed);
#else
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        kilobytes = static_cast<long long>(pages) * (pageSize / 1024);
#endif
    // Capped so that more than about 2 TB still gives a positive int32_t.
    if (kilobytes > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(kilobytes);
}

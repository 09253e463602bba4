// Game definitions shared by every window: pieces, boards, FEN positions,
// the game records and the small conversions between settings and values.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

// Piece codes: 0 empty, Han 1..7, Cho 9..15 (Han code + 8), 8 never used.
enum TPiece : int32_t {
    pcEmpty = 0,
    pcHanGeneral = 1, pcHanChariot, pcHanCannon, pcHanHorse, pcHanElephant, pcHanAdvisor, pcHanSoldier,
    pcChoGeneral = 9, pcChoChariot, pcChoCannon, pcChoHorse, pcChoElephant, pcChoAdvisor, pcChoSoldier
};

constexpr int32_t sideHan = 0;
constexpr int32_t sideCho = 1;

constexpr int kBoardRows = 10;
constexpr int kBoardColumns = 9;
constexpr int kMaxPly = 1000;  // a game holds plies 1..1000, a record moves 0..999

extern const char *const kStartFEN;
extern const char *const kPassMove;

// 10 rows by 9 columns of piece codes. Row 0 is Han's back rank (rank digit 9),
// columns are 1..9 (files a..i); the storage is 0-based inside.
struct TBoard {
    std::array<int32_t, kBoardRows * kBoardColumns> squares{};

    int32_t at(int row, int column) const { return squares[row * kBoardColumns + column - 1]; }
    void set(int row, int column, int32_t code) { squares[row * kBoardColumns + column - 1] = code; }
    void clear() { squares.fill(pcEmpty); }
    bool operator==(const TBoard &other) const { return squares == other.squares; }
    bool operator!=(const TBoard &other) const { return !(*this == other); }
};

struct TFEN {
    TBoard Board;
    int32_t SideToMove = 0;
    int32_t HalfMoves = 0;
    int32_t FullMoves = 0;
};

int32_t FloorDiv(int32_t a, int32_t b);
int32_t FileLetterToIndex(QChar letter);
bool IsOnBoard(int32_t row, int32_t column, int32_t largestColumn);
QString SquareName(int32_t row, int32_t column);
int32_t CharToPiece(QChar letter);
QChar PieceToChar(int32_t code);
bool IsHanPiece(int32_t code, bool withGeneral);
bool IsChoPiece(int32_t code, bool withGeneral);
bool ParseFEN(const QString &text, TFEN &fen);
// The piece placement of a board in FEN, rank 9 first.
QString PlacementText(const TBoard &board);
// Walks a board diagram in FEN layout: rows from rank 9 down separated by
// '/', a digit 1..9 for that many empty squares. Every other character is a
// mark, handed to visit with the row and column it stands on (off the board
// included). True when the walk stays on the 10 x 9 board.
bool WalkPlacement(const QString &diagram, const std::function<void(int32_t row, int32_t column, QChar mark)> &visit);
// Reads the square name ("a0".."i9") at offset of text; false for anything else.
bool ReadSquareName(const QString &text, int offset, int32_t &row, int32_t &column);
int32_t IsEven(int32_t n);
int32_t IsOdd(int32_t n);

// Game modes of the main window.
enum TGameMode : int32_t { gmSetup = 0, gmPlaying = 1, gmGameOver = 2, gmReplay = 3, gmAnalysis = 4 };

struct TSettings {
    QString PlayerName = QStringLiteral("Human");
    int32_t VariantIndex = 2;
    int32_t TimerIndex = 2;
    int32_t MemoryIndex = 3;
    int32_t Cores = 2;
    int32_t SearchDepth = 20;
    int32_t BoardImage = 0;
    int32_t BoardSize = 0;
    int32_t PiecesImage = 0;
    bool PlaySound = true;
    bool AutoRotate = true;
};

// One thinking line of the engine; Score in centipawns.
struct TThinkRes {
    int32_t Depth = 0;
    int32_t Score = 0;
    int32_t Time = 0;
    int32_t Nodes = 0;
    int32_t SelDepth = 0;
    int32_t Nps = 0;
    int32_t TbHits = 0;
    QString PV;
};

// The live game. Moves and Scores count from ply 1 (index 0 unused).
struct TGame {
    QString Variant;
    QString StartFEN;
    int32_t Mode = gmSetup;
    int32_t TimerMinutes = 0;
    int32_t ChoClock = 0;
    int32_t HanClock = 0;
    int32_t FirstPly = 0;
    int32_t CurPly = 0;
    int32_t LastPly = 0;
    std::array<TBoard, kMaxPly + 1> Boards{};
    std::array<QString, kMaxPly + 1> GameText{};
    std::array<QString, kMaxPly + 1> Moves{};
    std::array<double, kMaxPly + 1> Scores{};
    QString PvMove;
    bool HumanIsCho = true;
    bool BoardUpright = true;
};

// A loaded game record. Moves[k] leads from Boards[k] to Boards[k + 1].
struct TPGN {
    QString Event, Site, Date, Round, White, Black, Result, Variant, VariantFamily, FEN;
    int32_t FirstIndex = 0;
    int32_t CurIndex = 0;
    int32_t LastIndex = -1;
    std::array<TBoard, kMaxPly + 1> Boards{};
    std::array<QString, kMaxPly> Moves{};
    std::array<double, kMaxPly> Scores{};
};

// The header of one game of a GIB file.
struct TGIB {
    QString Event, Site, Date, Round, ChoPlayer, HanPlayer, Result, ChoSetup, HanSetup, TimeLimit,
        TotalMoves;
    int32_t FirstLine = 0;
    int32_t MovesLine = 0;
    int32_t LastLine = 0;
    QString FEN;
};

bool IsMoveSane(TBoard board, int32_t side, const QString &move);
// Whether the human's side is to move at a ply of the live game.
bool IsHumanToMove(const TGame &game, int32_t ply);
// A material count as its shortest decimal text ("72", "73.5").
QString MaterialText(double points);
// Reads the two squares of a move text ("h2e2"); false for a pass or bad text.
bool ReadMoveSquares(const QString &move, int32_t &fromRow, int32_t &fromColumn, int32_t &toRow, int32_t &toColumn);
TBoard ApplyMove(TBoard board, const QString &move);
QString ThinkResToStr(TThinkRes thinkRes);
int32_t MemoryIndexToMB(int32_t index);
int32_t TimerIndexToMinutes(int32_t index);
QString VariantIndexToName(int32_t index);
int32_t VariantNameToIndex(const QString &name);
// "janggimodern" and "janggi": the rules that count the pieces' points.
bool IsPieceCountingRule(const QString &variant);
QString RuleText(int32_t index);
QString EscapePgnString(const QString &text);
QString UnescapePgnString(const QString &text);
QString ResultText(const QString &result);
int32_t InstalledMemoryKB();

// Translatable texts of the game definitions.
QString rschowon();
QString rshanwon();
QString rsdraw();
QString rsunfinished();
QString rsmaxcores();
QString rsnametooshort();

// A text file's bytes decoded as UTF-8, without a leading byte-order mark.
QString Utf8FileText(const QByteArray &bytes);
// Lines split as a string list does: at CR LF, LF or CR, and a closing
// line break adds no empty line.
QStringList SplitLines(const QString &text);

// Formats a number with a decimal point whatever the user's locale.
QString FormatFixed(double value, int decimals);

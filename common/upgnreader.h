// Reading a PGN record into a TPGN: header tags, move lines with score
// comments, then every move checked and applied locally.
#pragma once

#include "common/ucommon.h"

#include <QStringList>

// How reading a record ended.
enum class TPgnReadResult {
    Loaded,        // every move passed: ready to replay
    Empty,         // nothing but blanks and line ends
    NoPosition,    // no readable FEN tag
    TooManyMoves,  // more moves than a record holds
    IllegalMove,   // a move was refused
};

class TPgnReader {
public:
    // Reads text into record. The header texts but Event, Site and Round are
    // emptied first; those three keep their values until the text sets them.
    TPgnReadResult Read(const QString &text, TPGN &record);

    // Notes for the protocol log, in order, from the first unknown line to
    // the refused move; "Loading..." and the closing note are the caller's.
    QStringList Notes;
    // The refused move's number (its index plus one) and text.
    int32_t RefusedNumber = 0;
    QString RefusedMove;

private:
    void ReadLine(const QString &line, int32_t lineNumber, TPGN &record);
    bool ReadTag(const QString &line, TPGN &record);
    void ReadMoveTokens(const QString &line, TPGN &record);
    void NoteHeader(const TPGN &record);
    bool tooManyMoves = false;
};

// Checks and applies the moves of record from Boards[FirstIndex] on; move k is
// Cho's when k is even. Returns the index of the first refused move, or -1.
int32_t ApplyRecordMoves(TPGN &record);

// Whether a line holds a numbered move: a move number, its point, white
// space and a move.
bool IsPgnMoveLine(const QString &line);

// The message that refuses a record whose FEN tag is missing, empty or not
// a position. A FEN stands on a line of its own that a message box does not
// break.
QString NoStartPositionMessage(const QString &fen);

// A load text with "%d" the move's number and "%s" its text filled in.
QString FormatIllegalMove(QString format, int32_t number, const QString &move);

// Texts of a record load that the GIB reader shares.
QString rsloadingpgn();
QString rsloadingpgndone();
QString rsloadingpgnfailure();
QString rsillegalmoveds();
QString rsloadingfailureillegalmove();
QString rsfirstpassmoveignored();
QString rsreadingmoves();
QString rstoomanymoves();
QString rsemptyrecordfile();
QString rsnostartposition();
QString rsunreadablestartposition();

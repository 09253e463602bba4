/*
 * Records the game as it is played: each applied engine move or pass is stored in Game.Moves,
 * Game.Scores and Game.Boards, written into the move log memo, and the memo's whole text is kept
 * per ply in Game.GameText. ApplyEngineMove checks and applies an engine reply and hands it to
 * AddMoveToGame. CheckGameEnd then uses the successive passes or the engine's last score to end
 * the game or report a mate distance. GameOver is the one ending path and acts only in playing or
 * analysis mode. WriteGameHeader has to run first, because it fills GameText[0] and, when FirstPly
 * is 1, the leading pass at ply 1.
 */
#include "umain.h"

#include "dialogs/ugameover.h"
#include "main/ubestmovecache.h"
#include "main/umessage.h"
#include "sound/usound.h"
#include "ui_umain.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>

namespace {
QString rshanpassed() { return QCoreApplication::translate("TfmMain", "Han passed..."); }
QString rschopassed() { return QCoreApplication::translate("TfmMain", "Cho passed..."); }
QString rsdrawbysuccessivepass() { return QCoreApplication::translate("TfmMain", "Draw by successive pass moves"); }
QString rsdrawbybigjangrepetition() { return QCoreApplication::translate("TfmMain", "Draw by Bigjang or by Repetition"); }
QString rsenginewins() { return QCoreApplication::translate("TfmMain", "Engine wins"); }
// The "%d" is replaced by hand in CheckGameEnd, not through QString::arg.
QString rsmateindmoves() { return QCoreApplication::translate("TfmMain", "Mate in %d moves"); }
QString rsmatedindmoves() { return QCoreApplication::translate("TfmMain", "Mated in %d moves"); }
QString rsgameover() { return QCoreApplication::translate("TfmMain", "Game Over"); }
QString rsgameisunfinished() { return QCoreApplication::translate("TfmMain", "Game is unfinished."); }
QString rsgamerecordfull() { return QCoreApplication::translate("TfmMain", "Game record is full"); }

// Scores above this mean a mate. kMateScore + 1 means the engine has mated, and kMateScore + n
// otherwise reads as mate in n; for example, 100003 shows "Mate in 3 moves".
constexpr int32_t kMateScore = 100000;

bool IsPass(const QString &move) { return move == QLatin1String(kPassMove); }

// The score of a recorded ply in pawns, 0 without a thinking line.
double PlyScore(const TThinkRes &thinkRes)
{
    // Score is in hundredths of a pawn, so 250 becomes 2.5.
    return thinkRes.Depth > 0 ? static_cast<double>(static_cast<float>(thinkRes.Score) / 100.0f) : 0.0;
}

// " " plus the score comment of the engine's last thinking line, or nothing.
QString ScoreComment(const TThinkRes &thinkRes)
{
    return thinkRes.Depth > 0 ? QLatin1Char(' ') + ThinkResToStr(thinkRes) : QString();
}
}  // namespace

void TfmMain::WriteGameHeader(const TEngine &engine, TGame &game)
{
    QPlainTextEdit *log = ui->mGame;
    log->clear();
    const QString human = EscapePgnString(Settings.PlayerName);
    const QString engineName = EscapePgnString(engine.Name);
    // The PGN White tag names the Cho side and Black names Han; the human's side gets the player
    // name.
    log->appendPlainText(QStringLiteral("[White \"%1\"] {plays Cho}").arg(game.HumanIsCho ? human : engineName));
    log->appendPlainText(QStringLiteral("[Black \"%1\"] {plays Han}").arg(game.HumanIsCho ? engineName : human));
    log->appendPlainText(QStringLiteral("[Variant \"%1\"]").arg(EscapePgnString(game.Variant)));
    log->appendPlainText(QStringLiteral("[FEN \"%1\"]").arg(EscapePgnString(game.StartFEN)));
    log->appendPlainText(QString());
    // GameText[0] is the log with the header only, the state before any ply.
    game.GameText[0] = log->toPlainText();
    // A game starting at ply 1 records a pass there, so CurPly is 1 (odd) and the next move joins
    // that same log line as "1. pass move".
    if (game.FirstPly != 1)
        return;
    game.Moves[1] = QLatin1String(kPassMove);
    game.Scores[1] = 0.0;
    game.CurPly = 1;
    game.LastPly = 1;
    log->appendPlainText(QStringLiteral("1. ") + QLatin1String(kPassMove));
    game.GameText[1] = log->toPlainText();
}

void TfmMain::AddMoveToGame(const QString &move)
{
    // This is checked before anything is written, so Moves[ply] never goes past kMaxPly.
    if (Game.CurPly >= kMaxPly) {
        GameOver(QStringLiteral("*"), rsgamerecordfull());
        return;
    }
    const int32_t ply = Game.CurPly + 1;
    Game.Moves[ply] = move;
    Game.Scores[ply] = PlyScore(Engine.ThinkRes);
    const QString text = move + ScoreComment(Engine.ThinkRes);
    // An even CurPly opens a numbered line: CurPly 0 gives "1. move" and CurPly 2 gives "2. move".
    // An odd CurPly appends the move, after a space, to the last line.
    if (IsEven(Game.CurPly)) {
        ui->mGame->appendPlainText(QStringLiteral("%1. %2").arg(Game.CurPly / 2 + 1).arg(text));
    } else {
        QTextCursor cursor(ui->mGame->document()->lastBlock());
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertText(QLatin1Char(' ') + text);
    }
    // The arrow is drawn on the position before the move, with the side taken from the parity of
    // the old CurPly.
    DrawMoveArrow(Game.Boards[Game.CurPly], move, IsEven(Game.CurPly), true, QColor(0x80, 0x80, 0x80));
    FormPaint();  // a pass changes no square: only this shows its mark
    // CurPly advances only here, after the log line, arrow and score used its old value.
    Game.CurPly = ply;
    Game.LastPly = ply;
    ShowGameIndex();
    // The memo's text as is, so that putting it back restores the log exactly.
    Game.GameText[ply] = ui->mGame->toPlainText();
    RefreshVisibleGraph();
    // Filling the last ply ends the game right after it is recorded.
    if (ply == kMaxPly)
        GameOver(QStringLiteral("*"), rsgamerecordfull());
}

void TfmMain::ApplyEngineMove(const QString &move)
{
    Engine.Thinking = false;
    int32_t fromRow = 0, fromColumn = 0, toRow = 0, toColumn = 0;
    const bool pass = IsPass(move);
    // A move that is not a pass must be four characters that read as two squares. Otherwise
    // nothing is applied, and Thinking is already false.
    if (!pass && (move.size() != 4 || !ReadMoveSquares(move, fromRow, fromColumn, toRow, toColumn))) {
        LogLine(QStringLiteral("not a move: ") + move);
        return;
    }
    if (Game.CurPly >= kMaxPly) {
        LogLine(QStringLiteral("game record full: move not applied ") + move);
        return;
    }
    // The reply is cached under the position it answers, before CurPly moves on.
    if (BestMoves)
        BestMoves->StoreEngineReply(TBestMoveCache::PositionKey(Game.Boards[Game.CurPly], IsEven(Game.CurPly)),
                                    Game.CurPly, Engine.ThinkRes.Depth, Engine.ThinkRes.Score, move);
    LogLine(QStringLiteral("applying move ") + move);
    TBoard &board = Game.Boards[Game.CurPly];
    TBoard &next = Game.Boards[Game.CurPly + 1];
    if (pass) {
        PlaySoundEffect(sePass);
        SetStatus(1, Game.HumanIsCho ? rshanpassed() : rschopassed());
        next = board;
    } else {
        PlaySoundEffect(seMove);
        // The piece is read before any change. Only next gets the move; board stays the previous
        // ply's position.
        const int32_t piece = board.at(fromRow, fromColumn);
        RestoreSquare(fromRow, fromColumn);
        RestoreSquare(toRow, toColumn);
        DrawPiece(toRow, toColumn, piece, true);
        next = board;
        next.set(fromRow, fromColumn, pcEmpty);
        next.set(toRow, toColumn, piece);
    }
    // Both AddMoveToGame and CheckGameEnd read Engine.ThinkRes, so it is cleared only after them.
    AddMoveToGame(move);
    UpdateGameInfo();
    UpdateControls();
    ui->bvBoard->update();
    CheckGameEnd();
    // With Depth at 0, a later ply without a thinking line scores 0 and adds no comment.
    Engine.ThinkRes.Depth = 0;
}

void TfmMain::CheckGameEnd()
{
    if (EndIfSuccessivePasses())
        return;
    const int32_t last = Game.LastPly;
    const TThinkRes &thinkRes = Engine.ThinkRes;
    const bool engineScored = thinkRes.Depth > 0;
    // A last ply that is a pass with an exact score of 0 counts as a draw. It must come after
    // FirstPly, so that the leading pass at ply 1 never triggers this.
    if (last > Game.FirstPly && IsPass(Game.Moves[last]) && engineScored && thinkRes.Score == 0) {
        GameOver(QStringLiteral("1/2-1/2"), rsdrawbybigjangrepetition());
    } else if (engineScored && thinkRes.Score > kMateScore) {
        if (thinkRes.Score == kMateScore + 1)
            GameOver(Game.HumanIsCho ? QStringLiteral("0-1") : QStringLiteral("1-0"), rsenginewins());
        else
            SetStatus(0, rsmateindmoves().replace(QLatin1String("%d"), QString::number(thinkRes.Score - kMateScore)));
    } else if (engineScored && thinkRes.Score < -kMateScore) {
        SetStatus(0, rsmatedindmoves().replace(QLatin1String("%d"), QString::number(-kMateScore - thinkRes.Score)));
    }
}

// Two passes in a row end the game: by the material under the piece-counting
// rules, else drawn. The leading pass of a game that Han starts counts.
bool TfmMain::EndIfSuccessivePasses()
{
    const int32_t last = Game.LastPly;
    // Ends the game only when both of the last two plies are passes. For example, with FirstPly 1
    // and a pass at ply 1, a pass at ply 2 ends the game.
    if (last <= Game.FirstPly || last < 2 || !IsPass(Game.Moves[last]) || !IsPass(Game.Moves[last - 1]))
        return false;
    if (IsPieceCountingRule(Game.Variant))
        EndByPointCount();
    else
        GameOver(QStringLiteral("1/2-1/2"), rsdrawbysuccessivepass());
    return true;
}

// The program ends the game while the engine may be searching (the user's
// pass that follows a pass set it thinking): "result" stops it.
void TfmMain::TellEngineGameOver(const QString &result, const QString &reason)
{
    // The result command is sent only when the engine is marked as thinking.
    if (Engine.Thinking)
        SendCommand(Engine, QStringLiteral("result %1 {%2}").arg(result, reason));
}

void TfmMain::GameOver(const QString &result, const QString &reason)
{
    // A second call after the game has ended does nothing.
    if (Game.Mode != gmPlaying && Game.Mode != gmAnalysis)
        return;
    // In analysis the engine is told to exit; in play it is only told the result.
    if (Game.Mode == gmAnalysis)
        SendCommand(Engine, QStringLiteral("exit"));
    else
        TellEngineGameOver(result, reason);
    Game.Mode = gmGameOver;
    SetStatus(0, rsgameover());
    Engine.Thinking = false;
    PlaySoundEffect(seGameOver);
    UpdateGameInfo();
    UpdateControls();
    LogLine(QStringLiteral("Result is ") + result + QStringLiteral(" for ") + reason);
    ui->mGame->appendPlainText(QString());
    ui->mGame->appendPlainText(QStringLiteral("[Result \"%1\"] {%2}").arg(result, reason));
    // Shown modally from inside the engine-line handling: the listener holds
    // back later lines until the window is closed.
    if (result == QLatin1String("*")) {
        // "*" marks an unfinished game and gets a plain message. Any other result goes to the
        // winner dialog, when one exists.
        ShowTabokMessage(this, QMessageBox::NoIcon, rsgameisunfinished());
    } else if (fmGameOver) {
        fmGameOver->ShowWinner(result);
    }
}

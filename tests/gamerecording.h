// Games played by the main window against the real engine, for the PGN tests
// and the sample generator. The engine moves first; the human side answers
// each engine move with the reply the engine expects (the second move of its
// principal variation), made as a drop of the lifted piece is.
#pragma once

#include "main/ubestmovecache.h"
#include "main/uenginewatch.h"
#include "main/umain.h"
#include "mainwindowtesting.h"
#include "testing.h"
#include "ui_umain.h"

namespace testing {

constexpr int32_t kRecordingDepth = 2;
// The human side thinks this long before each reply, as a person would. (After
// a search started by "go" the engine may say its move without taking it into
// its board; the program then tells it the position, so a quicker reply would
// do as well.)
constexpr int kHumanThinkMs = 300;

// A fresh game from fen as Edit Setup starts one (Cho's leading pass when Han
// begins), the engine at a low depth playing the side to move; then Begin.
// The best-move cache is closed for good.
inline bool BeginRecordedGame(TfmMain &main, const QString &fen, const QString &variant,
                              int32_t depth = kRecordingDepth)
{
    TFEN start;
    if (!main.Engine.Connected || !ParseFEN(fen, start))
        return false;
    main.Settings.AutoRotate = false;
    // Without the best-move cache every engine move comes with its own line.
    main.BestMoves.reset();
    main.ResetGameState(true);
    TGame &game = main.Game;
    if (start.SideToMove == sideHan) {
        main.Engine.ForceMode = true;
        game.FirstPly = game.CurPly = game.LastPly = 1;
    }
    game.HumanIsCho = start.SideToMove == sideHan;
    game.TimerMinutes = 10;
    game.ChoClock = game.HanClock = game.TimerMinutes * 6000;
    game.Variant = variant;
    game.StartFEN = fen;
    main.ShowGameIndex();
    main.SetPositionFromFEN(fen);
    main.Engine.MemoryMB = 16;
    main.Engine.Cores = 1;
    main.Engine.SearchDepth = depth;
    main.UpdateControls();
    main.EngineNewGame(main.Engine, game);
    if (!WaitFor([&] { return main.findChild<TEngineWatch *>()->NewGameAnswered(); }))
        return false;
    main.miBeginGameClick();
    return game.Mode == gmPlaying && main.Engine.Thinking;
}

// The human's move as a drop of the piece on its from-square; a pass as Pass.
inline bool PlayHumanMove(TfmMain &main, const QString &move)
{
    if (move == QLatin1String(kPassMove)) {
        TQuestionAnswer passAnyway(QMessageBox::Yes);
        main.miCmdPassClick();
        return main.Engine.PassPending;
    }
    int32_t fromRow, fromColumn, toRow, toColumn;
    if (!ReadMoveSquares(move, fromRow, fromColumn, toRow, toColumn))
        return false;
    main.LiftedPiece = main.Game.Boards[main.Game.CurPly].at(fromRow, fromColumn);
    main.LiftedRow = fromRow;
    main.LiftedCol = fromColumn;
    main.PlayUserMove(toRow, toColumn, move);
    return true;
}

// Plays on until the game ends or `plies` more plies are recorded. Returns
// an empty text, else why the game could not go on.
inline QString LetEnginePlay(TfmMain &main, int32_t plies)
{
    TGame &game = main.Game;
    const int32_t lastPly = game.LastPly + plies;
    while (game.Mode == gmPlaying && game.LastPly < lastPly) {
        const int32_t before = game.LastPly;
        if (!main.Engine.Thinking) {
            const QString pv = main.Engine.ThinkRes.PV.simplified();
            const QStringList line = pv.split(QLatin1Char(' '));
            if (line.size() < 2 || line.first() != game.Moves[game.LastPly])
                return QStringLiteral("no reply after %1 in the line \"%2\"").arg(game.Moves[game.LastPly], pv);
            QTest::qWait(kHumanThinkMs);
            if (!PlayHumanMove(main, line.at(1)))
                return QStringLiteral("the reply %1 cannot be played").arg(line.at(1));
        }
        if (!WaitFor([&] { return game.Mode != gmPlaying || (game.LastPly > before && !main.Engine.Thinking); },
                     120000))
            return QStringLiteral("the engine does not answer:\n") + ProtocolLines(main).mid(std::max<qsizetype>(0, ProtocolLines(main).size() - 12)).join(QLatin1Char('\n'));
    }
    return {};
}

}  // namespace testing

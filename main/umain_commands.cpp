// The game commands of the Game menu and its buttons, Eval Graph, About and
// Rotate 180°.
#include "umain.h"

#include "dialogs/uabout.h"
#include "dialogs/uevalgraph.h"
#include "dialogs/umakesetup.h"
#include "dialogs/uselectsetup.h"
#include "main/uenginewatch.h"
#include "sound/usound.h"
#include "ui_umain.h"

namespace {

void LeaveAnalysis(TfmMain &main)
{
    if (main.Game.Mode != gmAnalysis)
        return;
    main.ui->mLogAnal->clear();
    main.ui->mLogAnal->hide();
    main.SendCommand(main.Engine, QStringLiteral("exit"));
}

void SetClocks(TGame &game)
{
    game.ChoClock = game.TimerMinutes * 6000;
    game.HanClock = game.ChoClock;
}

// The rule, memory, cores and depth of a new game; they hold until the next.
void ApplyGameOptions(TfmMain &main, const TGameOptions &options)
{
    main.Game.Variant = options.VariantName;
    main.ui->pnVariant->setText(RuleText(options.VariantIndex));
    main.Engine.MemoryMB = MemoryIndexToMB(options.MemoryIndex);
    main.Engine.Cores = options.Cores;
    main.Engine.SearchDepth = options.SearchDepth;
}

// Under the counting rules a pass while behind in material needs a Yes.
bool PassConfirmed(TfmMain &main)
{
    const TGame &game = main.Game;
    if (!IsPieceCountingRule(game.Variant))
        return true;
    const double cho = main.ChoMaterial(game.Boards[game.LastPly]);
    const double han = main.HanMaterial(game.Boards[game.LastPly]);
    const bool behind = game.HumanIsCho ? cho < han : han < cho;
    return !behind || main.AskYesNo(TfmMain::tr("Your score is less than opponent's score. pass anyway?"));
}
}  // namespace

void TfmMain::ShowGameIndex()
{
    ui->laGameIndex->setText(QStringLiteral("%1/%2").arg(Game.CurPly).arg(Game.LastPly));
}

void TfmMain::RefreshVisibleGraph()
{
    if (fmEvalGraph && fmEvalGraph->isVisible())
        fmEvalGraph->UpdateGraph(GraphScoresOf(Game, Pgn));
}

void TfmMain::SetPositionFromFEN(const QString &fen)
{
    TFEN parsed;
    if (!ParseFEN(fen, parsed))
        return;
    Game.Boards[Game.CurPly] = parsed.Board;
    DrawBoard(parsed.Board);
    ui->bvBoard->update();
    UpdateGameInfo();
}

void TfmMain::miSetupClick()
{
    if (!Engine.Connected || !fmSelectSetup)
        return;
    fmSelectSetup->SetDefaults(Settings);
    fmSelectSetup->SetPictures(TBoardPictures::From(BoardPicture, PiecePictures, SquareSize));
    if (fmSelectSetup->exec() == QDialog::Rejected)
        return;
    LeaveAnalysis(*this);
    PlaySoundEffect(seReady);
    ResetGameState(true);
    const TGameOptions options = fmSelectSetup->Options();
    Game.TimerMinutes = TimerIndexToMinutes(options.MinutesIndex);
    SetClocks(Game);
    Game.HumanIsCho = fmSelectSetup->UserPlays() == 0;
    Game.BoardUpright = Game.HumanIsCho;
    ShowGameIndex();
    Game.StartFEN = fmSelectSetup->ChosenFEN();
    SetPositionFromFEN(Game.StartFEN);
    UpdateControls();
    ApplyGameOptions(*this, options);
    EngineNewGame(Engine, Game);
    RefreshVisibleGraph();
}

void TfmMain::miEditSetupClick()
{
    if (!Engine.Connected || !fmMakeSetup)
        return;
    fmMakeSetup->SetDefaults(Settings);
    fmMakeSetup->SetBoardUpright(Game.BoardUpright);
    if (Game.Mode == gmReplay)
        fmMakeSetup->LoadPosition(Pgn.Boards[Pgn.CurIndex], IsEven(Pgn.CurIndex));
    else
        fmMakeSetup->LoadPosition(Game.Boards[Game.CurPly], IsEven(Game.CurPly));
    fmMakeSetup->BuildBaseImage(TBoardPictures::From(EditorBoardPicture, PiecePictures, EditorSquareSize, 16));
    if (fmMakeSetup->exec() == QDialog::Rejected)
        return;
    LeaveAnalysis(*this);
    PlaySoundEffect(seReady);
    ResetGameState(true);
    const TGameOptions options = fmMakeSetup->Options();
    Game.TimerMinutes = TimerIndexToMinutes(options.MinutesIndex);
    SetClocks(Game);
    Game.HumanIsCho = fmMakeSetup->UserPlays() == 0;
    Game.BoardUpright = fmMakeSetup->BoardUpright();
    if (fmMakeSetup->NextTurn() != 0) {
        // Han begins: the record starts with Cho's pass and the engine waits.
        Engine.ForceMode = true;
        Game.FirstPly = Game.CurPly = Game.LastPly = 1;
    }
    ShowGameIndex();
    Game.StartFEN = fmMakeSetup->FEN();
    SetPositionFromFEN(Game.StartFEN);
    UpdateControls();
    ApplyGameOptions(*this, options);
    EngineNewGame(Engine, Game);
    RefreshVisibleGraph();
}

void TfmMain::miBeginGameClick()
{
    if (!Engine.Connected || Game.Mode != gmSetup)
        return;
    PlaySoundEffect(seBegin);
    Game.Mode = gmPlaying;
    if (!IsHumanToMove(Game, Game.LastPly))
        EngineTurn();
    UpdateGameInfo();
    UpdateControls();
}

void TfmMain::miAnalyzeClick()
{
    if (!Engine.Connected || Game.Mode != gmSetup)
        return;
    Game.HumanIsCho = IsEven(Game.LastPly) != 0;
    PlaySoundEffect(seBegin);
    Game.Mode = gmAnalysis;
    Engine.Thinking = true;
    Engine.ThinkRes.Depth = 0;
    Engine.ForceMode = false;
    // The engine announces no new search in XBoard mode, so the analysis log
    // is opened here rather than waiting for an "info string" line.
    ui->mLogAnal->clear();
    ui->mLogAnal->show();
    SendCommand(Engine, QStringLiteral("analyze"));
    UpdateGameInfo();
    UpdateControls();
}

void TfmMain::miCmdPassClick()
{
    const bool mayPass = (Game.Mode == gmPlaying && !Engine.Thinking) || Game.Mode == gmAnalysis;
    if (Engine.PassPending || !mayPass || Game.CurPly != Game.LastPly || !PassConfirmed(*this))
        return;
    Engine.PassPending = true;
    SendUserMove(EngineClock(), HumanClock(), QLatin1String(kPassMove));
    // SendUserMove follows the pass with a ping; "go" (in force mode) and the
    // record of the pass wait for the engine's verdict.
}

void TfmMain::miCmdMoveNowClick()
{
    if (Game.Mode == gmPlaying && Engine.Thinking)
        SendCommand(Engine, QStringLiteral("?"));
}

void TfmMain::miSwitchPlayersClick()
{
    if (Game.Mode != gmPlaying || Game.CurPly < Game.LastPly || !IsHumanToMove(Game, Game.CurPly) ||
        Engine.PassPending)
        return;
    Game.HumanIsCho = !Game.HumanIsCho;
    if (Settings.AutoRotate)
        miRotate180Click();
    EngineTurn();
    UpdateGameInfo();
    UpdateControls();
}

void TfmMain::miBackHereClick()
{
    const bool playing = Game.Mode == gmPlaying;
    if ((!playing && Game.Mode != gmAnalysis) || Game.CurPly >= Game.LastPly || Engine.PassPending)
        return;
    if (playing && (Engine.Thinking || !IsHumanToMove(Game, Game.CurPly)))
        return;
    PlaySoundEffect(seReady);
    TakeEngineBackToShownPly();
    ShowGameIndex();
    if (Game.Mode == gmAnalysis) {
        // The analysis shows the engine's lines again once this is answered.
        EngineWatch->PositionSent(SendPing());
        Game.HumanIsCho = IsEven(Game.LastPly) != 0;
        ClearAnalysisLines();
    }
    UpdateControls();
}

void TfmMain::miResetGameClick()
{
    if (!Engine.Connected || !AskYesNo(tr("Do you really want to reset this game?")))
        return;
    PlaySoundEffect(seReady);
    const bool hanBegan = Game.FirstPly == 1;
    ResetGameState(false);
    SetClocks(Game);
    if (hanBegan) {
        // As at the first start of such a game: Cho's pass at ply 1, engine waiting.
        Engine.ForceMode = true;
        Game.FirstPly = Game.CurPly = Game.LastPly = 1;
    }
    ShowGameIndex();
    SetPositionFromFEN(Game.StartFEN);
    UpdateControls();
    EngineNewGame(Engine, Game);
}

void TfmMain::miRotate180Click()
{
    Game.BoardUpright = !Game.BoardUpright;
    if (Game.Mode == gmReplay) {
        ShowReplayPosition(Pgn.CurIndex);
    } else {
        RedrawLiveBoard();
    }
    FormPaint();
}

void TfmMain::miEvalGraphClick()
{
    if (!fmEvalGraph)
        return;
    fmEvalGraph->UpdateGraph(GraphScoresOf(Game, Pgn));
    if (fmEvalGraph->isVisible())
        return;
    fmEvalGraph->PlaceNextTo(*this);
    GraphLastTop = y();
    GraphLastLeft = x();
}

void TfmMain::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    FormChangeBounds();
}

// An open graph window keeps its place relative to the main window, shown as
// far within the screen as it goes; a change of the main window's size does
// not touch it.
void TfmMain::FormChangeBounds()
{
    if (!fmEvalGraph || !fmEvalGraph->isVisible())
        return;
    const int32_t dy = y() - GraphLastTop;
    const int32_t dx = x() - GraphLastLeft;
    fmEvalGraph->MoveBy(dx, dy);
    GraphLastTop = y();
    GraphLastLeft = x();
}

// The about box comes with the dialog windows.
void TfmMain::miAboutClick()
{
    if (fmAbout)
        fmAbout->exec();
}

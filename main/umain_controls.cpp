#include "umain.h"

#include "ui_umain.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {
// Minutes and seconds of a clock in centiseconds; C++ division truncates
// toward zero, so a negative clock reads the same way as a positive one.
QString FormatClock(int32_t centiseconds)
{
    const int32_t seconds = centiseconds / 100;
    return QString::asprintf("%d:%.2d", seconds / 60, seconds % 60);
}

// Material values of the pieces by kind, general first (piece code minus
// the side's base); Cho's general counts nothing, Han's 1.5.
constexpr double kChoValues[] = {0, 13, 7, 5, 3, 3, 2};
constexpr double kHanValues[] = {1.5, 13, 7, 5, 3, 3, 2};

double Material(const TBoard &board, int32_t firstCode, const double (&values)[7])
{
    double sum = 0;
    for (int32_t code : board.squares)
        if (code >= firstCode && code < firstCode + 7)
            sum += values[code - firstCode];
    return sum;
}

// A panel's background and the text colour that its labels inherit; an
// invalid colour gives the panel back its default look.
void PaintPanel(QWidget *panel, const QColor &background, const QColor &text)
{
    if (!background.isValid()) {
        panel->setPalette(QPalette());
        return;
    }
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    panel->setPalette(palette);
}
}  // namespace

// The counters of the live game and of a replayed record read up to
// "1000/1000" whole: the buttons beside them take no more room than their
// texts need, in whatever language they are.
void TfmMain::FitNavigationRow()
{
    for (QPushButton *button : {ui->bnPrevMove, ui->bnNextMove, ui->bnBackHere, ui->bnFirst, ui->bnPrev,
                                ui->bnNext, ui->bnLast})
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
    const QString widest = QStringLiteral("%1/%1").arg(kMaxPly);
    for (QLabel *counter : {ui->laGameIndex, ui->laIndex})
        counter->setMinimumWidth(counter->fontMetrics().horizontalAdvance(widest) + 4);
    // The panel widens where the buttons need more than its own width.
    const int32_t rowsWidth = std::max(ui->pnButtons->minimumSizeHint().width(), ui->pnReplay->minimumSizeHint().width());
    ui->pnControl->setMinimumWidth(std::max(ui->pnControl->minimumWidth(), rowsWidth));
}

void TfmMain::UpdateControls()
{
    const int32_t mode = Game.Mode;
    if (mode < gmSetup || mode > gmAnalysis)
        return;
    const bool setup = mode == gmSetup;
    const bool analysis = mode == gmAnalysis;
    const bool thinking = mode == gmPlaying && Engine.Thinking;
    const bool waiting = mode == gmPlaying && !Engine.Thinking;  // a game, the engine not thinking
    const bool atLast = Game.CurPly == Game.LastPly;
    const bool beforeLast = Game.CurPly < Game.LastPly;
    const bool afterFirst = Game.CurPly > Game.FirstPly;

    ui->miBeginGame->setEnabled(setup);
    ui->miAnalyze->setEnabled(setup);
    ui->miCmdPass->setEnabled((waiting && atLast) || analysis);
    ui->miPrevMove->setEnabled((waiting || analysis) && afterFirst);
    ui->miNextMove->setEnabled((waiting || analysis) && beforeLast);
    ui->miBackHere->setEnabled((waiting && beforeLast && IsHumanToMove(Game, Game.CurPly)) || (analysis && beforeLast));
    ui->miResetGame->setEnabled(waiting);
    ui->miSwitchPlayers->setEnabled(waiting && atLast);
    ui->miCmdMoveNow->setEnabled(thinking);
    ui->miSavePGN->setEnabled(mode == gmPlaying || mode == gmGameOver || analysis);
    ui->miLoadPGN->setEnabled(true);
    ui->pnReplay->setVisible(mode == gmReplay);

    const bool clockRuns = mode == gmPlaying || analysis;
    // A piece in hand goes back when the game leaves play: its drop sends nothing.
    if (!clockRuns)
        DropLiftedPiece();
    if (clockRuns && !timerGame->isActive())
        timerGame->start();
    else if (!clockRuns && timerGame->isActive())
        timerGame->stop();
}

void TfmMain::UpdateGameInfo()
{
    const QString engineName = QStringLiteral("Fairy-Stockfish");
    ui->laChoPlayer->setText(Game.HumanIsCho ? Settings.PlayerName : engineName);
    ui->laHanPlayer->setText(Game.HumanIsCho ? engineName : Settings.PlayerName);

    const TBoard &latest = Game.Boards[std::clamp(Game.LastPly, 0, kMaxPly)];
    ui->laChoClock->setText(FormatClock(Game.ChoClock));
    ui->laChoScore->setText(MaterialText(ChoMaterial(latest)));
    ui->laHanClock->setText(FormatClock(Game.HanClock));
    ui->laHanScore->setText(MaterialText(HanMaterial(latest)));

    const bool running = Game.Mode == gmPlaying || Game.Mode == gmAnalysis;
    PaintPanel(ui->pnVariant, running ? QColor(255, 255, 0) : QColor(), Qt::black);

    const bool choToMove = IsEven(Game.LastPly) != 0;
    if (running) {
        MarkSideToMove(choToMove ? sideCho : sideHan);
        if (choToMove)
            SetStatus(0, Game.HumanIsCho ? tr("Cho to move") : tr("Cho is thinking ..."));
        else
            SetStatus(0, Game.HumanIsCho ? tr("Han is thinking ...") : tr("Han to move"));
    } else if (Game.Mode == gmSetup) {
        MarkSideToMove(choToMove ? sideCho : sideHan);
        SetStatus(0, tr("Click [begin] to play"));
    } else {
        MarkSideToMove(2);
    }
}

void TfmMain::ResetGameState(bool SetUpright)
{
    Engine.ThinkRes.Depth = 0;
    Engine.Thinking = false;
    Engine.PassPending = false;
    Engine.ForceMode = false;
    Game.HumanIsCho = true;
    if (SetUpright)
        Game.BoardUpright = true;
    Game.Mode = gmSetup;
    Game.ChoClock = Game.HanClock = TimerIndexToMinutes(Settings.TimerIndex) * 6000;
    Game.FirstPly = Game.CurPly = Game.LastPly = 0;
    Game.PvMove.clear();
    LiftedPiece = 0;
    if (!Highlights.isEmpty())
        Highlights.clear();
    if (ui->pcLog->currentWidget() != ui->tsGame)
        ui->pcLog->setCurrentWidget(ui->tsGame);
}

double TfmMain::ChoMaterial(TBoard board) const { return Material(board, pcChoGeneral, kChoValues); }

double TfmMain::HanMaterial(TBoard board) const { return Material(board, pcHanGeneral, kHanValues); }

void TfmMain::MarkSideToMove(int32_t side)
{
    PaintPanel(ui->pnCho, side == sideCho ? QColor(0, 0, 255) : QColor(), Qt::white);
    PaintPanel(ui->pnHan, side == sideHan ? QColor(255, 0, 0) : QColor(), Qt::white);
    ui->pnCho->repaint();
    ui->pnHan->repaint();
}

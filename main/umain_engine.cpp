#include "umain.h"

#include "main/uengineprocess.h"
#include "main/uenginewatch.h"
#include "sound/usound.h"
#include "ui_umain.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <algorithm>
#include <limits>

namespace {
QString rstabokjanggifors() { return QCoreApplication::translate("TfmMain", "Tabok Janggi for \"%s\""); }

// A number of a thinking line; values beyond 32 bits (node counts of a long
// analysis) are clamped rather than failing the line.
bool ToInt32Clamped(const QString &text, int32_t &value)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    if (digits.isEmpty() || digits.size() > 18)
        return false;
    bool ok = false;
    const qlonglong number = digits.toLongLong(&ok);
    if (!ok || !digits.at(0).isDigit())
        return false;
    const qlonglong limit = std::numeric_limits<int32_t>::max();
    value = static_cast<int32_t>(std::min(number, limit) * (negative ? -1 : 1));
    return true;
}
}  // namespace

void TfmMain::SendCommand(const TEngine &engine, const QString &command)
{
    if (!engine.Connected)
        return;
    // A line break would split one command into two: only the first line is sent.
    const QString line = command.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
    LogLine(QStringLiteral("> ") + line);
    ProcessWriteLine(engine.Process, line);
    if (line == QLatin1String("go"))
        EngineReplyFollowsGo = true;
}

void TfmMain::EngineNewGame(TEngine &engine, TGame &game)
{
    if (!engine.Connected)
        return;
    ClearProtocolLog();
    SendCommand(engine, QStringLiteral("memory %1").arg(engine.MemoryMB));
    SendCommand(engine, QStringLiteral("cores %1").arg(engine.Cores));
    SendCommand(engine, QStringLiteral("new"));
    SendCommand(engine, QStringLiteral("variant ") + game.Variant);
    SendCommand(engine, QStringLiteral("level 40 %1 0").arg(game.TimerMinutes));
    SendCommand(engine, QStringLiteral("sd %1").arg(engine.SearchDepth));
    SendCommand(engine, QStringLiteral("easy"));
    if (engine.ForceMode)
        SendCommand(engine, QStringLiteral("force"));
    if (!game.StartFEN.isEmpty())
        SendCommand(engine, QStringLiteral("setboard ") + game.StartFEN);
    // Nothing asked before this game is still awaited.
    EngineWatch->Clear();
    EngineReplyFollowsGo = false;
    EngineHistoryPly = game.FirstPly;
    EngineWatch->NewGameSent(engine.PingNo);
    SendCommand(engine, QStringLiteral("ping %1").arg(engine.PingNo++));
    WriteGameHeader(engine, game);
}

void TfmMain::SendUserMove(int32_t engineClock, int32_t userClock, const QString &move)
{
    SendCommand(Engine, QStringLiteral("time %1").arg(engineClock));
    SendCommand(Engine, QStringLiteral("otim %1").arg(userClock));
    SendCommand(Engine, QStringLiteral("usermove ") + move);
    const bool pass = Engine.PassPending && move == QLatin1String(kPassMove);
    SentMovePly = move == QLatin1String(kPassMove) ? -1 : Game.CurPly;
    SentMoveCached = false;
    // The engine says nothing when it takes a pass, and an analysing engine
    // may still report on the position before: its answer to a ping tells.
    if (pass || Game.Mode == gmAnalysis) {
        const int32_t ping = SendPing();
        if (pass)
            PassPing = ping;
        if (Game.Mode == gmAnalysis)
            EngineWatch->PositionSent(ping);
    }
    if (Game.Mode == gmAnalysis && !pass)
        Game.HumanIsCho = !Game.HumanIsCho;
    if (Game.Mode == gmAnalysis)
        ClearAnalysisLines();
    if (!Engine.PassPending)
        PlaySoundEffect(seMove);
}

int32_t TfmMain::SendPing()
{
    const int32_t ping = Engine.PingNo++;
    SendCommand(Engine, QStringLiteral("ping %1").arg(ping));
    return ping;
}

bool TfmMain::ThinkingIsCurrent() const
{
    return EngineWatch->NewGameAnswered() && EngineWatch->PositionAnswered();
}

bool TfmMain::IsStaleThinkingLine(const QString &line) const
{
    return !ThinkingIsCurrent() && reThinking.match(line).hasMatch();
}

void TfmMain::EngineTurn()
{
    Engine.Thinking = true;
    Engine.ThinkRes.Depth = 0;
    Engine.ForceMode = false;
    SendCommand(Engine, QStringLiteral("go"));
}

void TfmMain::ProcessEngineLine(const QString &line)
{
    if (const QRegularExpressionMatch m = reThinking.match(line); m.hasMatch()) {
        // A search of the game or position before may still be reporting:
        // its scores are not this position's.
        if (!ThinkingIsCurrent())
            return;
        std::array<int32_t, 7> numbers{};
        for (int group = 1; group <= 7; ++group)
            if (!ToInt32Clamped(m.captured(group), numbers[group - 1]))
                return;
        if (Engine.PassPending && Game.Mode != gmAnalysis)
            AcceptPass();
        ShowThinking(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], numbers[6],
                     m.captured(8));
    } else if (const QRegularExpressionMatch m = reMove.match(line); m.hasMatch()) {
        HandleMoveLine(m.captured(1).toLower());
    } else if (const QRegularExpressionMatch m = reHighlight.match(line); m.hasMatch()) {
        ProcessHighlight(m.captured(1));
    } else if (const QRegularExpressionMatch m = reResult.match(line); m.hasMatch()) {
        HandleResultLine(m.captured(1), m.captured(2));
    } else if (line.startsWith(QLatin1String("info string "))) {
        HandleInfoString();
    } else if (line.startsWith(QLatin1String("Illegal move: "))) {
        HandleIllegalMove(line);
    } else if (line.startsWith(QLatin1String("feature "))) {
        ProcessFeatures(line);
    } else if (int32_t number = 0; ReadPong(line, number)) {
        HandlePong(number);
    }
}

void TfmMain::HandleMoveLine(const QString &move)
{
    if (!EngineWatch->NewGameAnswered()) {
        LogLine(QStringLiteral("ignoring move of the game before ") + move);
        return;
    }
    if (Engine.PassPending)
        AcceptPass();
    QString reason;
    if (!EngineMayMove(move, reason)) {
        LogLine(QStringLiteral("ignoring move ") + move + QStringLiteral(": ") + reason);
        return;
    }
    const int32_t before = Game.LastPly;
    ApplyEngineMove(move);
    if (Game.LastPly > before)
        KeepEngineBoardInStep();
}

void TfmMain::HandleResultLine(const QString &result, const QString &reason)
{
    if (!EngineWatch->NewGameAnswered()) {
        LogLine(QStringLiteral("ignoring result of the game before ") + result);
        return;
    }
    // The engine has ended the game itself: it is not searching, and is not
    // told so again.
    Engine.Thinking = false;
    // A result in answer to the user's pass: the engine has taken the pass.
    if (Engine.PassPending)
        RecordAcceptedPass(false);
    GameOver(result, reason);
}

void TfmMain::ClearAnalysisLines()
{
    Game.PvMove.clear();
    ui->mLogAnal->clear();
}

void TfmMain::HandleInfoString()
{
    if (Game.Mode == gmAnalysis) {
        ClearAnalysisLines();
        if (ui->mLogAnal->isHidden())
            ui->mLogAnal->show();
    }
    if (Engine.PassPending)
        AcceptPass();
}

void TfmMain::HandlePong(int32_t number)
{
    // A late answer to a new game's ping ends the notice that the engine is silent.
    const bool wasSilent = EngineWatch->NoAnswer();
    if (EngineWatch->Pong(number) && wasSilent) {
        LogLine(QStringLiteral("The engine answers again."));
        UpdateGameInfo();
    }
    if (Engine.PassPending && PassPing != 0 && number >= PassPing)
        AcceptPass();
}

void TfmMain::AcceptPass()
{
    // A pass made in force mode starts the engine only now that it has been taken.
    if (RecordAcceptedPass(true) && Engine.ForceMode && Game.Mode == gmPlaying)
        EngineTurn();
}

bool TfmMain::RecordAcceptedPass(bool engineSearches)
{
    Engine.PassPending = false;
    PassPing = 0;
    if (Game.CurPly >= kMaxPly) {
        LogLine(QStringLiteral("game record full: pass not recorded"));
        return false;
    }
    PlaySoundEffect(sePass);
    Highlights.clear();
    Engine.Thinking = engineSearches;
    Engine.ThinkRes.Depth = 0;
    Game.Boards[Game.CurPly + 1] = Game.Boards[Game.CurPly];
    AddMoveToGame(QLatin1String(kPassMove));
    // In analysis the user moves both sides: the pass hands the move to the other one.
    if (Game.Mode == gmAnalysis)
        Game.HumanIsCho = !Game.HumanIsCho;
    UpdateGameInfo();
    UpdateControls();
    // The engine may not know of a pass of its own just before (its board is
    // set anew after each reply to "go"): the program judges two passes itself.
    return !EndIfSuccessivePasses();
}

void TfmMain::ShowThinking(int32_t depth, int32_t score, int32_t time, int32_t nodes, int32_t selDepth,
                           int32_t nps, int32_t tbHits, const QString &pv)
{
    Engine.ThinkRes = TThinkRes{depth, score, time, nodes, selDepth, nps, tbHits, pv};
    const float pawns = static_cast<float>(score) / 100.0f;
    const QString display = QStringLiteral("%1 %2 %3").arg(depth).arg(FormatFixed(pawns, 2), pv);
    if (Game.Mode == gmAnalysis) {
        ui->mLogAnal->appendPlainText(display);
        ui->mLogAnal->verticalScrollBar()->setValue(ui->mLogAnal->verticalScrollBar()->maximum());
        const QString firstMove = pv.left(4);
        if (firstMove != Game.PvMove && Game.CurPly == Game.LastPly) {
            // Only the arrows change: a piece may be in the user's hand.
            Game.PvMove = firstMove;
            RedrawLiveArrows();
            FormPaint();
        }
    }
    SetStatus(1, display);
}

// An engine announces a dozen features a line; a line of endless pairs gets
// replies for its first ones only.
void TfmMain::ProcessFeatures(const QString &line)
{
    constexpr int kMostPairsPerLine = 64;
    QRegularExpressionMatchIterator pairs = reFeature.globalMatch(line);
    for (int pair = 0; pair < kMostPairsPerLine && pairs.hasNext(); ++pair) {
        const QRegularExpressionMatch match = pairs.next();
        const QString name = match.captured(1);
        if (name != QLatin1String("option"))
            SendCommand(Engine, QStringLiteral("accepted ") + name);
        if (name == QLatin1String("myname")) {
            const QString value = match.captured(2);
            Engine.Name = value.mid(1, value.size() - 2);
            setWindowTitle(rstabokjanggifors().replace(QLatin1String("%s"), Engine.Name));
        }
    }
}

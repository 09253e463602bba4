#include "umain.h"

#include "main/uengineprocess.h"
#include "sound/usound.h"
#include "ui_umain.h"

void TfmMain::SendCommand(const TEngine &engine, const QString &command)
{
    if (!engine.Connected)
        return;
    // A line break would split one command into two: only the first line is sent.
    const QString line = command.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
    LogLine(QStringLiteral("> ") + line);
    ProcessWriteLine(engine.Process, line);
}
void TfmMain::EngineNewGame(TEngine &engine, TGame &game) {}
void TfmMain::SendUserMove(int32_t engineClock, int32_t userClock, const QString &move)
{
    SendCommand(Engine, QStringLiteral("time %1").arg(engineClock));
    SendCommand(Engine, QStringLiteral("otim %1").arg(userClock));
    SendCommand(Engine, QStringLiteral("usermove ") + move);
    if (Game.Mode == gmAnalysis)
        Game.HumanIsCho = !Game.HumanIsCho;
    if (!Engine.PassPending)
        PlaySoundEffect(seMove);
}
void TfmMain::ProcessEngineLine(const QString &line) {}
void TfmMain::ShowThinking(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const QString &pv) {}
void TfmMain::ProcessFeatures(const QString &line) {}

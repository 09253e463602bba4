/*
 * Tracks the ping numbers sent after requests to the engine and matches each pong against them. A
 * new game's ping also starts a single-shot timer that sets noAnswer and calls OnNoAnswer if no
 * pong answers it in time.
 */
#include "uenginewatch.h"

bool ReadPong(const QString &line, int32_t &number)
{
    if (!line.startsWith(QLatin1String("pong ")))
        return false;
    bool ok = false;
    // For example, "pong 7" gives 7; text after the prefix that is not a number returns false.
    number = line.mid(5).trimmed().toInt(&ok);
    return ok;
}

TEngineWatch::TEngineWatch(QObject *parent) : QObject(parent)
{
    answerTimer.setSingleShot(true);
    connect(&answerTimer, &QTimer::timeout, this, &TEngineWatch::AnswerOverdue);
}

void TEngineWatch::Clear()
{
    answerTimer.stop();
    newGamePing = 0;
    positionPing = 0;
    noAnswer = false;
    liftPings.clear();
}

void TEngineWatch::NewGameSent(int32_t ping)
{
    newGamePing = ping;
    noAnswer = false;
    answerTimer.start(AnswerWaitMs);
}

void TEngineWatch::PositionSent(int32_t ping) { positionPing = ping; }

void TEngineWatch::LiftSent(int32_t ping) { liftPings << ping; }

bool TEngineWatch::SettlesLift(const QString &line) const
{
    int32_t number = 0;
    return ReadPong(line, number) && liftPings.contains(number);
}

bool TEngineWatch::Pong(int32_t number)
{
    liftPings.removeAll(number);
    // A pong answers every ping up to its number: while waiting for 5, pong 6 clears the wait and
    // pong 4 does not.
    if (positionPing != 0 && number >= positionPing)
        positionPing = 0;
    if (newGamePing == 0 || number < newGamePing)
        return false;
    newGamePing = 0;
    noAnswer = false;
    answerTimer.stop();
    return true;
}

void TEngineWatch::AnswerOverdue()
{
    // A pong that came just before the timeout has already cleared newGamePing, so the overdue
    // note is not sent.
    if (newGamePing == 0)
        return;
    noAnswer = true;
    if (OnNoAnswer)
        OnNoAnswer();
}

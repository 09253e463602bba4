// What the dialogue waits to hear from the engine: the answer to a new game's
// "ping", to the "ping" after a new position in analysis, and to "lift".
#pragma once

#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>

// Reads the number of a "pong" line.
bool ReadPong(const QString &line, int32_t &number);

class TEngineWatch : public QObject {
    Q_OBJECT
public:
    explicit TEngineWatch(QObject *parent = nullptr);

    // How long a new game's ping may go unanswered before the user is told.
    int AnswerWaitMs = 20000;
    // Called when that wait has run out.
    std::function<void()> OnNoAnswer;

    // Forgets every wait: a new game or a reset starts afresh.
    void Clear();

    // A new game ended with this ping: the engine's moves and results before
    // its answer belong to the game before.
    void NewGameSent(int32_t ping);
    bool NewGameAnswered() const { return newGamePing == 0; }
    // The answer is overdue.
    bool NoAnswer() const { return noAnswer; }

    // A new position went to the analysing engine, followed by this ping:
    // thinking lines before its answer are about the position before.
    void PositionSent(int32_t ping);
    bool PositionAnswered() const { return positionPing == 0; }

    // A "lift" was sent, followed by this ping.
    void LiftSent(int32_t ping);
    // The engine answers in order: a "highlight" answers the latest lift once
    // every earlier lift's ping has been answered. A lift answered with
    // anything else is settled by its ping all the same.
    bool HighlightIsForLatestLift() const { return liftPings.size() == 1; }
    int32_t OpenLifts() const { return static_cast<int32_t>(liftPings.size()); }

    // Whether a line is the answer to a lift's ping.
    bool SettlesLift(const QString &line) const;
    // A "pong" with its number; true when it answers the new game's ping.
    bool Pong(int32_t number);

private:
    void AnswerOverdue();

    QTimer answerTimer;
    int32_t newGamePing = 0;
    int32_t positionPing = 0;
    bool noAnswer = false;
    QList<int32_t> liftPings;
};

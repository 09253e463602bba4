// Hands the engine's output to the user-interface thread line by line.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QQueue>
#include <QStringList>

class QProcess;

// Receives each engine line, in order, one at a time.
class TEngineLineSink {
public:
    virtual ~TEngineLineSink() = default;
    virtual void HandleEngineLine(const QString &line) = 0;
    // The engine process has ended.
    virtual void HandleEngineEnded() = 0;
};

// Splits engine output into lines. Carriage returns and line feeds separate
// lines, leading blanks are dropped, empty lines vanish, and text after the
// last line break waits for the next read.
class TLineSplitter {
public:
    QStringList Split(const QByteArray &chunk);
    // Whatever is left when the engine ends, as a last line (or nothing).
    QStringList Flush();

private:
    QByteArray tail;
};

// Reads the engine's output as it arrives and passes every line to the sink.
// Lines arriving while a line is being handled (a modal dialog runs its own
// event loop) are queued and handed over after it, never re-entering the sink.
class TListener : public QObject {
    Q_OBJECT
public:
    TListener(QProcess *process, TEngineLineSink *sink, QObject *parent = nullptr);

    // Lines are handed over only while Mode is 1.
    int Mode = 0;

    void Start();
    // Detaches from the process: nothing is read or handed over afterwards.
    void Stop();

public slots:
    void SyncOutput();

private:
    void HandleFinished();
    void Deliver();

    QProcess *process;
    TEngineLineSink *sink;
    TLineSplitter splitter;
    QQueue<QString> pending;
    bool delivering = false;
    bool started = false;
    bool engineEnded = false;
    bool endReported = false;
};

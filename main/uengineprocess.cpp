/*
 * Wraps the engine's QProcess in free functions that take the pointer and tolerate null. Starting
 * waits up to 5000 ms, reading never waits, writing is skipped once the process has stopped, and
 * stopping closes the engine's input, waits, then kills it.
 */
#include "uengineprocess.h"

#include <QProcess>

bool ProcessStart(QProcess *&process, const QString &path)
{
    process = new QProcess;
    process->setProgram(path);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QIODevice::ReadWrite | QIODevice::Unbuffered);
    if (!process->waitForStarted(5000)) {
        delete process;
        process = nullptr;
        return false;
    }
    return true;
}

bool ProcessRunning(const QProcess *process)
{
    return process && process->state() == QProcess::Running;
}

QByteArray ProcessReadAvailable(QProcess *process)
{
    if (!process)
        return {};
    return process->readAllStandardOutput();
}

void ProcessWriteLine(QProcess *process, const QString &text)
{
    if (!ProcessRunning(process))
        return;
    process->write(text.toUtf8() + '\n');
}

void ProcessFlush(QProcess *process)
{
    constexpr int kFlushWaitMs = 1000;
    // Returns as soon as one 1000 ms wait passes with no bytes written, so a stalled engine holds
    // the caller for at most one wait at a time.
    while (ProcessRunning(process) && process->bytesToWrite() > 0)
        if (!process->waitForBytesWritten(kFlushWaitMs))
            return;
}

void ProcessStop(QProcess *&process)
{
    if (!process)
        return;
    // Disconnecting first keeps the output and finished signals from reaching listeners while the
    // process is torn down.
    process->disconnect();
    if (process->state() != QProcess::NotRunning) {
        process->closeWriteChannel();
        // Closing the write channel gives the engine end of input so it can quit by itself; after
        // 1000 ms it is killed and given another 1000 ms.
        if (!process->waitForFinished(1000)) {
            process->kill();
            process->waitForFinished(1000);
        }
    }
    delete process;
    process = nullptr;
}

/*
 * Turns the engine's output into lines and hands them to a sink. TLineSplitter keeps the bytes
 * after the last line break between reads, and TListener queues finished lines and delivers them
 * only while Mode is 1. Start hooks the process's output and finished signals and reads whatever
 * has already arrived; Stop cuts the link and drops the queue. When the process ends, its
 * unfinished last line is flushed, and the sink hears of the end once, after every queued line.
 */
#include "ulistener.h"

#include "uengineprocess.h"

#include <QProcess>

namespace {
QString TrimLeadingBlanks(QByteArrayView line)
{
    qsizetype start = 0;
    // Only spaces are removed from the front; tabs and trailing blanks stay.
    while (start < line.size() && line.at(start) == ' ')
        ++start;
    return QString::fromUtf8(line.sliced(start));
}
}  // namespace

// Only the bytes of this read are searched for line breaks: the unfinished
// tail was searched when it came, so a long line costs time in proportion to
// its length.
QStringList TLineSplitter::Split(const QByteArray &chunk)
{
    const qsizetype scanned = tail.size();
    tail += chunk;
    QStringList lines;
    qsizetype lineStart = 0;
    // Both CR and LF end a line, so a CRLF pair gives an empty line that the isEmpty check drops;
    // e.g. "a\r\nb" yields a and keeps b as the tail.
    for (qsizetype i = scanned; i < tail.size(); ++i) {
        const char ch = tail.at(i);
        if (ch != '\r' && ch != '\n')
            continue;
        const QString line = TrimLeadingBlanks(QByteArrayView(tail).sliced(lineStart, i - lineStart));
        if (!line.isEmpty())
            lines << line;
        lineStart = i + 1;
    }
    if (lineStart > 0)
        tail.remove(0, lineStart);
    return lines;
}

QStringList TLineSplitter::Flush()
{
    const QString line = TrimLeadingBlanks(tail);
    tail.clear();
    return line.isEmpty() ? QStringList() : QStringList{line};
}

TListener::TListener(QProcess *process, TEngineLineSink *sink, QObject *parent)
    : QObject(parent), process(process), sink(sink)
{
}

void TListener::Start()
{
    if (started || !process)
        return;
    started = true;
    connect(process, &QProcess::readyReadStandardOutput, this, &TListener::SyncOutput);
    connect(process, &QProcess::finished, this, &TListener::HandleFinished);
    SyncOutput();
}

void TListener::Stop()
{
    if (process)
        process->disconnect(this);
    process = nullptr;
    pending.clear();
}

void TListener::SyncOutput()
{
    const QByteArray output = ProcessReadAvailable(process);
    if (output.isEmpty())
        return;
    for (const QString &line : splitter.Split(output))
        pending.enqueue(line);
    Deliver();
}

void TListener::HandleFinished()
{
    SyncOutput();
    for (const QString &line : splitter.Flush())
        pending.enqueue(line);
    engineEnded = true;
    Deliver();
}

void TListener::Deliver()
{
    // The sink may cause more output to be read while it handles a line; this flag stops such
    // nested calls, and the outer loop then delivers the lines they queued.
    if (delivering)
        return;
    delivering = true;
    // While Mode is not 1, lines wait in the queue for a later Deliver.
    while (!pending.isEmpty() && Mode == 1)
        sink->HandleEngineLine(pending.dequeue());
    if (engineEnded && !endReported && Mode == 1) {
        endReported = true;
        sink->HandleEngineEnded();
    }
    delivering = false;
}

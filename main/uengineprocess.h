// The engine's child process: start, read what is there, write a line, stop.
#pragma once

#include <QByteArray>
#include <QString>

class QProcess;

// Starts the program (no arguments, no shell, standard error merged into the
// output). On failure process is left null and false is returned.
bool ProcessStart(QProcess *&process, const QString &path);
bool ProcessRunning(const QProcess *process);
// Everything the engine wrote that has not been read yet; never waits.
QByteArray ProcessReadAvailable(QProcess *process);
// Writes text and a line feed while the process runs; failures are ignored.
void ProcessWriteLine(QProcess *process, const QString &text);
// Waits (briefly) until every line written so far has gone to the engine.
void ProcessFlush(QProcess *process);
// Ends the process if it still runs, frees it and nulls the pointer.
void ProcessStop(QProcess *&process);

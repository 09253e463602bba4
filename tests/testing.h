// Small helpers shared by the tests.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>
#include <functional>

namespace testing {

// The folder of the program and its run-time files (the tests live there too).
inline QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

// The real engine launcher beside the program.
inline QString RealEnginePath() { return QDir(ProgramFolder()).filePath(QStringLiteral("stockfish")); }

// Writes an executable shell script: a scripted stand-in engine.
inline QString WriteScript(const QString &folder, const QString &name, const QByteArray &body)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Runs the event loop until condition holds or the time is up.
inline bool WaitFor(const std::function<bool()> &condition, int milliseconds = 30000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qSleep(5);
    }
    return true;
}

}  // namespace testing

// Small helpers shared by the tests.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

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

// Runs the event loop until condition holds or the time is up. The default
// limit holds for the real engine's first answer on a loaded two-core machine.
inline bool WaitFor(const std::function<bool()> &condition, int milliseconds = 120000)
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

// Handles every pending event, and the events these bring in turn, until none
// is left, however long that takes on a busy machine: what the program does in
// answer has all been done, so that a check that something did not happen
// holds. (A wait of a fixed time stops early when the test is held up.)
inline void ProcessPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 120000); }

// Points the per-user folders at a temporary folder before the application exists.
inline std::unique_ptr<QTemporaryDir> UseTemporaryHome()
{
    auto home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home->path().toUtf8());
    qputenv("XDG_DATA_HOME", home->filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home->filePath(QStringLiteral("config")).toUtf8());
    return home;
}

// While it lives, files cannot grow beyond room bytes: writes fail as on a
// full disk, also for the superuser, whom a read-only folder does not stop.
class TFullDisk {
public:
    explicit TFullDisk(rlim_t room = 100)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~TFullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    TFullDisk(const TFullDisk &) = delete;
    TFullDisk &operator=(const TFullDisk &) = delete;

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

}  // namespace testing

// A test main that keeps the user's folders out of the way.
#define TABOK_MAIN_WINDOW_TEST_MAIN(TestObject)                                  \
    int main(int argc, char *argv[])                                             \
    {                                                                            \
        const auto home = testing::UseTemporaryHome();                           \
        QApplication app(argc, argv);                                            \
        QApplication::setApplicationName(QStringLiteral("Tabok Janggi"));         \
        TestObject test;                                                         \
        return QTest::qExec(&test, argc, argv);                                  \
    }


/*
 * Tests the link to an engine process: TLineSplitter turning raw reads into lines, and TListener
 * handing an engine's output lines to a TEngineLineSink. Each engine test starts either the real
 * engine or a shell script written into a temporary folder through EngineUnderTest, which pairs
 * ProcessStart with a TListener and tears both down. Tests write commands with ProcessWriteLine
 * and poll with testing::WaitFor until the sink's recorded lines or its ended flag reach the
 * expected state. RecordingSink tracks call nesting so tests can assert that no line is delivered
 * while another is still being handled.
 */
#include "main/uengineprocess.h"
#include "main/ulistener.h"
#include "testing.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// Collects the lines handed over and checks that none arrives re-entrantly.
class RecordingSink : public TEngineLineSink {
public:
    QStringList lines;
    bool ended = false;
    // depth counts HandleEngineLine calls currently running, and deepest keeps its maximum, so
    // deepest equal to 1 means no delivery happened re-entrantly.
    int depth = 0;
    int deepest = 0;
    // Optional hook run inside the handler while depth is 1, letting a test do work, such as a
    // nested event loop, during a delivery.
    std::function<void(const QString &)> onLine;

    void HandleEngineLine(const QString &line) override
    {
        ++depth;
        deepest = std::max(deepest, depth);
        lines << line;
        if (onLine)
            onLine(line);
        --depth;
    }
    void HandleEngineEnded() override { ended = true; }

    // Returns false on an empty list, since any_of finds nothing.
    bool Has(const QString &prefix) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(prefix); });
    }
};

struct EngineUnderTest {
    QProcess *process = nullptr;
    TListener *listener = nullptr;

    // Returns false before creating a listener when ProcessStart fails. Mode is set before Start
    // so the listener begins with it.
    bool Start(const QString &path, TEngineLineSink *sink)
    {
        if (!ProcessStart(process, path))
            return false;
        listener = new TListener(process, sink);
        listener->Mode = 1;
        listener->Start();
        return true;
    }
    // The listener is stopped before the process and deleted only after the process is stopped. If
    // Start failed, listener stays null and only ProcessStop runs.
    ~EngineUnderTest()
    {
        if (listener)
            listener->Stop();
        ProcessStop(process);
        delete listener;
    }
};
}  // namespace

class TestEngineLink : public QObject {
    Q_OBJECT
private slots:
    void splitting_data();
    void splitting();
    void longLineSplitsInLinearTime();
    void realEngineAnswers();
    void realEngineSurvivesLargeHash();
    void splitReadsAndCrLfFromScriptedEngine();
    void dyingEngineIsNoticedAndNotWritten();
    void missingEngineDoesNotStart();
    void modalWaitInsideHandlerDoesNotReenter();
};

void TestEngineLink::splitting_data()
{
    // Each row gives the byte chunks fed to Split in order, the lines those calls return together,
    // and what Flush returns afterwards for an unterminated tail.
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("flushed");
    using B = QList<QByteArray>;
    // The empty line between the two CRLFs is dropped, "  def" loses its leading blanks, and with
    // no break after it, it comes out only through Flush.
    QTest::newRow("blank lines and leading blanks")
        << B{"abc\r\n\r\n  def"} << QStringList{"abc"} << QStringList{"def"};
    QTest::newRow("trailing blanks stay") << B{"abc  \n"} << QStringList{"abc  "} << QStringList{};
    QTest::newRow("only breaks and blanks") << B{"\r\n  \n \r"} << QStringList{} << QStringList{};
    QTest::newRow("tabs stay") << B{"\tx\n"} << QStringList{"\tx"} << QStringList{};
    QTest::newRow("line cut between reads") << B{"po", "ng 1\nmo", "ve h7e7\n"}
                                           << QStringList{"pong 1", "move h7e7"} << QStringList{};
    // A CR ending one read and an LF starting the next count as one break, so no empty line
    // appears between "a" and "b".
    QTest::newRow("CR and LF in different reads") << B{"a\r", "\nb\n"} << QStringList{"a", "b"} << QStringList{};
    QTest::newRow("quotes are plain text")
        << B{"feature myname=\"Fairy\n", "x\" done=1\n"}
        << QStringList{"feature myname=\"Fairy", "x\" done=1"} << QStringList{};
    // The three bytes of one UTF-8 character arrive split 2 then 1, so decoding must wait for the
    // whole line.
    QTest::newRow("UTF-8 cut inside a character")
        << B{QByteArray("\xed\x95", 2), QByteArray("\x9c\n", 2)} << QStringList{QString::fromUtf8("\xed\x95\x9c")}
        << QStringList{};
}

void TestEngineLink::splitting()
{
    QFETCH(QList<QByteArray>, reads);
    TLineSplitter splitter;
    QStringList lines;
    for (const QByteArray &read : reads)
        lines << splitter.Split(read);
    QTEST(lines, "lines");
    QTEST(splitter.Flush(), "flushed");
}

// A 20 MB line arriving in pipe-sized reads: each read is searched once.
void TestEngineLink::longLineSplitsInLinearTime()
{
    // 320 reads of 64 KiB make a line of 20,971,520 characters; the 10 second limit fails if
    // earlier bytes are rescanned on every read.
    const QByteArray read(64 * 1024, 'x');
    TLineSplitter splitter;
    QElapsedTimer clock;
    clock.start();
    QStringList lines;
    for (int i = 0; i < 320; ++i)
        lines << splitter.Split(read);
    // The first newline ends the long line and the second ends "move h7h6", giving exactly two
    // lines.
    lines << splitter.Split("\nmove h7h6\n");
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first().size(), 320 * read.size());
    QCOMPARE(lines.last(), QString("move h7h6"));
}

void TestEngineLink::realEngineAnswers()
{
    RecordingSink sink;
    EngineUnderTest engine;
    QVERIFY2(engine.Start(testing::RealEnginePath(), &sink), "the engine launcher does not start");
    for (const char *command : {"xboard", "protover 2", "ping 1"})
        ProcessWriteLine(engine.process, command);
    QVERIFY2(testing::WaitFor([&] { return sink.lines.contains("pong 1"); }), qPrintable(sink.lines.join("\n").left(3000)));
    QVERIFY(sink.Has("feature "));
    // The feature list ending with done=1 must come before the answer to ping 1.
    QVERIFY(sink.lines.indexOf(QRegularExpression("^feature .*done=1")) < sink.lines.indexOf("pong 1"));
    for (const char *command : {"new", "variant janggi", "force", "lift b0"})
        ProcessWriteLine(engine.process, command);
    QVERIFY(testing::WaitFor([&] { return sink.Has("highlight "); }));
    QCOMPARE(sink.deepest, 1);
}

void TestEngineLink::realEngineSurvivesLargeHash()
{
    RecordingSink sink;
    EngineUnderTest engine;
    QVERIFY(engine.Start(testing::RealEnginePath(), &sink));
    for (const char *command : {"xboard", "protover 2", "memory 4096", "new", "variant janggi", "ping 7"})
        ProcessWriteLine(engine.process, command);
    // Waiting also on ended lets a crash from the 4096 memory request end the wait early, which
    // the next check then reports.
    QVERIFY(testing::WaitFor([&] { return sink.lines.contains("pong 7") || sink.ended; }));
    QVERIFY(!sink.ended);
    QVERIFY(!sink.Has("Failed to allocate"));
    ProcessWriteLine(engine.process, "quit");
    QVERIFY(testing::WaitFor([&] { return sink.ended; }, 10000));
}

void TestEngineLink::splitReadsAndCrLfFromScriptedEngine()
{
    QTemporaryDir folder;
    // The script sends CRLF breaks, splits "pong 1" and "move h7h0" across writes 0.3 s apart,
    // adds an empty line, and then blocks on read so it stays alive.
    const QString path = testing::WriteScript(folder.path(), "stockfish",
        "printf 'feature myname=\"Stand In\"\\r\\n  pon'\n"
        "sleep 0.3\n"
        "printf 'g 1\\r\\n\\r\\nmove h7'\n"
        "sleep 0.3\n"
        "printf 'h0\\n'\n"
        "read line\n");
    RecordingSink sink;
    EngineUnderTest engine;
    QVERIFY(engine.Start(path, &sink));
    QVERIFY(testing::WaitFor([&] { return sink.lines.size() >= 3; }, 5000));
    QCOMPARE(sink.lines, (QStringList{"feature myname=\"Stand In\"", "pong 1", "move h7h0"}));
}

void TestEngineLink::dyingEngineIsNoticedAndNotWritten()
{
    QTemporaryDir folder;
    const QString log = folder.filePath("received");
    const QString path = testing::WriteScript(folder.path(), "stockfish",
        "read line; echo \"$line\" >> '" + log.toUtf8() + "'\nprintf 'bye\\nlast words'\nexit 3\n");
    RecordingSink sink;
    EngineUnderTest engine;
    QVERIFY(engine.Start(path, &sink));
    ProcessWriteLine(engine.process, "xboard");
    QVERIFY(testing::WaitFor([&] { return sink.ended; }, 5000));
    // "last words" appearing shows the unterminated tail is delivered when the process ends.
    QCOMPARE(sink.lines, (QStringList{"bye", "last words"}));
    QVERIFY(!ProcessRunning(engine.process));
    ProcessWriteLine(engine.process, "quit");  // must be a harmless no-op
    QFile received(log);
    QVERIFY(received.open(QIODevice::ReadOnly));
    // Only "xboard" was logged, so the "quit" written after exit never reached the script.
    QCOMPARE(received.readAll(), QByteArray("xboard\n"));
}

void TestEngineLink::missingEngineDoesNotStart()
{
    QTemporaryDir folder;
    // A non-null starting value lets the next check show that a failed ProcessStart resets the
    // pointer to null.
    QProcess *process = reinterpret_cast<QProcess *>(0x1);
    QVERIFY(!ProcessStart(process, folder.filePath("stockfish")));
    QVERIFY(process == nullptr);
    // Reading, writing and stopping on a null process must return empty or do nothing.
    QVERIFY(ProcessReadAvailable(process).isEmpty());
    ProcessWriteLine(process, "xboard");
    ProcessStop(process);
}

void TestEngineLink::modalWaitInsideHandlerDoesNotReenter()
{
    QTemporaryDir folder;
    const QString path = testing::WriteScript(folder.path(), "stockfish",
        "echo first\nsleep 0.2\necho second\necho third\nread line\n");
    RecordingSink sink;
    QStringList seenDuringWait;
    sink.onLine = [&](const QString &line) {
        if (line != "first")
            return;
        // Stands for a modal dialog: an event loop of its own runs inside the handler.
        QEventLoop loop;
        // The 800 ms nested loop outlasts the script's 0.2 s pause, so "second" and "third" are
        // already readable while the handler for "first" is still running.
        QTimer::singleShot(800, &loop, &QEventLoop::quit);
        loop.exec();
        seenDuringWait = sink.lines;
    };
    EngineUnderTest engine;
    QVERIFY(engine.Start(path, &sink));
    QVERIFY(testing::WaitFor([&] { return sink.lines.size() == 3; }, 5000));
    // Nothing else was delivered during the nested loop; the other lines arrived afterwards, in
    // order.
    QCOMPARE(seenDuringWait, QStringList{"first"});
    QCOMPARE(sink.lines, (QStringList{"first", "second", "third"}));
    QCOMPARE(sink.deepest, 1);
}

QTEST_MAIN(TestEngineLink)
#include "tst_enginelink.moc"

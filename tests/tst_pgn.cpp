// The PGN writer and reader on their own, without a window.
#include "common/ucommon.h"
#include "common/upgnwriter.h"

#include "testing.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {
const QString kStart = QLatin1String(kStartFEN);
const QString kHanFirstStart = QStringLiteral("rhea1aehr/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR b 0 1");

// A game log as the main window writes it: four header lines and an empty one.
QString GameLog(const QString &fen, const QStringList &moveLines, const QString &resultLine = {})
{
    QStringList lines = {QStringLiteral("[White \"Kim \\\"Tiger\\\"\"] {plays Cho}"),
                         QStringLiteral("[Black \"Fairy-Stockfish LB\"] {plays Han}"),
                         QStringLiteral("[Variant \"janggicasual\"]"), QStringLiteral("[FEN \"%1\"]").arg(fen),
                         QString()};
    lines << moveLines;
    if (!resultLine.isEmpty())
        lines << QString() << resultLine;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

class TestPgn : public QObject {
    Q_OBJECT
private slots:
    void writerLines_data();
    void writerLines();
    void writerFileIsUtf8WithCrLfAndNoByteOrderMark();
    void defaultFileName();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
};

void TestPgn::writerLines_data()
{
    QTest::addColumn<QString>("log");
    QTest::addColumn<QStringList>("expected");
    const QStringList head = {"[Event \"Tabok Janggi Game\"]", "[Site \"box\"]", "[Date \"2026.03.30\"]",
                              "[Round \"-\"]", "[White \"Kim \\\"Tiger\\\"\"] {plays Cho}",
                              "[Black \"Fairy-Stockfish LB\"] {plays Han}"};
    const QString variant = "[Variant \"janggicasual\"]";
    const QString family = "[VariantFamily \"janggi\"]";
    const QStringList moves = {"1. h2e2 {+0.35/2} b9c7 {-0.12/2}", "2. b0c2"};
    QTest::newRow("running game: Result *, every log line")
        << GameLog(kStart, moves)
        << head + QStringList{"[Result \"*\"]", variant, family, "[FEN \"" + kStart + "\"]", ""} + moves;
    const QString result = "[Result \"0-1\"] {Engine wins}";
    QTest::newRow("finished game: the log's result line, body cut")
        << GameLog(kStart, moves, result)
        << head + QStringList{result, variant, family, "[FEN \"" + kStart + "\"]", ""} + moves;
    QTest::newRow("result line in any case")
        << GameLog(kStart, moves, "[RESULT \"1-0\"] {Cho wins}")
        << head + QStringList{"[RESULT \"1-0\"] {Cho wins}", variant, family, "[FEN \"" + kStart + "\"]", ""} + moves;
    QTest::newRow("Han first keeps 1. @@@@")
        << GameLog(kHanFirstStart, {"1. @@@@ b9c7 {-0.12/2}"})
        << head + QStringList{"[Result \"*\"]", variant, family, "[FEN \"" + kHanFirstStart + "\"]", "",
                              "1. @@@@ b9c7 {-0.12/2}"};
    QTest::newRow("no moves yet")
        << GameLog(kStart, {})
        << head + QStringList{"[Result \"*\"]", variant, family, "[FEN \"" + kStart + "\"]", ""};
}

void TestPgn::writerLines()
{
    QFETCH(QString, log);
    QFETCH(QStringList, expected);
    TPgnWriter writer;
    writer.Site = "box";
    writer.Date = QDate(2026, 3, 30);
    QCOMPARE(writer.Lines(log), expected);
}

void TestPgn::writerFileIsUtf8WithCrLfAndNoByteOrderMark()
{
    TPgnWriter writer;
    writer.Date = QDate(2026, 3, 30);
    const QString log = GameLog(kStart, {"1. h2e2"}).replace("Kim", QString::fromUtf8("김"));
    const QByteArray text = writer.FileText(log);
    QVERIFY(text.startsWith("[Event \"Tabok Janggi Game\"]\r\n[Site \"\"]\r\n[Date \"2026.03.30\"]\r\n"));
    QVERIFY(text.endsWith("\r\n1. h2e2\r\n"));
    QCOMPARE(text.count("\r\n"), 12);
    QCOMPARE(text.count('\n'), 12);
    QVERIFY(text.contains(QString::fromUtf8("[White \"김").toUtf8()));
}

void TestPgn::defaultFileName()
{
    QCOMPARE(TPgnWriter::DefaultFileName(QDateTime(QDate(2023, 3, 30), QTime(15, 42, 59))),
             QString("Tabok_20230330_1542.pgn"));
    QCOMPARE(TPgnWriter::DefaultFileName(QDateTime(QDate(2023, 1, 2), QTime(3, 4))),
             QString("Tabok_20230102_0304.pgn"));
}

void TestPgn::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("fileSizeLimit");
    QTest::newRow("read-only folder") << false;
    QTest::newRow("disk full") << true;
}

void TestPgn::failedSaveKeepsTheOldFile()
{
    QFETCH(bool, fileSizeLimit);
    if (!fileSizeLimit && geteuid() == 0)
        QSKIP("a read-only folder does not stop the superuser; the disk-full row covers the same path");
    QTemporaryDir folder;
    const QString path = folder.filePath("game.pgn");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old game");
    old.close();
    TPgnWriter writer;
    const QString log = GameLog(kStart, {"1. h2e2 {+0.35/2} b9c7 {-0.12/2}"});
    QString error;
    if (fileSizeLimit) {
        testing::TFullDisk fullDisk;
        error = writer.Save(path, log);
    } else {
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        error = writer.Save(path, log);
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QVERIFY2(!error.isEmpty(), "the failure is reported");
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old game"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"game.pgn"});
    QVERIFY(writer.Save(path, log).isEmpty());
    old.close();
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), writer.FileText(log));
}

QTEST_GUILESS_MAIN(TestPgn)
#include "tst_pgn.moc"

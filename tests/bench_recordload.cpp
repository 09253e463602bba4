// Benchmarks of loading records through the main window: a PGN record of one
// move followed by 400,000 lines the reader does not know, each noted in the
// protocol log, and a GIB game whose move area holds a line of a million digits.
// In the test suite each record is loaded once and checked; run with
// TABOK_BENCHMARK=1 (any number but 0) for the timed figures, after QtTest's
// warm-up load.
#include "gibtesting.h"
#include "mainwindowtesting.h"
#include "pgntesting.h"

#include <QtTest>

class BenchRecordLoad : public QObject {
    Q_OBJECT
    TfmMain *window = nullptr;
    QTemporaryDir folder;
    QString path;
    QString gibPath;
    const bool timed = qEnvironmentVariableIntValue("TABOK_BENCHMARK") != 0;

    void Load(const QString &recordPath);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void manyUnknownLines();
    void longGibLine();
};

void BenchRecordLoad::initTestCase()
{
    QVERIFY(folder.isValid());
    QStringList lines{QStringLiteral("1. h2e2")};
    for (int line = 0; line < 400000; ++line)
        lines << QStringLiteral("note %1").arg(line);
    path = folder.filePath(QStringLiteral("many_lines.pgn"));
    QFile file(path);
    const QByteArray bytes = testing::Record(QLatin1String(kStartFEN), lines).toUtf8();
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    testing::TGibGame game;
    game.MoveLines = testing::SoldierMoveLines(1) << QString(999998, QLatin1Char('7')) + QStringLiteral(". ");
    game.TotalMoves = QStringLiteral("2");
    game.WithSetups = true;
    game.ChoSetup = game.HanSetup = QStringLiteral("마상상마");
    gibPath = folder.filePath(QStringLiteral("long_line.gib"));
    QFile gib(gibPath);
    const QByteArray gibBytes = testing::ToCP949(testing::GibFileText({game}));
    QVERIFY(gib.open(QIODevice::WriteOnly) && gib.write(gibBytes) == gibBytes.size());
    gib.close();
    window = new TfmMain;
}

void BenchRecordLoad::cleanupTestCase()
{
    delete window;
    window = nullptr;
}

void BenchRecordLoad::Load(const QString &recordPath)
{
    if (!timed) {
        window->OpenRecordFile(recordPath);
        return;
    }
    QBENCHMARK {
        window->OpenRecordFile(recordPath);
    }
}

void BenchRecordLoad::manyUnknownLines()
{
    Load(path);
    QCOMPARE(window->Game.Mode, int32_t(gmReplay));
    QCOMPARE(window->ui->mLog->blockCount(), 5000);
}

void BenchRecordLoad::longGibLine()
{
    Load(gibPath);
    QCOMPARE(window->Game.Mode, int32_t(gmReplay));
    QCOMPARE(window->Pgn.LastIndex, 1);
}

TABOK_MAIN_WINDOW_TEST_MAIN(BenchRecordLoad)
#include "bench_recordload.moc"

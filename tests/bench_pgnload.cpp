// Benchmark of loading, through the main window, a PGN record of one move
// followed by 400,000 lines the reader does not know, each noted in the
// protocol log.
#include "mainwindowtesting.h"
#include "pgntesting.h"

#include <QtTest>

class BenchPgnLoad : public QObject {
    Q_OBJECT
    TfmMain *window = nullptr;
    QTemporaryDir folder;
    QString path;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void manyUnknownLines();
};

void BenchPgnLoad::initTestCase()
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
    window = new TfmMain;
}

void BenchPgnLoad::cleanupTestCase()
{
    delete window;
    window = nullptr;
}

void BenchPgnLoad::manyUnknownLines()
{
    QBENCHMARK {
        window->OpenRecordFile(path);
    }
    QCOMPARE(window->Game.Mode, int32_t(gmReplay));
    QCOMPARE(window->ui->mLog->blockCount(), 5000);
}

TABOK_MAIN_WINDOW_TEST_MAIN(BenchPgnLoad)
#include "bench_pgnload.moc"

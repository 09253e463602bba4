// Benchmark of stepping through a loaded record with the evaluation graph
// open: a step should cost about the same on a long record as on a short one.
#include "dialogs/uevalgraph.h"
#include "longrecord.h"
#include "startuptesting.h"

#include <QtTest>
#include <memory>

class BenchEvalGraph : public QObject {
    Q_OBJECT
    std::unique_ptr<TfmMain> form;
    std::unique_ptr<TfmEvalGraph> graph;
    QTemporaryDir folder;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stepWithGraphOpen_data();
    void stepWithGraphOpen();
};

void BenchEvalGraph::initTestCase()
{
    form = std::make_unique<TfmMain>();
    graph = std::make_unique<TfmEvalGraph>(form.get());
    fmEvalGraph = graph.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->miEvalGraphClick();
    QVERIFY(QTest::qWaitForWindowExposed(graph.get()));
}

void BenchEvalGraph::cleanupTestCase()
{
    fmEvalGraph = nullptr;
    graph.reset();
    form.reset();
}

void BenchEvalGraph::stepWithGraphOpen_data()
{
    QTest::addColumn<int>("plies");
    QTest::newRow("100 plies") << 100;
    QTest::newRow("1000 plies") << 1000;
}

// Next and Prev in turn in the middle of the record, each painted on the screen.
void BenchEvalGraph::stepWithGraphOpen()
{
    QFETCH(int, plies);
    const QString path = folder.filePath(QStringLiteral("long%1.pgn").arg(plies));
    QVERIFY(testing::WriteBytes(path, testing::ChariotShuffleRecord(plies).toUtf8()));
    form->OpenRecordFile(path);
    QCOMPARE(form->Pgn.LastIndex + 1, plies);
    form->ShowReplayIndex(plies / 2);
    QCoreApplication::processEvents();
    const int middle = plies / 2;
    QBENCHMARK {
        if (form->Pgn.CurIndex == middle)
            form->bnNextClick();
        else
            form->bnPrevClick();
        QCoreApplication::processEvents();
    }
    QVERIFY(std::abs(form->Pgn.CurIndex - middle) <= 1);
}

TABOK_MAIN_WINDOW_TEST_MAIN(BenchEvalGraph)
#include "bench_evalgraph.moc"

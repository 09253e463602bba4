// Benchmarks of listing a GIB file of 2000 games: reading its headers, and
// reading them and filling the game list.
#include "common/ugibreader.h"
#include "dialogs/uselectgib.h"
#include "gibtesting.h"
#include "testing.h"

#include <QTableWidget>
#include <QtTest>

class BenchGibReader : public QObject {
    Q_OBJECT
    QByteArray bytes;

private slots:
    void initTestCase();
    void scanHeaders();
    void listGames();
};

// 2000 games of 40 moves each, in code page 949.
void BenchGibReader::initTestCase()
{
    QList<testing::TGibGame> games;
    for (int index = 1; index <= TGibReader::kMaxGames; ++index) {
        testing::TGibGame game;
        game.Event = QStringLiteral("대회 %1").arg(index);
        game.WithSetups = true;
        game.ChoSetup = QStringLiteral("마상상마");
        game.HanSetup = QStringLiteral("상마마상");
        game.MoveLines = testing::SoldierMoveLines(20);
        games << game;
    }
    bytes = testing::ToCP949(testing::GibFileText(games));
}

void BenchGibReader::scanHeaders()
{
    TGibReader reader;
    QBENCHMARK {
        reader.Scan(TGibReader::DecodeText(bytes));
    }
    QCOMPARE(int(reader.Games().size()), TGibReader::kMaxGames);
}

void BenchGibReader::listGames()
{
    TfmSelectGib list;
    TGibReader reader;
    QBENCHMARK {
        reader.Scan(TGibReader::DecodeText(bytes));
        list.ShowGames(reader.Games());
    }
    QCOMPARE(list.findChild<QTableWidget *>(QStringLiteral("sgGames"))->rowCount(), TGibReader::kMaxGames);
}

TABOK_MAIN_WINDOW_TEST_MAIN(BenchGibReader)
#include "bench_gibreader.moc"

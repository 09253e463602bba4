// Benchmarks of listing a GIB file of 2000 games (reading its headers, and
// reading them and filling the game list) and of reading a game whose move
// area holds a line of a million digits.
#include "common/ugibreader.h"
#include "dialogs/uselectgib.h"
#include "gibtesting.h"
#include "testing.h"

#include <QTableWidget>
#include <QtTest>
#include <memory>

class BenchGibReader : public QObject {
    Q_OBJECT
    QByteArray bytes;

private slots:
    void initTestCase();
    void scanHeaders();
    void listGames();
    void longDigitLine();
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

// The line is no move line, though its digits end in a point and a blank:
// it is passed over in time linear in its length.
void BenchGibReader::longDigitLine()
{
    testing::TGibGame game;
    game.MoveLines = testing::SoldierMoveLines(1) << QString(999998, QLatin1Char('7')) + QStringLiteral(". ");
    game.TotalMoves = QStringLiteral("2");
    TGibReader reader;
    reader.Scan(testing::GibFileText({game}));
    auto record = std::make_unique<TPGN>();
    QString refusal;
    QBENCHMARK {
        refusal = reader.ReadGame(0, *record);
    }
    QCOMPARE(refusal, QString());
    QCOMPARE(record->LastIndex, 1);
}

TABOK_MAIN_WINDOW_TEST_MAIN(BenchGibReader)
#include "bench_gibreader.moc"

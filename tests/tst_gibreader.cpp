// The GIB reader: code page 949, headers, game boundaries, setups and moves.
#include "common/ugibreader.h"
#include "gibtesting.h"

#include <QtTest>
#include <memory>

using testing::TGibGame;

namespace {
// Start position expected when Cho's setup is 마상상마 and Han's is 상마마상: the uppercase bottom rank
// (Cho) reads horse, elephant … elephant, horse, and the lowercase top rank (Han) reads elephant,
// horse … horse, elephant.
const QString kHEEHehhe = QStringLiteral("reha1aher/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR w 0 1");

// Builds a game from its move lines and the stated move count; every other field keeps the
// TGibGame default, such as the result tag that refusals switches off.
TGibGame GameWithMoves(const QStringList &moveLines, const QString &total)
{
    TGibGame game;
    game.MoveLines = moveLines;
    game.TotalMoves = total;
    return game;
}

// The moves read from a file of one game, or the refusal.
struct TReadResult {
    QStringList Moves;
    // Empty when the game was read without complaint.
    QString Message;
};

// Scans the text and, unless exactly one game is found, returns the message "N games" with no
// moves. Otherwise it reads game 0 and copies moves 0 through LastIndex even when ReadGame returns
// a message, so tests can see what was kept before a refusal. A refused game with nothing read has
// LastIndex + 1 equal to 0, and the loop then adds nothing.
TReadResult ReadOnlyGame(const QString &text)
{
    TGibReader reader;
    reader.Scan(text);
    if (reader.Games().size() != 1)
        return {{}, QStringLiteral("%1 games").arg(reader.Games().size())};
    auto record = std::make_unique<TPGN>();
    TReadResult result;
    result.Message = reader.ReadGame(0, *record);
    for (int index = 0; index <= record->LastIndex; ++index)
        result.Moves << record->Moves[index];
    return result;
}
}  // namespace

class TestGibReader : public QObject {
    Q_OBJECT
private slots:
    void squareDigits_data();
    void squareDigits();
    void moveTokens_data();
    void moveTokens();
    void tokenWithDigitsElsewhere();
    void moveLinesAsTheFullExpression_data();
    void moveLinesAsTheFullExpression();
    void startPositions_data();
    void startPositions();
    void fullSetups_data();
    void fullSetups();
    void tagsAndHeader();
    void boundaries_data();
    void boundaries();
    void atMost2000Games();
    void refusals_data();
    void refusals();
    void codePage949();
    void invalidBytesAreReplaced();
    void sampleGamesReplay();
};

// A GIB square is two digits: row first, then column. Rows 1 to 9 become ranks 9 to 1 and row 0
// becomes rank 0. Columns 1 to 9 become files a to i, and column 0 has no file. Anything that is
// not a digit gives "*" for both.
void TestGibReader::squareDigits_data()
{
    QTest::addColumn<char>("digit");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("rank");
    QTest::newRow("0") << '0' << "*" << "0";
    QTest::newRow("1") << '1' << "a" << "9";
    QTest::newRow("4") << '4' << "d" << "6";
    QTest::newRow("9") << '9' << "i" << "1";
    QTest::newRow("letter") << 'x' << "*" << "*";
    QTest::newRow("nul") << '\0' << "*" << "*";
}

// The same digit is checked both as a column (file letter) and as a row (rank).
void TestGibReader::squareDigits()
{
    QFETCH(char, digit);
    QFETCH(QString, file);
    QFETCH(QString, rank);
    QCOMPARE(GibFileToLetter(digit), file);
    QCOMPARE(GibRowToRank(digit), rank);
}

// A token is from-square, piece, to-square. For "41졸42", row 4 column 1 gives a6 and row 4 column
// 2 gives b6, so the move is "a6b6". Side marks, a captured-piece suffix and the 장군 check suffix
// do not change the move, and the pass "한수쉼" becomes "@@@@".
void TestGibReader::moveTokens_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("move");
    QTest::newRow("soldier") << "41졸42" << "a6b6";
    QTest::newRow("Cho mark") << "41楚졸42" << "a6b6";
    QTest::newRow("Han mark") << "41漢병42" << "a6b6";
    QTest::newRow("capture") << "41졸42卒" << "a6b6";
    QTest::newRow("check") << "41졸42장군" << "a6b6";
    QTest::newRow("capture and check") << "41楚졸42병장군" << "a6b6";
    QTest::newRow("Hanja chariot") << "01車05" << "a0e0";
    QTest::newRow("Cho's back rank") << "09차07" << "i0g0";
    QTest::newRow("Han's back rank") << "12馬33" << "b9c7";
    QTest::newRow("general") << "95將85" << "e1e2";
    QTest::newRow("pass") << "한수쉼" << "@@@@";
}

// Each token read from a move line with a bracketed number after it.
void TestGibReader::moveTokens()
{
    QFETCH(QString, token);
    QFETCH(QString, move);
    // The direct conversion is compared only for tokens without a 楚 or 漢 mark; marked tokens are
    // checked only through the reader below.
    if (!token.contains(QStringLiteral("楚")) && !token.contains(QStringLiteral("漢")))
        QCOMPARE(GibMoveToEngine(token), move);
    // Stating a total of 1 keeps the reader's count check satisfied for the single move. The
    // trailing " <12>" exercises the optional bracketed number.
    const TGibGame game = GameWithMoves({QStringLiteral("1. %1 <12>").arg(token)}, QStringLiteral("1"));
    const TReadResult read = ReadOnlyGame(testing::GibFileText({game}));
    QCOMPARE(read.Message, QString());
    QCOMPARE(read.Moves, QStringList(move));
}

// Digits out of place give "*", which the move check then refuses.
void TestGibReader::tokenWithDigitsElsewhere()
{
    // The squares are taken from fixed positions: 0 and 1 for the from-square, 3 and 4 for the
    // to-square. In "x41졸42" these are 'x','4' and '졸','4', which give "*","d" twice and so
    // "d*d*". A missing position yields "*" as well, as the shorter inputs show.
    QCOMPARE(GibMoveToEngine(QStringLiteral("x41졸42")), QStringLiteral("d*d*"));
    QCOMPARE(GibMoveToEngine(QStringLiteral("4")), QStringLiteral("*6**"));
    QCOMPARE(GibMoveToEngine(QString()), QStringLiteral("****"));
    QVERIFY(!IsMoveSane(TBoard(), sideCho, QStringLiteral("d*d*")));
    // The reader keeps the malformed move in its list rather than dropping it. The first token
    // 71졸61 runs from row 7 column 1 to row 6 column 1, giving a3a4.
    const TReadResult read = ReadOnlyGame(testing::GibFileText({GameWithMoves({"1. 71졸61 2. x41졸42"}, "2")}));
    QCOMPARE(read.Moves, QStringList({"a3a4", "d*d*"}));
}

// Any one well-formed numbered move anywhere in the line makes it a move line, so leading text or
// a number glued to a word still count. Exactly one white-space character must follow the point.
// Column 0, a cut square, an unknown piece and two side marks are all refused. The long digit runs
// and repeated near-misses are tried both with and without a real move.
void TestGibReader::moveLinesAsTheFullExpression_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("moveLine");
    QTest::newRow("one move") << "1. 41졸42" << true;
    QTest::newRow("indented, two moves, numbers") << "  11. 41졸42 <3> 12. 71병61 <5>" << true;
    QTest::newRow("side marks, capture, check") << "7. 41楚졸42卒장군 8. 12漢馬33" << true;
    QTest::newRow("pass") << "3. 한수쉼" << true;
    QTest::newRow("tab after the point") << "3.\t41졸42" << true;
    QTest::newRow("text before the number") << "xx 1. 41졸42" << true;
    QTest::newRow("number glued to a word") << "a1. 41졸42" << true;
    QTest::newRow("move after a broken one") << "1. 4졸42 2. 41졸42" << true;
    QTest::newRow("long number") << QString(300, '9') + ". 41졸42" << true;
    QTest::newRow("digits, then a move") << QString(5000, '1') + " 1. 41졸42" << true;
    QTest::newRow("move, then digits") << "1. 41졸42 " + QString(5000, '1') << true;
    QTest::newRow("no white space after the point") << "1.41졸42" << false;
    QTest::newRow("two blanks after the point") << "1.  41졸42" << false;
    QTest::newRow("no point") << "1 41졸42" << false;
    QTest::newRow("no number") << ". 41졸42" << false;
    QTest::newRow("column 0") << "1. 40졸42" << false;
    QTest::newRow("to-square cut") << "1. 41졸4" << false;
    QTest::newRow("unknown piece") << "1. 41X42" << false;
    QTest::newRow("both side marks") << "1. 41楚漢졸42" << false;
    QTest::newRow("token alone") << "41졸42" << false;
    QTest::newRow("tag") << "[대국결과 \"초 완승\"]" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("digits") << QString(5000, '1') << false;
    QTest::newRow("digits, point, blank") << QString(5000, '1') + ". " << false;
    QTest::newRow("digits, point, square") << QString(5000, '1') + ". 41" << false;
    QTest::newRow("digits and points") << QString("1.").repeated(2000) << false;
    QTest::newRow("numbers without moves") << QString("12. ").repeated(2000) << false;
}

// The move line is found by a short expression: it tells the lines apart
// exactly as the full one, a repeated group of numbered moves, does.
void TestGibReader::moveLinesAsTheFullExpression()
{
    QFETCH(QString, line);
    QFETCH(bool, moveLine);
    // The expression is not anchored, so a single group matching anywhere is enough. A group is
    // optional white space, a number, a point and one white-space character. Then comes either a
    // token or 한수쉼: row 0-9, column 1-9, at most one side mark, a piece, a to-square, an optional
    // captured piece that can never be a general, and an optional 장군. An optional " <n>" may
    // follow.
    static const QRegularExpression full(QStringLiteral(
        "(\\s*([0-9]+)\\.\\s([0-9][1-9](楚|漢)?(졸|卒|병|兵|마|馬|상|象|차|車|포|包|사|士|장|將)[0-9][1-9]"
        "(졸|卒|병|兵|마|馬|상|象|차|車|포|包|사|士)?(장군)?|한수쉼)(\\s<([0-9]+)>)?)+"));
    QCOMPARE(full.match(line).hasMatch(), moveLine);
    // IsGibMoveLine has to agree with the full expression on every row.
    QCOMPARE(IsGibMoveLine(line), moveLine);
}

// Setup letters stick: games without setup tags reuse the last setup seen, and a game with its own
// tags replaces it. Before any setup tag, the standard start position is used.
void TestGibReader::startPositions_data()
{
    QTest::addColumn<QList<TGibGame>>("games");
    QTest::addColumn<QStringList>("fens");
    TGibGame withSetups;
    withSetups.WithSetups = true;
    withSetups.ChoSetup = QStringLiteral("마상상마");
    withSetups.HanSetup = QStringLiteral("상마마상");
    const TGibGame plain;
    // Cho 상마상마 and Han 마상마상 give the bottom rank "REHA1AEHR" and the top rank "rhea1aher".
    TGibGame mirrored = withSetups;
    mirrored.ChoSetup = QStringLiteral("상마상마");
    mirrored.HanSetup = QStringLiteral("마상마상");
    const QString mirroredFen =
        QStringLiteral("rhea1aher/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/REHA1AEHR w 0 1");
    QTest::newRow("standard without setup tags") << QList<TGibGame>{plain} << QStringList(kStartFEN);
    QTest::newRow("마상상마 and 상마마상") << QList<TGibGame>{withSetups} << QStringList(kHEEHehhe);
    QTest::newRow("letters carried to the next games")
        << QList<TGibGame>{withSetups, plain, plain} << QStringList{kHEEHehhe, kHEEHehhe, kHEEHehhe};
    QTest::newRow("a later setup replaces the carried one")
        << QList<TGibGame>{plain, withSetups, mirrored, plain}
        << QStringList{kStartFEN, kHEEHehhe, mirroredFen, mirroredFen};
}

// Compares each game's FEN with the expected list; an empty expected entry skips that game.
void TestGibReader::startPositions()
{
    QFETCH(QList<TGibGame>, games);
    QFETCH(QStringList, fens);
    TGibReader reader;
    reader.Scan(testing::GibFileText(games));
    QCOMPARE(int(reader.Games().size()), games.size());
    for (int index = 0; index < fens.size(); ++index)
        if (!fens.at(index).isEmpty())
            QCOMPARE(reader.Games().at(index).FEN, fens.at(index));
}

// HasFullSetup is true when the game has no setup tags at all, or when both tags hold one of the
// accepted arrangements. An empty tag, a half setup, both elephants on one side and Latin letters
// are each refused.
void TestGibReader::fullSetups_data()
{
    QTest::addColumn<bool>("withSetups");
    QTest::addColumn<QString>("cho");
    QTest::addColumn<QString>("han");
    QTest::addColumn<bool>("full");
    QTest::newRow("no setup tags") << false << "" << "" << true;
    QTest::newRow("both setups") << true << "마상상마" << "상마마상" << true;
    QTest::newRow("Han's setup empty") << true << "마상상마" << "" << false;
    QTest::newRow("both empty") << true << "" << "" << false;
    QTest::newRow("half a setup") << true << "마상" << "상마마상" << false;
    QTest::newRow("both elephants on one side") << true << "상상마마" << "상마마상" << false;
    QTest::newRow("Latin letters") << true << "마상상마" << "HEEH" << false;
}

void TestGibReader::fullSetups()
{
    QFETCH(bool, withSetups);
    QFETCH(QString, cho);
    QFETCH(QString, han);
    TGibGame game;
    game.WithSetups = withSetups;
    game.ChoSetup = cho;
    game.HanSetup = han;
    TGibReader reader;
    reader.Scan(testing::GibFileText({game}));
    QFETCH(bool, full);
    QCOMPARE(reader.HasFullSetup(0), full);
}

// Every tag's value, the Korean result kept as it is, and what the record receives.
void TestGibReader::tagsAndHeader()
{
    // The text has a stray result tag before the first game, quotes nested in the event value,
    // CRLF endings and a blank line before the moves.
    const QString text = QStringLiteral(
        "[대국결과 \"before any game\"]\r\n"
        "[대회명 \"제1회 \"큰\" 대회\"]\r\n"
        "[대국장소 \"부산\"]\r\n[대국일자 \"2026.12.12\"]\r\n[회전 \"결승\"]\r\n"
        "[초대국자 \"김초\"]\r\n[한대국자 \"이한\"]\r\n[초차림 \"마상상마\"]\r\n[한차림 \"상마마상\"]\r\n"
        "[제한시간 \"30\"]\r\n[총수 \"2\"]\r\n[대국결과 \"한 시간승\"]\r\n"
        "\r\n1. 71졸61 2. 41병51\r\n");
    TGibReader reader;
    reader.Scan(text);
    QCOMPARE(int(reader.Games().size()), 1);
    const TGIB &game = reader.Games().front();
    // The inner quotes survive, so the value is not cut at the first quote after the opening one.
    QCOMPARE(game.Event, QStringLiteral("제1회 \"큰\" 대회"));
    QCOMPARE(game.Site, QStringLiteral("부산"));
    QCOMPARE(game.Date, QStringLiteral("2026.12.12"));
    QCOMPARE(game.Round, QStringLiteral("결승"));
    QCOMPARE(game.ChoPlayer, QStringLiteral("김초"));
    QCOMPARE(game.HanPlayer, QStringLiteral("이한"));
    QCOMPARE(game.ChoSetup, QStringLiteral("마상상마"));
    QCOMPARE(game.HanSetup, QStringLiteral("상마마상"));
    QCOMPARE(game.TimeLimit, QStringLiteral("30"));
    QCOMPARE(game.TotalMoves, QStringLiteral("2"));
    QCOMPARE(game.Result, QStringLiteral("한 시간승"));
    QCOMPARE(game.FirstLine, 1);
    QCOMPARE(game.MovesLine, 12);
    QCOMPARE(game.LastLine, 13);

    auto record = std::make_unique<TPGN>();
    QCOMPARE(reader.ReadGame(0, *record), QString());
    QCOMPARE(record->Event, game.Event);
    QCOMPARE(record->Site, game.Site);
    QCOMPARE(record->Round, game.Round);
    // Cho becomes White and Han becomes Black in the record.
    QCOMPARE(record->White, QStringLiteral("김초"));
    QCOMPARE(record->Black, QStringLiteral("이한"));
    QCOMPARE(record->Result, QStringLiteral("한 시간승"));
    QCOMPARE(record->Variant, QStringLiteral("janggimodern"));
    QCOMPARE(record->VariantFamily, QStringLiteral("janggi"));
    // The record's start position comes from the setup tags, not the standard position.
    QCOMPARE(record->FEN, kHEEHehhe);
    QCOMPARE(record->FirstIndex, 0);
    QCOMPARE(record->LastIndex, 1);
    QCOMPARE(record->Moves[0], QStringLiteral("a3a4"));
    // 41병51 runs from row 4 to row 5 in column 1, which gives a6a5.
    QCOMPARE(record->Moves[1], QStringLiteral("a6a5"));
    QCOMPARE(record->Scores[1], 0.0);
    // The game text starts at the game's own first tag, leaving out the stray tag, and is trimmed
    // with line feeds only.
    QCOMPARE(reader.GameText(0), text.mid(text.indexOf("[대회명")).trimmed().replace("\r\n", "\n"));
}

// Each row gives the move count expected for each game; SoldierMoveLines(n) yields 2n moves. A
// null total, unlike the empty string in refusals, lets ReadGame succeed without a count check
// here.
void TestGibReader::boundaries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("moveCounts");
    const TGibGame one = GameWithMoves(testing::SoldierMoveLines(1), QString());
    const TGibGame three = GameWithMoves(testing::SoldierMoveLines(3), QString());
    QTest::newRow("one game") << testing::GibFileText({one}) << QList<int>{2};
    QTest::newRow("three games") << testing::GibFileText({three, one, three}) << QList<int>{6, 2, 6};
    // A trailing empty line must not start another game.
    QTest::newRow("closing empty line") << testing::GibFileText({one, three}) + QStringLiteral("\r\n")
                                        << QList<int>{2, 6};
    // Drops the final CRLF, so the last move line ends the text.
    QTest::newRow("last line without a line break") << testing::GibFileText({one, three}).chopped(2)
                                                    << QList<int>{2, 6};
    QTest::newRow("line feeds only") << testing::GibFileText({three, one}).replace("\r\n", "\n")
                                     << QList<int>{6, 2};
    // Removes the blank line after each result tag, so the move line directly follows it.
    QTest::newRow("move line right after the result tag")
        << testing::GibFileText({three, three}).replace(QStringLiteral("승\"]\r\n\r\n"), QStringLiteral("승\"]\r\n"))
        << QList<int>{6, 6};
    // Blank and white-space-only lines between move lines still belong to the same game.
    TGibGame spread = GameWithMoves({"1. 71졸61", "", "2. 41병51 3. 73졸63", "   ", "4. 43병53"}, "4");
    QTest::newRow("moves over several lines") << testing::GibFileText({spread, one}) << QList<int>{4, 2};
}

// Between two games exactly one line separates the first game's LastLine from the next game's
// FirstLine. The last game ends on the last line of Lines().
void TestGibReader::boundaries()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, moveCounts);
    TGibReader reader;
    reader.Scan(text);
    QCOMPARE(int(reader.Games().size()), moveCounts.size());
    auto record = std::make_unique<TPGN>();
    for (int game = 0; game < moveCounts.size(); ++game) {
        QCOMPARE(reader.ReadGame(game, *record), QString());
        QCOMPARE(record->LastIndex + 1, moveCounts.at(game));
        if (game + 1 < moveCounts.size())
            QCOMPARE(reader.Games().at(game).LastLine, reader.Games().at(game + 1).FirstLine - 2);
    }
    QCOMPARE(reader.Games().back().LastLine, int(reader.Lines().size()) - 1);
}

// Of 2500 games written, only the first 2000 are kept. The 2000th must still end two lines before
// game 2001's event tag rather than run on into the games that were dropped.
void TestGibReader::atMost2000Games()
{
    QList<TGibGame> games;
    for (int index = 1; index <= 2500; ++index) {
        TGibGame game = GameWithMoves(testing::SoldierMoveLines(1), QString());
        game.Event = QStringLiteral("대회 %1").arg(index);
        games << game;
    }
    TGibReader reader;
    reader.Scan(testing::GibFileText(games));
    QCOMPARE(int(reader.Games().size()), 2000);
    QCOMPARE(reader.Games().back().Event, QStringLiteral("대회 2000"));
    const int game2001 = reader.Lines().indexOf(QStringLiteral("[대회명 \"대회 2001\"]"));
    QCOMPARE(reader.Games().back().LastLine, game2001 - 2);
    auto record = std::make_unique<TPGN>();
    QCOMPARE(reader.ReadGame(1999, *record), QString());
    QCOMPARE(record->LastIndex, 1);
}

// movesRead is LastIndex + 1 after ReadGame. All written moves are read before the stated count is
// compared, so both a short and a long count keep 4 moves. A missing result tag, or a count that
// is not a whole number, stops the read before any move. Above 1000 moves, the first 1000 are
// kept: 501 lines hold 1002 moves.
void TestGibReader::refusals_data()
{
    QTest::addColumn<TGibGame>("game");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("movesRead");
    QTest::newRow("fewer moves than stated") << GameWithMoves(testing::SoldierMoveLines(2), "5")
                                             << "Error : not all 5 moves are read." << 4;
    QTest::newRow("more moves than stated") << GameWithMoves(testing::SoldierMoveLines(2), "3")
                                            << "Error : not all 3 moves are read." << 4;
    TGibGame noResult = GameWithMoves(testing::SoldierMoveLines(1), "2");
    noResult.WithResult = false;
    QTest::newRow("no result tag") << noResult
                                   << "Error : the game has no result tag, so its moves cannot be found." << 0;
    QTest::newRow("stated count not a number") << GameWithMoves(testing::SoldierMoveLines(1), "2수")
                                               << "Error : the number of moves \"2수\" is not a whole number." << 0;
    QTest::newRow("stated count empty") << GameWithMoves(testing::SoldierMoveLines(1), "")
                                        << "Error : the number of moves \"\" is not a whole number." << 0;
    QTest::newRow("1000 moves fit") << GameWithMoves(testing::SoldierMoveLines(500), "1000") << "" << 1000;
    QTest::newRow("1001 moves") << GameWithMoves(testing::SoldierMoveLines(501), "1002")
                                << "Error : the game has more than 1000 moves." << 1000;
}

void TestGibReader::refusals()
{
    QFETCH(TGibGame, game);
    QFETCH(QString, message);
    TGibReader reader;
    reader.Scan(testing::GibFileText({game}));
    auto record = std::make_unique<TPGN>();
    QCOMPARE(reader.ReadGame(0, *record), message);
    QFETCH(int, movesRead);
    QCOMPARE(record->LastIndex + 1, movesRead);
}

// The file is code page 949 through and through, Hanja included.
void TestGibReader::codePage949()
{
    // Pins the helper's encoding to a known byte sequence before it is used to build the file.
    QCOMPARE(testing::ToCP949(QStringLiteral("대회명")), QByteArray("\xb4\xeb\xc8\xb8\xb8\xed"));
    // Hanja pieces, Hanja side marks and two passes give 4 moves in all.
    TGibGame game = GameWithMoves({QStringLiteral("1. 71楚卒61 2. 41漢兵51"), QStringLiteral("3. 한수쉼 4. 한수쉼")},
                                  "4");
    game.Event = QStringLiteral("第一回 將棋大會");
    const QByteArray bytes = testing::ToCP949(testing::GibFileText({game}));
    QVERIFY(!bytes.contains("\xec\xa1\xb8"));  // not UTF-8
    TGibReader reader;
    // Bytes are decoded to text first; Scan works only on text.
    reader.Scan(TGibReader::DecodeText(bytes));
    QCOMPARE(int(reader.Games().size()), 1);
    QCOMPARE(reader.Games().front().Event, QStringLiteral("第一回 將棋大會"));
    // The player name is not set on the game, so it comes from the testing helpers and must
    // survive the round trip through code page 949.
    QCOMPARE(reader.Games().front().ChoPlayer, QStringLiteral("김초"));
    auto record = std::make_unique<TPGN>();
    QCOMPARE(reader.ReadGame(0, *record), QString());
    QCOMPARE(record->LastIndex, 3);
    QCOMPARE(record->Moves[1], QStringLiteral("a6a5"));
    QCOMPARE(record->Moves[3], QStringLiteral("@@@@"));
}

// Broken bytes become replacement characters; the games around them still load.
void TestGibReader::invalidBytesAreReplaced()
{
    TGibGame game = GameWithMoves(testing::SoldierMoveLines(2), QString());
    QByteArray bytes = testing::ToCP949(testing::GibFileText({game, game}));
    // replace changes every occurrence, so both games' event values get the invalid bytes right
    // after the opening quote.
    bytes.replace("\xb4\xeb\xc8\xb8\xb8\xed \"", "\xb4\xeb\xc8\xb8\xb8\xed \"\xff\x80\xfe");
    bytes.append("\xb4");  // half a character at the end
    const QString text = TGibReader::DecodeText(bytes);
    QVERIFY(text.contains(QChar::ReplacementCharacter));
    TGibReader reader;
    reader.Scan(text);
    // Both games are still found despite the broken bytes.
    QCOMPARE(int(reader.Games().size()), 2);
    QVERIFY(reader.Games().front().Event.contains(QChar::ReplacementCharacter));
    auto record = std::make_unique<TPGN>();
    QCOMPARE(reader.ReadGame(1, *record), QString());
    QCOMPARE(record->LastIndex, 3);

    // The noise is fixed, so a failure repeats. Because the multiplier is odd, every byte value
    // from 0 to 255 occurs, 16 times each in 4096 bytes.
    QByteArray noise(4096, '\0');
    for (int index = 0; index < noise.size(); ++index)
        noise[index] = char((index * 7919 + 13) % 256);
    // The line break puts the first tag at the start of a line. Rescanning the same reader must
    // give 2 games, not 4, so Scan replaces the earlier results.
    reader.Scan(TGibReader::DecodeText(noise + "\r\n" + bytes + noise));
    QCOMPARE(int(reader.Games().size()), 2);
}

// The sample beside the program: every game but the handicap game has both
// setups, reads whole and replays move by move from its start position.
void TestGibReader::sampleGamesReplay()
{
    // The sample is looked up in samples/ beside the test executable.
    QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("samples/sample.gib")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("\r\n"));
    TGibReader reader;
    reader.Scan(TGibReader::DecodeText(bytes));
    // The sample must decode without any replacement character.
    QVERIFY(!reader.Lines().join(QString()).contains(QChar::ReplacementCharacter));
    QCOMPARE(int(reader.Games().size()), 4);
    QCOMPARE(reader.Games().at(0).ChoSetup, QStringLiteral("마상상마"));
    QCOMPARE(reader.Games().at(0).HanSetup, QStringLiteral("상마마상"));
    QCOMPARE(reader.Games().at(1).ChoSetup, QStringLiteral("마상상마"));
    QCOMPARE(reader.Games().at(1).HanSetup, QStringLiteral("상마마상"));
    QCOMPARE(reader.Games().at(1).FEN, kHEEHehhe);
    // The third game has no Han setup, so it is not replayed.
    QVERIFY(reader.Games().at(2).HanSetup.isEmpty());
    QVERIFY(!reader.HasFullSetup(2));
    auto record = std::make_unique<TPGN>();
    for (int game : {0, 1, 3}) {
        QVERIFY(reader.HasFullSetup(game));
        QCOMPARE(reader.ReadGame(game, *record), QString());
        QVERIFY(record->LastIndex > 20);
        TFEN fen;
        QVERIFY(ParseFEN(record->FEN, fen));
        TBoard board = fen.Board;
        for (int move = 0; move <= record->LastIndex; ++move) {
            // The side argument alternates with the move index, and index 0 is the first mover.
            QVERIFY2(IsMoveSane(board, IsEven(move), record->Moves[move]),
                     qPrintable(QStringLiteral("game %1 move %2 %3").arg(game + 1).arg(move + 1).arg(record->Moves[move])));
            board = ApplyMove(board, record->Moves[move]);
        }
    }
}

// Runs the slots without a GUI. The moc include is needed because Q_OBJECT is declared in this
// .cpp file.
QTEST_GUILESS_MAIN(TestGibReader)
#include "tst_gibreader.moc"

// The PGN writer and reader on their own, without a window.
#include "common/upgnreader.h"
#include "common/upgnwriter.h"

#include "pgntesting.h"
#include "testing.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using testing::Record;

namespace {
// Start position from kStartFEN; the rows below that need an ordinary Cho-first game use it.
const QString kStart = QLatin1String(kStartFEN);
// The side-to-move field of this position is "b", so Han moves first. Records that start from it
// open with the pass "1. @@@@", and the reader skips that pass.
const QString kHanFirstStart = QStringLiteral("rhea1aehr/4k4/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR b 0 1");

// A game log as the main window writes it: four header lines and an empty one.
QString GameLog(const QString &fen, const QStringList &moveLines, const QString &resultLine = {})
{
    // The White tag carries escaped quotes, and both name tags carry a brace comment after the
    // tag. The writer's expected output keeps these tag lines exactly as written. The empty string
    // becomes the blank line that ends the header once the list is joined.
    QStringList lines = {QStringLiteral("[White \"Kim \\\"Tiger\\\"\"] {plays Cho}"),
                         QStringLiteral("[Black \"Fairy-Stockfish LB\"] {plays Han}"),
                         QStringLiteral("[Variant \"janggicasual\"]"), QStringLiteral("[FEN \"%1\"]").arg(fen),
                         QString()};
    // The move lines follow directly after the blank line. With no moves, the log ends at that
    // blank line.
    lines << moveLines;
    // The result line comes after one more blank line. The writer moves it up into the header in
    // place of Result "*" and drops the body from that blank line on.
    if (!resultLine.isEmpty())
        lines << QString() << resultLine;
    // The lines are joined with LF only and have no trailing line end. The writer supplies the
    // line ends it writes.
    return lines.join(QLatin1Char('\n'));
}

// Builds count pass moves, two to a numbered line. With an odd count, the last line holds one
// pass. For count 3, move 0 gives "1. @@@@ @@@@" (0/2+1 = 1, and 1 < 3 adds the second pass). Move
// 2 gives "2. @@@@" (3 < 3 fails).
QStringList Passes(int count)
{
    QStringList lines;
    for (int move = 0; move < count; move += 2)
        lines << QStringLiteral("%1. @@@@").arg(move / 2 + 1) + (move + 1 < count ? QStringLiteral(" @@@@") : QString());
    return lines;
}
}  // namespace

// Registers the enum with the meta-type system so that it can be a QTest data column and a QFETCH
// type.
Q_DECLARE_METATYPE(TPgnReadResult)

class TestPgn : public QObject {
    Q_OBJECT
private slots:
    // QTest runs each slot once for every row that the _data slot of the same name adds.
    void writerLines_data();
    void writerLines();
    void writerFileIsUtf8WithCrLfAndNoByteOrderMark();
    void defaultFileName();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void readerCases_data();
    void readerCases();
    void moveLinesAsTheFullExpression_data();
    void moveLinesAsTheFullExpression();
    void readerKeepsEventSiteRoundUntilSet();
    void readerNamesAndScores();
    void byteOrderMarkIsSkipped();
    void lineBreaksOfAnyKind();
};

// Each row pairs a game log with the exact lines the writer should produce. The writer adds Event,
// Site, Date and Round at the top and VariantFamily after Variant. It puts Result before Variant
// and keeps the log's blank line and moves.
void TestPgn::writerLines_data()
{
    QTest::addColumn<QString>("log");
    QTest::addColumn<QStringList>("expected");
    // These tags are the same in every row. Event and Round take the writer's defaults, and Site
    // and Date are the values that writerLines sets.
    const QStringList head = {"[Event \"Tabok Janggi Game\"]", "[Site \"box\"]", "[Date \"2026.03.30\"]",
                              "[Round \"-\"]", "[White \"Kim \\\"Tiger\\\"\"] {plays Cho}",
                              "[Black \"Fairy-Stockfish LB\"] {plays Han}"};
    const QString variant = "[Variant \"janggicasual\"]";
    const QString family = "[VariantFamily \"janggi\"]";
    const QStringList moves = {"1. h2e2 {+0.35/2} b9c7 {-0.12/2}", "2. b0c2"};
    // A log with no result line is a game still running, so the writer writes Result "*" and every
    // log line after the header.
    QTest::newRow("running game: Result *, every log line")
        << GameLog(kStart, moves)
        << head + QStringList{"[Result \"*\"]", variant, family, "[FEN \"" + kStart + "\"]", ""} + moves;
    const QString result = "[Result \"0-1\"] {Engine wins}";
    // The result line taken from the log replaces "*", including its brace comment. Nothing after
    // the moves is copied.
    QTest::newRow("finished game: the log's result line, body cut")
        << GameLog(kStart, moves, result)
        << head + QStringList{result, variant, family, "[FEN \"" + kStart + "\"]", ""} + moves;
    // The result tag is recognised whatever the case of its name, and it is copied verbatim as
    // "[RESULT ...]".
    QTest::newRow("result line in any case")
        << GameLog(kStart, moves, "[RESULT \"1-0\"] {Cho wins}")
        << head + QStringList{"[RESULT \"1-0\"] {Cho wins}", variant, family, "[FEN \"" + kStart + "\"]", ""} + moves;
    // The writer keeps the leading pass of a Han-first game. Only the reader drops it.
    QTest::newRow("Han first keeps 1. @@@@")
        << GameLog(kHanFirstStart, {"1. @@@@ b9c7 {-0.12/2}"})
        << head + QStringList{"[Result \"*\"]", variant, family, "[FEN \"" + kHanFirstStart + "\"]", "",
                              "1. @@@@ b9c7 {-0.12/2}"};
    // With no moves, the output ends at the blank line after the FEN tag.
    QTest::newRow("no moves yet")
        << GameLog(kStart, {})
        << head + QStringList{"[Result \"*\"]", variant, family, "[FEN \"" + kStart + "\"]", ""};
}

// Site and Date are fixed so that the header is the same on every run. The date is written as
// yyyy.MM.dd.
void TestPgn::writerLines()
{
    QFETCH(QString, log);
    QFETCH(QStringList, expected);
    TPgnWriter writer;
    writer.Site = "box";
    writer.Date = QDate(2026, 3, 30);
    QCOMPARE(writer.Lines(log), expected);
}

// FileText gives the bytes that are written to disk, rather than the list of lines.
void TestPgn::writerFileIsUtf8WithCrLfAndNoByteOrderMark()
{
    TPgnWriter writer;
    writer.Date = QDate(2026, 3, 30);
    // Replacing the Latin name with Hangul checks that non-ASCII text comes out as UTF-8.
    const QString log = GameLog(kStart, {"1. h2e2"}).replace("Kim", QString::fromUtf8("김"));
    const QByteArray text = writer.FileText(log);
    // The first bytes are the Event tag, so no byte-order mark comes before it. Site is empty
    // because it was never set.
    QVERIFY(text.startsWith("[Event \"Tabok Janggi Game\"]\r\n[Site \"\"]\r\n[Date \"2026.03.30\"]\r\n"));
    QVERIFY(text.endsWith("\r\n1. h2e2\r\n"));
    // The text has 12 lines: ten tags, the blank line and the move line, each ending in CRLF,
    // including the last. Counting both CRLF and LF at 12 shows that every LF is preceded by CR.
    QCOMPARE(text.count("\r\n"), 12);
    QCOMPARE(text.count('\n'), 12);
    QVERIFY(text.contains(QString::fromUtf8("[White \"김").toUtf8()));
}

// Seconds are dropped, and month, day, hour and minute are padded to two digits. So 03:04 gives
// "0304" and 15:42:59 gives "1542".
void TestPgn::defaultFileName()
{
    QCOMPARE(TPgnWriter::DefaultFileName(QDateTime(QDate(2023, 3, 30), QTime(15, 42, 59))),
             QString("Tabok_20230330_1542.pgn"));
    QCOMPARE(TPgnWriter::DefaultFileName(QDateTime(QDate(2023, 1, 2), QTime(3, 4))),
             QString("Tabok_20230102_0304.pgn"));
}

void TestPgn::failedSaveKeepsTheOldFile_data()
{
    // The flag picks the cause of the failure: a TFullDisk scope when true, and a folder without
    // write permission when false.
    QTest::addColumn<bool>("fileSizeLimit");
    QTest::newRow("read-only folder") << false;
    QTest::newRow("disk full") << true;
}

void TestPgn::failedSaveKeepsTheOldFile()
{
    QFETCH(bool, fileSizeLimit);
    // The superuser can write into a read-only folder, so that row would not fail.
    if (!fileSizeLimit && geteuid() == 0)
        QSKIP("a read-only folder does not stop the superuser; the disk-full row covers the same path");
    QTemporaryDir folder;
    const QString path = folder.filePath("game.pgn");
    // An existing file is written first. The failed save must leave its contents untouched.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old game");
    old.close();
    TPgnWriter writer;
    const QString log = GameLog(kStart, {"1. h2e2 {+0.35/2} b9c7 {-0.12/2}"});
    QString error;
    if (fileSizeLimit) {
        // The Save runs inside the scope of a testing::TFullDisk object, and the row expects that
        // Save to fail.
        testing::TFullDisk fullDisk;
        error = writer.Save(path, log);
    } else {
        // With only read and execute for the owner, no file can be created in the folder. Write
        // permission is given back right after, so that the later save and the removal of the
        // temporary folder can work.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        error = writer.Save(path, log);
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Save returns an empty string on success and a message on failure.
    QVERIFY2(!error.isEmpty(), "the failure is reported");
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old game"));
    // Only game.pgn is in the folder, so the failed attempt left no partial or temporary file
    // beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"game.pgn"});
    // Once the cause is gone, the same Save succeeds and the file then holds exactly the bytes
    // from FileText.
    QVERIFY(writer.Save(path, log).isEmpty());
    // The file is still open from the read above. It is closed and opened again so that the new
    // contents are read.
    old.close();
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), writer.FileText(log));
}

// Each row gives the text to read and the expected result and index range. It also gives notes
// that must appear in reader.Notes in this order, and the exact number of notes that begin with
// "unknown ".
void TestPgn::readerCases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TPgnReadResult>("result");
    QTest::addColumn<int>("firstIndex");
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<int>("unknownNotes");
    using R = TPgnReadResult;
    // These are the notes the reader emits for the tags that Record writes, one per tag, in file
    // order.
    const QStringList header = {"Event: Tabok Janggi Game", "Site: box", "Date: 2026.12.12", "Round: -",
                                "White: Human", "Black: Fairy-Stockfish", "Result: Unfinished",
                                "Variant: janggicasual", "VariantFamily: janggi"};
    // Three moves fill indices 0 to 2, so LastIndex is the zero-based index of the last move.
    QTest::newRow("saved file") << Record(kStart, {"1. h2e2 {+0.35/2} b9c7 {-0.12/2}", "2. b0c2"}) << R::Loaded << 0
                                << 2 << header + QStringList{"FEN : " + kStart, "Reading 3 moves"} << 0;
    // Without a FEN tag the result is NoPosition, and readerCases checks that no "Reading" note
    // appears. The expected LastIndex is still 1.
    QTest::newRow("no FEN tag") << Record({}, {"1. h2e2 b9c7"}) << R::NoPosition << 0 << 1
                                << header + QStringList{"FEN : "} << 0;
    QTest::newRow("unreadable FEN") << Record("not a position", {"1. h2e2"}) << R::NoPosition << 0 << 0
                                    << QStringList{"FEN : not a position"} << 0;
    // Empty text gives Empty and LastIndex -1. The FEN note is still written, with nothing after
    // the colon.
    QTest::newRow("empty text") << QString() << R::Empty << 0 << -1 << QStringList{"FEN : "} << 0;
    // Text that is only white space still counts as Empty. Its non-empty lines are noted as
    // unknown, numbered from 1.
    QTest::newRow("blanks and line ends only") << QString(" \r\n\t\n\r") << R::Empty << 0 << -1
                                               << QStringList{"unknown line 1 :  ", "FEN : "} << 2;
    // A single move line is enough to make the text not empty. Since it has no FEN, the result is
    // NoPosition.
    QTest::newRow("a lone move line is not empty") << QString("\n1. h2e2\n") << R::NoPosition << 0 << 0
                                                   << QStringList{"FEN : "} << 0;
    // Moves are numbered from 1 across all lines, so a9a8 in the second line is #3.
    QTest::newRow("illegal move #3") << Record(kStart, {"1. h2e2 b9c7", "2. a9a8"}) << R::IllegalMove << 0 << 2
                                     << QStringList{"Reading 3 moves", "illegal move #3 a9a8"} << 0;
    // Repeating Cho's move h2e2 as Han's reply is refused as move #2.
    QTest::newRow("move of the wrong side") << Record(kStart, {"1. h2e2 h2e2"}) << R::IllegalMove << 0 << 1
                                            << QStringList{"illegal move #2 h2e2"} << 0;
    // The pass takes index 0, so FirstIndex is 1 and the count note excludes it: three tokens,
    // "Reading 2 moves", LastIndex 2.
    QTest::newRow("Han first skips its pass")
        << Record(kHanFirstStart, {"1. @@@@ b9c7 {-0.12/2}", "2. h2e2"}) << R::Loaded << 1 << 2
        << QStringList{"The first passmove is ignored", "Reading 2 moves"} << 0;
    // Without the leading pass, the first real move is read as Cho's move and refused at #1.
    QTest::newRow("Han first without its pass is refused at #1")
        << Record(kHanFirstStart, {"1. b9c7 h2e2"}) << R::IllegalMove << 0 << 1
        << QStringList{"Reading 2 moves", "illegal move #1 b9c7"} << 0;
    // A second move number inside a line is an unknown token, but the moves on both sides of it
    // are still read: four moves, LastIndex 3.
    QTest::newRow("two move numbers in a line")
        << Record(kStart, {"1. h2e2 b9c7 2. b0c2 h9g7"}) << R::Loaded << 0 << 3
        << QStringList{"unknown move or score :2.", "Reading 4 moves"} << 1;
    // Two blanks leave an empty token between them. It is noted as unknown with nothing after the
    // colon, and reading goes on.
    QTest::newRow("two blanks") << Record(kStart, {"1. h2e2  b9c7"}) << R::Loaded << 0 << 1
                                << QStringList{"unknown move or score :", "Reading 2 moves"} << 1;
    QTest::newRow("result token after the moves")
        << Record(kStart, {"1. h2e2 b9c7 1-0"}) << R::Loaded << 0 << 1
        << QStringList{"unknown move or score :1-0"} << 1;
    QTest::newRow("line of a result token only")
        << Record(kStart, {"1. h2e2 b9c7", "1-0"}) << R::Loaded << 0 << 1
        << QStringList{"unknown line 13 : 1-0", "Event: Tabok Janggi Game"} << 1;
    // A move number glued to its move is read as one move token, and that token is refused.
    QTest::newRow("move number glued to its move")
        << Record(kStart, {"1. h2e2 2.b9c7"}) << R::IllegalMove << 0 << 1
        << QStringList{"illegal move #2 2.b9c7"} << 0;
    QTest::newRow("no moves") << Record(kStart, {}) << R::Loaded << 0 << -1 << QStringList{"Reading 0 moves"} << 0;
    // Exactly 1000 moves are accepted, filling indices 0 to 999.
    QTest::newRow("1000 moves fit") << Record(kStart, Passes(1000)) << R::Loaded << 0 << 999
                                    << QStringList{"Reading 1000 moves"} << 0;
    // The 1001st move is refused. LastIndex stays at 999, and no "Reading" note is written.
    QTest::newRow("1001 moves are refused")
        << Record(kStart, Passes(1001)) << R::TooManyMoves << 0 << 999
        << QStringList{"FEN : " + kStart,
                       "Loading failure: the record has more than 1000 moves, the most a record holds."}
        << 0;
}

void TestPgn::readerCases()
{
    QFETCH(QString, text);
    QFETCH(TPgnReadResult, result);
    QFETCH(int, firstIndex);
    QFETCH(int, lastIndex);
    QFETCH(QStringList, notes);
    QFETCH(int, unknownNotes);
    // Each run reads into a fresh record, so nothing is left over from an earlier row.
    auto record = std::make_unique<TPGN>();
    TPgnReader reader;
    QCOMPARE(reader.Read(text, *record), result);
    // MissingInOrder returns an empty result when every expected note appears in order. On
    // failure, all the notes are printed.
    QVERIFY2(testing::MissingInOrder(reader.Notes, notes).isEmpty(), qPrintable(reader.Notes.join('\n')));
    QCOMPARE(reader.Notes.filter(QRegularExpression("^unknown ")).size(), unknownNotes);
    QCOMPARE(record->FirstIndex, firstIndex);
    QCOMPARE(record->LastIndex, lastIndex);
    // Failures found before the moves are read, and a record that is too long, leave no "Reading"
    // note.
    if (result == TPgnReadResult::Empty || result == TPgnReadResult::NoPosition
        || result == TPgnReadResult::TooManyMoves)
        QCOMPARE(reader.Notes.filter("Reading").size(), 0);
    // Boards holds one position more than Moves. For a Han-first record, k starts at FirstIndex,
    // so the skipped pass at index 0 is not applied.
    if (result == TPgnReadResult::Loaded) {
        // Every position follows from the one before by the move between.
        for (int k = firstIndex; k <= lastIndex; ++k)
            QCOMPARE(record->Boards[k + 1], ApplyMove(record->Boards[k], record->Moves[k]));
    }
}

void TestPgn::moveLinesAsTheFullExpression_data()
{
    // Several rows hold thousands of digits or repeated numbers. They check that IsPgnMoveLine
    // gives the same answer as the full expression on long input.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("moveLine");
    QTest::newRow("one move") << "1. h2e2" << true;
    QTest::newRow("two moves, score") << "12. h2e2 {+0.35/2} b9c7" << true;
    QTest::newRow("pass") << "1. @@@@" << true;
    QTest::newRow("blanks and tabs") << "3. \t  h2e2" << true;
    QTest::newRow("no white space") << "1.h2e2" << false;
    // The full expression is not anchored, so a match anywhere in the line counts. Trailing
    // letters after h2e2 do not stop it.
    QTest::newRow("text around") << "see 1. h2e2xx" << true;
    QTest::newRow("long number") << QString(300, '9') + ". a0a1" << true;
    QTest::newRow("digits, then a move") << QString(5000, '1') + " 1. h2e2" << true;
    QTest::newRow("no point") << "1 h2e2" << false;
    QTest::newRow("no number") << ". h2e2" << false;
    QTest::newRow("file j") << "1. j2e2" << false;
    QTest::newRow("move cut") << "1. h2e" << false;
    QTest::newRow("three @") << "1. @@@" << false;
    QTest::newRow("result") << "1-0" << false;
    // A tag whose value contains move text also counts as a move line.
    QTest::newRow("tag") << "[FEN \"1. h2e2\"]" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("digits") << QString(5000, '1') << false;
    QTest::newRow("digits, point, blanks") << QString(5000, '1') + ".  " << false;
    QTest::newRow("digits and points") << QString("1.").repeated(2000) << false;
    QTest::newRow("numbers without moves") << QString("12. ").repeated(2000) << false;
}

// The move line is found by a short expression: it tells the lines apart
// exactly as the full one, a number followed by a repeated group of moves, does.
void TestPgn::moveLinesAsTheFullExpression()
{
    QFETCH(QString, line);
    QFETCH(bool, moveLine);
    // One or more digits and a point, then one or more groups, each of white space followed by a
    // move (two files a–i with ranks 0–9) or the pass "@@@@".
    static const QRegularExpression full(QStringLiteral("([0-9]+)\\.(\\s+([a-i][0-9][a-i][0-9]|@@@@))+"));
    QCOMPARE(full.match(line).hasMatch(), moveLine);
    // The expression used by the reader must agree with the full one on every row.
    QCOMPARE(IsPgnMoveLine(line), moveLine);
}

// Event and Round are absent from the text and keep their old values, while Site is replaced.
// White is not in the text either, but it is cleared, so tags behave differently when missing.
void TestPgn::readerKeepsEventSiteRoundUntilSet()
{
    auto record = std::make_unique<TPGN>();
    record->Event = "old event";
    record->Site = "old site";
    record->Round = "7";
    record->White = "old white";
    TPgnReader reader;
    const QString text = "[Site \"new site\"]\n[FEN \"" + kStart + "\"]\n1. h2e2\n";
    QCOMPARE(reader.Read(text, *record), TPgnReadResult::Loaded);
    QCOMPARE(record->Event, QString("old event"));
    QCOMPARE(record->Site, QString("new site"));
    QCOMPARE(record->Round, QString("7"));
    QCOMPARE(record->White, QString());
    // The note for Event reports the value that was kept.
    QVERIFY(reader.Notes.contains("Event: old event"));
}

void TestPgn::readerNamesAndScores()
{
    // The German locale writes decimals with a comma. Reading under it checks that scores such as
    // "+0.35" are parsed with a point whatever the default locale is. The default is set back to C
    // after the read.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The text tests three things. A later White tag replaces an earlier one, and names that match
    // Fairy-Stockfish in any case are normalised. Escaped quotes and backslashes in Black are
    // unescaped. The score after "0." comes before any move and does not become Scores[0].
    const QString text = "[White \"fairy-STOCKFISH 14.0.1 LB by the team\"]\n"
                         "[Black \"Kim \\\"Tiger\\\" \\\\ Lee\"] {plays Han}\n"
                         "[Result \"1-0\"] {Cho wins}\n[Variant \"chess\"]\n"
                         "[White \"FAIRY-Stockfish\"]\n"
                         "[FEN \"" + kStart + "\"]\n"
                         "0. {+9.99/3} 1. h2e2 {+0.35/2} b9c7 {-1.25/12}\n2. b0c2 {+12.50/2}\n";
    auto record = std::make_unique<TPGN>();
    TPgnReader reader;
    QCOMPARE(reader.Read(text, *record), TPgnReadResult::Loaded);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(record->White, QString("Fairy-Stockfish"));
    QCOMPARE(record->Black, QString("Kim \"Tiger\" \\ Lee"));
    // The result "1-0" is stored as "Cho won", not as the tag's text.
    QCOMPARE(record->Result, QString("Cho won"));
    QCOMPARE(record->Variant, QString("chess"));
    QCOMPARE(record->LastIndex, 2);
    QCOMPARE(record->Scores[0], 0.35);
    QCOMPARE(record->Scores[1], -1.25);
    QCOMPARE(record->Scores[2], 12.5);
}

void TestPgn::byteOrderMarkIsSkipped()
{
    // UTF-8 byte-order mark bytes come before the record. After Utf8FileText, the Event tag is
    // read and no line is unknown, so the mark is not left at the start of the first line.
    const QByteArray bytes = "\xEF\xBB\xBF" + Record(kStart, {"1. h2e2"}).toUtf8();
    auto record = std::make_unique<TPGN>();
    TPgnReader reader;
    QCOMPARE(reader.Read(Utf8FileText(bytes), *record), TPgnReadResult::Loaded);
    QCOMPARE(record->Event, QString("Tabok Janggi Game"));
    QCOMPARE(reader.Notes.filter("unknown").size(), 0);
}

void TestPgn::lineBreaksOfAnyKind()
{
    const QString crlf = Record(kStart, {"1. h2e2 {+0.35/2} b9c7", "2. b0c2"});
    // The same record with CRLF, LF-only and CR-only line ends must read the same way: the moves,
    // the first score and the FEN.
    for (const QString &text : {crlf, QString(crlf).replace("\r\n", "\n"), QString(crlf).replace("\r\n", "\r")}) {
        auto record = std::make_unique<TPGN>();
        TPgnReader reader;
        QCOMPARE(reader.Read(text, *record), TPgnReadResult::Loaded);
        QCOMPARE(record->LastIndex, 2);
        QCOMPARE(record->Scores[0], 0.35);
        QCOMPARE(record->FEN, kStart);
        QCOMPARE(reader.Notes.filter("unknown").size(), 0);
    }
}

// Runs the tests with a core application and no widgets.
QTEST_GUILESS_MAIN(TestPgn)
#include "tst_pgn.moc"

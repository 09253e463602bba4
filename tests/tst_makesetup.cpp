/*
 * Tests the set-up editor dialog against a real main window and engine. It covers loading a
 * position in either board view, the Clear, Rotate and next-turn controls, mouse drags between the
 * board and the three-column palette on its right, the drawn picture, reading and writing .fen
 * files, and how Edit Setup passes the finished position to the game and the engine. A single
 * TfmMain is created in initTestCase and shared by every test. TEditorFixture prepares an editor
 * the way the main window does and records its sounds, and TWorkedEditor turns the modal exec into
 * a scripted run that ends as if OK were pressed. Tests that go through miEditSetupClick point
 * fmMakeSetup at their local editor and clear it before that editor is destroyed.
 */
#include "common/ufenfile.h"
#include "dialogs/umakesetup.h"
#include "mainwindowtesting.h"
#include "positiontesting.h"
#include "sound/usound.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace testing;

namespace {
// The centre of a cell of the editor in the board area.
QPoint At(int32_t row, int32_t column) { return QPoint(8 + (column - 1) * 49 + 24, 8 + row * 49 + 24); }

// Counts the occupied cells in columns 10 to 12 of all ten rows, which is the palette beside the
// nine board columns. With Clear on show this is 30, and with the start position it is 0.
int CountPalette(const TEditorCells &cells)
{
    int count = 0;
    for (int32_t row = 0; row < 10; ++row)
        for (int32_t column = 10; column <= 12; ++column)
            count += cells.At(row, column) != pcEmpty;
    return count;
}

// An unopenable file gives an empty array, so in a comparison it looks the same as an empty file.
QByteArray FileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the file opens and every byte is written, so a short write also counts as failure.
bool WriteFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// How much of a .fen file is read.
constexpr int kFENBytesRead = 1 << 20;

// The given end after as many x's and a blank as make length bytes.
QByteArray FilledUpTo(int length, const QByteArray &end)
{
    // The result is exactly length bytes, so length must exceed end.size(). For example, length 10
    // and end "ab" give seven x's, a blank and "ab". With kFENBytesRead, the last byte of end
    // lands on the last byte that is read.
    return QByteArray(length - end.size() - 1, 'x') + ' ' + end;
}

// The editor as the main window prepares it, shown without a modal loop.
class TEditorFixture {
public:
    TfmMakeSetup editor;
    // Every effect passed to the editor's PlaySound, in the order it was played.
    QList<int32_t> sounds;

    // PlaySound is hooked first so that no effect goes unrecorded. The orientation is set before
    // LoadPosition so the position is laid out in that view. The board pictures are built only
    // after the position is filled in, with 49-pixel cells to match At.
    TEditorFixture(const TfmMain &main, bool upright, const QString &fen, int32_t side)
    {
        editor.PlaySound = [this](int32_t effect) { sounds << effect; };
        editor.SetDefaults(main.Settings);
        editor.SetBoardUpright(upright);
        editor.LoadPosition(BoardOf(fen), side);
        editor.BuildBaseImage(TBoardPictures::From(main.EditorBoardPicture, main.PiecePictures, 49, 16));
        editor.show();
    }

    // Looks the child up by object name on each call, so every test finds the widgets of its own
    // editor.
    QWidget *Board() { return editor.findChild<QWidget *>("bvBoard"); }
    QString Text() { return editor.findChild<QLineEdit *>("eFEN")->text(); }
    template <class T> T *Find(const char *name) { return editor.findChild<T *>(name); }

    // The left button is always the one pressed. The move through the midpoint gives the editor
    // motion before the drop. Passing Qt::RightButton as release exercises the other way a drag
    // can end.
    void Drag(QPoint from, QPoint to, Qt::MouseButton release = Qt::LeftButton)
    {
        QTest::mousePress(Board(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Board(), (from + to) / 2);
        QTest::mouseMove(Board(), to);
        QTest::mouseRelease(Board(), release, {}, to);
    }
};

// Answers Edit Setup by working the real editor, then pressing OK.
class TWorkedEditor : public TfmMakeSetup {
public:
    std::function<void(TWorkedEditor &)> Work;
    // Work must be set before this runs, because calling an empty std::function throws. Returning
    // Accepted lets the caller go on as if the user had pressed OK.
    int exec() override
    {
        show();
        Work(*this);
        hide();
        return QDialog::Accepted;
    }
};
}  // namespace

class TestMakeSetup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void loadPositionShowsThePosition_data();
    void loadPositionShowsThePosition();
    void clearInBothViews_data();
    void clearInBothViews();
    void rotateKeepsTheText();
    void nextTurnRewritesTheText();
    void dragsWithTheMouse_data();
    void dragsWithTheMouse();
    void dragOffTheCellsIsCancelledAtOnce();
    void rightButtonReleaseDuringADrag_data();
    void rightButtonReleaseDuringADrag();
    void pictureShowsPiecesAndPalette();
    void saveWritesTheTextAndCrLf();
    void loadTakesAGoodFirstLine_data();
    void loadTakesAGoodFirstLine();
    void loadOfABadFileChangesNothing_data();
    void loadOfABadFileChangesNothing();
    void unreadableFileIsReported();
    void loadedPositionIsWhatTheEngineHears_data();
    void loadedPositionIsWhatTheEngineHears();
    void editSetupStartsTheGameWithHanToMove();

private:
    // Created once in initTestCase and used by every test, so each test inherits any game state
    // that earlier tests left behind.
    TfmMain *window = nullptr;
};

// Every test needs a running engine, so the whole run fails here if it did not connect or cannot
// be brought into step.
void TestMakeSetup::initTestCase()
{
    window = new TfmMain;
    QVERIFY2(window->Engine.Connected, "the real engine does not start");
    QVERIFY(SyncWithEngine(*window));
}

// The editor is filled before its pictures exist: that must draw nothing and say nothing.
void TestMakeSetup::init() { QTest::failOnWarning(QRegularExpression("QPainter")); }

void TestMakeSetup::cleanupTestCase()
{
    delete window;
    window = nullptr;
}

// Any side value other than sideCho counts as Han, as the row with side 7 shows. The text column
// echoes the FEN unchanged even for the positions without a Han general or with three Han
// chariots, and both of those expect an empty palette. kShortFEN leaves three pieces in the
// palette.
void TestMakeSetup::loadPositionShowsThePosition_data()
{
    QTest::addColumn<QString>("fen");
    QTest::addColumn<bool>("upright");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("paletteCount");
    QTest::newRow("start, Cho") << QString(kStartFEN) << true << int(sideCho) << QString(kStartFEN) << 0;
    QTest::newRow("start, turned") << QString(kStartFEN) << false << int(sideCho) << QString(kStartFEN) << 0;
    QTest::newRow("start, Han") << QString(kStartFEN) << true << int(sideHan)
                                << QString(kStartFEN).replace(" w ", " b ") << 0;
    QTest::newRow("any side but Cho is Han") << QString(kStartFEN) << true << 7
                                             << QString(kStartFEN).replace(" w ", " b ") << 0;
    QTest::newRow("short of pieces") << QString(kShortFEN) << true << int(sideCho) << QString(kShortFEN) << 3;
    const QString noGeneral = "rhea1aehr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/4K4/RHEA1AEHR w 0 1";
    QTest::newRow("no Han general, turned") << noGeneral << false << int(sideCho) << noGeneral << 0;
    const QString threeChariots = "4k4/9/9/9/rrr6/9/9/9/4K4/9 b 0 1";
    QTest::newRow("three Han chariots, turned") << threeChariots << false << int(sideHan) << threeChariots << 0;
}

void TestMakeSetup::loadPositionShowsThePosition()
{
    QFETCH(QString, fen);
    QFETCH(bool, upright);
    QFETCH(int, side);
    QFETCH(QString, text);
    QFETCH(int, paletteCount);
    // The fixture starts in the opposite view with Clear and Han to move. This way every checked
    // value has to come from the second SetBoardUpright and LoadPosition call, not from the
    // constructor.
    TEditorFixture fixture(*window, !upright, kClearFEN, sideHan);
    fixture.editor.SetBoardUpright(upright);
    fixture.editor.LoadPosition(BoardOf(fen), side);
    const TEditorCells &cells = fixture.editor.ShownCells();
    QCOMPARE(fixture.Text(), text);
    QCOMPARE(fixture.editor.FEN(), text);
    QCOMPARE(fixture.editor.NextTurn(), side == sideCho ? 0 : 1);
    QCOMPARE(fixture.editor.BoardUpright(), upright);
    QCOMPARE(CountPalette(cells), paletteCount);
    // The board's top-left cell: Han's a9 upright, Cho's i0 turned.
    const TBoard board = BoardOf(fen);
    QCOMPARE(cells.At(0, 1), upright ? board.at(0, 1) : board.at(9, 9));
}

void TestMakeSetup::clearInBothViews_data()
{
    QTest::addColumn<bool>("upright");
    QTest::newRow("upright") << true;
    QTest::newRow("turned") << false;
}

// The fixture starts with Han to move and the user playing Han. Reset must therefore bring both
// back to 0, while keeping the view it was given.
void TestMakeSetup::clearInBothViews()
{
    QFETCH(bool, upright);
    TEditorFixture fixture(*window, upright, kShortFEN, sideHan);
    fixture.Find<QRadioButton>("rbUserPlaysHan")->click();
    fixture.Find<QPushButton>("bnReset")->click();
    const TEditorCells &cells = fixture.editor.ShownCells();
    // In the turned view the two generals swap rows 1 and 8, and the palette rows flip (0 becomes
    // 9), but the palette stays in columns 10 to 12.
    QCOMPARE(cells.At(1, 5), int32_t(upright ? pcHanGeneral : pcChoGeneral));
    QCOMPARE(cells.At(8, 5), int32_t(upright ? pcChoGeneral : pcHanGeneral));
    QCOMPARE(cells.At(upright ? 0 : 9, 11), int32_t(pcHanChariot));
    QCOMPARE(cells.At(upright ? 9 : 0, 10), int32_t(pcChoAdvisor));
    QCOMPARE(CountPalette(cells), 30);
    QCOMPARE(fixture.Text(), QString(kClearFEN));
    QCOMPARE(fixture.editor.NextTurn(), 0);
    QCOMPARE(fixture.editor.UserPlays(), 0);
    QCOMPARE(fixture.editor.BoardUpright(), upright);
}

// Rotating changes only the view. Cell (0,1) moves to (9,9), the text stays as it was, and a
// second rotation restores every shown cell.
void TestMakeSetup::rotateKeepsTheText()
{
    TEditorFixture fixture(*window, true, kShortFEN, sideCho);
    const TEditorCells before = fixture.editor.ShownCells();
    fixture.Find<QPushButton>("bnRotate")->click();
    QVERIFY(!fixture.editor.BoardUpright());
    QCOMPARE(fixture.editor.ShownCells().At(9, 9), before.At(0, 1));
    QCOMPARE(fixture.Text(), QString(kShortFEN));
    fixture.Find<QPushButton>("bnRotate")->click();
    QVERIFY(fixture.editor.ShownCells() == before);
    QCOMPARE(fixture.Text(), QString(kShortFEN));
}

// In the turned view, picking Han rewrites " w " as " b " in the text, and picking Cho rewrites it
// back.
void TestMakeSetup::nextTurnRewritesTheText()
{
    TEditorFixture fixture(*window, false, kShortFEN, sideCho);
    fixture.Find<QRadioButton>("rbNextTurnHan")->click();
    QCOMPARE(fixture.Text(), QString(kShortFEN).replace(" w ", " b "));
    fixture.Find<QRadioButton>("rbNextTurnCho")->click();
    QCOMPARE(fixture.Text(), QString(kShortFEN));
}

void TestMakeSetup::dragsWithTheMouse_data()
{
    // Drags on the cells of Clear in the upright view.
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("text");
    // At(4,1) is board row 4, so the chariot becomes the "r8" rank. The refused rows are an
    // advisor outside its palace, a soldier behind its start row, a drop onto a general, a drop
    // back onto the same cell, and a drop onto an occupied palette cell. None of them changes the
    // text.
    QTest::newRow("Han chariot onto the board") << At(0, 11) << At(4, 1) << "9/4k4/9/9/r8/9/9/9/4K4/9 w 0 1";
    QTest::newRow("Han advisor into its palace") << At(4, 11) << At(2, 4) << "9/4k4/3a5/9/9/9/9/9/4K4/9 w 0 1";
    QTest::newRow("Han advisor below its palace") << At(4, 11) << At(3, 5) << QString(kClearFEN);
    QTest::newRow("Han soldier behind its start row") << At(0, 12) << At(1, 1) << QString(kClearFEN);
    QTest::newRow("chariot onto a general") << At(5, 11) << At(1, 5) << QString(kClearFEN);
    QTest::newRow("general into a palace corner") << At(8, 5) << At(9, 6) << "9/4k4/9/9/9/9/9/9/9/5K3 w 0 1";
    QTest::newRow("general back onto its cell") << At(8, 5) << At(8, 5) << QString(kClearFEN);
    QTest::newRow("onto an occupied palette cell") << At(0, 11) << At(1, 11) << QString(kClearFEN);
}

void TestMakeSetup::dragsWithTheMouse()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, text);
    TEditorFixture fixture(*window, true, kClearFEN, sideCho);
    // A drag counts as accepted only if it changed the text, so each drag plays exactly one sound:
    // seMove for a change and seIllegal otherwise, including a drop back onto the starting cell.
    const bool accepted = text != QLatin1String(kClearFEN);
    fixture.Drag(from, to);
    QCOMPARE(fixture.Text(), text);
    QCOMPARE(fixture.sounds, QList<int32_t>{int32_t(accepted ? seMove : seIllegal)});
}

// The first move over a board cell plays nothing. The x of the second move is 3 pixels past the
// right edge of column 12 (8 + 12 * 49), and leaving the cells there ends the drag with seIllegal.
// The later move and release add no sound and change no cell.
void TestMakeSetup::dragOffTheCellsIsCancelledAtOnce()
{
    TEditorFixture fixture(*window, true, kClearFEN, sideCho);
    const TEditorCells before = fixture.editor.ShownCells();
    QTest::mousePress(fixture.Board(), Qt::LeftButton, {}, At(0, 11));
    QTest::mouseMove(fixture.Board(), At(4, 4));
    QVERIFY(fixture.sounds.isEmpty());
    QTest::mouseMove(fixture.Board(), QPoint(8 + 12 * 49 + 3, 100));
    QCOMPARE(fixture.sounds, QList<int32_t>{int32_t(seIllegal)});
    QTest::mouseMove(fixture.Board(), At(4, 4));
    QTest::mouseRelease(fixture.Board(), Qt::LeftButton, {}, At(4, 4));
    QCOMPARE(fixture.sounds, QList<int32_t>{int32_t(seIllegal)});
    QVERIFY(fixture.editor.ShownCells() == before);
    QCOMPARE(fixture.Text(), QString(kClearFEN));
}

void TestMakeSetup::rightButtonReleaseDuringADrag_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("over a board cell: refused") << At(4, 4) << false;
    QTest::newRow("over an empty palette cell: dropped") << At(0, 10) << true;
}

// The position has a Han chariot on cell (4,1). A right-button release over a board cell refuses
// the drop and the chariot stays. Over the empty palette cell (0,10) the drop is taken and the
// chariot leaves the board.
void TestMakeSetup::rightButtonReleaseDuringADrag()
{
    QFETCH(QPoint, to);
    QFETCH(bool, dropped);
    TEditorFixture fixture(*window, true, "9/4k4/9/9/r8/9/9/9/4K4/9 w 0 1", sideCho);
    fixture.Drag(At(4, 1), to, Qt::RightButton);
    QCOMPARE(fixture.sounds, QList<int32_t>{int32_t(dropped ? seMove : seIllegal)});
    QCOMPARE(fixture.editor.ShownCells().At(4, 1), dropped ? int32_t(pcEmpty) : int32_t(pcHanChariot));
    // The drag has ended: the left button's release does nothing more.
    QTest::mouseRelease(fixture.Board(), Qt::LeftButton, {}, to);
    // Still one sound: the left release after the drag has ended plays nothing.
    QCOMPARE(fixture.sounds.size(), 1);
}

// The picture: the board on the left, the grey palette with its white grid on
// the right, pieces three pixels below the top of their cells.
void TestMakeSetup::pictureShowsPiecesAndPalette()
{
    TEditorFixture fixture(*window, true, kClearFEN, sideCho);
    const QImage shot = fixture.Board()->grab().toImage();
    // The picture is 8 + 12 * 49 + 8 = 604 pixels wide and 8 + 10 * 49 + 8 = 506 pixels high:
    // twelve columns and ten rows of 49 pixels with an 8-pixel margin.
    QCOMPARE(shot.size(), QSize(604, 506));
    const QPoint origin(8, 8);
    // Two pixels into the first palette column, past the nine board columns, is plain palette
    // grey.
    QCOMPARE(shot.pixelColor(origin + QPoint(9 * 49 + 2, 2)), QColor(128, 128, 128));
    // The vertical grid line at x = 10 * 49 is white from 6 pixels down, while 5 pixels down is
    // still grey, so the grid starts 6 pixels below the top.
    QCOMPARE(shot.pixelColor(origin + QPoint(10 * 49, 6)), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(origin + QPoint(10 * 49, 5)), QColor(128, 128, 128));
    // The horizontal line at y = 49 is white 6 pixels into the palette. The point near the right
    // end of the bottom row line is also white.
    QCOMPARE(shot.pixelColor(origin + QPoint(9 * 49 + 6, 49)), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(origin + QPoint(12 * 49 - 7, 9 * 49)), QColor(Qt::white));
    // The board picture is drawn unscaled at the origin, so its own pixel (20,20) appears at the
    // origin plus (20,20).
    QCOMPARE(shot.pixelColor(origin + QPoint(20, 20)), window->EditorBoardPicture.pixelColor(20, 20));
    // The Han general's picture, drawn at (4 * 49, 49), a Cho chariot's at (10 * 49, 5 * 49).
    const QImage &general = window->PiecePictures[pcHanGeneral + 16];
    const QPoint centre(general.width() / 2, general.height() / 2);
    const QColor expected = general.pixelColor(centre);
    // The centre pixel is fully opaque, so the shown pixel must equal it exactly, with no blending
    // against the background.
    QCOMPARE(expected.alpha(), 255);
    QCOMPARE(shot.pixelColor(origin + QPoint(4 * 49, 49) + centre), expected);
    const QImage &chariot = window->PiecePictures[pcChoChariot + 16];
    QCOMPARE(shot.pixelColor(origin + QPoint(10 * 49, 5 * 49) + centre), chariot.pixelColor(centre));
}

// The position is saved from the turned view with Han to move. The file holds the text followed by
// CR LF, in Latin-1.
void TestMakeSetup::saveWritesTheTextAndCrLf()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("mine.fen");
    TEditorFixture fixture(*window, false, kShortFEN, sideHan);
    QVERIFY(fixture.editor.SaveFEN(path));
    QCOMPARE(FileContents(path), (fixture.Text() + "\r\n").toLatin1());
    // Round trip: the saved file loads as the same position, upright.
    TEditorFixture other(*window, false, kClearFEN, sideCho);
    // Loading into a turned fixture that shows Clear brings back the saved text, Han to move and
    // three palette pieces, and always shows the result upright.
    QVERIFY(other.editor.LoadFEN(path));
    QCOMPARE(other.Text(), fixture.Text());
    QVERIFY(other.editor.BoardUpright());
    QCOMPARE(other.editor.NextTurn(), 1);
    QCOMPARE(CountPalette(other.editor.ShownCells()), 3);
}

void TestMakeSetup::loadTakesAGoodFirstLine_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("nextTurn");
    // The counters are kept as read ("b 3 7"). A leading byte-order mark is skipped, and so are
    // the lines after the first.
    QTest::newRow("Clear with b 3 7") << QByteArray("9/4k4/9/9/9/9/9/9/4K4/9 b 3 7\r\n") << "9/4k4/9/9/9/9/9/9/4K4/9 b 3 7" << 1;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "9/4k4/9/9/9/9/9/9/4K4/9 b 3 7\r\nmore\r\n")
                                     << "9/4k4/9/9/9/9/9/9/4K4/9 b 3 7" << 1;
    // The position is found inside the surrounding text, and the tabs between its parts come out
    // as single blanks.
    QTest::newRow("tabs and text around")
        << QByteArray("pos\t9/4k4/9/9/9/9/9/9/4K4/9\tw 0 1\t end\n") << "9/4k4/9/9/9/9/9/9/4K4/9 w 0 1" << 0;
    const QByteArray clear("9/4k4/9/9/9/9/9/9/4K4/9 w 0 1");
    // The whole padded line, its "\n" included, is exactly kFENBytesRead bytes, so the line end is
    // the last byte read and the rest of the file is ignored.
    QTest::newRow("line ending with the last byte read, the file going on")
        << FilledUpTo(kFENBytesRead, clear + "\n") + "more\r\n" << QString(clear) << 0;
    QTest::newRow("line without an end filling the bytes read, the file ending there")
        << FilledUpTo(kFENBytesRead, clear) << QString(clear) << 0;
}

void TestMakeSetup::loadTakesAGoodFirstLine()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, text);
    QFETCH(int, nextTurn);
    QTemporaryDir folder;
    const QString path = folder.filePath("position.fen");
    QVERIFY(WriteFile(path, contents));
    // The fixture starts turned with the start position, so being upright afterwards, and having
    // Clear's 30 palette pieces, shows that the load replaced both.
    TEditorFixture fixture(*window, false, kStartFEN, sideCho);
    QVERIFY(fixture.editor.LoadFEN(path));
    QCOMPARE(fixture.Text(), text);
    QVERIFY(fixture.editor.BoardUpright());
    QCOMPARE(fixture.editor.NextTurn(), nextTurn);
    QCOMPARE(CountPalette(fixture.editor.ShownCells()), 30);
    QCOMPARE(fixture.editor.ShownCells().At(1, 5), int32_t(pcHanGeneral));
    // Choosing the side again rewrites the text from the cells.
    fixture.Find<QRadioButton>(nextTurn == 1 ? "rbNextTurnCho" : "rbNextTurnHan")->click();
    QCOMPARE(fixture.Text(), QString(kClearFEN).replace(" w ", nextTurn == 1 ? " w " : " b "));
}

void TestMakeSetup::loadOfABadFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("contents");
    // Each row must be refused. An empty first line is refused even when a good position follows
    // it.
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("empty first line") << QByteArray("\r\n9/4k4/9/9/9/9/9/9/4K4/9 w 0 1\r\n");
    QTest::newRow("not a position") << QByteArray("hello\r\n");
    QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("position broken by a control character") << QByteArray("9/4k4/9/9/9/9/9/9/4K4/9 w\x01" "0 1\r\n");
    // Without the control characters these would read as other positions.
    const QByteArray start = QByteArray(kStartFEN) + "\r\n";
    QTest::newRow("control character inside a rank") << QByteArray(start).replace("RHEA1AEHR", "RHEA\x01" "1AEHR");
    QTest::newRow("control character inside the full-move counter")
        << QByteArray(start).replace("1\r\n", "1\x01" "2\r\n");
    QTest::newRow("escape after the position") << QByteArray("9/4k4/9/9/9/9/9/9/4K4/9 w 0 1\x1b[0m\r\n");
    QTest::newRow("eleven rows") << QByteArray("9/4k4/9/9/9/9/9/9/4K4/9/9 w 0 1\r\n");
    QTest::newRow("one rank after a foreign letter") << QByteArray("rhea1aehr/4k4/zzzz/p1p1p1p1p w 0 1\r\n");
    // A first line that goes on beyond the bytes read is not known whole.
    QTest::newRow("control character just beyond the bytes read")
        << (QByteArray(kStartFEN) + ' ').leftJustified(kFENBytesRead, 'x') + "\x01";
    // The counter "23" ends at the last byte read and goes on as "4567" beyond it, so the number
    // read would be wrong.
    QTest::newRow("full-move counter across the end of the bytes read")
        << FilledUpTo(kFENBytesRead, QByteArray(kStartFEN) + "23") + "4567\r\n";
    QTest::newRow("line filling the bytes read, its end beyond them")
        << FilledUpTo(kFENBytesRead, kStartFEN) + "\r\n";
}

void TestMakeSetup::loadOfABadFileChangesNothing()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir folder;
    const QString path = folder.filePath("bad.fen");
    QVERIFY(WriteFile(path, contents));
    // The fixture starts turned with Han to move, so the checks below show that a failed load kept
    // the turn and the view as well as the cells.
    TEditorFixture fixture(*window, false, kShortFEN, sideHan);
    const TEditorCells before = fixture.editor.ShownCells();
    {
        // The answer object lives only for this scope, so asked and text describe this load alone.
        // The message must name the path in native separators.
        TQuestionAnswer answer(QMessageBox::Ok);
        QVERIFY(!fixture.editor.LoadFEN(path));
        QVERIFY2(answer.asked, "the user is not told");
        QVERIFY(answer.text.contains(QDir::toNativeSeparators(path)));
    }
    QVERIFY(fixture.editor.ShownCells() == before);
    QCOMPARE(fixture.Text(), QString(kShortFEN).replace(" w ", " b "));
    QCOMPARE(fixture.editor.NextTurn(), 1);
    QVERIFY(!fixture.editor.BoardUpright());
}

// A missing file to load and a save into a folder that does not exist both fail and are reported.
// Neither changes the text or the palette.
void TestMakeSetup::unreadableFileIsReported()
{
    QTemporaryDir folder;
    TEditorFixture fixture(*window, true, kShortFEN, sideCho);
    {
        TQuestionAnswer answer(QMessageBox::Ok);
        QVERIFY(!fixture.editor.LoadFEN(folder.filePath("missing.fen")));
        QVERIFY(answer.asked);
    }
    {
        TQuestionAnswer answer(QMessageBox::Ok);
        QVERIFY(!fixture.editor.SaveFEN(folder.filePath("no/folder/x.fen")));
        QVERIFY(answer.asked);
    }
    QCOMPARE(fixture.Text(), QString(kShortFEN));
    QCOMPARE(CountPalette(fixture.editor.ShownCells()), 3);
}

void TestMakeSetup::loadedPositionIsWhatTheEngineHears_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("position");
    // Text around the position is dropped, and the counters are kept as they were read ("w 12
    // 40").
    QTest::newRow("text on both sides") << QByteArray("xx: ") + kStartFEN + " zz\r\n" << QString(kStartFEN);
    QTest::newRow("a label before, Han to move")
        << QByteArray("Position: 9/4k4/9/9/9/9/9/9/4K4/9 b 0 1\n") << "9/4k4/9/9/9/9/9/9/4K4/9 b 0 1";
    QTest::newRow("counters as read") << QByteArray("[9/4k4/9/9/9/9/9/9/4K4/9 w 12 40]")
                                      << "9/4k4/9/9/9/9/9/9/4K4/9 w 12 40";
}

// The FEN line holds the position read and nothing else, and the new game
// sends the engine exactly that line.
void TestMakeSetup::loadedPositionIsWhatTheEngineHears()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, position);
    QTemporaryDir folder;
    const QString path = folder.filePath("position.fen");
    QVERIFY(WriteFile(path, contents));
    TWorkedEditor editor;
    // miEditSetupClick works this local editor. The pointer is cleared right after the click,
    // before the editor goes out of scope.
    fmMakeSetup = &editor;
    editor.PlaySound = [](int32_t) {};
    QString shown;
    editor.Work = [&](TWorkedEditor &worked) {
        QVERIFY(worked.LoadFEN(path));
        shown = worked.findChild<QLineEdit *>("eFEN")->text();
    };
    window->Game.Mode = gmSetup;
    // Records every command the window sends from here on, so the check below finds the "setboard"
    // line sent for the new game.
    TSentRecorder sent(*window);
    window->miEditSetupClick();
    fmMakeSetup = nullptr;
    QCOMPARE(shown, position);
    QCOMPARE(editor.ShownCells().Position(), BoardOf(position));
    QCOMPARE(window->Game.StartFEN, position);
    QVERIFY2(sent.Commands.contains("setboard " + position), qPrintable(sent.Commands.join('|')));
    QCOMPARE(window->Game.Boards[window->Game.CurPly], BoardOf(position));
    // Checks that the window and the engine are back in step after the new game.
    QVERIFY(SyncWithEngine(*window));
}

// Edit Setup worked with the mouse: Clear, a Cho chariot and a Han cannon on
// the board, Han to move, another rule and timer, then OK. The engine hears the position after
// "force", and Begin lets it (Han) move first.
void TestMakeSetup::editSetupStartsTheGameWithHanToMove()
{
    TWorkedEditor editor;
    fmMakeSetup = &editor;
    QList<int32_t> sounds;
    editor.PlaySound = [&](int32_t effect) { sounds << effect; };
    editor.Work = [](TWorkedEditor &shown) {
        auto *board = shown.findChild<QWidget *>("bvBoard");
        shown.findChild<QPushButton *>("bnReset")->click();
        // Each drop goes from a palette cell to a board cell. Board cell (3,4) gives the "3R5"
        // rank and cell (2,8) gives "7c1", matching the FEN below. Each drop plays seMove.
        for (const auto &[from, to] : {std::pair{At(5, 11), At(3, 4)}, std::pair{At(1, 11), At(2, 8)}}) {
            QTest::mousePress(board, Qt::LeftButton, {}, from);
            QTest::mouseMove(board, to);
            QTest::mouseRelease(board, Qt::LeftButton, {}, to);
        }
        shown.findChild<QRadioButton *>("rbNextTurnHan")->click();
        // Variant index 1 and minutes index 0 appear below as "variant janggitraditional" and
        // "level 40 5 0".
        shown.findChild<QComboBox *>("cbVariant")->setCurrentIndex(1);
        shown.findChild<QComboBox *>("cbMinutes")->setCurrentIndex(0);
    };
    window->Game.Mode = gmSetup;
    window->Game.BoardUpright = true;
    // The search depth is set to 2 only for this game. The copy taken after the change gives the
    // expected "sd" line, and the earlier copy is restored once the click returns so later tests
    // see the old settings.
    const TSettings before = window->Settings;
    window->Settings.SearchDepth = 2;
    const TSettings settings = window->Settings;
    TSentRecorder sent(*window);
    window->miEditSetupClick();
    window->Settings = before;
    fmMakeSetup = nullptr;
    QCOMPARE(sounds, (QList<int32_t>{int32_t(seMove), int32_t(seMove)}));
    const QString fen = "9/4k4/7c1/3R5/9/9/9/9/4K4/9 b 0 1";
    QCOMPARE(window->Game.StartFEN, fen);
    const QStringList expected = {
        QString("memory %1").arg(MemoryIndexToMB(settings.MemoryIndex)),
        QString("cores %1").arg(settings.Cores),
        "new",
        "variant janggitraditional",
        "level 40 5 0",
        QString("sd %1").arg(settings.SearchDepth),
        "easy",
        "force",
        "setboard " + fen,
    };
    // Only the leading commands are compared exactly. The one after "setboard" must be a ping,
    // whose argument is not fixed.
    QCOMPARE(sent.Commands.mid(0, expected.size()), expected);
    QVERIFY(sent.Commands.value(expected.size()).startsWith("ping "));
    // With Han to move, the game begins at ply 1, which holds a pass for Cho, and the user stays
    // Cho.
    QCOMPARE(window->Game.FirstPly, 1);
    QCOMPARE(window->Game.Moves[1], QString(kPassMove));
    QVERIFY(window->Game.HumanIsCho);
    QCOMPARE(window->Game.Boards[1], BoardOf(fen));
    // Begin: the engine plays Han and moves at once.
    window->miBeginGameClick();
    QCOMPARE(sent.Commands.last(), QString("go"));
    // Waits up to 60000 ms for the engine's reply to be recorded as ply 2.
    QVERIFY(WaitFor([&] { return window->Game.LastPly == 2; }, 60000));
    // Han's reply: a move of a Han piece, or a pass (this rule has no counting).
    const QString reply = window->Game.Moves[2];
    int32_t fromRow = 0, fromColumn = 0, toRow = 0, toColumn = 0;
    // A pass is accepted. Any other reply must be a readable move whose from-square holds a Han
    // piece in the set-up position.
    if (reply != QLatin1String(kPassMove)) {
        QVERIFY2(ReadMoveSquares(reply, fromRow, fromColumn, toRow, toColumn), qPrintable(reply));
        QVERIFY(IsHanPiece(BoardOf(fen).at(fromRow, fromColumn), true));
    }
    QVERIFY(!window->Engine.Thinking);
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestMakeSetup)
#include "tst_makesetup.moc"

// Loading and cutting the board and piece pictures, and what happens when they are bad.
#include "boardtesting.h"
#include "dialogs/usplash.h"

#include <QBuffer>
#include <QPainter>
#include <QtTest>
#include <memory>

namespace {
// A piece sheet of 7 x 2 cells, each cell a colour of its own with its last
// pixel row and column transparent.
QImage MakeSheet(int width, int height)
{
    // The sheet starts fully transparent, so the last row and column of each cell, which fillRect
    // leaves unpainted, stay transparent; with a width of 7 the cell is 1 px and the 0 x 0
    // rectangles paint nothing at all.
    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    // The cell size comes from the width alone and is used for both axes, so cells are square only
    // when the height is twice it: 700 x 200 gives 100 px cells, 700 x 300 leaves 100 rows below
    // the cells unpainted.
    const int cell = width / 7;
    QPainter painter(&sheet);
    // Red grows by column (10 to 190), green and blue differ by row, so every one of the 14 cells
    // has a colour of its own and a wrong cut shows up as a wrong colour.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 7; ++column)
            painter.fillRect(column * cell, row * cell, cell - 1, cell - 1,
                             QColor(30 * column + 10, row ? 200 : 20, 100 + row));
    return sheet;
}

bool SaveFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only if the file opened and every byte was written; empty content writes zero bytes and
    // still yields an empty file on disk.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
}  // namespace

// One form is shared by every test function, while the program folder is rebuilt for each one in
// init and removed in cleanup.
class TestBoardPictures : public QObject {
    Q_OBJECT
    std::unique_ptr<TfmMain> form;
    // Resetting it deletes the folder and everything a test wrote into it.
    std::unique_ptr<QTemporaryDir> programFolder;
    QDir images;

    // A program folder of our own whose images folder holds board 0 and set 0.
    void UseOwnProgramFolder()
    {
        // Only board 0 and set 0 are copied, so any other board or set number is missing here
        // unless a test writes that file itself.
        programFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(programFolder->path()).mkdir("images"));
        images = QDir(programFolder->path() + "/images");
        const QDir shipped(testing::ProgramFolder() + "/images");
        for (const char *name : {"janggiboard0.png", "janggipieces0.png"})
            QVERIFY(QFile::copy(shipped.filePath(name), images.filePath(name)));
        // AppDir ends in a slash and is pointed at the private folder, so the form reads its
        // images from there.
        form->AppDir = programFolder->path() + "/";
    }
    // The settings are stored first and ApplyBoardSize runs before LoadPictures, so the pictures
    // are loaded for the requested size; the result is LoadPictures' own.
    bool Load(int boardImage, int piecesImage, int boardSize = 0)
    {
        form->Settings.BoardImage = boardImage;
        form->Settings.PiecesImage = piecesImage;
        form->Settings.BoardSize = boardSize;
        form->ApplyBoardSize();
        return form->LoadPictures();
    }

private slots:
    void initTestCase();
    void cleanupTestCase() { form.reset(); }
    void init() { UseOwnProgramFolder(); }
    void cleanup();
    void shippedPicturesAllLoad();
    void goodSheets_data();
    void goodSheets();
    void badFilesKeepThePictures_data();
    void badFilesKeepThePictures();
    void badFileAtNewSizeKeepsTheLookAtThatSize();
    void withNothingOnShowFallsBackToTheFirstSet();
    void withoutAnyPicturesShowsPlainBoard();
    void warningOpensOverTheWindowOnShow();
};

void TestBoardPictures::initTestCase()
{
    form = std::make_unique<TfmMain>();
    // Building the form must already have loaded its pictures without any warning.
    QCOMPARE(testing::TakeMessages(*form), QStringList());
}

void TestBoardPictures::cleanup()
{
    // Messages are drained so that a warning left over from one test never counts in the next
    // test's checks.
    testing::TakeMessages(*form);
    programFolder.reset();
}

void TestBoardPictures::shippedPicturesAllLoad()
{
    // This test replaces the private folder set up by init with the real program folder, so every
    // shipped picture is read.
    form->AppDir = testing::ProgramFolder() + "/";
    // The boards 0 to 7 are paired with sets board % 5 and sizes board % 4, then every set 0 to 4
    // is loaded at size 3.
    for (int board = 0; board < 8; ++board)
        QVERIFY2(Load(board, board % 5, board % 4), qPrintable(QString::number(board)));
    for (int pieces = 0; pieces < 5; ++pieces)
        QVERIFY(Load(0, pieces, 3));
    QCOMPARE(testing::TakeMessages(*form), QStringList());
}

void TestBoardPictures::goodSheets_data()
{
    QTest::addColumn<QSize>("sheetSize");
    QTest::addColumn<int>("boardSize");
    QTest::addColumn<bool>("editorPiecesAreCuts");
    QTest::addColumn<bool>("boardPiecesAreCuts");
    // The two flags say whether the piece equals the raw 1 px smaller cut pixel for pixel: 100 px
    // cells give 99 px cuts, matching neither 61 nor 49, so both pictures are scaled.
    QTest::newRow("700 x 200 at 61") << QSize(700, 200) << 1 << false << false;
    // One extra row below two rows of 100 px cells is still accepted.
    QTest::newRow("700 x 201 passes") << QSize(700, 201) << 0 << false << false;
    // Cells of 50 give 49 px cuts, the size of both board and editor squares at size 0, so both
    // are copied unscaled.
    QTest::newRow("350 x 100 at 49") << QSize(350, 100) << 0 << true << true;
    QTest::newRow("350 x 100 at 98") << QSize(350, 100) << 3 << true << false;
    // 693 / 7 = 99, so the 98 px cut matches the 200% square but not the 49 px editor square.
    QTest::newRow("693 x 198 at 98") << QSize(693, 198) << 3 << false << true;
}

// Each piece is its cell less the last row and column, at S and at 49 pixels.
void TestBoardPictures::goodSheets()
{
    QFETCH(QSize, sheetSize);
    QFETCH(int, boardSize);
    const QImage sheet = MakeSheet(sheetSize.width(), sheetSize.height());
    // Set 2 is otherwise absent from the private folder, so this sheet is the only one under that
    // number.
    QVERIFY(sheet.save(images.filePath("janggipieces2.png")));
    QVERIFY(Load(0, 2, boardSize));
    const int cell = sheetSize.width() / 7;
    const int s = form->SquareSize;
    // A code gives cell column code % 8 - 1 and row code / 8, so 1 is the top-left cell, 7 the
    // top-right and 9 to 15 the bottom row; the editor copy of each piece sits at code + 16.
    for (int code : {1, 7, 9, 12, 15}) {
        // The cut is converted to the piece's format so that the equality checks compare pixels
        // rather than failing on format.
        const QImage cut = sheet.copy((code % 8 - 1) * cell, code / 8 * cell, cell - 1, cell - 1)
                               .convertToFormat(form->PiecePictures[code].format());
        QCOMPARE(form->PiecePictures[code].size(), QSize(s, s));
        QCOMPARE(form->PiecePictures[code + 16].size(), QSize(49, 49));
        QTEST(form->PiecePictures[code + 16] == cut, "editorPiecesAreCuts");
        QTEST(form->PiecePictures[code] == cut, "boardPiecesAreCuts");
        // No transparent cell border was taken in, and each piece has its cell's colour.
        const QImage &piece = form->PiecePictures[code];
        // The bottom-right pixel is opaque only if the transparent last row and column were cut
        // off rather than scaled in.
        QCOMPARE(qAlpha(piece.pixel(s - 1, s - 1)), 255);
        // The cell's colour is sampled one pixel inside its top-left corner.
        QCOMPARE(piece.pixelColor(s / 2, s / 2), sheet.pixelColor((code % 8 - 1) * cell + 1, code / 8 * cell + 1));
    }
    QCOMPARE(testing::TakeMessages(*form), QStringList());
}

void TestBoardPictures::badFilesKeepThePictures_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("boardImage");
    QTest::addColumn<int>("piecesImage");
    auto png = [](const QImage &image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    };
    // An empty file name writes nothing; board 5 and set 3 are absent from the private folder.
    QTest::newRow("missing board") << QString() << QByteArray() << 5 << 0;
    QTest::newRow("missing sheet") << QString() << QByteArray() << 0 << 3;
    QTest::newRow("unreadable board") << "janggiboard2.png" << QByteArray("not a picture") << 2 << 0;
    // Only the first 200 bytes of a valid PNG are written.
    QTest::newRow("truncated sheet") << "janggipieces1.png" << png(MakeSheet(700, 200)).left(200) << 0 << 1;
    // 700 x 300 gives cells 100 px wide but 150 px tall.
    QTest::newRow("cells not square") << "janggipieces1.png" << png(MakeSheet(700, 300)) << 0 << 1;
    QTest::newRow("cells of one pixel") << "janggipieces1.png" << png(MakeSheet(7, 2)) << 0 << 1;
    QTest::newRow("empty sheet file") << "janggipieces1.png" << QByteArray() << 0 << 1;
}

// Nothing changes unless everything loaded; the user is told which file failed.
void TestBoardPictures::badFilesKeepThePictures()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(int, boardImage);
    QFETCH(int, piecesImage);
    if (!fileName.isEmpty())
        QVERIFY(SaveFile(images.filePath(fileName), content));
    // The bad file sits under a number other than 0, so loading board 0 and set 0 must still
    // succeed and gives the pictures to compare against.
    QVERIFY(Load(0, 0));
    const QImage board = form->BoardPicture, general = form->PiecePictures[pcChoGeneral];
    const QImage editorGeneral = form->PiecePictures[pcChoGeneral + 16], buffer = form->BoardBuffer;
    QVERIFY(!Load(boardImage, piecesImage));
    QCOMPARE(form->BoardPicture, board);
    QCOMPARE(form->PiecePictures[pcChoGeneral], general);
    QCOMPARE(form->PiecePictures[pcChoGeneral + 16], editorGeneral);
    // Only the buffer's size is compared, since its content is not part of the snapshot check.
    QCOMPARE(form->BoardBuffer.size(), buffer.size());
    QCOMPARE(form->LoadedBoardImage, 0);
    QCOMPARE(form->LoadedPiecesImage, 0);
    const QStringList messages = testing::TakeMessages(*form);
    QCOMPARE(messages.size(), 1);
    // Each row sets exactly one of the two numbers non-zero, so a non-zero board picks the board
    // file name: board 0, set 1 expects janggipieces1.png.
    const QString failed = QStringLiteral("janggi%1%2.png")
                               .arg(boardImage ? "board" : "pieces")
                               .arg(boardImage ? boardImage : piecesImage);
    QVERIFY2(messages[0].contains(failed), qPrintable(messages[0]));
    QVERIFY(testing::LogLines(*form).join('\n').contains(failed));
}

// Changing the size with a bad file keeps the look on show, made at the new size.
void TestBoardPictures::badFileAtNewSizeKeepsTheLookAtThatSize()
{
    QVERIFY(Load(0, 0, 0));
    // Board 4 is missing; size 3 is 98 px squares, so the kept look must be rebuilt at 9 x 98 by
    // 10 x 98 = 882 x 980.
    QVERIFY(!Load(4, 0, 3));
    QCOMPARE(form->BoardPicture.size(), QSize(882, 980));
    QCOMPARE(form->BoardBuffer.size(), QSize(882, 980));
    QCOMPARE(form->ArrowLayer.size(), QSize(882, 980));
    QCOMPARE(form->PiecePictures[pcHanSoldier].size(), QSize(98, 98));
    QCOMPARE(form->LoadedBoardImage, 0);
    QCOMPARE(form->Settings.BoardImage, 4);  // the user's choice stays stored
    QCOMPARE(testing::TakeMessages(*form).size(), 1);
}

// At start-up there is nothing to keep: the first board and set take over.
void TestBoardPictures::withNothingOnShowFallsBackToTheFirstSet()
{
    QVERIFY(Load(0, 0, 1));
    const QImage firstBoard = form->BoardPicture, firstGeneral = form->PiecePictures[pcHanGeneral];
    // An empty board picture and loaded numbers of -1 reproduce the state before any picture was
    // on show.
    form->BoardPicture = QImage();
    form->LoadedBoardImage = form->LoadedPiecesImage = -1;
    // Both board 6 and set 4 are missing, yet exactly one message is expected and it names the
    // board file.
    QVERIFY(!Load(6, 4, 1));
    QCOMPARE(form->BoardPicture, firstBoard);
    QCOMPARE(form->PiecePictures[pcHanGeneral], firstGeneral);
    QCOMPARE(form->LoadedBoardImage, 0);
    QCOMPARE(form->LoadedPiecesImage, 0);
    // The fallback is for this run: the stored choice is not overwritten.
    QCOMPARE(form->Settings.BoardImage, 6);
    QCOMPARE(form->Settings.PiecesImage, 4);
    const QStringList messages = testing::TakeMessages(*form);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains("janggiboard6.png"));
    QVERIFY(messages[0].contains("first board"));
}

// Not even the first set: plain pictures of the right sizes, no crash when drawing.
void TestBoardPictures::withoutAnyPicturesShowsPlainBoard()
{
    // With set 0 gone there is no piece sheet left to fall back to.
    QVERIFY(QFile::remove(images.filePath("janggipieces0.png")));
    form->BoardPicture = QImage();
    form->LoadedBoardImage = form->LoadedPiecesImage = -1;
    QVERIFY(!Load(0, 0, 2));
    // Size 2 is 73 px squares: 9 x 73 by 10 x 73, while the editor stays at 9 x 49 by 10 x 49.
    QCOMPARE(form->BoardPicture.size(), QSize(657, 730));
    QCOMPARE(form->EditorBoardPicture.size(), QSize(441, 490));
    for (int code : {1, 7, 9, 15}) {
        QCOMPARE(form->PiecePictures[code].size(), QSize(73, 73));
        QCOMPARE(form->PiecePictures[code + 16].size(), QSize(49, 49));
    }
    // Drawing the start position with the plain pieces must not fail and must leave something to
    // grab.
    form->Game.Boards[0] = testing::BoardOf(QLatin1String(kStartFEN));
    form->DrawBoard(form->Game.Boards[0]);
    QVERIFY(!form->ui->bvBoard->grab().isNull());
    QCOMPARE(testing::TakeMessages(*form).size(), 1);
}

// At start-up only the splash is on show, later the main window: the warning
// opens centred over whichever it is, never in a corner of the screen.
void TestBoardPictures::warningOpensOverTheWindowOnShow()
{
    auto warningCentre = [&] {
        const QList<QMessageBox *> boxes = form->findChildren<QMessageBox *>();
        // A point of (-1, -1) is returned unless exactly one message box is a visible child, so
        // the distance check then fails.
        return boxes.size() == 1 && boxes[0]->isVisible() ? boxes[0]->frameGeometry().center() : QPoint(-1, -1);
    };
    form->hide();
    // The hidden form sits at the screen corner, away from the splash, so a box centred on the
    // wrong window is caught.
    form->move(0, 0);
    TfmSplash splash;
    splash.show();
    splash.move(420, 330);
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QVERIFY(!Load(6, 4));
    // A tolerance of 2 px in Manhattan distance allows for rounding in the centring.
    QVERIFY((warningCentre() - splash.frameGeometry().center()).manhattanLength() <= 2);
    testing::TakeMessages(*form);
    splash.hide();

    form->show();
    form->move(60, 20);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(!Load(6, 4));
    QVERIFY((warningCentre() - form->frameGeometry().center()).manhattanLength() <= 2);
    form->hide();
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestBoardPictures)
#include "tst_boardpictures.moc"

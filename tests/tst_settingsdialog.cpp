// File > Settings: the dialog's controls, its name check and previews, and
// what the main window does with its choices.
#include "boardtesting.h"
#include "dialogs/uevalgraph.h"
#include "dialogs/usettings.h"
#include "graphtesting.h"
#include "startuptesting.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <functional>

namespace {
// Looks a control up by object name among all descendants of parent. A missing name ends the whole
// run through qFatal, so a renamed control is reported by name instead of failing later on a null
// pointer.
template <typename T>
T *Child(QWidget &parent, const char *name)
{
    T *child = parent.findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

// A control of the shared options in the rule or the engine group.
template <typename T>
T *Option(QWidget &dialog, const char *group, const char *name)
{
    // Looks the group up first and then searches only inside it. The same control names exist in
    // both groups (formLayout finds a cbMemory under each), so a plain dialog-wide search could
    // return the wrong one.
    return Child<T>(*Child<QWidget>(dialog, group), name);
}

// Builds the preview the dialog is expected to show. It loads the shipped picture from the program
// folder's images, stretches it to size without keeping the aspect ratio, then takes it through a
// QPixmap and into RGB32. That way it follows the same pixmap round trip and format as Shown, and
// the two compare pixel for pixel.
QImage PreviewOf(const QString &file, const QSize &size)
{
    const QImage picture(QDir(testing::ProgramFolder()).filePath(QStringLiteral("images/") + file));
    const QImage preview = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(preview).toImage().convertToFormat(QImage::Format_RGB32);
}

// Returns the label's current pixmap as an RGB32 image. A label without a picture gives a null
// pixmap, hence a null image.
QImage Shown(QLabel *label) { return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

// Every control changed from the defaults.
void ChangeEverything(TfmSettings &dialog)
{
    // The padded name checks that leading and trailing blanks are kept: kChangedFile expects Name=
    // followed by the same blanks.
    Child<QLineEdit>(dialog, "ePlayerName")->setText(QStringLiteral("  Kim  "));
    Option<QComboBox>(dialog, "grpJanggiRule", "cbVariant")->setCurrentIndex(0);
    Option<QComboBox>(dialog, "grpJanggiRule", "cbMinutes")->setCurrentIndex(11);
    Option<QComboBox>(dialog, "grpStockfish", "cbMemory")->setCurrentIndex(1);
    Option<QSpinBox>(dialog, "grpStockfish", "seCores")->setValue(1);
    Option<QSpinBox>(dialog, "grpStockfish", "seDepth")->setValue(33);
    Child<QComboBox>(dialog, "cbBoardImage")->setCurrentIndex(5);
    Child<QRadioButton>(dialog, "rbBoardSize2")->setChecked(true);
    Child<QComboBox>(dialog, "cbPiecesImage")->setCurrentIndex(2);
    Child<QRadioButton>(dialog, "rbPlaySoundOff")->setChecked(true);
    Child<QRadioButton>(dialog, "rbAutoRotateOff")->setChecked(true);
}

// The exact bytes the settings file must hold after OK with ChangeEverything. The groups come in
// order Player, Rule, Stockfish, Tabok, with a blank line between them. Each value traces back to
// one control: cbMinutes index 11 becomes TimerIndex=11, rbBoardSize2 becomes BoardSize=2, and the
// two Off buttons become PlaySound=0 and AutoRotate=0.
const QByteArray kChangedFile = "[Player]\nName=  Kim  \n\n"
                                "[Rule]\nVariantIndex=0\nTimerIndex=11\n\n"
                                "[Stockfish]\nMemoryIndex=1\nCores=1\nSearchDepth=33\n\n"
                                "[Tabok]\nBoardImage=5\nBoardSize=2\nPiecesImage=2\nPlaySound=0\nAutoRotate=0\n";
}  // namespace

class TestSettingsDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // The dialog alone.
    void formLayout();
    void nameCheck_data();
    void nameCheck();
    void nameTakesThirtyCharacters();
    void loadShowsStoredValuesAndPreviews();
    void choosingAPictureRedrawsThePreviewAtOnce();
    void storedValuesBeyondTheListsKeepTheChoice();
    void missingPreviewPicturesStillOpen();
    void pageOnShowIsKept();

    // The main window's settings command.
    void okWithoutChangeWritesTheFile();
    void okWritesEveryValueAsChosen();
    void nameOrSoundReloadsNoPicture_data();
    void nameOrSoundReloadsNoPicture();
    void cancelAfterChangingEverythingKeepsTheSettings();
    void newLookIsDrawnAtOnceAtTheNewSize();
    void replayPositionIsDrawnInTheNewLook();
    void openGraphOpensAnewNextToTheResizedWindow();
    void fallbackPictureDoesNotOverwriteTheStoredChoice();
    void unwritableFolderIsNamed();

private:
    // Opens File > Settings, lets change act on the dialog, then presses OK or Cancel.
    void RunSettings(const std::function<void(TfmSettings &)> &change, bool ok);

    // Program folder without an engine, built once in initTestCase and kept for the whole run. The
    // window reads its pictures from here.
    QTemporaryDir programFolder;
    // One main window shared by every test; init puts it back to default settings before each one.
    std::unique_ptr<TfmMain> window;
    // The dialog that the window's settings command opens through fmSettings. The window is its
    // parent.
    std::unique_ptr<TfmSettings> dialog;
};

void TestSettingsDialog::initTestCase()
{
    // The folder must exist and be set as the program folder before the window is made, since the
    // window takes AppDir and its pictures from it.
    QVERIFY(testing::MakeFolderWithoutEngine(programFolder.path()));
    TfmMain::SetProgramFolder(programFolder.path());
    window = std::make_unique<TfmMain>();
    dialog = std::make_unique<TfmSettings>(window->AppDir + QLatin1String("images"), window.get());
    // The window's settings command works with whatever dialog fmSettings holds. The fallback test
    // points it at another dialog for a while and then puts this one back.
    fmSettings = dialog.get();
}

void TestSettingsDialog::cleanupTestCase()
{
    // Teardown runs in reverse order. The global is cleared first so it never points at a deleted
    // dialog. The dialog is deleted before its parent window; deleting the window first would
    // delete the dialog with it and leave the unique_ptr to delete it a second time.
    fmSettings = nullptr;
    dialog.reset();
    window.reset();
    TfmMain::SetProgramFolder(QString());
}

void TestSettingsDialog::init()
{
    // Deleting the settings folder means no test starts with a settings file;
    // okWithoutChangeWritesTheFile and the cancel test rely on its absence.
    QDir(TfmMain::SettingsFolder()).removeRecursively();
    // Resets the window to default settings, its board size and its loaded pictures, so each test
    // sees the default look whatever the previous test chose.
    window->Settings = TSettings();
    window->ApplyBoardSize();
    QVERIFY(window->LoadPictures());
    dialog->LoadSettings(TSettings());
}

void TestSettingsDialog::cleanup()
{
    // nameCheck leaves the dialog open when a name is refused, so it is hidden here before the
    // next test.
    dialog->hide();
    // Removes any messages the window collected, so a message from one test cannot turn up in the
    // next.
    testing::TakeMessages(*window);
}

void TestSettingsDialog::RunSettings(const std::function<void(TfmSettings &)> &change, bool ok)
{
    // The zero-delay timer can only fire once an event loop runs, which is the dialog's own loop
    // inside miSettingsClick. The lambda therefore acts on the open dialog and presses OK or
    // Cancel, and that is what lets miSettingsClick return.
    bool shown = false;
    QTimer::singleShot(0, dialog.get(), [&] {
        shown = dialog->isVisible();
        change(*dialog);
        Child<QPushButton>(*dialog, ok ? "bnOk" : "bnCancel")->click();
    });
    window->miSettingsClick();
    // shown is true only if the dialog was visible when the timer fired. This proves the command
    // actually opened it and that change acted on the open dialog.
    QVERIFY(shown);
    QVERIFY(!dialog->isVisible());
}

void TestSettingsDialog::formLayout()
{
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(dialog->size(), QSize(403, 362));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    auto *pages = Child<QTabWidget>(*dialog, "pcSettings");
    QStringList captions;
    for (int page = 0; page < pages->count(); ++page)
        captions << pages->tabText(page);
    QCOMPARE(captions, (QStringList{"Defaults", "Board", "Piece Set", "Others"}));
    QCOMPARE(Child<QLabel>(*dialog, "imgBoard")->size(), QSize(248, 230));
    QCOMPARE(Child<QScrollArea>(*dialog, "sbPieces")->size(), QSize(250, 231));
    QStringList sizes;
    for (const char *name : {"rbBoardSize0", "rbBoardSize1", "rbBoardSize2", "rbBoardSize3"})
        sizes << Child<QRadioButton>(*dialog, name)->text();
    QCOMPARE(sizes, (QStringList{"100%", "125%", "150%", "200%"}));
    // Eight board pictures, indices 0 to 7; storedValuesBeyondTheListsKeepTheChoice relies on 8
    // being out of range.
    QCOMPARE(Child<QComboBox>(*dialog, "cbBoardImage")->count(), 8);
    // Piece sets are listed by file name, so item 4 names the file the previews of that index
    // load.
    QCOMPARE(Child<QComboBox>(*dialog, "cbPiecesImage")->itemText(4), QStringLiteral("janggipieces4.png"));
    // Each group shows its own rows of the shared options.
    QVERIFY(Option<QComboBox>(*dialog, "grpJanggiRule", "cbVariant")->isVisibleTo(dialog.get()));
    // Both groups hold the full set of shared option controls; each group hides the rows that
    // belong to the other, so the controls exist but are hidden in their own dialog.
    QVERIFY(!Option<QComboBox>(*dialog, "grpJanggiRule", "cbMemory")->isVisibleTo(dialog.get()));
    QVERIFY(Option<QComboBox>(*dialog, "grpStockfish", "cbMemory")->isVisibleTo(dialog.get()));
    QVERIFY(!Option<QComboBox>(*dialog, "grpStockfish", "cbMinutes")->isVisibleTo(dialog.get()));
    // The cores spin box is capped at the machine's thread count, which is also where an oversized
    // stored value ends up.
    QCOMPARE(Option<QSpinBox>(*dialog, "grpStockfish", "seCores")->maximum(), QThread::idealThreadCount());
}

void TestSettingsDialog::nameCheck_data()
{
    // Each row holds a name typed into the box and whether OK accepts it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("one letter") << "a" << false;
    // Blanks, tabs and line ends are stripped before the length is checked, so a padded single
    // letter is still too short.
    QTest::newRow("one letter with blanks") << "  a " << false;
    QTest::newRow("one letter with tabs and line ends") << "\ta\r\n" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("two letters") << "ab" << true;
    QTest::newRow("two letters with blanks") << " ab  " << true;
    // A blank between letters is kept and counts toward the minimum of two.
    QTest::newRow("letters with a blank between") << "a b" << true;
    QTest::newRow("one Hangul syllable") << QString::fromUtf8("김") << true;
    // A single non-ASCII character reaches the minimum while a single ASCII letter does not, so
    // the check does not simply count characters.
    QTest::newRow("one accented letter (two bytes)") << QString::fromUtf8("é") << true;
}

void TestSettingsDialog::nameCheck()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    // Resets the result so that an Accepted left over from an earlier row cannot make a refused
    // name look accepted.
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    Child<QLineEdit>(*dialog, "ePlayerName")->setText(name);
    // Answers the refusal message with Ok and records whether it was asked and its text.
    testing::TQuestionAnswer answer(QMessageBox::Ok);
    Child<QPushButton>(*dialog, "bnOk")->click();
    QCOMPARE(dialog->result() == QDialog::Accepted, accepted);
    // A refused name keeps the dialog open, so the user can correct it.
    QCOMPARE(dialog->isVisible(), !accepted);
    QCOMPARE(answer.asked, !accepted);
    if (!accepted) {
        QCOMPARE(answer.text, QStringLiteral("Name is too short(minimum length is 2)"));
        QCOMPARE(Child<QLineEdit>(*dialog, "ePlayerName")->text(), name);  // kept as typed
    }
}

void TestSettingsDialog::nameTakesThirtyCharacters()
{
    auto *name = Child<QLineEdit>(*dialog, "ePlayerName");
    name->clear();
    // Typing five characters over the limit checks that the box takes the first 30 keys and drops
    // the rest.
    QTest::keyClicks(name, QString(35, QLatin1Char('x')));
    QCOMPARE(name->text(), QString(30, QLatin1Char('x')));
}

void TestSettingsDialog::loadShowsStoredValuesAndPreviews()
{
    TSettings stored;
    stored.PlayerName = QStringLiteral(" Lee ");
    stored.VariantIndex = 1;
    stored.TimerIndex = 7;
    stored.MemoryIndex = 0;
    stored.Cores = 1;
    stored.SearchDepth = 44;
    stored.BoardImage = 3;
    stored.BoardSize = 3;
    stored.PiecesImage = 4;
    stored.PlaySound = false;
    stored.AutoRotate = false;
    dialog->LoadSettings(stored);
    // Choices reads back what the controls now show, so comparing it with stored checks a full
    // load and read round trip for every field.
    const TSettings shown = dialog->Choices();
    QCOMPARE(shown.PlayerName, stored.PlayerName);
    QCOMPARE(shown.VariantIndex, 1);
    QCOMPARE(shown.TimerIndex, 7);
    QCOMPARE(shown.MemoryIndex, 0);
    QCOMPARE(shown.Cores, 1);
    QCOMPARE(shown.SearchDepth, 44);
    QCOMPARE(shown.BoardImage, 3);
    QCOMPARE(shown.BoardSize, 3);
    QCOMPARE(shown.PiecesImage, 4);
    QVERIFY(!shown.PlaySound);
    QVERIFY(!shown.AutoRotate);
    // BoardSize 3 is shown by checking rbBoardSize3; the index and the button number match.
    QVERIFY(Child<QRadioButton>(*dialog, "rbBoardSize3")->isChecked());
    // Both previews without any user action: the board stretched, the sheet 735 x 211 unscaled.
    QCOMPARE(Shown(Child<QLabel>(*dialog, "imgBoard")), PreviewOf("janggiboard3.png", QSize(248, 230)));
    auto *pieces = Child<QLabel>(*dialog, "imgPieces");
    // The pieces label takes the sheet's full size, 735 x 211, larger than its 250 x 231 scroll
    // area, so the sheet is scrolled instead of shrunk.
    QCOMPARE(pieces->size(), QSize(735, 211));
    QCOMPARE(Shown(pieces), PreviewOf("janggipieces4.png", QSize(735, 211)));
}

void TestSettingsDialog::choosingAPictureRedrawsThePreviewAtOnce()
{
    Child<QComboBox>(*dialog, "cbBoardImage")->setCurrentIndex(6);
    QCOMPARE(Shown(Child<QLabel>(*dialog, "imgBoard")), PreviewOf("janggiboard6.png", QSize(248, 230)));
    Child<QComboBox>(*dialog, "cbPiecesImage")->setCurrentIndex(1);
    // Both previews redraw at once on a combo change, with no OK and no other event in between.
    QCOMPARE(Shown(Child<QLabel>(*dialog, "imgPieces")), PreviewOf("janggipieces1.png", QSize(735, 211)));
    QCOMPARE(window->Settings.BoardImage, 0);  // the main board changes only after OK
}

void TestSettingsDialog::storedValuesBeyondTheListsKeepTheChoice()
{
    // Each value lies outside the range its control offers.
    TSettings odd;
    odd.VariantIndex = 7;
    odd.TimerIndex = 12;
    odd.MemoryIndex = 13;
    odd.BoardImage = 8;
    odd.PiecesImage = -1;
    odd.BoardSize = 5;
    odd.Cores = 100000;
    odd.SearchDepth = 0;
    dialog->LoadSettings(odd);
    const TSettings shown = dialog->Choices();
    // The out-of-range list indices fall back to fixed entries instead of the nearest one.
    // VariantIndex 7 shows 2, TimerIndex 12 shows 2, MemoryIndex 13 shows 3, and BoardImage 8,
    // PiecesImage -1 and BoardSize 5 all show 0. For example, BoardImage 8 with eight entries
    // gives 0, not 7.
    QCOMPARE(shown.VariantIndex, 2);
    QCOMPARE(shown.TimerIndex, 2);
    QCOMPARE(shown.MemoryIndex, 3);
    QCOMPARE(shown.BoardImage, 0);
    QCOMPARE(shown.PiecesImage, 0);
    QCOMPARE(shown.BoardSize, 0);
    // The spin boxes clamp instead: Cores 100000 becomes the thread count, and SearchDepth 0
    // becomes 1.
    QCOMPARE(shown.Cores, QThread::idealThreadCount());
    QCOMPARE(shown.SearchDepth, 1);
}

void TestSettingsDialog::missingPreviewPicturesStillOpen()
{
    QTemporaryDir empty;
    // A dialog with no parent, pointed at an empty folder, so neither preview picture can be
    // found.
    TfmSettings lonely(empty.path());
    TSettings stored;
    stored.BoardImage = 2;
    lonely.LoadSettings(stored);
    lonely.show();
    QVERIFY(lonely.isVisible());
    QVERIFY(Child<QLabel>(lonely, "imgBoard")->pixmap().isNull());
    QVERIFY(Child<QLabel>(lonely, "imgPieces")->pixmap().isNull());
    // The choice is kept even though its picture is missing; a failed preview does not reset the
    // index.
    QCOMPARE(lonely.Choices().BoardImage, 2);
}

void TestSettingsDialog::pageOnShowIsKept()
{
    auto *pages = Child<QTabWidget>(*dialog, "pcSettings");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("tsDefaults"));
    // Switches to the third page (Piece Set) and cancels.
    RunSettings([](TfmSettings &shown) { Child<QTabWidget>(shown, "pcSettings")->setCurrentIndex(2); }, false);
    // Loading settings again does not change the page, so the page in front survives between
    // openings.
    dialog->LoadSettings(TSettings());
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("tsPieces"));
    RunSettings([](TfmSettings &shown) {
        QCOMPARE(Child<QTabWidget>(shown, "pcSettings")->currentWidget()->objectName(), QStringLiteral("tsPieces"));
        // Puts the Defaults page back in front for the tests that follow.
        Child<QTabWidget>(shown, "pcSettings")->setCurrentIndex(0);
    }, false);
}

void TestSettingsDialog::okWithoutChangeWritesTheFile()
{
    QVERIFY(!QFile::exists(testing::SettingsFilePath()));
    // OK with nothing changed still writes the file, and the bytes equal the default file.
    RunSettings([](TfmSettings &) {}, true);
    QCOMPARE(testing::ReadBytes(testing::SettingsFilePath()), testing::kDefaultSettingsFile);
}

void TestSettingsDialog::okWritesEveryValueAsChosen()
{
    RunSettings(ChangeEverything, true);
    QCOMPARE(testing::ReadBytes(testing::SettingsFilePath()), kChangedFile);
    // OK also copies the choices into the window's own settings, including the untrimmed name.
    const TSettings &taken = window->Settings;
    QCOMPARE(taken.PlayerName, QStringLiteral("  Kim  "));
    QCOMPARE(taken.BoardSize, 2);
    QVERIFY(!taken.PlaySound);
}

void TestSettingsDialog::nameOrSoundReloadsNoPicture_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("name") << "ePlayerName";
    QTest::newRow("sound") << "rbPlaySoundOff";
}

void TestSettingsDialog::nameOrSoundReloadsNoPicture()
{
    QFETCH(QString, control);
    // A QImage's cache key changes when its data is replaced, so keys that stay the same after OK
    // show that neither the board nor the pieces were loaded again.
    const qint64 board = window->BoardPicture.cacheKey();
    const qint64 piece = window->PiecePictures[pcChoGeneral].cacheKey();
    const QSize windowSize = window->size();
    RunSettings([&](TfmSettings &shown) {
        // Only the name row's control casts to QLineEdit; the sound row falls through to checking
        // the Off button.
        if (auto *name = qobject_cast<QLineEdit *>(shown.findChild<QWidget *>(control)))
            name->setText(QStringLiteral("Park"));
        else
            Child<QRadioButton>(shown, "rbPlaySoundOff")->setChecked(true);
    }, true);
    QCOMPARE(window->BoardPicture.cacheKey(), board);
    QCOMPARE(window->PiecePictures[pcChoGeneral].cacheKey(), piece);
    // The size is unchanged as well, so no board size was applied again.
    QCOMPARE(window->size(), windowSize);
    QVERIFY(QFile::exists(testing::SettingsFilePath()));
    // One of the two holds, depending on which row ran.
    QVERIFY(window->Settings.PlayerName == QLatin1String("Park") || !window->Settings.PlaySound);
}

void TestSettingsDialog::cancelAfterChangingEverythingKeepsTheSettings()
{
    const qint64 board = window->BoardPicture.cacheKey();
    RunSettings(ChangeEverything, false);
    // Cancel writes no file, even with every control changed.
    QVERIFY(!QFile::exists(testing::SettingsFilePath()));
    // The window still holds the defaults, and its board picture was not reloaded.
    QCOMPARE(window->Settings.PlayerName, QStringLiteral("Human"));
    QCOMPARE(window->Settings.BoardImage, 0);
    QCOMPARE(window->Settings.BoardSize, 0);
    QVERIFY(window->Settings.PlaySound);
    QCOMPARE(window->BoardPicture.cacheKey(), board);
    // The next opening shows the stored values again.
    RunSettings([](TfmSettings &shown) {
        const TSettings again = shown.Choices();
        QCOMPARE(again.PlayerName, QStringLiteral("Human"));
        QCOMPARE(again.BoardImage, 0);
        QCOMPARE(again.BoardSize, 0);
        QCOMPARE(again.TimerIndex, 2);
        QVERIFY(again.PlaySound && again.AutoRotate);
    }, false);
}

// The window grows with a larger board and shrinks back at once with a smaller one.
void TestSettingsDialog::newLookIsDrawnAtOnceAtTheNewSize()
{
    window->show();
    // A start position in setup mode gives the redraw pieces to draw.
    window->Game.Mode = gmSetup;
    window->Game.CurPly = 0;
    window->Game.Boards[0] = testing::BoardOf(QLatin1String(kStartFEN));
    const QSize smallWindow = window->size();
    RunSettings([](TfmSettings &shown) {
        Child<QComboBox>(shown, "cbBoardImage")->setCurrentIndex(3);
        Child<QRadioButton>(shown, "rbBoardSize3")->setChecked(true);
        Child<QComboBox>(shown, "cbPiecesImage")->setCurrentIndex(4);
    }, true);
    // 200% gives a square of 98, twice the 49 of 100%. The board picture and buffer measure 9 x 98
    // = 882 by 10 x 98 = 980.
    QCOMPARE(window->SquareSize, 98);
    QCOMPARE(window->BoardPicture.size(), QSize(882, 980));
    QCOMPARE(window->BoardBuffer.size(), QSize(882, 980));
    // The pictures chosen in the dialog are loaded before OK's command returns.
    QCOMPARE(window->LoadedBoardImage, 3);
    QCOMPARE(window->LoadedPiecesImage, 4);
    QVERIFY(window->width() > smallWindow.width() && window->height() > smallWindow.height());
    // The start position is drawn: Cho's general stands on its square in the new set.
    const QImage buffer = window->BoardBuffer;
    const QRect generalSquare = window->SquareRect(8, 5);
    // The general's square in the buffer differs from the same square of the bare board, so the
    // new piece set was drawn over it.
    QVERIFY(buffer.copy(generalSquare) != window->BoardPicture.copy(generalSquare).convertToFormat(buffer.format()));
    // The three look keys are written in this order, next to each other.
    QVERIFY(testing::ReadBytes(testing::SettingsFilePath()).contains("BoardImage=3\nBoardSize=3\nPiecesImage=4\n"));

    RunSettings([](TfmSettings &shown) { Child<QRadioButton>(shown, "rbBoardSize0")->setChecked(true); }, true);
    QCOMPARE(window->SquareSize, 49);
    // The window's shrink back is waited for, for up to five seconds, instead of being checked at
    // once. On failure the message gives both sizes.
    QVERIFY2(testing::WaitFor([&] { return window->size() == smallWindow; }, 5000),
             qPrintable(QStringLiteral("%1x%2 instead of %3x%4").arg(window->width()).arg(window->height())
                            .arg(smallWindow.width()).arg(smallWindow.height())));
    window->hide();
}

void TestSettingsDialog::replayPositionIsDrawnInTheNewLook()
{
    window->Game.Mode = gmReplay;
    // A replay of one move, from the start position to position 1.
    window->Pgn.FirstIndex = 0;
    window->Pgn.LastIndex = 0;
    window->Pgn.CurIndex = 1;
    window->Pgn.Boards[0] = testing::BoardOf(QLatin1String(kStartFEN));
    window->Pgn.Moves[0] = QStringLiteral("a3a4");
    window->Pgn.Boards[1] = ApplyMove(window->Pgn.Boards[0], window->Pgn.Moves[0]);
    window->Game.CurPly = 0;
    // Emptying the game's board means a correct redraw after OK can only come from the replay
    // position, not the game's.
    window->Game.Boards[0] = TBoard();
    RunSettings([](TfmSettings &shown) { Child<QComboBox>(shown, "cbBoardImage")->setCurrentIndex(2); }, true);
    const QImage drawn = window->BoardBuffer;
    const QImage arrows = window->ArrowLayer;
    // Drawing position 1 again directly must give the same buffer and arrows as OK produced, which
    // proves OK drew the replay position in the new look.
    window->ShowReplayPosition(1);
    QCOMPARE(drawn, window->BoardBuffer);
    QCOMPARE(arrows, window->ArrowLayer);
    // Puts back the mode the other tests expect.
    window->Game.Mode = gmSetup;
}

void TestSettingsDialog::openGraphOpensAnewNextToTheResizedWindow()
{
    TfmEvalGraph graph(window.get());
    // The window finds the graph through this global. It is cleared before graph goes out of scope
    // at the end of the test.
    fmEvalGraph = &graph;
    window->show();
    window->move(50, 40);
    window->miEvalGraphClick();
    QVERIFY(graph.isVisible());
    // 125% changes the window size while the graph is open.
    RunSettings([](TfmSettings &shown) { Child<QRadioButton>(shown, "rbBoardSize1")->setChecked(true); }, true);
    QVERIFY(graph.isVisible());
    // Returns an empty string when the graph sits beside the window, and otherwise a description
    // that becomes the failure message.
    const QString misplaced = testing::GraphPlacedNextTo(*window, graph);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    fmEvalGraph = nullptr;
    window->hide();
}

// A board that cannot be loaded falls back for this run only: the next OK
// writes the user's own choice again.
void TestSettingsDialog::fallbackPictureDoesNotOverwriteTheStoredChoice()
{
    QTemporaryDir folder;
    QVERIFY(testing::MakeFolderWithoutEngine(folder.path()));
    const QDir images(folder.filePath(QStringLiteral("images")));
    // The images entry of a freshly made folder is removed before a real folder is made in its
    // place.
    QVERIFY(QFile::remove(images.path()));  // the link to the shipped pictures
    QVERIFY(QDir().mkpath(images.path()));
    // Only board 0 and piece sets 0 and 3 are copied, so the stored board 6 cannot load while
    // piece set 3 can.
    for (const char *name : {"janggiboard0.png", "janggipieces0.png", "janggipieces3.png"})
        QVERIFY(QFile::copy(QDir(testing::ProgramFolder()).filePath(QStringLiteral("images/") + name), images.filePath(name)));
    // The stored choice is written before the window is made, since the window reads it on
    // construction.
    QVERIFY(testing::WriteBytes(testing::SettingsFilePath(), "[Tabok]\nBoardImage=6\nPiecesImage=3\n"));

    TfmMain::SetProgramFolder(folder.path());
    TfmMain other;
    // The shared program folder is set back right after other is constructed. other has already
    // read its AppDir, and later tests need the shared folder.
    TfmMain::SetProgramFolder(programFolder.path());
    TfmSettings otherDialog(other.AppDir + QLatin1String("images"), &other);
    fmSettings = &otherDialog;
    // The board falls back to picture 0, while the settings still hold 6, and one message reports
    // the failure.
    QCOMPARE(other.LoadedBoardImage, 0);
    QCOMPARE(other.Settings.BoardImage, 6);
    QCOMPARE(testing::TakeMessages(other).size(), 1);
    QTimer::singleShot(0, &otherDialog, [&] { Child<QPushButton>(otherDialog, "bnOk")->click(); });
    other.miSettingsClick();
    // The shared dialog goes back into the global before the assertions, so a failure here does
    // not leave the global pointing at the local dialog.
    fmSettings = dialog.get();
    // OK writes the stored 6, not the 0 that was actually loaded.
    QVERIFY(testing::ReadBytes(testing::SettingsFilePath()).contains("BoardImage=6\n"));
    QVERIFY(testing::ReadBytes(testing::SettingsFilePath()).contains("PiecesImage=3\n"));
}

void TestSettingsDialog::unwritableFolderIsNamed()
{
    const QString folder = TfmMain::SettingsFolder();
    // A plain file at the folder's path keeps the folder from being created, so writing the
    // settings must fail.
    QVERIFY(testing::WriteBytes(folder, "in the way"));
    testing::TQuestionAnswer answer(QMessageBox::Ok);
    RunSettings([](TfmSettings &shown) { Child<QLineEdit>(shown, "ePlayerName")->setText(QStringLiteral("Choi")); }, true);
    // The failure message may arrive after the command returns, so it is waited for.
    QVERIFY(testing::WaitFor([&] { return answer.asked; }, 5000));
    // The message names the folder in the platform's native path form.
    QVERIFY2(answer.text.contains(QDir::toNativeSeparators(folder)), qPrintable(answer.text));
    QCOMPARE(window->Settings.PlayerName, QStringLiteral("Choi"));  // in force for the rest of the run
    // Removes the blocking file so later tests can create the folder.
    QFile::remove(folder);
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"

// The small windows: game-over picture, splash and about box.
#include "dialogs/uabout.h"
#include "dialogs/ugameover.h"
#include "dialogs/usplash.h"
#include "mainwindowtesting.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtTest>

namespace {
// Object names of the three result pictures; the loops below check that only the one for the
// result is on show and that all three share one place and size.
const char *const kPictures[] = {"imgChoWin", "imgHanWin", "imgDrawGame"};

// Receives the addresses that would go to the web browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every address handed over, in order, so one comparison proves the link was opened exactly
    // once.
    QList<QUrl> opened;
public slots:
    // QDesktopServices looks this handler up by name as a slot, so its name and signature must
    // match the string passed to setUrlHandler.
    void Open(const QUrl &url) { opened << url; }
};

// Finds a child by object name and type; findChild gives null when nothing matches, and the
// callers use the pointer at once, so these names must match the form's.
template <typename T>
T *Child(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}
}  // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void showWinner_data();
    void showWinner();
    void gameOverClosesOnlyWithOk();
    void splashIsDoneOnceAfterThreeSeconds();
    void aboutBoxTexts();
    void aboutLinkTurnsBlueAndOpens();

private:
    // Shows the game-over window for a result; returns the pictures on show.
    QStringList ShowWinnerAndClose(TfmGameOver &dialog, const QString &result);
};

// ShowWinner runs the dialog modally and returns only once it closes, so the inspection is queued
// with a zero-delay timer that fires inside that loop. The lambda notes whether the dialog really
// is the active modal widget, collects the visible pictures and clicks OK to end the loop. When
// the dialog was not modal a marker list comes back, so the caller's comparison fails with a
// readable value.
QStringList TestDialogs::ShowWinnerAndClose(TfmGameOver &dialog, const QString &result)
{
    QStringList visible;
    bool wasModal = false;
    // Tied to the dialog, so the queued call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&] {
        wasModal = QApplication::activeModalWidget() == &dialog;
        for (const char *name : kPictures)
            if (Child<QLabel>(dialog, name)->isVisible())
                visible << QLatin1String(name);
        Child<QPushButton>(dialog, "bbnOk")->click();
    });
    dialog.ShowWinner(result);
    if (!wasModal)
        return {QStringLiteral("not shown modally")};
    return visible;
}

void TestDialogs::showWinner_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Cho won") << "1-0" << "imgChoWin";
    QTest::newRow("Han won") << "0-1" << "imgHanWin";
    QTest::newRow("draw") << "1/2-1/2" << "imgDrawGame";
    QTest::newRow("unfinished") << "*" << "imgDrawGame";
    QTest::newRow("anything else") << "2-0" << "imgDrawGame";
}

void TestDialogs::showWinner()
{
    QFETCH(QString, result);
    QFETCH(QString, picture);
    TfmGameOver dialog;
    // An earlier game's picture must not stay on show.
    QCOMPARE(ShowWinnerAndClose(dialog, result == QLatin1String("1-0") ? QStringLiteral("0-1") : QStringLiteral("1-0")).size(), 1);
    // The first showing used another winning picture, e.g. "0-1" before a "1-0" row. On the same
    // dialog only the new result's picture may be on show, so ShowWinner must hide what the
    // previous call showed.
    QCOMPARE(ShowWinnerAndClose(dialog, result), QStringList{picture});
    // The lambda ended the loop with OK, so the result is Accepted.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestDialogs::gameOverClosesOnlyWithOk()
{
    TfmGameOver dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Game Over"));
    QCOMPARE(dialog.size(), QSize(310, 111));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(Child<QPushButton>(dialog, "bbnOk")->isDefault());
    for (const char *name : kPictures) {
        const QLabel *picture = Child<QLabel>(dialog, name);
        QCOMPARE(picture->geometry(), QRect(12, 8, 202, 103));
        QCOMPARE(picture->pixmap().size(), QSize(202, 103));
    }
    // While it is on show, Escape and closing the window leave it there; OK closes it.
    bool stayed = false;
    // Runs inside the modal loop. A QDialog normally rejects on Escape and on close(), so the
    // visibility read afterwards shows that both are turned away; OK then ends the loop.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        stayed = dialog.isVisible();
        Child<QPushButton>(dialog, "bbnOk")->click();
    });
    dialog.ShowWinner(QStringLiteral("1-0"));
    QVERIFY(stayed);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestDialogs::splashIsDoneOnceAfterThreeSeconds()
{
    TfmSplash splash;
    QCOMPARE(Child<QLabel>(splash, "laReleaseDate")->text(), QStringLiteral("2023/03/30"));
    QCOMPARE(Child<QLabel>(splash, "Image1")->pixmap().size(), QSize(328, 204));
    QCOMPARE(splash.size(), QSize(328, 204));
    QVERIFY(!splash.Done);
    // Started before show(), so the elapsed time counts from the showing that starts the timer.
    QElapsedTimer clock;
    clock.start();
    splash.show();
    // The flag is watched from the showing on: it is first seen up at 3 s or later.
    QVERIFY(testing::WaitFor([&] { return splash.Done; }));
    QVERIFY2(clock.elapsed() >= 3000, qPrintable(QString::number(clock.elapsed())));
    // The timer is stopped once the flag is up, so it fires only once.
    QVERIFY(!splash.Timer1->isActive());
    // A second showing neither restarts the timer nor lowers the flag.
    splash.hide();
    splash.show();
    QVERIFY(splash.Done);
    QVERIFY(!splash.Timer1->isActive());
}

void TestDialogs::aboutBoxTexts()
{
    TfmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Tabok"));
    QCOMPARE(about.size(), QSize(484, 210));
    QCOMPARE(Child<QLabel>(about, "laReleaseDate")->text(), QStringLiteral("release date 2023/03/30"));
    QCOMPARE(Child<QLabel>(about, "Label1")->text(), QStringLiteral("A Janggi UI for the Fairy-Stockfish"));
    QCOMPARE(Child<QLabel>(about, "Image1")->pixmap().size(), QSize(128, 128));
    QVERIFY(Child<QPushButton>(about, "bbnOK")->isDefault());
    // split keeps empty parts, so blank lines count as entries and the index arithmetic below sees
    // them.
    const QStringList notes = Child<QPlainTextEdit>(about, "mVersion")->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(notes.value(0), QString::fromUtf8("타복는 스톡피쉬 장기 엔진을 위한 무료 UI입니다."));
    QCOMPARE(notes.value(1), QString());
    for (const char *line : {"개발 및 테스트 환경", "* 운영체제 - Windows 7/10/11 64bit",
                             "* 장기엔진 - Fairy-Stockfish 11.2 ~ 14.0.1 XQ LB", "적용 가능한 장기 규칙",
                             "* janggi = 점수제 및 빅장 있음", "* janggimodern = 점수제 및 빅장 없음",
                             "* janggitraditional = 승부제 및 빅장 있음", "* janggicasual = 승부제 및 빅장 없음", "참고",
                             "라이센스"})
        QVERIFY2(notes.contains(QString::fromUtf8(line)), line);
    const qsizetype remarks = notes.indexOf(QString::fromUtf8("참고"));
    const qsizetype licences = notes.indexOf(QString::fromUtf8("라이센스"));
    QCOMPARE(licences - remarks, 10);  // eight remarks and an empty line
    // A final newline after the last licence line adds an empty entry, and that entry counts
    // towards the four.
    QCOMPARE(notes.mid(licences + 1).size(), 4);
}

void TestDialogs::aboutLinkTurnsBlueAndOpens()
{
    TfmAbout about;
    auto *link = Child<QLabel>(about, "stHomePage");
    const QColor plain = about.palette().color(QPalette::WindowText);
    QVERIFY(link->text().startsWith(QLatin1String("https://")));

    // Local, scene and global positions of (5, 5); sending the event directly needs no real
    // pointer over the label.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(link, &enter);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    // Leaving restores the colour the window itself uses for text.
    QCOMPARE(link->palette().color(QPalette::WindowText), plain);

    UrlCatcher catcher;
    // Routes https addresses opened through QDesktopServices to the catcher instead of a browser.
    // The handler is removed right after the click, before the catcher goes out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
    QTest::mouseClick(link, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Exactly one address, the one the label shows.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(link->text())});
}

TABOK_MAIN_WINDOW_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"

#include "usplash.h"

#include "dialogs/upictures.h"
#include "ui_usplash.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

const char *const kReleaseDate = "2023/03/30";

namespace {
constexpr int kShowMilliseconds = 3000;
}

TfmSplash::TfmSplash(QWidget *parent) : QWidget(parent), Timer1(new QTimer(this)), ui(new Ui::TfmSplash)
{
    LoadBuiltInPictures();
    ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(size());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TfmSplash::Timer1Timer);
    FormCreate();
}

TfmSplash::~TfmSplash() { delete ui; }

void TfmSplash::FormCreate() { ui->laReleaseDate->setText(QLatin1String(kReleaseDate)); }

void TfmSplash::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (shownOnce)
        return;
    shownOnce = true;
    FormShow();
}

// Runs on the first show only, so a later show never restarts the wait.
void TfmSplash::FormShow()
{
    Done = false;
    Timer1->setInterval(kShowMilliseconds);
    Timer1->start();
    sinceShown.start();
}

// Timers may fire a few milliseconds early; the splash stays its full time.
void TfmSplash::Timer1Timer()
{
    const qint64 left = kShowMilliseconds - sinceShown.elapsed();
    if (left > 0) {
        Timer1->start(int(left));
        return;
    }
    Timer1->stop();
    Done = true;
}

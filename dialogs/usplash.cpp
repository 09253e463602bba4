/*
 * Shows the splash window frameless and centred on the primary screen, at the size its layout
 * gives, with the release date in a label. On the first show only, a single-shot 3000 ms timer
 * starts, and its timeout sets Done, which start-up code polls while it creates the other windows.
 */
#include "usplash.h"

#include "dialogs/upictures.h"
#include "ui_usplash.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

const char *const kReleaseDate = "2023/03/30";

TfmSplash::TfmSplash(QWidget *parent) : QWidget(parent), Timer1(new QTimer(this)), ui(new Ui::TfmSplash)
{
    LoadBuiltInPictures();
    ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(size());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire up to 5 % early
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
    Timer1->setInterval(3000);
    Timer1->start();
}

void TfmSplash::Timer1Timer()
{
    Timer1->stop();
    // Done is raised only here, and FormShow clears it before the timer starts.
    Done = true;
}

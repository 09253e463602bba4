/*
 * Shows a modal picture of Cho's win, Han's win or a draw, and keeps it open until OK. The window
 * has no close button, Escape is swallowed and close events are ignored.
 */
#include "ugameover.h"

#include "dialogs/upictures.h"
#include "ui_ugameover.h"

#include <QCloseEvent>
#include <QKeyEvent>

TfmGameOver *fmGameOver = nullptr;

TfmGameOver::TfmGameOver(QWidget *parent) : QDialog(parent), ui(new Ui::TfmGameOver)
{
    LoadBuiltInPictures();
    ui->setupUi(this);
    // A dialog frame with a title but without any button: only OK closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
}

TfmGameOver::~TfmGameOver()
{
    delete ui;
    // This clears the global pointer only when it points to this dialog.
    if (fmGameOver == this)
        fmGameOver = nullptr;
}

void TfmGameOver::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject on Escape, so the key stops here.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TfmGameOver::closeEvent(QCloseEvent *event) { event->ignore(); }

void TfmGameOver::ShowWinner(const QString &result)
{
    const bool choWon = result == QLatin1String("1-0");
    const bool hanWon = result == QLatin1String("0-1");
    ui->imgChoWin->setVisible(choWon);
    ui->imgHanWin->setVisible(hanWon);
    ui->imgDrawGame->setVisible(!choWon && !hanWon);
    exec();
}

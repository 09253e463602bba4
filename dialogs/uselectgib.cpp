/*
 * Fills a fixed-size table with one row per game and lets the user pick one. ChooseGame stores the
 * file name, fills the rows, runs the dialog modally, then reads back the current row. OK and a
 * double-click both go through bnOkClick. It accepts only a game whose two setup columns hold
 * text; otherwise it warns, naming the file, and keeps the dialog open.
 */
#include "uselectgib.h"

#include "common/ufilewrite.h"
#include "ui_uselectgib.h"

#include <QMessageBox>

TfmSelectGib *fmSelectGib = nullptr;

namespace {
// Widths of the table's columns in order; one entry is read per column the table has.
const int kColumnWidths[] = {30, 120, 120, 60, 60, 45, 45, 85, 95, 120};
const int kChoSetupColumn = 3;
const int kHanSetupColumn = 4;

// The row's texts in column order, numbered from 1; entries 3 and 4 are the two setups the OK
// check reads.
QStringList RowTexts(int number, const TGIB &game)
{
    return {QString::number(number), game.ChoPlayer, game.HanPlayer, game.ChoSetup, game.HanSetup,
            game.TimeLimit, game.TotalMoves, game.Result, game.Date, game.Event};
}
}  // namespace

TfmSelectGib::TfmSelectGib(QWidget *parent) : QDialog(parent), ui(new Ui::TfmSelectGib)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    for (int column = 0; column < ui->sgGames->columnCount(); ++column)
        ui->sgGames->setColumnWidth(column, kColumnWidths[column]);
    connect(ui->bnOk, &QPushButton::clicked, this, &TfmSelectGib::bnOkClick);
    connect(ui->bnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->sgGames, &QTableWidget::cellDoubleClicked, this, &TfmSelectGib::bnOkClick);
}

TfmSelectGib::~TfmSelectGib()
{
    delete ui;
    // Clears the global only while it still points at this dialog.
    if (fmSelectGib == this)
        fmSelectGib = nullptr;
}

QString TfmSelectGib::rshandicapgameunsupported() { return tr("Sorry. Handicapped game is not supported yet."); }

void TfmSelectGib::ShowGames(const std::vector<TGIB> &games)
{
    QTableWidget &grid = *ui->sgGames;
    // Repainting is held off while every cell is replaced, then switched back on.
    grid.setUpdatesEnabled(false);
    grid.clearContents();
    grid.setRowCount(static_cast<int>(games.size()));
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QStringList texts = RowTexts(row + 1, games[row]);
        for (int column = 0; column < texts.size(); ++column)
            grid.setItem(row, column, new QTableWidgetItem(texts.at(column)));
    }
    grid.setUpdatesEnabled(true);
    // An empty list leaves no current row, so SelectedGame gives -1 and OK only warns.
    if (grid.rowCount() > 0) {
        grid.setCurrentCell(0, 0);
        grid.scrollToTop();
    }
}

int TfmSelectGib::SelectedGame() const { return ui->sgGames->currentRow(); }

int TfmSelectGib::ChooseGame(const std::vector<TGIB> &games, const QString &fileName)
{
    FileName = fileName;
    ShowGames(games);
    // Any close other than accept, including the close button, returns -1.
    if (exec() != QDialog::Accepted)
        return -1;
    return SelectedGame();
}

void TfmSelectGib::bnOkClick()
{
    const int row = SelectedGame();
    const auto cellText = [this, row](int column) {
        const QTableWidgetItem *item = ui->sgGames->item(row, column);
        // A missing cell counts as empty, so its game is refused.
        return item ? item->text() : QString();
    };
    if (row >= 0 && !cellText(kChoSetupColumn).isEmpty() && !cellText(kHanSetupColumn).isEmpty()) {
        accept();
        return;
    }
    QMessageBox box(QMessageBox::Warning, tr("Tabok Janggi"), FileErrorText(FileName, rshandicapgameunsupported()),
                    QMessageBox::Ok, this);
    box.exec();
}

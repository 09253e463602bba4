// Helpers for tests of the setup chooser.
#pragma once

#include "dialogs/uselectsetup.h"

#include <QPainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace testing {

// A plain board of one colour and one flat colour per piece code, so that
// every square of a drawn position tells which piece stands on it.
inline TBoardPictures FlatPictures(int32_t squareSize, const QColor &board = QColor(200, 160, 100))
{
    TBoardPictures pictures;
    pictures.SquareSize = squareSize;
    pictures.Board = QImage(9 * squareSize, 10 * squareSize, QImage::Format_ARGB32_Premultiplied);
    pictures.Board.fill(board);
    for (int code = pcHanGeneral; code <= pcChoSoldier; ++code) {
        pictures.Pieces[code] = QImage(squareSize, squareSize, QImage::Format_ARGB32_Premultiplied);
        pictures.Pieces[code].fill(Qt::transparent);
        QPainter painter(&pictures.Pieces[code]);
        painter.fillRect(2, 2, squareSize - 4, squareSize - 4, QColor(code * 15, 0, 255 - code * 15));
    }
    return pictures;
}

inline QTableWidget *SetupGrid(const TfmSelectSetup &chooser, int tab)
{
    const char *const names[] = {"sgCho", "sgHan", "sgBakbo"};
    return chooser.findChild<QTableWidget *>(names[tab]);
}

// Shows the tab and clicks the cell, as the user does.
inline void ClickSetupCell(TfmSelectSetup &chooser, int tab, int index)
{
    chooser.findChild<QTabWidget *>("pgSetup")->setCurrentIndex(tab);
    QTableWidget *grid = SetupGrid(chooser, tab);
    const QModelIndex cell = grid->model()->index(index / 4, index % 4);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

}  // namespace testing

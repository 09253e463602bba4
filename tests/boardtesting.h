// Helpers of the board, mouse and picture tests.
#pragma once

#include "main/umain.h"
#include "positiontesting.h"
#include "testing.h"
#include "ui_umain.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace testing {

// The protocol log, line by line.
inline QStringList LogLines(const TfmMain &form)
{
    return form.ui->mLog->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The lines the program sent to the engine from line index `from` on.
inline QStringList SentSince(const TfmMain &form, int from)
{
    QStringList sent;
    const QStringList lines = LogLines(form);
    for (int i = from; i < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1String("> ")))
            sent << lines[i].mid(2);
    return sent;
}

// Closes the messages a form has open and returns their texts.
inline QStringList TakeMessages(QWidget &form)
{
    QStringList texts;
    for (QMessageBox *box : form.findChildren<QMessageBox *>()) {
        if (!box->isVisible())
            continue;
        texts << box->text();
        box->close();
    }
    QCoreApplication::processEvents();
    return texts;
}

// The centre pixel of a screen cell in BoardBuffer coordinates.
inline QPoint CellCentre(const TfmMain &form, QPoint cell)
{
    return QPoint(cell.x() * form.SquareSize + form.HalfSquare, cell.y() * form.SquareSize + form.PieceOffset);
}

// A point on the board view inside the square (row, column), for mouse events.
inline QPoint ViewPointOf(const TfmMain &form, int row, int column)
{
    const QPoint cell = form.Game.BoardUpright ? QPoint(column - 1, row) : QPoint(9 - column, 9 - row);
    return QPoint(9 + cell.x() * form.SquareSize + form.HalfSquare, 9 + cell.y() * form.SquareSize + form.HalfSquare);
}

}  // namespace testing


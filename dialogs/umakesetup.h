// The position editor "Make Setup": a position set up piece by piece on the
// board and a palette beside it, with the side to move, the side the user
// plays and the options of the game that starts from it.
#pragma once

#include "common/ueditorcells.h"
#include "dialogs/ugameoptions.h"
#include "dialogs/upositionpicture.h"

#include <QDialog>
#include <QImage>
#include <functional>

namespace Ui {
class TfmMakeSetup;
}

class TfmMakeSetup : public QDialog {
    Q_OBJECT
public:
    explicit TfmMakeSetup(QWidget *parent = nullptr);
    ~TfmMakeSetup() override;

    // Filled by the main window before each showing, in this order.
    void SetDefaults(const TSettings &settings);
    void SetBoardUpright(bool upright);
    // The position on show and its side to move (sideCho, any other value Han).
    void LoadPosition(const TBoard &position, int32_t side);
    // The board and piece pictures in force, at the editor's square size.
    void BuildBaseImage(const TBoardPictures &pictures);

    // Read after OK.
    QString FEN() const;
    int32_t UserPlays() const;  // 0 Cho, 1 Han
    int32_t NextTurn() const;   // 0 Cho, 1 Han
    TGameOptions Options() const;
    bool BoardUpright() const { return Cells.Upright(); }

    // What the editor shows, for the tests.
    const TEditorCells &ShownCells() const { return Cells; }
    // Plays a sound effect; the tests listen here.
    std::function<void(int32_t)> PlaySound;

    // The file commands without their file dialogs. False when nothing was
    // written or nothing changed.
    bool SaveFEN(const QString &path);
    bool LoadFEN(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormPaint();
    void PaintBoardArea(QPainter &painter) const;
    void bvBoardMouseDown(Qt::MouseButton button, QPoint point);
    void bvBoardMouseMove(QPoint point);
    void bvBoardMouseUp(Qt::MouseButton button, QPoint point);
    void rgNextTurnClick();
    void bnResetClick();
    void bnRotateClick();
    void bnSaveFENClick();
    void bnLoadFENClick();
    void SelectNextTurn(int32_t side);
    void ShowCellsAsFEN();
    bool CellAt(QPoint point, int32_t &row, int32_t &column) const;
    void ShowFileError(const QString &path, const QString &reason);

    Ui::TfmMakeSetup *ui;
    TEditorCells Cells;
    TBoardPictures Pictures;
    QImage BaseImage;  // the board picture and the palette's grid
    QImage WorkImage;  // BaseImage with the pieces, the dragged one left out
    const int32_t Cell = 49;
    const int32_t DragOffset = Cell / 2 + 1;
    int32_t DragPiece = pcEmpty;
    int32_t DragRow = 0;
    int32_t DragCol = 0;
    QPoint DragPoint;
};

inline TfmMakeSetup *fmMakeSetup = nullptr;

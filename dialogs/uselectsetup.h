// The setup chooser: the start positions of both sides and the Bakbo puzzles,
// with the rule, time and engine options of the next game.
#pragma once

#include "dialogs/ugameoptions.h"
#include "dialogs/upositionpicture.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <vector>

namespace Ui {
class TfmSelectSetup;
}
class QTableWidget;

class TfmSelectSetup : public QDialog {
    Q_OBJECT
public:
    explicit TfmSelectSetup(QWidget *parent = nullptr);
    ~TfmSelectSetup() override;

    // --- Before the showing ---
    // The rule, timer, memory, cores and depth of the settings.
    void SetDefaults(const TSettings &settings);
    // The board and piece pictures in force: the cells and the preview are
    // drawn with them.
    void SetPictures(const TBoardPictures &pictures);

    // --- After OK ---
    // The chosen position (laFEN), empty before any choice.
    QString ChosenFEN() const;
    // The user's side (rgUserPlays): 0 Cho, 1 Han.
    int32_t UserPlays() const;
    TGameOptions Options() const;

    // The 16 setups in the order of the Cho tab: entry 4 c + h pairs Cho's
    // back rank c with Han's h. The automatic cache run walks them.
    static const QStringList &StartFENs();
    // The setups in the order of the Han tab, the cells' names and the puzzles.
    static const QStringList &HanFENs();
    static const QStringList &ChoNames();
    static const QStringList &HanNames();
    static const QStringList &BakboFENs();
    static QString BakboName(int32_t index);

    enum TSetupTab { tabCho = 0, tabHan = 1, tabBakbo = 2 };

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class TCellDelegate;

    void FormCreate();
    void SetUpGrid(QTableWidget *grid, TSetupTab tab, int cells);
    void FormActivate();
    void GridSelectCell(TSetupTab tab, int row, int column);
    void bnOkClick();
    void DrawPreview(const QString &fen, bool upright);
    void PaintPreview();
    // The cell's picture, drawn when first needed with the pictures in force.
    const QImage &CellPicture(TSetupTab tab, int index);
    QString CellName(TSetupTab tab, int index) const;
    QString CellFEN(TSetupTab tab, int index) const;
    QTableWidget *Grid(TSetupTab tab) const;
    int CellCount(TSetupTab tab) const;

    Ui::TfmSelectSetup *ui;
    TBoardPictures Pictures;
    QImage Preview;                      // the preview at its shown size
    std::array<int32_t, 3> ChosenIndex{};  // ChoIndex, HanIndex, BakboIndex
    std::array<std::vector<QImage>, 3> CellPictures;
};

extern TfmSelectSetup *fmSelectSetup;

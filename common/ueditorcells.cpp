/*
 * Keeps the editor's 10 x 12 grid: FillFromPosition copies an upright position onto columns 1..9
 * and puts what is left of two full sets into palette columns 10..12. Drop moves pieces between
 * cells under the placement rules, and Position and ToFEN read the board back. The grid is stored
 * as shown, so each method that takes or gives an upright position turns it with Rotated, which
 * undoes itself. A piece pushed aside by a drop goes to the first free palette cell through
 * MoveToPalette.
 */
#include "ueditorcells.h"

#include <QStringList>

namespace {
// Pieces of one full set, by piece code 0..15.
constexpr std::array<int32_t, 16> kFullSet = {0, 1, 2, 2, 2, 2, 2, 5, 0, 1, 2, 2, 2, 2, 2, 5};

// Han's palette rows are 0..4 and Cho's 5..9, one row per kind from chariot to advisor, with two
// copies of a kind in columns 11 and 10 and soldiers stacked down column 12.
constexpr int32_t kHanPaletteRow = 0;
constexpr int32_t kChoPaletteRow = 5;
constexpr int32_t kPaletteSideRows = 5;
constexpr int32_t kSecondColumn = 10;
constexpr int32_t kFirstColumn = 11;
constexpr int32_t kSoldierColumn = 12;

bool IsGeneral(int32_t piece) { return piece == pcHanGeneral || piece == pcChoGeneral; }

bool InPalace(int32_t row, int32_t column, int32_t firstRow)
{
    // Rows firstRow..firstRow+2 by columns 4..6 (files d..f): firstRow 0 for Han, 7 for Cho.
    return row >= firstRow && row <= firstRow + 2 && column >= 4 && column <= 6;
}

// The palette row of a kind in the upright view: chariots first, advisors last.
int32_t PaletteRow(int32_t piece)
{
    // Han chariot (2) gives row 0 and Han advisor (6) row 4; Cho chariot (10) gives row 5 and Cho
    // advisor (14) row 9.
    return piece < pcChoGeneral ? kHanPaletteRow + piece - pcHanChariot : kChoPaletteRow + piece - pcChoChariot;
}
}  // namespace

TEditorCells::TEditorCells() { Clear(); }

int32_t TEditorCells::At(int32_t row, int32_t column) const
{
    return IsOnBoard(row, column, kColumns) ? grid[Index(row, column)] : pcEmpty;
}

void TEditorCells::Remove(int32_t row, int32_t column)
{
    if (IsOnBoard(row, column, kColumns))
        grid[Index(row, column)] = pcEmpty;
}

void TEditorCells::SetUpright(bool value)
{
    if (value != upright)
        Rotate();
}

TEditorCells::TGrid TEditorCells::Rotated(const TGrid &cells)
{
    TGrid out{};
    for (int32_t row = 0; row < kRows; ++row) {
        for (int32_t column = 1; column < kFirstPaletteColumn; ++column)
            out[Index(row, column)] = cells[Index(9 - row, 10 - column)];
        for (int32_t column = kFirstPaletteColumn; column <= kColumns; ++column)
            out[Index(row, column)] = cells[Index(9 - row, column)];
    }
    return out;
}

void TEditorCells::Rotate()
{
    grid = Rotated(grid);
    upright = !upright;
}

void TEditorCells::FillFromPosition(const TBoard &position)
{
    grid.fill(pcEmpty);
    std::array<int32_t, 16> remaining = kFullSet;
    bool fits = true;
    for (int32_t row = 0; row < kRows; ++row) {
        for (int32_t column = 1; column < kFirstPaletteColumn; ++column) {
            const int32_t piece = position.at(row, column);
            // The board is copied even when the position does not fit; only the palette depends on
            // the counts.
            grid[Index(row, column)] = piece;
            // Codes outside 1..15 mark the position as not fitting; code 8, absent from a full
            // set, drops its count below zero and fails below.
            if (piece > pcEmpty && piece < int32_t(remaining.size()))
                --remaining[piece];
            else if (piece != pcEmpty)
                fits = false;
        }
    }
    for (const int32_t count : remaining)
        fits = fits && count >= 0;
    // Each side needs exactly one general on the board.
    fits = fits && remaining[pcHanGeneral] == 0 && remaining[pcChoGeneral] == 0;
    // The starting position leaves every count at 0 and an empty palette; only the two generals
    // give two cells per kind and five soldiers a side.
    if (fits) {
        for (const int32_t piece : {pcHanChariot, pcHanCannon, pcHanHorse, pcHanElephant, pcHanAdvisor, pcChoChariot,
                                    pcChoCannon, pcChoHorse, pcChoElephant, pcChoAdvisor}) {
            if (remaining[piece] >= 1)
                grid[Index(PaletteRow(piece), kFirstColumn)] = piece;
            if (remaining[piece] >= 2)
                grid[Index(PaletteRow(piece), kSecondColumn)] = piece;
        }
        for (int32_t i = 0; i < remaining[pcHanSoldier]; ++i)
            grid[Index(kHanPaletteRow + i, kSoldierColumn)] = pcHanSoldier;
        for (int32_t i = 0; i < remaining[pcChoSoldier]; ++i)
            grid[Index(kChoPaletteRow + i, kSoldierColumn)] = pcChoSoldier;
    }
    // The grid was built upright; a turned view turns it once here.
    if (!upright)
        grid = Rotated(grid);
}

void TEditorCells::Clear()
{
    TBoard generals;
    // Han's general at row 1 and Cho's at row 8, column 5: the centres of the palaces.
    generals.set(1, 5, pcHanGeneral);
    generals.set(8, 5, pcChoGeneral);
    FillFromPosition(generals);
}

TBoard TEditorCells::Position() const
{
    // A turned grid is turned back before reading, since Rotated undoes itself.
    const TGrid cells = upright ? grid : Rotated(grid);
    TBoard position;
    for (int32_t row = 0; row < kRows; ++row)
        for (int32_t column = 1; column < kFirstPaletteColumn; ++column)
            position.set(row, column, cells[Index(row, column)]);
    return position;
}

QString TEditorCells::Placement() const { return PlacementText(Position()); }

QString TEditorCells::ToFEN(int32_t sideToMove, int32_t halfMoves, int32_t fullMoves) const
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(Placement(), sideToMove == sideCho ? QStringLiteral("w") : QStringLiteral("b"))
        .arg(halfMoves)
        .arg(fullMoves);
}

bool TEditorCells::PlacementAllowed(int32_t piece, int32_t row, int32_t column, bool upright)
{
    // The rules are those of the upright view; a turned cell is turned back first.
    if (!upright) {
        row = 9 - row;
        column = 10 - column;
    }
    switch (piece) {
    case pcHanGeneral:
    case pcHanAdvisor:
        return InPalace(row, column, 0);
    case pcChoGeneral:
    case pcChoAdvisor:
        return InPalace(row, column, 7);
    case pcHanSoldier:
        // Han soldiers may not stand on rows 0..2, Cho soldiers not on rows 7..9.
        return row > 2;
    case pcChoSoldier:
        return row < 7;
    default:
        return true;
    }
}

bool TEditorCells::DropAllowed(int32_t piece, int32_t row, int32_t column, bool leftButton) const
{
    if (!IsOnBoard(row, column, kColumns))
        return false;
    // A palette cell takes any piece of either side, whatever the button, as long as it is empty.
    if (column >= kFirstPaletteColumn)
        return At(row, column) == pcEmpty;
    // Board cells need the left button, the placement rules and a target that is not a general, so
    // generals are never pushed aside.
    return leftButton && PlacementAllowed(piece, row, column, upright) && !IsGeneral(At(row, column));
}

bool TEditorCells::MoveToPalette(int32_t row, int32_t column)
{
    const int32_t piece = At(row, column);
    const int32_t ownRows = IsHanPiece(piece, true) ? kHanPaletteRow : kChoPaletteRow;
    const int32_t otherRows = ownRows == kHanPaletteRow ? kChoPaletteRow : kHanPaletteRow;
    // The piece's own side's five rows are searched first, then the other side's, each row from
    // column 10 to 12; with all 30 palette cells full it returns false and nothing changes.
    for (const int32_t firstRow : {ownRows, otherRows}) {
        for (int32_t paletteRow = firstRow; paletteRow < firstRow + kPaletteSideRows; ++paletteRow) {
            for (int32_t paletteColumn = kFirstPaletteColumn; paletteColumn <= kColumns; ++paletteColumn) {
                int32_t &cell = grid[Index(paletteRow, paletteColumn)];
                if (cell != pcEmpty)
                    continue;
                cell = piece;
                grid[Index(row, column)] = pcEmpty;
                return true;
            }
        }
    }
    return false;
}

bool TEditorCells::Drop(int32_t fromRow, int32_t fromColumn, int32_t toRow, int32_t toColumn, bool leftButton)
{
    const int32_t piece = At(fromRow, fromColumn);
    if (piece == pcEmpty || !DropAllowed(piece, toRow, toColumn, leftButton))
        return false;
    // Without this, a drop onto its own cell would send the piece to the palette and then set it
    // on the board again, leaving a copy in both.
    const bool sameCell = fromRow == toRow && fromColumn == toColumn;
    // With the palette full the piece standing there would have nowhere to
    // go: the drop is refused rather than that piece being lost.
    if (!sameCell && At(toRow, toColumn) != pcEmpty && !MoveToPalette(toRow, toColumn))
        return false;
    // The source is cleared before the target is set, so a piece dropped on its own cell stays
    // there.
    grid[Index(fromRow, fromColumn)] = pcEmpty;
    grid[Index(toRow, toColumn)] = piece;
    return true;
}

// The position editor's cells: the board as shown (columns 1..9) and, to its
// right, the palette of the pieces not on the board (columns 10..12), ten rows
// each. The cells always hold what is on show: in the turned view the board is
// turned by half a turn and the palette rows come in reverse order. Positions
// that come in and FEN texts that go out are always upright.
#pragma once

#include "common/ucommon.h"

#include <QString>
#include <array>
#include <cstdint>

class TEditorCells {
public:
    static constexpr int32_t kRows = 10;
    static constexpr int32_t kColumns = 12;
    static constexpr int32_t kFirstPaletteColumn = 10;
    using TGrid = std::array<int32_t, kRows * kColumns>;

    TEditorCells();

    // Row 0..9, column 1..12; 0 outside the cells.
    int32_t At(int32_t row, int32_t column) const;
    bool Upright() const { return upright; }
    // Changes the orientation; the cells turn with it when it differs.
    void SetUpright(bool value);

    // The position on the board, the rest of both full sets in the palette
    // (the palette stays empty when the position does not fit the full sets).
    void FillFromPosition(const TBoard &position);
    // Only the two generals on the board, everything else in the palette.
    void Clear();
    // Empties one cell.
    void Remove(int32_t row, int32_t column);
    // Turns the view by half a turn.
    void Rotate();

    // The position on the board, upright whatever the view.
    TBoard Position() const;
    // The FEN placement of the board, upright whatever the view.
    QString Placement() const;
    // The position text with the side to move (sideCho or sideHan) and the
    // two counters, "0 1" unless given.
    QString ToFEN(int32_t sideToMove, int32_t halfMoves = 0, int32_t fullMoves = 1) const;

    // May piece stand on the board cell (row, column 1..9) of the view?
    static bool PlacementAllowed(int32_t piece, int32_t row, int32_t column, bool upright);
    // Moves the piece of cell (fromRow, fromColumn) onto (toRow, toColumn); a
    // piece standing there goes to the palette. False, and nothing changes,
    // when the drop is refused.
    bool Drop(int32_t fromRow, int32_t fromColumn, int32_t toRow, int32_t toColumn, bool leftButton);

    bool operator==(const TEditorCells &other) const { return grid == other.grid && upright == other.upright; }

private:
    static int32_t Index(int32_t row, int32_t column) { return row * kColumns + column - 1; }
    static TGrid Rotated(const TGrid &cells);
    bool DropAllowed(int32_t piece, int32_t row, int32_t column, bool leftButton) const;
    bool MoveToPalette(int32_t row, int32_t column);

    TGrid grid{};
    bool upright = true;
};

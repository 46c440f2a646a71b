#pragma once

// The grid arithmetic of the matrices: cell addresses, cell bounds, the
// column-major order of saved values and the ranges of the grid counts.

#include "kit/String.h"
#include "widgets/Rect.h"

namespace Vantel::Editable
{
    // 0: every cell uses the matrix's own address (the value carries the cell
    // number); 1: every cell has its own address.
    enum class MatrixAddressMode : int
    {
        Single = 0,
        PerCell = 1,
    };

    struct MatrixLayout
    {
        static constexpr int MinCount = 1;
        static constexpr int MaxCount = 32;
        // The padding the editor offers goes up to this.
        static constexpr float MaxPadding = 150.0f;

        // Column and row counts from files, the pasteboard or OSC, brought into 1..32.
        static int ClampCount(int count);

        // The address of cell number n (from 1): per cell, the text followed by
        // "/n", or with every '#' replaced by n when it holds one; single, the
        // text itself. An empty text stays empty.
        static Xli::String CellAddress(const Xli::String& address, int n, MatrixAddressMode mode);

        // Bounds of cell (row, column) relative to a matrix of w x h with the
        // padding between cells (none at the outer edges).
        static Rect CellBounds(int row, int column, int rows, int columns, float w, float h, float padding);

        // Index of cell (row, column) in the saved "values" array (column by column).
        static int ValuesIndex(int row, int column, int rows) { return column * rows + row; }
    };
}

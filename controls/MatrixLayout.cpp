/*
 * Stateless grid arithmetic: counts brought into range, numbered cell addresses and evenly spaced
 * cell rectangles.
 */
#include "controls/MatrixLayout.h"

#include <algorithm>

namespace Vantel::Editable
{
    int MatrixLayout::ClampCount(int count) { return std::clamp(count, MinCount, MaxCount); }

    Xli::String MatrixLayout::CellAddress(const Xli::String& address, int n, MatrixAddressMode mode)
    {
        if (address.empty() || mode == MatrixAddressMode::Single)
            return address;
        Xli::String number = std::to_string(n);
        if (address.find('#') == Xli::String::npos)
            return address + "/" + number;
        Xli::String out;
        // Each '#' takes the whole number: "/r#/c#" with n = 12 gives "/r12/c12".
        for (char c : address)
        {
            if (c == '#')
                out += number;
            else
                out += c;
        }
        return out;
    }

    Rect MatrixLayout::CellBounds(int row, int column, int rows, int columns, float w, float h, float padding)
    {
        // The last cell has no padding after it, so one is added to the width first: w = 100,
        // padding = 10 and two columns give a step of 55 and cells 0..45 and 55..100.
        float stepX = (w + padding) / static_cast<float>(columns);
        float stepY = (h + padding) / static_cast<float>(rows);
        float x = static_cast<float>(column) * stepX, y = static_cast<float>(row) * stepY;
        return Rect(x, y, x + stepX - padding, y + stepY - padding);
    }
}

/*
 * Derives the counts, the order and the black keys' places from one test, HasBlackAfter, so that
 * the length of the black list, the note numbering and the layout agree.
 */
#include "controls/PianoLayout.h"

#include <algorithm>

namespace Vantel::Editable
{
    int PianoLayout::ClampKeyCount(int count) { return std::clamp(count, MinKeys, MaxKeys); }

    bool PianoLayout::HasBlackAfter(int white, int whiteCount)
    {
        int inOctave = white % 7;
        return white < whiteCount - 1 && inOctave != 2 && inOctave != 6;
    }

    int PianoLayout::BlackKeyCount(int whiteCount)
    {
        int count = 0;
        for (int i = 0; i < whiteCount; ++i)
            count += HasBlackAfter(i, whiteCount) ? 1 : 0;
        return count;
    }

    std::vector<PianoLayout::KeyRef> PianoLayout::ChromaticOrder(int whiteCount)
    {
        std::vector<KeyRef> order;
        int black = 0;
        for (int i = 0; i < whiteCount; ++i)
        {
            order.push_back({false, i});
            if (HasBlackAfter(i, whiteCount))
                order.push_back({true, black++});
        }
        return order;
    }

    Rect PianoLayout::WhiteKeyBounds(int index, int whiteCount, float w, float h)
    {
        float b = w / static_cast<float>(whiteCount);
        return Rect(static_cast<float>(index) * b, 0.0f, static_cast<float>(index + 1) * b, h);
    }

    Rect PianoLayout::BlackKeyBounds(int index, int whiteCount, float w, float h)
    {
        float b = w / static_cast<float>(whiteCount);
        // Black key j sits on the boundary after the j-th white key that has one.
        int white = 0, seen = -1;
        for (; white < whiteCount; ++white)
            if (HasBlackAfter(white, whiteCount) && ++seen == index)
                break;
        // A black key is as wide as a white one and centred on the boundary. With seven white keys
        // over a width of 70, black key 2 stops the search at white key 3 and spans 35 to 45,
        // around the boundary at 40. The index must be below BlackKeyCount, or the key lands past
        // the right edge.
        float x = (static_cast<float>(white) + 0.5f) * b;
        return Rect(x, 0.0f, x + b, 0.6667f * h);
    }
}

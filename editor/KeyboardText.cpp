/*
 * Edits a byte string through two offsets, anchor and caret, which may arrive in either order or
 * out of range. Operations clamp the offsets before indexing the text, and those that cut a range
 * also order them, so that the anchor is the lower end. Afterwards an edit leaves both ends equal,
 * with nothing selected.
 */
#include "editor/KeyboardText.h"

#include <algorithm>
#include <utility>

namespace Vantel
{
    void KeyboardText::Clamp()
    {
        anchor = std::clamp(anchor, 0, Length());
        caret = std::clamp(caret, 0, Length());
    }

    void KeyboardText::Order()
    {
        Clamp();
        if (anchor > caret)
            std::swap(anchor, caret);
    }

    bool KeyboardText::InsertText(const Xli::String& s)
    {
        // With "abcdef", anchor 5 and caret 2, inserting "XY" orders the ends to 2 and 5, gives
        // "abXYf" and leaves both at 4.
        Order();
        text.replace(size_t(anchor), size_t(caret - anchor), s);
        anchor = caret = anchor + int(s.size());
        return true;
    }

    bool KeyboardText::Backspace()
    {
        // Clamping comes before the selection test: ends 7 and 9 in a 5-byte text both become 5,
        // which is no selection.
        Clamp();
        if (text.empty())
            return false;
        if (HasSelection())
            return DeleteSelection();
        if (caret == 0)
            return false;
        text.erase(size_t(caret - 1), 1);
        anchor = caret = caret - 1;
        return true;
    }

    bool KeyboardText::DeleteSelection()
    {
        Clamp();
        if (!HasSelection())
            return false;
        Order();
        text.erase(size_t(anchor), size_t(caret - anchor));
        caret = anchor;
        return true;
    }

    bool KeyboardText::ForwardDelete()
    {
        Order();
        if (text.empty() || anchor >= Length())
            return false;
        if (HasSelection())
            return DeleteSelection();
        text.erase(size_t(anchor), 1);
        caret = anchor;
        return true;
    }

    void KeyboardText::End(bool select)
    {
        caret = Length();
        if (!select)
            anchor = caret;
        Clamp();
    }

    void KeyboardText::Home(bool select)
    {
        caret = 0;
        if (!select)
            anchor = 0;
        Clamp();
    }

    void KeyboardText::Left(bool select)
    {
        Clamp();
        if (select)
        {
            if (caret > 0)
                --caret;
            return;
        }
        // A plain arrow key only collapses a selection: from 2..5, Left goes to 2 and Right to 5.
        if (HasSelection())
            anchor = caret = std::min(anchor, caret);
        else if (caret > 0)
            anchor = --caret;
    }

    void KeyboardText::Right(bool select)
    {
        Clamp();
        if (select)
        {
            if (caret < Length())
                ++caret;
            return;
        }
        if (HasSelection())
            anchor = caret = std::max(anchor, caret);
        else if (caret < Length())
            anchor = ++caret;
    }

    void KeyboardText::ApplyShift(int count)
    {
        // Must be read before the anchor moves, or the ends would already differ.
        const bool together = anchor == caret;
        anchor += count;
        if (together)
            caret = anchor;
        Clamp();
    }

    Xli::String KeyboardText::Selected() const
    {
        // Ordering a copy leaves the real caret at the end the user is moving.
        KeyboardText ordered = *this;
        ordered.Order();
        return text.substr(size_t(ordered.anchor), size_t(ordered.caret - ordered.anchor));
    }
}

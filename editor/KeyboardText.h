#pragma once

// The text the on-screen keyboard edits: bytes, with a caret (the end that
// moves) and an anchor (where the selection starts; equal to the caret when
// nothing is selected). The editing operations report whether the text
// changed, so that the keyboard runs its text-changed list only then.
// Every operation first keeps caret and anchor inside the text.

#include "kit/String.h"

namespace Vantel
{
    struct KeyboardText
    {
        Xli::String text;
        int anchor = 0;
        int caret = 0;

        bool HasSelection() const { return anchor != caret; }
        // Both ends kept within 0..length.
        void Clamp();

        // Replaces the selection (or inserts at the caret) and puts both
        // ends after the inserted bytes.
        bool InsertText(const Xli::String& s);
        // The selection, else the byte before the caret.
        bool Backspace();
        bool DeleteSelection();
        // The selection, else the byte after the caret.
        bool ForwardDelete();

        // The caret keys; with select only the caret moves.
        void End(bool select);
        void Home(bool select);
        void Left(bool select);
        void Right(bool select);

        // After a filter moved the text before the caret by count bytes: the
        // anchor moves by it, the caret with it when nothing was selected;
        // both then stay inside the text.
        void ApplyShift(int count);

        // The bytes from the lower to the upper end.
        Xli::String Selected() const;

    private:
        void Order();
        int Length() const { return int(text.size()); }
    };
}

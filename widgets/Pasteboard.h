#pragma once

// The pasteboard copied widgets and plain text travel through. The desktop
// front end installs the system's; until then (and in tests) an in-process
// one serves. Widgets and text are two kinds: writing either clears the other.

#include "kit/String.h"

namespace Vantel
{
    enum class PasteKind : int
    {
        Widgets = 0,
        Text = 1,
    };

    class Pasteboard
    {
    public:
        virtual ~Pasteboard() = default;
        // Clears the pasteboard, then stores the text as the given kind.
        virtual void Write(PasteKind kind, const Xli::String& text) = 0;
        // The text of that kind; empty when there is none.
        virtual Xli::String Read(PasteKind kind) = 0;
    };

    // The installed pasteboard; the in-process one when none is installed.
    Pasteboard& GetPasteboard();
    // Installs a pasteboard (null restores the in-process one). Not owned.
    void SetPasteboard(Pasteboard* pasteboard);

    void WriteWidgetsToPasteboard(const Xli::String& json);
    Xli::String ReadWidgetsFromPasteboard();
    void WriteTextToPasteboard(const Xli::String& text);
    // Every code point of 128 or above becomes one '?', so the result is ASCII.
    Xli::String ReadTextFromPasteboard();
}

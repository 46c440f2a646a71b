#pragma once

// The system clipboard as the pasteboard. Copied widgets go under our own
// MIME type only, so no other application takes them for text; plain text
// goes as ordinary text. Writing either replaces everything on the
// clipboard.

#include "widgets/Pasteboard.h"

class QClipboard;

namespace Vantel
{
    class QtPasteboard : public Pasteboard
    {
    public:
        static constexpr const char* WidgetsMimeType = "application/x-vantel-widgets";

        QtPasteboard();

        void Write(PasteKind kind, const Xli::String& text) override;
        Xli::String Read(PasteKind kind) override;

    private:
        QClipboard* clipboard_;
    };
}

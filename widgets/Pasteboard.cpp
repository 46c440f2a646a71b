/*
 * Routes copied widgets and text to an installed pasteboard, or to an in-process one when none is
 * set. The choice is made anew on each call, so installing another pasteboard takes effect at once
 * but moves no content across.
 */
#include "widgets/Pasteboard.h"

namespace Vantel
{
    namespace
    {
        class MemoryPasteboard final : public Pasteboard
        {
        public:
            void Write(PasteKind kind, const Xli::String& text) override
            {
                kind_ = kind;
                // One slot holds both kinds, so replacing kind and text together is what clears
                // the other kind.
                text_ = text;
            }
            Xli::String Read(PasteKind kind) override { return kind == kind_ ? text_ : Xli::String(); }

        private:
            PasteKind kind_ = PasteKind::Text;
            Xli::String text_;
        };

        MemoryPasteboard& Memory()
        {
            static MemoryPasteboard board;
            return board;
        }

        // Returns a reference to the pointer so that SetPasteboard can assign through it.
        Pasteboard*& Installed()
        {
            static Pasteboard* board = nullptr;
            return board;
        }

        // One '?' per code point of 128 or above. Lead bytes start a code
        // point; continuation bytes (10xxxxxx) belong to the one before.
        Xli::String ToAscii(const Xli::String& text)
        {
            Xli::String out;
            // Enough for any input, since a byte adds at most one character.
            out.reserve(text.size());
            for (unsigned char c : text)
            {
                if (c < 0x80)
                    out += static_cast<char>(c);
                else if ((c & 0xc0) != 0x80)
                    out += '?';
            }
            return out;
        }
    }

    Pasteboard& GetPasteboard() { return Installed() ? *Installed() : Memory(); }
    // The pointer is kept as given, so the pasteboard must live until another one or null is set.
    void SetPasteboard(Pasteboard* pasteboard) { Installed() = pasteboard; }

    void WriteWidgetsToPasteboard(const Xli::String& json) { GetPasteboard().Write(PasteKind::Widgets, json); }
    Xli::String ReadWidgetsFromPasteboard() { return GetPasteboard().Read(PasteKind::Widgets); }
    void WriteTextToPasteboard(const Xli::String& text) { GetPasteboard().Write(PasteKind::Text, text); }
    Xli::String ReadTextFromPasteboard() { return ToAscii(GetPasteboard().Read(PasteKind::Text)); }
}

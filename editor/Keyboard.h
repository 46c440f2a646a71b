#pragma once

// The one on-screen keyboard through which every text field is edited: a
// pop-up of 1080 x 410 at the bottom centre of the window, holding the text
// being edited with its caret and selection, a grid of keys with a one-shot
// shift (US symbols over the digits and the minus), and two lists: the
// text-changed list, through which the edited field filters each change,
// and the done list. While shown it also takes the physical keyboard's
// printable ASCII and editing keys, and serves cut, copy and paste.
//
// It never takes the focus, nor do its keys, so the edited field keeps it;
// any focus change elsewhere hides it at once.

#include "editor/KeyboardButton.h"
#include "editor/KeyboardText.h"
#include "editor/PopUp.h"
#include "messaging/EventList.h"

#include <vector>

namespace Vantel
{
    class Keyboard : public PopUp
    {
    public:
        static constexpr float Width = 1080.0f;
        static constexpr float Height = 410.0f;
        static constexpr float BottomMargin = 10.0f;
        static constexpr double BlinkTime = 0.5;

        // The keyboard, made on first use and kept for the rest of the run.
        static Keyboard& Get();
        // The keyboard when it has been made, else null.
        static Keyboard* Find();

        // Run after every change with the text and a shift count starting at
        // 0; a handler may rewrite the text and change the count.
        EventList<Keyboard, Xli::String&, int&> TextChangedHandlers{this};
        // Run when the user finishes with Done or Return.
        EventList<Keyboard> DoneHandlers{this};

        const KeyboardText& GetText() const { return edit_; }
        // What an edit starts with; both ends are kept inside the text.
        void SetText(const Xli::String& text, int anchor, int caret);

        void InsertText(const Xli::String& text);
        void Backspace();
        void DeleteSelection();
        // Restarts the blink, runs the text-changed list and moves the
        // anchor (and the caret with it when nothing is selected) by the count.
        void TextChanged();
        // Shown right after a change and while a selection exists; else
        // flips every 0.5 s.
        bool IsCaretVisible();
        void RestartBlink();

        // The clipboard commands on the selection. Paste drops control bytes
        // (below 32, and 127): fields hold single lines.
        void Cut();
        void Copy();
        void Paste();

        // Bottom centre of a window of that size, 10 above its bottom.
        void PlaceOnScreen(glm::vec2 windowSize);

        bool IsShifted() const { return shift_; }
        const std::vector<Shared<KeyboardButton>>& GetKeys() const { return keys_; }
        // The key with the label, or null.
        KeyboardButton* FindKey(const Xli::String& label) const;

        void Focus() override {}
        void Unfocus() override {}
        void OnWindowEvent(WindowEvent& event) override;

    protected:
        void ReleaseTouches() override;

    private:
        Keyboard();

        void AddKey(const Xli::String& label, float x, float y, float w);
        void OnKey(EventSender sender, const Xli::String& label);
        void OnKeyDown(const WindowEvent& event);
        void Finish();
        void SetShift(bool shift);

        std::vector<Shared<KeyboardButton>> keys_;
        KeyboardText edit_;
        bool shift_ = false;
        bool caretShown_ = true;
        double blinkTime_;
    };
}

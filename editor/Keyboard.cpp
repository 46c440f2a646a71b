/*
 * Runs the on-screen keyboard and the editing of the text it holds. Key clicks and window events
 * both end in the same edit methods, which change edit_ and, if something changed, call
 * TextChanged. That hands the text to the listeners, who may adjust it and report a shift for the
 * caret. The single instance is made by Get, while Find only looks it up. Finish hides the
 * keyboard and tells the done listeners.
 */
#include "editor/Keyboard.h"

#include "core/FrameClock.h"
#include "widgets/EditorHooks.h"
#include "widgets/Pasteboard.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Vantel
{
    namespace
    {
        // Both pitches are the key's size plus a gap of 10: 80 + 10 across and 70 + 10 down.
        constexpr float Pitch = 90.0f;
        constexpr float RowPitch = 80.0f;
        constexpr float KeyWidth = 80.0f;
        constexpr float KeyHeight = 70.0f;
        constexpr float WideKey = 112.0f;

        // Built from these; "#", "$" and "?" stand for the three wide keys.
        const char* const Rows[] = {"1234567890#", "qwertyuiop-", "asdfghjkl$", "?zxcvbnm./"};

        const char* const BackspaceLabel = "<<<";
        const char* const DoneLabel = "Done";
        const char* const ShiftLabel = "Shift";

        // The US symbols over the digits and the minus, in the same order.
        constexpr std::string_view Plain = "1234567890-";
        constexpr std::string_view Shifted = "!@#$%^&*()_";

        Xli::String ShiftedLabel(const Xli::String& label, bool shift)
        {
            // Wide keys have longer labels and keep them in either state.
            if (label.size() != 1)
                return label;
            const char c = label[0];
            const std::string_view from = shift ? Plain : Shifted, to = shift ? Shifted : Plain;
            // With shift on "1" becomes "!", and with shift off "!" becomes "1" again. Bytes in
            // neither list go through the case conversion, which turns "a" into "A" and leaves "."
            // alone.
            if (auto i = from.find(c); i != std::string_view::npos)
                return Xli::String(1, to[i]);
            const unsigned char u = static_cast<unsigned char>(c);
            return Xli::String(1, char(shift ? std::toupper(u) : std::tolower(u)));
        }

        // Empty until Get fills it, which is what lets Find answer null without making a keyboard.
        Shared<Keyboard>& Instance()
        {
            static Shared<Keyboard> keyboard;
            return keyboard;
        }
    }

    Keyboard& Keyboard::Get()
    {
        Shared<Keyboard>& keyboard = Instance();
        if (!keyboard)
        {
            keyboard = Shared<Keyboard>(new Keyboard(), Adopt);
            // Installed together with the instance, and looks the keyboard up again at each call
            // instead of keeping a pointer.
            EditorHooks::Get().isKeyboardVisible = [] {
                Keyboard* k = Find();
                return k && k->GetVisibleFlag();
            };
        }
        return *keyboard;
    }

    Keyboard* Keyboard::Find() { return Instance().Get(); }

    Keyboard::Keyboard() : blinkTime_(FrameClock::Now())
    {
        SetBounds(Rect(0.0f, 0.0f, Width, Height));
        for (int r = 0; r < 4; ++r)
        {
            // The first three rows are each moved half a pitch further right: 0, 45, 90. The last
            // goes back to 45.
            const float offset = r < 3 ? 45.0f * float(r) : 45.0f;
            const std::string_view row = Rows[r];
            for (size_t i = 0; i < row.size(); ++i)
            {
                const float x = 5.0f + Pitch * float(i) + offset, y = 5.0f + RowPitch * float(r);
                switch (row[i])
                {
                case '#': AddKey(BackspaceLabel, x, y, WideKey); break;
                case '$': AddKey(DoneLabel, x, y, WideKey); break;
                // Widened to the left: its place is x 50 to 130, so the key starts at 18 and still
                // ends at 130, which keeps the gap of 10 before "z" at 140.
                case '?': AddKey(ShiftLabel, x - (WideKey - KeyWidth), y, WideKey); break;
                default: AddKey(Xli::String(1, row[i]), x, y, KeyWidth); break;
                }
            }
        }
        // The space bar is a fifth row: 5 + 4 x 80 = 325.
        AddKey(" ", 180.0f, 325.0f, 640.0f);
    }

    void Keyboard::AddKey(const Xli::String& label, float x, float y, float w)
    {
        auto key = Shared<KeyboardButton>(new KeyboardButton(this, label, x, y, w, KeyHeight), Adopt);
        key->Clicked.Subscribe(MakeFunc(this, &Keyboard::OnKey));
        keys_.push_back(key);
        // Keys are there from the start: no fade-in.
        Widget::AddChild(key);
    }

    KeyboardButton* Keyboard::FindKey(const Xli::String& label) const
    {
        // Compares the labels as they are now, so "a" is not found while shift is on; its key then
        // reads "A".
        for (auto& key : keys_)
            if (key->GetLabel() == label)
                return key.Get();
        return nullptr;
    }

    void Keyboard::SetText(const Xli::String& text, int anchor, int caret)
    {
        // Replaces text and selection without calling TextChanged, so loading a field's text does
        // not come back to it as an edit. The clamp then brings the given positions in line with
        // the text.
        edit_ = KeyboardText{text, anchor, caret};
        edit_.Clamp();
    }

    void Keyboard::InsertText(const Xli::String& text)
    {
        if (edit_.InsertText(text))
            TextChanged();
    }

    void Keyboard::Backspace()
    {
        if (edit_.Backspace())
            TextChanged();
    }

    void Keyboard::DeleteSelection()
    {
        if (edit_.DeleteSelection())
            TextChanged();
    }

    void Keyboard::TextChanged()
    {
        RestartBlink();
        int shift = 0;
        // The listeners run before the caret is corrected, because they set the shift. If one
        // prepends a "/" and reports 1, ApplyShift gets that 1.
        TextChangedHandlers.Invoke(edit_.text, shift);
        edit_.ApplyShift(shift);
    }

    void Keyboard::RestartBlink()
    {
        blinkTime_ = FrameClock::Now();
        caretShown_ = true;
    }

    // Asking also advances the blink, by one switch per call at most, so it is meant to be called
    // while drawing.
    bool Keyboard::IsCaretVisible()
    {
        const double now = FrameClock::Now();
        if (edit_.HasSelection())
        {
            // A selection holds the caret shown and keeps restarting the timer, so a full interval
            // passes after it is gone before the caret first disappears.
            caretShown_ = true;
            blinkTime_ = now;
        }
        else if (now - blinkTime_ > BlinkTime)
        {
            caretShown_ = !caretShown_;
            blinkTime_ = now;
        }
        return caretShown_;
    }

    void Keyboard::Copy()
    {
        if (edit_.HasSelection())
            WriteTextToPasteboard(edit_.Selected());
    }

    void Keyboard::Cut()
    {
        if (!edit_.HasSelection())
            return;
        // Copied first, since DeleteSelection removes the text that Selected returns.
        Copy();
        DeleteSelection();
    }

    void Keyboard::Paste()
    {
        Xli::String text = ReadTextFromPasteboard();
        // Line breaks, tabs and other control bytes are dropped, so two pasted lines join into
        // one. If nothing remains, the current selection is not replaced.
        std::erase_if(text, [](char c) {
            const unsigned char u = static_cast<unsigned char>(c);
            return u < 32 || u == 127;
        });
        if (!text.empty())
            InsertText(text);
    }

    void Keyboard::PlaceOnScreen(glm::vec2 windowSize)
    {
        SetPosition({windowSize.x / 2.0f - Width / 2.0f, windowSize.y - Height - BottomMargin});
    }

    void Keyboard::SetShift(bool shift)
    {
        // Relabelling is skipped when the state already matches, as after most typed keys.
        if (shift_ == shift)
            return;
        for (auto& key : keys_)
            key->SetLabel(ShiftedLabel(key->GetLabel(), shift));
        shift_ = shift;
    }

    void Keyboard::Finish()
    {
        // Keeps the keyboard alive until the done listeners have returned.
        Shared<Widget> self(this);
        SetVisible(false);
        DoneHandlers.Invoke();
    }

    void Keyboard::OnKey(EventSender, const Xli::String& label)
    {
        Shared<Widget> self(this);
        if (label == BackspaceLabel)
        {
            Backspace();
            SetShift(false);
        }
        else if (label == DoneLabel)
            Finish();
        else if (label == ShiftLabel)
            SetShift(!shift_);
        else
        {
            // Inserted before shift is released, because SetShift relabels the keys, including the
            // one that sent this label. Shift thus lasts for one typed key.
            InsertText(label);
            SetShift(false);
        }
    }

    void Keyboard::OnWindowEvent(WindowEvent& event)
    {
        Shared<Widget> self(this);
        Widget::OnWindowEvent(event);
        // Tested after the base class has handled the event, which may itself have hidden the
        // keyboard, for example through the Done key.
        if (!GetVisibleFlag())
            return;
        if (event.type == WindowEventType::Text)
        {
            const unsigned char c = static_cast<unsigned char>(event.text);
            // Printable ASCII: control bytes and every byte of a multi-byte
            // character are ignored.
            if (c >= 32 && c < 127)
                InsertText(Xli::String(1, char(c)));
        }
        else if (event.type == WindowEventType::KeyDown)
            OnKeyDown(event);
    }

    void Keyboard::OnKeyDown(const WindowEvent& event)
    {
        switch (event.key)
        {
        case Key::Backspace: Backspace(); return;
        case Key::Return: Finish(); return;
        // The caret keys leave the switch by break, to reach RestartBlink: the caret shows at once
        // in its new place. They change no text, so the text listeners are not called.
        case Key::End: edit_.End(event.shift); break;
        case Key::Home: edit_.Home(event.shift); break;
        case Key::Left: edit_.Left(event.shift); break;
        case Key::Right: edit_.Right(event.shift); break;
        case Key::Delete:
            if (edit_.ForwardDelete())
                TextChanged();
            return;
        default: return;
        }
        RestartBlink();
    }

    void Keyboard::ReleaseTouches()
    {
        PopUp::ReleaseTouches();
        // The keys are reset one by one as well, so that none stays pressed after its touch is
        // taken away.
        for (auto& key : keys_)
            key->ResetPress();
    }
}

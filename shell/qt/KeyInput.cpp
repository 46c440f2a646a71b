/*
 * Translates each Qt key event into a short list of key-down, text and key-up records, returned in
 * the order they must be delivered. Translate is the way in: it works out modifier bits,
 * characters and key code, then records presses and parks releases. Two pieces of state carry over
 * between events: the code each pressed key went down with, and at most one release still waiting.
 * The caller has to call FlushRelease when no further event arrives, or the last key-up is never
 * sent.
 */
#include "shell/qt/KeyInput.h"

#include "core/WindowEvent.h"
#include "shell/WinEventHandler.h"

namespace Vantel
{
    namespace
    {
        bool IsModifierKey(int key)
        {
            switch (key)
            {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_Meta:
            case Qt::Key_AltGr:
            case Qt::Key_CapsLock:
            case Qt::Key_NumLock:
            case Qt::Key_ScrollLock:
            case Qt::Key_Super_L:
            case Qt::Key_Super_R:
            case Qt::Key_Hyper_L:
            case Qt::Key_Hyper_R: return true;
            default: return false;
            }
        }

        // The key a release is matched with its press by: Backtab's release
        // may come as Tab.
        int PressIdentity(int key) { return key == Qt::Key_Backtab ? Qt::Key_Tab : key; }
    }

    int ModifierBits(Qt::KeyboardModifiers modifiers)
    {
        int bits = 0;
        if (modifiers & Qt::ShiftModifier)
            bits |= Modifier::Shift;
        if (modifiers & Qt::ControlModifier)
            bits |= Modifier::Command;
        return bits;
    }

    QString KeyCharacters(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        // Control characters and DEL fail this test and fall through to the key number below:
        // Control+C arrives as 0x03 and leaves as "c", or as "C" with Shift.
        if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() != 0x7f)
            return text;
        // A character outside the basic plane comes as a surrogate pair.
        if (text.size() == 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
            return text;
        if (qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab)
            return QStringLiteral("\t");
        if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
            return QStringLiteral("\r");
        if ((modifiers & Qt::ControlModifier) && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        {
            const QChar letter(static_cast<char16_t>(qtKey));
            return (modifiers & Qt::ShiftModifier) ? QString(letter) : QString(letter.toLower());
        }
        return {};
    }

    int TranslateKeyCode(int qtKey, const QString& characters)
    {
        switch (qtKey)
        {
        case Qt::Key_Escape: return Key::Escape;
        case Qt::Key_Backspace: return Key::Backspace;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return Key::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return Key::Return;
        case Qt::Key_Space: return Key::Space;
        case Qt::Key_Insert: return Key::Insert;
        case Qt::Key_Delete: return Key::Delete;
        case Qt::Key_Home: return Key::Home;
        case Qt::Key_End: return Key::End;
        case Qt::Key_PageUp: return Key::PageUp;
        case Qt::Key_PageDown: return Key::PageDown;
        case Qt::Key_Left: return Key::Left;
        case Qt::Key_Up: return Key::Up;
        case Qt::Key_Right: return Key::Right;
        case Qt::Key_Down: return Key::Down;
        default: break;
        }
        // Both enumerations run without gaps here, so the offset carries over: F5 gives Key::F1 +
        // 4.
        if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
            return Key::F1 + (qtKey - Qt::Key_F1);
        // The A key with "A" gives 65; with "a" it gives 0 and only the text event tells the logic
        // which letter it was.
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z && characters.size() == 1 &&
            characters[0].unicode() == static_cast<char16_t>(qtKey))
            return qtKey; // Qt's letter keys carry the ASCII upper-case code
        return 0;
    }

    std::vector<KeyForward> KeyForwarder::Translate(const QtKeyEvent& e)
    {
        std::vector<KeyForward> out;
        // Returning before held_ is looked at means a modifier event neither releases nor cancels
        // a waiting key-up.
        if (IsModifierKey(e.key) || e.key == 0 || e.key == Qt::Key_unknown)
            return out;
        if (held_)
        {
            // The window system's auto-repeat: a release and a press of the
            // same key at the same instant. The key stays down.
            const bool repeat = e.press && PressIdentity(e.key) == PressIdentity(held_->key) &&
                                e.timestamp == held_->timestamp;
            // Dropping the held release leaves the key in pressed_, so the press below sends
            // another key-down with no key-up before it. Any other event sends the waiting key-up
            // first, which keeps the order.
            if (repeat)
                held_.reset();
            else
                out = FlushRelease();
        }
        const int mods = ModifierBits(e.modifiers);
        const QString chars = KeyCharacters(e.key, e.modifiers, e.text);
        if (e.press)
        {
            const int code = TranslateKeyCode(e.key, chars);
            // Stored even when the code is 0, since the entry itself marks the press as forwarded.
            pressed_[PressIdentity(e.key)] = code;
            out.push_back({KeyForward::Kind::KeyDown, code, mods, {}});
            if (!chars.isEmpty())
                out.push_back({KeyForward::Kind::Text, 0, 0, chars.toUtf8().toStdString()});
            return out;
        }
        // out may already hold the key-up of an earlier key, so it is returned even though this
        // release is dropped.
        if (e.autoRepeat || !pressed_.count(PressIdentity(e.key)))
            return out;
        held_ = e;
        return out;
    }

    std::vector<KeyForward> KeyForwarder::FlushRelease()
    {
        if (!held_)
            return {};
        // Copied because the reset destroys the stored event that Release still has to read.
        const QtKeyEvent e = *held_;
        held_.reset();
        return Release(e);
    }

    std::vector<KeyForward> KeyForwarder::Release(const QtKeyEvent& e)
    {
        std::vector<KeyForward> out;
        const auto press = pressed_.find(PressIdentity(e.key));
        if (press == pressed_.end())
            return out;
        // The key-up repeats the code of the press instead of translating again: if Shift goes up
        // before A, the release would give 0 while the key went down as 65.
        const int pressedCode = press->second;
        pressed_.erase(press);
        out.push_back({KeyForward::Kind::KeyUp, pressedCode, ModifierBits(e.modifiers), {}});
        return out;
    }
}

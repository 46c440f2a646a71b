#pragma once

// How Qt's key events become the event handler's key codes (Windows
// virtual-key numbers), modifier bits and text.
//
// A key press gives a key-down with the translated code, then a text event
// with the key's characters when it has any; a release gives a key-up. Qt
// differs from what the logic expects in a few ways, mended here:
// - Shift+Tab arrives as Backtab with no text: it is Tab (9) with "\t".
// - Modifier keys have events of their own: they are dropped.
// - A held key repeats as release+press pairs: the repeated releases are
//   dropped, the repeated presses kept, so a held key stays down. Qt marks
//   such pairs only when the press has already arrived; so a release waits
//   (FlushRelease) until it is clear that no press of the same instant
//   follows.
// - A press consumed by a menu shortcut still delivers its release: a
//   release whose press was not forwarded is dropped, so the command does
//   not run a second time through the frame's key-up handling.
// - With Control held, Qt's text is a control character: the letter itself
//   (in the case Shift selects) stands in for it.

#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vantel
{
    // The modifier bits of the event handler: Shift 1, Control (the command key) 2.
    int ModifierBits(Qt::KeyboardModifiers modifiers);

    // The characters of a key, ignoring modifiers other than Shift: Qt's text
    // when it is one printable character, "\t" for Tab and Backtab, "\r" for
    // Return and Enter, the letter for Control+letter; else empty.
    QString KeyCharacters(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

    // The virtual-key code of a key with those characters; 0 when it has
    // none. Letters give their code only as upper-case characters (a
    // lower-case letter reaches the logic as text alone).
    int TranslateKeyCode(int qtKey, const QString& characters);

    // One key event as Qt delivers it.
    struct QtKeyEvent
    {
        bool press = true;
        int key = 0; // Qt::Key
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool autoRepeat = false;
        unsigned long timestamp = 0; // milliseconds, as the window system gives them
    };

    // What reaches the event handler for one Qt key event.
    struct KeyForward
    {
        enum class Kind
        {
            KeyDown,
            KeyUp,
            Text,
        };
        Kind kind;
        int key = 0;       // KeyDown, KeyUp
        int modifiers = 0; // KeyDown, KeyUp
        std::string text;  // Text (UTF-8)
    };

    // Turns Qt's key events into the handler's calls, remembering which
    // presses went through.
    class KeyForwarder
    {
    public:
        // A release is held back: its key-up comes from FlushRelease, or
        // with the next event that is not the press repeating it.
        std::vector<KeyForward> Translate(const QtKeyEvent& e);
        bool HasHeldRelease() const { return held_.has_value(); }
        // The key-up of the release held back, if any.
        std::vector<KeyForward> FlushRelease();
        // Forgets every pressed key and the held release (the window lost the focus).
        void Reset()
        {
            pressed_.clear();
            held_.reset();
        }

    private:
        std::vector<KeyForward> Release(const QtKeyEvent& e);

        std::optional<QtKeyEvent> held_;
        std::map<int, int> pressed_; // Qt key -> the code its press went down with
    };
}

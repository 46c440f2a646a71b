// Key translation of the desktop front end: Qt key events into the event
// handler's virtual-key codes, modifier bits and text.

#include "shell/qt/KeyInput.h"

#include <gtest/gtest.h>

using namespace Vantel;

namespace
{
    struct CodeCase
    {
        const char* name;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int code;
        QString characters;
    };

    class KeyCode : public ::testing::TestWithParam<CodeCase>
    {};

    TEST_P(KeyCode, TranslatesToVirtualKeyAndCharacters)
    {
        const CodeCase& c = GetParam();
        const QString chars = KeyCharacters(c.qtKey, c.modifiers, c.text);
        EXPECT_EQ(chars, c.characters);
        EXPECT_EQ(TranslateKeyCode(c.qtKey, chars), c.code);
    }

    const Qt::KeyboardModifiers None = Qt::NoModifier;
    const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

    INSTANTIATE_TEST_SUITE_P(
        Table, KeyCode,
        ::testing::Values(
            CodeCase{"Escape", Qt::Key_Escape, None, "\x1b", 27, ""},
            CodeCase{"Backspace", Qt::Key_Backspace, None, "\b", 8, ""}, CodeCase{"Tab", Qt::Key_Tab, None, "\t", 9, "\t"},
            // Qt gives Shift+Tab as Backtab with no text.
            CodeCase{"ShiftTab", Qt::Key_Backtab, Shift, "", 9, "\t"},
            CodeCase{"Return", Qt::Key_Return, None, "\r", 13, "\r"},
            CodeCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, "\r"},
            CodeCase{"Space", Qt::Key_Space, None, " ", 32, " "}, CodeCase{"F1", Qt::Key_F1, None, "", 112, ""},
            CodeCase{"F5", Qt::Key_F5, None, "", 116, ""}, CodeCase{"F12", Qt::Key_F12, None, "", 123, ""},
            CodeCase{"F13", Qt::Key_F13, None, "", 0, ""}, CodeCase{"Insert", Qt::Key_Insert, None, "", 45, ""},
            CodeCase{"Delete", Qt::Key_Delete, None, "\x7f", 46, ""}, CodeCase{"Home", Qt::Key_Home, None, "", 36, ""},
            CodeCase{"End", Qt::Key_End, None, "", 35, ""}, CodeCase{"PageUp", Qt::Key_PageUp, None, "", 33, ""},
            CodeCase{"PageDown", Qt::Key_PageDown, None, "", 34, ""},
            // Arrows give their codes with or without the keypad flag.
            CodeCase{"Left", Qt::Key_Left, None, "", 37, ""},
            CodeCase{"KeypadLeft", Qt::Key_Left, Qt::KeypadModifier, "", 37, ""},
            CodeCase{"Up", Qt::Key_Up, None, "", 38, ""}, CodeCase{"Right", Qt::Key_Right, None, "", 39, ""},
            CodeCase{"Down", Qt::Key_Down, None, "", 40, ""},
            // Lower-case letters reach the logic as text only.
            CodeCase{"LowerA", Qt::Key_A, None, "a", 0, "a"}, CodeCase{"UpperA", Qt::Key_A, Shift, "A", 65, "A"},
            CodeCase{"CtrlS", Qt::Key_S, Ctrl, "\x13", 0, "s"},
            CodeCase{"CtrlShiftS", Qt::Key_S, Ctrl | Shift, "\x13", 83, "S"},
            CodeCase{"Digit", Qt::Key_1, None, "1", 0, "1"}, CodeCase{"Punctuation", Qt::Key_Comma, None, ",", 0, ","},
            CodeCase{"NonAscii", Qt::Key_Adiaeresis, None, QString::fromUtf8("\xc3\xa4"), 0,
                     QString::fromUtf8("\xc3\xa4")}),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(ModifierBits, ShiftIsOneControlIsTwoOthersIgnored)
    {
        EXPECT_EQ(ModifierBits(Qt::NoModifier), 0);
        EXPECT_EQ(ModifierBits(Qt::ShiftModifier), 1);
        EXPECT_EQ(ModifierBits(Qt::ControlModifier), 2);
        EXPECT_EQ(ModifierBits(Qt::ShiftModifier | Qt::ControlModifier), 3);
        EXPECT_EQ(ModifierBits(Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier), 0);
    }

    // A compact log of what reaches the handler: "d9/1" key down 9 with
    // modifiers 1, "u9/1" key up, "t<text>" text.
    std::string Log(const std::vector<KeyForward>& calls)
    {
        std::string log;
        for (const KeyForward& f : calls)
        {
            if (!log.empty())
                log += ' ';
            switch (f.kind)
            {
            case KeyForward::Kind::KeyDown:
                log += "d" + std::to_string(f.key) + "/" + std::to_string(f.modifiers);
                break;
            case KeyForward::Kind::KeyUp: log += "u" + std::to_string(f.key) + "/" + std::to_string(f.modifiers); break;
            case KeyForward::Kind::Text: log += "t" + f.text; break;
            }
        }
        return log;
    }

    // One event, then whatever the held release gives once no repeat follows.
    std::string Feed(KeyForwarder& keys, const QtKeyEvent& e)
    {
        std::vector<KeyForward> calls = keys.Translate(e);
        for (const KeyForward& f : keys.FlushRelease())
            calls.push_back(f);
        return Log(calls);
    }

    QtKeyEvent Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, QString text = {}, bool repeat = false,
                     unsigned long time = 0)
    {
        return QtKeyEvent{true, key, mods, std::move(text), repeat, time};
    }

    QtKeyEvent Release(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, QString text = {}, bool repeat = false,
                       unsigned long time = 0)
    {
        return QtKeyEvent{false, key, mods, std::move(text), repeat, time};
    }

    struct SequenceCase
    {
        const char* name;
        std::vector<QtKeyEvent> events;
        std::vector<std::string> expected; // one entry per event
    };

    class KeySequence : public ::testing::TestWithParam<SequenceCase>
    {};

    TEST_P(KeySequence, ReachesTheHandlerAsExpected)
    {
        const SequenceCase& c = GetParam();
        KeyForwarder keys;
        ASSERT_EQ(c.events.size(), c.expected.size());
        for (size_t i = 0; i < c.events.size(); ++i)
            EXPECT_EQ(Feed(keys, c.events[i]), c.expected[i]) << "event " << i;
    }

    INSTANTIATE_TEST_SUITE_P(
        Table, KeySequence,
        ::testing::Values(
            // Shift+Tab: down 9 with Shift and a tab character; the release may come as Tab.
            SequenceCase{"ShiftTab",
                         {Press(Qt::Key_Shift, Shift), Press(Qt::Key_Backtab, Shift), Release(Qt::Key_Tab, Shift, "\t"),
                          Release(Qt::Key_Shift)},
                         {"", "d9/1 t\t", "u9/1", ""}},
            // F5: down and up 116 (no text on this platform: Qt gives none).
            SequenceCase{"F5", {Press(Qt::Key_F5), Release(Qt::Key_F5)}, {"d116/0", "u116/0"}},
            // A held key repeats its press but not its release.
            SequenceCase{"HeldKey",
                         {Press(Qt::Key_X, Qt::NoModifier, "x"), Release(Qt::Key_X, Qt::NoModifier, "x", true),
                          Press(Qt::Key_X, Qt::NoModifier, "x", true), Release(Qt::Key_X, Qt::NoModifier, "x", true),
                          Press(Qt::Key_X, Qt::NoModifier, "x", true), Release(Qt::Key_X, Qt::NoModifier, "x")},
                         {"d0/0 tx", "", "d0/0 tx", "", "d0/0 tx", "u0/0"}},
            // A press taken by a menu shortcut delivers only its release:
            // that release must not run the command again.
            SequenceCase{"ShortcutRelease",
                         {Press(Qt::Key_Control, Ctrl), Release(Qt::Key_S, Ctrl, "\x13"), Release(Qt::Key_Control)},
                         {"", "", ""}},
            // Shift let go before the letter: the letter goes up as it went down.
            SequenceCase{"ShiftReleasedFirst",
                         {Press(Qt::Key_A, Shift, "A"), Release(Qt::Key_A, Qt::NoModifier, "a")},
                         {"d65/1 tA", "u65/0"}},
            // Shift pressed after a lower-case letter: no key-up for 65.
            SequenceCase{"ShiftPressedAfter",
                         {Press(Qt::Key_A, Qt::NoModifier, "a"), Release(Qt::Key_A, Shift, "A")},
                         {"d0/0 ta", "u0/1"}},
            SequenceCase{"Escape",
                         {Press(Qt::Key_Escape, None, "\x1b"), Release(Qt::Key_Escape, None, "\x1b")},
                         {"d27/0", "u27/0"}},
            SequenceCase{"Return", {Press(Qt::Key_Return, None, "\r")}, {"d13/0 t\r"}},
            SequenceCase{
                "NonAsciiText", {Press(Qt::Key_Adiaeresis, None, QString::fromUtf8("\xc3\xa4"))}, {"d0/0 t\xc3\xa4"}}),
        [](const auto& info) { return std::string(info.param.name); });

    // Auto-repeat that Qt did not mark: a release and a press of the same
    // instant are a repeat, so no key-up comes until the real release.
    TEST(KeyForwarder, UnmarkedRepeatPairKeepsTheKeyDown)
    {
        KeyForwarder keys;
        EXPECT_EQ(Log(keys.Translate(Press(Qt::Key_Left, None, {}, false, 100))), "d37/0");
        EXPECT_EQ(Log(keys.Translate(Release(Qt::Key_Left, None, {}, false, 600))), "");
        EXPECT_TRUE(keys.HasHeldRelease());
        EXPECT_EQ(Log(keys.Translate(Press(Qt::Key_Left, None, {}, false, 600))), "d37/0");
        EXPECT_FALSE(keys.HasHeldRelease());
        EXPECT_EQ(Log(keys.Translate(Release(Qt::Key_Left, None, {}, false, 640))), "");
        EXPECT_EQ(Log(keys.FlushRelease()), "u37/0");
        EXPECT_EQ(Log(keys.FlushRelease()), "");
    }

    // A held release goes up before any other key's event, in order.
    TEST(KeyForwarder, HeldReleaseGoesUpBeforeTheNextKey)
    {
        KeyForwarder keys;
        EXPECT_EQ(Log(keys.Translate(Press(Qt::Key_A, Shift, "A", false, 10))), "d65/1 tA");
        EXPECT_EQ(Log(keys.Translate(Release(Qt::Key_A, Shift, "A", false, 20))), "");
        // Same instant but another key: not a repeat.
        EXPECT_EQ(Log(keys.Translate(Press(Qt::Key_B, Shift, "B", false, 20))), "u65/1 d66/1 tB");
        EXPECT_EQ(Log(keys.Translate(Press(Qt::Key_B, Shift, "B", true, 30))), "d66/1 tB");
    }

    TEST(KeyForwarder, ResetForgetsPressesSoTheirReleasesAreDropped)
    {
        KeyForwarder keys;
        EXPECT_EQ(Feed(keys, Press(Qt::Key_Left)), "d37/0");
        keys.Reset();
        EXPECT_EQ(Feed(keys, Release(Qt::Key_Left)), "");
    }
}

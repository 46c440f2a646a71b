// The text fields' input filters and the keyboard's editing operations, as
// tables: (mode, text, caret, input) -> (text, caret) and (text, anchor,
// caret, key) -> (text, anchor, caret).

#include "editor/InputFilter.h"
#include "editor/KeyboardText.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Vantel;

namespace
{
    // Types the input at the caret as the keyboard does, then filters and
    // moves the caret by the shift count.
    KeyboardText TypeFiltered(InputMode mode, const std::string& text, int caret, const std::string& input)
    {
        // Anchor and caret start equal, so nothing is selected and the input is inserted without
        // replacing text.
        KeyboardText t{text, caret, caret};
        t.InsertText(input);
        int shift = 0;
        // The filter runs over the whole text, not just the input, and reports the net change in
        // length. With "x y*z" typed after "/", the caret is first at 6; two bytes go, the shift
        // is -2 and the caret lands at 4. Typing "a" into an empty address gains a slash instead,
        // so the shift is +1 and the caret goes from 1 to 2.
        FilterInput(mode, t.text, shift);
        t.ApplyShift(shift);
        return t;
    }
}

TEST(InputFilter, EachModeKeepsItsBytesAndTheCaretFollows)
{
    using M = InputMode;
    struct Case
    {
        // The modes differ in small ways that the rows pin down. The wildcard address keeps '#'
        // but still drops '*', '{' and '}'. Decimal keeps the dot that Digits drops, and of the
        // three numeric modes only DigitsAndSpaces keeps a space.
        M mode;
        const char* text;
        int caret;
        const char* input;
        const char* result;
        // Expected after clamping. With "x" typed before "###" the caret is at 1, and the shift is
        // +1 for the slash and -3 for the dropped bytes; 1 - 2 would be -1, so it is held at 0.
        int resultCaret;
    } cases[] = {
        {M::OscAddress, "", 0, "a", "/a", 2},
        {M::OscAddress, "/", 1, "/", "/", 1},
        {M::OscAddress, "/", 0, "/", "/", 0},
        {M::OscAddress, "/", 1, "x y*z", "/xyz", 4},
        {M::OscAddress, "/a", 2, "#", "/a", 2},
        {M::OscAddressWildcard, "/a", 2, "#", "/a#", 3},
        {M::OscAddress, "/a", 2, ",?[]{}", "/a", 2},
        {M::OscAddressWildcard, "/a", 2, "*{x}", "/ax", 3},
        {M::OscAddress, "/ab", 1, "c", "/cab", 2},
        {M::DigitsAndSpaces, "", 0, "12a 3", "12 3", 4},
        {M::Digits, "", 0, "12a 3", "123", 3},
        {M::Decimal, "", 0, "12a 3", "123", 3},
        {M::Decimal, "1", 1, ".5", "1.5", 3},
        {M::Digits, "1", 1, ".5", "15", 2},
        {M::DigitsAndSpaces, "1", 1, ".", "1", 1},
        {M::Free, "ab", 1, " *#", "a *#b", 4},
        // A stored value the filter would drop, after the caret: caret and
        // anchor stay inside the text.
        {M::OscAddress, "###", 0, "x", "/x", 0},
        {M::Digits, "aaaa", 4, "1", "1", 1},
    };
    for (const Case& c : cases)
    {
        KeyboardText t = TypeFiltered(c.mode, c.text, c.caret, c.input);
        EXPECT_EQ(t.text, c.result) << int(c.mode) << " '" << c.text << "' + '" << c.input << "'";
        EXPECT_EQ(t.caret, c.resultCaret) << int(c.mode) << " '" << c.text << "' + '" << c.input << "'";
        // The shift has to move both ends alike, or a plain keystroke would leave a selection
        // behind.
        EXPECT_EQ(t.anchor, t.caret);
        EXPECT_GE(t.caret, 0);
        EXPECT_LE(t.caret, int(t.text.size()));
    }
}

TEST(InputFilter, ShiftCountsEveryRemovedByte)
{
    // One byte goes for the doubled slash and one for the space. The text already starts with a
    // slash, so none is added to offset them.
    std::string text = "//a b";
    int shift = 0;
    FilterInput(InputMode::OscAddress, text, shift);
    EXPECT_EQ(text, "/ab");
    EXPECT_EQ(shift, -2);
}

TEST(KeyboardText, EditsAndCaretKeys)
{
    using Op = std::function<bool(KeyboardText&)>;
    struct Case
    {
        const char* name;
        const char* text;
        // The anchor may lie after the caret, as in a selection made backwards. Anchor 3 and caret
        // 1 in "abcd" cover "bc", and deleting them leaves "ad" with both ends at 1.
        int anchor, caret;
        Op op;
        const char* result;
        int resultAnchor, resultCaret;
        // What the operation returns. The caret-key rows return false from their own lambdas, so
        // for them only the text and the two ends are a real check.
        bool changed;
    } cases[] = {
        {"backspace", "abc", 1, 1, [](KeyboardText& t) { return t.Backspace(); }, "bc", 0, 0, true},
        {"backspace at the start", "abc", 0, 0, [](KeyboardText& t) { return t.Backspace(); }, "abc", 0, 0, false},
        {"backspace of a selection", "abcd", 3, 1, [](KeyboardText& t) { return t.Backspace(); }, "ad", 1, 1, true},
        {"backspace on empty", "", 0, 0, [](KeyboardText& t) { return t.Backspace(); }, "", 0, 0, false},
        {"forward delete", "abc", 1, 1, [](KeyboardText& t) { return t.ForwardDelete(); }, "ac", 1, 1, true},
        {"forward delete at the end", "abc", 3, 3, [](KeyboardText& t) { return t.ForwardDelete(); }, "abc", 3, 3, false},
        {"forward delete of a selection", "abcd", 1, 3, [](KeyboardText& t) { return t.ForwardDelete(); }, "ad", 1, 1,
         true},
        {"typing over a selection", "abcd", 3, 1, [](KeyboardText& t) { return t.InsertText("x"); }, "axd", 2, 2, true},
        {"typing at the end", "ab", 2, 2, [](KeyboardText& t) { return t.InsertText("cd"); }, "abcd", 4, 4, true},
        {"delete selection without one", "ab", 1, 1, [](KeyboardText& t) { return t.DeleteSelection(); }, "ab", 1, 1,
         false},
        {"left collapses to the lower end", "abcd", 1, 3,
         [](KeyboardText& t) {
             // With a selection, an unshifted arrow goes to that side's end and no further: Left
             // gives 1 here, not 2, and Right below gives 3, not 4.
             t.Left(false);
             return false;
         },
         "abcd", 1, 1, false},
        {"right collapses to the upper end", "abcd", 1, 3,
         [](KeyboardText& t) {
             t.Right(false);
             return false;
         },
         "abcd", 3, 3, false},
        {"left", "abcd", 2, 2,
         [](KeyboardText& t) {
             t.Left(false);
             return false;
         },
         "abcd", 1, 1, false},
        {"left at the start", "abcd", 0, 0,
         [](KeyboardText& t) {
             t.Left(false);
             return false;
         },
         "abcd", 0, 0, false},
        {"right at the end", "abcd", 4, 4,
         [](KeyboardText& t) {
             t.Right(false);
             return false;
         },
         "abcd", 4, 4, false},
        {"shift+left moves the caret only", "abcd", 3, 3,
         [](KeyboardText& t) {
             // Shift leaves the anchor where it was, so the caret's move from 3 to 2 selects "c".
             t.Left(true);
             return false;
         },
         "abcd", 3, 2, false},
        {"shift+right moves the caret only", "abcd", 1, 1,
         [](KeyboardText& t) {
             t.Right(true);
             return false;
         },
         "abcd", 1, 2, false},
        {"shift+home selects to the start", "abcd", 3, 3,
         [](KeyboardText& t) {
             t.Home(true);
             return false;
         },
         "abcd", 3, 0, false},
        {"home", "abcd", 3, 1,
         [](KeyboardText& t) {
             // Without shift the anchor follows the caret, which drops the selection.
             t.Home(false);
             return false;
         },
         "abcd", 0, 0, false},
        {"end", "abcd", 0, 1,
         [](KeyboardText& t) {
             t.End(false);
             return false;
         },
         "abcd", 4, 4, false},
        {"shift+end", "abcd", 1, 1,
         [](KeyboardText& t) {
             t.End(true);
             return false;
         },
         "abcd", 1, 4, false},
        {"ends outside the text are brought in", "ab", 7, -3, [](KeyboardText& t) { return t.InsertText("x"); }, "x", 1,
         1, true},
    };
    for (const Case& c : cases)
    {
        // The members are in the order text, anchor, caret. Ends outside the text are accepted: in
        // the last row 7 and -3 become 2 and 0, so all of "ab" is selected, "x" replaces it and
        // both ends finish at 1.
        KeyboardText t{c.text, c.anchor, c.caret};
        // The operation runs inside this check and changes t, so it has to come before the checks
        // on the text and the two ends.
        EXPECT_EQ(c.op(t), c.changed) << c.name;
        EXPECT_EQ(t.text, c.result) << c.name;
        EXPECT_EQ(t.anchor, c.resultAnchor) << c.name;
        EXPECT_EQ(t.caret, c.resultCaret) << c.name;
    }
}

TEST(KeyboardText, SelectedIsOrdered)
{
    // The selection runs from the lower end up to, but not including, the higher one. Anchor 4 and
    // caret 1 give bytes 1 to 3, and equal ends give an empty string.
    EXPECT_EQ((KeyboardText{"abcdef", 4, 1}).Selected(), "bcd");
    EXPECT_EQ((KeyboardText{"abcdef", 2, 2}).Selected(), "");
}

// Numbering of matrix cells and piano keys from their parent's MIDI setting.

#include "controls/PartSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vantel::Editable;

namespace
{
    // Gives back the text each of the count parts ends up with. Every part starts as "unchanged",
    // so one that NumberParts never hands to the function can be told from one it did set.
    std::vector<std::string> Numbered(const Xli::Value& setting, int count)
    {
        std::vector<std::string> parts(count, "unchanged");
        // The callback writes parts[i] unchecked, so the vector must hold count entries before
        // NumberParts runs, and an index outside 0..count-1 would write past it.
        NumberParts(setting, count, [&](int i, const Xli::Value& v) { parts[i] = v.ToString(); });
        return parts;
    }
}

TEST(PartSettings, NumbersFollowTheParentsSetting)
{
    struct Case
    {
        const char* name;
        Xli::Value setting;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"empty text clears every part", Xli::Value(""), {"", "", ""}},
        {"a number counts up", Xli::Value("60"), {"60", "61", "62"}},
        {"an integer counts up", Xli::Value(7), {"7", "8", "9"}},
        {"no number changes nothing", Xli::Value("x"), {"unchanged", "unchanged", "unchanged"}},
        // Counting up from the largest int must not overflow.
        {"the largest int never wraps", Xli::Value(2147483647), {"2147483647", "2147483648", "2147483649"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Numbered(c.setting, 3), c.expected) << c.name;
}

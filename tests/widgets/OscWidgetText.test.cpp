/*
 * Checks the text rules behind the OSC widgets: how a typed address is stored, how a token gets
 * its type, how lists are cut up and when a value counts as changed. The larger tests walk a table
 * of inputs and print the failing row's input, since its rows share one check. The token table
 * sits in a helper because it runs twice, the second time under a locale with a decimal comma.
 * That locale is process-wide state, so the test which sets it also puts it back.
 */
#include "widgets/OscWidgetText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

    using Vantel::FormOscAddress;
    using Vantel::ParseOscToken;
    using Vantel::ReadNumberList;
    using Vantel::ValueDiffers;

    TEST(OscWidgetText, TypedAddressesAreStoredAsOscAddresses)
    {
        struct Case
        {
            const char* typed;
            const char* stored;
        };
        // Replacement goes byte by byte: the two UTF-8 bytes C3 A9 of one accented letter become
        // two underscores, so "caf\xc3\xa9" is stored as "/caf__".
        const Case cases[] = {
            {"fader 1", "/fader_1"},
            {"/fader 1", "/fader 1"}, // a leading "/" keeps the text as typed
            {"", ""},
            {"a#b", "/a_b"},
            {"x*y,z?[1]{2}", "/x_y_z__1__2_"},
            {"tab\there", "/tab_here"},
            {"del\x7f", "/del_"},
            {"caf\xc3\xa9", "/caf__"},
            {"/*", "/*"},
            {"a/b", "/a/b"},
        };
        for (const Case& c : cases)
            EXPECT_EQ(FormOscAddress(Xli::Value(c.typed)).GetString(), c.stored) << c.typed;
        // Not a text: kept as it is.
        EXPECT_TRUE(FormOscAddress(Xli::Value(int32_t(5))).IsInteger());
    }

    // Puts the kind in front of the number, so one string comparison checks both: integer 1 gives
    // "i:1", double 1 would give "d:1.000000".
    std::string Describe(const Xli::Value& v)
    {
        switch (v.GetType())
        {
        case Xli::ValueType::Undefined: return "none";
        case Xli::ValueType::Integer: return "i:" + std::to_string(v.ToInt());
        case Xli::ValueType::Int64: return "h:" + std::to_string(v.ToInt64());
        case Xli::ValueType::Double: return "d:" + Xli::FormatFixed(v.ToDouble(), 6); // C form in any locale
        case Xli::ValueType::String: return "s:" + v.GetString();
        default: return "?";
        }
    }

    void ExpectTokens()
    {
        struct Case
        {
            const char* token;
            const char* value;
        };
        // The integer rows sit on the edges of the types: 2147483647 still fits 32 bits, one more
        // becomes an Int64, and twenty nines become a double that rounds to 1e20. A minus counts
        // even between digits, so "1-2" is -12, while a leading plus makes "+4" a double.
        const Case cases[] = {
            {"", "none"},
            {"1", "i:1"},
            {"-5", "i:-5"},
            {"1-2", "i:-12"},
            {"-", "i:0"},
            {"2147483647", "i:2147483647"},
            {"-2147483648", "i:-2147483648"},
            {"2147483648", "h:2147483648"},
            {"-9223372036854775808", "h:-9223372036854775808"},
            {"99999999999999999999", "d:100000000000000000000.000000"}, // too long for 64 bits
            {"2.5", "d:2.500000"},
            {"1e3", "d:1000.000000"},
            {"+4", "d:4.000000"},
            {"2,5", "s:2,5"},
            {"abc", "s:abc"},
            {"1.5x", "s:1.5x"},
        };
        for (const Case& c : cases)
            EXPECT_EQ(Describe(ParseOscToken(c.token)), c.value) << c.token;
    }

    TEST(OscWidgetText, TokensBecomeIntegersDoublesOrTexts) { ExpectTokens(); }

    // Switches LC_NUMERIC to a German locale (decimal comma), compiling one into
    // a private folder when the system has none installed.
    bool UseCommaLocale(const std::string& folder)
    {
        // A null result means the locale is not installed and nothing was changed. On success the
        // comma stays in force after the return, and the caller has to undo it.
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            return true;
        const std::string command = "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            return false;
        // The C library looks in LOCPATH during the setlocale call, so the variable is needed just
        // around that call and is removed before the caller deletes the folder.
        setenv("LOCPATH", folder.c_str(), 1);
        const bool ok = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        unsetenv("LOCPATH");
        return ok;
    }

    TEST(OscWidgetText, TokensIgnoreADecimalCommaLocale)
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array.
        char pattern[] = "/tmp/vantel-osc-locale-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        const bool comma = UseCommaLocale(pattern);
        std::filesystem::remove_all(pattern);
        if (!comma)
            GTEST_SKIP() << "no locale with a decimal comma available";
        char printed[16];
        std::snprintf(printed, sizeof printed, "%.1f", 0.5);
        EXPECT_STREQ(printed, "0,5"); // the locale really is in effect
        ExpectTokens();
        // Without this, later tests in the same process would print and read numbers with a comma.
        std::setlocale(LC_NUMERIC, "C");
    }

    TEST(OscWidgetText, TokensSplitAtRunsOfSpaces)
    {
        const auto tokens = Vantel::SplitOscTokens("  1 #   abc\tx ");
        ASSERT_EQ(tokens.size(), 3u);
        EXPECT_EQ(tokens[0], "1");
        EXPECT_EQ(tokens[1], "#");
        EXPECT_EQ(tokens[2], "abc\tx"); // only the space separates
    }

    TEST(OscWidgetText, NumberListsReadLikeStrtol)
    {
        struct Case
        {
            const char* text;
            std::vector<int> numbers;
        };
        // Reading ends at the first thing that is not a number: "12abc 4" yields 12 and never
        // reaches the 4. Large values are not cut to a byte, but 99999999999 is held at the int
        // maximum.
        const Case cases[] = {
            {"1 2 3", {1, 2, 3}},
            {"1,2", {1}},
            {"  7\t 9\n", {7, 9}},
            {"+5 -3", {5, -3}},
            {"12abc 4", {12}},
            {"x 1", {}},
            {"", {}},
            {"300", {300}},
            {"99999999999", {2147483647}},
        };
        for (const Case& c : cases)
            EXPECT_EQ(ReadNumberList(c.text), c.numbers) << c.text;
    }

    TEST(OscWidgetText, ChangesAreDecidedByKind)
    {
        const double nan = std::nan("");
        struct Case
        {
            Xli::Value stored, value;
            bool differs;
            const char* what;
        };
        // Numbers compare by value across kinds, so integer 1 equals both 1.0 and true. NaN is
        // unequal even to itself and therefore counts as a change each time.
        const Case cases[] = {
            {int32_t(0), 0.0, false, "absent reads as 0"},
            {0.5, 0.5, false, "same double"},
            {0.5, 0.25, true, "other double"},
            {int32_t(1), 1.0, false, "integer against double"},
            {nan, nan, true, "NaN always differs"},
            {0.5, "abc", true, "unconvertible"},
            {"a", "a", false, "same text"},
            {"a", "b", true, "other text"},
            {int32_t(1), true, false, "integer against bool"},
            {int32_t(1), Xli::Value(), true, "undefined"},
        };
        for (const Case& c : cases)
            EXPECT_EQ(ValueDiffers(c.stored, c.value), c.differs) << c.what;
    }

} // namespace

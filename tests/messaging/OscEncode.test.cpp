// The bytes of outbound packets.
#include "messaging/OscEncoder.h"
#include "tests/messaging/OscBytesSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

    using namespace OscBytes;

    // One outbound packet: the address and arguments given to the encoder, whether to wrap the
    // message in a bundle, and the exact bytes wanted.
    struct EncodeCase
    {
        const char* name;
        std::string address;
        std::vector<Xli::Value> args;
        bool bundle;
        std::string expected; // empty: nothing is sent
    };

    void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }

    Xli::Value ObjectWithKey()
    {
        Xli::Value o = Xli::Value::MakeObject();
        o.Set("k", Xli::Value(1));
        return o;
    }

    // The tag follows the value and not only its type: an Int64 of -3 fits 32 bits and goes out as
    // 'i', while 5000000000 needs 'h'. Doubles are sent as 32-bit floats; 0.25 is exact in both.
    std::vector<EncodeCase> EncodeCases()
    {
        // Holds an element, so leaving the array out cannot be explained by its being empty. Such
        // arguments lose their tag too: 5, array, undefined, 0.25 becomes ",if".
        Xli::Value array = Xli::Value::MakeArray();
        array.Append(Xli::Value(1));
        const Xli::Value object = ObjectWithKey();
        // Long enough to take the encoder past its stack buffer; the int after it shows that
        // writing continues correctly.
        const std::string longText(5000, 'x');
        // A refused address yields no bytes at all, even when a bundle is asked for, so no empty
        // bundle is sent.
        return {
            {"int_is_i", "/x", {Xli::Value(5)}, false, Message("/x", ",i", U32(5))},
            {"small_int64_is_i", "/x", {Xli::Value(int64_t(-3))}, false, Message("/x", ",i", U32(uint32_t(-3)))},
            {"large_int64_is_h", "/x", {Xli::Value(int64_t(5000000000ll))}, false, Message("/x", ",h", U64(5000000000ull))},
            {"double_is_f", "/x", {Xli::Value(0.25)}, false, Message("/x", ",f", F32(0.25f))},
            {"true_is_T", "/x", {Xli::Value(true)}, false, Message("/x", ",T")},
            {"false_is_F", "/x", {Xli::Value(false)}, false, Message("/x", ",F")},
            {"string_is_s", "/x", {Xli::Value("hi there")}, false, Message("/x", ",s", Str("hi there"))},
            {"object_is_its_text", "/x", {object}, false, Message("/x", ",s", Str(object.ToString()))},
            {"array_and_undefined_left_out",
             "/x",
             {Xli::Value(5), array, Xli::Value(), Xli::Value(0.25)},
             false,
             Message("/x", ",if", U32(5) + F32(0.25f))},
            {"no_arguments", "/x/y", {}, false, Message("/x/y", ",")},
            {"bundle_with_immediate_time_tag", "/x", {Xli::Value(7)}, true, Bundle({Message("/x", ",i", U32(7))})},
            {"beyond_the_stack_buffer",
             "/long",
             {Xli::Value(longText), Xli::Value(1)},
             false,
             Message("/long", ",si", Str(longText) + U32(1))},
            {"address_slash_only", "/", {Xli::Value(1)}, false, ""},
            {"address_without_slash", "abc", {Xli::Value(1)}, false, ""},
            {"empty_address", "", {Xli::Value(1)}, true, ""},
        };
    }

    class OscEncode : public testing::TestWithParam<EncodeCase>
    {};

    TEST_P(OscEncode, Bytes)
    {
        const EncodeCase& c = GetParam();
        Vantel::OscEncoder encoder;
        const auto bytes = encoder.Encode(c.address, c.args, c.bundle);
        // Builds the string from pointer and size because the packet contains zero bytes.
        EXPECT_EQ(std::string(bytes.data(), bytes.size()), c.expected);
    }

    INSTANTIATE_TEST_SUITE_P(Table, OscEncode, testing::ValuesIn(EncodeCases()),
                             [](const testing::TestParamInfo<EncodeCase>& info) { return std::string(info.param.name); });

} // namespace

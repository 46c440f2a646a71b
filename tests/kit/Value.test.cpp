/*
 * Exercises the variant type that the JSON code reads and writes: conversions, equality, sharing,
 * objects and arrays. One table of conversions serves two tests, so the throwing and the lenient
 * forms are held to the same answers, with Try turning an exception into an empty optional. The
 * sharing tests rest on a copy being a second handle to the same container, also across threads.
 * The rest covers key order, lookup, bounds and the exceptions for access that does not suit the
 * kind.
 */
#include "tests/kit/KeyNamesSupport.h"

#include "kit/Json.h"
#include "kit/Value.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

using Xli::Value;
using Xli::ValueType;

using KitTest::Key;

namespace
{
    // Gives the result of f, or nullopt when the library's exception is thrown. Other exception
    // types pass through and fail the test.
    template <class F>
    auto Try(F f) -> std::optional<decltype(f())>
    {
        try
        {
            return f();
        }
        catch (const Xli::Exception&)
        {
            return std::nullopt;
        }
    }
}

struct ConversionCase
{
    const char* name;
    Value value;
    std::optional<int32_t> asInt;
    std::optional<double> asDouble;
    std::optional<bool> asBool;
    // Not optional, since every kind has a text, undefined included.
    std::string asText;
};

// Each kind of value and what it converts to; nullopt where the conversion
// throws.
const std::vector<ConversionCase>& ConversionCases()
{
    const auto none = std::nullopt;
    // Built on the first call and then shared by both tests. Out-of-range numbers differ by kind:
    // the 64-bit 3000000000 wraps to -1294967296 as an int, while the double 1e10 stops at
    // 2147483647. Text converts to a number by its leading part, but to a bool only from "true" or
    // "false", so "12abc" is 12 and has no bool.
    static const std::vector<ConversionCase> cases = {
        {"int", Value(7), 7, 7.0, true, "7"},
        {"zero", Value(0), 0, 0.0, false, "0"},
        {"int64", Value(int64_t(3000000000)), -1294967296, 3e9, true, "3000000000"},
        {"negative double", Value(-2.9), -2, -2.9, true, "-2.9"},
        {"double zero", Value(0.0), 0, 0.0, false, "0.0"},
        {"huge double", Value(1e10), 2147483647, 1e10, true, "10000000000.0"},
        {"float", Value(0.25f), 0, 0.25, true, "0.25"},
        {"bool", Value(true), 1, 1.0, true, "true"},
        {"leading number", Value("12abc"), 12, 12.0, none, "12abc"},
        {"leading spaces", Value("  -2.5e1x"), -2, -25.0, none, "  -2.5e1x"},
        {"no number", Value("abc"), none, none, none, "abc"},
        {"text true", Value("true"), none, none, true, "true"},
        {"text false", Value("false"), none, none, false, "false"},
        {"text yes", Value("yes"), none, none, none, "yes"},
        {"empty text", Value(""), none, none, none, ""},
        {"undefined", Value(), none, none, none, "null"},
        {"array", Xli::Json::Parse("[1, 2]"), none, none, none, "[1, 2]"},
        {"object", Xli::Json::Parse("{\"a\": 1}"), none, none, none, "{\n\t\"a\": 1\n}"},
    };
    return cases;
}

TEST(ValueConversion, ConvertOrThrow)
{
    for (const ConversionCase& c : ConversionCases())
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Try([&] { return c.value.ToInt(); }), c.asInt);
        EXPECT_EQ(Try([&] { return c.value.ToDouble(); }), c.asDouble);
        EXPECT_EQ(Try([&] { return c.value.ToBool(); }), c.asBool);
        EXPECT_EQ(c.value.ToString(), c.asText);
        // Float has no column of its own; it must equal the double narrowed to float.
        if (c.asDouble)
        {
            EXPECT_EQ(c.value.ToFloat(), float(*c.asDouble));
        }
    }
}

// The lenient conversions give what the throwing ones give, and nothing
// where those throw.
TEST(ValueConversion, LenientConversionsGiveNothingInsteadOfThrowing)
{
    for (const ConversionCase& c : ConversionCases())
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.AsInt(), c.asInt);
        EXPECT_EQ(c.value.AsDouble(), c.asDouble);
        EXPECT_EQ(c.value.AsBool(), c.asBool);
        // Only presence is compared, because the table's int column may hold a wrapped number. The
        // full 64-bit result is checked once after the loop.
        EXPECT_EQ(c.value.AsInt64().has_value(), c.asDouble.has_value());
        EXPECT_EQ(c.value.AsFloat(), c.asDouble ? std::optional<float>(float(*c.asDouble)) : std::nullopt);
    }
    EXPECT_EQ(Value(int64_t(3000000000)).AsInt64(), int64_t(3000000000));
}

TEST(ValueConversion, ToInt64KeepsSixtyFourBits)
{
    // Doubles lose their fraction towards zero, so -2.9 gives -2. Text one past the largest value,
    // 2 to the power 63, wraps to the smallest.
    const std::pair<Value, int64_t> cases[] = {
        {Value(int64_t(3000000000)), 3000000000},
        {Value(1e10), 10000000000},
        {Value(-2.9), -2},
        {Value(-7), -7},
        {Value("-12x"), -12},
        {Value("9223372036854775808"), INT64_MIN},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(value.ToInt64(), expected) << value.ToString();
    EXPECT_THROW(Value("x").ToInt64(), Xli::Exception);
}

TEST(ValueConversion, MessagesNameTheKinds)
{
    auto message = [](auto f) {
        try
        {
            f();
        }
        catch (const Xli::Exception& e)
        {
            return e.GetMessage();
        }
        // Spelled as std::string because both returns of the lambda must have the same type.
        return std::string("no error");
    };
    EXPECT_EQ(message([] { Value("abc").ToInt(); }), "Unable to convert string to int");
    EXPECT_EQ(message([] { Value("x").ToBool(); }), "Unable to convert string to bool");
    EXPECT_EQ(message([] { Value::MakeArray().ToDouble(); }), "Unable to convert array to double");
    EXPECT_EQ(message([] { Value().ToInt(); }), "Unable to convert undefined to int");
}

// The order of the two values matters, as the second is converted to the kind of the first.
struct EqualityCase
{
    const char* name;
    Value stored;
    Value other;
    bool equal;
};

TEST(ValueEquality, StoredValueComparesWithTheOtherConverted)
{
    Value array = Value::MakeArray();
    Value sameArray = array;
    // Value(1) equals Value(1.7) because 1.7 is cut to 1, while 0.5 against 0 is compared as
    // doubles and differs. A conversion that fails means unequal and does not throw. Undefined
    // equals nothing, not even another undefined, and containers are equal only when they are the
    // same one, however alike their contents.
    const EqualityCase cases[] = {
        {"int and same int", Value(1), Value(1), true},
        {"int and text 1", Value(1), Value("1"), true},
        {"int and text x", Value(1), Value("x"), false},
        {"int and double truncated", Value(1), Value(1.7), true},
        {"double and text", Value(0.5), Value("0.5"), true},
        {"double and int", Value(0.5), Value(0), false},
        {"bool and int", Value(true), Value(5), true},
        {"bool and text", Value(false), Value("no"), false},
        {"text and int", Value("1"), Value(1), true},
        {"text and double", Value("0.5"), Value(0.5), true},
        {"text and text", Value("a"), Value("a"), true},
        {"text and undefined", Value("null"), Value(), false},
        {"int64 and int", Value(int64_t(5)), Value(5), true},
        {"int and array", Value(1), array, false},
        {"undefined and undefined", Value(), Value(), false},
        {"shared array", array, sameArray, true},
        {"distinct empty arrays", Value::MakeArray(), Value::MakeArray(), false},
        {"distinct empty objects", Value::MakeObject(), Value::MakeObject(), false},
    };
    for (const EqualityCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.stored == c.other, c.equal);
    }
}

TEST(ValueSharing, CopiesShareContainers)
{
    Value original = Value::MakeArray();
    Value copy = original;
    copy.Append(1);
    copy.Append("two");
    ASSERT_EQ(original.Count(), 2);
    EXPECT_EQ(original[1].ToString(), "two");
    EXPECT_TRUE(original.SharesWith(copy));

    Value object = Value::MakeObject();
    Value holder = Value::MakeObject();
    holder["inner"] = object;
    // Set after the object was stored in holder, so it shows there only if storing shares the
    // container.
    object["x"] = 3;
    EXPECT_EQ(holder["inner"]["x"].ToInt(), 3);

    // Assigning to a copy replaces that handle only.
    copy = 5;
    EXPECT_EQ(original.Count(), 2);
    EXPECT_TRUE(original.IsArray());

    // Self-assignment keeps the container alive.
    Value& alias = original;
    // copy now holds 5, so original is the only handle left. An assignment that let go of the old
    // container before taking the new one would destroy the array here.
    original = alias;
    EXPECT_EQ(original.Count(), 2);
}

TEST(ValueSharing, CopiesOnManyThreadsKeepTheCountRight)
{
    Value shared = Xli::Json::Parse("{\"a\": [1, 2, 3]}");
    std::vector<std::thread> threads;
    // Each thread captures its own handle and then copies and drops handles to the object and its
    // inner array 20000 times. A lost update of the count would free a container still in use or
    // never free it.
    for (int t = 0; t < 8; t++)
        threads.emplace_back([shared] {
            for (int i = 0; i < 20000; i++)
            {
                Value copy = shared;
                Value inner = copy.Get("a");
                (void)inner;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(shared["a"].Count(), 3);
}

TEST(ValueObject, BothKindsKeepInsertionOrder)
{
    // Plain and ordered objects run through the same checks, as both must keep the order of
    // insertion.
    for (Value object : {Value::MakeObject(), Value::MakeOrderedObject()})
    {
        SCOPED_TRACE(Xli::GetTypeName(object.GetType()));
        for (const char* key : {"zeta", "alpha", "mid"})
            object[key] = key;
        object["alpha"] = 2; // a key set again keeps its place
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.Entries())
            keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
        EXPECT_EQ(object.GetValue(1).ToInt(), 2);
    }
    // An ordered object counts as an object, but a plain one is not an ordered object.
    EXPECT_TRUE(Value::MakeOrderedObject().IsObject());
    EXPECT_FALSE(Value::MakeObject().IsOrderedObject());
}

TEST(ValueObject, LookupInsertAndRemove)
{
    Value object = Value::MakeObject();
    // Reading a missing key with brackets throws through a const reference but inserts an
    // undefined value through a mutable one, so the const path needs its own name.
    const Value& constObject = object;
    EXPECT_FALSE(object.ContainsKey("a"));
    EXPECT_THROW(constObject["a"], Xli::Exception);
    EXPECT_TRUE(object.Get("a").IsUndefined());
    EXPECT_TRUE(object["a"].IsUndefined()); // inserts
    EXPECT_TRUE(object.ContainsKey("a"));

    // Past the linear-search size the index must follow inserts and removals.
    for (int i = 0; i < 200; i++)
        object.Set(Key(i), i);
    // Each removal shifts the later entries down, so positions remembered from before would now
    // find the wrong value.
    for (int i = 0; i < 200; i += 2)
        EXPECT_TRUE(object.Remove(Key(i)));
    EXPECT_FALSE(object.Remove("k0"));
    // "a" from above plus the 100 odd-numbered keys.
    EXPECT_EQ(object.Count(), 101);
    for (int i = 0; i < 200; i++)
    {
        Value found;
        bool present = object.TryGetValue(Key(i), found);
        EXPECT_EQ(present, i % 2 == 1) << i;
        if (present)
        {
            EXPECT_EQ(found.ToInt(), i);
        }
    }
    object.Clear();
    EXPECT_EQ(object.Count(), 0);
    EXPECT_FALSE(object.ContainsKey("k1"));
}

TEST(ValueArray, IndexChecksAndEditing)
{
    Value array = Value::MakeArray();
    // Unlike a missing key in an object, a missing index is not created.
    EXPECT_THROW(array[0], Xli::IndexOutOfBoundsException);
    array.Append(1);
    array.Append(3);
    array.Insert(1, 2);
    EXPECT_EQ(array.ToString(), "[1, 2, 3]");
    // The count is 3, so 4 lies past the end.
    EXPECT_THROW(array.Insert(4, 0), Xli::IndexOutOfBoundsException);
    EXPECT_THROW(array[-1], Xli::IndexOutOfBoundsException);
    array.RemoveAt(0);
    EXPECT_EQ(array.ToString(), "[2, 3]");
    // Two items are left, so index 2 is already out of range.
    EXPECT_THROW(array.RemoveAt(2), Xli::IndexOutOfBoundsException);
}

TEST(ValueKinds, ContainerAccessOnOtherKindsThrows)
{
    Value number(1);
    EXPECT_THROW(number.Append(2), Xli::Exception);
    EXPECT_THROW(number["key"], Xli::Exception);
    EXPECT_THROW(number.Count(), Xli::Exception);
    // A container of the other sort is refused as well: arrays take no keys and objects take no
    // indexes.
    EXPECT_THROW(Value::MakeArray()["key"], Xli::Exception);
    EXPECT_THROW(Value::MakeObject()[0], Xli::Exception);
    EXPECT_THROW(number.GetString(), Xli::Exception);
    EXPECT_EQ(Value(int16_t(-3)).GetType(), ValueType::Integer);
    // The kind follows the C++ type and not the size of the number, so even a 3 held in a size_t
    // becomes Int64.
    EXPECT_EQ(Value(size_t(3)).GetType(), ValueType::Int64);
    EXPECT_EQ(Value(1.5f).GetType(), ValueType::Double);
    // Fixes the numeric value of this kind, so reordering the enumeration cannot go unnoticed if
    // it moves this entry.
    EXPECT_EQ(int(ValueType::OrderedObject), 8);
}

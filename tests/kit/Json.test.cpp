/*
 * Checks the JSON reader and writer mainly through tables of exact outcomes: a text is parsed and
 * written back, a value is written, or a broken text must give a given message. Written and
 * SyntaxErrorOf turn a write or a failed parse into a plain string that a row can state, and
 * Nested builds documents of a chosen depth. Further tests edit parsed containers after their
 * document is gone and read back what the writer made. The locale test changes state shared by the
 * whole process and resets it before its checks.
 */
#include "tests/kit/KeyNamesSupport.h"

#include "kit/Json.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

using Xli::Value;
using Xli::ValueType;
namespace Json = Xli::Json;

using KitTest::Key;

namespace
{
    // The writer's text without its final line feed.
    std::string Written(const Value& value)
    {
        std::string text = Json::Write(value);
        // A failed check does not end the helper, so the last character is removed whatever it is.
        EXPECT_EQ(text.back(), '\n');
        text.pop_back();
        return text;
    }

    // Gives the message of the library's exception. A text that parses gives "no error", which
    // matches no expected message, so a wrongly accepted document shows up as a failed comparison.
    std::string SyntaxErrorOf(const std::string& text)
    {
        try
        {
            Json::Parse(text);
        }
        catch (const Xli::Exception& e)
        {
            return e.GetMessage();
        }
        return "no error";
    }

    // Wraps the number 1 in the given brackets. A pair of strings may hold several levels, with
    // the closing one in reverse order: 9 rounds of [{"a": and }] make 18 levels.
    std::string Nested(int levels, const char* open, const char* close)
    {
        std::string text;
        for (int i = 0; i < levels; i++)
            text += open;
        text += "1";
        for (int i = 0; i < levels; i++)
            text += close;
        return text;
    }
}

struct ReadCase
{
    const char* text;
    ValueType type;
    // The text expected from the writer, which may differ from the input: 1e2 comes back as 100.0.
    const char* written;
};

TEST(JsonRead, ValuesReadAsTheirKindAndWriteBack)
{
    // Whole numbers keep their low 32 bits instead of saturating: 3000000000 - 4294967296 =
    // -1294967296. An exponent or a fraction makes a Double, written with at most six decimals, so
    // -0.0000001 shrinks to -0.0 but keeps its sign. A surrogate pair joins into one four-byte
    // UTF-8 character, and a stray byte such as 0xff passes through unchanged.
    const ReadCase cases[] = {
        {"3000000000", ValueType::Integer, "-1294967296"},
        {"-2147483649", ValueType::Integer, "2147483647"},
        {"99999999999999999999999", ValueType::Integer, "-159383553"},
        {"-17", ValueType::Integer, "-17"},
        {"1e2", ValueType::Double, "100.0"},
        {"2.50", ValueType::Double, "2.5"},
        {"-0.0000001", ValueType::Double, "-0.0"},
        {"1E-2", ValueType::Double, "0.01"},
        {"true", ValueType::Bool, "true"},
        {"false", ValueType::Bool, "false"},
        {"null", ValueType::Undefined, "null"},
        {"\"caf\\u00e9\"", ValueType::String, "\"caf\xc3\xa9\""},
        {"\"\\ud83d\\ude00\"", ValueType::String, "\"\xf0\x9f\x98\x80\""},
        {"\"a\\/b\\b\\f\"", ValueType::String, "\"a/b\\u0008\\u000c\""},
        {"\"\xc3\xbc\xe2\x80\x93\xff\"", ValueType::String, "\"\xc3\xbc\xe2\x80\x93\xff\""},
        {" /* lead */ [1, /* inner\n */ 2] /* trail */ ", ValueType::Array, "[1, 2]"},
        {"{\"a\": 1, \"a\": 2}", ValueType::Object, "{\n\t\"a\": 2\n}"},
        {"[]", ValueType::Array, "[]"},
        {"{ }", ValueType::Object, "{}"},
    };
    for (const ReadCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        Value value = Json::Parse(c.text);
        // The kind is checked apart from the text because the text alone can hide a difference.
        EXPECT_EQ(value.GetType(), c.type);
        EXPECT_EQ(Written(value), c.written);
    }
}

TEST(JsonRead, LargeObjectsFindEveryKey)
{
    std::string text = "{";
    for (int i = 0; i < 300; i++)
        text += std::string(i ? ", \"" : "\"") + Key(i) + "\": " + std::to_string(i);
    // Repeats a key far back in an object that is already large. It must replace the value of k7
    // and add no entry, so the count stays 300 and k299 stays last.
    text += ", \"k7\": -7}";
    Value object = Json::Parse(text);
    ASSERT_EQ(object.Count(), 300);
    EXPECT_EQ(object["k7"].ToInt(), -7);
    for (int i = 0; i < 300; i++)
        if (i != 7)
        {
            EXPECT_EQ(object[Key(i)].ToInt(), i);
        }
    EXPECT_EQ(object.GetKey(299), "k299");
}

TEST(JsonRead, RepeatedKeysKeepTheirFirstPlaceAndTheirLastValue)
{
    // Text; the keys in order; the values in order (as written back).
    struct Case
    {
        std::string text, keys, values;
    };
    const Case cases[] = {
        {R"({"a": 1, "a": 2})", "a", "2"},
        {R"({"a": 1, "b": 2, "a": 3, "b": 4, "c": 5})", "a b c", "3 4 5"},
        // Same length and end bytes, other middles: different keys.
        {R"({"axb": 1, "ayb": 2, "axb": 3})", "axb ayb", "3 2"},
        {R"({"": 1, "x": 2, "": 3})", " x", "3 2"},
        // Escaped and plain spellings of one key.
        {R"({"q\"": 1, "r": 0, "q\u0022": 2})", "q\" r", "2 0"},
        // Past the keys searched in turn.
        {R"({"k0": 0, "k1": 1, "k2": 2, "k3": 3, "k4": 4, "k5": 5, "k6": 6, "k7": 7, "k8": 8, "k9": 9,)"
         R"( "k10": 10, "k11": 11, "k12": 12, "k13": 13, "k14": 14, "k15": 15, "k16": 16, "k3": -3})",
         "k0 k1 k2 k3 k4 k5 k6 k7 k8 k9 k10 k11 k12 k13 k14 k15 k16", "0 1 2 -3 4 5 6 7 8 9 10 11 12 13 14 15 16"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        Value object = Json::Parse(c.text);
        // Both lists are joined with single spaces, so an empty first key shows only as a leading
        // space: the keys "" and "x" give " x".
        std::string keys, values;
        for (int i = 0; i < object.Count(); i++)
        {
            keys += (i ? " " : "") + object.GetKey(i);
            values += (i ? " " : "") + Written(object.GetValue(i));
            // Looking the key up by name as well checks that the search agrees with the positions.
            EXPECT_TRUE(object.ContainsKey(object.GetKey(i)));
        }
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(values, c.values);
    }
}

// Parsed values keep working after their document is gone, and parsed
// containers grow, shrink and take other values like any other.
TEST(JsonRead, ParsedValuesOutliveTheirDocumentAndStayEditable)
{
    // Long and short strings are both kept below, as the two may be stored differently.
    const std::string longText = "a string well past the length kept in place";
    std::string big = "{\"many\": [";
    for (int i = 0; i < 3000; i++)
        big += (i ? ", " : "") + std::to_string(i);
    big += "], \"wide\": {";
    for (int i = 0; i < 500; i++)
        big += std::string(i ? ", \"" : "\"") + Key(i) + "\": \"" + longText + "\"";
    big += "}}";

    // Handles to parts of two documents. Both roots are destroyed at the end of the block, so
    // everything read afterwards must be kept alive by these handles alone.
    std::vector<Value> kept;
    {
        // The first raw string stops just after an opening quote and the next begins with the
        // closing one, so longText lands inside a JSON string. It must hold nothing that needs
        // escaping.
        Value root = Json::Parse(R"({"list": [1, "two", [3]], "text": ")" + longText +
                                 R"(", "short": "s", "object": {"a": 1, "b": {"c": [true]}}})");
        // The last entry is a part of the one before it, so a container is held both directly and
        // through its parent.
        kept = {root["list"], root["text"], root["short"], root["object"], root["object"]["b"]};
        Value other = Json::Parse(big);
        kept.push_back(other["many"]);
        kept.push_back(other["wide"]);
    }
    EXPECT_EQ(Written(kept[0]), R"([1, "two", [3]])");
    EXPECT_EQ(kept[1].GetString(), longText);
    EXPECT_EQ(kept[2].GetString(), "s");
    EXPECT_EQ(Written(kept[4]), "{\n\t\"c\": [true]\n}");
    ASSERT_EQ(kept[5].Count(), 3000);
    EXPECT_EQ(kept[5][2999].ToInt(), 2999);
    ASSERT_EQ(kept[6].Count(), 500);
    EXPECT_EQ(kept[6][Key(499)].GetString(), longText);

    // A copy shares its container, so these edits also change what kept[0] shows.
    Value list = kept[0];
    for (int i = 0; i < 40; i++)
        list.Append(Value(longText + std::to_string(i)));
    // The list had 3 items and gained 40. The insert makes 44, and removing index 1, the old
    // leading number 1, leaves 43: the object, "two", [3] and then the appended texts at 3 to 42.
    list.Insert(0, kept[3]);
    list.RemoveAt(1);
    ASSERT_EQ(list.Count(), 43);
    EXPECT_TRUE(list[0].SharesWith(kept[3]));
    EXPECT_EQ(list[1].GetString(), "two");
    EXPECT_EQ(list[42].GetString(), longText + "39");

    Value object = kept[3];
    // Adds 40 keys to "a" and "b". Without "a" that leaves 41, and "b" moves up to position 0.
    for (int i = 0; i < 40; i++)
        object.Set(Key(i), list);
    EXPECT_TRUE(object.Remove("a"));
    ASSERT_EQ(object.Count(), 41);
    EXPECT_EQ(object.GetKey(0), "b");
    EXPECT_TRUE(object[Key(39)].SharesWith(list));
    EXPECT_EQ(object["b"]["c"][0].ToBool(), true);

    // Kept parts let go on another thread while this one lets go of the rest.
    std::thread away([parts = std::vector<Value>(kept.begin() + 4, kept.end())]() mutable { parts.clear(); });
    // Drops the same three handles that the other thread holds copies of, so both sides release
    // shared containers at once. The join has to come before the thread object is destroyed, which
    // would otherwise end the process.
    kept.erase(kept.begin() + 4, kept.end());
    away.join();
    // By now list holds object and object holds list, so clearing both takes that loop apart. The
    // text in kept[1] belongs to neither and must survive.
    list.Clear();
    object.Clear();
    EXPECT_EQ(kept[1].GetString(), longText);
}

struct ErrorCase
{
    std::string text;
    // Counted from 1.
    int line;
};

TEST(JsonRead, SyntaxErrorsNameTheLine)
{
    const ErrorCase cases[] = {
        {"{\n\"a\": 1,\n\"b\": x\n}", 3},
        {"{\n\"a\": [1,\n2", 3}, // ends early: every line of the text
        {"\"abc\x01\"", 1},      // raw control byte in a string
        {"\n\n[\"a\tb\"]", 3},   // raw tab in a string
        {"[1,]", 1},
        {"{\"a\": 1,}", 1},
        {"[1 2]", 1},
        {"1 2", 1},
        {"", 1},
        {"\n\n", 3},
        {"/* open\n\ncomment", 3},
        {"/ x", 1},
        {"[01.]", 1},
        {"-", 1},
        {"\"\\x\"", 1},
        {"\"\\u12g4\"", 1},
        {"tru", 1},
        {"{\"a\" 1}", 1},
        {"{1: 2}", 1},
        {"\n\"unterminated", 2},
    };
    for (const ErrorCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SyntaxErrorOf(c.text), "JSON Syntax error on line " + std::to_string(c.line));
    }
}

TEST(JsonRead, NineteenLevelsNestAndTwentyAreRefused)
{
    EXPECT_EQ(Json::Parse(Nested(19, "[", "]")).GetType(), ValueType::Array);
    EXPECT_EQ(Json::Parse(Nested(19, "{\"a\":", "}")).GetType(), ValueType::Object);
    // Arrays and objects count towards the same limit, and these 18 levels stay below it.
    EXPECT_EQ(Json::Parse(Nested(9, "[{\"a\":", "}]")).GetType(), ValueType::Array);
    EXPECT_EQ(SyntaxErrorOf(Nested(20, "[", "]")), "JSON Syntax error on line 1");
    EXPECT_EQ(SyntaxErrorOf(std::string("\n").append(Nested(20, "{\"a\":\n", "}"))), "JSON Syntax error on line 21");
    // A deep hostile document fails cleanly instead of exhausting the stack.
    EXPECT_EQ(SyntaxErrorOf(Nested(100000, "[", "]")), "JSON Syntax error on line 1");
}

struct WriteCase
{
    Value value;
    const char* written;
};

TEST(JsonWrite, ScalarsAndStrings)
{
    // JSON has no text for NaN or infinity, so they become 0.0 and the output stays readable.
    // Doubles always show a decimal point, which makes them read back as doubles. The five-byte
    // string needs its explicit length, as a plain literal would end at the embedded zero byte.
    const WriteCase cases[] = {
        {Value(0.1234567), "0.123457"},
        {Value(2.0), "2.0"},
        {Value(0.5f), "0.5"},
        {Value(0.1f), "0.1"},
        {Value(-1.5), "-1.5"},
        {Value(1e20), "100000000000000000000.0"},
        {Value(0.0000004), "0.0"},
        {Value(std::nan("")), "0.0"},
        {Value(std::numeric_limits<double>::infinity()), "0.0"},
        {Value(-std::numeric_limits<double>::infinity()), "0.0"},
        {Value(int64_t(3000000000)), "3000000000"},
        {Value(int64_t(-9223372036854775807 - 1)), "-9223372036854775808"},
        {Value(-2147483647 - 1), "-2147483648"},
        {Value(true), "true"},
        {Value(), "null"},
        {Value("tab\tlf\ncr\rquote\"back\\"), "\"tab\\tlf\\ncr\\rquote\\\"back\\\\\""},
        {Value(std::string("\x01\x1f\x7f\x00z", 5)), "\"\\u0001\\u001f\x7f\\u0000z\""},
        {Value("\xc3\xa9t\xc3\xa9"), "\"\xc3\xa9t\xc3\xa9\""},
    };
    for (const WriteCase& c : cases)
    {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(Written(c.value), c.written);
    }
}

TEST(JsonWrite, NestedLayoutByteForByte)
{
    // An array without objects stays on one line, even when it holds arrays. An object inside an
    // array starts on its own line, indented like the key that holds the array, and the closing
    // bracket then gets its own line too. Other items follow on the current line, as "s" does
    // after the brace in "mixed". Empty containers are written as a bare pair.
    Value doc = Value::MakeObject();
    doc["type"] = 320;
    Value properties = Value::MakeObject();
    properties["65536"] = 0.5;
    properties["-2145910784"] = true;
    doc["properties"] = properties;
    Value bounds = Value::MakeArray();
    for (double d : {0.0, 10.5, 64.0, 32.0})
        bounds.Append(d);
    doc["bounds"] = bounds;
    Value children = Value::MakeArray();
    Value child = Value::MakeObject();
    child["type"] = 321;
    child["properties"] = Value::MakeObject();
    children.Append(child);
    // An ordered object must be laid out just like a plain one.
    Value second = Value::MakeOrderedObject();
    second["a"] = Value::MakeArray();
    children.Append(second);
    doc["children"] = children;
    doc["matrix"] = Json::Parse("[[1, 2], [3]]");
    Value mixed = Value::MakeArray();
    mixed.Append(1);
    mixed.Append(Json::Parse("{\"k\": \"v\"}"));
    mixed.Append("s");
    doc["mixed"] = mixed;
    doc["empty"] = Value::MakeObject();

    const char* expected = "{\n"
                           "\t\"type\": 320,\n"
                           "\t\"properties\": {\n"
                           "\t\t\"65536\": 0.5,\n"
                           "\t\t\"-2145910784\": true\n"
                           "\t},\n"
                           "\t\"bounds\": [0.0, 10.5, 64.0, 32.0],\n"
                           "\t\"children\": [\n"
                           "\t{\n"
                           "\t\t\"type\": 321,\n"
                           "\t\t\"properties\": {}\n"
                           "\t},\n"
                           "\t{\n"
                           "\t\t\"a\": []\n"
                           "\t}\n"
                           "\t],\n"
                           "\t\"matrix\": [[1, 2], [3]],\n"
                           "\t\"mixed\": [1,\n"
                           "\t{\n"
                           "\t\t\"k\": \"v\"\n"
                           "\t}, \"s\"\n"
                           "\t],\n"
                           "\t\"empty\": {}\n"
                           "}\n";
    EXPECT_EQ(Json::Write(doc), expected);
    // What the writer wrote reads back to the same text.
    EXPECT_EQ(Json::Write(Json::Parse(expected)), expected);
}

TEST(JsonWrite, PaletteListOnOneLine)
{
    Value palette = Json::Parse("[[1, 0.47451, 0.023529, 1], [0.37, 0.37, 0.37, 1.0]]");
    // Items gives references into the array, so assigning changes the palette itself. The whole
    // number 1 is read as an Integer and would be written as 1; converted to a double it becomes
    // 1.0.
    for (Value& colour : palette.Items())
        for (Value& channel : colour.Items())
            channel = channel.ToDouble();
    EXPECT_EQ(Json::Write(palette), "[[1.0, 0.47451, 0.023529, 1.0], [0.37, 0.37, 0.37, 1.0]]\n");
}

TEST(JsonRoundTrip, EveryByteValueSurvivesWriteAndRead)
{
    std::string all;
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int b = 0; b < 256; b++)
        all += char(b);
    Value doc = Value::MakeObject();
    doc["label"] = all;
    // The letter e is spelled \x65 because a hex escape takes every hex digit after it, so a plain
    // e would be read as part of \x9f.
    doc["accented"] = "Gr\xc3\xbc\xc3\x9f\x65 \xe2\x80\x93 caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac";
    doc[all] = 1; // keys are escaped the same way
    std::string text = Json::Write(doc);
    // Only the line feeds and tabs of the layout may appear raw. The cast matters where char is
    // signed, as bytes from 0x80 up would be negative and fail. A raw tab left inside a string
    // would pass here, but Parse refuses it below.
    for (char c : text)
        EXPECT_TRUE((unsigned char)c >= 0x20 || c == '\n' || c == '\t') << int(c);
    Value back = Json::Parse(text);
    EXPECT_EQ(back["label"].GetString(), all);
    EXPECT_EQ(back["accented"].GetString(), doc["accented"].GetString());
    EXPECT_TRUE(back.ContainsKey(all));
    EXPECT_EQ(Json::Write(back), text);
}

namespace
{
    // Switches LC_NUMERIC to a German locale (decimal comma), compiling one
    // into a private folder when the system has none installed.
    bool UseCommaLocale(const std::string& folder)
    {
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            return true;
        std::string command = "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            return false;
        // The C library looks for locales in LOCPATH, so it is set just for this one call and
        // removed again whether or not the locale loads.
        setenv("LOCPATH", folder.c_str(), 1);
        bool ok = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        unsetenv("LOCPATH");
        return ok;
    }
}

TEST(JsonWrite, NumbersIgnoreTheProcessLocale)
{
    // A writable array, since mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/vantel-kit-locale-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string folder = pattern;
    bool comma = UseCommaLocale(folder);
    // Runs before the skip so that either outcome removes the folder. A locale that was loaded
    // stays in effect, which the printed text confirms.
    std::system(("rm -rf '" + folder + "'").c_str());
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma available";
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    std::string written = Json::Write(Json::Parse("[0.5, 1e3]"));
    double read = Json::Parse("2.25").ToDouble();
    double converted = Value("0.75").ToDouble();
    // The locale belongs to the whole process, so all results are gathered first and it is reset
    // before anything is checked.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_STREQ(printed, "0,5"); // the locale really is in effect
    EXPECT_EQ(written, "[0.5, 1000.0]\n");
    EXPECT_EQ(read, 2.25);
    EXPECT_EQ(converted, 0.75);
}

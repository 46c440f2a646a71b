/*
 * Checks a store of values keyed by property id: how it spots real changes, converts kinds, and
 * turns itself into JSON and back. Values enter through SetProperty, called by a test or by
 * Deserialize, and leave through Serialize as a type and a map of properties. A change to a stored
 * value marks the object and, outside loading, also the shared UserConfig. Because that record
 * outlives a test, a guard puts its flags back.
 */
#include "core/SerializableObject.h"

#include "core/UserConfig.h"
#include "kit/Exception.h"
#include "kit/Json.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vantel;
using Xli::Value;

namespace
{
    // Records every SetProperty call, as a subclass reacting to loads would.
    struct Recorder : SerializableObject
    {
        std::vector<std::pair<PropertyId, ChangeSource>> calls;
        void SetProperty(PropertyId id, const Value& v, ChangeSource s) override
        {
            // The call is noted and then passed on, so the value is still stored and can be read
            // back afterwards.
            calls.emplace_back(id, s);
            SerializableObject::SetProperty(id, v, s);
        }
    };

    // Goes through real text rather than copying the value tree, so rounding by the writer and
    // narrowing by the reader show up in the comparisons.
    Value RoundTrip(const Value& node) { return Xli::Json::Parse(Xli::Json::Write(node)); }

    struct UnsavedGuard
    {
        // Members are initialised in declaration order, so config has to stand before the two
        // flags that are read through it.
        UserConfig* config = UserConfig::Instance();
        bool loading = config->loading, unsaved = config->unsaved;
        ~UnsavedGuard()
        {
            config->loading = loading;
            config->unsaved = unsaved;
        }
    };
}

TEST(SerializableObject, EmptyObjectNode)
{
    SerializableObject o;
    EXPECT_EQ(Xli::Json::Write(o.Serialize()), "{\n\t\"type\": -1,\n\t\"properties\": {}\n}\n");
}

TEST(SerializableObject, ModifiedFlagFollowsRealChanges)
{
    struct Case
    {
        const char* name;
        Value first;
        Value second;
        bool modified;
    };
    // Kinds are converted before comparing: text "1" equals the number 1, and true equals 1. A
    // stored 0.5 against 0 still counts as a change, so the fraction is not cut off first.
    const Case cases[] = {
        {"same int", Value(1), Value(1), false},
        {"int vs equal text", Value(1), Value("1"), false},
        {"int vs other text", Value(1), Value("x"), true},
        {"int vs other int", Value(1), Value(2), true},
        {"double vs int", Value(0.5), Value(0), true},
        {"bool vs int", Value(true), Value(1), false},
        {"same text", Value("abc"), Value("abc"), false},
        {"stored undefined", Value(), Value(1), true},
        {"int vs array", Value(1), Value::MakeArray(), true},
    };
    for (const Case& c : cases)
    {
        SerializableObject o;
        o.SetProperty(Property::Value, c.first);
        EXPECT_FALSE(o.IsModified()) << c.name << ": a first store never marks";
        o.SetProperty(Property::Value, c.second);
        EXPECT_EQ(o.IsModified(), c.modified) << c.name;
    }
}

TEST(SerializableObject, UnsavedChangesOnlyOutsideLoading)
{
    UnsavedGuard guard;
    // The object is marked modified in both passes. Only the program-wide flag depends on loading,
    // since filling objects from a file is no edit by the user.
    for (bool loading : {true, false})
    {
        guard.config->loading = loading;
        guard.config->unsaved = false;
        SerializableObject o;
        o.SetProperty(Property::Name, Value("a"));
        o.SetProperty(Property::Name, Value("b"));
        EXPECT_TRUE(o.IsModified());
        EXPECT_EQ(guard.config->unsaved, !loading);
    }
}

TEST(SerializableObject, EveryValueKindRoundTripsThroughJsonText)
{
    Value list = Value::MakeArray();
    list.Append(Value(1));
    list.Append(Value("two"));
    Value map = Value::MakeObject();
    map.Set("k", Value(2.5));

    SerializableObject o;
    // The literal is split because a hex escape swallows the hex digits after it: \x9f followed
    // directly by e would be read as one oversized escape. The quotes, the tab and the control
    // character need escaping in JSON.
    o.SetProperty(Property::Name, Value("Gr\xc3\xbc\xc3\x9f"
                                        "e \"q\" \t\x01"));
    o.SetProperty(Property::Columns, Value(int32_t(-7)));
    o.SetProperty(Property::GUID, Value(int64_t(3000)));
    o.SetProperty(Property::Value, Value(0.1234567));
    o.SetProperty(Property::Bold, Value(true));
    o.SetProperty(Property::ExtraOscArgs, list);
    o.SetProperty(Property::Shader, map);
    o.SetProperty(Property::ReturnToEnabled, Value(false));

    SerializableObject back;
    back.Deserialize(RoundTrip(o.Serialize()));
    // The texts can match although o still holds 0.1234567, because both sides are written as
    // 0.123457.
    EXPECT_EQ(Xli::Json::Write(back.Serialize()), Xli::Json::Write(o.Serialize()));

    EXPECT_EQ(back.GetProperty(Property::Name).ToString(), o.GetProperty(Property::Name).ToString());
    EXPECT_EQ(back.GetProperty(Property::Columns).ToInt(), -7);
    EXPECT_EQ(back.GetProperty(Property::Value).ToDouble(), 0.123457); // six decimals in files
    EXPECT_TRUE(back.GetProperty(Property::Bold).ToBool());
    EXPECT_EQ(back.GetProperty(Property::ExtraOscArgs)[1].ToString(), "two");
    EXPECT_EQ(back.GetProperty(Property::Shader)["k"].ToDouble(), 2.5);
    // An absent property also reads as false, so the presence check is what proves that a stored
    // false was written and loaded.
    EXPECT_TRUE(back.HasProperty(Property::ReturnToEnabled));
    EXPECT_FALSE(back.GetProperty(Property::ReturnToEnabled).ToBool());
    EXPECT_EQ(back.GetProperty(Property::GUID).ToInt64(), 3000);

    // Larger 64-bit integers come back as their low 32 bits, as the reader keeps them.
    SerializableObject big;
    big.SetProperty(Property::GUID, Value(int64_t(1234567890123LL)));
    SerializableObject bigBack;
    bigBack.Deserialize(RoundTrip(big.Serialize()));
    // Here 1234567890123 minus 287 times 2^32 leaves 1912276171, which is the value that comes
    // back.
    EXPECT_EQ(bigBack.GetProperty(Property::GUID).ToInt64(), int64_t(int32_t(1234567890123LL)));
}

TEST(SerializableObject, KeysAreSignedDecimalIdsOrLegacyNames)
{
    // Legacy names and numeric keys are mixed on purpose. "speed" maps to 0x1d0000, and 65537 is
    // 0x10001, the Value property on channel 1.
    Value node = Xli::Json::Parse(R"({"type": 7, "properties": {"speed": 0.7, "-2145910784": true,
        "current": 3, "delay": 0.1, "delay_next": 0.2, "offset": 5, "65537": "y"}})");
    Recorder o;
    o.Deserialize(node);
    EXPECT_EQ(o.GetProperty(0x1d0000).ToDouble(), 0.7);
    EXPECT_TRUE(o.GetProperty(Property::ReturnToEnabled).ToBool());
    EXPECT_EQ(o.GetProperty(Property::Current).ToInt(), 3);
    EXPECT_EQ(o.GetProperty(Property::Delay).ToDouble(), 0.1);
    EXPECT_EQ(o.GetProperty(Property::DelayNext).ToDouble(), 0.2);
    EXPECT_EQ(o.GetProperty(Property::Offset).ToInt(), 5);
    EXPECT_EQ(o.GetProperty(Property::Value, 1).ToString(), "y");
    // Seven keys give seven calls, so the load goes through the virtual SetProperty and a subclass
    // gets to see each value.
    ASSERT_EQ(o.calls.size(), 7u);
    for (auto& [id, source] : o.calls)
        EXPECT_EQ(source, ChangeSource::Local);

    // Saving uses ids only: what came in as "speed" goes out as 1900544, the decimal form of
    // 0x1d0000.
    Value out = o.Serialize()["properties"];
    EXPECT_TRUE(out.ContainsKey("1900544"));
    EXPECT_TRUE(out.ContainsKey("-2145910784"));
    EXPECT_FALSE(out.ContainsKey("speed"));
}

TEST(SerializableObject, LoadingKeepsDefaultsAndRefusesBadKeys)
{
    SerializableObject o;
    o.SetProperty(Property::Opacity, Value(1.0));
    // A node without properties and one that names other properties both leave earlier values
    // alone, so a load merges into the object instead of clearing it.
    o.Deserialize(Xli::Json::Parse(R"({"type": -1})"));
    EXPECT_EQ(o.GetProperty(Property::Opacity).ToDouble(), 1.0);
    o.Deserialize(Xli::Json::Parse(R"({"properties": {"131072": "/a"}})"));
    EXPECT_EQ(o.GetProperty(Property::Opacity).ToDouble(), 1.0);
    EXPECT_EQ(o.GetProperty(Property::OscAddress).ToString(), "/a");

    try
    {
        o.Deserialize(Xli::Json::Parse(R"({"properties": {"abc": 1}})"));
        FAIL() << "a non-numeric key must fail the load";
    }
    catch (const Xli::Exception& e)
    {
        EXPECT_STREQ(e.what(), "Unable to convert string to int");
    }
    // A bad key fails before anything is applied.
    EXPECT_THROW(o.Deserialize(Xli::Json::Parse(R"({"properties": {"589824": 0.2, "x": 1}})")), Xli::Exception);
    EXPECT_EQ(o.GetProperty(Property::Opacity).ToDouble(), 1.0);
}

TEST(SerializableObject, AbsentPropertiesReadAsZero)
{
    SerializableObject o;
    EXPECT_EQ(o.GetProperty(Property::Offset).ToInt(), 0);
    EXPECT_EQ(o.GetPropertyText(Property::Offset), "0");
    // Starts at 42 so that a write would be noticeable. The return value tells an absent property
    // from a stored 0, and the text "12" is converted to 12.
    int out = 42;
    EXPECT_FALSE(o.GetIntProperty(Property::Offset, 0, out));
    o.SetProperty(Property::FontSize, Value("12"));
    EXPECT_TRUE(o.GetIntProperty(Property::FontSize, 0, out));
    EXPECT_EQ(out, 12);
    // Reading an absent property must not create it, or looking at an object would change what
    // gets saved.
    EXPECT_FALSE(o.Serialize()["properties"].ContainsKey("3538944"));
}

TEST(SerializableObject, UndefinedValuesCannotBeSavedAndAreNotLoaded)
{
    SerializableObject o;
    // Storing an undefined value is accepted; the failure comes only when the object is saved.
    o.SetProperty(Property::Text, Value());
    try
    {
        o.Serialize();
        FAIL();
    }
    catch (const Xli::Exception& e)
    {
        EXPECT_STREQ(e.what(), "Error: Trying to save undefined value for property!");
    }
    // A null in a file carries nothing: the object stays saveable.
    SerializableObject loaded;
    loaded.Deserialize(Xli::Json::Parse(R"({"properties": {"3932160": null, "196608": "n"}})"));
    EXPECT_FALSE(loaded.HasProperty(Property::Text));
    EXPECT_NO_THROW(loaded.Serialize());
}

TEST(Property, IdsAndCompanions)
{
    // The id is 0x80180000 with the top bit set, so as a signed 32-bit number it is negative. Keys
    // in files use that signed form.
    EXPECT_EQ(Property::ReturnToEnabled, -2145910784);
    EXPECT_EQ(Property::EnabledSwitch(Property::Steps), Property::StepsEnabled);
    // The channel sits in the low 16 bits and the property in the high 16: 0x10000 on channel 2 is
    // 0x10002. Companion lookups swap the high half and keep the channel.
    PropertyId v2 = Property::OnChannel(Property::Value, 2);
    EXPECT_EQ(v2, 0x10002);
    EXPECT_EQ(Property::LowOf(v2), 0x3f0002);
    EXPECT_EQ(Property::HighOf(v2), 0x400002);
    EXPECT_EQ(Property::VelocityOf(v2), 0x410002);
    EXPECT_EQ(Property::LowCounterpart(Property::VelocityOf(v2)), 0x450002);
    // 4784129 is 0x490001, property 0x49 on channel 1.
    EXPECT_EQ(Property::OnChannel(Property::OscSocket, 1), 4784129);
}

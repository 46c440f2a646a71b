#include "core/ClassRegistry.h"

#include "core/Palette.h"
#include "core/TypeIds.h"
#include "kit/Exception.h"
#include "kit/Json.h"

#include <gtest/gtest.h>

using namespace Vantel;
using Xli::Value;

namespace
{
    int constructed = 0;

    struct Thing : SerializableObject
    {
        static constexpr int Id = 7;
        Thing() { ++constructed; }
        int GetTypeId() const override { return Id; }
        Value lastNode;
        void Deserialize(const Value& node) override
        {
            lastNode = node;
            SerializableObject::Deserialize(node);
        }
    };

    struct Other : SerializableObject
    {
        static constexpr int Id = 8;
        Other() { ++constructed; }
        int GetTypeId() const override { return Id; }
    };

    struct FakeWidget : SerializableObject
    {
        int GetTypeId() const override { return TypeId::Slider; }
    };

    class ClassRegistryTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            RegisterClass<Palette>(TypeId::Palette);
            RegisterClass<Thing>(Thing::Id);
            RegisterClass<Other>(Other::Id);
            constructed = 0;
        }
    };
}

TEST_F(ClassRegistryTest, CreatesEachRegisteredClassFromItsNode)
{
    Value node = Xli::Json::Parse(R"({"type": 7, "properties": {"speed": 0.7, "-2145910784": true}})");
    Shared<SerializableObject> o = CreateFromJson(node);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->GetRefCount(), 1) << "the caller holds the only reference";
    EXPECT_EQ(o->GetTypeId(), 7);
    auto thing = SharedCast<Thing>(o);
    ASSERT_TRUE(thing);
    EXPECT_TRUE(thing->lastNode.SharesWith(node)) << "deserialized from the whole node";
    EXPECT_EQ(o->GetProperty(1900544).ToDouble(), 0.7);
    Value props = o->Serialize()["properties"];
    EXPECT_TRUE(props.ContainsKey("1900544"));
    EXPECT_TRUE(props.ContainsKey("-2145910784"));

    Shared<SerializableObject> other = CreateFromJson(Xli::Json::Parse(R"({"type": 8})"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->GetTypeId(), 8);

    Shared<SerializableObject> palette = CreateByTypeId(TypeId::Palette);
    ASSERT_TRUE(SharedCast<Palette>(palette));
    EXPECT_EQ(palette->GetTypeId(), -1) << "the palette keeps -1 although registered";
}

TEST_F(ClassRegistryTest, UnknownIdsCreateNothingAndInsertNothing)
{
    int before = FactoryRegistry::Instance().Count();
    EXPECT_FALSE(CreateByTypeId(999));
    EXPECT_FALSE(CreateFromJson(Xli::Json::Parse(R"({"type": 999})")));
    EXPECT_FALSE(CreateByTypeId(999));
    EXPECT_EQ(FactoryRegistry::Instance().Count(), before);
    EXPECT_EQ(FactoryRegistry::Instance().Find(999), nullptr);
}

TEST_F(ClassRegistryTest, MissingOrNonNumericTypeFailsWithConversionError)
{
    for (const char* text : {R"({"properties": {}})", R"({"type": "abc"})", R"({"type": [1]})", R"([1, 2])"})
        EXPECT_THROW(CreateFromJson(Xli::Json::Parse(text)), Xli::Exception) << text;
    EXPECT_EQ(constructed, 0);
}

TEST_F(ClassRegistryTest, RefusedTypesAreNeverConstructed)
{
    auto onlyThings = [](int id) { return id == Thing::Id; };
    EXPECT_TRUE(CreateFromJsonAs<Thing>(Xli::Json::Parse(R"({"type": 7})"), onlyThings));
    EXPECT_EQ(constructed, 1);
    EXPECT_FALSE(CreateFromJsonAs<Thing>(Xli::Json::Parse(R"({"type": 8})"), onlyThings));
    EXPECT_EQ(constructed, 1) << "a refused id must not run any constructor";
    // Accepted id, wrong class: made, then dropped at once.
    auto any = [](int) { return true; };
    EXPECT_FALSE(CreateFromJsonAs<Thing>(Xli::Json::Parse(R"({"type": 8})"), any));
}

TEST_F(ClassRegistryTest, RegisteringAgainReplacesWithoutDuplicating)
{
    auto& registry = FactoryRegistry::Instance();
    RegisterClass<FakeWidget>(TypeId::Slider);
    int count = registry.Count();
    size_t widgets = registry.GetWidgetFactories().size();
    RegisterClass<FakeWidget>(TypeId::Slider);
    RegisterClass<Palette>(TypeId::Palette);
    EXPECT_EQ(registry.Count(), count);
    EXPECT_EQ(registry.GetWidgetFactories().size(), widgets);
    bool listed = false;
    for (auto* f : registry.GetWidgetFactories())
        listed |= f == registry.Find(TypeId::Slider);
    EXPECT_TRUE(listed) << "the widget list names the current factory";
    EXPECT_EQ(CreateByTypeId(TypeId::Slider)->GetTypeId(), TypeId::Slider);
}

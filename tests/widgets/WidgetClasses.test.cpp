// Every class the widget tree registers is created from its own node.

#include "tests/widgets/EditingSupport.h"

#include <gtest/gtest.h>

using namespace VantelTest;

// Each object goes to JSON text and back, is created again from the parsed node by its type
// number, and is compared with the original as text, so a property that is lost or changed on the
// way shows up as a difference.
TEST(WidgetClasses, EachRegisteredClassComesBackFromItsNode)
{
    EditingFixture fixture;
    struct Case
    {
        int id;
        Shared<SerializableObject> original;
    };
    std::vector<Case> cases = {
        {TypeId::WorkSpace, fixture.manager->GetPage(0)},
        {TypeId::WorkSpaceManager, fixture.manager},
        {TypeId::SimpleTransition, New<SimpleTransition>()},
        {TypeId::Construct, New<Construct>()},
        {TypeId::Hackers, New<Hackers>()},
    };
    for (auto& c : cases)
    {
        Xli::Value node = Xli::Json::Parse(Xli::Json::Write(c.original->Serialize()));
        EXPECT_EQ(node["type"].ToInt(), c.id);
        Shared<SerializableObject> made = CreateFromJson(node);
        ASSERT_TRUE(made) << c.id;
        EXPECT_EQ(made->GetTypeId(), c.id);
        // Both sides are serialized afresh because the page case removes a key from each before
        // comparing.
        Xli::Value again = made->Serialize(), first = c.original->Serialize();
        if (c.id == TypeId::WorkSpace)
        {
            // A page's transitions are not read back: its manager makes new ones.
            again.Remove("transitions");
            first.Remove("transitions");
        }
        EXPECT_EQ(Xli::Json::Write(again), Xli::Json::Write(first)) << c.id;
        made = nullptr;
    }
    EXPECT_EQ(GetTransitionNames(), (std::vector<Xli::String>{"INSTANT", "CONSTRUCT", "1995"}));
    EXPECT_EQ(GetTransitionTypeId("1995"), TypeId::Hackers);
    // Zero is the answer for an unknown name, so it cannot serve as the id of a real transition.
    EXPECT_EQ(GetTransitionTypeId("nope"), 0);
    EXPECT_EQ(CreateDefaultTransition()->GetTypeId(), TypeId::SimpleTransition);
    RegisterClasses();
    EXPECT_EQ(GetTransitionNames().size(), 3u) << "registering again adds nothing";

    auto construct = New<Construct>();
    auto rows = construct->ExposeSettings();
    // The count is asserted, not just expected, because the next check indexes row 3, which exists
    // only when there are four rows.
    ASSERT_EQ(rows->GetChildren().size(), 4u);
    EXPECT_EQ(rows->GetChildren()[3]->GetValue().ToString(), "Widget offset:");
    EXPECT_TRUE(New<SimpleTransition>()->ExposeSettings()->GetChildren().empty());
}

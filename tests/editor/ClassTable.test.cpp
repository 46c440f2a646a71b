// The one table of serializable classes, as the application, the benchmarks
// and the test fixtures register it.

#include "core/ClassRegistry.h"
#include "core/TypeIds.h"
#include "editor/ClassTable.h"
#include "widgets/WorkSpaceTransition.h"

#include <gtest/gtest.h>

using namespace Vantel;

TEST(ClassTable, RegistersEveryBuiltClassInTableOrder)
{
    RegisterClasses();
    FactoryRegistry& registry = FactoryRegistry::Instance();

    // The widget palette's list: the placeable widgets in id order.
    std::vector<int> widgets;
    for (const SerializableObjectFactory* factory : registry.GetWidgetFactories())
        widgets.push_back(factory->GetTypeId());
    EXPECT_EQ(widgets, (std::vector<int>{320, 321, 322, 323, 324, 325, 326, 327, 328, 329, 330, 331}));

    for (int id : {1, 2, 3, 300, 320, 321, 322, 323, 324, 325, 326, 327, 328, 329, 330, 331, 400, 401, 402})
    {
        const SerializableObjectFactory* factory = registry.Find(id);
        ASSERT_NE(factory, nullptr) << id;
        EXPECT_EQ(factory->GetTypeId(), id);
        EXPECT_TRUE(CreateByTypeId(id)) << id;
    }
    EXPECT_EQ(GetTransitionNames(), (std::vector<Xli::String>{"INSTANT", "CONSTRUCT", "1995"}));
    EXPECT_EQ(CreateDefaultTransition()->GetTypeId(), TypeId::SimpleTransition);

    // Registering again (each fixture does) grows nothing and keeps the order.
    int count = registry.Count();
    RegisterClasses();
    EXPECT_EQ(registry.Count(), count);
    EXPECT_EQ(registry.GetWidgetFactories().size(), widgets.size());
    EXPECT_EQ(registry.GetWidgetFactories().front()->GetTypeId(), TypeId::Button);
    EXPECT_EQ(GetTransitionNames().size(), 3u);
}

// Font handles through the resource registry: keys, paths, sharing, and the
// error of an empty handle.

#include "tests/render/FontSupport.h"

#include "core/Resource.h"
#include "render/GLFont.h"

#include <gtest/gtest.h>

using namespace Vantel;

namespace
{

    class FontResource : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            Resources::Init(VANTEL_DATA_DIR);
            FontAtlasOptions o;
            o.userDataFolder = home.str();
            FontAtlasCache::Instance().SetOptions(o);
        }
        void TearDown() override { Resources::Shutdown(); }
        fonttest::TempFolder home;
    };

} // namespace

TEST_F(FontResource, KeysAndPaths)
{
    Resource<GLFont> icon("MaterialDesignIconsDesktop.ttf", 1);
    Resource<GLFont> byPath(fonttest::kRegular, 0);
    int id = -1;
    ASSERT_TRUE(Resources::FindId("2:MaterialDesignIconsDesktop.ttf", id));
    EXPECT_EQ(id, icon.GetId());
    auto* d = dynamic_cast<RFont::FontDescriptor*>(Resources::GetDescriptor(icon.GetId()));
    ASSERT_NE(d, nullptr);
    // The data folder keeps its "/" and another is added.
    EXPECT_EQ(d->GetPath(), Resources::GetRootPath() + "/MaterialDesignIconsDesktop.ttf");
    EXPECT_TRUE(icon.Get()->GetAtlas().HasFace());
    EXPECT_TRUE(icon.Get()->GetAtlas().IsIconFont());
    auto* p = dynamic_cast<RFont::FontDescriptor*>(Resources::GetDescriptor(byPath.GetId()));
    EXPECT_EQ(p->GetPath(), fonttest::kRegular);
    // A second handle of a name is the same resource and the same atlas.
    Resource<GLFont> again(fonttest::kRegular, 0);
    EXPECT_EQ(again.GetId(), byPath.GetId());
    EXPECT_EQ(&again.Get()->GetAtlas(), &byPath.Get()->GetAtlas());
}

TEST_F(FontResource, EmptyHandleThrowsWithItsFunction)
{
    Resource<GLFont> none;
    try
    {
        none.Get();
        ADD_FAILURE() << "no exception";
    }
    catch (const Xli::NullPointerException& e)
    {
        EXPECT_EQ(e.GetFunction(), "T *Vantel::Resource<Vantel::GLFont>::Get() [T = Vantel::GLFont]");
        EXPECT_EQ(e.GetLine(), 84);
    }
}

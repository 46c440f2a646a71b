// The resource registry: keys, sharing, the data folder path and empty handles.

#include "core/Resource.h"
#include "render/GLProgram.h"
#include "render/GLTexture.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;

    // Counts Create calls in the test's own variable. That variable dies before TearDown, while
    // the registry may still hold the descriptor, so nothing but Create touches the reference.
    struct CountingDescriptor : ResourceDescriptor
    {
        explicit CountingDescriptor(int& creates) : creates(creates) {}
        void GetFiles(std::vector<Xli::String>& files) const override { files.push_back("counted"); }
        Object* Create() const override
        {
            ++creates;
            return new GLProgram();
        }
        int& creates;
    };

    class ResourcesTest : public ::testing::Test
    {
    protected:
        // Init throws while the registry is already set up, so each Init has to be paired with a
        // Shutdown.
        void SetUp() override { Resources::Init(VANTEL_DATA_DIR); }
        void TearDown() override { Resources::Shutdown(); }
    };

    TEST(ResourcesInit, RootPathGetsOneTrailingSlash)
    {
        struct Case
        {
            const char* given;
            const char* stored;
        };
        // A slash is added when the path has at least two characters and does not end in one:
        // "/data" becomes "/data/", while "d" and the empty path are stored as given.
        for (Case c : {Case{"/data", "/data/"}, Case{"/data/", "/data/"}, Case{"/", "/"}, Case{"d", "d"}, Case{"", ""}})
        {
            Resources::Init(c.given);
            EXPECT_EQ(Resources::GetRootPath(), c.stored) << c.given;
            Resources::Shutdown();
        }
    }

    TEST(ResourcesInit, SecondInitThrowsUntilShutdown)
    {
        Resources::Init("/a");
        try
        {
            Resources::Init("/b");
            ADD_FAILURE() << "no exception";
        }
        catch (const Xli::Exception& e)
        {
            EXPECT_EQ(e.GetMessage(), "Resources already initialized");
        }
        // The refused call leaves the first path in place, with the slash added.
        EXPECT_EQ(Resources::GetRootPath(), "/a/");
        Resources::Shutdown();
        EXPECT_NO_THROW(Resources::Init("/b"));
        Resources::Shutdown();
    }

    TEST_F(ResourcesTest, EqualKeysShareOneObjectCreatedOnce)
    {
        int creates = 0;
        auto make = [&] { return Shared<ResourceDescriptor>(new CountingDescriptor(creates), Adopt); };
        int a = Resources::FindOrRegister("0:button.vert:button.frag", ResourceTypeProgram, make);
        int b = Resources::FindOrRegister("0:button.vert:button.frag", ResourceTypeProgram, make);
        int c = Resources::FindOrRegister("0:other", ResourceTypeProgram, make);
        EXPECT_EQ(a, b);
        EXPECT_NE(a, c);
        // Three registrations under two keys make two objects. The count is read before any
        // GetObject call, so registering is what creates the object, not first use.
        EXPECT_EQ(creates, 2);
        EXPECT_EQ(Resources::GetObject(a), Resources::GetObject(b));
    }

    TEST_F(ResourcesTest, HandleFormsMakeTheirKeysAndFiles)
    {
        // A single name stands for the pair name.vert and name.frag, so this handle and the next
        // produce the same key and share an entry.
        Resource<GLProgram> button("button");
        Resource<GLProgram> same("button.vert", "button.frag");
        Resource<GLProgram> rounded("button.vert", "rbutton.frag");
        EXPECT_EQ(button.GetId(), same.GetId());
        EXPECT_NE(button.GetId(), rounded.GetId());
        int id = -1;
        ASSERT_TRUE(Resources::FindId("0:button.vert:button.frag", id));
        EXPECT_EQ(id, button.GetId());
        std::vector<Xli::String> files;
        Resources::GetDescriptor(rounded.GetId())->GetFiles(files);
        // Keys carry bare file names, while the descriptor lists paths with the root from Init put
        // in front.
        EXPECT_EQ(files, (std::vector<Xli::String>{VANTEL_DATA_DIR "/button.vert", VANTEL_DATA_DIR "/rbutton.frag"}));
        EXPECT_EQ(rounded.Get()->GetFragmentFile(), VANTEL_DATA_DIR "/rbutton.frag");

        // The texture flag only makes the key: flags 0 and 1 register two entries.
        Resource<GLTexture> probe1("absent.png", 1), probe0("absent.png", 0), again("absent.png", 1);
        EXPECT_EQ(probe1.GetId(), again.GetId());
        EXPECT_NE(probe1.GetId(), probe0.GetId());
        // Program keys above start with 0, texture keys with 1, and the flag ends the texture key.
        EXPECT_TRUE(Resources::FindId("1:absent.png:0", id));
        // A missing file still registers: the texture is empty.
        EXPECT_EQ(probe1.Get()->GetWidth(), 0);
    }

    TEST_F(ResourcesTest, EmptyOrUnknownHandlesThrowOnGet)
    {
        // Making a handle from an unregistered id is allowed; the failure comes at Get, with the
        // same exception as for a default handle.
        for (Resource<GLProgram> handle : {Resource<GLProgram>(), Resource<GLProgram>(12345)})
        {
            try
            {
                handle.Get();
                ADD_FAILURE() << "no exception for id " << handle.GetId();
            }
            catch (const Xli::NullPointerException& e)
            {
                EXPECT_EQ(e.GetMessage(), "Null pointer access attempt");
            }
        }
    }
}

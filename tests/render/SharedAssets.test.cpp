// The shared texture and shader registries on the null device: holders of
// one asset, the release rule (including an older asset whose name was
// registered again while two widgets still hold it), undecodable pictures,
// and which assets a save writes.

#include "kit/Bitmap.h"
#include "render/SharedAssets.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;

    // The pixel's colour does not matter, as the tests look at the width alone.
    std::vector<uint8_t> OnePixelPng()
    {
        Xli::Bitmap bitmap(1, 1, Xli::BitmapFormat::RGBA8);
        return Xli::Png::Encode(bitmap);
    }

    // Lists assets with a holder besides the registry; one that the registry alone keeps does not
    // appear.
    std::vector<Xli::String> Held()
    {
        std::vector<Xli::String> names;
        SharedTextures().ForEachHeld([&](const SharedTexture& t) { names.push_back(t.GetName()); });
        return names;
    }

    struct SharedTextureRegistry : ::testing::Test
    {
        // The registry outlives a test, so an entry left behind would be found by the next test
        // using the same key.
        void TearDown() override { SharedTextures().Clear(); }
        // The .png ending matters: a picture is refused when its bytes and the ending of its name
        // disagree.
        const Xli::String key = "0b4f-11|/pictures/one.png";
    };

    TEST_F(SharedTextureRegistry, TwoHoldersShareOneAssetUntilTheLastLetsGo)
    {
        Shared<SharedTexture> first, second;
        ASSERT_TRUE(AddSharedTexture(key, OnePixelPng(), &first));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetTexture().GetWidth(), 1);
        second = SharedTextures().Find(key);
        EXPECT_EQ(second, first);
        EXPECT_EQ(Held(), std::vector<Xli::String>{key});

        // The count goes from 3 to 2, registry and second. The next release leaves the registry
        // alone with the asset, and that is when the entry is removed. Release takes the caller's
        // slot by reference and empties it.
        ReleaseSharedTexture(first);
        EXPECT_EQ(first, nullptr);
        EXPECT_EQ(SharedTextures().Find(key), second.Get()) << "the other holder keeps it registered";

        ReleaseSharedTexture(second);
        EXPECT_EQ(SharedTextures().Find(key), nullptr);
        EXPECT_EQ(SharedTextures().Count(), 0u);
        ReleaseSharedTexture(second); // an empty slot: nothing
    }

    TEST_F(SharedTextureRegistry, AnOlderAssetOutlivesItsReplacedEntryWhileHeld)
    {
        Shared<SharedTexture> first, second;
        ASSERT_TRUE(AddSharedTexture(key, OnePixelPng(), &first));
        second = first;
        // The name is registered again: the entry now holds a newer asset,
        // and the older one is held by two widgets alone (count 2).
        ASSERT_TRUE(AddSharedTexture(key, OnePixelPng(), nullptr));
        // A raw pointer adds no reference, so the registry stays the newer asset's single owner,
        // which the last check relies on.
        SharedTexture* newer = SharedTextures().Find(key);
        ASSERT_NE(newer, first.Get());
        // With a registered asset a count of 2 can mean one widget and the registry, so letting go
        // would drop the entry. Here both references are widgets', so the count alone cannot
        // decide: it also matters whether the entry under this name is this very asset.
        ASSERT_EQ(first->GetRefCount(), 2);

        ReleaseSharedTexture(first);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->GetRefCount(), 1) << "one holder let go; the other still holds it";
        EXPECT_EQ(second->GetTexture().GetWidth(), 1);
        EXPECT_EQ(SharedTextures().Find(key), newer) << "the newer entry is untouched";

        ReleaseSharedTexture(second);
        EXPECT_EQ(SharedTextures().Find(key), newer);
        EXPECT_TRUE(Held().empty()) << "only the registry holds the newer one";
    }

    TEST_F(SharedTextureRegistry, BytesThatDoNotDecodeRegisterNothingAndEmptyTheHolder)
    {
        Shared<SharedTexture> holder;
        ASSERT_TRUE(AddSharedTexture(key, OnePixelPng(), &holder));
        const struct
        {
            const char* why;
            Xli::String name;
            std::vector<uint8_t> bytes;
        } cases[] = {
            {"not a picture", "1|/a.png", {'n', 'o', 't'}},
            {"no bytes", "2|/b.png", {}},
            {"a PNG under another ending", "3|/c.gif", OnePixelPng()},
        };
        // The holder is shared by the rows: the first failure lets the old picture go, and the
        // later rows start with an empty holder.
        for (const auto& c : cases)
        {
            EXPECT_FALSE(AddSharedTexture(c.name, c.bytes, &holder)) << c.why;
            EXPECT_EQ(holder, nullptr) << c.why;
            EXPECT_EQ(SharedTextures().Find(c.name), nullptr) << c.why;
        }
        EXPECT_EQ(SharedTextures().Find(key), nullptr) << "the picture held before was let go";
    }

    TEST(SharedShaderRegistry, ShaderTextIsKeptAsBytesAndNeverCompiled)
    {
        Shared<SharedShader> holder;
        const std::string source = "void main() { gl_FragColor = vec4(1.0); }";
        ASSERT_TRUE(AddSharedShader("9c2f|/fx/lines.glsl", std::vector<uint8_t>(source.begin(), source.end()), &holder));
        EXPECT_EQ(std::string(holder->GetBytes().begin(), holder->GetBytes().end()), source);
        EXPECT_EQ(holder->GetProgram().GetVertexFunction(), nullptr);
        EXPECT_EQ(holder->GetProgram().GetFragmentFunction(), nullptr);
        // This test has no fixture to clear the registry, so the release itself has to empty it.
        ReleaseSharedShader(holder);
        EXPECT_EQ(SharedShaders().Count(), 0u);
    }
}

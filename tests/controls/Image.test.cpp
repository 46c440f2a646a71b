// The image widget on the null device: the size rules, files that must not
// be read or do not decode, the held key kept when its file is gone, touches
// passing through in play mode, the picture carried in the project file and
// shared by a pasted copy, and the shader view's keys.

#include "tests/controls/ControlsSupport.h"

#include "controls/Button.h"
#include "controls/GLSLSandbox.h"
#include "controls/Image.h"
#include "kit/Bitmap.h"
#include "widgets/EditorHooks.h"
#include "tests/widgets/ProjectSupport.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>

// The largest single request this program makes of operator new, so a test
// can see that a refused file or picture never asked for a big buffer (a
// buffer sized from a file's length or an image header's claim). Under
// AddressSanitizer, which brings its own operator new, the sanitizer itself
// refuses any request over 64 MB, through malloc too, and the count stays 0
// (as under ThreadSanitizer, which checks nothing of the kind).
namespace
{
    std::atomic<size_t> largestRequest{0};
}

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=64"; }
#elif !defined(__SANITIZE_THREAD__)
void* operator new(size_t size)
{
    size_t seen = largestRequest.load(std::memory_order_relaxed);
    while (size > seen && !largestRequest.compare_exchange_weak(seen, size, std::memory_order_relaxed))
    {}
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// Out of line, so the compiler never pairs an inlined free with a new.
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, size_t) noexcept { std::free(p); }
#endif

using namespace ControlsTest;
using Vantel::Editable::GLSLSandbox;
using Vantel::Editable::Image;
namespace fs = std::filesystem;

namespace
{
    uint32_t Crc32(const uint8_t* data, size_t n)
    {
        uint32_t crc = 0xffffffffu;
        for (size_t i = 0; i < n; ++i)
        {
            crc ^= data[i];
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }

    std::vector<uint8_t> Png(int width, int height)
    {
        return Xli::Png::Encode(Xli::Bitmap(width, height, Xli::BitmapFormat::RGB8));
    }

    // A 1 x 1 PNG whose header claims another size (its checksum made right).
    std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height)
    {
        std::vector<uint8_t> png = Png(1, 1);
        auto put = [&](size_t at, uint32_t v) {
            for (int i = 0; i < 4; ++i)
                png[at + i] = uint8_t(v >> (24 - 8 * i));
        };
        put(16, width);
        put(20, height);
        put(29, Crc32(png.data() + 12, 17)); // over "IHDR" and its 13 bytes
        return png;
    }

    void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes)
    {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    struct ImageWidget : VantelTest::ProjectTest
    {
        void SetUp() override
        {
            ProjectTest::SetUp();
            picture = dir_ / "picture.png";
            WriteBytes(picture, Png(300, 200));
        }
        void TearDown() override
        {
            ProjectTest::TearDown();
            SharedTextures().Clear();
            SharedShaders().Clear();
        }

        static Xli::String Key(const fs::path& path) { return "5d1c-0e|" + path.string(); }

        fs::path picture;
    };
}

TEST_F(ImageWidget, NativeResTakesThePixelSizeAndKeepAspectTheWidthsRatio)
{
    auto image = New<Image>();
    image->SetProperty(Image::File, Xli::Value(picture.string()));
    ASSERT_TRUE(image->HasPicture());
    image->SetBounds(Rect(10, 10, 110, 60));
    image->SetProperty(Property::NativeRes, Xli::Value(true)); // applied at once
    EXPECT_EQ(image->GetBounds(), Rect(10, 10, 310, 210));

    image->SetProperty(Property::NativeRes, Xli::Value(false));
    image->SetProperty(Property::KeepAspect, Xli::Value(true));
    image->SetBounds(Rect(10, 10, 610, 30));
    EXPECT_EQ(image->GetBounds(), Rect(10, 10, 610, 410)) << "600 wide: 400 high";
}

TEST_F(ImageWidget, FilesThatMayNotOrCannotBeReadKeepThePictureAndBadPicturesDropIt)
{
    const fs::path fifo = dir_ / "pipe.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path sparse = dir_ / "sparse.png";
    {
        std::ofstream out(sparse, std::ios::binary);
        out.seekp(std::streamoff(Image::MaxFileSize));
        out.put('x'); // 1,000,000,001 bytes, nearly all of them holes
    }
    fs::create_directories(dir_ / "folder.png");
    WriteBytes(dir_ / "garbage.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    WriteBytes(dir_ / "huge.png", PngClaiming(100000, 100000));
    WriteBytes(dir_ / "wide.png", PngClaiming(16385, 1));
    const struct
    {
        const char* why;
        Xli::String file;
        bool keepsPicture;
    } cases[] = {
        {"missing", (dir_ / "missing.png").string(), true},
        {"relative", "picture.png", true},
        {"a FIFO", fifo.string(), true},
        {"1,000,000,001 bytes", sparse.string(), true},
        {"a folder", (dir_ / "folder.png").string(), true},
        {"not a picture", (dir_ / "garbage.png").string(), false},
        {"claims 100000 x 100000", (dir_ / "huge.png").string(), false},
        {"wider than 16384", (dir_ / "wide.png").string(), false},
    };
    for (const auto& c : cases)
    {
        auto image = New<Image>();
        image->SetProperty(Image::File, Xli::Value(picture.string()));
        SharedTexture* before = image->GetPicture();
        ASSERT_NE(before, nullptr);
        largestRequest = 0;
        image->SetProperty(Image::File, Xli::Value(c.file));
        EXPECT_LT(largestRequest.load(), size_t(16) << 20) << c.why << ": no big buffer was asked for";
        EXPECT_EQ(image->HasPicture(), c.keepsPicture) << c.why;
        if (c.keepsPicture)
        {
            EXPECT_EQ(image->GetPicture(), before) << c.why;
        }
        const Xli::String stored = image->GetProperty(Image::File).GetString();
        EXPECT_EQ(stored.substr(stored.find('|') + 1), c.file) << c.why << ": the value is kept";
    }
}

TEST_F(ImageWidget, TheHeldKeySetAgainAfterItsFileIsGoneKeepsThePicture)
{
    auto image = New<Image>();
    image->SetProperty(Image::File, Xli::Value(Key(picture)));
    SharedTexture* held = image->GetPicture();
    ASSERT_NE(held, nullptr);
    fs::remove(picture);
    // An undo setting the same key again: this widget is its only holder.
    image->SetProperty(Image::File, Xli::Value(Key(picture)), ChangeSource::Local);
    EXPECT_EQ(image->GetPicture(), held);
    EXPECT_EQ(SharedTextures().Find(Key(picture)), held);
    EXPECT_EQ(held->GetTexture().GetWidth(), 300);
}

TEST_F(ImageWidget, TheProjectFileCarriesThePictureAndACopySharesIt)
{
    ASSERT_NO_FATAL_FAILURE(StartNewProject());
    WorkSpace* page = Manager()->GetPage(0);
    auto image = New<Image>();
    image->SetBounds(Rect(0, 0, 100, 100));
    page->AddChild(image);
    image->SetProperty(Image::File, Xli::Value(Key(picture)), ChangeSource::User);
    const std::string path = PathOf("pictures.plt");
    ASSERT_TRUE(SaveProjectFile(path));
    image = nullptr;
    CloseProject();
    EXPECT_EQ(SharedTextures().Count(), 0u) << "the last holder took the entry with it";

    const Xli::Value saved = Xli::Json::Parse(VantelTest::ReadText(path));
    EXPECT_EQ(saved["sharedTextures"].Count(), 1);
    EXPECT_TRUE(saved["sharedTextures"].Get(Key(picture)).IsString());

    fs::remove(picture);
    ASSERT_TRUE(LoadProjectFile(path, false));
    auto* loaded = dynamic_cast<Image*>(Manager()->GetPage(0)->GetChildren().at(0).Get());
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->HasPicture()) << "shown from the project, the file is gone";
    EXPECT_EQ(loaded->GetPicture()->GetTexture().GetWidth(), 300);

    // A copy pasted on another page shares the asset; there is no file to read.
    Manager()->GetPage(0)->SelectOnly(Manager()->GetPage(0)->GetChildren().at(0));
    Manager()->GetPage(0)->Copy();
    Manager()->GetPage(1)->Paste();
    auto* pasted = dynamic_cast<Image*>(Manager()->GetPage(1)->GetChildren().at(0).Get());
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetPicture(), loaded->GetPicture());

    // Saved again, it still carries the picture.
    ASSERT_TRUE(SaveProjectFile(path));
    EXPECT_EQ(Xli::Json::Parse(VantelTest::ReadText(path))["sharedTextures"].Count(), 1);
}

TEST_F(ImageWidget, APictureOnlyThePalettesSampleShowsIsNotSaved)
{
    ASSERT_NO_FATAL_FAILURE(StartNewProject());
    // The widget palette's sample shows the default picture, from the data
    // folder as the application finds it.
    ASSERT_EQ(setenv("VANTEL_DATA_DIR", VANTEL_DATA_DIR, 1), 0);
    auto sample = New<Image>();
    unsetenv("VANTEL_DATA_DIR");
    ASSERT_TRUE(sample->HasPicture());
    Project::GetCurrent()->GetRoot()->AddChild(sample);
    EditorHooks::Get().isPaletteSample = [&](const Widget* w) { return w == sample.Get(); };
    const std::string path = PathOf("no-pictures.plt");
    ASSERT_TRUE(SaveProjectFile(path));
    const Xli::Value empty = Xli::Json::Parse(VantelTest::ReadText(path));
    EXPECT_TRUE(empty["sharedTextures"].IsObject());
    EXPECT_EQ(empty["sharedTextures"].Count(), 0) << "a project without images carries none";

    // A widget dropped from the palette is a copy of the sample: now it is saved.
    Shared<Widget> dropped = SharedCast<Widget>(CreateFromJson(sample->Serialize()));
    ASSERT_NE(dropped, nullptr);
    Manager()->GetPage(0)->AddChild(dropped);
    ASSERT_TRUE(SaveProjectFile(path));
    const Xli::Value one = Xli::Json::Parse(VantelTest::ReadText(path));
    EXPECT_EQ(one["sharedTextures"].Count(), 1);
    EXPECT_TRUE(one["sharedTextures"].Get(sample->GetProperty(Image::File).GetString()).IsString());
    EditorHooks::Get() = EditorHooks();
}

TEST_F(ImageWidget, ShaderViewsKeepTheirKeysAndTheShadersTheProjectCarries)
{
    auto fresh = New<GLSLSandbox>();
    const Xli::String shader = fresh->GetProperty(Property::Shader).GetString();
    EXPECT_EQ(shader.size(), 36 + 1 + GetDataFolder().size() + std::string("/lines.glsl").size());
    EXPECT_EQ(shader.substr(37), GetDataFolder() + "/lines.glsl");
    EXPECT_EQ(fresh->GetProperty(Property::Name).GetString(), "NEW_GLSL");

    // A chosen file gets a fresh UUID each time; a key is stored as it is.
    fresh->SetProperty(Property::Shader, Xli::Value("/home/u/fx.frag"), ChangeSource::User);
    const Xli::String first = fresh->GetProperty(Property::Shader).GetString();
    fresh->SetProperty(Property::Shader, Xli::Value("/home/u/fx.frag"), ChangeSource::User);
    const Xli::String second = fresh->GetProperty(Property::Shader).GetString();
    EXPECT_EQ(first.substr(36), "|/home/u/fx.frag");
    EXPECT_NE(first.substr(0, 36), second.substr(0, 36));
    fresh->SetProperty(Property::Shader, Xli::Value("abc|/x.glsl"));
    EXPECT_EQ(fresh->GetProperty(Property::Shader).GetString(), "abc|/x.glsl");
    EXPECT_EQ(fresh->GetShader(), nullptr) << "nothing is read from files";

    // A project's shader survives its load and save through the view that uses it.
    fresh = nullptr;
    UserConfig::Instance()->unsaved = false;
    ASSERT_NO_FATAL_FAILURE(StartNewProject());
    auto view = New<GLSLSandbox>();
    view->SetProperty(Property::Shader, Xli::Value("9c2f|/fx/lines.glsl"));
    Manager()->GetPage(0)->AddChild(view);
    Xli::Value node = Project::GetCurrent()->Serialize();
    view = nullptr;
    Xli::Value shaders = Xli::Value::MakeObject();
    shaders.Set("9c2f|/fx/lines.glsl", Xli::Value("dm9pZCBtYWluKCl7fQ=="));
    node.Set("sharedShaders", shaders);
    ASSERT_TRUE(LoadProjectJson(node, PathOf("shader.plt")));
    auto* loaded = dynamic_cast<GLSLSandbox*>(Manager()->GetPage(0)->GetChildren().at(0).Get());
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->GetShader(), nullptr);
    const Xli::Value saved = Project::GetCurrent()->Serialize();
    EXPECT_EQ(saved["sharedShaders"].Get("9c2f|/fx/lines.glsl").ToString(), "dm9pZCBtYWluKCl7fQ==");
}

TEST(ImageInPlay, APressOnAnImageReachesTheButtonUnderIt)
{
    Surface s;
    auto button = s.Place(New<Editable::Button>(), 100, 100, 200, 100);
    auto image = s.Place(New<Image>(), 150, 120, 200, 100); // on top
    s.Down(200, 150);
    s.Step();
    EXPECT_TRUE(button->IsPressed());
    s.Up(200, 150);
    s.Step();
    EXPECT_FALSE(button->IsPressed());
}

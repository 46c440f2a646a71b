// Palette colours as a loaded project draws them: components outside 0..1
// and numeric text are kept as the file holds them and clamped only where
// drawn, and a control whose colour index cannot be read draws colour 0.

#include "tests/shell/GlFramesSupport.h"

#include "kit/Json.h"

namespace
{
    using namespace Vantel;
    using Xli::Value;

    class PaletteFrames : public VantelTest::GlFramesTest
    {
    protected:
        // Lit buttons at (20 + 90 i, 40)-(100 + 90 i, 120), one per colour
        // index as the file will hold it.
        std::string SaveButtons(const std::vector<Value>& indexes, const Value& palette)
        {
            StartNewProject();
            WorkSpace* page = Manager()->GetPage(0);
            for (size_t i = 0; i < indexes.size(); ++i)
            {
                auto button = New<Editable::Button>();
                button->SetBounds(Rect(20 + 90 * i, 40, 100 + 90 * i, 120));
                button->SetParent(page);
                page->AddChild(button);
                button->SetProperty(Property::Value, Value(1.0), ChangeSource::User);
            }
            const std::string path = PathOf("palette.plt");
            EXPECT_TRUE(SaveProjectFile(path));
            CloseProject();

            Value file = Xli::Json::Parse(VantelTest::ReadText(path));
            Value buttons = file["root"]["children"][0]["children"][0]["children"];
            for (size_t i = 0; i < indexes.size(); ++i)
                buttons[int(i)]["properties"].Set(std::to_string(Property::Color), indexes[i]);
            file.Set("palette", palette);
            VantelTest::WriteText(path, Xli::Json::Write(file));
            return path;
        }
    };

    TEST_F(PaletteFrames, ColoursAreClampedWhereDrawnAndKeptAsRead)
    {
        Value palette = Xli::Json::Parse("[[1.0, 0.0, 0.0, 1.0], [1.5, \"0.5\", -0.25, 1.0], [0.0, 0.0, 1.0, 1.0]]");
        struct Case
        {
            const char* what;
            Value index;
            int red, green, blue; // 0 below 40, 1 between, 2 above 200
        };
        const std::vector<Case> cases = {
            {"colour 0", Value(0), 2, 0, 0},
            {"beyond 0..1 and numeric text", Value(1), 2, 1, 0},
            {"an index that cannot be read", Value("red"), 2, 0, 0},
            {"an index that is an array", Value::MakeArray(), 2, 0, 0},
            {"colour 2", Value(2), 0, 0, 2},
        };
        std::vector<Value> indexes;
        for (const Case& c : cases)
            indexes.push_back(c.index);
        const std::string path = SaveButtons(indexes, palette);
        OpenFile(path);
        UserConfig::Instance()->glow = false;

        const gpu::Image shot = Frame("palette_frame.png");
        auto level = [](int v) { return v < 40 ? 0 : v > 200 ? 2 : 1; };
        for (size_t i = 0; i < cases.size(); ++i)
        {
            const uint8_t* p = shot.pixel(int(60 + 90 * i), 80);
            EXPECT_EQ(level(p[0]), cases[i].red) << cases[i].what << ": " << int(p[0]);
            EXPECT_EQ(level(p[1]), cases[i].green) << cases[i].what << ": " << int(p[1]);
            EXPECT_EQ(level(p[2]), cases[i].blue) << cases[i].what << ": " << int(p[2]);
        }

        // Saved again, the palette holds what the file held, as numbers.
        ASSERT_TRUE(SaveProjectFile(path));
        const Value saved = Xli::Json::Parse(VantelTest::ReadText(path))["palette"];
        EXPECT_EQ(Xli::Json::Write(saved), "[[1.0, 0.0, 0.0, 1.0], [1.5, 0.5, -0.25, 1.0], [0.0, 0.0, 1.0, 1.0]]\n");
    }
}

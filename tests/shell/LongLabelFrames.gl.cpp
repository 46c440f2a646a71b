// A label holding 10 MB of text, loaded from its project file and drawn by
// the desktop front end's frame routine on the headless device: each frame
// draws only the glyphs the label's rectangle shows (about as many as a short
// caption needs), and a change of the text (another long one of the same
// length and the same ends, then a short one over OSC) is drawn from the
// next frame on.

#include "tests/shell/GlFramesSupport.h"

#include "controls/Label.h"
#include "messaging/Osc.h"
#include "shell/FramePacer.h"
#include "shell/FrameSubmit.h"
#include "shell/SceneRenderer.h"

namespace
{
    using namespace Vantel;

    constexpr size_t LongText = 10u << 20;

    // Ten megabytes of one sentence; `middle` replaces the bytes at the centre.
    std::string LongCaption(const std::string& middle)
    {
        std::string text;
        text.reserve(LongText + 64);
        while (text.size() < LongText)
            text += "the quick brown fox jumps over the lazy dog ";
        text.replace(text.size() / 2 - middle.size() / 2, middle.size(), middle);
        return text;
    }

    class LongLabelFrames : public VantelTest::GlFramesAt<480, 270>
    {
    protected:
        void SetUp() override
        {
            GlFramesAt::SetUp();
            device->trace().setEnabled(true);
        }

        void TearDown() override
        {
            Osc::Get(0)->Connect({});
            GlFramesAt::TearDown();
        }

        // A project file with one label at (40, 40)-(440, 120) answering /title.
        std::string SaveLabelProject(const std::string& name, const std::string& text)
        {
            StartNewProject();
            WorkSpace* page = Manager()->GetPage(0);
            auto label = New<Editable::Label>();
            label->SetBounds(Rect(40, 40, 440, 120));
            label->SetParent(page);
            page->AddChild(label);
            label->SetProperty(Property::OscAddress, Xli::Value("/title"), ChangeSource::User);
            label->SetProperty(Property::Value, Xli::Value(text), ChangeSource::User);
            const std::string path = PathOf(name);
            EXPECT_TRUE(SaveProjectFile(path));
            CloseProject();
            return path;
        }

        struct Drawn
        {
            gpu::Image image;
            int64_t vertices = 0;
        };

        Drawn Frame(const std::string& artifact)
        {
            device->trace().clear();
            Submit(1.0);
            Drawn drawn;
            for (const auto& e : device->trace().events("draw"))
                drawn.vertices += e.values.at(2);
            drawn.image = ReadBack(artifact);
            return drawn;
        }

        // Pixels inside the label that differ between two frames.
        static int DifferInLabel(const gpu::Image& a, const gpu::Image& b)
        {
            int n = 0;
            for (int y = 45; y < 115; ++y)
                for (int x = 45; x < 435; ++x)
                    n += std::abs(int(a.pixel(x, y)[1]) - int(b.pixel(x, y)[1])) > 32;
            return n;
        }
    };

    TEST_F(LongLabelFrames, OnlyTheVisibleGlyphsAreDrawnAndChangesShowAtOnce)
    {
        const std::string shortProject = SaveLabelProject("short.plt", "the quick brown fox jumps over");
        const std::string longProject = SaveLabelProject("long.plt", LongCaption("LONG"));
        const std::string otherProject = SaveLabelProject("other.plt", LongCaption("WWWWWWWWWWWWWW"));

        StartUp();
        CommandLine({shortProject});
        app.frame.splashStart = -100.0; // past the splash
        Frame("long_label_short_first.png");
        const Drawn shortCaption = Frame("long_label_short.png");

        ASSERT_TRUE(commands.LoadProjectFile(longProject, true));
        Frame("long_label_first.png");
        const Drawn first = Frame("long_label.png");
        const Drawn again = Frame("long_label_again.png");
        EXPECT_EQ(again.vertices, first.vertices) << "the same text draws the same glyphs in every frame";
        EXPECT_EQ(DifferInLabel(first.image, again.image), 0);
        // What the rectangle shows: a row of glyphs, as many as a caption.
        EXPECT_LT(first.vertices, shortCaption.vertices + 6 * 100);
        EXPECT_GT(DifferInLabel(first.image, shortCaption.image), 50) << "the long text is drawn";

        // A text of the same length and the same ends, another middle.
        ASSERT_TRUE(commands.LoadProjectFile(otherProject, true));
        const Drawn other = Frame("long_label_other.png");
        EXPECT_GT(DifferInLabel(first.image, other.image), 50) << "the new middle is drawn";

        // A short text over OSC replaces it in the next frame.
        const std::string datagram = std::string("/title\0\0,s\0\0Short\0\0\0", 20);
        Osc::Get(0)->EnqueuePacket(datagram.data(), datagram.size());
        const Drawn replaced = Frame("long_label_replaced.png");
        auto* label = dynamic_cast<Editable::Label*>(Manager()->GetPage(0)->GetChildren().front().Get());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetProperty(Property::Value).ToString(), "Short");
        EXPECT_GT(DifferInLabel(other.image, replaced.image), 50);
        EXPECT_LT(replaced.vertices, first.vertices);
    }
}

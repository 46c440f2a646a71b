// A piano of a loaded project as the frame draws it: every key a bordered
// button, so white keys stand apart, neighbouring black keys show their
// edges over the white keys, and a pressed key lights while the others stay.

#include "tests/shell/GlFramesSupport.h"

#include "controls/Piano.h"

namespace
{
    using namespace Vantel;

    class PianoFrames : public VantelTest::GlFramesTest
    {
    protected:
        // A seven-key piano over (20, 20)-(440, 220): white keys 60 wide,
        // black keys 60 wide and 133 high, centred on the white keys' edges.
        void OpenPiano()
        {
            StartNewProject();
            WorkSpace* page = Manager()->GetPage(0);
            auto piano = New<Editable::Piano>();
            piano->SetParent(page);
            page->AddChild(piano);
            piano->SetBounds(Rect(20, 20, 440, 220));
            const std::string path = PathOf("piano.plt");
            ASSERT_TRUE(SaveProjectFile(path));
            CloseProject();
            EXPECT_FALSE(UserConfig::Instance()->unsaved) << "a piano let go is no change to save";
            OpenFile(path);
            UserConfig::Instance()->glow = false;
        }

        static int Grey(const gpu::Image& image, int x, int y)
        {
            const uint8_t* p = image.pixel(x, y);
            return (p[0] + p[1] + p[2]) / 3;
        }
    };

    TEST_F(PianoFrames, KeysAreBorderedAndAPressedKeyLights)
    {
        OpenPiano();
        const gpu::Image shot = Frame("piano_frame.png");
        EXPECT_FALSE(UserConfig::Instance()->unsaved) << "a loaded piano is unchanged";
        // Along the bottom, below the black keys: each white key's body
        // (dim while unlit) and the bright borders where two keys meet.
        for (int key = 0; key < 7; ++key)
        {
            const int body = Grey(shot, 20 + 60 * key + 30, 200);
            EXPECT_LT(body, 100) << "white key " << key << " body";
            if (key > 0)
            {
                EXPECT_GT(Grey(shot, 20 + 60 * key, 200), body + 60) << "edge before white key " << key;
            }
        }
        // C# (50-110) and D# (110-170) meet at x 110: two borders between two
        // dim bodies; the black keys cover the white keys' edge beneath them.
        const int cSharp = Grey(shot, 80, 90), dSharp = Grey(shot, 140, 90);
        EXPECT_LT(cSharp, 60);
        EXPECT_LT(dSharp, 60);
        EXPECT_GT(Grey(shot, 109, 90), cSharp + 30);
        EXPECT_GT(Grey(shot, 110, 90), dSharp + 30);
        EXPECT_LT(Grey(shot, 80, 60), 60) << "the white edge at x 80 is under C#";

        // E (140-200) pressed in play mode: its body lights, D's does not.
        GetHandler()->OnTouchDown(window.Get(), 1, 0, 170, 200);
        Frame("piano_frame_pressing.png"); // the frame that takes the touch
        const gpu::Image pressed = Frame("piano_frame_pressed.png");
        EXPECT_GT(Grey(pressed, 170, 200), Grey(shot, 170, 200) + 100) << "the pressed key";
        EXPECT_NEAR(Grey(pressed, 110, 200), Grey(shot, 110, 200), 2) << "the key beside it";
        GetHandler()->OnTouchUp(window.Get(), 1, 0, 170, 200);
        Frame("piano_frame_released.png");
    }
}

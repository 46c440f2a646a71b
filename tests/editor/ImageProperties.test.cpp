// The image widget's picture chosen the way a user chooses it: in edit mode,
// with the image selected, a tap on the "+" of the FILE row in the property
// panel opens "Open Image", and the chosen file is shown under a fresh key,
// as one undo step that brings the earlier picture back.

#include "tests/editor/PropertyPanelSupport.h"
#include "tests/editor/PanelSupport.h"

#include "controls/Image.h"
#include "editor/FileField.h"
#include "editor/SelectionSettingsController.h"
#include "editor/WidgetProperties.h"
#include "kit/Bitmap.h"
#include "kit/File.h"
#include "render/SharedAssets.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Vantel;
    using Editable::Image;

    class ImageProperties : public EditorTest::PropertyPanelTest
    {
    protected:
        void TearDown() override
        {
            PropertyPanelTest::TearDown();
            SharedTextures().Clear();
        }

        // A w x h picture file in the test's folder.
        std::string Picture(const char* name, int w, int h)
        {
            const std::string path = PathOf(name);
            Xli::File::WriteAllBytes(path, Xli::Png::Encode(Xli::Bitmap(w, h, Xli::BitmapFormat::RGB8)));
            return path;
        }

        static int PictureWidth(const Image& image)
        {
            return image.HasPicture() ? image.GetPicture()->GetTexture().GetWidth() : 0;
        }
    };
}

TEST_F(ImageProperties, APictureChosenThroughThePlusOfFileIsShown)
{
    const std::string first = Picture("first.png", 20, 10);
    const std::string chosen = Picture("chosen.png", 40, 30);
    auto image = New<Image>();
    image->SetBounds(Rect(100, 100, 300, 250));
    image->SetProperty(Image::File, Xli::Value(first), ChangeSource::Local);
    image->SetParent(&Page());
    Page().AddChild(image);
    ASSERT_EQ(PictureWidth(*image), 20);

    Page().SetSelection({image});
    Frame(now + 1.0);
    ASSERT_NE(Panel().GetController(), nullptr);
    auto* field = dynamic_cast<FileField*>(Panel().GetController()->FindControl(Image::File));
    ASSERT_NE(field, nullptr) << "the FILE row is a file field";
    EXPECT_EQ(field->GetDisplayName(), "first.png");

    ui_.QueueDialog(ScriptedPlatformUi::DialogKind::Open, chosen);
    const Rect plus = field->GetScreenRect();
    Tap(plus.x1 - FileField::ButtonWidth / 2, (plus.y0 + plus.y1) / 2);
    Step();
    Frame(now + 1.0);

    ASSERT_EQ(ui_.Dialogs().size(), 1u);
    EXPECT_EQ(ui_.Dialogs()[0].Options.Title, "Open Image");
    EXPECT_EQ(ui_.Dialogs()[0].Options.Filters.size(), 4u);
    EXPECT_EQ(PictureWidth(*image), 40) << "the chosen picture is shown";
    const Xli::String key = image->GetProperty(Image::File).GetString();
    EXPECT_EQ(key.size(), 36 + 1 + chosen.size()) << key;
    EXPECT_EQ(key.substr(37), chosen) << "a fresh UUID, \"|\" and the path";
    EXPECT_EQ(SharedTextures().Find(key), image->GetPicture());
    EXPECT_EQ(Page().GetUndoHistory().GetUndoCount(), 1);

    Page().Undo();
    Frame(now + 1.0);
    EXPECT_EQ(PictureWidth(*image), 20) << "undo shows the first picture again";
    EXPECT_TRUE(ui_.Unexpected().empty());
}

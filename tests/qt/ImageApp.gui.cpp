// The image widget in the running application under Xvfb, driven with
// xdotool: in edit mode a click selects the image, the "+" of its FILE row in
// the property panel opens the desktop's "Open Image" dialog, and the picture
// typed there is drawn over the widget's rectangle.

#include "controls/Image.h"
#include "core/UserConfig.h"
#include "editor/ClassTable.h"
#include "kit/Bitmap.h"
#include "kit/File.h"
#include "render/Projection.h"
#include "tests/qt/AppProcessSupport.h"
#include "widgets/ProjectFile.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Vantel;
using GuiTest::WaitFor;
namespace fs = std::filesystem;

namespace
{
    // Where the image lies on the page (page units are window pixels here).
    const QRect ImageRect(100, 100, 200, 150);

    class ImageApp : public GuiTest::AppProcessTest
    {
    protected:
        void SetUp() override
        {
            AppProcessTest::SetUp();
            if (IsSkipped() || HasFatalFailure())
                return;
            // A plain blue picture to choose, and a project whose image shows
            // a file that is not there (the red failure text).
            Xli::Bitmap blue(16, 16, Xli::BitmapFormat::RGB8);
            for (int i = 0; i < 16 * 16; ++i)
                blue.GetData()[i * 3 + 2] = 255;
            picture_ = root_ / "blue.png";
            Xli::File::WriteAllBytes(picture_.string(), Xli::Png::Encode(blue));

            project_ = root_ / "image.plt";
            GuiTest::PrepareProjectMaking();
            ASSERT_TRUE(NewProject());
            WorkSpace* page = Project::GetCurrent()->GetRoot()->GetWorkSpaceManager()->GetPage(0);
            auto image = New<Editable::Image>();
            image->SetBounds(Rect(float(ImageRect.left()), float(ImageRect.top()),
                                  float(ImageRect.left() + ImageRect.width()),
                                  float(ImageRect.top() + ImageRect.height())));
            image->SetProperty(Editable::Image::File, Xli::Value((root_ / "missing.png").string()), ChangeSource::Local);
            image->SetParent(page);
            page->AddChild(image);
            ASSERT_TRUE(SaveProjectFile(project_.string()));
            CloseProject();
        }

        // The "+" of the FILE row: the property panel (400 wide) docks 10 from
        // the top-right corner; the row's file field ends 18 from the right
        // edge, between 105 and 135 from the top, its button the last 30.
        static QPoint FilePlus(const QRect& surface) { return {surface.width() - 18 - 15, 120}; }

        static bool Blue(const QImage& image, QPoint p)
        {
            const QRgb c = image.pixel(p);
            return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60;
        }

        fs::path picture_, project_;
    };

    TEST_F(ImageApp, APictureChosenThroughThePlusInThePropertyPanelIsDrawn)
    {
        Instance app = Start("image", project_);
        const QPoint middle = ImageRect.center();
        ASSERT_TRUE(Focus(app));
        ASSERT_TRUE(XDo({"key", "Tab"})); // edit mode
        ASSERT_FALSE(WaitForPicture(app, "qt-image-edit.png", [](const QImage& image) {
                         return qGray(image.pixel(5, image.height() - 10)) > 15; // the grid curtain is down
                     }).isNull());
        ASSERT_TRUE(ClickAt(app, middle)); // select the image
        const QRect surface = WindowGeometry(app.window);
        const QPoint panel(surface.width() - 30, 30);
        ASSERT_FALSE(WaitForPicture(app, "qt-image-selected.png", [&](const QImage& image) {
                         return image.pixel(panel) != image.pixel(surface.width() / 2, 5); // the panel is drawn
                     }).isNull());
        ASSERT_FALSE(Blue(Screenshot(app, "qt-image-before.png"), middle));

        ASSERT_TRUE(ClickAt(app, FilePlus(surface)));
        QString dialog;
        ASSERT_TRUE(WaitFor(
            [&] {
                dialog = FindWindow("Open Image");
                return !dialog.isEmpty();
            },
            20000))
            << "the FILE row's dialog";
        ASSERT_TRUE(XDo({"windowfocus", "--sync", dialog}));
        GuiTest::Pump(300);
        ASSERT_TRUE(XDo({"key", "ctrl+a"}));
        ASSERT_TRUE(XDo({"type", "--delay", "20", QString::fromStdString(picture_.string())}));
        ASSERT_TRUE(XDo({"key", "Return"}));
        ASSERT_TRUE(WaitFor([&] { return FindWindow("Open Image").isEmpty(); }, 20000));

        const QImage shot = WaitForPicture(app, "qt-image-chosen.png",
                                           [&](const QImage& image) { return Blue(image, middle); });
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(Blue(shot, middle)) << "the chosen picture fills the image";
        EXPECT_TRUE(Blue(shot, ImageRect.topLeft() + QPoint(20, 20)));
        EXPECT_FALSE(Blue(shot, ImageRect.topLeft() - QPoint(20, 20))) << "and nothing outside it";
    }
}

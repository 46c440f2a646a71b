// The palette editor in the running application under Xvfb, driven with
// xdotool: in edit mode a click on the palette panel opens the editor, IMPORT
// opens the desktop's file dialog, a typed .pal path replaces the project's
// colours (saved with Ctrl+S); the panel's button takes the window to full
// screen and back.

#include "core/UserConfig.h"
#include "kit/Json.h"
#include "render/Projection.h"
#include "tests/qt/AppProcessSupport.h"
#include "editor/ClassTable.h"
#include "widgets/ProjectFile.h"

#include <QScreen>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Vantel;
using GuiTest::Pump;
using GuiTest::WaitFor;
namespace fs = std::filesystem;

namespace
{
    std::string ReadText(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    class PaletteEditorApp : public GuiTest::AppProcessTest
    {
    protected:
        void SetUp() override
        {
            AppProcessTest::SetUp();
            if (IsSkipped() || HasFatalFailure())
                return;
            project_ = root_ / "colours.plt";
            GuiTest::PrepareProjectMaking();
            ASSERT_TRUE(NewProject());
            ASSERT_TRUE(SaveProjectFile(project_.string()));
            CloseProject();
        }

        // Where things sit in the surface, which is laid out in its own
        // size: the palette panel (144 x 104) 10 from the bottom-right corner,
        // its button on the left, the picture on the right; the editor (74
        // wide, 458 high once settled) centred at the right edge.
        static QPoint FullScreenButton(const QRect& s) { return {s.width() - 154 + 35, s.height() - 114 + 35}; }
        static QPoint Picture(const QRect& s) { return {s.width() - 154 + 107, s.height() - 114 + 35}; }
        static QPoint ImportButton(const QRect& s)
        {
            const int top = s.height() / 2 + 5 - (458 + 10) / 2;
            return {s.width() - 84 + 42, top + 21};
        }

        // Palette colour 0, in which the panel's picture and the first swatch are framed.
        static bool Orange(const QImage& image, QPoint p)
        {
            const QRgb c = image.pixel(p);
            return qRed(c) > 200 && qGreen(c) > 60 && qGreen(c) < 180 && qBlue(c) < 80;
        }
        // Near the point (a frame is 2 px wide).
        static bool OrangeNear(const QImage& image, QPoint p)
        {
            for (int dx = -2; dx <= 2; ++dx)
                if (image.rect().contains(p + QPoint(dx, 0)) && Orange(image, p + QPoint(dx, 0)))
                    return true;
            return false;
        }

        // Tab, then until the palette panel is drawn.
        bool EditMode(const Instance& app, const std::string& shot)
        {
            if (!Focus(app) || !XDo({"key", "Tab"}))
                return false;
            const QRect s = WindowGeometry(app.window);
            const QPoint frame(s.width() - 84, s.height() - 114 + 35);
            const QImage image = WaitForPicture(app, shot, [&](const QImage& i) { return OrangeNear(i, frame); });
            return !image.isNull() && OrangeNear(image, frame);
        }

        // A click on the panel's picture, then until the column is drawn.
        bool OpenEditor(const Instance& app, const QRect& s)
        {
            if (!ClickAt(app, Picture(s)))
                return false;
            const QPoint swatch(s.width() - 79, ImportButton(s).y() - 21 + 69 + 32);
            const QImage shot = WaitForPicture(app, "qt-palette-editor-open.png",
                                               [&](const QImage& i) { return OrangeNear(i, swatch); });
            return !shot.isNull() && OrangeNear(shot, swatch);
        }

        // The application's main window: the larger of its two windows.
        static QString MainWindow(const Instance& app)
        {
            QProcess search;
            search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(app.process->processId())});
            search.waitForFinished(5000);
            QString best;
            int tallest = 0;
            for (const QString& id : QString::fromUtf8(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
                if (const int h = WindowGeometry(id.trimmed()).height(); h > tallest)
                {
                    tallest = h;
                    best = id.trimmed();
                }
            return best;
        }

        fs::path project_;
    };

    TEST_F(PaletteEditorApp, ImportThroughTheDialogReplacesTheProjectsColours)
    {
        const fs::path pal = root_ / "two.pal";
        std::ofstream(pal) << "[[0.0, 0.0, 1.0, 1.0], [0.0, 1.0, 0.0, 1.0]]\n";
        Instance app = Start("import", project_);
        ASSERT_TRUE(EditMode(app, "qt-palette-edit-mode.png"));
        const QRect surface = WindowGeometry(app.window);
        ASSERT_TRUE(OpenEditor(app, surface)) << "the column is drawn at the right edge";
        ASSERT_TRUE(ClickAt(app, ImportButton(surface)));

        QString dialog;
        ASSERT_TRUE(WaitFor(
            [&] {
                dialog = FindWindow("Import palette");
                return !dialog.isEmpty();
            },
            10000));
        ASSERT_TRUE(XDo({"windowfocus", "--sync", dialog}));
        Pump(300);
        ASSERT_TRUE(XDo({"key", "ctrl+a"}));
        ASSERT_TRUE(XDo({"type", "--delay", "20", QString::fromStdString(pal.string())}));
        ASSERT_TRUE(XDo({"key", "Return"}));
        ASSERT_TRUE(WaitFor([&] { return FindWindow("Import palette").isEmpty(); }, 10000));

        ASSERT_TRUE(Focus(app));
        ASSERT_TRUE(XDo({"key", "ctrl+s"}));
        Xli::Value colours;
        ASSERT_TRUE(WaitFor(
            [&] {
                const std::string text = ReadText(project_);
                if (text.find("[0.0, 1.0, 0.0, 1.0]") == std::string::npos)
                    return false;
                colours = Xli::Json::Parse(text).Get("palette");
                return true;
            },
            10000))
            << "the project was saved with the imported colours";
        ASSERT_EQ(colours.Count(), 2);
        EXPECT_EQ(colours[0][2].ToDouble(), 1.0);
        EXPECT_EQ(colours[1][1].ToDouble(), 1.0);
        Screenshot(app, "qt-palette-imported.png");
    }

    TEST_F(PaletteEditorApp, TheButtonTakesTheWindowToFullScreenAndBack)
    {
        Instance app = Start("fullscreen", project_);
        // The window starts as large as the screen: made smaller first, so
        // that full screen shows.
        const QString main = MainWindow(app);
        ASSERT_FALSE(main.isEmpty());
        ASSERT_TRUE(XDo({"windowsize", "--sync", main, "1200", "800"}));
        ASSERT_TRUE(WaitFor([&] { return WindowGeometry(app.window).width() == 1200; }, 10000));
        ASSERT_TRUE(EditMode(app, "qt-palette-window.png"));
        const QRect normal = WindowGeometry(app.window);
        const QSize screen = QGuiApplication::primaryScreen()->size();

        ASSERT_TRUE(ClickAt(app, FullScreenButton(normal)));
        QRect full;
        ASSERT_TRUE(WaitFor(
            [&] {
                full = WindowGeometry(app.window);
                return full.width() == screen.width();
            },
            10000))
            << "the surface spans the screen";
        const QPoint frame(full.width() - 84, full.height() - 114 + 35);
        const QImage shot = WaitForPicture(app, "qt-palette-fullscreen.png",
                                           [&](const QImage& i) { return OrangeNear(i, frame); });
        ASSERT_TRUE(!shot.isNull() && OrangeNear(shot, frame)) << "the panels are laid out for the screen";

        ASSERT_TRUE(ClickAt(app, FullScreenButton(full)));
        ASSERT_TRUE(WaitFor([&] { return WindowGeometry(app.window).width() == normal.width(); }, 10000))
            << "back to the window it was";
    }
}

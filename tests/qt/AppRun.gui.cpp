// The desktop application as a user meets it, under Xvfb: started on a
// project file it draws the project; a click on a button sends its OSC
// message; quitting with unsaved changes and answering Cancel keeps it
// running; a button copied in one running instance is pasted into another.
// Each instance gets its own data folder (config.cfg, recent documents).

#include "controls/Button.h"
#include "editor/ClassTable.h"
#include "core/ClassRegistry.h"
#include "core/UserConfig.h"
#include "kit/File.h"
#include "kit/Json.h"
#include "render/Projection.h"
#include "tests/qt/AppProcessSupport.h"
#include "widgets/Project.h"
#include "widgets/ProjectFile.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QImage>
#include <QProcess>
#include <QRect>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>

using namespace Vantel;
using GuiTest::FreePort;
using GuiTest::StartOscDump;
using GuiTest::Pump;
using GuiTest::WaitFor;
namespace fs = std::filesystem;

namespace
{
    // Where the demo button sits, in layout units (the UI scale is 1).
    const QRect ButtonRect(200, 150, 200, 120);
    const char* ButtonAddress = "/gui/button";

    std::string ReadText(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The project files the tests use, made with the application's own
    // classes: one with a button, one empty, one with a lit button.
    void WriteProjects(const fs::path& withButton, const fs::path& empty, const fs::path& litButton)
    {
        GuiTest::PrepareProjectMaking();
        UserConfig::Instance()->confirm_quit = false;

        ASSERT_TRUE(NewProject());
        ASSERT_TRUE(SaveProjectFile(empty.string()));

        ASSERT_TRUE(NewProject());
        WorkSpace* page = WorkSpaceManager::Instance()->GetPage(0);
        ASSERT_NE(page, nullptr);
        Shared<Editable::Button> button(new Editable::Button, Adopt);
        button->SetBounds(Rect::FromPositionSize({float(ButtonRect.x()), float(ButtonRect.y())},
                                                 {float(ButtonRect.width()), float(ButtonRect.height())}));
        button->SetProperty(Property::OscAddress, Xli::Value(ButtonAddress), ChangeSource::Local);
        page->AddChild(button);
        ASSERT_TRUE(SaveProjectFile(withButton.string()));
        button->SetProperty(Property::Value, Xli::Value(1.0), ChangeSource::Local);
        ASSERT_TRUE(SaveProjectFile(litButton.string()));
        CloseProject();
        std::error_code ec;
        fs::copy_file(withButton, fs::path(VANTEL_ARTIFACTS_DIR) / "qt-button.plt",
                      fs::copy_options::overwrite_existing, ec);
    }

    // Every node of the type in a project file's tree.
    void FindNodes(const Xli::Value& node, int type, std::vector<Xli::Value>& found)
    {
        if (!node.IsObject())
            return;
        if (node.Get("type").IsNumber() && node.Get("type").ToInt() == type)
            found.push_back(node);
        for (const char* key : {"root", "children"})
        {
            const Xli::Value child = node.Get(key);
            if (child.IsObject())
                FindNodes(child, type, found);
            else if (child.IsArray())
                for (const Xli::Value& item : child.Items())
                    FindNodes(item, type, found);
        }
    }

    // The bounding box of the pixels brighter than the threshold, from row top on.
    QRect BrightBox(const QImage& image, int top, int threshold = 40)
    {
        QRect box;
        for (int y = top; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) > threshold)
                    box = box.united(QRect(x, y, 1, 1));
        return box;
    }

    class AppRun : public GuiTest::AppProcessTest
    {
    protected:
        void SetUp() override
        {
            AppProcessTest::SetUp();
            if (IsSkipped() || HasFatalFailure())
                return;
            buttonProject_ = root_ / "button.plt";
            emptyProject_ = root_ / "empty.plt";
            litProject_ = root_ / "lit.plt";
            WriteProjects(buttonProject_, emptyProject_, litProject_);
        }

        // Presses Tab and waits until edit mode's grid curtain has reached the
        // bottom of the surface: a busy machine may take longer than a fixed pause.
        bool EnterEditMode(const Instance& instance, const std::string& name)
        {
            if (!XDo({"key", "Tab"}))
                return false;
            const QImage shot = WaitForPicture(
                instance, name, [](const QImage& image) { return qGray(image.pixel(5, image.height() - 10)) > 15; });
            return !shot.isNull() && qGray(shot.pixel(5, shot.height() - 10)) > 15;
        }

        static bool LooksLikeTheButton(const QRect& box)
        {
            return std::abs(box.width() - ButtonRect.width()) <= 4 && std::abs(box.height() - ButtonRect.height()) <= 4;
        }

        // Where the button was drawn in the window, found in a screenshot.
        QRect FindButton(const Instance& instance, const std::string& name)
        {
            const QImage shot = WaitForPicture(
                instance, name, [](const QImage& image) { return LooksLikeTheButton(BrightBox(image, 0)); });
            EXPECT_FALSE(shot.isNull());
            return shot.isNull() ? QRect() : BrightBox(shot, 0);
        }

        fs::path buttonProject_, emptyProject_, litProject_;
    };

    TEST_F(AppRun, StartsOnTheGivenProjectAndDrawsIt)
    {
        Instance app = Start("draw", buttonProject_);
        ASSERT_EQ(app.process->state(), QProcess::Running);
        const QImage shot = WaitForPicture(app, "qt-app-project.png",
                                           [](const QImage& image) { return LooksLikeTheButton(BrightBox(image, 0)); });
        ASSERT_FALSE(shot.isNull());
        const QRect box = BrightBox(shot, 0);
        // Only the button is drawn on the black surface, at its size.
        ASSERT_FALSE(box.isEmpty());
        EXPECT_NEAR(box.width(), ButtonRect.width(), 4);
        EXPECT_NEAR(box.height(), ButtonRect.height(), 4);
        EXPECT_NEAR(box.left(), ButtonRect.left(), 4);
        EXPECT_NEAR(box.top(), ButtonRect.top(), 4);
        // Outside the button the surface is black.
        EXPECT_LT(qGray(shot.pixel(box.right() + 40, box.bottom() + 40)), 10);
    }

    // A file opened from the desktop while the application runs on the same
    // settings opens in it: the second start hands it over and ends at once.
    TEST_F(AppRun, AFileOpenedWhileRunningOpensInTheRunningApplication)
    {
        Instance first = Start("single", emptyProject_);
        ASSERT_EQ(first.process->state(), QProcess::Running);
        EXPECT_EQ(RunToEnd("single", buttonProject_), 0);
        EXPECT_FALSE(FindButton(first, "qt-app-single.png").isEmpty()) << "the file opened in the running application";
        EXPECT_EQ(first.process->state(), QProcess::Running);
    }

    TEST_F(AppRun, ALitButtonHasAHaloOnlyWhileGlowIsOnInTheSettings)
    {
        for (const bool glow : {true, false})
        {
            const std::string name = glow ? "qt-app-glow-on.png" : "qt-app-glow-off.png";
            glowSetting = glow;
            Instance app = Start(glow ? "glow-on" : "glow-off", litProject_);
            // The lit body is bright orange; the halo lies over the black just outside.
            const QPoint body = ButtonRect.center();
            const QPoint above(body.x(), ButtonRect.top() - 6);
            const QPoint beside(ButtonRect.right() + 7, body.y());
            const QImage shot = WaitForPicture(app, name,
                                               [&](const QImage& image) { return qRed(image.pixel(body)) > 200; });
            ASSERT_FALSE(shot.isNull());
            ASSERT_GT(qRed(shot.pixel(body)), 200) << "glow " << glow;
            if (glow)
            {
                EXPECT_GT(qRed(shot.pixel(above)), 10);
                EXPECT_GT(qRed(shot.pixel(beside)), 10);
            }
            else
            {
                EXPECT_LT(qRed(shot.pixel(above)), 3);
                EXPECT_LT(qRed(shot.pixel(beside)), 3);
            }
            EXPECT_LT(qGray(shot.pixel(ButtonRect.right() + 100, ButtonRect.bottom() + 100)), 3);
            app.process->kill();
            app.process->waitForFinished(5000);
        }
    }

    TEST_F(AppRun, EmptyProjectShowsTheHintCentred)
    {
        Instance app = Start("hint", emptyProject_);
        const QImage shot = WaitForPicture(app, "qt-app-empty.png", [](const QImage& image) {
            const QRect text = BrightBox(image, 0, 128);
            // The splash is wide and centred too, but not one line high.
            return std::abs(text.center().x() - image.width() / 2) <= 6 && text.width() > 300 && text.height() < 60;
        });
        ASSERT_FALSE(shot.isNull());
        const QRect text = BrightBox(shot, 0, 128);
        ASSERT_FALSE(text.isEmpty());
        // One line of white text across the middle of the surface.
        EXPECT_NEAR(text.center().x(), shot.width() / 2, 6);
        EXPECT_NEAR(text.center().y(), shot.height() / 2, 6);
        EXPECT_LT(text.height(), 60);
        EXPECT_GT(text.width(), 300);
    }

    TEST_F(AppRun, ClickOnAButtonSendsItsOscMessage)
    {
        const int port = FreePort();
        QProcess dump;
        ASSERT_TRUE(StartOscDump(dump, port));

        Instance app = Start("click", buttonProject_, port, FreePort());
        const QRect button = FindButton(app, "qt-app-click.png");
        ASSERT_FALSE(button.isEmpty());
        ASSERT_TRUE(Focus(app));
        // Frames stop while a dialog is open and start again after it.
        ASSERT_TRUE(XDo({"key", "ctrl+o"}));
        ASSERT_TRUE(WaitFor([&] { return !FindWindow("Open Project").isEmpty(); }, 10000));
        ASSERT_TRUE(XDo({"windowfocus", "--sync", FindWindow("Open Project")}));
        ASSERT_TRUE(XDo({"key", "Escape"}));
        ASSERT_TRUE(WaitFor([&] { return FindWindow("Open Project").isEmpty(); }, 10000));
        ASSERT_TRUE(Focus(app));
        ASSERT_TRUE(ClickAt(app, button.center()));

        QByteArray output;
        const bool received = WaitFor(
            [&] {
                output += dump.readAll();
                return output.contains(ButtonAddress);
            },
            10000);
        dump.kill();
        dump.waitForFinished(2000);
        EXPECT_TRUE(received) << output.constData();
    }

    TEST_F(AppRun, QuittingWithUnsavedChangesAndCancelKeepsRunning)
    {
        Instance app = Start("quit", buttonProject_);
        const QRect button = FindButton(app, "qt-app-quit.png");
        ASSERT_FALSE(button.isEmpty());
        ASSERT_TRUE(Focus(app));
        // Playing the button changes its value: the project has unsaved changes.
        ASSERT_TRUE(ClickAt(app, button.center()));
        Pump(300);
        ASSERT_TRUE(XDo({"key", "ctrl+q"}));

        QString box;
        ASSERT_TRUE(WaitFor(
            [&] {
                box = FindWindow("Save before exit");
                return !box.isEmpty();
            },
            10000));
        ASSERT_TRUE(XDo({"windowfocus", "--sync", box}));
        Pump(200);
        // Escape answers Cancel.
        ASSERT_TRUE(XDo({"key", "Escape"}));
        Pump(1500);
        EXPECT_EQ(app.process->state(), QProcess::Running);
        QProcess search;
        search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(app.process->processId())});
        search.waitForFinished(5000);
        EXPECT_TRUE(search.readAllStandardOutput().contains(app.window.toUtf8()));
    }

    TEST_F(AppRun, EscapeWithNothingUnsavedEndsAndWritesTheSettings)
    {
        Instance app = Start("clean", buttonProject_);
        const fs::path config = root_ / "clean" / ApplicationFolderName / "config.cfg";
        fs::remove(config);
        ASSERT_TRUE(Focus(app));
        // Escape asks the window to close, through the frame routine.
        ASSERT_TRUE(XDo({"key", "Escape"}));
        ASSERT_TRUE(WaitFor([&] { return app.process->state() == QProcess::NotRunning; }, 20000));
        EXPECT_EQ(app.process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.process->exitCode(), 0);
        // The shutdown wrote the settings, naming the project that was open.
        const std::string text = ReadText(config);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(Xli::Json::Parse(text).Get("project_filename").ToString(), buttonProject_.string());
    }

    TEST_F(AppRun, ButtonCopiedInOneInstanceIsPastedIntoAnother)
    {
        Instance source = Start("source", buttonProject_);
        const QRect button = FindButton(source, "qt-app-copy-source.png");
        ASSERT_FALSE(button.isEmpty());
        ASSERT_TRUE(Focus(source));
        ASSERT_TRUE(EnterEditMode(source, "qt-app-copy-source-edit.png"));
        ASSERT_TRUE(ClickAt(source, button.center())); // select the button
        // The click is handled by a frame, the copy shortcut at once: copy
        // once the selection shows (its outline turns white).
        const QPoint edge(button.center().x(), button.top());
        const QImage selected = WaitForPicture(source, "qt-app-copy-source-selected.png", [&](const QImage& image) {
            const QRgb p = image.pixel(edge);
            return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
        });
        ASSERT_FALSE(selected.isNull());
        ASSERT_TRUE(XDo({"key", "ctrl+c"}));
        Pump(300);

        Instance target = Start("target", emptyProject_);
        // Past its splash (a loaded machine may hold it longer): the empty
        // project's one-line hint is drawn.
        ASSERT_FALSE(WaitForPicture(target, "qt-app-copy-target-ready.png", [](const QImage& image) {
                         const QRect text = BrightBox(image, 0, 128);
                         return text.width() > 300 && text.height() < 60;
                     }).isNull());
        ASSERT_TRUE(Focus(target));
        ASSERT_TRUE(EnterEditMode(target, "qt-app-copy-target-edit.png"));
        ASSERT_TRUE(XDo({"key", "ctrl+v"}));
        Pump(500);
        const QImage shot = Screenshot(target, "qt-app-copy-target.png");
        ASSERT_TRUE(XDo({"key", "ctrl+s"}));
        ASSERT_TRUE(WaitFor([&] { return ReadText(emptyProject_).find(ButtonAddress) != std::string::npos; }, 10000))
            << ReadText(emptyProject_);
        // The pasted button came from the other process: it keeps its place.
        std::vector<Xli::Value> buttons;
        FindNodes(Xli::Json::Parse(ReadText(emptyProject_)), TypeId::Button, buttons);
        ASSERT_EQ(buttons.size(), 1u);
        const Xli::Value bounds = buttons.front().Get("bounds");
        ASSERT_TRUE(bounds.IsArray());
        EXPECT_EQ(bounds[0].ToDouble(), ButtonRect.left());
        EXPECT_EQ(bounds[1].ToDouble(), ButtonRect.top());
        EXPECT_EQ(bounds[2].ToDouble(), ButtonRect.left() + ButtonRect.width());
    }
}

namespace
{
    // Pasted data is read like a project file: only placeable widgets land
    // on the page; a workspace or a whole project inside a copy does not.
    TEST_F(AppRun, PastedWorkspacesAndProjectsAreRefused)
    {
        std::vector<Xli::Value> before;
        FindNodes(Xli::Json::Parse(ReadText(emptyProject_)), TypeId::WorkSpace, before);
        ASSERT_FALSE(before.empty());

        Instance target = Start("hostile", emptyProject_);
        const std::string button = R"({"type":320,"properties":{"131072":"/pasted"},"bounds":[10,10,110,60],)"
                                   R"("visible":true,"enabled":true,"uiOrder":0,"children":[]})";
        const std::string copy =
            R"({"copyGUID":"c1","workspaceGUID":"w1","process":1,"children":[)"
            R"({"type":300,"properties":{},"bounds":[0,0,50,50],"visible":true,"enabled":true,"uiOrder":0,"children":[]},)"
            R"({"type":1,"properties":{},"root":{"type":-1,"children":[]}},)"
            R"({"type":3,"properties":{},"bounds":[0,0,50,50],"visible":true,"enabled":true,"uiOrder":0,"children":[]},)" +
            button + "]}";
        auto data = std::make_unique<QMimeData>();
        data->setData("application/x-vantel-widgets", QByteArray::fromStdString(copy));
        QGuiApplication::clipboard()->setMimeData(data.release());
        Pump(200);

        ASSERT_TRUE(Focus(target));
        ASSERT_TRUE(EnterEditMode(target, "qt-app-copy-target-edit.png"));
        ASSERT_TRUE(XDo({"key", "ctrl+v"}));
        Pump(500);
        ASSERT_TRUE(XDo({"key", "ctrl+s"}));
        ASSERT_TRUE(WaitFor([&] { return ReadText(emptyProject_).find("/pasted") != std::string::npos; }, 10000));
        EXPECT_EQ(target.process->state(), QProcess::Running);

        const Xli::Value saved = Xli::Json::Parse(ReadText(emptyProject_));
        std::vector<Xli::Value> pages, buttons, projects, managers;
        FindNodes(saved, TypeId::WorkSpace, pages);
        FindNodes(saved, TypeId::Button, buttons);
        FindNodes(saved, TypeId::WorkSpaceManager, managers);
        FindNodes(saved.Get("root"), TypeId::Project, projects);
        EXPECT_EQ(pages.size(), before.size());
        EXPECT_EQ(buttons.size(), 1u);
        EXPECT_EQ(managers.size(), 1u);
        EXPECT_TRUE(projects.empty());
    }
}

namespace
{
    // Without an OpenGL 3.3 context nothing of the application runs: the
    // window stays empty, and quitting leaves the user's settings alone.
    TEST_F(AppRun, WithoutOpenGl33TheSettingsFileIsNotRewritten)
    {
        Instance app = Start("nogl", buttonProject_, 0, 0, {"MESA_GL_VERSION_OVERRIDE=3.0"});
        const fs::path config = root_ / "nogl" / ApplicationFolderName / "config.cfg";
        const std::string before = ReadText(config);
        ASSERT_FALSE(before.empty());
        ASSERT_EQ(app.process->state(), QProcess::Running);
        ASSERT_TRUE(Focus(app));
        ASSERT_TRUE(XDo({"key", "ctrl+q"}));
        ASSERT_TRUE(WaitFor([&] { return app.process->state() == QProcess::NotRunning; }, 20000));
        EXPECT_EQ(app.process->exitCode(), 0);
        EXPECT_EQ(ReadText(config), before);
    }
}

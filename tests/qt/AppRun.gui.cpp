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
#include "tests/qt/GuiSupport.h"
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
using GuiTest::Pump;
using GuiTest::WaitFor;
namespace fs = std::filesystem;

namespace
{
    // Where the demo button sits, in layout units (the UI scale is 1).
    const QRect ButtonRect(200, 150, 200, 120);
    const char* ButtonAddress = "/gui/button";

    int FreeUdpPort()
    {
        const int s = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
        close(s);
        return ntohs(a.sin_port);
    }

    std::string ReadText(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The settings of one instance: endpoint A sends to the given port on
    // loopback and listens on another; B to E stay unconnected.
    void WriteConfig(const fs::path& dataHome, int sendPort, int listenPort)
    {
        Xli::Value file = Xli::Value::MakeOrderedObject();
        file.Set("confirm_quit", false);
        for (int i = 0; i < 5; ++i)
        {
            file.Set(UserConfig::ConnectionKey("network_address", i), i == 0 ? "127.0.0.1" : "");
            file.Set(UserConfig::ConnectionKey("network_port", i), i == 0 ? sendPort : 0);
            file.Set(UserConfig::ConnectionKey("network_listen_port", i), i == 0 ? listenPort : 0);
        }
        fs::create_directories(dataHome / ApplicationFolderName);
        std::ofstream(dataHome / ApplicationFolderName / "config.cfg") << Xli::Json::Write(file);
    }

    // The two project files every test uses, made with the application's
    // own classes: one with a button, one empty.
    void WriteProjects(const fs::path& withButton, const fs::path& empty)
    {
        RegisterClasses();
        UserConfig* config = UserConfig::Instance();
        for (int i = 0; i < UserConfig::EndpointCount; ++i)
        {
            config->network_address[i] = "";
            config->network_port[i] = 0;
            config->network_listen_port[i] = 0;
        }
        config->confirm_quit = false;
        SetScreenMetrics({[] { return glm::vec2(1280.0f, 720.0f); }, [] { return 1.0f; }});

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
        CloseProject();
        std::error_code ec;
        fs::copy_file(withButton, fs::path(VANTEL_ARTIFACTS_DIR) / "qt-button.plt", fs::copy_options::overwrite_existing, ec);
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

    class AppRun : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            static int argc = 1;
            static char name[] = "test";
            static char* argv[] = {name, nullptr};
            if (!QGuiApplication::instance())
                new QGuiApplication(argc, argv);
        }

        void SetUp() override
        {
            if (!GuiTest::HasDisplay())
                GTEST_SKIP() << "no display";
            ASSERT_TRUE(dir_.isValid());
            root_ = dir_.path().toStdString();
            buttonProject_ = root_ / "button.plt";
            emptyProject_ = root_ / "empty.plt";
            fs::create_directories(root_ / "home");
            qputenv("XDG_DATA_HOME", (root_ / "builder").string().c_str());
            qputenv("HOME", (root_ / "home").string().c_str());
            WriteProjects(buttonProject_, emptyProject_);
        }

        void TearDown() override
        {
            for (auto& p : processes_)
                if (p->state() != QProcess::NotRunning)
                {
                    p->kill();
                    p->waitForFinished(5000);
                }
        }

        struct Instance
        {
            QProcess* process = nullptr;
            QString window; // X window id of the main window
        };

        // Starts the application on the project with its own data folder and
        // waits until its main window is mapped and the splash is over.
        Instance Start(const std::string& name, const fs::path& project, int sendPort = 0, int listenPort = 0,
                       const QStringList& extraEnvironment = {})
        {
            Instance instance;
            const fs::path data = root_ / name;
            WriteConfig(data, sendPort, listenPort);
            auto process = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("XDG_DATA_HOME", QString::fromStdString(data.string()));
            env.insert("HOME", QString::fromStdString((root_ / "home").string()));
            env.insert("QT_QPA_PLATFORM", "xcb");
            env.insert("LIBGL_ALWAYS_SOFTWARE", "1");
            env.insert("VANTEL_DATA_DIR", VANTEL_DATA_DIR);
            for (const QString& entry : extraEnvironment)
                env.insert(entry.section('=', 0, 0), entry.section('=', 1));
            process->setProcessEnvironment(env);
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(VANTEL_APP, {QString::fromStdString(project.string())});
            EXPECT_TRUE(process->waitForStarted(10000));
            instance.process = process.get();
            processes_.push_back(std::move(process));

            // The GL surface: the smaller of the application's two windows
            // (the main window holds it below the menu bar).
            const QString pid = QString::number(instance.process->processId());
            EXPECT_TRUE(WaitFor(
                [&] {
                    QProcess search;
                    search.start("xdotool", {"search", "--onlyvisible", "--pid", pid});
                    search.waitForFinished(5000);
                    const QStringList ids = QString::fromUtf8(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
                    if (ids.size() < 2)
                        return false;
                    int smallest = 1 << 30;
                    for (const QString& id : ids)
                    {
                        const int height = WindowGeometry(id.trimmed()).height();
                        if (height > 0 && height < smallest)
                        {
                            smallest = height;
                            instance.window = id.trimmed();
                        }
                    }
                    return !instance.window.isEmpty();
                },
                20000));
            // The splash screen lasts five seconds from the first frame.
            Pump(6500);
            return instance;
        }

        QImage Screenshot(const Instance& instance, const std::string& name)
        {
            const QString file = QString::fromStdString((fs::path(VANTEL_ARTIFACTS_DIR) / name).string());
            QProcess grab;
            grab.start("import", {"-window", instance.window, file});
            EXPECT_TRUE(grab.waitForFinished(20000));
            return QImage(file);
        }

        static QRect WindowGeometry(const QString& window)
        {
            QProcess geometry;
            geometry.start("xdotool", {"getwindowgeometry", "--shell", window});
            geometry.waitForFinished(5000);
            int x = 0, y = 0, w = 0, h = 0;
            for (const QString& line : QString::fromUtf8(geometry.readAllStandardOutput()).split('\n'))
            {
                if (line.startsWith("X="))
                    x = line.mid(2).toInt();
                if (line.startsWith("Y="))
                    y = line.mid(2).toInt();
                if (line.startsWith("WIDTH="))
                    w = line.mid(6).toInt();
                if (line.startsWith("HEIGHT="))
                    h = line.mid(7).toInt();
            }
            return QRect(x, y, w, h);
        }

        // Screenshots until one shows what is expected (the first frames
        // after the splash may come late on a loaded machine); the last one.
        QImage WaitForPicture(const Instance& instance, const std::string& name,
                              const std::function<bool(const QImage&)>& expected)
        {
            QImage shot;
            WaitFor(
                [&] {
                    shot = Screenshot(instance, name);
                    return !shot.isNull() && expected(shot);
                },
                20000);
            return shot;
        }

        static bool LooksLikeTheButton(const QRect& box)
        {
            return std::abs(box.width() - ButtonRect.width()) <= 4 && std::abs(box.height() - ButtonRect.height()) <= 4;
        }

        // Where the button was drawn in the window, found in a screenshot.
        QRect FindButton(const Instance& instance, const std::string& name)
        {
            const QImage shot =
                WaitForPicture(instance, name, [](const QImage& image) { return LooksLikeTheButton(BrightBox(image, 0)); });
            EXPECT_FALSE(shot.isNull());
            return shot.isNull() ? QRect() : BrightBox(shot, 0);
        }

        bool XDo(const QStringList& args) { return GuiTest::XDo(args); }

        // A visible window whose title contains the text; empty when none.
        static QString FindWindow(const QString& title)
        {
            QProcess search;
            search.start("xdotool", {"search", "--onlyvisible", "--name", title});
            search.waitForFinished(5000);
            return QString::fromUtf8(search.readAllStandardOutput()).split('\n').value(0).trimmed();
        }

        bool Focus(const Instance& instance)
        {
            return XDo({"windowfocus", "--sync", instance.window}) && (Pump(200), true);
        }

        bool ClickAt(const Instance& instance, QPoint inWindow)
        {
            return XDo({"mousemove", "--window", instance.window, QString::number(inWindow.x()),
                        QString::number(inWindow.y())}) &&
                   XDo({"click", "1"});
        }

        QTemporaryDir dir_;
        fs::path root_, buttonProject_, emptyProject_;
        std::vector<std::unique_ptr<QProcess>> processes_;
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

    TEST_F(AppRun, EmptyProjectShowsTheHintCentred)
    {
        Instance app = Start("hint", emptyProject_);
        const QImage shot = WaitForPicture(app, "qt-app-empty.png", [](const QImage& image) {
            const QRect text = BrightBox(image, 0, 128);
            return std::abs(text.center().x() - image.width() / 2) <= 6 && text.width() > 300;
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
        const int port = FreeUdpPort();
        QProcess dump;
        dump.setProcessChannelMode(QProcess::MergedChannels);
        dump.start("oscdump", {"-L", QString::number(port)});
        ASSERT_TRUE(dump.waitForStarted(5000));
        Pump(300);

        Instance app = Start("click", buttonProject_, port, FreeUdpPort());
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
        ASSERT_TRUE(XDo({"key", "Tab"})); // edit mode
        Pump(800);
        ASSERT_TRUE(ClickAt(source, button.center())); // select the button
        Pump(300);
        ASSERT_TRUE(XDo({"key", "ctrl+c"}));
        Pump(300);

        Instance target = Start("target", emptyProject_);
        ASSERT_TRUE(Focus(target));
        ASSERT_TRUE(XDo({"key", "Tab"}));
        Pump(800);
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
        const std::string copy = R"({"copyGUID":"c1","workspaceGUID":"w1","process":1,"children":[)"
                                 R"({"type":300,"properties":{},"bounds":[0,0,50,50],"visible":true,"enabled":true,"uiOrder":0,"children":[]},)"
                                 R"({"type":1,"properties":{},"root":{"type":-1,"children":[]}},)"
                                 R"({"type":3,"properties":{},"bounds":[0,0,50,50],"visible":true,"enabled":true,"uiOrder":0,"children":[]},)" +
                                 button + "]}";
        auto data = std::make_unique<QMimeData>();
        data->setData("application/x-vantel-widgets", QByteArray::fromStdString(copy));
        QGuiApplication::clipboard()->setMimeData(data.release());
        Pump(200);

        ASSERT_TRUE(Focus(target));
        ASSERT_TRUE(XDo({"key", "Tab"}));
        Pump(800);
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

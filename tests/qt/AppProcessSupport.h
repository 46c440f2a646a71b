#pragma once

// Running the application as its own process under the test display: a
// settings file per instance, start-up until the splash is over,
// screenshots of its GL surface, and xdotool input.

#include "core/UserConfig.h"
#include "editor/ClassTable.h"
#include "render/Projection.h"
#include "kit/Json.h"
#include "platform/os/Platform.h"
#include "tests/messaging/NetSupport.h"
#include "tests/qt/GuiSupport.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GuiTest
{
    namespace fs = std::filesystem;
    using namespace Vantel;

    using NetHelpers::FreePort;

    // Set-up for making project files in the test process: the classes
    // registered, no endpoint connected, a 1280 x 720 screen.
    inline void PrepareProjectMaking()
    {
        RegisterClasses();
        UserConfig* config = UserConfig::Instance();
        for (int i = 0; i < UserConfig::EndpointCount; ++i)
        {
            config->network_address[i] = "";
            config->network_port[i] = 0;
            config->network_listen_port[i] = 0;
        }
        SetScreenMetrics({[] { return glm::vec2(1280.0f, 720.0f); }, [] { return 1.0f; }});
    }

    // Starts oscdump listening on the port, line by line with its errors, and
    // gives it a moment to bind; false when it could not be started.
    inline bool StartOscDump(QProcess& dump, int port)
    {
        dump.setProcessChannelMode(QProcess::MergedChannels);
        dump.start("oscdump", {"-L", QString::number(port)});
        if (!dump.waitForStarted(5000))
            return false;
        Pump(300);
        return true;
    }

    // The settings of one instance: endpoint A sends to the given port on
    // loopback and listens on another (unconnected without ports, so no error
    // line is drawn); B to E stay unconnected; "glow" as given.
    inline void WriteConfig(const fs::path& dataHome, int sendPort, int listenPort, bool glow = true)
    {
        Xli::Value file = Xli::Value::MakeOrderedObject();
        file.Set("confirm_quit", false);
        file.Set("glow", glow);
        const bool connected = sendPort > 0 || listenPort > 0;
        for (int i = 0; i < 5; ++i)
        {
            file.Set(UserConfig::ConnectionKey("network_address", i), i == 0 && connected ? "127.0.0.1" : "");
            file.Set(UserConfig::ConnectionKey("network_port", i), i == 0 ? sendPort : 0);
            file.Set(UserConfig::ConnectionKey("network_listen_port", i), i == 0 ? listenPort : 0);
        }
        fs::create_directories(dataHome / ApplicationFolderName);
        std::ofstream(dataHome / ApplicationFolderName / "config.cfg") << Xli::Json::Write(file);
    }

    class AppProcessTest : public ::testing::Test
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

        // Skips without a display; else makes the test's folder (root_),
        // with the home folder and the data folder of this process in it.
        void SetUp() override
        {
            if (!GuiTest::HasDisplay())
                GTEST_SKIP() << "no display";
            ASSERT_TRUE(dir_.isValid());
            root_ = dir_.path().toStdString();
            fs::create_directories(root_ / "home");
            qputenv("XDG_DATA_HOME", (root_ / "builder").string().c_str());
            qputenv("HOME", (root_ / "home").string().c_str());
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

        // Starts the application (the program given, else the one built) on
        // the project with its own data folder and waits until its main
        // window is mapped and the splash is over.
        Instance Start(const std::string& name, const fs::path& project, int sendPort = 0, int listenPort = 0,
                       const QStringList& extraEnvironment = {}, const QString& program = VANTEL_APP)
        {
            Instance instance;
            const fs::path data = root_ / name;
            WriteConfig(data, sendPort, listenPort, glowSetting);
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(Environment(data, extraEnvironment));
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process->start(program, {QString::fromStdString(project.string())});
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
                    const QStringList ids =
                        QString::fromUtf8(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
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
            // The splash screen lasts five seconds from the first frame, which
            // a loaded machine may give late: wait until it is gone.
            Pump(6500);
            EXPECT_TRUE(WaitFor([&] { return !ShowsSplash(Screenshot(instance, "qt-start.png")); }, 30000));
            Pump(500); // the last faint frames of the fade
            return instance;
        }

        // The application's environment with its own data folder.
        QProcessEnvironment Environment(const fs::path& data, const QStringList& extraEnvironment = {}) const
        {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("XDG_DATA_HOME", QString::fromStdString(data.string()));
            env.insert("HOME", QString::fromStdString((root_ / "home").string()));
            env.insert("QT_QPA_PLATFORM", "xcb");
            env.insert("LIBGL_ALWAYS_SOFTWARE", "1");
            env.insert("VANTEL_DATA_DIR", VANTEL_DATA_DIR);
            for (const QString& entry : extraEnvironment)
                env.insert(entry.section('=', 0, 0), entry.section('=', 1));
            return env;
        }

        // Runs the application on the project with the data folder of `name`
        // until it ends by itself (at most 30 s); its exit code, -1 when it
        // did not end or crashed.
        int RunToEnd(const std::string& name, const fs::path& project)
        {
            QProcess process;
            process.setProcessEnvironment(Environment(root_ / name));
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(VANTEL_APP, {QString::fromStdString(project.string())});
            if (!process.waitForStarted(10000))
                return -1;
            if (!WaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000))
            {
                process.kill();
                process.waitForFinished(5000);
                return -1;
            }
            return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        }

        // The splash's dark grey box covers most of the surface, also while
        // it fades; a project is drawn on black.
        static bool ShowsSplash(const QImage& image)
        {
            if (image.isNull())
                return true;
            int grey = 0, samples = 0;
            for (int j = 1; j < 20; ++j)
                for (int i = 1; i < 20; ++i, ++samples)
                {
                    const int g = qGray(image.pixel(image.width() * i / 20, image.height() * j / 20));
                    grey += g >= 1 && g <= 60 ? 1 : 0;
                }
            return grey * 2 > samples;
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
        // after the splash may come late on a loaded machine, and each
        // screenshot takes seconds there); the last one.
        QImage WaitForPicture(const Instance& instance, const std::string& name,
                              const std::function<bool(const QImage&)>& expected)
        {
            QImage shot;
            WaitFor(
                [&] {
                    shot = Screenshot(instance, name);
                    return !shot.isNull() && expected(shot);
                },
                60000);
            return shot;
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
        fs::path root_;
        std::vector<std::unique_ptr<QProcess>> processes_;
        bool glowSetting = true; // the "glow" written into the next started instance's settings
    };
}

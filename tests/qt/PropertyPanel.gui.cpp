// The editor as a user meets it in the running application under Xvfb,
// driven by xdotool: Tab to edit mode, a SLIDER dragged out of the widget
// palette onto the page, "/fader 1" typed into its OSC ADDRESS field (the
// space is filtered out) and one Ctrl+V; in play mode a drag on the new
// slider reaches oscdump at that address; SAVE AS writes the project
// through the dialog; NEW with unsaved work asks "Warning", and No keeps
// the project.
//
// The panels' places are worked out in this process from the same classes
// the application runs: the dock layout's scale for the window's width, and
// where the property panel puts the OSC ADDRESS field of a slider.

#include "controls/Slider.h"
#include "core/ClassRegistry.h"
#include "editor/ClassTable.h"
#include "editor/SelectionSettingsController.h"
#include "kit/File.h"
#include "kit/Json.h"
#include "render/Projection.h"
#include "tests/editor/EditorSupport.h"
#include "tests/qt/AppProcessSupport.h"
#include "widgets/Project.h"
#include "widgets/ProjectFile.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace Vantel;
using GuiTest::FreePort;
using GuiTest::StartOscDump;
using GuiTest::Pump;
using GuiTest::WaitFor;
namespace fs = std::filesystem;

namespace
{
    constexpr float MenuWidth = 504.0f;
    constexpr float PaletteOffset = 30.0f;
    constexpr float PropertiesWidth = 400.0f;

    std::string ReadText(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The OSC address of the first node of the type in a project file.
    std::optional<std::string> AddressOfFirst(const Xli::Value& node, int type)
    {
        if (!node.IsObject())
            return std::nullopt;
        if (node.Get("type").IsNumber() && node.Get("type").ToInt() == type)
            return node["properties"].Get(std::to_string(Property::OscAddress)).ToString();
        for (const char* key : {"root", "children"})
        {
            const Xli::Value child = node.Get(key);
            if (child.IsObject())
            {
                if (auto found = AddressOfFirst(child, type))
                    return found;
            }
            else if (child.IsArray())
                for (const Xli::Value& item : child.Items())
                    if (auto found = AddressOfFirst(item, type))
                        return found;
        }
        return std::nullopt;
    }

    class PropertyPanelApp : public GuiTest::AppProcessTest
    {
    protected:
        void SetUp() override
        {
            AppProcessTest::SetUp();
            if (IsSkipped() || HasFatalFailure())
                return;
            EditorTest::StartResources();
            GuiTest::PrepareProjectMaking();
            UserConfig::Instance()->unsaved = false;
            ASSERT_TRUE(NewProject());
            emptyProject_ = root_ / "empty.plt";
            ASSERT_TRUE(SaveProjectFile(emptyProject_.string()));
            MeasureFieldPlace();
            CloseProject();
        }

        // Where the property panel of one selected slider puts its OSC
        // ADDRESS field, relative to the panel.
        void MeasureFieldPlace()
        {
            WorkSpace* page = WorkSpaceManager::Instance()->GetPage(0);
            ASSERT_NE(page, nullptr);
            auto slider = New<Editable::Slider>();
            slider->SetParent(page);
            page->AddChild(slider);
            page->SelectOnly(slider);
            auto controller = New<SelectionSettingsController>(nullptr, 0.0f, 0.0f, PropertiesWidth, page);
            Controller* field = controller->FindControl(Property::OscAddress);
            ASSERT_NE(field, nullptr);
            const Rect r = field->GetBounds();
            field_ = QPoint(int(r.x0) + 20, int((r.y0 + r.y1) / 2));
            page->ClearSelection();
        }

        // The top-left panels' scale for the window width, as the dock layout
        // works it out from the construction-time sizes.
        float TopLeftScale(float windowWidth) const
        {
            float palette = 5.0f;
            for (const SerializableObjectFactory* factory : FactoryRegistry::Instance().GetWidgetFactories())
            {
                Shared<Widget> sample(dynamic_cast<Widget*>(factory->Create()), Adopt);
                palette += sample->GetBounds().Width() + 20.0f;
            }
            const float s = windowWidth / (MenuWidth + palette + PaletteOffset);
            return std::clamp(s, 0.6f, 1.0f);
        }

        // The centre of palette sample i and of system-menu button k, in the window.
        static QPoint Sample(float s, int i)
        {
            const float x = 10 + MenuWidth * s + 10 + PaletteOffset * s + 5 + 84 * s * float(i) + 32 * s;
            return QPoint(int(x), int(10 + 5 + 32 * s));
        }
        static QPoint MenuButton(float s, int k)
        {
            return QPoint(int(10 + 5 + 84 * s * float(k) + 32 * s), int(10 + 5 + 32 * s));
        }

        // A move, then time for the application's next frames: a loaded
        // machine draws few, and the drop needs a move of its own inside the palette.
        bool Move(const Instance& app, QPoint p, int settleMs = 700)
        {
            const bool ok = XDo({"mousemove", "--window", app.window, QString::number(p.x()), QString::number(p.y())});
            Pump(settleMs);
            return ok;
        }

        bool EnterOrLeaveEditMode(const Instance& app, const std::string& name, bool entering)
        {
            if (!XDo({"key", "Tab"}))
                return false;
            const QImage shot = WaitForPicture(app, name, [entering](const QImage& image) {
                return (qGray(image.pixel(5, image.height() - 10)) > 15) == entering;
            });
            return !shot.isNull();
        }

        // Waits for a window whose title holds the text, focuses it, then types the keys.
        bool Answer(const QString& title, const QStringList& keys)
        {
            QString box;
            if (!WaitFor(
                    [&] {
                        box = FindWindow(title);
                        return !box.isEmpty();
                    },
                    15000))
                return false;
            if (!XDo({"windowfocus", "--sync", box}))
                return false;
            Pump(300);
            QStringList args{"key", "--delay", "80"};
            args << keys;
            return XDo(args);
        }

        fs::path emptyProject_;
        QPoint field_;
    };
}

TEST_F(PropertyPanelApp, DropTypePastePlaySaveAsAndNewWithUnsavedWork)
{
    const int port = FreePort();
    QProcess dump;
    ASSERT_TRUE(StartOscDump(dump, port));

    Instance app = Start("panel", emptyProject_, port, FreePort());
    const QRect surface = WindowGeometry(app.window);
    ASSERT_GT(surface.width(), 600);
    const float s = TopLeftScale(float(surface.width()));
    ASSERT_TRUE(Focus(app));
    ASSERT_TRUE(EnterOrLeaveEditMode(app, "qt-panel-edit.png", true));
    Pump(1500); // the panels fade in
    Screenshot(app, "qt-panel-palette.png");

    // Drag SLIDER (the second sample) out: a move inside the palette, then onto the page.
    const QPoint sample = Sample(s, 1);
    const QPoint drop(surface.width() / 2, surface.height() / 2);
    ASSERT_TRUE(Move(app, sample));
    ASSERT_TRUE(XDo({"mousedown", "1"}));
    Pump(700);
    ASSERT_TRUE(Move(app, sample + QPoint(4, 3)));
    for (int step = 1; step <= 4; ++step)
        ASSERT_TRUE(Move(app, sample + (drop - sample) * step / 4));
    ASSERT_TRUE(XDo({"mouseup", "1"}));
    Pump(1500); // the property panel shows the new slider's rows
    Screenshot(app, "qt-panel-dropped.png");

    // Type into OSC ADDRESS, then paste once, then Return.
    QGuiApplication::clipboard()->setText("/x");
    const QPoint field(surface.width() - 10 - int(PropertiesWidth) + field_.x(), 10 + field_.y());
    ASSERT_TRUE(Move(app, field));
    ASSERT_TRUE(XDo({"click", "1"}));
    Pump(800);
    Screenshot(app, "qt-panel-field.png"); // the field edits in the on-screen keyboard
    for (const char* key : {"slash", "f", "a", "d", "e", "r", "space", "1"})
    {
        ASSERT_TRUE(XDo({"key", key})); // one at a time: a loaded machine draws few frames
        Pump(400);
    }
    ASSERT_TRUE(XDo({"key", "ctrl+v"}));
    Pump(1000);
    ASSERT_TRUE(XDo({"key", "Return"}));
    Pump(1000);

    // SAVE AS (the fourth menu button) writes through the dialog.
    const fs::path saved = root_ / "dropped.plt";
    ASSERT_TRUE(Move(app, MenuButton(s, 3)));
    ASSERT_TRUE(XDo({"click", "1"}));
    ASSERT_TRUE(Answer("Save Project", {"ctrl+a"}));
    ASSERT_TRUE(XDo({"type", "--delay", "30", QString::fromStdString(saved.string())}));
    ASSERT_TRUE(XDo({"key", "Return"}));
    ASSERT_TRUE(WaitFor([&] { return fs::exists(saved) && !ReadText(saved).empty(); }, 15000));
    const std::optional<std::string> address = AddressOfFirst(Xli::Json::Parse(ReadText(saved)), TypeId::Slider);
    ASSERT_TRUE(address.has_value()) << "one slider was dropped";
    EXPECT_EQ(*address, "/fader1/x") << "the space filtered out, the paste made once";

    // Play mode: a drag on the slider sends at its address.
    ASSERT_TRUE(Focus(app));
    ASSERT_TRUE(EnterOrLeaveEditMode(app, "qt-panel-play.png", false));
    ASSERT_TRUE(Move(app, drop + QPoint(0, 10)));
    ASSERT_TRUE(XDo({"mousedown", "1"}));
    for (int dy = 0; dy <= 30; dy += 10)
        ASSERT_TRUE(Move(app, drop + QPoint(0, -dy)));
    ASSERT_TRUE(XDo({"mouseup", "1"}));
    QByteArray output;
    const bool received = WaitFor(
        [&] {
            output += dump.readAll();
            return output.contains("/fader1/x");
        },
        10000);
    dump.kill();
    dump.waitForFinished(2000);
    EXPECT_TRUE(received) << output.constData();

    // NEW with that unsaved change asks; No keeps the project.
    ASSERT_TRUE(Focus(app));
    ASSERT_TRUE(EnterOrLeaveEditMode(app, "qt-panel-edit-again.png", true));
    Pump(1500);
    ASSERT_TRUE(Move(app, MenuButton(s, 0)));
    ASSERT_TRUE(XDo({"click", "1"}));
    ASSERT_TRUE(Answer("Warning", {"Escape"})); // Escape answers No
    ASSERT_TRUE(WaitFor([&] { return FindWindow("Warning").isEmpty(); }, 10000));
    Pump(500);
    EXPECT_EQ(app.process->state(), QProcess::Running);
    // Still the same project: SAVE writes the slider again, to the same file.
    fs::remove(saved);
    ASSERT_TRUE(Focus(app));
    ASSERT_TRUE(Move(app, MenuButton(s, 2)));
    ASSERT_TRUE(XDo({"click", "1"}));
    ASSERT_TRUE(WaitFor([&] { return fs::exists(saved) && !ReadText(saved).empty(); }, 15000));
    EXPECT_EQ(AddressOfFirst(Xli::Json::Parse(ReadText(saved)), TypeId::Slider),
              std::optional<std::string>("/fader1/x"));
}

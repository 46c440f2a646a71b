#pragma once

// A surface for the editor's controls: the null GPU device with the
// resource registry and the real fonts (so widths come from the text
// renderer's own measures, cached in a private folder), a current root
// widget, the editor's classes registered, and events queued and handed to
// the root once per frame on an injected clock, in the frame routine's
// order; helpers that queue key and text events as the desktop does.

#include "core/ClassRegistry.h"
#include "core/FrameClock.h"
#include "core/Palette.h"
#include "core/Resource.h"
#include "editor/ClassTable.h"
#include "editor/Controller.h"
#include "platform/gpu/Factory.h"
#include "render/GLFont.h"
#include "render/GpuDevice.h"
#include "render/TextRenderer.h"
#include "tests/render/FontSupport.h"
#include "tests/widgets/WidgetSupport.h"
#include "widgets/RootWidget.h"

#include <memory>
#include <vector>

namespace EditorTest
{
    using namespace Vantel;
    using VantelTest::Attach;

    // The null device and the registry with the shipped data, once per
    // process; fonts cache their atlases in a folder removed at exit.
    inline void StartResources()
    {
        static fonttest::TempFolder cache;
        static bool started = [] {
            FontAtlasOptions o;
            o.userDataFolder = cache.str();
            FontAtlasCache::Instance().SetOptions(o);
            SetGpuDevice(gpu::CreateNullDevice());
            if (!Resources::IsInitialized())
                Resources::Init(VANTEL_DATA_DIR);
            // Caret placement reads glyphs already made, as start-up makes
            // them; the text fields' bold font is enough here.
            std::string ascii;
            for (char c = 32; c < 127; ++c)
                ascii += c;
            TextRenderer::Instance().MeasureBoldText(ascii);
            return true;
        }();
        (void)started;
    }

    inline TextRenderer& Text()
    {
        StartResources();
        return TextRenderer::Instance();
    }

    // A key's press and release, as the desktop queues them.
    inline void QueueKey(std::vector<WindowEvent>& queue, int code, bool shift = false)
    {
        WindowEvent e;
        e.type = WindowEventType::KeyDown;
        e.key = code;
        e.shift = shift;
        queue.push_back(e);
        e.type = WindowEventType::KeyUp;
        queue.push_back(e);
    }

    // One text event per byte.
    inline void QueueText(std::vector<WindowEvent>& queue, const std::string& text)
    {
        for (char c : text)
        {
            WindowEvent e;
            e.type = WindowEventType::Text;
            e.text = c;
            queue.push_back(e);
        }
    }

    struct Surface
    {
        Shared<Palette> palette = New<Palette>();
        Shared<RootWidget> root;
        std::vector<WindowEvent> queue;
        double now = 1.0;

        Surface()
        {
            StartResources();
            RegisterClasses();
            FrameClock::Set(now);
            root = New<RootWidget>();
            RootWidget::SetCurrent(root.Get());
            root->SetBounds(Rect(0, 0, 1440, 900));
            // No control starts with the focus (a fresh focus counter would
            // give it to every widget).
            root->Focus();
        }

        ~Surface()
        {
            root = nullptr;
            RootWidget::SetCurrent(nullptr);
        }

        // Places the widget at (x, y) with size (w, h) as a child of the
        // parent (the root when none).
        template <typename T>
        Shared<T> Place(Shared<T> widget, float x, float y, float w, float h, Widget* parent = nullptr)
        {
            widget->SetBounds(Rect(x, y, x + w, y + h));
            return Attach(parent ? *parent : *root, widget);
        }

        void Down(float x, float y, int id = 0) { Push(WindowEventType::PointerDown, x, y, id); }
        void Move(float x, float y, int id = 0) { Push(WindowEventType::PointerMove, x, y, id); }
        void Up(float x, float y, int id = 0) { Push(WindowEventType::PointerUp, x, y, id); }
        void Tap(float x, float y)
        {
            Down(x, y);
            Up(x, y);
        }
        // One frame at time t: the queued events, the removal flush, the update.
        void Frame(double t)
        {
            now = t;
            FrameClock::Set(t);
            VantelTest::RouteFrame(*root, queue, t);
        }
        void Step(double dt = 1.0 / 60.0) { Frame(now + dt); }

    private:
        void Push(WindowEventType type, float x, float y, int id)
        {
            queue.push_back(VantelTest::Pointer(type, x, y, id));
        }
    };

    // Records a control's two notification channels, in order.
    struct Notifications
    {
        std::vector<std::string> log;
        std::vector<Xli::Value> values;

        template <typename C>
        void Watch(C& control)
        {
            control.ValueChanged.Subscribe(FuncL<const Xli::Value&>(this, 1, [this](EventSender, const Xli::Value& v) {
                log.push_back("event");
                values.push_back(v);
            }));
            control.ValueCallbacks.Add(this, 2, [this](Controller*, const Xli::Value&) { log.push_back("callback"); });
        }
        size_t Events() const { return values.size(); }
    };
}

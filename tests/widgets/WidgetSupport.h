#pragma once

// Small widgets that record what reaches them, registered as placeable
// widgets so that trees of them can be saved and loaded.

#include "core/ClassRegistry.h"
#include "core/FrameClock.h"
#include "core/TypeIds.h"
#include "widgets/RootWidget.h"
#include "widgets/Widget.h"

#include <string>
#include <vector>

namespace VantelTest
{
    using namespace Vantel;

    struct Probe : Widget
    {
        static constexpr int Id = TypeId::Button;
        Probe() = default;
        Probe(float x, float y, float w, float h) : Widget(nullptr, x, y, w, h) {}
        int GetTypeId() const override { return Id; }

        std::vector<std::string> log;
        std::function<void(Probe&)> onClick;

        void OnTouchEvent(const WindowEvent& e) override
        {
            static const char* names[] = {"up", "keydown", "keyup", "down", "move", "text"};
            log.push_back(std::string("touch-") + names[int(e.type)]);
            Widget::OnTouchEvent(e);
        }
        void OnWindowEvent(WindowEvent& e) override
        {
            if (e.type == WindowEventType::KeyDown || e.type == WindowEventType::KeyUp || e.type == WindowEventType::Text)
                log.push_back("key");
            Widget::OnWindowEvent(e);
        }
        void OnTap(const WindowEvent&, glm::vec2, double, Xli::Value&) override { log.push_back("tap"); }
        void OnClick(const WindowEvent&, glm::vec2, double, Xli::Value&) override
        {
            log.push_back("click");
            if (onClick)
                onClick(*this);
        }
        void OnDrag(const WindowEvent&, glm::vec2, double, Xli::Value&) override { log.push_back("drag"); }
    };

    // A widget that is never saved (type -1).
    struct Unsaved : Widget
    {};

    inline void RegisterProbe() { RegisterClass<Probe>(Probe::Id); }

    // Adds a child the way loading does: parent first, then AddChild.
    template <typename T>
    Shared<T> Attach(Widget& parent, Shared<T> child)
    {
        child->SetParent(&parent);
        parent.AddChild(child);
        return child;
    }

    inline WindowEvent Pointer(WindowEventType type, float x, float y, int pointer = 0)
    {
        WindowEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.pointer = pointer;
        return e;
    }

    inline void Send(Widget& w, WindowEvent e) { w.OnWindowEvent(e); }

    // The tree's part of a frame at time t, in the frame routine's order: the
    // queued events (taken out of the queue first), the removal flush, the update.
    inline void RouteFrame(Widget& root, std::vector<WindowEvent>& queue, double t)
    {
        Shared<Widget> held(&root); // an event may replace the project
        std::vector<WindowEvent> events;
        events.swap(queue);
        for (WindowEvent& e : events)
            held->OnWindowEvent(e);
        held->FlushRemovedChildren();
        held->Update(t);
    }

    // A current root widget for a test's lifetime.
    struct RootFixture
    {
        Shared<RootWidget> root = New<RootWidget>();
        RootFixture()
        {
            RootWidget::SetCurrent(root.Get());
            root->SetBounds(Rect(0, 0, 1000, 1000));
            FrameClock::Set(0.0);
        }
        ~RootFixture() { RootWidget::SetCurrent(nullptr); }
    };
}

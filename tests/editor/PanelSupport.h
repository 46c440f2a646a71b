#pragma once

// A project for the panels' tests: a new project whose root widget holds a
// panel manager, pointer events queued and handed to the root once per frame
// on an injected clock, then the removal flush, the update and the dock
// layout for the overlay size, in the frame routine's order. No GPU: the
// null device stands in.

#include "core/FrameClock.h"
#include "editor/PanelManager.h"
#include "tests/widgets/ProjectSupport.h"
#include "tests/widgets/WidgetSupport.h"
#include "widgets/Project.h"
#include "widgets/RootWidget.h"

#include <functional>
#include <map>
#include <vector>

namespace EditorTest
{
    using namespace Vantel;
    using VantelTest::Attach;
    using VantelTest::Pointer;

    class EditorProjectTest : public VantelTest::ProjectTest
    {
    protected:
        // The panel manager each new project gets.
        virtual Shared<Widget> MakePanelManager() { return New<PanelManager>(); }

        void SetUp() override
        {
            ProjectTest::SetUp();
            RootWidget::SetPanelManagerFactory([this] { return MakePanelManager(); });
            FrameClock::Set(now);
            StartNewProject();
            Manager().SetVisible(true);
        }

        void TearDown() override
        {
            ProjectTest::TearDown();
            RootWidget::SetPanelManagerFactory({});
            FrameClock::Set(0.0);
        }

        RootWidget& Root() { return *Project::GetCurrent()->GetRoot(); }
        PanelManager& Manager() { return *GetEditorPanelManager(); }

        void Down(float x, float y, int id = 0) { queue.push_back(Pointer(WindowEventType::PointerDown, x, y, id)); }
        void Move(float x, float y, int id = 0) { queue.push_back(Pointer(WindowEventType::PointerMove, x, y, id)); }
        void Up(float x, float y, int id = 0) { queue.push_back(Pointer(WindowEventType::PointerUp, x, y, id)); }
        void Tap(float x, float y, int id = 0)
        {
            Down(x, y, id);
            Up(x, y, id);
        }

        // One frame at time t: the queued events through the root widget,
        // the removal flush, the update.
        void Frame(double t)
        {
            now = t;
            FrameClock::Set(t);
            std::vector<WindowEvent> events;
            events.swap(queue);
            Shared<RootWidget> root(&Root());
            for (WindowEvent& e : events)
                root->OnWindowEvent(e);
            root->FlushRemovedChildren();
            root->Update(t);
            if (Manager().IsVisible())
                LayoutDocked(Manager(), overlaySize);
        }
        void Step(double dt = 1.0 / 60.0) { Frame(now + dt); }

        double now = 10.0;
        glm::vec2 overlaySize{1920.0f, 1035.0f};
        std::vector<WindowEvent> queue;
    };

    using Slot = PanelManager::Slot;

    // A docked panel that records the scale it was laid out at and where
    // touches reach it.
    struct StubPanel : Panel
    {
        StubPanel(Widget* parent, int anchor, glm::vec2 size) : Panel(parent, anchor), natural(size)
        {
            SetBounds(Rect(0, 0, size.x, size.y));
        }
        void Scale(float s)
        {
            scales.push_back(s);
            SetSize(natural * s);
        }
        void OnTouchEvent(const WindowEvent& e) override
        {
            touches.push_back({e.x, e.y});
            Panel::OnTouchEvent(e);
        }
        glm::vec2 natural;
        std::vector<float> scales;
        std::vector<glm::vec2> touches;
    };

    inline StubPanel& Stub(Panel* p) { return *static_cast<StubPanel*>(p); }

    // The system menu 200 wide and the widget palette 300 wide: the natural
    // width is 530. The property panel 400 x 300 and the switcher 600 x 60.
    inline void RegisterStubPanels(const std::vector<Slot>& slots)
    {
        const std::map<Slot, std::pair<int, glm::vec2>> shapes = {
            {Slot::SystemMenu, {6, {200, 50}}},         {Slot::WidgetPalette, {6, {300, 80}}},
            {Slot::WidgetProperties, {10, {400, 300}}}, {Slot::WorkSpaceSwitcher, {0, {600, 60}}},
            {Slot::PaletteEditorPanel, {8, {150, 40}}},
        };
        for (int i = 0; i < PanelManager::SlotCount; ++i)
            PanelManager::SetPanelKind(Slot(i), {});
        for (Slot slot : slots)
        {
            auto [anchor, size] = shapes.at(slot);
            PanelManager::SetPanelKind(
                slot, {[anchor, size](PanelManager& m) -> Shared<Panel> { return New<StubPanel>(&m, anchor, size); },
                       [](Panel& p, float s) { Stub(&p).Scale(s); }});
        }
    }

    // A pop-up that counts its hooks.
    template <typename Base>
    struct Counted : Base
    {
        int shows = 0;
        int hides = 0;
        bool hidesOnFocusLoss = true;
        void OnShow() override { ++shows; }
        void OnHide() override { ++hides; }
        bool HidesOnFocusLoss() const override { return hidesOnFocusLoss; }
    };
}

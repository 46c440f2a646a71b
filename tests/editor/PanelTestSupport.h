#pragma once

// A project for the panels' tests: a new project whose root widget holds a
// panel manager, pointer events queued and handed to the root once per frame
// on an injected clock, then the removal flush and the update, in the frame
// routine's order. No GPU: the null device stands in.

#include "core/FrameClock.h"
#include "tests/widgets/ProjectTestSupport.h"
#include "tests/widgets/WidgetTestSupport.h"
#include "widgets/Project.h"
#include "widgets/RootWidget.h"

#include <functional>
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
        virtual Shared<Widget> MakePanelManager()
        {
            auto manager = New<Widget>();
            manager->SetBounds(Rect(0, 0, 1920, 1035));
            return manager;
        }

        void SetUp() override
        {
            ProjectTest::SetUp();
            RootWidget::SetPanelManagerFactory([this] { return MakePanelManager(); });
            FrameClock::Set(now);
            StartNewProject();
            Root().SetEditMode(true);
            Manager().SetVisible(true);
        }

        void TearDown() override
        {
            ProjectTest::TearDown();
            RootWidget::SetPanelManagerFactory({});
            FrameClock::Set(0.0);
        }

        RootWidget& Root() { return *Project::GetCurrent()->GetRoot(); }
        Widget& Manager() { return *GetPanelManager(); }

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
        }
        void Step(double dt = 1.0 / 60.0) { Frame(now + dt); }

        double now = 10.0;
        std::vector<WindowEvent> queue;
    };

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

/*
 * Builds a widget tree for editing tests and drives it with made-up pointer and key events. The
 * constructor overwrites the shared user config, registers the classes and makes its own root
 * current; the destructor puts the config back and clears the current root and the pasteboard.
 * Input helpers pass events straight to the root, and the ones that finish a gesture also run a
 * frame, so a test then sees the tree after flush, update and draw. Time is FrameClock, started at
 * 0 and set again by each frame.
 */
#pragma once

// A project-like tree for editing tests: a current root widget holding a
// workspace manager with 32 pages, and a placeable control that records
// nothing but behaves like every editable widget.

#include "tests/widgets/WidgetSupport.h"

#include "core/Resource.h"
#include "core/UserConfig.h"
#include "kit/Json.h"
#include "render/RenderContext.h"
#include "tests/os/PlatformUiSupport.h"
#include "widgets/EditableWidget.h"
#include "widgets/Pasteboard.h"
#include "editor/ClassTable.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <glm/mat4x4.hpp>

namespace VantelTest
{
    struct Control : EditableWidget
    {
        // Borrows the Slider id; the fixture registers Control under it after RegisterClasses has
        // run.
        static constexpr int Id = TypeId::Slider;
        Control() = default;
        int GetTypeId() const override { return Id; }
        Xli::String GetTypeName() const override { return "CONTROL"; }
        int playTaps = 0;
        void OnPlayTap(const WindowEvent&, glm::vec2, double, Xli::Value&) override { ++playTaps; }
    };

    struct EditingFixture
    {
        // A copy, taken before the constructor body changes the shared config, so the destructor
        // can restore the old values.
        UserConfig saved = *UserConfig::Instance();
        ScriptedPlatformUi ui;
        // Declared after ui, so it is destroyed first and never outlives the object it refers to.
        ScopedPlatformUi uiScope{ui};
        Shared<RootWidget> root;
        Shared<WorkSpaceManager> manager;
        RenderContext context;
        double now = 0.0;

        explicit EditingFixture(int transition = TypeId::SimpleTransition)
        {
            UserConfig* config = UserConfig::Instance();
            config->transition = transition;
            config->transition_speed = 0.5f;
            config->confirm_widget_delete = false;
            config->loading = true;
            config->show = false;
            // Drawing steps may look up their programs even without a GPU.
            if (!Resources::IsInitialized())
                Resources::Init(VANTEL_DATA_DIR);
            RegisterClasses();
            RegisterClass<Control>(Control::Id);
            FrameClock::Set(0.0);
            root = New<RootWidget>();
            RootWidget::SetCurrent(root.Get());
            root->SetBounds(Rect(0, 0, 1000, 800));
            manager = New<WorkSpaceManager>(root.Get());
            root->AddChild(manager);
        }

        // This body runs before the members are destroyed, so the fixture lets go of the tree
        // while ui and uiScope still exist.
        ~EditingFixture()
        {
            root = nullptr;
            manager = nullptr;
            RootWidget::SetCurrent(nullptr);
            *UserConfig::Instance() = saved;
            SetPasteboard(nullptr);
        }

        // Looks up the active page on each call and needs one to exist. Fetch it again after
        // switching pages.
        WorkSpace& Page() { return *manager->GetActiveWorkSpace(); }

        // Takes a position and a size, but Rect wants corners: Add(10, 20, 30, 40) gives Rect(10,
        // 20, 40, 60). A null page means the active one.
        Shared<Control> Add(float x, float y, float w, float h, WorkSpace* page = nullptr)
        {
            auto c = New<Control>();
            c->SetBounds(Rect(x, y, x + w, y + h));
            return Attach(page ? *page : Page(), c);
        }

        void EditMode(bool on) { root->SetEditMode(on); }

        // One frame: events, flush, update, draw, as the frame routine runs them.
        void Frame(double t)
        {
            // Kept so that Up and Key can step 1/60 s on from the last frame.
            now = t;
            FrameClock::Set(t);
            root->FlushRemovedChildren();
            root->Update(t);
            root->Draw(context, glm::mat4(1.0f));
        }

        void Event(WindowEvent e) { root->OnWindowEvent(e); }
        void Down(float x, float y, bool command = false, bool shift = false)
        {
            auto e = Pointer(WindowEventType::PointerDown, x, y);
            e.command = command;
            e.shift = shift;
            Event(e);
        }
        void Move(float x, float y, bool command = false, bool shift = false)
        {
            auto e = Pointer(WindowEventType::PointerMove, x, y);
            e.command = command;
            e.shift = shift;
            Event(e);
        }
        // Takes no modifiers: a Drag with command or shift passes them to the press and the moves,
        // not to the release.
        void Up(float x, float y)
        {
            Event(Pointer(WindowEventType::PointerUp, x, y));
            Frame(now + 1.0 / 60.0);
        }
        void Drag(glm::vec2 from, glm::vec2 to, int steps = 10, bool command = false, bool shift = false)
        {
            Down(from.x, from.y, command, shift);
            for (int i = 1; i <= steps; ++i)
            {
                // With 10 steps from x 0 to 100 the moves land on 10, 20 and so on to 100, so the
                // last one is already at the release point. The float cast avoids integer
                // division, and no frame runs between moves.
                glm::vec2 p = from + (to - from) * (float(i) / steps);
                Move(p.x, p.y, command, shift);
            }
            Up(to.x, to.y);
        }
        void Key(int key, bool command = false)
        {
            WindowEvent e;
            e.type = WindowEventType::KeyDown;
            e.key = key;
            e.command = command;
            Event(e);
            e.type = WindowEventType::KeyUp;
            Event(e);
            Frame(now + 1.0 / 60.0);
        }

        // Gives the whole active page as JSON text, so two states can be compared as strings.
        std::string PageText() { return Xli::Json::Write(Page().Serialize()); }
    };
}

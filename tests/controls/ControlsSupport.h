#pragma once

// A play-mode surface for the controls: a current root widget with its
// workspace manager, pointer events queued and handed to the root once per
// frame on an injected clock (as the frame routine does), OSC sends captured
// through the endpoints' local delivery, and MIDI through a recording service.

#include "core/ClassRegistry.h"
#include "core/FrameClock.h"
#include "core/Palette.h"
#include "core/UserConfig.h"
#include "kit/Json.h"
#include "messaging/Midi.h"
#include "messaging/Osc.h"
#include "tests/os/PlatformUiSupport.h"
#include "tests/messaging/MidiBackendSupport.h"
#include "tests/widgets/WidgetSupport.h"
#include "widgets/EditableWidget.h"
#include "widgets/RootWidget.h"
#include "editor/ClassTable.h"
#include "widgets/WorkSpace.h"
#include "widgets/WorkSpaceManager.h"

#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ControlsTest
{
    using namespace Vantel;
    using VantelTest::Pointer;

    // One OSC message as a control sent it (delivered locally).
    struct Sent
    {
        std::string address;
        Xli::Value value;
    };

    struct Surface
    {
        UserConfig saved = *UserConfig::Instance();
        ScriptedPlatformUi ui;
        ScopedPlatformUi uiScope{ui};
        Shared<Palette> palette = New<Palette>();
        Shared<RootWidget> root;
        Shared<WorkSpaceManager> manager;
        std::vector<WindowEvent> queue;
        std::vector<Sent> sent;
        std::vector<std::string> captured;
        double now = 1.0;
        std::shared_ptr<test::FakeMidiState> midiState = std::make_shared<test::FakeMidiState>();
        Midi* midi = nullptr;

        Surface()
        {
            UserConfig* config = UserConfig::Instance();
            config->confirm_widget_delete = false;
            config->loading = true;
            RegisterClasses();
            FrameClock::Set(now);
            root = New<RootWidget>();
            RootWidget::SetCurrent(root.Get());
            root->SetBounds(Rect(0, 0, 1000, 800));
            manager = New<WorkSpaceManager>(root.Get());
            root->AddChild(manager);
            root->SetEditMode(false);
            midiState->destinations = {{"Synth", 11}};
            midiState->sources = {{"Keys", 22}};
            midi = Midi::Install(std::make_unique<test::FakeMidiBackend>(midiState));
            midi->Reopen("1: Synth |||| 11", "1: Keys |||| 22");
        }

        ~Surface()
        {
            for (const std::string& address : captured)
                Osc::Get(0)->RemoveHandler(address, this, 24);
            root = nullptr;
            manager = nullptr;
            RootWidget::SetCurrent(nullptr);
            *UserConfig::Instance() = saved;
        }

        WorkSpace& Page() { return *manager->GetActiveWorkSpace(); }

        // Places a widget on the active page the way loading does.
        template <typename T>
        Shared<T> Place(Shared<T> widget, float x, float y, float w, float h)
        {
            widget->SetBounds(Rect(x, y, x + w, y + h));
            widget->SetParent(&Page());
            Page().AddChild(widget);
            return widget;
        }

        // Sends of the widget on endpoint A go to this surface instead of the network.
        void Capture(EditableWidget& widget, const std::string& address)
        {
            widget.SetProperty(Property::OscLoopback, Xli::Value(true));
            Listen(address);
        }

        void Listen(const std::string& address)
        {
            captured.push_back(address);
            Osc::Get(0)->AddHandler(address, this, 24, [this](Osc*, const Xli::String& at, const Xli::Value& v) {
                sent.push_back({at, v});
            });
        }

        std::vector<double> SentNumbers(const std::string& address) const
        {
            std::vector<double> out;
            for (const Sent& s : sent)
                if (s.address == address)
                    out.push_back(s.value.IsUndefined() ? -1.0 : s.value.ToDouble());
            return out;
        }

        void Down(float x, float y, int id = 0) { queue.push_back(Pointer(WindowEventType::PointerDown, x, y, id)); }
        void Move(float x, float y, int id = 0) { queue.push_back(Pointer(WindowEventType::PointerMove, x, y, id)); }
        void Up(float x, float y, int id = 0) { queue.push_back(Pointer(WindowEventType::PointerUp, x, y, id)); }

        // One frame at time t: OSC and MIDI input, the queued events, the
        // removal flush and the update, in the frame routine's order.
        void Frame(double t)
        {
            now = t;
            FrameClock::Set(t);
            for (int i = 0; i < Osc::EndpointCount; ++i)
                Osc::Get(i)->DispatchPackets();
            midi->DispatchEvents();
            VantelTest::RouteFrame(*root, queue, t);
        }
        void Step(double dt = 1.0 / 60.0) { Frame(now + dt); }

        // MIDI input as a frame takes it.
        void PlayMidi(const std::vector<uint8_t>& packet)
        {
            midiState->Play(packet);
            midi->DispatchEvents();
        }
    };

    // The JSON text of a widget's node.
    inline std::string NodeText(const Widget& w) { return Xli::Json::Write(w.Serialize()); }

    // Settings rows as text: "caption" or "control:property" entries, with
    // "{" and "}" around child rows.
    inline void WriteRows(const Settings& row, std::ostringstream& out)
    {
        if (row.IsLabel())
            out << row.GetValue().ToString();
        else
            out << row.GetControlTypeId() << ":" << std::hex << row.GetProperty() << std::dec;
        if (!row.GetChildren().empty())
        {
            out << " {";
            for (const auto& child : row.GetChildren())
            {
                out << " ";
                WriteRows(*child, out);
            }
            out << " }";
        }
    }

    // The widget's rows, one a line, from the first one whose text starts with `from`.
    inline std::string RowsFrom(EditableWidget& widget, const std::string& from)
    {
        std::ostringstream out;
        Shared<Settings> settings = widget.ExposeSettings();
        for (const auto& row : settings->GetChildren())
        {
            WriteRows(*row, out);
            out << "\n";
        }
        std::string all = out.str();
        size_t at = all.find("\n" + from);
        return at == std::string::npos ? "missing: " + from : all.substr(at + 1);
    }
}

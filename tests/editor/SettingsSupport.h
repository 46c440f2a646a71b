#pragma once

// A project for the settings pop-up's tests: the editor's panel manager with
// the system menu, the settings pop-up installed for every project, the
// on-screen keyboard placed as the frame places it, pointer and key events
// routed through the root on an injected clock, and config.cfg in the test's
// temporary home. The MIDI engine is whatever the test installs before
// SetUp (the pop-up lists its devices when the project is made).

#include "tests/editor/EditorSupport.h"
#include "tests/editor/PanelSupport.h"

#include "core/UserConfig.h"
#include "editor/Keyboard.h"
#include "editor/SettingsPopup.h"
#include "editor/SystemMenu.h"
#include "kit/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace EditorTest
{
    class SettingsPopupTest : public EditorProjectTest
    {
    protected:
        void SetUp() override
        {
            StartResources();
            InstallSystemMenu();
            InstallSettingsPopup();
            EditorProjectTest::SetUp();
            ui_.SetDoubleClickInterval(0.4);
            Keyboard::Get().PlaceOnScreen(overlaySize);
            Step(); // the dock layout places the menu
        }

        void TearDown() override
        {
            EditorProjectTest::TearDown();
            Project::SetSettingsPopupFactory({});
        }

        // A new project (with its own pop-up and panel manager) in place of the current one.
        void RenewProject()
        {
            ASSERT_TRUE(NewProject());
            Manager().SetVisible(true);
            Step();
        }

        SettingsPopup& Popup() { return *static_cast<SettingsPopup*>(Project::GetCurrent()->GetSettingsPopup()); }

        // SETTINGS in the system menu, run as the frame runs menu commands,
        // then a frame that lays the pop-up out.
        void OpenSettings()
        {
            auto* menu = static_cast<SystemMenu*>(Manager().GetSystemMenu());
            ASSERT_NE(menu, nullptr);
            TapCentre(*menu->GetButtons()[4]);
            std::optional<SystemMenu::Command> command = menu->TakePendingCommand();
            ASSERT_EQ(command, SystemMenu::Command::Settings);
            RunSystemCommand(*command, {});
            Step();
            ASSERT_TRUE(Popup().IsVisible());
        }

        // A tap at a point of the window; the frame hands it to the root
        // divided by the UI scale, which the panel manager multiplies back.
        void TapAt(glm::vec2 p)
        {
            p /= UserConfig::Instance()->GetUiScaleFactor();
            Tap(p.x, p.y);
            Step();
        }
        void TapCentre(const Widget& w)
        {
            const Rect r = w.GetScreenRect();
            TapAt({(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2});
        }

        // A double click that selects the field's whole text, then the text
        // typed over it (Backspace for none), then Return.
        void TypeInto(const TextField& field, const std::string& text)
        {
            TapCentre(field);
            TapCentre(field);
            ASSERT_TRUE(field.IsEditing());
            if (text.empty())
                QueueKey(queue, Key::Backspace);
            else
                QueueText(queue, text);
            Step();
            QueueKey(queue, Key::Return);
            Step();
            ASSERT_FALSE(field.IsEditing());
            Step(0.5); // the keyboard's hide ends
        }

        // config.cfg as written last.
        static Xli::Value ConfigFile()
        {
            const std::string text = VantelTest::ReadText(GetConfigFilePath());
            return text.empty() ? Xli::Value() : Xli::Json::Parse(text);
        }
    };
}

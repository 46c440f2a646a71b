/*
 * Builds a row of captioned icon buttons and turns a click into a stored command instead of
 * running it there. Each button carries its Command as the event sender; OnButton stores it,
 * TakePendingCommand hands it over once, and RunSystemCommand carries it out. AddButton appends to
 * buttons_ and labels_ together, and Layout relies on that by pairing them by index.
 * InstallSystemMenu registers the panel's factory and its scaling call with the panel manager.
 */
#include "editor/SystemMenu.h"

#include "editor/PanelManager.h"
#include "widgets/Project.h"
#include "widgets/ProjectFile.h"

#include <utf8.h>

#include <iterator>

namespace Vantel
{
    namespace
    {
        // Centred both ways.
        constexpr int CentredFlags = 18;
        constexpr float Margin = 5.0f;
    }

    SystemMenu::SystemMenu() : Panel(nullptr, Centred) { Build(); }

    SystemMenu::SystemMenu(Widget* parent, int anchor) : Panel(parent, anchor) { Build(); }

    void SystemMenu::Build()
    {
        float x = Margin;
        AddButton(U'\U000F039B', "NEW", Command::New, x);
        AddButton(U'\U000F03CC', "OPEN", Command::Open, x);
        AddButton(U'\U000F0818', "SAVE", Command::Save, x);
        AddButton(U'\U000F0CFC', "SAVE AS", Command::SaveAs, x);
        AddButton(U'\U000F0279', "SETTINGS", Command::Settings, x);
        AddButton(U'\U000F0425', "QUIT", Command::Quit, x);
        // AddButton has advanced x by 84 per button, so six buttons take it from 5 to 509 and the
        // panel becomes 504 x 99. The gap after the last button stays in the width.
        SetSize({x - Margin, ButtonSize + 35.0f});
    }

    void SystemMenu::AddButton(char32_t codePoint, const char* caption, Command command, float& x)
    {
        auto button = New<Button>(this, x, Margin, ButtonSize, ButtonSize);
        button->background = true;
        button->icon = true;
        button->fontSize = IconSize;
        button->iconMargin = glm::vec2(0.0f, -3.5f);
        std::string icon;
        utf8::append(codePoint, std::back_inserter(icon));
        button->SetLabel(icon, CentredFlags);
        button->Clicked.SetSender(EventSender(command));
        button->Clicked.Subscribe(MakeFunc(this, &SystemMenu::OnButton));
        AddChild(button);
        buttons_.push_back(button);

        const Rect b = button->GetBounds();
        // Sized to its text until the next Layout gives it the button's width.
        auto label = New<Label>(this, caption, CentredFlags, b.x0, b.y1);
        label->fontSize = CaptionSize;
        label->SetSize({label->GetBounds().Width(), CaptionHeight});
        AddChild(label);
        labels_.push_back(label);
        x += int(ButtonSize + ButtonGap);
    }

    // Works from the constants and not from the present bounds, so repeated calls do not
    // accumulate. At scale 0.5 the buttons are 32 wide and 42 apart, and the panel is 252 x 67;
    // the caption height stays 15 at every scale.
    void SystemMenu::Layout(float scale)
    {
        float x = Margin;
        for (size_t i = 0; i < buttons_.size(); ++i)
        {
            Button& button = *buttons_[i];
            button.SetBounds(Rect(x, Margin, x + ButtonSize * scale, Margin + ButtonSize * scale));
            button.fontSize = IconSize * scale;
            const Rect b = button.GetBounds();
            Label& label = *labels_[i];
            label.SetBounds(Rect(b.x0, b.y1, b.x1, b.y1 + CaptionHeight));
            label.fontSize = CaptionSize * scale;
            x += b.Width() + ButtonGap * scale;
        }
        SetSize({buttons_.empty() ? 0.0f : x - Margin, ButtonSize * scale + 35.0f});
    }

    void SystemMenu::OnButton(EventSender sender, const WindowEvent&)
    {
        // The range test relies on New and Quit being the first and last enumerators; a command
        // added outside them would be ignored here. A second click before the command is taken
        // replaces the first.
        if (sender >= EventSender(Command::New) && sender <= EventSender(Command::Quit))
            pending_ = Command(sender);
    }

    std::optional<SystemMenu::Command> SystemMenu::TakePendingCommand()
    {
        // Copied before the reset, so the same click cannot be handed out twice.
        std::optional<Command> command = pending_;
        pending_.reset();
        return command;
    }

    void RunSystemCommand(SystemMenu::Command command, const std::function<void()>& quit)
    {
        switch (command)
        {
        case SystemMenu::Command::New: NewProject(); break;
        case SystemMenu::Command::Open: OpenProject(); break;
        case SystemMenu::Command::Save:
            // Without a file name this is Save As.
            SaveProject();
            break;
        case SystemMenu::Command::SaveAs: SaveProjectAs(); break;
        case SystemMenu::Command::Settings:
            // With no current project the command does nothing.
            if (Project* project = Project::GetCurrent())
                project->ShowSettingsPopup();
            break;
        case SystemMenu::Command::Quit:
            // Calling an empty std::function would throw, so a caller may pass none.
            if (quit)
                quit();
            break;
        }
    }

    void InstallSystemMenu()
    {
        // The cast in the scaling call holds because the factory registered beside it makes a
        // SystemMenu; change the two together.
        PanelManager::SetPanelKind(PanelManager::Slot::SystemMenu,
                                   {[](PanelManager& manager) -> Shared<Panel> { return New<SystemMenu>(&manager, 6); },
                                    [](Panel& panel, float scale) { static_cast<SystemMenu&>(panel).Layout(scale); }});
    }
}

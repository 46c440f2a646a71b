#pragma once

// The docked panel at the top left in edit mode: six large icon buttons with
// a caption under each, for the project file commands, the settings pop-up
// and quitting. A click only records its command: the frame runs it once the
// input events are routed (TakePendingCommand), since New, Open and Quit
// replace or release the project whose tree is routing the click.

#include "editor/Button.h"
#include "editor/Label.h"
#include "editor/Panel.h"

#include <functional>
#include <optional>
#include <vector>

namespace Vantel
{
    class SystemMenu : public Panel
    {
    public:
        enum class Command
        {
            New,
            Open,
            Save,
            SaveAs,
            Settings,
            Quit,
        };

        static constexpr float ButtonSize = 64.0f;
        static constexpr float ButtonGap = 20.0f;
        static constexpr float CaptionHeight = 15.0f;
        static constexpr float IconSize = 48.0f;
        static constexpr float CaptionSize = 12.0f;

        // No parent, anchor 1.
        SystemMenu();
        SystemMenu(Widget* parent, int anchor);

        // Places the buttons and captions for a scale factor (1 at full size).
        void Layout(float scale);

        // The command of the last click not yet taken, then none.
        std::optional<Command> TakePendingCommand();

        const std::vector<Shared<Button>>& GetButtons() const { return buttons_; }
        const std::vector<Shared<Label>>& GetLabels() const { return labels_; }

    private:
        void Build();
        void AddButton(char32_t codePoint, const char* caption, Command command, float& x);
        void OnButton(EventSender sender, const WindowEvent& event);

        std::vector<Shared<Button>> buttons_;
        std::vector<Shared<Label>> labels_;
        std::optional<Command> pending_;
    };

    // Every new panel manager gets a system menu in its top-left slot.
    void InstallSystemMenu();

    // Runs a menu command: the project file commands, the current project's
    // settings pop-up, or quit (the window's close with its questions).
    void RunSystemCommand(SystemMenu::Command command, const std::function<void()>& quit);
}

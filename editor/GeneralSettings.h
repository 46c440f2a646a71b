#pragma once

// The first section of the settings pop-up: the application-wide settings.
// The UI scale of the current project, the delete and quit confirmations,
// swiping to change workspace and glow are written to config.cfg at once;
// the workspace transition (which remakes every page's transitions) and its
// speed are kept in the settings record until its next save. Every control
// shows the record's value when the panel is built, and building writes
// nothing.

#include "editor/CheckBox.h"
#include "editor/Label.h"
#include "editor/Panel.h"
#include "editor/RadioList.h"
#include "editor/Slider.h"
#include "editor/TextField.h"

#include <optional>

namespace Vantel
{
    class GeneralSettings : public Panel
    {
    public:
        static constexpr float Size = 350.0f;

        // No parent, anchor 1.
        GeneralSettings();
        GeneralSettings(Widget* parent, int anchor);
        ~GeneralSettings() override;

        float GetBackgroundAlpha() const override { return 1.0f; }

        // The percentage typed into the UI-scale field, brought into the
        // range the settings record keeps (a number too long for any integer
        // counts as the largest); none when the text does not start with a
        // number.
        static std::optional<int> ReadUiScale(const Xli::String& text);

        const Shared<TextField>& GetUiScaleField() const { return uiScale_; }
        const Shared<CheckBox>& GetConfirmDelete() const { return confirmDelete_; }
        const Shared<CheckBox>& GetConfirmQuit() const { return confirmQuit_; }
        const Shared<CheckBox>& GetSwipe() const { return swipe_; }
        const Shared<CheckBox>& GetGlow() const { return glow_; }
        const Shared<RadioList>& GetTransitionList() const { return transition_; }
        const Shared<Slider>& GetSpeedSlider() const { return speed_; }

    private:
        void Build();
        Shared<Label> AddLabel(const Xli::String& text, float x, float y, bool bold);
        Shared<CheckBox> AddCheckBox(const char* caption, bool state, float y);
        void OnControlChanged(EventSender sender, const Xli::Value& value);
        void OnTransitionChanged(EventSender sender, const Xli::Value& value);
        void OnSpeedChanged(EventSender sender, const Xli::Value& value);

        Shared<CheckBox> confirmDelete_, confirmQuit_, swipe_, glow_;
        Shared<RadioList> transition_;
        Shared<Slider> speed_;
        Shared<TextField> uiScale_;
    };
}

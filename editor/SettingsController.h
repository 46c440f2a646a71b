#pragma once

// Turns a settings tree (the rows a widget exposes) into editor controls:
// one control per row, made through the class registry by the row's control
// type id and placed from (5, 5): a row's first child beside its control,
// the later ones below, swatch pickers in a column at the top right. Each
// control shows the value the subclass reads for its row and reports changes
// back to the subclass under the row's property. Rows whose control type is
// not registered get no control.

#include "core/Settings.h"
#include "editor/Controller.h"

namespace Vantel
{
    class SettingsController : public Controller
    {
    public:
        static constexpr float Margin = 5.0f;

        // At (x, y), width wide and 0 high.
        SettingsController(Widget* parent, float x, float y, float width);
        // Leaves its controls' Events: a control a widget keeps (a count
        // slider) can outlive the panel.
        ~SettingsController() override;

        // Copies the root row, lays its controls out and takes their height.
        void Build(const Shared<Settings>& root);

        // Writes a value; reads one, setting `differs` when the edited
        // objects disagree.
        virtual void SetSetting(PropertyId property, const Xli::Value& value) = 0;
        virtual Xli::Value GetSetting(PropertyId property, bool* differs) = 0;
        // Every control's value-changed listener: the sender is the row's property.
        virtual void OnControlChanged(EventSender property, const Xli::Value& value);

        const Shared<Settings>& GetRoot() const { return root_; }
        // The control made for the first row of the property, or null.
        Controller* FindControl(PropertyId property) const;

    private:
        // Returns (cursor x, the y below the row's last control).
        glm::vec2 BuildControls(const Settings& row, glm::vec2 cursor, int& swatches);
        Shared<Controller> MakeControl(const Settings& row, glm::vec2 cursor);
        void ApplyWidthRule(Controller& control, int& swatches);

        Shared<Settings> root_;
        std::vector<std::pair<PropertyId, Controller*>> controls_;
    };
}

#pragma once

// A 25 x 25 box holding a Bool, toggled by a press. Its change handlers run
// with the new state before the value is stored, so they still read the old
// one from the box.

#include "editor/Controller.h"

namespace Vantel
{
    class CheckBox : public Controller
    {
    public:
        // No parent, at (0, 0), Bool false stored without notification.
        CheckBox();
        // At (x, y), then the state set with notification.
        CheckBox(Widget* parent, bool state, float x, float y);

        EventList<CheckBox, bool> ChangeHandlers{this};

        int GetTypeId() const override;
        // The value read as a bool; false when it cannot be.
        bool IsChecked() const;

        void Draw(RenderContext& context, const glm::mat4& viewProj) override;
        void OnTouchEvent(const WindowEvent& event) override;
    };
}
